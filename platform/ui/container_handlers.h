// The events of a container, and the handlers that take them.
#pragma once

#include "platform/core/handler.h"
#include "platform/ui/container.h"
#include "platform/ui/drawing.h"

class ICnrEmphasisEvent : public IEvent {
public:
    ICnrEmphasisEvent(ICnrCtl& container, ICnrObj& object, ICnrCtl::Emphasis changed, bool on)
        : container(container), object(object), changed(changed), on(on)
    {
    }

    ICnrCtl& container;
    ICnrObj& object;
    const ICnrCtl::Emphasis changed;
    const bool on;
};

class ICnrScrollEvent : public IEvent {};

class ICnrDrawItemEvent : public IEvent {
public:
    ICnrDrawItemEvent(ICnrCtl& container, ICnrObj* object, const IContainerColumn& column,
                      IRectangle rect, PresentationSpace& space)
        : container(container), object(object), column(column), rect(rect), space(space)
    {
    }

    ICnrCtl& container;
    ICnrObj* const object;
    const IContainerColumn& column;
    const IRectangle rect;
    PresentationSpace& space;
};

class ICnrMenuEvent : public IEvent {
public:
    ICnrMenuEvent(ICnrCtl& container, ICnrObj* object, IPoint position)
        : container(container), object(object), position(position)
    {
    }

    ICnrCtl& container;
    ICnrObj* const object; // under the pointer, or with the cursor when a key asked; may be null
    const IPoint position; // on the desktop
};

// Also passes each change of the cursor to the records concerned.
class ICnrHandler : public IHandler {
protected:
    virtual bool onSelectionChange(ICnrEmphasisEvent& event) = 0;
    virtual bool onScroll(ICnrScrollEvent& event) = 0;

private:
    bool dispatch(IEvent& event) final;
};

// Is offered every cell; the container draws those that are not handled.
class ICnrDrawHandler : public IHandler {
protected:
    virtual bool drawThumbnailCell(ICnrDrawItemEvent& event) = 0;

private:
    bool dispatch(IEvent& event) final;
};

// While the menu is open its source is outlined: the selection when it was opened over a selected
// record, else that record, or the whole container when there is none.
class ICnrMenuHandler : public IHandler {
protected:
    virtual bool buildPopUpMenu(ICnrMenuEvent& event) = 0;

private:
    bool dispatch(IEvent& event) final;

    ICnrCtl* outlined = nullptr;
};
