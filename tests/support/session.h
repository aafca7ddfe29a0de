// The whole program in this process: the real main window with its threads, in a scratch
// directory, with the simulated camera on COM1. For the main thread, inside runInMessageLoop.
#pragma once

#include "app/main_window.h"
#include "camera/connection_thread.h"
#include "resources/resources.h"
#include "tests/support/fixtures.h"
#include "tests/support/scratch.h"

#include <QAction>
#include <QCoreApplication>
#include <QTableView>

using Lines = std::vector<std::string>;

// Starts the application and calls the function from its running message loop.
int runInMessageLoop(const std::function<int()>& function);

// Keeps the message loop going until the condition holds. Raises an error if it never does.
void waitUntil(const std::function<bool()>& condition);

// The visible top-level widgets whose title ends like this.
QList<QWidget*> windowsTitled(const QString& ending);

template <class Widget>
Widget* childOf(const QWidget* parent, WindowId id)
{
    auto* child = parent->findChild<Widget*>(QString::number(id));
    if (child == nullptr)
        throw std::runtime_error("no window " + std::to_string(id));
    return child;
}

class Session {
public:
    // Returns when the probe has ended. The debug log is then on, unless it is not wanted, and
    // pictures go to the folder "pictures". `prepare` runs before the window is made.
    struct Options {
        bool debugLog = true;
        simulator::Pace pace = simulator::Pace::instant;
        std::function<void()> prepare = [] {};
    };

    explicit Session(Card card = {});
    Session(Card card, const Options& options);
    ~Session();

    // Chooses an item of the menu bar, which must be enabled.
    void start(MenuCommand command);

    // Waits until the connection thread has carried out every request so far.
    void settle();

    void choose(MenuCommand command);
    void request(WindowId code, std::uint32_t imageNumber = 0);

    // Connects, and forgets what that has logged and sent.
    void connect();

    ConnectionSettings& settings() { return window->settings; }
    QWidget* frame() const;
    QTableView* table() const;
    QAction* action(MenuCommand command) const;
    std::string statusText() const;
    Lines column(int index) const;
    Lines names() const { return column(1); }

    // The lines of ZEMVO.LOG since the last call.
    Lines takeLog();

    Scratch scratch;
    simulator::Camera camera;
    std::unique_ptr<MainWindow> window;

private:
    class Marker;
    std::unique_ptr<Marker> marker;
    std::size_t logLinesTaken = 0;
};
