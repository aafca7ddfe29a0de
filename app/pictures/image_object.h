// The container's record of one picture on the camera.
//
// The thumbnail and cellRect are for the main thread only. The other fields never change once the
// record is in the container, so the connection thread may read them too.
#pragma once

#include "app/pictures/thumbnail.h"
#include "platform/ui/container.h"

class ImageObject : public ICnrObj {
public:
    // The date and the time are packed as the camera's picture list has them.
    ImageObject(IString name, std::uint32_t size, std::uint16_t date, std::uint16_t time);

    // How far above cellRect the cell lies in the container's window.
    static void setCellOffset(int offset) { cellOffset = offset; }

    // In thumbnail_cells.cpp.
    void onCursorChange(ICnrCtl& container, bool cursored) override;

    Thumbnail thumbnail;

    // As decoded, even when they lie outside the calendar.
    int day;
    int month;
    int year;
    int seconds;
    int minutes;
    int hours;

    IString fileName;
    IString sizeText;
    IString dateText;
    IString timeText;

    // The Image cell as it was last drawn. Without height when that is not known.
    IRectangle cellRect;

    // Names the picture in every request.
    std::uint32_t imageNumber;

private:
    static inline int cellOffset = 0;
};

inline ImageObject& imageAt(const ICnrCtl::ObjectCursor& cursor)
{
    return static_cast<ImageObject&>(cursor.current());
}
