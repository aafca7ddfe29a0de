// The camera's end of a pseudo-terminal. A second thread may call only hangUp and isListening.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace simulator {

using Bytes = std::vector<std::uint8_t>;

enum class Pace {
    instant,
    lineRate, // each byte takes the ten bit times that it takes on a wire
};

class Line {
public:
    // Raised by every operation once the line has been hung up.
    struct Gone {};

    explicit Line(Pace pace);
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;
    ~Line();

    const std::string& devicePath() const { return path; }

    // Both wait for as long as it takes.
    std::uint8_t peek();
    Bytes read(std::size_t size, int rate);

    void write(const Bytes& bytes, int rate);

    // Whether the host has set its port to this rate, with 8 data bits, no parity, 1 stop bit.
    bool hostIsAt(int rate) const;

    // Whether a read is waiting for the host.
    bool isListening() const { return listening; }

    void hangUp() const;

    // To the host, as when its adapter is pulled.
    void unplug();

private:
    using Clock = std::chrono::steady_clock;

    void waitFor(short event) const;
    void fill(std::size_t size);
    void occupy(std::size_t byteCount, int rate);

    const Pace pace;
    int master = -1;
    int slave = -1; // held open, so that the master does not report a hang-up between two hosts
    int stop = -1;
    std::string path;
    std::deque<std::uint8_t> input;
    Clock::time_point busyUntil;
    std::atomic<bool> listening = false;
};

} // namespace simulator
