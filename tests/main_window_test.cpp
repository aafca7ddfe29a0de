/*
 * Drives the main window with key presses, clicks and menu commands against a simulated camera,
 * then reads back menu states, selection, log and progress. A Session owns the window and the
 * camera. Its start leaves a request running, so a test can look at the busy state before settle
 * waits for the end. The helpers turn rows into pixels and send each key to the open menu or, with
 * none open, to the focused widget. Rows are addressed by position, so the tests rely on the fixed
 * row height.
 */
#include "tests/support/session.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScrollBar>
#include <QTest>
#include <gmock/gmock.h>

using namespace testing;

namespace {

using Ids = std::vector<int>;

// Walks the ids in rising order, so the result can be compared with a sorted list. The range holds
// 15 commands.
Ids enabledItems(const Session& session)
{
    Ids enabled;
    for (int id = 1050; id <= 1064; ++id) {
        if (session.action(static_cast<MenuCommand>(id))->isEnabled())
            enabled.push_back(id);
    }
    return enabled;
}

// One character for each row: x for selected.
std::string selection(const Session& session)
{
    std::string marks;
    const ICnrCtl& container = session.window->container;
    for (ICnrCtl::ObjectCursor at(container); at.isValid(); at.setToNext())
        marks += container.attributes(at.current()).selected ? 'x' : '-';
    return marks;
}

// Rows are 74 pixels high, and 30 pixels down falls inside one: row 1 gives y = 104. A row number
// past the last one gives a point in the empty space below.
QPoint inRow(int row)
{
    return {200, 74 * row + 30};
}

void clickRow(const Session& session, int row)
{
    QTest::mouseClick(session.table()->viewport(), Qt::LeftButton, {}, inRow(row));
}

// Null when no popup is open. With a submenu open it is the submenu, since Qt reports the
// innermost popup.
QMenu* openMenu()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void press(const Session& session, std::initializer_list<Qt::Key> keys)
{
    // The target is looked up anew for each key, because the key before it may have opened or
    // closed a menu.
    for (const Qt::Key key : keys)
        QTest::keyClick(openMenu() != nullptr ? openMenu() : session.frame()->focusWidget(), key);
}

void openFileMenu(const Session& session)
{
    auto* bar = session.frame()->findChild<QMenuBar*>();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(bar->actions().first()).center());
}

Lines popUpOver(const Session& session, int row)
{
    QWidget* view = session.table()->viewport();
    QTest::mouseClick(view, Qt::RightButton, {}, inRow(row));
    // The click delivers a press and a release, so the context menu event is sent separately. It
    // is handled before sendEvent returns, and the menu is then open for reading; a separator
    // gives an empty text.
    QContextMenuEvent event(QContextMenuEvent::Mouse, inRow(row), view->mapToGlobal(inRow(row)));
    QApplication::sendEvent(view, &event);
    Lines texts;
    for (const QAction* item : openMenu()->actions())
        texts.push_back(item->text().toStdString());
    return texts;
}

TEST(MainWindow, MenuFollowsTheConnectionAndTheSelection)
{
    // Connecting swaps 1050 for 1051. Pictures on the card add 1060 to 1063 even with none
    // selected, and a selection enables all but 1050.
    const Ids disconnected{1050, 1053, 1054, 1055, 1056};
    const Ids emptyCard{1051, 1053, 1054, 1055, 1056};
    const Ids noneSelected{1051, 1053, 1054, 1055, 1056, 1060, 1061, 1062, 1063};
    Session session(cardOf(2));
    EXPECT_EQ(enabledItems(session), disconnected);
    session.start(idConnect);
    // While a request runs no command is enabled, but the check mark of the debug output must
    // stay.
    EXPECT_THAT(enabledItems(session), IsEmpty());
    EXPECT_TRUE(session.action(idDebugOutput)->isChecked());
    session.settle();
    EXPECT_EQ(enabledItems(session), noneSelected);

    clickRow(session, 1);
    EXPECT_THAT(enabledItems(session), AllOf(SizeIs(14), Not(Contains(1050))));
    session.choose(idDelete);
    EXPECT_EQ(enabledItems(session), noneSelected);
    session.choose(idSelectAll);
    session.choose(idDelete);
    EXPECT_EQ(enabledItems(session), emptyCard);

    session.start(idDisconnect);
    EXPECT_THAT(enabledItems(session), IsEmpty());
    session.settle();
    EXPECT_EQ(enabledItems(session), disconnected);
}

