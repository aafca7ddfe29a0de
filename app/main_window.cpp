// Building the main window, and keeping its place from one run to the next.
#include "app/main_window.h"

#include "app/grid.h"
#include "app/identity.h"
#include "app/log/debug_log_window.h"
#include "app/pictures/image_object.h"
#include "app/settings/stored_rectangle.h"
#include "camera/connection_thread.h"
#include "platform/ui/message_box.h"
#include "resources/resources.h"

namespace {

enum : WindowId {
    idClientCanvas = 1001,
    idStatusCanvas = 1002,
    idProgressIndicator = 1003,
    idContainer = 1004,
    idStatusLine = 1005,
};

constexpr const char* profileFileName = "zemvo.ini";
constexpr const char* profileApplication = "Zemvo Main Window";
constexpr const char* debugKey = "debug";

constexpr int rowHeight = 74;
constexpr int progressWidth = 75;
constexpr int statusLimit = 50;
// Added to the canvases' minimum sizes when the profile has no place for the window yet.
constexpr ISize roomForBordersAndBars{20, 75};

using Separator = IContainerColumn::Separator;

} // namespace

// The order of the steps matters. The controls are laid out before the handlers and the stored
// place are applied, and the threads come last because they report to the status strip, the menu
// and the log.
MainWindow::MainWindow()
    : IFrameWindow(mainResourceId, nullptr, programTitle,
                   {.minimizeButton = true, .maximizeButton = true}),
      clientCanvas(idClientCanvas, *this),
      statusCanvas(idStatusCanvas, *this),
      menuBar(*this, mainMenu()),
      container(idContainer, clientCanvas),
      imageColumn(Separator::after),
      nameColumn(&ImageObject::fileName, Separator::after),
      sizeColumn(&ImageObject::sizeText, Separator::after),
      dateColumn(&ImageObject::dateText, Separator::after),
      timeColumn(&ImageObject::timeText, Separator::none),
      progressIndicator(idProgressIndicator, statusCanvas, progressTickCount),
      statusLine(idStatusLine, statusCanvas, {.readOnly = true}),
      profile(profileFileName),
      settings(profile)
{
    setIcon(programIcon());
    layOutContainer();
    layOutStatusStrip();
    menuBar.setConditionalCascade(idRetrieveThumbnail, idColourThumbnail);
    menuBar.setConditionalCascade(idSelect, idSelectAll);
    attachHandlers();
    // This may open the debug log, so it comes before the first log line below, which would
    // otherwise be lost.
    restoreFromProfile();

    log("showing main window");
    show();
    startThreads();
}

// Defined here and not in the header, because a unique_ptr can delete only a complete type and the
// header merely declares the log window and the message box.
MainWindow::~MainWindow() = default;

void MainWindow::layOutContainer()
{
    clientCanvas.setColumns({grid::margin, grid::expandable, grid::margin});
    clientCanvas.setRows({grid::margin, grid::expandable, grid::margin});
    clientCanvas.addToCell(container, 2, 2);
    clientCanvas.setBackgroundColor(backgroundColor());

    const int charHeight = IFont(container).maxCharHeight();
    // ImageObject::onCursorChange adds this offset to the drawn cell when it asks for a repaint.
    ImageObject::setCellOffset(charHeight - 2);

    const std::pair<IContainerColumn&, const char*> columns[] = {
        {imageColumn, "Image"}, {nameColumn, "Name"}, {sizeColumn, "Size"},
        {dateColumn, "Date"},   {timeColumn, "Time"},
    };
    imageColumn.displayWidth = Thumbnail::width;
    // Refreshing is off while the columns go in, so that the container is painted once at the end
    // and not after every step.
    container.setRefreshOff();
    for (const auto& [column, heading] : columns) {
        column.heading = heading;
        container.addColumn(column);
    }
    // Two character heights are taken off the wanted row height: with a height of 16 the spacing
    // is 74 - 32 = 42.
    container.setLineSpacing(rowHeight - 2 * charHeight);
    container.setRefreshOn();
    container.refresh();
    container.setBackgroundColor(IColor::white);
    setClient(clientCanvas);
}

void MainWindow::layOutStatusStrip()
{
    statusCanvas.setRows({grid::fitted});
    // The indicator keeps its fixed width, and the status line takes whatever the window leaves.
    // Cells count from 1.
    statusCanvas.setColumns({{.size = progressWidth}, grid::expandable});
    statusCanvas.addToCell(progressIndicator, 1, 1);
    statusCanvas.addToCell(statusLine, 2, 1);
    statusCanvas.setBackgroundColor(backgroundColor());
    addExtension(statusCanvas);

    progressIndicator.setShaftBreadth(10);
    progressIndicator.setTickLength(2);
    // Of the ten ticks, the first, the fifth and the last are drawn longer, 3 against the 2 set
    // above.
    for (const int tick : {0, 4, 9})
        progressIndicator.setTickLength(tick, 3);
    progressIndicator.setBackgroundColor(backgroundColor());
    setProgress(0, 0);

    statusLine.setLimit(statusLimit);
    statusLine.setText("Loading...");
    statusLine.setBackgroundColor(backgroundColor());
}

void MainWindow::attachHandlers()
{
    // The frame is the source of resizes and commands, the container that of selection, drawing
    // and pop-up menu events.
    IResizeHandler::handleEventsFor(*this);
    ICommandHandler::handleEventsFor(*this);
    ICnrHandler::handleEventsFor(container);
    ICnrDrawHandler::handleEventsFor(container);
    ICnrMenuHandler::handleEventsFor(container);
}

void MainWindow::restoreFromProfile()
{
    // With no stored place, the size is worked out from the contents. A client of 300 by 200 and a
    // strip of 100 by 20 give 420 by 295.
    if (!profile.containsApplication(profileApplication)) {
        const ISize client = clientCanvas.minimumSize();
        const ISize strip = statusCanvas.minimumSize();
        sizeTo({client.width + strip.width + roomForBordersAndBars.width,
                client.height + strip.height + roomForBordersAndBars.height});
        return;
    }
    // The reads below name a key but no application. The settings have used the same profile
    // before and may have left their own application as the default.
    profile.setDefaultApplication(profileApplication);
    moveSizeTo(storedRectangle(profile));
    // No log window exists yet, so toggling opens one and sets its check mark.
    if (profile.integerWithKey(debugKey) != 0)
        toggleDebugLog();
}

void MainWindow::startThreads()
{
    log("starting second thread to find available COM ports");
    IThread::start(*this, &MainWindow::findComPorts);

    log("starting third thread for the camera connection");
    // Until this line the pointer is null, a case that isConnected allows for because the probe is
    // already running.
    connectionThreadFn = std::make_shared<ConnectionThreadFn>(this);
    IThread::start(connectionThreadFn);
}

bool MainWindow::onSystemCommand(ISystemCommandEvent& event)
{
    if (event.command == SystemCommand::close) {
        // Set again before storing, because a run that found no stored place returned early from
        // restoreFromProfile without setting it.
        profile.setDefaultApplication(profileApplication);
        storeRectangleOf(*this, profile);
        profile.addOrReplaceElementWithKey(debugKey, logWindow ? 1 : 0);
    }
    // False lets the normal handling go on, so the window still closes after its place has been
    // stored.
    return false;
}
