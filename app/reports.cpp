// What the threads tell the user: the status line, the progress indicator and the menu's state.
#include "app/main_window.h"

#include "app/log/debug_log_window.h"
#include "camera/connection_thread.h"
#include "platform/core/main_thread.h"
#include "resources/resources.h"

#include <algorithm>

void MainWindow::setStatus(const std::optional<IString>& statusText,
                           const std::optional<IString>& logText)
{
    // Both texts go over in one call, so that no other thread's line comes between them. logWindow
    // is tested inside it because the main thread creates and deletes that window.
    onMainThread([&] {
        if (logWindow && statusText)
            logWindow->addLine(*statusText);
        if (logWindow && logText)
            logWindow->addLine(*logText);
        if (statusText)
            statusLine.setText(*statusText);
    });
}

void MainWindow::setProgress(std::uint64_t done, std::uint64_t total)
{
    // Multiplied before dividing, since the division drops the fraction: 3 of 4 gives 30 / 4 = 7.
    // A total of 0 is caught before it could divide.
    const std::uint64_t tick = total == 0 ? 0 : done * progressTickCount / total;
    onMainThread([&] {
        // A finished job gives 10, one past the last tick, and is held at 9.
        progressTick = static_cast<int>(std::min<std::uint64_t>(tick, progressTickCount - 1));
        progressIndicator.moveArmToTick(progressTick);
    });
}

bool MainWindow::onResize(IResizeEvent&)
{
    // The tick is remembered so that the arm can be put back in its place after a change of size.
    progressIndicator.moveArmToTick(progressTick);
    return false;
}

void MainWindow::updateMenu()
{
    onMainThread([&] {
        using Cursor = ICnrCtl::ObjectCursor;
        // A cursor that is valid at its start has found at least one record that passes its
        // filter.
        const bool anySelected = Cursor(container, Cursor::Filter::selected).isValid();
        const bool notEmpty = Cursor(container).isValid();
        const bool connected = isConnected();

        // Items that are enabled in every state are listed too, because disableMenu turns off a
        // whole range of ids and this table turns them on again.
        const std::pair<MenuCommand, bool> states[] = {
            {idConnect, !connected},
            {idDisconnect, connected},
            {idTransfer, anySelected},
            {idRetrieveThumbnail, anySelected},
            {idColourThumbnail, anySelected},
            {idGrayscaleThumbnail, anySelected},
            {idSelect, notEmpty},
            {idSelectAll, notEmpty},
            {idSelectNone, notEmpty},
            {idSelectToggle, notEmpty},
            {idDelete, anySelected},
            {idOptions, true},
            {idSaveOptions, true},
            {idDebugOutput, true},
            {idAbout, true},
        };
        for (const auto& [id, enabled] : states)
            menuBar.enableItem(id, enabled);
    });
}

void MainWindow::disableMenu()
{
    onMainThread([&] {
        // Both ends are included. A command with an id outside the range would stay enabled during
        // a request.
        for (WindowId id = idFirstCommand; id <= idLastCommand; ++id)
            menuBar.enableItem(id, false);
    });
}

bool MainWindow::isConnected() const
{
    // Each pointer is tested before the next step uses it, so a missing thread object or
    // connection counts as not connected.
    return connectionThreadFn && connectionThreadFn->connection &&
           connectionThreadFn->connection->connected;
}