TEST(MainWindow, KeysClicksAndCommandsChangeTheSelection)
{
    Session session(cardOf(4));
    session.connect();
    session.choose(idDisconnect); // which disables the container for a moment
    session.connect();
    ASSERT_TRUE(session.table()->hasFocus());

    // Up on the first row and Down on the last must not move, so space selects rows 0 and 3.
    press(session, {Qt::Key_Up, Qt::Key_Space, Qt::Key_End, Qt::Key_Down, Qt::Key_Space});
    EXPECT_EQ(selection(session), "x--x");
    // A click toggles its own row and leaves the others: row 1 goes on, row 0 off. Row 4 lies
    // below the last of the four rows and changes nothing.
    clickRow(session, 1);
    clickRow(session, 0);
    clickRow(session, 4);
    EXPECT_EQ(selection(session), "-x-x");
    session.choose(idSelectToggle);
    EXPECT_EQ(selection(session), "x-x-");
    session.choose(idSelectNone);
    EXPECT_EQ(selection(session), "----");
    session.choose(idSelectAll);
    EXPECT_EQ(selection(session), "xxxx");
}

TEST(MainWindow, RequestsFollowTheContainersOrderAndRemovalSelectsNoOther)
{
    Session session({picture(9), picture(2), picture(5), picture(7)});
    session.connect();
    // Clicked in the order 7, 9, 5, but the requests must go out in row order: 9, 5, 7.
    for (const int row : {3, 0, 2})
        clickRow(session, row);
    session.choose(idDelete);

    Lines log = session.takeLog();
    std::erase_if(log, [](const std::string& line) { return !line.starts_with("Deleting"); });
    EXPECT_THAT(log, ElementsAre(HasSubstr(" 9 "), HasSubstr(" 5 "), HasSubstr(" 7 ")));
    // The remaining picture must not inherit a selection, yet the cursor has to land on it, so
    // that space selects it.
    EXPECT_EQ(selection(session), "-");
    press(session, {Qt::Key_Space});
    EXPECT_EQ(selection(session), "x");
}

TEST(MainWindow, CascadeChoosesItsDefaultOnEnterAndClickAndOpensOtherwise)
{
    Session session(cardOf(2));
    session.connect();
    // Goes down one item at a time, since the position of the cascade in the menu is not fixed
    // here. The loop ends when the item is active.
    const auto openOnSelect = [&] {
        openFileMenu(session);
        while (openMenu()->activeAction() != session.action(idSelect))
            press(session, {Qt::Key_Down});
    };
    openOnSelect();
    // Enter on the cascade itself carries out its default, Select All, and closes the menus. Right
    // and the mnemonic S open the submenu instead.
    press(session, {Qt::Key_Return});
    EXPECT_EQ(selection(session), "xx");
    ASSERT_EQ(openMenu(), nullptr);

    openOnSelect();
    press(session, {Qt::Key_Right, Qt::Key_T});
    EXPECT_EQ(selection(session), "--");

    openFileMenu(session);
    QMenu* file = openMenu();
    QTest::mouseClick(file, Qt::LeftButton, {},
                      file->actionGeometry(session.action(idSelect)).center());
    EXPECT_EQ(selection(session), "xx");
    ASSERT_EQ(openMenu(), nullptr);

    openFileMenu(session);
    press(session, {Qt::Key_S, Qt::Key_N});
    EXPECT_EQ(selection(session), "--");
}

