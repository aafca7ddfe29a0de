/*
 * Lets the user edit the connection settings on the pages of a notebook. The constructor builds
 * and lays out the controls, places the window and then fills the controls from the main window's
 * settings record. OK copies them back into that record, and Cancel leaves it as it was. Both
 * buttons clear the main window's pointer before they close the window. The port buttons, the
 * rates and the buffer modes are matched to the stored values by their position, so their order is
 * part of the logic.
 */
#include "app/settings/options_window.h"

#include "app/grid.h"
#include "app/identity.h"
#include "app/main_window.h"
#include "app/settings/stored_rectangle.h"
#include "resources/resources.h"

#include <algorithm>

namespace {

// Two groups of buttons take consecutive ids: nine ports use 1207 to 1215 and five rates 1216 to
// 1220. One more port or rate would run into the id that follows, so the later ids would have to
// move.
enum : WindowId {
    idNone = 0,
    idFrame = 1200,
    idClientCanvas = 1201,
    idTransferRatePage = 1202,
    idComPortPage = 1203,
    idDirectoryPage = 1204,
    idPreferencesPage = 1205,
    idButtonCanvas = 1206,
    idFirstComPort = 1207,
    idFirstRate = 1216,
    idDirectory = 1221,
    idDeleteAfterTransfer = 1222,
    idOverwriteDuplicates = 1223,
    idAutomaticallyConnect = 1224,
    idOk = 1225,
    idCancel = 1226,
    idTimeout = 1233,
    idExtendedBuffer = 1234,
};

constexpr const char* profileApplication = "Options Window";

struct Rate {
    std::int32_t bitsPerSecond;
    const char* text;
};

// The position here is also the button's position in rateButtons, for loading and storing alike.
// The tilde marks the key that chooses the button. The last rate uses its 2, because 1 already
// belongs to 19200.
constexpr std::array<Rate, 5> rates{{{9600, "~9600"},
                                     {19200, "~19200"},
                                     {38400, "~38400"},
                                     {57600, "~57600"},
                                     {115200, "115~200"}}};

// In the order of ConnectionSettings::BufferMode.
constexpr std::array<std::string_view, 3> bufferModes{"auto-detect", "enable", "disable"};

constexpr int directoryLimit = 50;
constexpr int shortestTimeout = 1;
constexpr int longestTimeout = 60;

// Makes count buttons with ids that rise from firstId. A deque grows at its end without moving the
// elements it has, so the buttons stay where they were built.
std::deque<IRadioButton> radioGroup(IDisplayWindow& page, WindowId firstId, std::size_t count)
{
    std::deque<IRadioButton> buttons;
    for (WindowId id = firstId; buttons.size() < count; ++id)
        buttons.emplace_back(id, page);
    return buttons;
}

void addInRowsOfThree(IMultiCellCanvas& page, std::deque<IRadioButton>& buttons)
{
    // Cells count from 1 and the first row and column are margins, so the buttons begin at 2.
    // Index 4 goes to column 2 + 1 = 3 and row 2 + 1 = 3.
    for (int index = 0; IRadioButton & button : buttons) {
        page.addToCell(button, 2 + index % 3, 2 + index / 3);
        ++index;
    }
}

} // namespace

OptionsWindow::OptionsWindow(MainWindow& owner)
    : IFrameWindow(idFrame, &owner, programTitle + " - Options", {.minimizeButton = true}),
      mainWindow(owner),
      clientCanvas(idClientCanvas, *this),
      notebook(WinCreateWindow(clientCanvas, WindowClass::notebook, idNone)),
      comPortPage(idComPortPage, notebook),
      transferRatePage(idTransferRatePage, notebook),
      directoryPage(idDirectoryPage, notebook, ISetCanvas::Packing::tight),
      preferencesPage(idPreferencesPage, notebook),
      buttonCanvas(idButtonCanvas, clientCanvas, ISetCanvas::Packing::expanded),
      comPortButtons(radioGroup(comPortPage, idFirstComPort, comPortCount)),
      rateButtons(radioGroup(transferRatePage, idFirstRate, rates.size())),
      directoryField(idDirectory, directoryPage, {}),
      deleteAfterTransferBox(idDeleteAfterTransfer, preferencesPage),
      overwriteDuplicatesBox(idOverwriteDuplicates, preferencesPage),
      automaticallyConnectBox(idAutomaticallyConnect, preferencesPage),
      timeoutLabel(idNone, preferencesPage),
      timeoutSpinButton(idTimeout, preferencesPage),
      extendedBufferLabel(idNone, preferencesPage),
      extendedBufferSpinButton(idExtendedBuffer, preferencesPage),
      okButton(idOk, buttonCanvas, {.defaultButton = true}),
      cancelButton(idCancel, buttonCanvas, {}),
      profile(owner.profile),
      settings(&owner.settings)
{
    setIcon(programIcon());
    layOutComPortPage();
    layOutTransferRatePage();
    directoryField.setLimit(directoryLimit);
    layOutPreferencesPage();
    layOutFrame();
    // OK and Cancel clear the main window's pointer to this window. Closing it from the system
    // menu would bypass that step.
    ISystemMenu(*this).enableItem(SystemCommand::close, false);
    // Comes after the layout, because without a stored place the size is the canvas's minimum,
    // which depends on its contents.
    place();
    loadControls();
    ICommandHandler::handleEventsFor(*this);
    IFocusHandler::handleEventsFor(directoryField);
    // The window is deleted when it closes, so it has to be created with new, as
    // MainWindow::showOptions does, and no owner may delete it.
    setAutoDeleteObject();
}

