/*
 * Draws with the QPainter of a presentation space, turning coordinates that count upwards into
 * Qt's, which count downwards.
 */
#include "platform/ui/drawing.h"

#include "platform/ui/qt/details_view.h"
#include "platform/ui/qt/peer.h"
#include "platform/ui/qt/presentation_space.h"

void WinFillRect(PresentationSpace& space, const IRectangle& rect, IColor color)
{
    space.painter.fillRect(toQt(rect, space.height), toQt(color));
}

void GpiDrawBits(PresentationSpace& space, const Bitmap24& bitmap, IPoint lowerLeft)
{
    const QImage upsideDown(bitmap.bits, bitmap.size.width, bitmap.size.height,
                            QImage::Format_BGR888);
    space.painter.save();
    // Puts the origin at the lower left corner, from where the flip runs upwards: in a space 100
    // high, with y 20, the first bitmap row lands on row 79.
    space.painter.translate(lowerLeft.x, space.height - lowerLeft.y);
    space.painter.scale(1, -1);
    space.painter.drawImage(0, 0, upsideDown);
    space.painter.restore();
}

void WinInvalidateRect(IWindowHandle container, const IRectangle& rect)
{
    widgetOf<DetailsView>(dynamic_cast<ICnrCtl&>(container.window))->repaintCells(rect);
}
