/*
 * Compares thumbnail cells pixel by pixel as they stand on the screen. A test fills a card, drives
 * the window by request, key, mouse or menu, then grabs a row's cell and compares it with one that
 * cellWith paints from a function giving the colour at each place. The last test compares the
 * whole view with a fresh painting instead, so that leftovers of earlier states show up.
 */
#include "tests/support/session.h"

#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <gmock/gmock.h>

using simulator::Step;

namespace {

constexpr QRgb white = 0xFFFFFFFF;
constexpr QRgb darkGray = 0xFF808080;
constexpr QRgb black = 0xFF000000;

// What stands on the screen, as opposed to what painting everything anew would give.
QImage onScreen(const Session& session)
{
    // Pending paint events have to be carried out first, or the grab could show the state before
    // the last action.
    QCoreApplication::processEvents();
    const QWidget* view = session.table()->viewport();
    return session.frame()
        ->screen()
        ->grabWindow(session.frame()->winId())
        .toImage()
        .copy({view->mapTo(session.frame(), QPoint()), view->size()})
        .convertToFormat(QImage::Format_RGB32);
}

QImage cellInRow(const Session& session, int row)
{
    return onScreen(session).copy(0, 74 * row, 112, 74);
}

QImage cellWith(QRgb around, const std::function<QRgb(int x, int y)>& pixel)
{
    QImage cell(112, 74, QImage::Format_RGB32);
    cell.fill(around);
    for (int y = 0; y < 72; ++y) {
        // The picture of 96 by 72 starts at (7, 1) in a cell of 112 by 74, which leaves 9 columns
        // on the right and one row below in the surrounding colour.
        for (int x = 0; x < 96; ++x)
            cell.setPixel(7 + x, 1 + y, pixel(x, y));
    }
    return cell;
}

QRgb notFetched(int, int)
{
    return qRgb(204, 204, 204);
}

TEST(Thumbnails, ColourOneShowsPixelForPixelWithARedBarAfterATransfer)
{
    Card card = cardOf(1);
    const auto& rgb = card[0].colourThumbnail = noise(20736, 9);
    const auto pixel = [&](int x, int y) {
        // Three bytes a pixel make 288 a row: pixel (2, 1) starts at byte 294, and 72 rows give
        // the 20736 bytes above.
        const int at = 288 * y + 3 * x;
        return qRgb(rgb[at], rgb[at + 1], rgb[at + 2]);
    };
    Session session(card, {.debugLog = false});
    session.connect();
    session.request(cmdColourThumbnail, 1);
    EXPECT_EQ(cellInRow(session, 0), cellWith(black, pixel));

    session.request(cmdTransferImage, 1);
    const QImage marked =
        cellWith(black, [&](int x, int y) { return y >= 70 ? qRgb(255, 0, 0) : pixel(x, y); });
    EXPECT_EQ(cellInRow(session, 0), marked);

    // The damaged completion makes the grayscale fetch fail, which has to leave both the picture
    // and its red bar as they were.
    session.camera.interfere(once(0x93, Step::completion, flipMiddleByte));
    session.request(cmdGrayscaleThumbnail, 1);
    EXPECT_EQ(session.statusText(), "Unable to transfer grayscale thumbnail.");
    EXPECT_EQ(cellInRow(session, 0), marked);

    session.request(cmdColourThumbnail, 1);
    EXPECT_EQ(cellInRow(session, 0), cellWith(black, pixel));
}

TEST(Thumbnails, GrayscaleOneShowsSixteenLevels)
{
    // A level n * 17 has two equal hex digits, from 0x00 to 0xFF, so four bits are enough to hold
    // it. At (5, 20) it is (5 + 60 + 1) % 16 * 17 = 34.
    const auto level = [](int x, int y) { return (x + 3 * y + y / 16) % 16 * 17; };
    Card card = cardOf(1);
    for (int at = 0; at < 20736; ++at)
        card[0].colourThumbnail.push_back(level(at % 288 / 3, at / 288));
    Session session(card, {.debugLog = false});
    session.connect();
    session.request(cmdGrayscaleThumbnail, 1);
    EXPECT_EQ(cellInRow(session, 0), cellWith(black, [&](int x, int y) {
                  return qRgb(level(x, y), level(x, y), level(x, y));
              }));
}

TEST(Thumbnails, CellColourTellsCursorAndSelection)
{
    Session session(cardOf(3), {.debugLog = false});
    session.connect();
    // The keys select row 0, move to row 1 and select that too. Dark gray then means selected,
    // black the cursor, even on a selected row, and white neither.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Down, Qt::Key_Space})
        QTest::keyClick(session.table(), key);
    EXPECT_EQ(cellInRow(session, 0), cellWith(darkGray, notFetched));
    EXPECT_EQ(cellInRow(session, 1), cellWith(black, notFetched));
    EXPECT_EQ(cellInRow(session, 2), cellWith(white, notFetched));
}

TEST(Thumbnails, MovingScrollingAndDeletingLeaveNoStaleCell)
{
    Session session(cardOf(30), {.debugLog = false});
    session.connect();
    const auto expectFresh = [&] {
        const QImage shown = onScreen(session);
        // The grab paints the view anew, so a difference is something that partial updates left
        // behind on the screen.
        EXPECT_EQ(shown,
                  session.table()->viewport()->grab().toImage().convertToFormat(shown.format()));
    };
    const auto walk = [&] {
        for (const Qt::Key key :
             {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Space, Qt::Key_PageDown, Qt::Key_Down,
              Qt::Key_End, Qt::Key_Up, Qt::Key_Home}) {
            QTest::keyClick(session.table(), key);
            expectFresh();
        }
    };
    expectFresh();
    walk();
    session.table()->verticalScrollBar()->setValue(70); // only the foot of the cursor's row shows
    expectFresh();
    QTest::mouseClick(session.table()->viewport(), Qt::LeftButton, {}, {200, 200});
    expectFresh();
    session.choose(idDelete);
    expectFresh();
    session.frame()->resize(500, 333);
    walk();
}

} // namespace
