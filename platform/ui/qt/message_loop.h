// The edge between Qt's event loop and the program's handlers. No exception may cross it.
#pragma once

#include "platform/core/window.h"

#include <functional>

class QObject;

namespace message_loop {

void quit();

// An exception raised by the work ends the loop and comes out of ICurrentApplication::run.
void guard(const std::function<void()>& work) noexcept;

// Does guarded work once the present event is over, unless the object has gone by then.
void later(QObject* object, std::function<void()> work);

// Dispatches under guard. True when a handler has handled the event.
template <class Event>
bool notify(IWindow& window, Event event) noexcept
{
    bool handled = false;
    guard([&] { handled = window.dispatch(event); });
    return handled;
}

} // namespace message_loop
