/*
 * Runs the main window inside the test process, with a simulated camera behind COM1, and operates
 * it through its menu and the connection's event queue. Requests are carried out elsewhere, so
 * settle posts a marker behind them and processes Qt events until it is reached. The waiting needs
 * the main thread and a running application, which runInMessageLoop provides.
 */
#include "tests/support/session.h"

#include "platform/core/main_thread.h"
#include "platform/ui/application.h"
#include "platform/ui/qt/message_loop.h"
#include "platform/ui/qt/peer.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QTimer>

using namespace std::chrono_literals;

int runInMessageLoop(const std::function<int()>& function)
{
    ICurrentApplication application;
    // This stays the result if the loop ends before the function has returned.
    int result = 1;
    message_loop::later(qApp, [&] {
        result = function();
        message_loop::quit();
    });
    application.run();
    return result;
}

void waitUntil(const std::function<bool()>& condition)
{
    QTimer recheck;
    // Waiting for events would block while nothing happens. The timer wakes it every 10 ms, so
    // that the condition and the deadline are looked at again.
    recheck.start(10ms);
    for (const QDeadlineTimer deadline(60s); !condition();) {
        if (deadline.hasExpired())
            throw std::runtime_error("waited in vain");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

QList<QWidget*> windowsTitled(const QString& ending)
{
    QList<QWidget*> windows = QApplication::topLevelWidgets();
    windows.removeIf([&](const QWidget* window) {
        return !window->isVisible() || !window->windowTitle().endsWith(ending);
    });
    return windows;
}

// Requests are carried out in order, so when this handler sees its own, all before it are done.
class Session::Marker : public ICommandHandler {
public:
    static constexpr WindowId code = 0xFFFF;

    bool reached = false;

private:
    bool onCommand(ICommandEvent& event) override
    {
        if (event.commandId() != code)
            return false;
        // The flag is set by way of the main thread, where settle resets and reads it, so it needs
        // no lock.
        onMainThread([this] { reached = true; });
        return true;
    }
};

Session::Session(Card card) : Session(std::move(card), Options()) {}

Session::Session(Card card, const Options& options)
    : camera(std::move(card), options.pace), marker(std::make_unique<Marker>())
{
    // The port and the profile must be in place before the window is made, as it starts with what
    // it finds.
    linkPort("COM1", camera.devicePath());
    options.prepare();
    window = std::make_unique<MainWindow>();
    // The connection is dereferenced next, so it has to exist by then. Settling afterwards lets
    // the requests of the start finish before the settings are changed.
    waitUntil(
        [&] { return action(idOptions)->isEnabled() && window->connectionThreadFn->connection; });
    marker->handleEventsFor(*window->connectionThreadFn->connection);
    settle();
    settings().directory = "pictures\\";
    if (options.debugLog && !window->logWindow) {
        start(idDebugOutput);
        takeLog();
    }
    window->setFocus();
    waitUntil([&] { return frame()->isActiveWindow(); });
}

// The connection thread lives on, idle for good.
Session::~Session() = default;

void Session::start(MenuCommand command)
{
    // Triggering a disabled action does nothing, so a test would go on as if the command had been
    // given.
    if (!action(command)->isEnabled())
        throw std::runtime_error("menu item " + std::to_string(command) + " is disabled");
    action(command)->trigger();
}

void Session::settle()
{
    // Must come before the posting: a flag left over from the last time would end the wait at
    // once.
    marker->reached = false;
    window->connectionThreadFn->connection->handle().postEvent(ICommandEvent(Marker::code));
    waitUntil([&] { return marker->reached; });
}

void Session::choose(MenuCommand command)
{
    start(command);
    settle();
}

void Session::request(WindowId code, std::uint32_t imageNumber)
{
    // Goes past the menu, so it also works for a request whose menu item is disabled.
    window->connectionThreadFn->connection->handle().postEvent(ICommandEvent(code, imageNumber));
    settle();
}

void Session::connect()
{
    choose(idConnect);
    if (statusText() != "Connection established.")
        throw std::runtime_error("not connected: " + statusText());
    // The log lines and messages of connecting are dropped, so a test sees what its own steps
    // cause.
    takeLog();
    camera.takeReceived();
}

QWidget* Session::frame() const
{
    return widgetOf(*window);
}

QTableView* Session::table() const
{
    return childOf<QTableView>(frame(), 1004);
}

QAction* Session::action(MenuCommand command) const
{
    return childOf<QAction>(widgetOf(window->menuBar), command);
}

std::string Session::statusText() const
{
    return childOf<QLineEdit>(frame(), 1005)->text().toStdString();
}

Lines Session::column(int index) const
{
    const QAbstractItemModel* model = table()->model();
    Lines texts(model->rowCount());
    for (int row = 0; std::string & text : texts)
        text = model->index(row++, index).data().toString().toStdString();
    return texts;
}

Lines Session::takeLog()
{
    Lines lines = linesOf(readFile("ZEMVO.LOG"));
    // If 5 lines were taken before and there are 8 now, 5 are removed, 3 returned and 8
    // remembered. The minimum covers a log that has become shorter, where erasing 5 of 2 lines
    // would run past the end.
    const std::size_t taken = std::min(std::exchange(logLinesTaken, lines.size()), lines.size());
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(taken));
    return lines;
}
