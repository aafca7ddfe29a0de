// The container in its details view: one row for each record, under column headings. Any number
// of rows can be selected, and one has the cursor. The container owns its records.
//
// Home, End, the arrows and the page keys move the cursor; Space or a click toggles one row.
// Its events are in container_handlers.h.
#pragma once

#include "platform/ui/container_object.h"
#include "platform/ui/display_window.h"

#include <optional>
#include <vector>

class DetailsView;

class ICnrCtl : public IDisplayWindow {
public:
    struct Attributes {
        bool selected;
        bool cursored;
    };

    enum class Emphasis { selected, cursored };

    // Walks the records in their order. It ends early when one has been added or removed.
    class ObjectCursor {
    public:
        enum class Filter { all, selected };

        explicit ObjectCursor(const ICnrCtl& container, Filter filter = Filter::all);

        bool isValid() const;
        ICnrObj& current() const;
        void setToNext();

    private:
        const ICnrCtl& container;
        const Filter filter;
        const std::size_t generation;
        std::size_t row;
    };

    ICnrCtl(WindowId id, IDisplayWindow& parent);

    void addColumn(const IContainerColumn& column);

    // A row is twice the font's height plus this.
    void setLineSpacing(int pixels);

    // What is added or deleted while the refresh is off shows at the next refresh.
    void setRefreshOff() { refreshOn = false; }
    void setRefreshOn() { refreshOn = true; }
    void refresh();

    void addObject(std::unique_ptr<ICnrObj> object);

    // Selects no other record. The removal of a selected one is a change of the selection.
    std::unique_ptr<ICnrObj> removeObject(ICnrObj& object);

    void deleteAllObjects();

    Attributes attributes(const ICnrObj& object) const;

    void setEmphasis(ICnrObj& object, bool selected);

private:
    friend DetailsView;
    friend ICnrObj;

    struct Row {
        std::unique_ptr<ICnrObj> object;
        bool selected = false;
    };

    void setCursor(ICnrObj& object);
    void report(ICnrObj& object, Emphasis emphasis, bool on);
    void contentsChanged();
    std::optional<std::size_t> cursorRow() const;

    // The number of rows when there is none.
    std::size_t nextSelectedRow(std::size_t from) const;

    std::vector<const IContainerColumn*> columns;
    std::vector<Row> rows;
    ICnrObj* cursored = nullptr;
    // Kept up to date, so that asking for it after each of many changes costs no walk.
    std::size_t firstSelectedRow = 0;
    std::size_t generation = 0;
    int lineSpacing = 0;
    bool refreshOn = true;
};
