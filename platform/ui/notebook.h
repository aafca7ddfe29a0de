// A notebook: pages behind a row of tabs. Each page's window is sized to the page area.
#pragma once

#include "platform/ui/display_window.h"

enum class WindowClass { notebook };

// A window that no object has taken over yet. It belongs to its parent until one does.
struct NewWindow {
    IDisplayWindow& parent;
    WindowId id;
    std::shared_ptr<Peer> peer;
};

NewWindow WinCreateWindow(IDisplayWindow& parent, WindowClass windowClass, WindowId id);

class INotebook : public IDisplayWindow {
public:
    enum class ColorArea { majorTabBackground, pageBackground };
    enum class Orientation { tabsAlongTop };
    enum class Order { first, last };

    explicit INotebook(const NewWindow& window);

    void setNotebookColors(ColorArea area, IColor color);
    void setOrientation(Orientation orientation);
    void insertPageInfo(const IString& tabText, IDisplayWindow& page, Order order);
};
