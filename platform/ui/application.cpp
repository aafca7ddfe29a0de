/*
 * Runs Qt's event loop on the main thread and lets other threads wake it. While run is active,
 * main_thread holds a callback that writes to an eventfd; the notifier sees this and has the loop
 * serve the waiting work. Work passed to guard may throw: the first exception is kept, the loop
 * quits, and run raises it again.
 */
#include "platform/ui/application.h"

#include "platform/core/exception.h"
#include "platform/core/main_thread.h"
#include "platform/ui/qt/message_loop.h"

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <sys/eventfd.h>
#include <unistd.h>
#include <utility>

namespace {

QEventLoop* runningLoop = nullptr;
std::exception_ptr handlerError;

// Lets other threads wake the loop without touching Qt themselves.
class Doorbell {
public:
    Doorbell()
    {
        if (descriptor < 0)
            throw IException("The message loop could not be started.");
        QObject::connect(&notifier, &QSocketNotifier::activated, [this] {
            // Read before serving: the read sets the counter back to zero, so a ring during serve
            // wakes the loop again.
            eventfd_t rings = 0;
            ::eventfd_read(descriptor, &rings);
            main_thread::serve();
        });
        main_thread::open([this] { ::eventfd_write(descriptor, 1); });
    }

    ~Doorbell()
    {
        // Comes before the close, because the callback given to open writes to this descriptor.
        main_thread::shut();
        notifier.setEnabled(false);
        ::close(descriptor);
    }

private:
    // Declared before the notifier, which is built from it.
    const int descriptor = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    QSocketNotifier notifier{descriptor, QSocketNotifier::Read};
};

} // namespace

// Qt is shown the program's name only, so that it takes no options from the command line.
struct ICurrentApplication::Desktop {
    // QApplication keeps references to both, so they are declared first and outlive it.
    int argumentCount = 1;
    std::array<char*, 2> arguments{program_invocation_name, nullptr};
    QApplication application{argumentCount, arguments.data()};
};

ICurrentApplication::ICurrentApplication() : desktop(std::make_unique<Desktop>())
{
    QApplication::setQuitOnLastWindowClosed(false);
}

ICurrentApplication::~ICurrentApplication() = default;

void ICurrentApplication::run()
{
    // An error caught before the loop started had no loop to quit, so it is raised without
    // starting one.
    if (!handlerError) {
        const Doorbell doorbell;
        QEventLoop loop;
        runningLoop = &loop;
        loop.exec();
        runningLoop = nullptr;
    }
    if (handlerError)
        std::rethrow_exception(std::exchange(handlerError, nullptr));
}

void ICurrentApplication::exit(int status)
{
    std::quick_exit(status);
}

namespace message_loop {

void quit()
{
    main_thread::shut();
    if (runningLoop != nullptr)
        runningLoop->quit();
}

void guard(const std::function<void()>& work) noexcept
{
    try {
        work();
    } catch (...) {
        // Later exceptions are dropped while the loop winds down.
        if (!handlerError)
            handlerError = std::current_exception();
        quit();
    }
}

void later(QObject* object, std::function<void()> work)
{
    // Posted to the application, so that the work is free to destroy the object.
    QMetaObject::invokeMethod(
        qApp,
        [object = QPointer<QObject>(object), work = std::move(work)] {
            if (object)
                guard(work);
        },
        Qt::QueuedConnection);
}

} // namespace message_loop
