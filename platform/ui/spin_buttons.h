// Spin buttons. Their fields are read-only: a value changes only by spinning.
#pragma once

#include "platform/ui/display_window.h"

class IBaseSpinButton : public IDisplayWindow {
public:
    // Makes the field wide enough for this many characters.
    void setLimit(int characters);

protected:
    IBaseSpinButton(WindowId id, IDisplayWindow& parent);
};

class INumericSpinButton : public IBaseSpinButton {
public:
    INumericSpinButton(WindowId id, IDisplayWindow& parent) : IBaseSpinButton(id, parent) {}

    void setRange(int lowest, int highest);

    // A value outside the range gives the nearest one inside.
    void spinTo(int value);
    int value() const;
};

class ITextSpinButton : public IBaseSpinButton {
public:
    ITextSpinButton(WindowId id, IDisplayWindow& parent) : IBaseSpinButton(id, parent) {}

    void addAsLast(const IString& item);

    // An index that no item has changes nothing.
    void spinTo(int index);
    IString text() const;
};
