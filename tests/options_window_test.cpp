/*
 * Works the options window through its controls and checks which values reach the connection
 * settings and which reach the profile. Each test changes the settings first, then opens the
 * window, acts on it and waits until it is destroyed before reading the results. The settings
 * belong to the session and outlive each window, so a second opening starts from what the first
 * one stored. Controls are found by numeric id.
 */
#include "tests/support/session.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <gmock/gmock.h>

using namespace testing;

namespace {

constexpr WindowId directoryField = 1221;
constexpr WindowId okButton = 1225;
constexpr WindowId cancelButton = 1226;
constexpr WindowId timeoutSpinner = 1233;
constexpr WindowId bufferSpinner = 1234;

// The values are tab indexes, so their order must follow that of the tabs.
enum Page { comPort, transferRate, transferDirectory, preferences };

// The window is held by a QPointer, which turns null when the window is destroyed; waitUntilClosed
// depends on that.
class Options : public Test {
protected:
    void open(Page page = comPort)
    {
        session.start(idOptions);
        window = windowsTitled("Zemvo Transfer Utility for OS/2 - Options").value(0);
        // Keys go to the window's focus widget, so the tests wait for activation before they send
        // any.
        waitUntil([&] { return QApplication::activeWindow() == window; });
        turnTo(page);
    }

    void turnTo(Page page) { window->findChild<QTabWidget*>()->setCurrentIndex(page); }

    void click(WindowId id)
    {
        auto* button = childOf<QAbstractButton>(window, id);
        // Clicks near the left edge, where the check or radio mark is. The middle of a wide button
        // may lie outside the area that reacts.
        QTest::mouseClick(button, Qt::LeftButton, {}, {8, button->height() / 2});
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(window->focusWidget(), key, modifiers);
    }

    void typeDirectory(const QString& text)
    {
        auto* field = childOf<QLineEdit>(window, directoryField);
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, text);
    }

    void waitUntilClosed()
    {
        waitUntil([&] { return window.isNull(); });
        EXPECT_EQ(session.window->optionsWindow, nullptr);
    }

    void closeWith(WindowId button)
    {
        click(button);
        waitUntilClosed();
    }

    auto values() const
    {
        return std::tuple(settings.comPort, settings.baudRate, settings.directory,
                          settings.deleteAfterTransfer, settings.overwriteDuplicates,
                          settings.automaticallyConnect, settings.timeout, settings.extendedBuffer);
    }

    void changeEverything()
    {
        // Index 5 stands for COM6, which 1212 selects. It is set before the window opens, and the
        // click on 1213 must leave COM6 selected.
        settings.portAvailable[5] = true;
        open();
        click(1212);
        click(1213); // COM7, which is unavailable
        turnTo(transferRate);
        click(1219);
        turnTo(transferDirectory);
        typeDirectory("/home/me/my pictures");
        turnTo(preferences);
        click(1222);
        click(1224);
        for (const WindowId id : {timeoutSpinner, bufferSpinner}) {
            auto* spinner = childOf<QSpinBox>(window, id);
            // The typed digits must leave no trace: after two steps up the expected values are 7
            // and 2, not 35.
            QTest::keyClicks(spinner, "33");
            QTest::keyClick(spinner, Qt::Key_Up);
            QTest::keyClick(spinner, Qt::Key_Up);
        }
    }

    Session session{{}, {.debugLog = false}};
    ConnectionSettings& settings = session.settings();
    QPointer<QWidget> window;
};

TEST_F(Options, OkStoresEveryControlButSavesOnlyTheRectangle)
{
    changeEverything();
    closeWith(okButton);
    const auto expected = FieldsAre(6, 57600, "/home/me/my pictures\\", 1, 0, 1, 7, 2);
    EXPECT_THAT(values(), expected);
    EXPECT_EQ(session.statusText(), "Options accepted.");
    // The new options live in memory until they are saved, so the file holds the window's
    // rectangle and nothing else.
    EXPECT_THAT(linesOf(readFile("zemvo.ini")),
                ElementsAre("[Options Window]", StartsWith("x1="), StartsWith("y1="),
                            StartsWith("x2="), StartsWith("y2=")));

    const std::string profile = readFile("zemvo.ini");
    // A second pass with no change must neither double the backslash nor shift the stored
    // rectangle.
    open();
    closeWith(okButton);
    EXPECT_THAT(values(), expected);
    EXPECT_EQ(readFile("zemvo.ini"), profile);
}

TEST_F(Options, CancelChangesNothing)
{
    const auto before = values();
    changeEverything();
    closeWith(cancelButton);
    EXPECT_EQ(values(), before);
    EXPECT_EQ(readFile("zemvo.ini"), "");
}

