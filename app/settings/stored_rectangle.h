// A frame's rectangle in the default application of a profile.
#pragma once

#include "platform/core/profile.h"
#include "platform/ui/frame_window.h"

IRectangle storedRectangle(const IProfile& profile);

// For a minimized or maximized frame, stores the rectangle that it would be restored to.
void storeRectangleOf(const IFrameWindow& frame, IProfile& profile);
