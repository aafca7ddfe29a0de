// The main window: the camera's pictures, the menus and the status strip. It owns the settings
// and the other windows, and starts the port probe (thread 2) and the connection (thread 3).
//
// Any thread may call the reports. Everything else belongs to the main thread, and other threads
// reach it through onMainThread. The main thread never waits for them.
#pragma once

#include "app/settings/connection_settings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/container_handlers.h"
#include "platform/ui/menu.h"
#include "platform/ui/progress_indicator.h"
#include "platform/ui/text_controls.h"

#include <optional>

class ConnectionThreadFn;
class DebugLogWindow;
class IMessageBox;
class OptionsWindow;
enum ConnectionRequest : WindowId;

class MainWindow : public IFrameWindow,
                   public ICommandHandler,
                   public IResizeHandler,
                   public ICnrHandler,
                   public ICnrDrawHandler,
                   public ICnrMenuHandler {
public:
    MainWindow();
    ~MainWindow() override;

    // The reports (reports.cpp). Each is one unit and is complete when it returns.

    // The status text goes to the status line and the debug log, the log text to the log only.
    void setStatus(const std::optional<IString>& statusText,
                   const std::optional<IString>& logText = std::nullopt);
    void log(const IString& text) { setStatus(std::nullopt, text); }

    // A total of 0 puts the indicator back to its start.
    void setProgress(std::uint64_t done, std::uint64_t total);

    void updateMenu();
    void disableMenu();

    IMultiCellCanvas clientCanvas;
    IMultiCellCanvas statusCanvas;
    IMenuBar menuBar;
    ICnrCtl container;
    IContainerColumn imageColumn;
    IContainerColumn nameColumn;
    IContainerColumn sizeColumn;
    IContainerColumn dateColumn;
    IContainerColumn timeColumn;
    IProgressIndicator progressIndicator;
    IEntryField statusLine;
    IProfile profile;
    ConnectionSettings settings;

    // Each is null while there is no such window. The options window deletes itself.
    std::unique_ptr<IMessageBox> aboutBox;
    std::unique_ptr<DebugLogWindow> logWindow;
    OptionsWindow* optionsWindow = nullptr;

    std::shared_ptr<ConnectionThreadFn> connectionThreadFn;

private:
    static constexpr int progressTickCount = 10;

    // main_window.cpp
    void layOutContainer();
    void layOutStatusStrip();
    void attachHandlers();
    void restoreFromProfile();
    void startThreads();
    bool onSystemCommand(ISystemCommandEvent& event) override;

    // reports.cpp
    bool onResize(IResizeEvent& event) override;
    bool isConnected() const;

    // commands.cpp
    bool onCommand(ICommandEvent& event) override;
    bool onSelectionChange(ICnrEmphasisEvent& event) override;
    bool buildPopUpMenu(ICnrMenuEvent& event) override;
    void requestWithMenuDisabled(ConnectionRequest request);
    void requestForSelection(ConnectionRequest request);
    void showOptions();
    void toggleDebugLog();

    // about.cpp
    void startAbout();
    void showAbout();

    // port_probe.cpp
    void findComPorts();

    // pictures/thumbnail_cells.cpp
    bool drawThumbnailCell(ICnrDrawItemEvent& event) override;
    bool onScroll(ICnrScrollEvent& event) override;

    int progressTick = 0;
};
