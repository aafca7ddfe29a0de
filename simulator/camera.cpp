/*
 * Plays the camera's end of a line to a host, on a thread of its own. run() serves one command
 * after another: serveCommand reads the block, answers, exchanges packets where the command has
 * any, and closes with a completion byte. Messages pass through disturbed on their way, where an
 * installed interference may alter them. Abandoned drops the exchange, and Line::Gone ends the
 * thread. The mutex guards what other threads also reach: the pictures, the rate, the received
 * bytes and the interference.
 */
#include "simulator/camera.h"

#include <algorithm>
#include <map>
#include <utility>

namespace simulator {
namespace {

enum : std::uint8_t {
    speedCommand = 0x41,
    listCommand = 0x4A,
    statusCommand = 0x7F,
    thumbnailCommand = 0x93,
    openCardCommand = 0x96,
    closeCardCommand = 0x97,
    fileCommand = 0x9A,
    eraseCommand = 0x9D,
};

enum : std::uint8_t {
    done = 0x00,
    commandTaken = 0xD1,
    packetTaken = 0xD2,
    again = 0xE3,
    refusal = 0xEE, // the simulator's own; to a host it is simply not the byte it expects
};

constexpr std::size_t commandSize = 8;
constexpr std::size_t namePacketSize = 60;
constexpr std::size_t colourThumbnailSize = 20736;

bool isCommand(std::uint8_t byte)
{
    return std::ranges::count(Bytes{speedCommand, listCommand, statusCommand, thumbnailCommand,
                                    openCardCommand, closeCardCommand, fileCommand, eraseCommand},
                              byte) != 0;
}

std::uint8_t exclusiveOr(Bytes::const_iterator first, Bytes::const_iterator last)
{
    std::uint8_t result = 0;
    for (; first != last; ++first)
        result ^= *first;
    return result;
}

void appendBigEndian(Bytes& bytes, std::size_t value, int size)
{
    while (size-- > 0)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * size)));
}

bool isNamePacketFor(const Bytes& packet, const Picture& picture)
{
    // A prefix of 18 bytes and the name, zeros up to 49, eight bytes of 0xFF and two zeros make 59
    // bytes. The 60th is the checksum, tested in receiveName.
    std::string expected = "\x80\\PCCARD\\DCIMAGES\\" + picture.name;
    expected.resize(49, '\0');
    expected.resize(57, '\xFF');
    expected.resize(59, '\0');
    return std::string(packet.begin(), packet.begin() + 59) == expected;
}

Bytes grayscaleOf(const Bytes& colour)
{
    const auto level = [&](std::size_t at) {
        // The weights add up to 10, so 255 in all three bytes gives 2550 / 160 = 15 and a level
        // fits in four bits. The first of each two goes into the low half.
        return (colour[at] * 3 + colour[at + 1] * 6 + colour[at + 2]) / 160;
    };
    Bytes gray;
    for (std::size_t at = 0; at < colour.size(); at += 6)
        gray.push_back(static_cast<std::uint8_t>(level(at) | level(at + 3) << 4));
    return gray;
}

} // namespace

// The thread starts run() at once, so the members it uses must be declared ahead of it in the
// class.
Camera::Camera(std::vector<Picture> card, Pace pace)
    : line(pace), pictures(std::move(card)), thread([this] { run(); })
{
}

Camera::~Camera()
{
    // run() returns only on Line::Gone, so the line is hung up before the join waits for it.
    line.hangUp();
    thread.join();
}

void Camera::interfere(Interference interference)
{
    const std::lock_guard lock(mutex);
    this->interference = std::move(interference);
}

std::vector<Picture> Camera::card() const
{
    const std::lock_guard lock(mutex);
    return pictures;
}

int Camera::rate() const
{
    const std::lock_guard lock(mutex);
    return currentRate;
}

Bytes Camera::takeReceived()
{
    const std::lock_guard lock(mutex);
    return std::exchange(received, {});
}

void Camera::run()
{
    for (;;) {
        try {
            serveCommand();
        } catch (const Abandoned&) {
            continue;
        } catch (const Line::Gone&) {
            line.unplug();
            return;
        }
    }
}

void Camera::serveCommand()
{
    command = line.peek();
    packet = 0;
    if (!isCommand(command)) {
        // The rest of an exchange that this end has given up: a name packet or an answer.
        receive(Step::packetAnswer, command == 0x80 ? namePacketSize : 1);
        return;
    }
    const Bytes block = receive(Step::command, commandSize);
    const bool needsCard = command == listCommand || command == thumbnailCommand ||
                           command == fileCommand || command == eraseCommand;
    if (block[0] != command || block[1] != 0 || block[6] != 0 || block[7] != 0x1A ||
        (needsCard && !cardOpen))
        refuse(Step::commandAnswer);
    // Served apart, because its answer must go out at the old rate and no completion byte follows.
    if (command == speedCommand) {
        changeRate(block);
        return;
    }

    send(Step::commandAnswer, {commandTaken});
    if (command == statusCommand)
        sendStatus();
    else if (command == listCommand)
        sendPictureList();
    else if (command == thumbnailCommand)
        sendThumbnail(block[4] == 1);
    else if (command == fileCommand)
        sendPackets(receiveName().contents, 512);
    else if (command == eraseCommand)
        erase();
    else
        cardOpen = command == openCardCommand;
    send(Step::completion, {done});
}

