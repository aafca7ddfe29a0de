/*
 * Attaches handlers to windows and sorts events by their dynamic type: each dispatch passes an
 * event that fits to its operation and returns that answer, while any other event yields false and
 * so goes on.
 */
#include "platform/core/handler.h"

#include "platform/core/window.h"

void IHandler::handleEventsFor(IWindow& window)
{
    window.addHandler(*this);
}

bool ICommandHandler::dispatch(IEvent& event)
{
    if (auto* command = dynamic_cast<ICommandEvent*>(&event))
        return onCommand(*command);
    auto* systemCommand = dynamic_cast<ISystemCommandEvent*>(&event);
    return systemCommand != nullptr && onSystemCommand(*systemCommand);
}

bool IResizeHandler::dispatch(IEvent& event)
{
    auto* resize = dynamic_cast<IResizeEvent*>(&event);
    return resize != nullptr && onResize(*resize);
}

bool IFocusHandler::dispatch(IEvent& event)
{
    auto* lost = dynamic_cast<ILostFocusEvent*>(&event);
    return lost != nullptr && lostFocus(*lost);
}
