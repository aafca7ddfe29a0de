/*
 * Shows a container's rows as a table that it paints itself, using QTableView for headers, column
 * widths and scrolling. Records, selection and cursor live in the container: keys and clicks are
 * turned into calls on it, and painting reads the rows back. A cell being painted is first offered
 * to the container's handlers and drawn as text when none takes it. Row geometry is plain
 * arithmetic on rowPitch() and the scroll offset, which has to agree with the sections that
 * reload() sets up. After rows or columns change, reload() or removeRow() must tell the model.
 */
#include "platform/ui/qt/details_view.h"

#include "platform/ui/container_handlers.h"
#include "platform/ui/qt/message_loop.h"
#include "platform/ui/qt/peer.h"
#include "platform/ui/qt/presentation_space.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include <array>

namespace {

constexpr int cellMargin = 8;
constexpr int separatorWidth = 1;
constexpr int comfortableDigits = 13;
constexpr int comfortableRows = 5;

int separatorAfter(const IContainerColumn& column)
{
    return column.separator == IContainerColumn::Separator::after ? separatorWidth : 0;
}

// A record's text need not be UTF-8: each of its bytes shows as one character.
QChar shownAs(char byte)
{
    const QChar character = QChar::fromLatin1(byte);
    return character.isPrint() ? character : QChar(QChar::ReplacementCharacter);
}

// Adds up the characters, which is many times faster than laying out each text.
class TextRuler {
public:
    explicit TextRuler(const QFont& font) : metrics(font) {}

    int widthOf(std::string_view text)
    {
        qreal width = 0;
        for (const char byte : text) {
            // char may be signed, so the cast keeps bytes above 127 from becoming negative
            // indexes. Zero stands for a width not measured yet.
            qreal& advance = advances.at(static_cast<unsigned char>(byte));
            if (advance == 0)
                advance = metrics.horizontalAdvance(shownAs(byte));
            width += advance;
        }
        // Rounds the sum and not each character: three of 6.4 pixels give 20, not 21.
        return qCeil(width);
    }

private:
    QFontMetricsF metrics;
    std::array<qreal, 256> advances{};
};

} // namespace

// Holds its own counts, which change only between Qt's begin and end calls, so the view does not
// meet a number that the model has not announced.
class DetailsView::Model : public QAbstractTableModel {
public:
    explicit Model(DetailsView& view) : QAbstractTableModel(&view), view(view) {}

    void reload()
    {
        beginResetModel();
        rows = view.rowCount();
        columns = view.columnCount();
        endResetModel();
    }

    void removeRow(int row, const std::function<void()>& remove)
    {
        // Qt has to hear of the removal before the row goes; remove() must take out just the one
        // row that the count loses.
        beginRemoveRows({}, row, row);
        remove();
        --rows;
        endRemoveRows();
    }

    int rowCount(const QModelIndex&) const override { return rows; }
    int columnCount(const QModelIndex&) const override { return columns; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole ? view.cellText(index.row(), index.column()) : QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= columns)
            return {};
        return toQt(view.container.columns.at(section)->heading);
    }

private:
    DetailsView& view;
    int rows = 0;
    int columns = 0;
};

DetailsView::DetailsView(ICnrCtl& container, QWidget* parent)
    : QTableView(parent), container(container), rowModel(new Model(*this))
{
    setModel(rowModel);
    // The container keeps the selection, so Qt's own is off.
    setSelectionMode(NoSelection);
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setShowGrid(false);
    setHorizontalScrollMode(ScrollPerPixel);
    // rowRect() and moveCursorTo() take the vertical scroll position as pixels, which holds only
    // in this mode.
    setVerticalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
}

void DetailsView::reload()
{
    // Gives Qt the pitch used by rowRect(), so that rowAt() finds the row painted under the
    // pointer.
    verticalHeader()->setDefaultSectionSize(rowPitch());
    rowModel->reload();
    // With a fixed width of 60 and a separator this is 60 + 16 + 1 = 77.
    for (int index = 0; const IContainerColumn* column : container.columns)
        setColumnWidth(index++, widthFor(*column) + 2 * cellMargin + separatorAfter(*column));
    updateGeometry();
}

void DetailsView::removeRow(std::size_t row, const std::function<void()>& remove)
{
    rowModel->removeRow(static_cast<int>(row), remove);
    // The rows below have moved up, so more than one row is out of date.
    viewport()->update();
}

void DetailsView::repaintRow(std::size_t row)
{
    viewport()->update(rowRect(static_cast<int>(row)));
}

