// The forms in which a program describes its menus and icons.
#pragma once

#include "platform/core/event.h"
#include "platform/core/istring.h"

#include <vector>

// A command, a submenu (which has items) or a separator (which has no text).
struct MenuItem {
    static MenuItem separator() { return {}; }

    IString text = {}; // ~ marks the mnemonic
    WindowId id = 0;
    bool disabled = false;
    std::vector<MenuItem> items = {};
};

struct MenuResource {
    WindowId id;
    std::vector<MenuItem> items;
};

struct IconResource {
    const char* const* xpm;
};
