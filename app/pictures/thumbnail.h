// A picture's thumbnail, kept in exactly the layout that is drawn.
#pragma once

#include "platform/ui/drawing.h"

#include <array>

class Thumbnail {
public:
    static constexpr int width = 96;
    static constexpr int height = 72;

    Thumbnail() { bits.fill(lightGray); }

    // x and y count from the top left.
    void setPixel(int x, int y, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
    {
        const std::size_t start = ((height - 1 - y) * width + x) * pixelSize;
        bits[start] = blue;
        bits[start + 1] = green;
        bits[start + 2] = red;
    }

    Bitmap24 bitmap() const { return {bits.data(), {width, height}}; }

private:
    static constexpr std::size_t pixelSize = 3;
    static constexpr std::uint8_t lightGray = 0xCC;

    std::array<std::uint8_t, pixelSize * width * height> bits;
};
