// The Image column: each thumbnail, on a colour that tells the state of its row.
#include "app/main_window.h"
#include "app/pictures/image_object.h"

namespace {

// The cursor outweighs the selection: a row that has both is black.
IColor cellColor(ICnrCtl::Attributes state)
{
    if (state.cursored)
        return IColor::black;
    return state.selected ? IColor::darkGray : IColor::white;
}

} // namespace

bool MainWindow::drawThumbnailCell(ICnrDrawItemEvent& event)
{
    // False leaves the other columns, and anything drawn without a record, to the container's own
    // drawing.
    if (event.object == nullptr || &event.column != &imageColumn)
        return false;
    auto& image = static_cast<ImageObject&>(*event.object);
    const IRectangle& cell = event.rect;
    image.cellRect = cell;

    WinFillRect(event.space, cell, cellColor(event.container.attributes(image)));
    // Centres the thumbnail, one pixel to the left: a cell 100 wide that starts at 10 puts it at
    // 10 + 2 - 1 = 11.
    GpiDrawBits(event.space, image.thumbnail.bitmap(),
                {cell.minX + (cell.width() - Thumbnail::width) / 2 - 1,
                 cell.minY + (cell.height() - Thumbnail::height) / 2});
    return true;
}

bool MainWindow::onScroll(ICnrScrollEvent&)
{
    // Scrolling moves the rows, so the remembered cells no longer hold. An empty one makes
    // onCursorChange refresh the whole record.
    for (ICnrCtl::ObjectCursor at(container); at.isValid(); at.setToNext())
        imageAt(at).cellRect = {};
    return false;
}

void ImageObject::onCursorChange(ICnrCtl& container, bool)
{
    if (cellRect.height() == 0) {
        refresh();
        return;
    }
    // With an offset of 14, a cell from 100 to 172 is repainted from 110 to 190.
    constexpr int slack = 4;
    WinInvalidateRect(container.handle(), {cellRect.minX, cellRect.minY - slack + cellOffset,
                                           cellRect.maxX, cellRect.maxY + slack + cellOffset});
}