void DetailsView::repaintCells(const IRectangle& rect)
{
    const QRect area = toQt(rect, viewport()->height());
    forEachRowIn(area, [&](int row) {
        for (int column = 0; column < columnCount(); ++column) {
            if (const QRect cell = cellRect(row, column); cell.intersects(area))
                viewport()->update(cell);
        }
    });
}

void DetailsView::showMenuSource(const ICnrObj* object)
{
    menuObject = object;
    if (object == nullptr)
        menuSource = MenuSource::container;
    else if (container.attributes(*object).selected)
        menuSource = MenuSource::selection;
    else
        menuSource = MenuSource::object;
    viewport()->update();
}

void DetailsView::clearMenuSource()
{
    menuSource = MenuSource::none;
    viewport()->update();
}

QSize DetailsView::sizeHint() const
{
    const QSize contents(horizontalHeader()->length() + verticalScrollBar()->sizeHint().width(),
                         horizontalHeader()->sizeHint().height() + comfortableRows * rowPitch());
    return contents + 2 * QSize(frameWidth(), frameWidth());
}

int DetailsView::rowPitch() const
{
    return 2 * fontMetrics().height() + container.lineSpacing;
}

ICnrObj* DetailsView::objectIn(int row) const
{
    // Null for a row outside the list, such as the -1 that rowAt() gives below the last row.
    return row >= 0 && row < rowCount() ? container.rows[row].object.get() : nullptr;
}

QRect DetailsView::rowRect(int row) const
{
    return {0, row * rowPitch() - verticalOffset(), viewport()->width(), rowPitch()};
}

QRect DetailsView::cellRect(int row, int column) const
{
    // Leaves out the separator, which paintSeparators() draws just right of the cell.
    return {columnViewportPosition(column), rowRect(row).top(),
            columnWidth(column) - separatorAfter(*container.columns[column]), rowPitch()};
}

QString DetailsView::cellText(int row, int column) const
{
    const auto& textOf = container.columns.at(column)->textOf;
    QString text;
    if (const ICnrObj* object = objectIn(row); object != nullptr && textOf) {
        for (const char byte : std::string_view(textOf(*object)))
            text += shownAs(byte);
    }
    return text;
}

int DetailsView::widthFor(const IContainerColumn& column) const
{
    // A column without text has nothing to be fitted to, so its width is taken as it stands, even
    // when it is 0.
    if (column.displayWidth != 0 || !column.textOf)
        return column.displayWidth;
    TextRuler ruler(font());
    // Never narrower than 13 digits: with digits 7 wide, a heading of 60 and a longest text of
    // 120, the minimum is 91 and the column gets 120.
    int width = std::max(comfortableDigits * ruler.widthOf("0"), ruler.widthOf(column.heading));
    for (const ICnrCtl::Row& row : container.rows)
        width = std::max(width, ruler.widthOf(column.textOf(*row.object)));
    return width;
}

template <class Visit>
void DetailsView::forEachRowIn(const QRect& area, Visit visit) const
{
    // With a pitch of 36 and an offset of 50, an area from 0 to 99 covers rows 50 / 36 = 1 to 149
    // / 36 = 4. An empty container makes last -1, so nothing is visited.
    const int first = std::max((area.top() + verticalOffset()) / rowPitch(), 0);
    const int last = std::min((area.bottom() + verticalOffset()) / rowPitch(), rowCount() - 1);
    for (int row = first; row <= last; ++row)
        visit(row);
}

void DetailsView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    // The highlight goes down before the row's cells, so that handlers and texts draw over it.
    forEachRowIn(event->rect(), [&](int row) {
        if (container.rows[row].selected)
            painter.fillRect(rowRect(row), palette().highlight());
        for (int column = 0; column < columnCount(); ++column) {
            // The region may be much smaller than its bounding rectangle; cells outside it are not
            // offered to the handlers.
            if (event->region().intersects(cellRect(row, column)))
                paintCell(painter, row, column);
        }
    });
    paintSeparators(painter);
    paintMenuSource(painter);
}

