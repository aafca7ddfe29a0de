/*
 * Keeps the records in a vector of rows, with the selection and the cursor, and leaves the display
 * to DetailsView. Each record knows its row number, so it is found without a search, but a removal
 * has to renumber the rows behind it. Changes made through setEmphasis and setCursor go out as
 * events by way of report. A raised generation makes every ObjectCursor made earlier invalid.
 */
#include "platform/ui/container.h"

#include "platform/core/exception.h"
#include "platform/ui/container_handlers.h"
#include "platform/ui/qt/details_view.h"
#include "platform/ui/qt/peer.h"

#include <new>
#include <utility>

void* ICnrObj::newRecord(std::size_t size)
{
    void* record = ::operator new(size, std::nothrow);
    if (record == nullptr)
        throw IException("There is not enough memory for another record in the container.");
    return record;
}

void ICnrObj::deleteRecord(void* record)
{
    ::operator delete(record);
}

void ICnrObj::refresh()
{
    if (container != nullptr)
        widgetOf<DetailsView>(*container)->repaintRow(row);
}

ICnrCtl::ObjectCursor::ObjectCursor(const ICnrCtl& container, Filter filter)
    : container(container),
      filter(filter),
      generation(container.generation),
      row(filter == Filter::selected ? container.firstSelectedRow : 0)
{
}

bool ICnrCtl::ObjectCursor::isValid() const
{
    // The generation is compared as well, because after a change the row number may mean another
    // record.
    return generation == container.generation && row < container.rows.size();
}

ICnrObj& ICnrCtl::ObjectCursor::current() const
{
    return *container.rows[row].object;
}

void ICnrCtl::ObjectCursor::setToNext()
{
    row = filter == Filter::selected ? container.nextSelectedRow(row + 1) : row + 1;
}

ICnrCtl::ICnrCtl(WindowId id, IDisplayWindow& parent)
    : IDisplayWindow(id, &parent, {new DetailsView(*this, widgetOf(parent))})
{
}

void ICnrCtl::addColumn(const IContainerColumn& column)
{
    columns.push_back(&column);
    contentsChanged();
}

void ICnrCtl::setLineSpacing(int pixels)
{
    lineSpacing = pixels;
    contentsChanged();
}

void ICnrCtl::refresh()
{
    widgetOf<DetailsView>(*this)->reload();
}

void ICnrCtl::addObject(std::unique_ptr<ICnrObj> object)
{
    object->container = this;
    object->row = rows.size();
    rows.push_back({std::move(object)});
    // Steps over the new row when nothing is selected: with three rows the value was 3, which is
    // now the new record's row, so it becomes 4.
    firstSelectedRow = nextSelectedRow(firstSelectedRow);
    // The first record gets the cursor without an event.
    if (cursored == nullptr)
        cursored = rows.front().object.get();
    contentsChanged();
}

std::unique_ptr<ICnrObj> ICnrCtl::removeObject(ICnrObj& object)
{
    const std::size_t gap = object.row;
    Row removed;
    widgetOf<DetailsView>(*this)->removeRow(gap, [&] {
        removed = std::move(rows[gap]);
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(gap));
        for (std::size_t row = gap; row < rows.size(); ++row)
            rows[row].object->row = row;
    });
    ++generation;
    object.container = nullptr;
    // Starts no later than the gap, since the rows behind it have moved up: with row 3 the first
    // selected, removing row 1 starts the search at 1 and finds it at 2.
    firstSelectedRow = nextSelectedRow(std::min(firstSelectedRow, gap));

    if (cursored == &object) {
        // Cleared first, so that setCursor reports no loss for the removed record. The cursor goes
        // to the row that moved into the gap, or to the new last row.
        cursored = nullptr;
        if (!rows.empty())
            setCursor(*rows[std::min(gap, rows.size() - 1)].object);
    }
    if (removed.selected)
        report(object, Emphasis::selected, false);
    return std::move(removed.object);
}

void ICnrCtl::deleteAllObjects()
{
    // No events are sent for the records that go.
    cursored = nullptr;
    firstSelectedRow = 0;
    rows.clear();
    contentsChanged();
}

ICnrCtl::Attributes ICnrCtl::attributes(const ICnrObj& object) const
{
    return {.selected = rows[object.row].selected, .cursored = &object == cursored};
}

void ICnrCtl::setEmphasis(ICnrObj& object, bool selected)
{
    if (std::exchange(rows[object.row].selected, selected) == selected)
        return;
    // Changes behind the first selected row cannot affect it. Selecting row 1 while it is 4 gives
    // 1; deselecting row 4 walks on to the next.
    if (object.row <= firstSelectedRow)
        firstSelectedRow = nextSelectedRow(object.row);
    object.refresh();
    report(object, Emphasis::selected, selected);
}

// Repaints nothing: only owner-drawn cells show the cursor, and their records see to that.
void ICnrCtl::setCursor(ICnrObj& object)
{
    // Changed before either event, so that handlers of both already see the new cursor in
    // attributes.
    ICnrObj* const earlier = std::exchange(cursored, &object);
    if (earlier == &object)
        return;
    if (earlier != nullptr)
        report(*earlier, Emphasis::cursored, false);
    report(object, Emphasis::cursored, true);
}

void ICnrCtl::report(ICnrObj& object, Emphasis emphasis, bool on)
{
    ICnrEmphasisEvent event(*this, object, emphasis, on);
    dispatch(event);
}

void ICnrCtl::contentsChanged()
{
    // New columns and line spacing come through here too, and the count rises even while the
    // refresh is off.
    ++generation;
    if (refreshOn)
        refresh();
}

std::optional<std::size_t> ICnrCtl::cursorRow() const
{
    return cursored != nullptr ? std::optional(cursored->row) : std::nullopt;
}

std::size_t ICnrCtl::nextSelectedRow(std::size_t from) const
{
    while (from < rows.size() && !rows[from].selected)
        ++from;
    return from;
}
