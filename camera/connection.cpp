/*
 * Carries out the requests posted to the connection and builds the link up or takes it down. A
 * picture request ends by clearing the status line on success or by naming the failure there.
 * Connecting goes through its steps in order and, at the first failure, uses the same teardown as
 * disconnecting. Both then have the main window update its menu.
 */
#include "camera/connection.h"

#include "app/main_window.h"
#include "platform/core/main_thread.h"

CameraConnection::CameraConnection(MainWindow* mainWindow)
    : IObjectWindow(*mainWindow), mainWindow(mainWindow)
{
    handleEventsFor(*this);
}

bool CameraConnection::onCommand(ICommandEvent& event)
{
    const std::uint32_t imageNumber = event.parameter2;
    switch (event.commandId()) {
    case cmdGrayscaleThumbnail:
        status(getGrayscaleThumbnail(imageNumber) ? "" : "Unable to transfer grayscale thumbnail.");
        break;
    case cmdColourThumbnail:
        status(getColourThumbnail(imageNumber) ? "" : "Unable to transfer colour thumbnail.");
        break;
    case cmdTransferImage:
        status(transferImage(imageNumber) ? "" : "Unable to transfer file.");
        break;
    case cmdDeleteImage:
        status(deleteImage(imageNumber) ? "" : "Unable to delete file.");
        break;
    case cmdConnect:
        connect();
        break;
    case cmdDisconnect:
        disconnect();
        break;
    default:
        break;
    }
    return true;
}

void CameraConnection::connect()
{
    const auto reachChosenRate = [&] {
        const std::int32_t rate = settings().baudRate;
        // No command is sent when the camera is already at the chosen rate.
        return rate == currentBaudRate || setTransferRate(rate);
    };
    // The first step that fails skips the rest. The order is fixed: the port carries everything
    // after it, and getCameraInfo supplies the count that getImageInfo needs.
    if (openPort() && reachChosenRate() && getCameraInfo() && openCard() && getImageInfo()) {
        status("Connection established.");
    } else {
        endConnection();
        status("Could not establish connection.");
    }
    mainWindow->updateMenu();
}

void CameraConnection::disconnect()
{
    endConnection();
    mainWindow->updateMenu();
}

// Leaves the camera as the next connection expects to find it, as far as it still listens.
void CameraConnection::endConnection()
{
    // The card is closed before the rate goes back. Both results are ignored, so the port is
    // closed even when the camera no longer answers.
    if (connected && cardOpen)
        closeCard();
    if (connected && currentBaudRate != initialBaudRate)
        setTransferRate(initialBaudRate);
    closePort();
}

// A copy, taken in one piece between two changes by the options window.
ConnectionSettings CameraConnection::settings() const
{
    return onMainThread([&] { return mainWindow->settings; });
}

void CameraConnection::status(const IString& text, const std::optional<IString>& detail) const
{
    mainWindow->setStatus(text, detail);
}

void CameraConnection::log(const IString& text) const
{
    mainWindow->log(text);
}

IString CameraConnection::rcDetail() const
{
    return "...ERROR: rc==" + std::to_string(rc);
}
