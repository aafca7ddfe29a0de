/*
 * Checks how the window works with its connection thread and with the probe that looks for free
 * ports: requests posted early, an error raised while one is handled, a box that stays open
 * meanwhile, and ports that are missing or taken. The tests build a window in a scratch directory
 * and drive it from the message loop. Where another thread has to act first, they wait for a
 * visible sign of it, such as a box or a log line, before they check the outcome.
 */
#include "platform/core/exception.h"
#include "platform/core/main_thread.h"
#include "tests/support/session.h"

#include <QMessageBox>
#include <QPushButton>
#include <gmock/gmock.h>

using namespace testing;

namespace {

QMessageBox* waitForBox(const QString& title)
{
    waitUntil([&] { return !windowsTitled(title).isEmpty(); });
    return qobject_cast<QMessageBox*>(windowsTitled(title).first());
}

TEST(Threads, RequestsMadeBeforeTheConnectionExistsWaitInOrder)
{
    const Scratch scratch;
    storeMainWindow({0, 0, 500, 400}, true);
    MainWindow window;
    ASSERT_EQ(window.connectionThreadFn->connection, nullptr);
    // The connection is still null here, so both requests have to be kept until the thread has
    // made it.
    window.connectionThreadFn->postRequest(cmdDeleteImage, 7);
    window.connectionThreadFn->postRequest(cmdTransferImage, 8);

    const auto logged = [](const char* text) { return readFile("ZEMVO.LOG").find(text); };
    auto* connect = childOf<QAction>(windowsTitled("OS/2").first(), idConnect);
    waitUntil([&] {
        return connect->isEnabled() && logged("Unable to transfer file.") != std::string::npos;
    });
    EXPECT_LT(logged("Deleting the image 7"), logged("Retrieving the image 8"));
}

TEST(Threads, ErrorOnTheConnectionThreadEndsInItsBoxAndTheWindowLivesOn)
{
    struct Failing : ICommandHandler {
        bool onCommand(ICommandEvent&) override
        {
            // The throw happens on the main thread but has to come back to the connection thread,
            // since the box names Thread 3.
            return onMainThread([]() -> bool { throw IException("<b>out of order</b>"); });
        }
    } failing;
    Session session;
    failing.handleEventsFor(*session.window->connectionThreadFn->connection);
    session.window->connectionThreadFn->postRequest(cmdDisconnect);

    QMessageBox* box = waitForBox("Thread 3 exception error");
    EXPECT_EQ(box->text(), "<b>out of order</b>");
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    box->button(QMessageBox::Ok)->click();
    // The thread gives up its share of the object when it ends. A request posted after that finds
    // no thread to carry it out and must do no harm.
    waitUntil([&] { return session.window->connectionThreadFn.use_count() == 1; });

    session.window->connectionThreadFn->postRequest(cmdConnect);
    session.start(idSaveOptions);
    EXPECT_EQ(session.statusText(), "Options saved.");
}

TEST(Threads, AboutBoxShowsOnceAndBlocksNothing)
{
    const QString title = "Zemvo Transfer Utility for OS/2 - About";
    Session session(cardOf(1));
    for (int round = 0; round < 2; ++round) {
        session.start(idAbout);
        QMessageBox* box = waitForBox(title);
        EXPECT_FALSE(box->isModal());
        EXPECT_EQ(
            box->text().toStdString(),
            "The \"Zemvo Transfer Utility for OS/2\" v1.0.0 dated 2026 December 26 is written "
            "by Varnholt (zemvo@example.org).\n\nTechnical specifications are based on the "
            "\"Zemvo Zoom Digital Camera Host Interface Specifications\" document v1.02 dated "
            "1997 December 08, available from the manufacturer's developper WWW site.\n\n");
        session.start(idAbout);
        session.connect();
        session.choose(idDisconnect);
        EXPECT_EQ(windowsTitled(title).size(), 1);

        box->button(QMessageBox::Ok)->click();
        waitUntil([&] { return !session.window->aboutBox && session.frame()->isActiveWindow(); });
    }
}

TEST(Threads, ProbeReportsEachPortAndLeavesItFree)
{
    const simulator::Camera second({});
    const simulator::Camera third({});
    PortHandle heldElsewhere;
    // The links must exist before the window does. COM1 is the session's own camera, COM4 has a
    // device but is held open, COM9 is free and the other six have nothing linked, so entries 0
    // and 8 are 1.
    Session session({}, {.prepare = [&] {
                        storeMainWindow({0, 0, 500, 400}, true);
                        linkPort("COM4", second.devicePath());
                        linkPort("COM9", third.devicePath());
                        DosOpen("COM4", heldElsewhere);
                    }});
    EXPECT_THAT(session.settings().portAvailable, ElementsAre(1, 0, 0, 0, 0, 0, 0, 0, 1));

    Lines expected{"showing main window", "starting second thread to find available COM ports",
                   "starting third thread for the camera connection",
                   "Looking for available COM ports."};
    for (int port = 1; port <= 9; ++port) {
        expected.push_back("Looking for COM" + std::to_string(port));
        expected.emplace_back(port == 1 || port == 9 ? "...port is available"
                                                     : "...port unavailable");
    }
    expected.emplace_back("");
    Lines log = session.takeLog();
    log.erase(log.begin(), log.begin() + 6);
    // The connection thread logs at its own pace, so its three lines are taken out before the
    // comparison. The line ending in "camera connection" does not match and stays.
    const auto ofThread3 = [](const std::string& line) {
        return line.find("connection thread") != line.npos;
    };
    EXPECT_EQ(std::erase_if(log, ofThread3), 3U);
    EXPECT_EQ(log, expected);

    // Connecting through COM9 would fail if the probe had kept the port open.
    session.settings().comPort = 9;
    session.connect();
}

} // namespace
