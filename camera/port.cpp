// Opening and closing the serial port, and changing its rate together with the camera's.
#include "camera/connection.h"

#include "app/main_window.h"
#include "platform/core/main_thread.h"
#include "platform/os/scheduling.h"

#include <algorithm>

namespace {

// Reported for an open or a close that the state of the connection forbids.
constexpr ReturnCode wrongState = 1;

constexpr std::chrono::milliseconds cameraSettlingTime{100};

// The camera is told the first four decimal digits of the rate, two to a byte.
struct Speed {
    std::int32_t rate;
    CommandArguments arguments;
};

// The first entry is also what speedFor falls back on, so the initial rate has to stay in front.
constexpr std::array<Speed, 5> speeds{{
    {9600, {0x96, 0x00}},
    {19200, {0x19, 0x20}},
    {38400, {0x38, 0x40}},
    {57600, {0x57, 0x60}},
    {115200, {0x11, 0x52}},
}};

// A rate that is not in the table, such as 14400, gives the entry for 9600. The reference points
// into the constant table and stays valid.
const Speed& speedFor(std::int32_t rate)
{
    const auto* speed = std::ranges::find(speeds, rate, &Speed::rate);
    return speed != speeds.end() ? *speed : speeds.front();
}

// Finite time-outs always. Without buffering, the driver's own word on it is left standing.
std::uint8_t controlFlags(std::uint8_t reported, bool buffered)
{
    using enum DeviceControlBlock::Flag;
    if (buffered)
        return readTimeoutNormal | bufferingEnabled | receiveTriggerEight | transmitSixteen;
    // Only the buffering bits of the reported flags are kept; the rest are replaced, as they are
    // in the buffered case.
    return readTimeoutNormal | (reported & bufferingMask);
}

} // namespace

bool CameraConnection::openPort()
{
    const IString portName = comPortName(settings().comPort);
    status("Opening communication port " + portName + ".");

    // A second open leaves the handle, the rate and the card state of the running connection as
    // they are.
    if (connected) {
        log("...ERROR: already connected!");
        rc = wrongState;
    } else {
        currentBaudRate = initialBaudRate;
        cardOpen = false;
        rc = DosOpen(portName, portHandle);
        if (rc == noError)
            rc = configurePort();
        // The port may be open although its configuration failed. The result of this close is not
        // stored, so rc still holds the error that is reported below.
        if (rc != noError && portHandle)
            DosClose(portHandle);
    }
    if (rc != noError) {
        status("Error opening serial port " + portName + ".", rcDetail());
        return false;
    }
    connected = true;
    return true;
}

// Stops at the first request that fails and returns its code; closing the port again is left to
// openPort.
ReturnCode CameraConnection::configurePort()
{
    log("...setting speed to 9600...");
    if (const ReturnCode failure = DosDevIOCtl(portHandle, SetBitRate{initialBaudRate}))
        return failure;

    log("...setting line control to 8/none/1...");
    if (const ReturnCode failure = DosDevIOCtl(portHandle, SetLineControl8N1{}))
        return failure;

    log("...getting DCBINFO...");
    // Read first and written back at the end, so that the fields not set here keep the driver's
    // values.
    DeviceControlBlock block;
    if (const ReturnCode failure = DosDevIOCtl(portHandle, GetControlBlock{block}))
        return failure;

    const ConnectionSettings chosen = settings();
    const bool buffered = useExtendedBuffering(block, chosen.extendedBuffer);
    log(buffered ? "...enabling extended buffering..." : "...disabling extended buffering...");
    block.flags = controlFlags(block.flags, buffered);

    log("...enable read/write timeout at " + std::to_string(chosen.timeout) + " seconds...");
    // Counted in hundredths of a second: 5 seconds become 500. The field has 16 bits, so 655
    // seconds is the most it can hold.
    block.writeTimeout = block.readTimeout = static_cast<std::uint16_t>(chosen.timeout * 100);

    log("...setting new DCBINFO values...");
    return DosDevIOCtl(portHandle, SetControlBlock{block});
}

// A forced mode overrides what the driver reports; an unknown mode is treated like auto-detection.
bool CameraConnection::useExtendedBuffering(const DeviceControlBlock& block,
                                            std::int32_t mode) const
{
    const bool detected = (block.flags & DeviceControlBlock::bufferingMask) != 0;
    log(detected ? "...extended buffering detected..." : "...no extended buffering detected...");
    switch (mode) {
    case ConnectionSettings::autoDetectBuffer:
        log("...extended buffering is on auto-detect...");
        return detected;
    case ConnectionSettings::enableBuffer:
        log("...extended buffering is forced enabled...");
        return true;
    case ConnectionSettings::disableBuffer:
        log("...extended buffering is forced disabled...");
        return false;
    default:
        log("WARNING: illegal value specified for extended buffering");
        return detected;
    }
}

// The order matters: the camera is told at the old rate, and only after its answer does the port
// change. A failure at either step leaves currentBaudRate as it was.
bool CameraConnection::setTransferRate(std::int32_t rate)
{
    const Speed& speed = speedFor(rate);
    status("Setting camera connection speed to " + std::to_string(speed.rate) + ".");
    // The camera acknowledges at the old rate, and no completion byte follows.
    if (!sendCommand(Command::setSpeed, speed.arguments))
        return false;
    // Cleared by hand, since waitForResponse does so only for a completion byte; otherwise the
    // next command would wait for a quiet line without need.
    exchangeOpen = false;

    log("...camera accepted request for new transfer rate");
    log("...setting serial port for new speed");
    rc = DosDevIOCtl(portHandle, SetBitRate{speed.rate});
    if (rc != noError) {
        log("...ERROR: DosDevIOCtl() returned rc==" + std::to_string(rc));
        return false;
    }
    DosSleep(cameraSettlingTime);
    status("");
    // The rate from the table, not the one asked for: a request for 14400 is recorded as 9600.
    currentBaudRate = speed.rate;
    return true;
}

bool CameraConnection::closePort()
{
    ICnrCtl& container = mainWindow->container;
    status("Closing communication port.");
    // The pictures are disabled before the port goes, and enabled again only when the list has
    // been emptied.
    onMainThread([&] { container.disable(); });

    if (connected) {
        rc = DosClose(portHandle);
    } else {
        log("...ERROR: not connected!");
        rc = wrongState;
    }
    if (rc != noError)
        status("Error closing serial port", rcDetail());
    // Holds after a failed close too, so that openPort can be tried again.
    connected = false;

    // One unit, so the window never shows a half-emptied list. It runs whether or not the close
    // succeeded, and pointers from findImageObject are invalid afterwards.
    onMainThread([&] {
        container.setRefreshOff();
        container.deleteAllObjects();
        container.setRefreshOn();
        container.refresh();
        container.enable();
    });
    status("");
    return rc == noError;
}
