// Drawing into the cells of a container.
#pragma once

#include "platform/core/window.h"
#include "platform/ui/color.h"
#include "platform/ui/geometry.h"

#include <cstdint>

// What a draw event draws into.
struct PresentationSpace;

// Rows bottom-up and a multiple of four bytes long; each pixel is blue, green, red.
struct Bitmap24 {
    const std::uint8_t* bits;
    ISize size;
};

void WinFillRect(PresentationSpace& space, const IRectangle& rect, IColor color);

// Draws the bitmap at its own size, straight from its bits.
void GpiDrawBits(PresentationSpace& space, const Bitmap24& bitmap, IPoint lowerLeft);

// Marks for repainting the whole of every cell of a container that the rectangle touches.
void WinInvalidateRect(IWindowHandle container, const IRectangle& rect);