void OptionsWindow::layOutComPortPage()
{
    using namespace grid;
    comPortPage.setColumns({margin, fitted, fitted, fitted, expandable, margin});
    comPortPage.setRows({margin, fitted, fitted, fitted, expandableMargin, fitted, margin});
    addInRowsOfThree(comPortPage, comPortButtons);
    for (std::size_t index = 0; index < comPortButtons.size(); ++index) {
        comPortButtons[index].setText("COM~" + std::to_string(index + 1));
        // Read once, while the window is being built. A port that the probe has not reached yet
        // counts as unavailable.
        comPortButtons[index].enable(settings->portAvailable[index]);
    }
}

void OptionsWindow::layOutTransferRatePage()
{
    using namespace grid;
    transferRatePage.setColumns({margin, fitted, fitted, fitted, expandableMargin, margin});
    transferRatePage.setRows({margin, fitted, fitted, expandableMargin, fitted, margin});
    // Five rates fill the first row of three and two places of the second.
    addInRowsOfThree(transferRatePage, rateButtons);
    for (std::size_t index = 0; index < rates.size(); ++index)
        rateButtons[index].setText(rates[index].text);
}

void OptionsWindow::layOutPreferencesPage()
{
    using namespace grid;
    preferencesPage.setColumns({margin, fitted, expandable, margin});
    preferencesPage.setRows({margin, fitted, fitted, fitted, fitted, fitted, expandableMargin});

    // Both lambdas share this counter and move it on after use, so the order of the calls below is
    // the order on the page: check boxes in rows 2 to 4, spin buttons in rows 5 and 6. A new
    // control also needs a row in the list above.
    int row = 2;
    const auto addCheckBox = [&](ICheckBox& box, const char* text) {
        box.setText(text);
        preferencesPage.addToCell(box, 2, row++, 2);
    };
    const auto addSpinButton = [&](IBaseSpinButton& button, IStaticText& label, const char* text) {
        button.setBackgroundColor(backgroundColor());
        label.setText(text);
        // The label takes the colour of the check boxes' text, so that all the words on the page
        // look alike.
        label.setForegroundColor(automaticallyConnectBox.foregroundColor());
        preferencesPage.addToCell(button, 2, row);
        preferencesPage.addToCell(label, 3, row++);
    };
    addCheckBox(deleteAfterTransferBox, "~delete image after transfer");
    addCheckBox(overwriteDuplicatesBox, "~overwrite duplicate files");
    addCheckBox(automaticallyConnectBox, "~automatically connect");
    addSpinButton(timeoutSpinButton, timeoutLabel, " timeout detection (in seconds)");
    addSpinButton(extendedBufferSpinButton, extendedBufferLabel, " serial port extended buffers");

    // The longest timeout, 60, fits the limit of two characters.
    timeoutSpinButton.setRange(shortestTimeout, longestTimeout);
    timeoutSpinButton.setLimit(2);
    for (const std::string_view mode : bufferModes)
        extendedBufferSpinButton.addAsLast(IString(mode));
    // The longest mode, "auto-detect", has 11 characters.
    extendedBufferSpinButton.setLimit(11);
}