TEST(MainWindow, PopUpMenuDependsOnConnectionAndRowAndActsOnTheSelection)
{
    Session session(cardOf(3));
    EXPECT_THAT(popUpOver(session, 0), ElementsAre("&Connect", "", "&Options", "&Save Options"));
    press(session, {Qt::Key_C});
    session.settle();

    clickRow(session, 0);
    clickRow(session, 2);
    // Row 1 is not selected, and row 4 is empty space below three rows; both get the menu for the
    // selection as a whole.
    for (const int unselectedOrEmpty : {1, 4}) {
        EXPECT_THAT(popUpOver(session, unselectedOrEmpty),
                    ElementsAre("Select &All", "Select &None", "Select &Toggle"));
        press(session, {Qt::Key_Escape});
    }
    EXPECT_THAT(popUpOver(session, 0),
                ElementsAre("&Transfer Image", "&Colour Thumbnail", "&Grayscale Thumbnail"));
    // The menu was opened over row 0, but the transfer takes row 2 as well.
    press(session, {Qt::Key_T});
    session.settle();
    EXPECT_THAT(namesIn("pictures"), ElementsAre("IMG00001.JPG", "IMG00003.JPG"));
    // The menu object is destroyed some time after it closes, so its removal is awaited.
    waitUntil([&] { return session.frame()->findChild<QMenu*>("1065") == nullptr; });
}

TEST(MainWindow, ProgressShowsTenthsWithoutOverflow)
{
    // The tick is done * 10 / total, rounded down and held at 9: 2 of 3 gives 20 / 3 = 6, and 7 of
    // 7 gives 9. A total of 0 gives 0. In 32 bits 0x80000000 * 10 would wrap to 0 and show 0 in
    // place of 5.
    const std::tuple<std::uint32_t, std::uint32_t, int> cases[] = {
        {2, 3, 6}, {5, 0, 0}, {999, 1000, 9}, {1, 3, 3}, {0x80000000, 0xFFFFFFFF, 5}, {7, 7, 9},
    };
    Session session;
    for (const auto& [done, total, tick] : cases) {
        session.window->setProgress(done, total);
        EXPECT_EQ(childOf<QProgressBar>(session.frame(), 1003)->value(), tick) << done;
    }
}

TEST(MainWindow, WorksOnWhileTheCameraIsSilent)
{
    Session session(cardOf(2, 5120));
    session.settings().timeout = 600; // longer than the test may take
    session.connect();
    // Packets count from 0, so four of 512 bytes arrive, 2048 in all, and the tick is 20480 / 5120
    // = 4. The camera then stays silent until it is unplugged.
    session.camera.interfere(once(0x9A, simulator::Step::packet, withhold, 4));
    clickRow(session, 0);
    session.start(idTransfer);
    waitUntil([&] { return session.statusText() == "Transfered 2048 of 5120 bytes."; });

    const auto* progress = childOf<QProgressBar>(session.frame(), 1003);
    EXPECT_EQ(progress->value(), 4);
    // Chosen twice, so the debug output ends as it began.
    session.start(idDebugOutput);
    session.start(idDebugOutput);
    openFileMenu(session);
    press(session, {Qt::Key_S, Qt::Key_T});
    EXPECT_EQ(selection(session), "-x");

    session.camera.unplug();
    session.settle();
    EXPECT_EQ(progress->value(), 0);
}

TEST(MainWindow, FirstStartShowsAllColumnsAndFiveRows)
{
    Session session(cardOf(20));
    // Twenty rows need 1480 pixels, so a vertical scroll bar may take some of the width that the
    // columns must still fit in.
    session.connect();
    QCoreApplication::processEvents();
    const QTableView* table = session.table();
    Lines headings;
    for (int column = 0; column < table->model()->columnCount(); ++column)
        headings.push_back(
            table->model()->headerData(column, Qt::Horizontal).toString().toStdString());
    EXPECT_THAT(headings, ElementsAre("Image", "Name", "Size", "Date", "Time"));
    EXPECT_GE(table->viewport()->width(), table->horizontalHeader()->length());
    EXPECT_GE(table->viewport()->height(), 5 * 74);
}

} // namespace
