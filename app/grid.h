// The kinds of column and row that the program's grids are made of.
#pragma once

#include "platform/ui/canvas.h"

namespace grid {

constexpr IMultiCellCanvas::Line margin{.size = 5};
constexpr IMultiCellCanvas::Line fitted{};
constexpr IMultiCellCanvas::Line expandable{.expandable = true};
constexpr IMultiCellCanvas::Line expandableMargin{.size = margin.size, .expandable = true};

} // namespace grid
