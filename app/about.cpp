// The About box. It waits on a thread of its own, so that the main window keeps working.
#include "app/main_window.h"

#include "app/identity.h"
#include "platform/core/main_thread.h"
#include "platform/core/thread.h"
#include "platform/ui/message_box.h"

void MainWindow::startAbout()
{
    // The pointer also serves as the flag that a box is open. It is set before the thread starts,
    // so a second About command finds it and does nothing while the first box is still up.
    if (aboutBox)
        return;
    aboutBox = std::make_unique<IMessageBox>();
    IThread::start(*this, &MainWindow::showAbout);
}

void MainWindow::showAbout()
{
    aboutBox->setTitle(programTitle + " - About");
    aboutBox->showMessageBox(
        "The \"" + programTitle + "\" v" + programVersion + " dated " + releaseDate +
            " is written by " + authorName + " (" + contactAddress + ").\n\n" +
            "Technical specifications are based on the \"Zemvo Zoom Digital Camera Host Interface "
            "Specifications\" document v1.02 dated 1997 December 08, available from the "
            "manufacturer's developper WWW site.\n\n",
        IMessageBox::Icon::none);
    // startAbout tests the pointer on the main thread, so it is cleared there too, after the
    // message box has returned.
    onMainThread([&] {
        aboutBox.reset();
        setFocus();
    });
}
