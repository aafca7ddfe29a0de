// The window in which the user edits the main window's settings. Only OK and Cancel close it; it
// then deletes itself. OK changes the settings, but only Save options writes them to the profile.
#pragma once

#include "app/settings/connection_settings.h"
#include "platform/core/handler.h"
#include "platform/ui/buttons.h"
#include "platform/ui/canvas.h"
#include "platform/ui/frame_window.h"
#include "platform/ui/notebook.h"
#include "platform/ui/spin_buttons.h"
#include "platform/ui/text_controls.h"

#include <deque>

class MainWindow;

class OptionsWindow : public IFrameWindow, public ICommandHandler, public IFocusHandler {
public:
    explicit OptionsWindow(MainWindow& owner);

private:
    void layOutComPortPage();
    void layOutTransferRatePage();
    void layOutPreferencesPage();
    void layOutFrame();
    void place();
    void loadControls();
    void storeControls();

    bool onCommand(ICommandEvent& event) override;
    bool lostFocus(ILostFocusEvent& event) override;

    MainWindow& mainWindow;

    // The order of the controls is their tab order.
    IMultiCellCanvas clientCanvas;
    INotebook notebook;
    IMultiCellCanvas comPortPage;
    IMultiCellCanvas transferRatePage;
    ISetCanvas directoryPage;
    IMultiCellCanvas preferencesPage;
    ISetCanvas buttonCanvas;
    std::deque<IRadioButton> comPortButtons;
    std::deque<IRadioButton> rateButtons;
    IEntryField directoryField;
    ICheckBox deleteAfterTransferBox;
    ICheckBox overwriteDuplicatesBox;
    ICheckBox automaticallyConnectBox;
    IStaticText timeoutLabel;
    INumericSpinButton timeoutSpinButton;
    IStaticText extendedBufferLabel;
    ITextSpinButton extendedBufferSpinButton;
    IPushButton okButton;
    IPushButton cancelButton;

    IProfile profile;
    ConnectionSettings* const settings;
};
