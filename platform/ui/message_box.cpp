/*
 * Shows a QMessageBox for whichever thread calls. On the main thread exec() runs a nested event
 * loop; another thread has the box made there and blocks on a future until it is closed.
 */
#include "platform/ui/message_box.h"

#include "platform/core/main_thread.h"
#include "platform/ui/qt/peer.h"

#include <QMessageBox>

#include <future>

void IMessageBox::showMessageBox(const IString& text, Icon icon) const
{
    const auto makeBox = [&] {
        auto* box =
            new QMessageBox(icon == Icon::error ? QMessageBox::Critical : QMessageBox::NoIcon,
                            toQt(title), {}, QMessageBox::Ok);
        // Keeps Qt from reading markup in the text.
        box->setTextFormat(Qt::PlainText);
        box->setText(toQt(text));
        box->setAttribute(Qt::WA_DeleteOnClose);
        return box;
    };
    if (main_thread::isCurrent()) {
        makeBox()->exec();
        return;
    }

    std::future<void> closed = onMainThread([&] {
        // Shared with the connection, as this lambda returns while the box is still open.
        const auto promise = std::make_shared<std::promise<void>>();
        QMessageBox* box = makeBox();
        QObject::connect(
            box, &QDialog::finished, box, [promise] { promise->set_value(); },
            Qt::SingleShotConnection);
        box->setModal(false);
        box->show();
        return promise->get_future();
    });
    closed.wait();
}
