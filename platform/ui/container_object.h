// A record of a container, and the columns that show its fields.
#pragma once

#include "platform/core/istring.h"

#include <functional>

class ICnrCtl;

class ICnrObj {
public:
    ICnrObj() = default;
    ICnrObj(const ICnrObj&) = delete;
    ICnrObj& operator=(const ICnrObj&) = delete;
    virtual ~ICnrObj() = default;

    // Raises an IException when there is no memory for the record.
    static void* newRecord(std::size_t size);
    static void deleteRecord(void* record);

    static void* operator new(std::size_t size) { return newRecord(size); }
    static void operator delete(void* record) { deleteRecord(record); }

    // Called by an ICnrHandler when the record gains or loses the cursor.
    virtual void onCursorChange(ICnrCtl& /*container*/, bool /*cursored*/) {}

    // Asks the container to redraw the record's row. Does not wait for it.
    void refresh();

private:
    friend ICnrCtl;

    ICnrCtl* container = nullptr;
    std::size_t row = 0;
};

// Set up before it is added to a container, which then only refers to it.
class IContainerColumn {
public:
    enum class Separator { none, after };

    // A column without text, for an ICnrDrawHandler to draw.
    explicit IContainerColumn(Separator separator) : separator(separator) {}

    template <class Object>
    IContainerColumn(const IString Object::*field, Separator separator)
        : textOf([field](const ICnrObj& object) {
              return (static_cast<const Object&>(object).*field).c_str();
          }),
          separator(separator)
    {
    }

    const std::function<const char*(const ICnrObj&)> textOf;
    const Separator separator;
    IString heading;
    int displayWidth = 0; // 0 fits the column to its texts; the margins come on top
};
