/*
 * Lays out child windows with Qt layouts, in a grid or in a row. The grid is filled by its caller
 * through addToCell, and gridOf fetches the layout back from the widget whenever it is needed. The
 * deck fills itself: it waits for Qt's event that a child is polished and then adds that child to
 * its row.
 */
#include "platform/ui/canvas.h"

#include "platform/ui/qt/peer.h"

#include <QChildEvent>
#include <QGridLayout>

namespace {

QGridLayout* gridOf(const IMultiCellCanvas& canvas)
{
    // The cast holds because the constructor gives the widget a QGridLayout.
    return static_cast<QGridLayout*>(widgetOf(canvas)->layout());
}

class Deck : public QWidget {
public:
    Deck(QWidget* parent, ISetCanvas::Packing packing) : QWidget(parent), packing(packing)
    {
        constexpr int gap = 5;
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(gap, gap, gap, gap);
        row->setSpacing(gap);
        // Keeps the row at its own size, so that spare room stays at the right and below.
        row->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    }

private:
    // A child is polished when it is complete, before it is first measured or shown.
    void childEvent(QChildEvent* event) override
    {
        auto* child = qobject_cast<QWidget*>(event->child());
        // Also passes over a child that is already in the row, so that none is added twice.
        if (!event->polished() || child == nullptr || layout()->indexOf(child) >= 0)
            return;
        layout()->addWidget(child);
        if (packing != ISetCanvas::Packing::expanded)
            return;
        // Every child is set again, since the new one may be the widest: after hints of 40 and 70
        // both are 70 wide, and a third of 50 becomes 70 too.
        widest = std::max(widest, child->sizeHint().width());
        for (int index = 0; index < layout()->count(); ++index)
            layout()->itemAt(index)->widget()->setFixedWidth(widest);
    }

    const ISetCanvas::Packing packing;
    int widest = 0;
};

} // namespace

IMultiCellCanvas::IMultiCellCanvas(WindowId id, IDisplayWindow& parent)
    : IDisplayWindow(id, &parent, {new QWidget(widgetOf(parent))})
{
    auto* grid = new QGridLayout(widgetOf(*this));
    grid->setContentsMargins({});
    grid->setSpacing(0);
}

void IMultiCellCanvas::setColumns(std::initializer_list<Line> columns)
{
    // Lines beyond the end of the list keep what an earlier call gave them.
    for (int index = 0; const Line& column : columns) {
        gridOf(*this)->setColumnMinimumWidth(index, column.size);
        gridOf(*this)->setColumnStretch(index++, column.expandable ? 1 : 0);
    }
}

void IMultiCellCanvas::setRows(std::initializer_list<Line> rows)
{
    for (int index = 0; const Line& row : rows) {
        gridOf(*this)->setRowMinimumHeight(index, row.size);
        gridOf(*this)->setRowStretch(index++, row.expandable ? 1 : 0);
    }
}

void IMultiCellCanvas::addToCell(IDisplayWindow& window, int column, int row, int columnSpan,
                                 int rowSpan)
{
    // Qt counts from 0 and takes the row first: column 2, row 1 becomes 0, 1.
    gridOf(*this)->addWidget(widgetOf(window), row - 1, column - 1, rowSpan, columnSpan);
}

ISetCanvas::ISetCanvas(WindowId id, IDisplayWindow& parent, Packing packing)
    : IDisplayWindow(id, &parent, {new Deck(widgetOf(parent), packing)})
{
}