TEST_F(Options, ValuesThatNoControlCanShowFallBack)
{
    const std::string longAndNotUtf8 = std::string(70, 'x') + "\x81";
    settings.comPort = 12;
    settings.baudRate = 4800;
    settings.directory = longAndNotUtf8;
    settings.overwriteDuplicates = -5;
    settings.timeout = 500;
    settings.extendedBuffer = 7;
    open();
    closeWith(okButton);
    // Port 12 becomes 9, the timeout is cut to 60, the buffer choice 7 becomes 0 and -5 counts as
    // checked. The rate 4800 has no button and is kept, as is the directory that was never
    // visited.
    EXPECT_THAT(values(), FieldsAre(9, 4800, longAndNotUtf8, 0, 1, 0, 60, 0));

    settings.comPort = 3; // checked, though unavailable
    settings.timeout = 0;
    open(transferDirectory);
    // Focus alone, with no typing, is enough to add the backslash. The 70 characters and the byte
    // that is not UTF-8 must still come through whole.
    childOf<QLineEdit>(window, directoryField)->setFocus();
    closeWith(okButton);
    EXPECT_THAT(values(), FieldsAre(3, 4800, longAndNotUtf8 + "\\", 0, 1, 0, 1, 0));
}

TEST_F(Options, TypedDirectoryGetsItsBackslashHoweverOkIsChosen)
{
    // A slash does not count as the ending, an empty text stands for the current directory, and
    // the field takes 50 characters, so 55 typed are cut before the backslash is added.
    const std::tuple<std::string, Qt::Key, Qt::KeyboardModifier, std::string> cases[] = {
        {"by enter/", Qt::Key_Return, Qt::NoModifier, "by enter/\\"},
        {"by mnemonic", Qt::Key_O, Qt::AltModifier, "by mnemonic\\"},
        {"has one\\", Qt::Key_Enter, Qt::NoModifier, "has one\\"},
        {"", Qt::Key_Return, Qt::NoModifier, ".\\"},
        {std::string(55, 'x'), Qt::Key_Return, Qt::NoModifier, std::string(50, 'x') + "\\"},
    };
    for (const auto& [typed, key, modifier, stored] : cases) {
        open(transferDirectory);
        typeDirectory(QString::fromStdString(typed));
        press(key, modifier);
        waitUntilClosed();
        EXPECT_EQ(settings.directory, stored);
    }
}

TEST_F(Options, SharedMnemonicChoosesTheButtonBesideTheFocus)
{
    open(preferences);
    // With the focus among the preferences, Alt+O checks 1223 and the window stays open. From the
    // Cancel button the same key means OK.
    press(Qt::Key_O, Qt::AltModifier);
    waitUntil([&] { return childOf<QAbstractButton>(window, 1223)->isChecked(); });
    childOf<QAbstractButton>(window, cancelButton)->setFocus();
    press(Qt::Key_O, Qt::AltModifier);
    waitUntilClosed();
    EXPECT_EQ(settings.overwriteDuplicates, 1);
}

TEST_F(Options, TabVisitsEachGroupOnceAndArrowsMoveWithinIt)
{
    // Gives the id that has the focus after each Tab. The tab bar has no numeric name and comes
    // out as 0.
    const auto tabStops = [&](int count) {
        std::vector<int> ids(count);
        for (int& id : ids) {
            press(Qt::Key_Tab);
            id = window->focusWidget()->objectName().toInt();
        }
        return ids;
    };
    settings.baudRate = 19200;
    open(preferences);
    window->findChild<QTabWidget*>()->setFocus();
    EXPECT_THAT(tabStops(8), ElementsAre(1222, 1223, 1224, 1233, 1234, 1225, 1226, 0));
    turnTo(transferRate);
    window->findChild<QTabWidget*>()->setFocus();
    // The radio buttons form a single stop at the checked one, 1217 for 19200, and the fifth Tab
    // comes round to it again.
    EXPECT_THAT(tabStops(5), ElementsAre(1217, 1225, 1226, 0, 1217));
    // Down moves the check from 19200 to 115200, and Enter accepts it without going to the OK
    // button.
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    waitUntilClosed();
    EXPECT_EQ(settings.baudRate, 115200);
}

TEST_F(Options, ThereIsOneWindowAndItRefusesToBeClosed)
{
    open();
    // The second command must not open another window, and close must be ignored; Cancel still
    // ends it.
    session.start(idOptions);
    window->close();
    QCoreApplication::processEvents();
    EXPECT_THAT(windowsTitled(" - Options"), ElementsAre(window.data()));
    closeWith(cancelButton);
}

} // namespace
