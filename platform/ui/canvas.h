// Windows that lay out the windows in them.
#pragma once

#include "platform/ui/display_window.h"

#include <initializer_list>

// A grid. Columns count from 1 at the left, rows from 1 at the top.
class IMultiCellCanvas : public IDisplayWindow {
public:
    // A column or a row. It grows to the minimum size of the windows in it, and the expandable
    // lines share the space that is left over.
    struct Line {
        int size = 0;
        bool expandable = false;
    };

    IMultiCellCanvas(WindowId id, IDisplayWindow& parent);

    void setColumns(std::initializer_list<Line> columns);
    void setRows(std::initializer_list<Line> rows);
    void addToCell(IDisplayWindow& window, int column, int row, int columnSpan = 1,
                   int rowSpan = 1);
};

// Sets the windows created in it side by side, in one deck at its top left.
class ISetCanvas : public IDisplayWindow {
public:
    enum class Packing {
        tight,    // each window at its own minimum size
        expanded, // each as wide as the widest
    };

    ISetCanvas(WindowId id, IDisplayWindow& parent, Packing packing);
};
