#pragma once

#include "platform/core/exception.h"
#include "platform/ui/message_box.h"

// Shows the error that has ended a thread's work, and waits for the user.
inline void showExceptionBox(const IString& title, const IException& exception)
{
    IMessageBox box;
    box.setTitle(title);
    box.showMessageBox(exception.text(), IMessageBox::Icon::error);
}
