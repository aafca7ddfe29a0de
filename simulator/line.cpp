/*
 * Plays the camera's side of a serial line on the master of a pseudo-terminal, whose slave the
 * host opens by its path. Reads gather bytes in input until there are enough, and writes wait for
 * room; both wait in waitFor, which also watches an event descriptor, so that hangUp can end them
 * with Gone. At line rate, occupy moves busyUntil forward and write sleeps until then.
 */
#include "simulator/line.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <sys/eventfd.h>
#include <system_error>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace simulator {
namespace {

// A UART hands its bytes over a FIFO at a time.
constexpr std::size_t burstSize = 16;

int checked(int result)
{
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), "pseudo-terminal");
    return result;
}

} // namespace

Line::Line(Pace pace)
    : pace(pace),
      master(checked(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK))),
      stop(checked(::eventfd(0, EFD_CLOEXEC)))
{
    std::array<char, 64> name{};
    checked(::unlockpt(master));
    // Returns a positive error number when it fails; the minus sign makes checked see that as a
    // failure.
    checked(-::ptsname_r(master, name.data(), name.size()));
    path = name.data();
    slave = checked(::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
}

Line::~Line()
{
    unplug();
    ::close(stop);
}

std::uint8_t Line::peek()
{
    fill(1);
    return input.front();
}

Bytes Line::read(std::size_t size, int rate)
{
    fill(size);
    const auto end = input.begin() + static_cast<std::ptrdiff_t>(size);
    Bytes bytes(input.begin(), end);
    input.erase(input.begin(), end);
    occupy(size, rate);
    return bytes;
}

void Line::write(const Bytes& bytes, int rate)
{
    for (std::size_t sent = 0; sent < bytes.size();) {
        const std::size_t left = bytes.size() - sent;
        const std::size_t end = sent + (pace == Pace::lineRate ? std::min(left, burstSize) : left);
        occupy(end - sent, rate);
        std::this_thread::sleep_until(busyUntil);
        while (sent < end) {
            waitFor(POLLOUT);
            // The master does not block, so a write may take a part or fail; a failure counts as 0
            // bytes, and the loop waits for room again.
            sent += std::max<ssize_t>(::write(master, bytes.data() + sent, end - sent), 0);
        }
    }
}

bool Line::hostIsAt(int rate) const
{
    const std::map<int, speed_t> codes{
        {9600, B9600}, {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200}};
    termios host{};
    // Terminal settings belong to the device and not to a descriptor, so the slave held here shows
    // what the host chose.
    checked(::tcgetattr(slave, &host));
    return ::cfgetospeed(&host) == codes.at(rate) &&
           (host.c_cflag & (CSIZE | PARENB | CSTOPB)) == CS8;
}

void Line::hangUp() const
{
    ::eventfd_write(stop, 1);
}

void Line::unplug()
{
    for (int* descriptor : {&master, &slave}) {
        if (*descriptor >= 0)
            ::close(std::exchange(*descriptor, -1));
    }
}

void Line::waitFor(short event) const
{
    std::array<pollfd, 2> watched{{{stop, POLLIN, 0}, {master, event, 0}}};
    checked(static_cast<int>(TEMP_FAILURE_RETRY(::poll(watched.data(), watched.size(), -1))));
    // Nothing reads the event back, so after one hangUp every later wait ends here too.
    if (watched[0].revents != 0)
        throw Gone();
}

void Line::fill(std::size_t size)
{
    while (input.size() < size) {
        listening = true;
        waitFor(POLLIN);
        listening = false;
        std::array<std::uint8_t, 256> block{};
        const ssize_t count = ::read(master, block.data(), block.size());
        input.insert(input.end(), block.begin(), block.begin() + std::max<ssize_t>(count, 0));
        // Idle time is not saved up: after a silence the next answer is paced from now, not from
        // the end of the last byte.
        busyUntil = std::max(busyUntil, Clock::now());
    }
}

// Counts from the end of the last byte and not from now, so that late wakings do not add up.
void Line::occupy(std::size_t byteCount, int rate)
{
    if (pace == Pace::lineRate)
        busyUntil += std::chrono::nanoseconds(std::chrono::seconds(byteCount * 10)) / rate;
}

} // namespace simulator
