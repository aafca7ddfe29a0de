// Points, sizes and rectangles in pixels. The origin is at the lower left and y counts upwards.
#pragma once

#include <algorithm>

struct IPoint {
    int x = 0;
    int y = 0;
};

struct ISize {
    int width = 0;
    int height = 0;
};

// maxX and maxY are the first pixels beyond the rectangle.
struct IRectangle {
    int minX = 0;
    int minY = 0;
    int maxX = 0;
    int maxY = 0;

    static IRectangle between(IPoint corner, IPoint opposite)
    {
        return {std::min(corner.x, opposite.x), std::min(corner.y, opposite.y),
                std::max(corner.x, opposite.x), std::max(corner.y, opposite.y)};
    }

    int width() const { return maxX - minX; }
    int height() const { return maxY - minY; }
};
