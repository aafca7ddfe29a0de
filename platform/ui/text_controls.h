// Controls that show plain text: a label, a field of one line and a list of lines.
#pragma once

#include "platform/ui/display_window.h"

// Its text stands at the bottom left of its box.
class IStaticText : public IDisplayWindow {
public:
    IStaticText(WindowId id, IDisplayWindow& parent);

    void setText(const IString& text);
};

// Events: ILostFocusEvent.
class IEntryField : public IDisplayWindow {
public:
    struct Style {
        bool readOnly = false; // and never takes the focus
    };

    IEntryField(WindowId id, IDisplayWindow& parent, Style style);

    // A read-only field shows at most this many characters. In any other only typing is limited:
    // a longer text that is set stays whole.
    void setLimit(int characters);

    void setText(const IString& text);

    // A text that has not been edited comes back byte for byte, also if it is not UTF-8.
    IString text() const;

private:
    IString textAsSet;
};

// Adding a line costs the same however many there are. Scrolled to its end, it stays at its end.
class IListBox : public IDisplayWindow {
public:
    IListBox(WindowId id, IDisplayWindow& parent);

    // Adds the text as the last line.
    void add(const IString& text);
};
