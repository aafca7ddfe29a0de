// Command blocks, response bytes and data packets.
#include "camera/connection.h"

#include "app/main_window.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

using std::to_string;

namespace {

// Byte 0 is the command, bytes 2 to 5 are its arguments and byte 7 is the end mark; bytes 1 and 6
// stay zero.
constexpr std::size_t commandBlockSize = 8;
constexpr std::size_t argumentsStart = 2;
constexpr std::uint8_t commandBlockEnd = 0x1A;

constexpr std::uint8_t outgoingControlByte = 0x80;
constexpr std::uint8_t incomingControlByte = 0x01;
// Differs from every Response value, so a read that brings no byte can never pass for an answer.
constexpr std::uint8_t noReply = 0xFF;

constexpr std::size_t outgoingDataSize = 58;
constexpr std::size_t packetOverhead = 2;

constexpr std::array legalPacketSizes{PacketSize::data16, PacketSize::data256, PacketSize::data512,
                                      PacketSize::data1024};

constexpr std::string_view pictureFolder = R"(\PCCARD\DCIMAGES\)";
// The three fields of a file name packet are 48 + 8 + 2 = 58 bytes, the size that writePacket
// insists on.
constexpr std::size_t pathFieldSize = 48;
constexpr std::size_t fillerFieldSize = 8;
constexpr std::uint8_t fillerByte = 0xFF;

// How often in a row a packet is sent again, or asked for again.
constexpr int mostRepeats = 10;

// A line that has been quiet for this long holds no more of a disturbed packet.
constexpr std::chrono::milliseconds quietTime{50};
constexpr std::chrono::milliseconds noPause{0};

template <class Code>
constexpr std::uint8_t byteOf(Code code)
{
    return static_cast<std::uint8_t>(code);
}

std::uint8_t checkByteOf(ByteView data)
{
    // Exclusive or of the data alone, without the control byte: 0x12, 0x34 and 0x01 give 0x27. No
    // data gives 0.
    return std::accumulate(data.begin(), data.end(), std::uint8_t{0}, std::bit_xor<std::uint8_t>());
}

ByteView dataOf(ByteView packet)
{
    // Drops the control byte in front and the check byte behind, so 514 bytes give 512. The packet
    // must have at least two bytes, or the subtraction wraps.
    return packet.subspan(1, packet.size() - packetOverhead);
}

} // namespace

// True means only that the camera has accepted the command. The caller still has to carry the
// exchange on to its completion byte, with a file name packet and data packets where the command
// calls for them.
bool CameraConnection::sendCommand(Command command, const CommandArguments& arguments)
{
    log("...sending command 0x" + hexDigits(byteOf(command)));

    // Whatever has come in by now answers no command, and more may follow a failed exchange.
    DosDiscardInput(portHandle, exchangeOpen ? quietTime : noPause);
    // Set before anything is written, so that a failure at any later step makes the next command
    // wait for a quiet line first.
    exchangeOpen = true;

    std::array<std::uint8_t, commandBlockSize> block{byteOf(command)};
    std::ranges::copy(arguments, block.begin() + argumentsStart);
    block.back() = commandBlockEnd;
    return writeAndFlush(block) && waitForResponse(Response::commandAccepted);
}

bool CameraConnection::waitForResponse(Response expected, std::uint8_t* reply)
{
    log("Wait for a 0x" + hexDigits(byteOf(expected)) + " response from the camera");
    // A caller that passes reply gets this value when nothing was read, which lets writePacket
    // tell silence from a request to repeat.
    std::uint8_t byte = noReply;
    const std::size_t count = DosRead(portHandle, {&byte, 1});
    if (reply != nullptr)
        *reply = byte;
    if (count != 1) {
        log("...ERROR: read " + to_string(count) + " of 1 byte");
        return false;
    }
    if (byte != byteOf(expected)) {
        log("...ERROR: camera replied with 0x" + hexDigits(byte));
        return false;
    }
    log("...received expected response from camera");
    // The completion byte ends an exchange, so the next command need not wait for the line to fall
    // quiet.
    if (expected == Response::complete)
        exchangeOpen = false;
    return true;
}

bool CameraConnection::writePacket(ByteView data)
{
    log("Writing " + to_string(data.size()) + "-byte packet to camera");
    if (data.size() != outgoingDataSize) {
        log("...ERROR: only 58-byte buffers are acceptable");
        return false;
    }
    std::array<std::uint8_t, outgoingDataSize + packetOverhead> packet{outgoingControlByte};
    std::ranges::copy(data, packet.begin() + 1);
    packet.back() = checkByteOf(data);

    // One first sending and up to ten repeats, eleven in all. Only sendAgain leads to another
    // round; silence or a different byte ends the attempt at once.
    for (int repeats = 0; repeats <= mostRepeats; ++repeats) {
        if (!writeAndFlush(packet))
            return false;
        std::uint8_t reply = noReply;
        if (waitForResponse(Response::packetAccepted, &reply))
            return true;
        if (reply != byteOf(Response::sendAgain))
            return false;
    }
    log("...ERROR: giving up after sending the packet again " + to_string(mostRepeats) + " times");
    return false;
}

