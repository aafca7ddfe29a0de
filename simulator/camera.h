// A camera on a pseudo-terminal, for the tests, the benchmark and the demo. It shares no code and
// no constant with the program, so that one mistake cannot sit on both ends of the line.
//
// It runs on a thread of its own; any thread may call it.
#pragma once

#include "simulator/line.h"

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace simulator {

struct Picture {
    std::string name; // twelve bytes: eight, a point and three
    Bytes contents;
    std::uint16_t date = 0; // packed
    std::uint16_t time = 0;
    Bytes colourThumbnail = {}; // 96 by 72, from the top left, red, green, blue; black if empty
    std::optional<std::uint32_t> claimedSize = {}; // listed in place of the true size
};

enum class Step {
    command,       // from the host
    commandAnswer, // from the camera
    name,          // from the host
    nameAnswer,    // from the camera
    packet,        // from the camera
    packetAnswer,  // from the host
    completion,    // from the camera
};

// One message on its way, in either direction.
struct Message {
    Step step;
    std::uint8_t command; // of the exchange that it belongs to
    std::size_t packet;   // which of the exchange's packets, counted from 0
    Bytes bytes;
    bool pullCable = false; // set this to end the line in place of delivering the message
};

// May drop, change, add or withhold the bytes of any message. Runs on the camera's thread.
using Interference = std::function<void(Message&)>;

class Camera {
public:
    explicit Camera(std::vector<Picture> card, Pace pace = Pace::instant);
    ~Camera();

    // The device that the host opens.
    const std::string& devicePath() const { return line.devicePath(); }

    void interfere(Interference interference);

    // To the host, as when its adapter is pulled.
    void unplug() const { line.hangUp(); }

    std::vector<Picture> card() const;
    int rate() const;

    // Whether it has said all it has to say and waits for the host.
    bool isListening() const { return line.isListening(); }

    // Every byte that the host has sent since the last call, as it sent it.
    Bytes takeReceived();

private:
    struct Abandoned {}; // ends an exchange that went wrong; the camera then awaits a command

    void run();
    void serveCommand();
    void changeRate(const Bytes& block);
    void sendPictureList();
    void sendStatus();
    void sendThumbnail(bool colour);
    void erase();
    Picture receiveName();
    void sendPackets(const Bytes& data, std::size_t dataSize);
    [[noreturn]] void refuse(Step step);

    Bytes receive(Step step, std::size_t size);
    void send(Step step, Bytes bytes);
    Bytes disturbed(Step step, Bytes bytes);

    Line line;

    // For the camera's thread only.
    std::uint8_t command = 0;
    std::size_t packet = 0;
    bool cardOpen = false;

    mutable std::mutex mutex;
    std::vector<Picture> pictures;
    int currentRate = 9600;
    Bytes received;
    Interference interference;

    std::thread thread;
};

} // namespace simulator
