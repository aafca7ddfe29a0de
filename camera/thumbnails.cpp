// Fetching a picture's thumbnail. The camera sends it row by row, from the top left.
#include "camera/connection.h"

#include "app/pictures/image_object.h"
#include "platform/core/main_thread.h"

#include <vector>

// What differs between the two kinds of thumbnail. The size must match what convert reads, since
// convert gets no check of its own.
struct CameraConnection::ThumbnailKind {
    const char* name;
    CommandArguments arguments;
    std::size_t size;
    void (*convert)(ByteView source, Thumbnail& thumbnail);
};

namespace {

constexpr std::size_t pixelCount = std::size_t{Thumbnail::width} * Thumbnail::height;

// Two pixels of sixteen levels to a byte, the left one in the low half.
void convertGrayscale(ByteView source, Thumbnail& thumbnail)
{
    const auto* next = source.data();
    for (int y = 0; y < Thumbnail::height; ++y) {
        // Each byte fills x and x + 1, so the width must be even.
        for (int x = 0; x < Thumbnail::width; x += 2, ++next) {
            // Times 17 spreads 0 to 15 evenly over 0 to 255: the byte 0xF3 gives 51 on the left
            // and 255 on the right.
            const auto left = static_cast<std::uint8_t>((*next & 0x0F) * 17);
            const auto right = static_cast<std::uint8_t>((*next >> 4) * 17);
            thumbnail.setPixel(x, y, left, left, left);
            thumbnail.setPixel(x + 1, y, right, right, right);
        }
    }
}

// Red, green and blue for each pixel.
void convertColour(ByteView source, Thumbnail& thumbnail)
{
    const auto* next = source.data();
    for (int y = 0; y < Thumbnail::height; ++y) {
        for (int x = 0; x < Thumbnail::width; ++x, next += 3)
            thumbnail.setPixel(x, y, next[0], next[1], next[2]);
    }
}

} // namespace

bool CameraConnection::getGrayscaleThumbnail(std::uint32_t imageNumber)
{
    return getThumbnail(imageNumber, {"grayscale", {0, 0, 0, 0}, pixelCount / 2, convertGrayscale});
}

bool CameraConnection::getColourThumbnail(std::uint32_t imageNumber)
{
    return getThumbnail(imageNumber, {"colour", {0, 0, 1, 0}, pixelCount * 3, convertColour});
}

// The picture is looked up before anything is sent, so an unknown number leaves the line
// untouched. After the command and the name, readPackets also takes the completion byte.
bool CameraConnection::getThumbnail(std::uint32_t imageNumber, const ThumbnailKind& kind)
{
    status("Retrieving " + IString(kind.name) + " thumbnail for image " +
           std::to_string(imageNumber) + ".");
    ImageObject* const image = findImageObject(imageNumber);
    if (image == nullptr)
        return false;
    if (!sendCommand(Command::getThumbnail, kind.arguments) ||
        !writeFileNamePacket(image->fileName))
        return false;

    std::vector<std::uint8_t> source(kind.size);
    if (!readPackets(source, PacketSize::data1024))
        return false;
    // The thumbnail belongs to the main thread, so it is changed and redrawn there in one unit. By
    // now all the bytes have arrived, and a failed transfer leaves the old picture standing.
    onMainThread([&] {
        kind.convert(source, image->thumbnail);
        image->refresh();
    });
    status("");
    return true;
}