void Camera::changeRate(const Bytes& block)
{
    // The first four digits of the rate are sent as hexadecimal: 0x11, 0x52 make 0x1152, which
    // stands for 115200.
    const std::map<int, int> rates{
        {0x9600, 9600}, {0x1920, 19200}, {0x3840, 38400}, {0x5760, 57600}, {0x1152, 115200}};
    const auto chosen = rates.find(block[2] << 8 | block[3]);
    if (chosen == rates.end())
        refuse(Step::commandAnswer);
    // Done before locking, since disturbed takes the same mutex; if it throws, the rate stays as
    // it was. The new rate is set before the answer is written, so a host that switches on reading
    // it finds the camera ready.
    const Bytes answer = disturbed(Step::commandAnswer, {commandTaken});
    int oldRate = 0;
    {
        const std::lock_guard lock(mutex);
        oldRate = std::exchange(currentRate, chosen->second);
    }
    line.write(answer, oldRate);
}

void Camera::sendStatus()
{
    Bytes status(56);
    status[1] = 5;
    status[22] = 1;
    status[23] = 3;
    {
        const std::lock_guard lock(mutex);
        appendBigEndian(status, pictures.size(), 2);
    }
    status.resize(256);
    sendPackets(status, 256);
}

void Camera::sendPictureList()
{
    Bytes list;
    {
        const std::lock_guard lock(mutex);
        appendBigEndian(list, pictures.size(), 2);
        for (const Picture& picture : pictures) {
            // Skips the dot at index 8: ABCD0001.JPG gives ABCD0001JPG. Such a record has 8 + 3 +
            // 1 + 2 + 2 + 4 = 20 bytes, so 13 pictures make 262 bytes and two packets.
            list.insert(list.end(), picture.name.begin(), picture.name.begin() + 8);
            list.insert(list.end(), picture.name.begin() + 9, picture.name.end());
            list.push_back(0x20);
            appendBigEndian(list, picture.time, 2);
            appendBigEndian(list, picture.date, 2);
            appendBigEndian(list, picture.claimedSize.value_or(picture.contents.size()), 4);
        }
    }
    sendPackets(list, 256);
}

void Camera::sendThumbnail(bool colour)
{
    Bytes thumbnail = receiveName().colourThumbnail;
    // A short thumbnail is filled up with zeros. The fixed size is a multiple of 6, as grayscaleOf
    // needs: 20736 / 6 = 3456 bytes.
    thumbnail.resize(colourThumbnailSize);
    sendPackets(colour ? thumbnail : grayscaleOf(thumbnail), 1024);
}

void Camera::erase()
{
    // Received before locking, as receiveName locks for itself. The find below succeeds, because
    // the name comes from the card, which only this thread changes.
    const std::string name = receiveName().name;
    const std::lock_guard lock(mutex);
    pictures.erase(std::ranges::find(pictures, name, &Picture::name));
}

Picture Camera::receiveName()
{
    Bytes name;
    for (;;) {
        // A command byte here means that the host has given up this exchange; peek leaves it for
        // serveCommand.
        if (isCommand(line.peek()))
            throw Abandoned();
        name = receive(Step::name, namePacketSize);
        if (exclusiveOr(name.begin() + 1, name.end()) == 0)
            break;
        send(Step::nameAnswer, {again});
    }
    // Only this thread changes the card, so it may read it without the lock.
    const auto picture = std::ranges::find_if(
        pictures, [&](const Picture& candidate) { return isNamePacketFor(name, candidate); });
    if (picture == pictures.end())
        refuse(Step::nameAnswer);
    send(Step::nameAnswer, {packetTaken});
    return *picture;
}

void Camera::sendPackets(const Bytes& data, std::size_t dataSize)
{
    // The packet number advances only when the host takes a packet, so the answer again repeats
    // the same data. 600 bytes at 512 make two packets, the second with 88 bytes of data and 424
    // of filler; empty data sends none.
    while (packet * dataSize < data.size()) {
        const std::size_t start = packet * dataSize;
        Bytes framed(dataSize + 2, 0xA5); // what lies beyond the data is of no meaning
        framed.front() = 0x01;
        std::copy_n(data.data() + start, std::min(dataSize, data.size() - start), &framed[1]);
        framed.back() = exclusiveOr(framed.begin() + 1, framed.end() - 1);
        send(Step::packet, framed);

        if (isCommand(line.peek()))
            throw Abandoned();
        const std::uint8_t answer = receive(Step::packetAnswer, 1).front();
        if (answer == packetTaken)
            ++packet;
        else if (answer != again)
            throw Abandoned();
    }
}

void Camera::refuse(Step step)
{
    send(step, {refusal});
    throw Abandoned();
}

// A message that comes at another rate, or too short, is not understood and gets no answer.
Bytes Camera::receive(Step step, std::size_t size)
{
    Bytes bytes = line.read(size, rate());
    {
        // Recorded as read, before the rate check and the interference, so takeReceived also
        // returns messages that get no answer.
        const std::lock_guard lock(mutex);
        received.insert(received.end(), bytes.begin(), bytes.end());
    }
    if (!line.hostIsAt(rate()))
        throw Abandoned();
    bytes = disturbed(step, std::move(bytes));
    // Interference may have changed the length. A short message is dropped and a long one cut, so
    // callers get exactly the size they asked for and can index into it.
    if (bytes.size() < size)
        throw Abandoned();
    bytes.resize(size);
    return bytes;
}

void Camera::send(Step step, Bytes bytes)
{
    line.write(disturbed(step, std::move(bytes)), rate());
}

Bytes Camera::disturbed(Step step, Bytes bytes)
{
    Message message{step, command, packet, std::move(bytes)};
    const std::lock_guard lock(mutex);
    // Called with the mutex held, so an interference must not call card(), rate() or another
    // method that locks it.
    if (interference)
        interference(message);
    if (message.pullCable)
        throw Line::Gone();
    return std::move(message.bytes);
}

} // namespace simulator