bool CameraConnection::writeFileNamePacket(const IString& fileName)
{
    // A path too long for its field makes the packet too long, and writePacket refuses it.
    IString data = IString(pictureFolder) + fileName;
    // The folder takes 17 of the 48 characters, so names of up to 31 fit. The maximum keeps resize
    // from cutting a longer path into a different, valid-looking one.
    data.resize(std::max(data.size(), pathFieldSize), '\0');
    data.append(fillerFieldSize, static_cast<char>(fillerByte));
    data.append(outgoingDataSize - pathFieldSize - fillerFieldSize, '\0');
    return writePacket(bytesOf(data));
}

bool CameraConnection::writeAndFlush(ByteView bytes)
{
    const std::size_t count = DosWrite(portHandle, bytes);
    if (count != bytes.size())
        log("...ERROR: only " + to_string(count) + " of " + to_string(bytes.size()) +
            " chars were written");
    DosResetBuffer(portHandle);
    return count == bytes.size();
}

bool CameraConnection::readPackets(std::span<std::uint8_t> destination, PacketSize packetSize)
{
    std::vector<std::uint8_t> packet(static_cast<std::size_t>(packetSize));
    const std::size_t total = destination.size();
    log("Reading " + to_string(total) + " bytes in " + to_string(packet.size()) + "-byte packets");

    // With an illegal size the loop is skipped and no completion byte is awaited. This also keeps
    // dataOf from ever seeing a packet that is too small.
    bool ok = std::ranges::count(legalPacketSizes, packetSize) != 0;
    if (!ok)
        log("...ERROR: illegal packet size specified");

    // Progress is shown only if the total exceeds one whole packet, overhead included.
    const bool showProgress = packet.size() < total;
    std::size_t received = 0;
    // Counts bad packets in a row, not in the whole transfer: each intact packet sets it back to
    // zero.
    int repeats = 0;
    while (ok && received < total) {
        if (showProgress) {
            mainWindow->setProgress(received, total);
            status("Transfered " + to_string(received) + " of " + to_string(total) + " bytes.");
        }
        // A short read ends the transfer; only a packet of full length that fails its check is
        // asked for again.
        if (!readPacket(packet)) {
            ok = false;
        } else if (isIntact(packet)) {
            const ByteView data = dataOf(packet);
            ok = answerPacket(Response::packetAccepted);
            // The last packet is full-sized too, so its surplus is cut off. For 1000 bytes in
            // 512-byte packets, the second one supplies 488 and its other 24 are dropped, which
            // keeps the copy inside destination.
            const std::size_t wanted = std::min(data.size(), total - received);
            std::ranges::copy(data.first(wanted), destination.subspan(received).begin());
            received += wanted;
            repeats = 0;
        } else {
            ok = askAgain(repeats++);
        }
    }

    if (showProgress) {
        mainWindow->setProgress(0, 0);
        status("", "...finished reading " + to_string(received) + " of " + to_string(total));
    }
    // The completion byte follows the last packet. An empty destination comes straight here
    // without reading a packet.
    return ok && waitForResponse(Response::complete);
}

bool CameraConnection::readPacket(std::span<std::uint8_t> packet)
{
    log("...reading packet");
    const std::size_t count = DosRead(portHandle, packet);
    if (count != packet.size()) {
        log("...ERROR: only " + to_string(count) + " of a " + to_string(packet.size()) +
            "-byte packet were read");
        return false;
    }
    // The check byte does not cover the control byte, so a wrong one is only logged and the data
    // decide.
    if (packet.front() != incomingControlByte)
        log("...WARNING: packet control byte is 0x" + hexDigits(packet.front()) +
            " instead of 0x01");
    return true;
}

// One stray byte in 256 shifts a packet so that its check still comes out right. The camera says
// nothing until it is answered, so the byte that is then left over gives the packet away.
bool CameraConnection::isIntact(ByteView packet)
{
    // The line is looked at only if the check byte agrees; otherwise askAgain clears it, and waits
    // while doing so.
    return checkByteOf(dataOf(packet)) == packet.back() && !DosDiscardInput(portHandle, noPause);
}

bool CameraConnection::askAgain(int repeatsSoFar)
{
    // The caller passes the count before raising it: 0 to 9 each send a request, and the eleventh
    // bad packet in a row gives up here.
    if (repeatsSoFar == mostRepeats) {
        log("...ERROR: giving up after requesting the packet again " + to_string(mostRepeats) +
            " times");
        return false;
    }
    status("Packet failed checksum; requesting again.");
    // A stray byte makes a packet too long, and its tail would spoil every repeat of it.
    DosDiscardInput(portHandle, quietTime);
    return answerPacket(Response::sendAgain);
}

bool CameraConnection::answerPacket(Response answer)
{
    log("...writing response");
    const std::size_t count = DosWrite(portHandle, std::array{byteOf(answer)});
    if (count != 1) {
        log("...ERROR: " + to_string(count) + " bytes of 1 were written");
        return false;
    }
    DosResetBuffer(portHandle);
    return true;
}

std::uint16_t CameraConnection::fromBigEndian16(ByteView bytes)
{
    // Needs at least two bytes, high one first: 0x12, 0x34 gives 0x1234.
    return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
}

std::uint32_t CameraConnection::fromBigEndian32(ByteView bytes)
{
    // Needs at least four bytes: 00 01 86 A0 gives 1 << 16 | 0x86A0, which is 100000.
    return std::uint32_t{fromBigEndian16(bytes)} << 16 | fromBigEndian16(bytes.subspan(2));
}
