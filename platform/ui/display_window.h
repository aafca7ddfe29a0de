// A window on the screen: the base of frames, canvases and controls. Like everything in
// platform/ui, it is for the main thread only.
#pragma once

#include "platform/core/istring.h"
#include "platform/core/window.h"
#include "platform/ui/color.h"
#include "platform/ui/geometry.h"

#include <memory>

// The toolkit's side of a window.
struct Peer;

class IDisplayWindow : public IWindow {
public:
    ~IDisplayWindow() override;

    // A window that had the focus when it was disabled has it again when it is enabled.
    void enable(bool enabled = true);
    void disable() { enable(false); }

    // The size at which the window is comfortable to use and nothing in it is clipped.
    ISize minimumSize() const;

    IColor backgroundColor() const;
    void setBackgroundColor(IColor color);
    IColor foregroundColor() const;
    void setForegroundColor(IColor color);

    // Offers a command to this window and then to its owners, up to the frame.
    void sendCommand(ICommandEvent event);

    const Peer& peer() const { return *toolkitPeer; }

protected:
    IDisplayWindow(WindowId id, IDisplayWindow* owner, const Peer& peer);

private:
    void post(const ICommandEvent& event) override;

    std::unique_ptr<Peer> toolkitPeer;
    bool focusSetAside = false;
};

// The font in which a window shows its texts.
class IFont {
public:
    explicit IFont(const IDisplayWindow& window);

    int maxCharHeight() const { return height; }

private:
    int height;
};
