// A download at 115200 bit/s on a paced line, from the request until the file is on the disk.
#include "bench/bench.h"
#include "tests/support/session.h"
#include "tests/support/wire.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr std::size_t packetCount = 128;
// 128 packets of 512 bytes make 65,536 bytes, so the last packet is full like the others.
constexpr std::size_t pictureSize = packetCount * 512;
constexpr int rounds = 3;

// Does nothing but acknowledge: it checks nothing, shows nothing and keeps nothing.
class BareClient {
public:
    BareClient()
    {
        // Each exchange waits for its whole answer, so the speed changes only when the reply to
        // the first command has been read.
        setSpeed(B9600);
        exchange(wire::command(0x41, 0x11, 0x52), 1);
        setSpeed(B115200);
        exchange(wire::command(0x96), 2);
    }

    BareClient(const BareClient&) = delete;
    BareClient& operator=(const BareClient&) = delete;
    ~BareClient() { ::close(port); }

    void download() const
    {
        exchange(wire::command(0x9A), 1);
        // The answer to the name and the first packet are read together: 1 byte, then 512 of data
        // and 2 of framing. The loop's 127 acceptances each bring one more packet, and the last
        // acceptance brings a single closing byte.
        exchange(wire::namePacket("IMG00001.JPG"), 1 + 514);
        for (std::size_t packet = 1; packet < packetCount; ++packet)
            exchange(wire::accepted(1), 514);
        exchange(wire::accepted(1), 1);
    }

private:
    void setSpeed(speed_t speed) const
    {
        termios settings{};
        ::tcgetattr(port, &settings);
        ::cfmakeraw(&settings);
        ::cfsetspeed(&settings, speed);
        ::tcsetattr(port, TCSANOW, &settings);
    }

    void exchange(const wire::Bytes& sent, ssize_t answerSize) const
    {
        std::array<char, 1024> answer{};
        // The count starts as the result of the write, so a failed write skips the loop and ends
        // in the same exception as a failed read. One read may bring only part of the answer.
        ssize_t count = ::write(port, sent.data(), sent.size());
        for (; count > 0 && answerSize > 0; answerSize -= count)
            count = ::read(port, answer.data(), answerSize);
        if (count <= 0)
            throw std::runtime_error("the bare client lost its line");
    }

    // Must stay above the port, whose initializer asks the camera for its device path.
    simulator::Camera camera{cardOf(1, pictureSize), simulator::Pace::lineRate};
    const int port = ::open(camera.devicePath().c_str(), O_RDWR | O_NOCTTY);
};

double timeZemvo(bool debugLog)
{
    Session session(cardOf(1, pictureSize),
                    {.debugLog = debugLog, .pace = simulator::Pace::lineRate});
    session.settings().baudRate = 115200;
    session.connect();
    session.choose(idSelectAll);
    const double time = millisecondsFor([&] { session.choose(idTransfer); });
    // Without this check a transfer that failed early would count as a very fast one.
    if (readFile("pictures/IMG00001.JPG").size() != pictureSize)
        throw std::runtime_error("the download failed");
    return time;
}

} // namespace

void measureDownload()
{
    const BareClient client;
    std::vector<double> bare;
    std::vector<double> plain;
    std::vector<double> logged;
    for (int round = 0; round < rounds; ++round) {
        // The three are timed in turn within each round, so a slow spell of the machine tends to
        // touch them alike.
        bare.push_back(millisecondsFor([&] { client.download(); }));
        plain.push_back(timeZemvo(false));
        logged.push_back(timeZemvo(true));
    }
    const auto print = [&](const char* figure, double time, const char* target) {
        const auto speed = [](double milliseconds) {
            return amount(pictureSize * 1000.0 / milliseconds, 0, " B/s");
        };
        printRow(figure, speed(time), speed(median(bare)) + ", bare client",
                 amount(100 * median(bare) / time, 1, "%"), target);
    };
    print("download at 115200", median(plain), "99% or more");
    print("the same with the debug log on", median(logged), "98% or more");
}