void DetailsView::paintCell(QPainter& painter, int row, int column)
{
    const QRect cell = cellRect(row, column);
    PresentationSpace space{painter, viewport()->height()};
    if (message_loop::notify(container,
                             ICnrDrawItemEvent(container, objectIn(row), *container.columns[column],
                                               fromQt(cell, space.height), space)))
        return;

    painter.setPen(container.rows[row].selected ? palette().color(QPalette::HighlightedText)
                                                : textColor());
    painter.drawText(cell.adjusted(cellMargin, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     cellText(row, column));
}

void DetailsView::paintSeparators(QPainter& painter)
{
    for (int column = 0; column < columnCount(); ++column) {
        // The lines run the full height, also below the last row, so row 0 serves only for the x
        // position. Without a separator the width is 0 and nothing is filled.
        painter.fillRect(cellRect(0, column).right() + 1, 0,
                         separatorAfter(*container.columns[column]), viewport()->height(),
                         Qt::lightGray);
    }
}

void DetailsView::paintMenuSource(QPainter& painter)
{
    painter.setPen(QPen(textColor(), 1, Qt::DashLine));
    const auto outline = [&](const QRectF& rect) {
        // A one-pixel pen is centred on its path; half a pixel inwards puts the line on the
        // outermost pixels inside the rectangle.
        painter.drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    };
    if (menuSource == MenuSource::container)
        outline(viewport()->rect());
    forEachRowIn(viewport()->rect(), [&](int row) {
        if ((menuSource == MenuSource::selection && container.rows[row].selected) ||
            (menuSource == MenuSource::object && objectIn(row) == menuObject))
            outline(rowRect(row));
    });
}

// The background is the program's choice, so the theme's text colour may not show on it.
QColor DetailsView::textColor() const
{
    return palette().color(QPalette::Base).lightnessF() > 0.5F ? Qt::black : Qt::white;
}

void DetailsView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    message_loop::notify(container, ICnrScrollEvent());
}

void DetailsView::keyPressEvent(QKeyEvent* event)
{
    // Without a cursor the keys count from row 0. Steps beyond either end are allowed here, as
    // moveCursorTo() limits them.
    const int row = static_cast<int>(container.cursorRow().value_or(0));
    const int page = std::max(viewport()->height() / rowPitch(), 1);
    if (event->keyCombination() == (Qt::SHIFT | Qt::Key_F10)) {
        // The centre matters only when no row has the cursor; otherwise contextMenuEvent() takes
        // the cursor's row.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, {}, mapToGlobal(rect().center()));
        return contextMenuEvent(&menuKey);
    }
    switch (event->key()) {
    case Qt::Key_Up:
        return moveCursorTo(row - 1);
    case Qt::Key_Down:
        return moveCursorTo(row + 1);
    case Qt::Key_PageUp:
        return moveCursorTo(row - page);
    case Qt::Key_PageDown:
        return moveCursorTo(row + page);
    case Qt::Key_Home:
        return moveCursorTo(0);
    case Qt::Key_End:
        return moveCursorTo(rowCount() - 1);
    case Qt::Key_Space:
        return toggle(objectIn(row));
    default:
        // Scrolls sideways for the left and right arrows, and passes every other key on.
        QAbstractScrollArea::keyPressEvent(event); // NOLINT(bugprone-parent-virtual-call)
    }
}

void DetailsView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A click below the last row gives null, which both calls ignore.
    ICnrObj* const object = objectIn(rowAt(event->position().toPoint().y()));
    // No scrolling, which would move another row under the pointer for the next click.
    giveCursorTo(object);
    toggle(object);
}

void DetailsView::contextMenuEvent(QContextMenuEvent* event)
{
    QPoint point = viewport()->mapFromGlobal(event->globalPos());
    if (const auto row = container.cursorRow();
        row && event->reason() != QContextMenuEvent::Mouse) {
        // Scrolls the row into view first, so that the part of it inside the viewport is not empty
        // and has a centre for the menu.
        moveCursorTo(static_cast<int>(*row));
        point = (rowRect(static_cast<int>(*row)) & viewport()->rect()).center();
    }
    message_loop::notify(container,
                         ICnrMenuEvent(container, objectIn(rowAt(point.y())),
                                       fromQt(viewport()->mapToGlobal(point), desktopHeight())));
}

void DetailsView::moveCursorTo(int row)
{
    if (rowCount() == 0)
        return;
    row = std::clamp(row, 0, rowCount() - 1);
    const int top = row * rowPitch();
    QScrollBar* bar = verticalScrollBar();
    // Scrolls no further than needed. With a pitch of 36 and a viewport 100 high, row 5 shows in
    // full from 116 to 180: position 0 becomes 116, 300 becomes 180 and 150 stays. Applying top
    // last keeps the row's upper edge in view when the viewport is lower than a row.
    bar->setValue(std::min(std::max(bar->value(), top + rowPitch() - viewport()->height()), top));
    giveCursorTo(objectIn(row));
}

void DetailsView::giveCursorTo(ICnrObj* object)
{
    if (object != nullptr)
        message_loop::guard([&] { container.setCursor(*object); });
}

void DetailsView::toggle(ICnrObj* object)
{
    if (object != nullptr)
        message_loop::guard(
            [&] { container.setEmphasis(*object, !container.attributes(*object).selected); });
}