void OptionsWindow::layOutFrame()
{
    notebook.setNotebookColors(INotebook::ColorArea::majorTabBackground, backgroundColor());
    notebook.setNotebookColors(INotebook::ColorArea::pageBackground, backgroundColor());
    notebook.setOrientation(INotebook::Orientation::tabsAlongTop);
    notebook.insertPageInfo("COM Port", comPortPage, INotebook::Order::first);
    notebook.insertPageInfo("Transfer Rate", transferRatePage, INotebook::Order::last);
    notebook.insertPageInfo("Transfer Directory", directoryPage, INotebook::Order::last);
    notebook.insertPageInfo("Preferences", preferencesPage, INotebook::Order::last);

    okButton.setText("~OK");
    cancelButton.setText("~Cancel");

    using namespace grid;
    // The odd columns and rows are margins, apart from none of the contents: the notebook in row 2
    // takes the spare height, and the buttons in row 4 keep their own.
    clientCanvas.setColumns({margin, expandable, margin});
    clientCanvas.setRows({margin, expandable, margin, fitted, margin});
    clientCanvas.addToCell(notebook, 2, 2);
    clientCanvas.addToCell(buttonCanvas, 2, 4);
    setClient(clientCanvas);
}

void OptionsWindow::place()
{
    // Set in both cases, not just for reading: onCommand later stores the rectangle without naming
    // an application.
    profile.setDefaultApplication(profileApplication);
    if (profile.containsApplication(profileApplication))
        moveSizeTo(storedRectangle(profile));
    else
        sizeTo(clientCanvas.minimumSize());
}

void OptionsWindow::loadControls()
{
    // The stored port may be out of range. Port 3 selects index 2, while 0 or 12 selects the last
    // button and never reads outside the group.
    const bool isPort = settings->comPort >= 1 && settings->comPort <= comPortCount;
    (isPort ? comPortButtons[settings->comPort - 1] : comPortButtons.back()).select();
    // A rate that is not in the table, such as 14400, selects no button. storeControls then keeps
    // the stored rate unless the user picks another.
    const auto* rate = std::ranges::find(rates, settings->baudRate, &Rate::bitsPerSecond);
    if (rate != rates.end())
        rateButtons[rate - rates.begin()].select();

    directoryField.setText(settings->directory);
    deleteAfterTransferBox.select(settings->deleteAfterTransfer != 0);
    overwriteDuplicatesBox.select(settings->overwriteDuplicates != 0);
    automaticallyConnectBox.select(settings->automaticallyConnect != 0);
    timeoutSpinButton.spinTo(settings->timeout);
    // The stored mode is used directly as the position in bufferModes.
    extendedBufferSpinButton.spinTo(settings->extendedBuffer);
}

void OptionsWindow::storeControls()
{
    // The first button answers for its whole group, counting from 0, so index 2 is port 3. Unlike
    // the rate, the port needs no test for none, because loadControls selects a button in either
    // case.
    settings->comPort = comPortButtons.front().selectedIndex() + 1;
    if (const int rate = rateButtons.front().selectedIndex(); rate != IRadioButton::none)
        settings->baudRate = rates[rate].bitsPerSecond;

    settings->directory = directoryField.text();
    settings->deleteAfterTransfer = deleteAfterTransferBox.isSelected() ? 1 : 0;
    settings->overwriteDuplicates = overwriteDuplicatesBox.isSelected() ? 1 : 0;
    settings->automaticallyConnect = automaticallyConnectBox.isSelected() ? 1 : 0;
    // The spin button's range of 1 to 60 fits easily into 16 bits.
    settings->timeout = static_cast<std::uint16_t>(timeoutSpinButton.value());
    // Turns the text back into its position: "disable" is at 2, which is disableBuffer. A text
    // that matches none of the modes leaves the setting as it was.
    const auto* mode = std::ranges::find(bufferModes, extendedBufferSpinButton.text());
    if (mode != bufferModes.end())
        settings->extendedBuffer = static_cast<std::int32_t>(mode - bufferModes.begin());
}

bool OptionsWindow::onCommand(ICommandEvent& event)
{
    if (event.commandId() == idOk) {
        // The rectangle is taken while the window still exists. It goes to the profile at once,
        // while the settings wait in memory for Save Options.
        storeRectangleOf(*this, profile);
        storeControls();
        mainWindow.setStatus("Options accepted.");
    }
    if (event.commandId() == idOk || event.commandId() == idCancel) {
        // Cleared before closing, because the window deletes itself and showOptions would
        // otherwise use a pointer to a window that is gone. After close, nothing here touches a
        // member.
        mainWindow.optionsWindow = nullptr;
        close();
    }
    return false;
}

bool OptionsWindow::lostFocus(ILostFocusEvent&)
{
    // A picture's name is joined directly to the directory, so the text must end in a backslash.
    // "C:\PICS" becomes "C:\PICS\", an empty field becomes ".\", and a text that already ends in
    // one is left alone.
    const IString directory = directoryField.text();
    if (!directory.ends_with('\\'))
        directoryField.setText((directory.empty() ? "." : directory) + '\\');
    return false;
}
