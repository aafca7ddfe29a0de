// Handlers take the events of the windows they are attached to, on the thread of those windows.
// Each operation answers whether it has handled the event; if not, the event goes on.
// A handler must live as long as its windows raise events.
#pragma once

#include "platform/core/event.h"

class IWindow;

class IHandler {
public:
    virtual ~IHandler() = default;

    void handleEventsFor(IWindow& window);

    // Passes an event to the operation that is meant for it, if there is one.
    virtual bool dispatch(IEvent& event) = 0;
};

class ICommandHandler : public IHandler {
protected:
    virtual bool onCommand(ICommandEvent& event) = 0;
    virtual bool onSystemCommand(ISystemCommandEvent&) { return false; }

private:
    bool dispatch(IEvent& event) final;
};

class IResizeHandler : public IHandler {
protected:
    virtual bool onResize(IResizeEvent& event) = 0;

private:
    bool dispatch(IEvent& event) final;
};

class IFocusHandler : public IHandler {
protected:
    virtual bool lostFocus(ILostFocusEvent& event) = 0;

private:
    bool dispatch(IEvent& event) final;
};
