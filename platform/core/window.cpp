#include "platform/core/window.h"

#include "platform/core/handler.h"

#include <algorithm>

void IWindowHandle::postEvent(const ICommandEvent& event) const
{
    window.post(event);
}

void IWindow::addHandler(IHandler& handler)
{
    handlers.push_back(&handler);
}

bool IWindow::dispatch(IEvent& event)
{
    const bool handled = std::any_of(handlers.rbegin(), handlers.rend(),
                                     [&](IHandler* handler) { return handler->dispatch(event); });
    event.result = handled ? 1 : 0;
    return handled;
}
