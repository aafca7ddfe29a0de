// Radio buttons, check boxes and push buttons. In their texts, ~ marks the mnemonic.
#pragma once

#include "platform/ui/display_window.h"

class IButton : public IDisplayWindow {
public:
    void setText(const IString& text);

protected:
    using IDisplayWindow::IDisplayWindow;
};

// The radio buttons of one parent are one group, and one tab stop once a button is checked.
class IRadioButton : public IButton {
public:
    static constexpr int none = -1;

    IRadioButton(WindowId id, IDisplayWindow& parent);

    void select();

    // The checked button of this one's group, counted in the order of creation, or none.
    int selectedIndex() const;
};

class ICheckBox : public IButton {
public:
    ICheckBox(WindowId id, IDisplayWindow& parent);

    void select(bool checked);
    bool isSelected() const;
};

// Sends its id as a command to its owners. However it is chosen, it takes the focus first.
class IPushButton : public IButton {
public:
    struct Style {
        bool defaultButton = false; // chosen by Enter
    };

    IPushButton(WindowId id, IDisplayWindow& parent, Style style);
};
