// Downloading and deleting pictures. Only this thread removes records, so one that has been found
// stays valid, and all of it but the thumbnail may be read here without the main thread.
#include "camera/connection.h"

#include "app/main_window.h"
#include "app/pictures/image_object.h"
#include "platform/core/main_thread.h"
#include "platform/os/dates.h"

#include <algorithm>
#include <new>

using std::to_string;

namespace {

// Any other name could lead out of the transfer directory, or be cut short on the way to it.
bool isPlainName(const IString& name)
{
    return name.find_first_of("\\/:") == IString::npos &&
           std::ranges::none_of(name, isControlCharacter);
}

void paintRedBar(ImageObject& image)
{
    constexpr int barHeight = 2;
    for (int y = Thumbnail::height - barHeight; y < Thumbnail::height; ++y) {
        for (int x = 0; x < Thumbnail::width; ++x)
            image.thumbnail.setPixel(x, y, 0xFF, 0x00, 0x00);
    }
    image.refresh();
}

void dateFile(const IString& path, const ImageObject& image)
{
    FileInfo info;
    if (DosQueryPathInfo(path, info) != noError)
        return;
    info.lastAccess = info.lastWrite =
        pack({image.year, image.month, image.day, image.hours, image.minutes, image.seconds});
    DosSetPathInfo(path, info);
}

} // namespace

ImageObject* CameraConnection::findImageObject(std::uint32_t imageNumber) const
{
    ImageObject* const found = onMainThread([&]() -> ImageObject* {
        for (ICnrCtl::ObjectCursor at(mainWindow->container); at.isValid(); at.setToNext()) {
            if (ImageObject& image = imageAt(at); image.imageNumber == imageNumber)
                return &image;
        }
        return nullptr;
    });
    if (found == nullptr)
        log("...ERROR: could not find object");
    return found;
}

bool CameraConnection::transferImage(std::uint32_t imageNumber)
{
    status("Retrieving the image " + to_string(imageNumber) + " from the camera.");
    ImageObject* const image = findImageObject(imageNumber);
    if (image == nullptr)
        return false;
    if (!isPlainName(image->fileName)) {
        status("Could not open the file.");
        return false;
    }

    const ConnectionSettings chosen = settings();
    const IString path = chosen.directory + image->fileName;
    StagedFileHandle file;
    rc = DosOpen(path, file, chosen.overwriteDuplicates != 0 ? IfExists::replace : IfExists::fail);
    if (rc != noError) {
        status("Could not open the file.", "...ERROR: DosOpen() returned rc==" + to_string(rc));
        return false;
    }
    if (!download(*image, std::move(file)))
        return false;

    status("Finished transfering file.");
    onMainThread([&] { paintRedBar(*image); });
    dateFile(path, *image);
    if (settings().deleteAfterTransfer != 0) {
        log("...transfer was complete, now delete the file");
        deleteImage(imageNumber);
    }
    return true;
}

bool CameraConnection::download(const ImageObject& image, StagedFileHandle file)
{
    if (!sendCommand(Command::getFile) || !writeFileNamePacket(image.fileName))
        return false;

    // Left uninitialised: the size is the camera's word, and only what arrives is touched.
    const std::size_t size = std::stoul(image.sizeText);
    const std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[size]);
    if (!buffer) {
        log("...ERROR: not enough memory for " + to_string(size) + " bytes");
        return false;
    }
    const std::span picture(buffer.get(), size);
    return readPackets(picture, PacketSize::data512) && save(picture, std::move(file));
}

// True only when the picture is on the disk under its real name: the camera's copy may go next.
bool CameraConnection::save(ByteView picture, StagedFileHandle file)
{
    const std::size_t written = DosWrite(file, picture);
    if (written != picture.size()) {
        status("Unable to save the file.", "...ERROR: wrote " + to_string(written) + " of " +
                                               to_string(picture.size()) + " bytes");
        return false;
    }
    rc = DosCommit(file);
    if (rc != noError) {
        status("Unable to save the file.", rcDetail());
        return false;
    }
    return true;
}

bool CameraConnection::deleteImage(std::uint32_t imageNumber)
{
    status("Deleting the image " + to_string(imageNumber) + " from the camera.");
    ImageObject* const image = findImageObject(imageNumber);
    if (image == nullptr)
        return false;
    if (!sendCommand(Command::eraseFile) || !writeFileNamePacket(image->fileName) ||
        !waitForResponse(Response::complete))
        return false;
    onMainThread([&] { mainWindow->container.removeObject(*image).reset(); });
    return true;
}
