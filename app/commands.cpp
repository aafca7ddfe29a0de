// The commands of the menu bar and the pop-up menu. Camera work is only posted from here.
#include "app/main_window.h"

#include "app/log/debug_log_window.h"
#include "app/pictures/image_object.h"
#include "app/settings/options_window.h"
#include "camera/connection_thread.h"
#include "resources/resources.h"

namespace {

constexpr WindowId idPopUpMenu = 1065;

using Cursor = ICnrCtl::ObjectCursor;

// Flips the mark of the records that the cursor visits, so the filter decides the effect: among
// the selected ones it clears the selection, among all of them it toggles it.
void invertSelection(ICnrCtl& container, Cursor::Filter among)
{
    for (Cursor at(container, among); at.isValid(); at.setToNext())
        container.setEmphasis(at.current(), !container.attributes(at.current()).selected);
}

void selectAll(ICnrCtl& container)
{
    for (Cursor at(container); at.isValid(); at.setToNext())
        container.setEmphasis(at.current(), true);
}

// The missing connection is tested first and outweighs the selection: a click on a selected
// picture while disconnected still offers Connect and no transfer.
std::vector<MenuItem> popUpItems(bool connected, bool overSelection)
{
    if (!connected) {
        return {{"~Connect", idConnect},
                MenuItem::separator(),
                {"~Options", idOptions},
                {"~Save Options", idSaveOptions}};
    }
    if (overSelection) {
        return {{"~Transfer Image", idTransfer},
                {"~Colour Thumbnail", idColourThumbnail},
                {"~Grayscale Thumbnail", idGrayscaleThumbnail}};
    }
    return {{"Select ~All", idSelectAll},
            {"Select ~None", idSelectNone},
            {"Select ~Toggle", idSelectToggle}};
}

} // namespace

// Returns true for a command carried out here. False leaves an unknown id to whatever other
// handler may want it.
bool MainWindow::onCommand(ICommandEvent& event)
{
    switch (event.commandId()) {
    case idConnect:
        requestWithMenuDisabled(cmdConnect);
        break;
    case idDisconnect:
        requestWithMenuDisabled(cmdDisconnect);
        break;
    case idTransfer:
        requestForSelection(cmdTransferImage);
        break;
    case idColourThumbnail:
        requestForSelection(cmdColourThumbnail);
        break;
    case idGrayscaleThumbnail:
        requestForSelection(cmdGrayscaleThumbnail);
        break;
    case idDelete:
        requestForSelection(cmdDeleteImage);
        break;
    case idSelectAll:
        selectAll(container);
        break;
    case idSelectNone:
        // With 3 of 10 pictures selected, those 3 are visited and flipped off. The other 7 are not
        // touched, so none stays selected.
        invertSelection(container, Cursor::Filter::selected);
        break;
    case idSelectToggle:
        invertSelection(container, Cursor::Filter::all);
        break;
    case idOptions:
        showOptions();
        break;
    case idSaveOptions:
        settings.save();
        setStatus("Options saved.");
        break;
    case idDebugOutput:
        toggleDebugLog();
        break;
    case idAbout:
        startAbout();
        break;
    default:
        return false;
    }
    return true;
}

// The connection thread enables the menu again when it has carried the request out.
void MainWindow::requestWithMenuDisabled(ConnectionRequest request)
{
    // The menu goes off before the request is posted. In the other order the connection thread
    // could finish and enable the menu first, and this late call would then leave it disabled.
    disableMenu();
    connectionThreadFn->postRequest(request);
}

void MainWindow::requestForSelection(ConnectionRequest request)
{
    // Posts one request per selected picture, with the picture's number as its argument. With
    // nothing selected, nothing is posted. The menu is left as it is.
    for (Cursor at(container, Cursor::Filter::selected); at.isValid(); at.setToNext())
        connectionThreadFn->postRequest(request, imageAt(at).imageNumber);
}

void MainWindow::showOptions()
{
    // The options window sets this pointer back to null when it closes, so a second Options
    // command brings the open window to the front and makes no other.
    if (optionsWindow == nullptr)
        optionsWindow = new OptionsWindow(*this);
    optionsWindow->show();
    optionsWindow->setFocus();
}

void MainWindow::toggleDebugLog()
{
    // The check mark shows the state that is about to hold, so it is the opposite of what
    // logWindow says before the change below.
    menuBar.checkItem(idDebugOutput, !logWindow);
    if (logWindow) {
        logWindow.reset();
        return;
    }
    logWindow = std::make_unique<DebugLogWindow>(*this);
    logWindow->show();
    logWindow->setFocus();
}

bool MainWindow::onSelectionChange(ICnrEmphasisEvent&)
{
    // Transfer, Delete and the thumbnail commands depend on whether a picture is selected.
    updateMenu();
    return false;
}

bool MainWindow::buildPopUpMenu(ICnrMenuEvent& event)
{
    // The null test comes first because a click beside the pictures has no object to look up. Such
    // a click, like one on an unselected picture, gets the Select items when connected.
    const bool overSelection =
        event.object != nullptr && container.attributes(*event.object).selected;
    IPopUpMenu::show(container, {idPopUpMenu, popUpItems(isConnected(), overSelection)},
                     event.position);
    return true;
}
