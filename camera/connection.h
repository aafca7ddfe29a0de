// The link to the camera. It owns the serial port and carries out the requests that are posted to
// it, one at a time and in order, on the connection thread. Other threads only post and read
// `connected`.
//
// Each operation reports its steps to the main window and answers whether it succeeded.
#pragma once

#include "camera/protocol.h"
#include "platform/core/handler.h"
#include "platform/core/istring.h"
#include "platform/core/object_window.h"
#include "platform/os/serial_port.h"
#include "platform/os/staged_file.h"

#include <atomic>
#include <optional>

class ImageObject;
class MainWindow;
struct ConnectionSettings;

// The first parameter of a request. The second is the picture's image number, or 0.
enum ConnectionRequest : WindowId {
    cmdGrayscaleThumbnail = 1000,
    cmdColourThumbnail = 1001,
    cmdTransferImage = 1002,
    cmdDeleteImage = 1003,
    cmdConnect = 1006,
    cmdDisconnect = 1007,
};

class CameraConnection : public IObjectWindow, public ICommandHandler {
public:
    explicit CameraConnection(MainWindow* mainWindow);

    // The port is open and configured.
    std::atomic<bool> connected = false;

private:
    struct ThumbnailKind;

    // connection.cpp
    bool onCommand(ICommandEvent& event) override;
    void connect();
    void disconnect();
    void endConnection();
    ConnectionSettings settings() const;
    void status(const IString& text, const std::optional<IString>& detail = std::nullopt) const;
    void log(const IString& text) const;
    IString rcDetail() const;

    // port.cpp
    bool openPort();
    ReturnCode configurePort();
    bool useExtendedBuffering(const DeviceControlBlock& block, std::int32_t mode) const;
    bool setTransferRate(std::int32_t rate);
    bool closePort();

    // framing.cpp
    bool sendCommand(Command command, const CommandArguments& arguments = {});
    bool waitForResponse(Response expected, std::uint8_t* reply = nullptr);
    bool writePacket(ByteView data);
    bool writeFileNamePacket(const IString& fileName);
    bool writeAndFlush(ByteView bytes);
    bool readPackets(std::span<std::uint8_t> destination, PacketSize packetSize);
    bool readPacket(std::span<std::uint8_t> packet);
    bool isIntact(ByteView packet);
    bool askAgain(int repeatsSoFar);
    bool answerPacket(Response answer);
    static std::uint16_t fromBigEndian16(ByteView bytes);
    static std::uint32_t fromBigEndian32(ByteView bytes);

    // card.cpp
    bool getCameraInfo();
    bool openCard();
    bool closeCard();
    bool getImageInfo();
    void addImageObjects(ByteView entries);

    // transfer.cpp
    ImageObject* findImageObject(std::uint32_t imageNumber) const;
    bool transferImage(std::uint32_t imageNumber);
    bool download(const ImageObject& image, StagedFileHandle file);
    bool save(ByteView picture, StagedFileHandle file);
    bool deleteImage(std::uint32_t imageNumber);

    // thumbnails.cpp
    bool getGrayscaleThumbnail(std::uint32_t imageNumber);
    bool getColourThumbnail(std::uint32_t imageNumber);
    bool getThumbnail(std::uint32_t imageNumber, const ThumbnailKind& kind);

    MainWindow* const mainWindow;
    std::int32_t currentBaudRate = initialBaudRate;
    std::int32_t imageCount = 0;
    bool cardOpen = false;
    ReturnCode rc = noError;
    PortHandle portHandle;

    // From a command block to the last byte of its exchange, and so still set after a failure.
    bool exchangeOpen = false;
};
