/*
 * Keeps a frame's rectangle in a profile as four integers, x1 and y1 for the minimum corner and x2
 * and y2 for the maximum one, so both functions must agree on these keys.
 */
#include "app/settings/stored_rectangle.h"

IRectangle storedRectangle(const IProfile& profile)
{
    const int y2 = profile.integerWithKey("y2");
    const int x2 = profile.integerWithKey("x2");
    const int y1 = profile.integerWithKey("y1");
    const int x1 = profile.integerWithKey("x1");
    return IRectangle::between({x1, y1}, {x2, y2});
}

void storeRectangleOf(const IFrameWindow& frame, IProfile& profile)
{
    const IRectangle rect =
        frame.isMinimized() || frame.isMaximized() ? frame.restoreRect() : frame.rect();
    profile.addOrReplaceElementWithKey("x1", rect.minX)
        .addOrReplaceElementWithKey("y1", rect.minY)
        .addOrReplaceElementWithKey("x2", rect.maxX)
        .addOrReplaceElementWithKey("y2", rect.maxY);
}
