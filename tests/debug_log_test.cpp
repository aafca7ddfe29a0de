/*
 * Checks that the debug log's window and its file ZEMVO.LOG hold the same lines, that turning the
 * log on starts both afresh, and that the window keeps working when the file is taken. The menu
 * item turns the log on and off, so the helpers look the window up anew at each call.
 */
#include "app/log/debug_log_window.h"
#include "tests/support/session.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <gmock/gmock.h>

using namespace testing;

namespace {

const std::string banner = "Zemvo Transfer Utility for OS/2, v1.0.0 (2026 December 26)\n"
                           "Varnholt, (zemvo@example.org)\n"
                           "\n"
                           "Debug information is logged to \"ZEMVO.LOG\"\n"
                           "Debug log:\n"
                           "\n";

QPlainTextEdit* listBox()
{
    return childOf<QPlainTextEdit>(windowsTitled("OS/2 - Debug Log").value(0), 1101);
}

std::string shownLines()
{
    QCoreApplication::processEvents();
    // The file ends its last line with a line break and the text box does not, so one is added to
    // compare the two.
    return listBox()->toPlainText().toStdString() + "\n";
}

TEST(DebugLog, WindowAndFileHoldEveryLineAndBeginAnewEachTime)
{
    Session session;
    session.window->setStatus("");
    // The detail goes to the log alone, with its markup kept as plain text; the status line shows
    // the first argument.
    session.window->setStatus("status", "<b>detail</b>");
    session.window->log("log only");
    const std::string expected = banner + "\nstatus\n<b>detail</b>\nlog only\n";
    EXPECT_EQ(readFile("ZEMVO.LOG"), expected);
    EXPECT_EQ(shownLines(), expected);
    EXPECT_EQ(session.statusText(), "status");

    session.start(idDebugOutput);
    EXPECT_FALSE(session.action(idDebugOutput)->isChecked());
    EXPECT_THAT(windowsTitled("Debug Log"), IsEmpty());
    session.window->setStatus("while it is off");
    EXPECT_EQ(readFile("ZEMVO.LOG"), expected);

    session.start(idDebugOutput);
    EXPECT_TRUE(session.action(idDebugOutput)->isChecked());
    EXPECT_EQ(readFile("ZEMVO.LOG"), banner);
}

TEST(DebugLog, FileHeldByAnotherInstanceIsLeftUntouched)
{
    Session session({}, {.debugLog = false});
    // Opens the file first, so the session's own window finds it taken.
    const DebugLogWindow otherInstance(*session.window);
    session.start(idDebugOutput);
    session.window->log("mine");
    EXPECT_THAT(linesOf(shownLines()),
                ElementsAre(_, _, "", "WARNING: could not open the debug file \"ZEMVO.LOG\"",
                            "Debug log:", "", "mine"));
    EXPECT_EQ(readFile("ZEMVO.LOG"), banner);
}

TEST(DebugLog, FollowsNewLinesOnlyWhileScrolledToItsEnd)
{
    Session session;
    const auto addLines = [&] {
        for (int line = 0; line < 30; ++line)
            session.window->log("line");
        QCoreApplication::processEvents();
    };
    QScrollBar* bar = listBox()->verticalScrollBar();
    addLines();
    // If the lines all fitted, the position and the maximum would both be 0, and the next check
    // would prove nothing.
    EXPECT_GT(bar->value(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    bar->setValue(3);
    addLines();
    EXPECT_EQ(bar->value(), 3);
}

TEST(DebugLog, CanBeTurnedOnAndOffThroughoutADownload)
{
    Session session(cardOf(1, 30000));
    session.connect();
    session.choose(idSelectAll);
    session.start(idTransfer);
    // Turns the log over at each poll, so that it opens and closes while the 59 packets come in.
    waitUntil([&] {
        session.start(idDebugOutput);
        return std::filesystem::exists("pictures/IMG00001.JPG");
    });
    session.settle();
    EXPECT_EQ(readFile("pictures/IMG00001.JPG"), contentsOf(picture(1, 30000)));
}

} // namespace
