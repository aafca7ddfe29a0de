// A horizontal shaft with evenly spaced ticks below it. A ribbon fills it up to the arm's tick.
#pragma once

#include "platform/ui/display_window.h"

class IProgressIndicator : public IDisplayWindow {
public:
    IProgressIndicator(WindowId id, IDisplayWindow& parent, int tickCount);

    void setShaftBreadth(int pixels);
    void setTickLength(int pixels);
    void setTickLength(int tick, int pixels);

    // Ticks count from 0. Nothing is repainted when the arm already stands there.
    void moveArmToTick(int tick);
};
