// Menu bars and pop-up menus. A chosen item reaches the menu's owner as an ICommandEvent.
#pragma once

#include "platform/ui/frame_window.h"

class IMenu : public IDisplayWindow {
public:
    ~IMenu() override;

    // These find the item in any submenu.
    void enableItem(WindowId id, bool enabled = true);
    void checkItem(WindowId id, bool checked);

    // Posts the item's command as if the user had chosen it; a disabled item cannot be chosen.
    void selectItem(WindowId id);

    // A click or Enter on the submenu's item now chooses the default item. Its mnemonic, the right
    // arrow and hovering still open the submenu.
    void setConditionalCascade(WindowId submenuId, WindowId defaultItemId);

protected:
    IMenu(IDisplayWindow& owner, const MenuResource& resource, const Peer& peer);

private:
    struct Items;
    std::unique_ptr<Items> items;
};

class IMenuBar : public IMenu {
public:
    IMenuBar(IFrameWindow& frame, const MenuResource& resource);
};

// Tells the owner of a pop-up menu that the menu has been dismissed.
class IMenuEndEvent : public IEvent {};

class IPopUpMenu : public IMenu {
public:
    // Builds a menu and shows it at a point of the desktop. Returns at once; the menu disposes of
    // itself when it has been dismissed.
    static void show(IDisplayWindow& owner, const MenuResource& resource, IPoint position);

private:
    IPopUpMenu(IDisplayWindow& owner, const MenuResource& resource);
};
