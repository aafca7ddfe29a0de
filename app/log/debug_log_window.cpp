/*
 * Shows each line of the log in a list box and writes the same line to a file. The constructor
 * tries to open the file before it adds the heading, so that the heading reaches both places. The
 * heading and all later lines go through addLine, which tests the file handle before it writes.
 */
#include "app/log/debug_log_window.h"

#include "app/identity.h"
#include "resources/resources.h"

namespace {

constexpr WindowId idFrame = 1100;
constexpr WindowId idListBox = 1101;
constexpr ISize firstSize{200, 200};

const IString fileName = "ZEMVO.LOG";

} // namespace

DebugLogWindow::DebugLogWindow(IFrameWindow& owner)
    : IFrameWindow(idFrame, &owner, programTitle + " - Debug Log",
                   {.minimizeButton = true, .maximizeButton = true}),
      listBox(idListBox, *this)
{
    setIcon(programIcon());
    ISystemMenu(*this).enableItem(SystemCommand::close, false);
    const bool opened = DosOpen(fileName, logFile) == noError;
    listBox.setBackgroundColor(backgroundColor());

    addLine(programTitle + ", v" + programVersion + " (" + releaseDate + ")");
    addLine(authorName + ", (" + contactAddress + ")");
    addLine("");
    addLine(opened ? "Debug information is logged to \"" + fileName + '"'
                   : "WARNING: could not open the debug file \"" + fileName + '"');
    addLine("Debug log:");
    addLine("");

    setClient(listBox);
    sizeTo(firstSize);
}

DebugLogWindow::~DebugLogWindow()
{
    if (logFile)
        DosClose(logFile);
}

void DebugLogWindow::addLine(const IString& text)
{
    listBox.add(text);
    // The list box takes the bare text, while the file needs a line end after it.
    if (logFile)
        DosWrite(logFile, bytesOf(text + '\n'));
}
