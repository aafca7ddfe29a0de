// The camera's status, its memory card and the list of the pictures on it.
#include "camera/connection.h"

#include "app/main_window.h"
#include "app/pictures/image_object.h"
#include "platform/core/main_thread.h"

#include <unordered_set>
#include <vector>

using std::to_string;

namespace {

namespace camera_status {
constexpr std::size_t size = 256;
// These are offsets into the status block. The picture count takes two bytes, the high one first.
constexpr std::size_t cameraType = 1;
constexpr std::size_t pictureSize = 22;
constexpr std::size_t fileType = 23;
constexpr std::size_t pictureCount = 56;
} // namespace camera_status

constexpr std::size_t listHeaderSize = 2;

namespace list_entry {
// Name and extension fill bytes 0 to 10 of an entry. Time and date take two bytes each and the
// size four, which ends the entry at byte 19.
constexpr std::size_t size = 20;
constexpr std::size_t nameSize = 8;
constexpr std::size_t extensionSize = 3;
constexpr std::size_t time = 12;
constexpr std::size_t date = 14;
constexpr std::size_t fileSize = 16;
} // namespace list_entry

IString fileNameIn(ByteView entry)
{
    // The entry holds the name without its dot: IMG00001JPG becomes IMG00001.JPG.
    IString name(entry.begin(), entry.begin() + list_entry::nameSize + list_entry::extensionSize);
    return name.insert(list_entry::nameSize, ".");
}

// Two names can give one image number, and a request for the second picture would then reach the
// first: fatal for a deletion. So the second gets a number beyond the five digits of a name.
class UniqueNumbers {
public:
    std::uint32_t claim(std::uint32_t number)
    {
        // Spare numbers pass through the set as well, so no number is given out twice: claiming 17
        // three times gives 17, 100000 and 100001.
        while (!taken.insert(number).second)
            number = nextSpare++;
        return number;
    }

private:
    std::unordered_set<std::uint32_t> taken;
    std::uint32_t nextSpare = 100000;
};

} // namespace

bool CameraConnection::getCameraInfo()
{
    status("Retrieving camera information.");
    std::array<std::uint8_t, camera_status::size> info{};
    if (!sendCommand(Command::getStatus) || !readPackets(info, PacketSize::data256))
        return false;

    // getImageInfo sizes its buffer by this count, so this method has to succeed first.
    imageCount = fromBigEndian16(ByteView(info).subspan(camera_status::pictureCount));
    log("...camera type: " + to_string(info[camera_status::cameraType]));
    log("...picture size: " + to_string(info[camera_status::pictureSize]));
    log("...file type: " + to_string(info[camera_status::fileType]));
    log("...images on card: " + to_string(imageCount));
    return true;
}

bool CameraConnection::openCard()
{
    log("Opening ATA card");
    if (!sendCommand(Command::openCard) || !waitForResponse(Response::complete))
        return false;
    // Set only once the camera has confirmed, because endConnection uses it to decide whether
    // there is a card to close.
    cardOpen = true;
    return true;
}

bool CameraConnection::closeCard()
{
    log("Closing ATA card");
    if (!sendCommand(Command::closeCard) || !waitForResponse(Response::complete))
        return false;
    cardOpen = false;
    return true;
}

bool CameraConnection::getImageInfo()
{
    status("Retrieving image information.");
    if (!sendCommand(Command::getPictureList))
        return false;
    // Three pictures make 2 + 3 * 20 = 62 bytes. An empty card still has the header, which leaves
    // no entries to add.
    std::vector<std::uint8_t> list(listHeaderSize + imageCount * list_entry::size);
    if (!readPackets(list, PacketSize::data256))
        return false;
    // The container belongs to the main window and is filled on its thread. The lambda borrows the
    // local list, so it must have finished before this method returns.
    onMainThread([&] { addImageObjects(ByteView(list).subspan(listHeaderSize)); });
    return true;
}

void CameraConnection::addImageObjects(ByteView entries)
{
    ICnrCtl& container = mainWindow->container;
    // Holds back redrawing while the objects are added, so that a long list costs one refresh at
    // the end.
    container.setRefreshOff();
    UniqueNumbers numbers;
    // The length must be a multiple of the entry size, as getImageInfo makes it; otherwise the
    // last step would run past the end.
    for (ByteView entry = entries; !entry.empty(); entry = entry.subspan(list_entry::size)) {
        auto image = std::make_unique<ImageObject>(
            fileNameIn(entry), fromBigEndian32(entry.subspan(list_entry::fileSize)),
            fromBigEndian16(entry.subspan(list_entry::date)),
            fromBigEndian16(entry.subspan(list_entry::time)));
        image->imageNumber = numbers.claim(image->imageNumber);
        container.addObject(std::move(image));
    }
    container.setRefreshOn();
    container.refresh();
}
