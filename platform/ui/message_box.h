// A moveable box on the desktop with a plain text and an OK button. Any thread may show one, and
// only that thread waits for it.
#pragma once

#include "platform/core/istring.h"

class IMessageBox {
public:
    enum class Icon { none, error };

    void setTitle(IString text) { title = std::move(text); }

    // Returns when the user has closed the box.
    void showMessageBox(const IString& text, Icon icon) const;

private:
    IString title;
};
