// A top-level window with a title bar, a sizing border and a system menu. It is created hidden,
// where the desktop proposes. Its rectangles are in desktop coordinates and include the
// decorations. Closing the frame that has no owner ends the message loop.
//
// Events: ICommandEvent (its own and its controls'), ISystemCommandEvent, IResizeEvent.
#pragma once

#include "platform/ui/display_window.h"
#include "platform/ui/resource.h"

class IFrameWindow : public IDisplayWindow {
public:
    struct Style {
        bool minimizeButton = false;
        bool maximizeButton = false;
    };

    // An owned frame stays above its owner and has no entry in the window list.
    IFrameWindow(WindowId id, IFrameWindow* owner, const IString& title, Style style);

    void setIcon(const IconResource& icon);

    // The client fills whatever the menu bar and the extensions leave.
    void setClient(IDisplayWindow& client);

    // Attaches a window below the client, at its minimum height and behind a thin line.
    void addExtension(IDisplayWindow& extension);

    // Both place a frame that has not been shown yet. Only sizeTo keeps it within the screen.
    void moveSizeTo(const IRectangle& rect);
    void sizeTo(ISize size);

    IRectangle rect() const;
    IRectangle restoreRect() const;
    bool isMinimized() const;
    bool isMaximized() const;

    void show();
    void setFocus();

    // Closes the frame once the present event is over.
    void close();

    // This object, which was made with new, is to be deleted when its frame has been closed.
    void setAutoDeleteObject() { autoDelete = true; }

private:
    bool autoDelete = false;
};

// The window manager's menu of a frame.
class ISystemMenu {
public:
    explicit ISystemMenu(IFrameWindow& frame) : frame(frame) {}

    // With Close disabled, the frame also refuses the window manager's close request.
    void enableItem(SystemCommand item, bool enabled);

private:
    IFrameWindow& frame;
};
