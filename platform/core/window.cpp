/*
 * Forwards posted events to the window's own post, and dispatches by walking the handlers
 * backwards; the result is false when none accepts the event or there are none.
 */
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
    return std::any_of(handlers.rbegin(), handlers.rend(),
                       [&](IHandler* handler) { return handler->dispatch(event); });
}
