// A window is anything that receives events, with or without a display. It belongs to the thread
// that created it, and its handlers run there.
#pragma once

#include "platform/core/event.h"

#include <vector>

class IHandler;
class IWindow;

class IWindowHandle {
public:
    explicit IWindowHandle(IWindow& window) : window(window) {}

    // Returns at once. The window's thread takes posted commands one at a time, in order.
    void postEvent(const ICommandEvent& event) const;

    IWindow& window;
};

class IWindow {
public:
    IWindow(const IWindow&) = delete;
    IWindow& operator=(const IWindow&) = delete;
    virtual ~IWindow() = default;

    IWindowHandle handle() { return IWindowHandle(*this); }
    IWindow* owner() const { return ownerWindow; }

    void addHandler(IHandler& handler);

    // Offers the event to the handlers, the latest first, until one has handled it.
    bool dispatch(IEvent& event);

protected:
    explicit IWindow(IWindow* owner) : ownerWindow(owner) {}

private:
    friend IWindowHandle;
    virtual void post(const ICommandEvent& event) = 0;

    IWindow* ownerWindow;
    std::vector<IHandler*> handlers;
};
