// The debug log: every reported text, in a window and in a file that is complete up to its last
// line at every moment. For the main thread only. The user cannot close it; its owner deletes it.
#pragma once

#include "platform/os/file.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/text_controls.h"

class DebugLogWindow : public IFrameWindow {
public:
    // Begins the file anew. When it cannot be opened, the lines go to the window only.
    explicit DebugLogWindow(IFrameWindow& owner);
    ~DebugLogWindow() override;

    void addLine(const IString& text);

private:
    IListBox listBox;
    FileHandle logFile;
};
