#include "app/exception_box.h"
#include "app/main_window.h"
#include "platform/ui/application.h"

int main()
{
    ICurrentApplication application;
    // Outlives the loop and the box: the other threads are not stopped, and may be using it.
    std::unique_ptr<MainWindow> mainWindow;
    try {
        mainWindow = std::make_unique<MainWindow>();
        mainWindow->setFocus();
        mainWindow->log("running main application message loop");
        application.run();
    } catch (const IException& exception) {
        showExceptionBox("Thread 1 exception error", exception);
    }
    application.exit(0);
}
