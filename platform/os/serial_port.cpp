/*
 * Opens a serial port by name, moves bytes through it under time-outs, and sets its line. DosOpen
 * finds the device, locks it, claims exclusive use and hands out a SerialPort, which undoes all
 * this when closed or destroyed. The descriptor never blocks, so reads and writes wait in waitFor,
 * for as long as the port's DeviceControlBlock says; SetControlBlock therefore has to come before
 * the transfers it is meant for. ExclusivePorts is shared by all ports and guarded by its mutex.
 */
#include "platform/os/serial_port.h"

#include "platform/os/posix.h"
#include "platform/os/scheduling.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <linux/serial.h>
#include <mutex>
#include <poll.h>
#include <set>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

using posix::check;
using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

namespace {

struct Device {
    std::string_view portName;
    std::string_view path;
};

constexpr std::array<Device, 9> devices{{
    {"COM1", "/dev/ttyS0"},
    {"COM2", "/dev/ttyS1"},
    {"COM3", "/dev/ttyS2"},
    {"COM4", "/dev/ttyS3"},
    {"COM5", "/dev/ttyUSB0"},
    {"COM6", "/dev/ttyUSB1"},
    {"COM7", "/dev/ttyUSB2"},
    {"COM8", "/dev/ttyUSB3"},
    {"COM9", "/dev/ttyUSB4"},
}};

struct Speed {
    std::int32_t rate;
    speed_t code;
};

constexpr std::array<Speed, 5> speeds{
    {{9600, B9600}, {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200}}};

bool isLinked(const Device& device)
{
    std::error_code ignored;
    return std::filesystem::is_symlink(device.portName, ignored);
}

// Empty when there is no such port.
std::string_view devicePath(std::string_view portName)
{
    const auto* device = std::ranges::find(devices, portName, &Device::portName);
    if (device == devices.end())
        return {};
    // Links in the working directory named like the ports take the place of the whole table. With
    // a link COM3 alone, COM3 opens through it, while COM1 gives an empty path, which cannot be
    // opened.
    if (std::ranges::none_of(devices, isLinked))
        return device->path;
    return isLinked(*device) ? device->portName : "";
}

// On a pseudo-terminal the exclusive mode outlives the close and would lock the user out, so it
// is cleared on closing, and also when the process ends with the port still open.
class ExclusivePorts {
public:
    static ExclusivePorts& instance()
    {
        static auto* const ports = new ExclusivePorts; // outlives every thread
        return *ports;
    }

    ReturnCode claim(int descriptor)
    {
        const std::lock_guard lock(mutex);
        claimed.insert(descriptor);
        return check(::ioctl(descriptor, TIOCEXCL));
    }

    void release(int descriptor)
    {
        const std::lock_guard lock(mutex);
        // Only a claimed descriptor is reset, so closing twice, or closing a port whose opening
        // failed early, does nothing here.
        if (claimed.erase(descriptor) != 0)
            ::ioctl(descriptor, TIOCNXCL);
    }

private:
    ExclusivePorts()
    {
        std::at_quick_exit([] { instance().releaseForGood(); });
    }

    void releaseForGood()
    {
        mutex.lock(); // never unlocked: no thread may claim a port after this
        for (const int descriptor : claimed)
            ::ioctl(descriptor, TIOCNXCL);
    }

    std::mutex mutex;
    std::set<int> claimed;
};

bool hasFifo(int descriptor)
{
    // A device that does not answer TIOCGSERIAL, such as a pseudo-terminal, counts as having no
    // FIFO.
    serial_struct uart{};
    return ::ioctl(descriptor, TIOCGSERIAL, &uart) == 0 && uart.xmit_fifo_size > 1;
}

milliseconds fromHundredths(std::uint16_t hundredths)
{
    return milliseconds(hundredths * 10);
}

// Also true when the port is gone: the read or write that follows then fails.
bool waitFor(int descriptor, short event, milliseconds timeout)
{
    pollfd request{descriptor, event, 0};
    return TEMP_FAILURE_RETRY(::poll(&request, 1, static_cast<int>(timeout.count()))) > 0;
}

// Reads what has arrived or arrives within the time-out. Zero when nothing does.
std::size_t readSome(int descriptor, std::span<std::uint8_t> buffer, milliseconds timeout)
{
    if (!waitFor(descriptor, POLLIN, timeout))
        return 0;
    // Errors give zero too, so callers see them as silence.
    const ssize_t count = TEMP_FAILURE_RETRY(::read(descriptor, buffer.data(), buffer.size()));
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

template <class Change>
ReturnCode changeSettings(int descriptor, Change change)
{
    termios settings{};
    if (const ReturnCode rc = check(::tcgetattr(descriptor, &settings)))
        return rc;
    change(settings);
    return check(::tcsetattr(descriptor, TCSANOW, &settings));
}

} // namespace

struct SerialPort {
    ~SerialPort() { close(); }

    ReturnCode close()
    {
        // Released before the close: afterwards the system may give the same number to another
        // file.
        ExclusivePorts::instance().release(device.get());
        return device.close();
    }

    posix::Descriptor device;
    DeviceControlBlock control;
};

template struct Release<SerialPort>;

ReturnCode DosOpen(const std::string& portName, PortHandle& port)
{
    PortHandle opened(new SerialPort);
    posix::Descriptor& device = opened->device;
    if (const ReturnCode rc = device.open(devicePath(portName), O_RDWR))
        return rc;
    if (::isatty(device.get()) == 0)
        return posix::lastError();
    if (const ReturnCode rc = device.lock())
        return rc;
    // Claimed only when the lock is held. Otherwise a second opener refused by the lock would
    // clear the first one's exclusive mode while cleaning up.
    if (const ReturnCode rc = ExclusivePorts::instance().claim(device.get()))
        return rc;
    if (hasFifo(device.get()))
        opened->control.flags = DeviceControlBlock::bufferingEnabled;
    port = std::move(opened);
    return noError;
}

ReturnCode DosClose(PortHandle& port)
{
    const PortHandle closing = std::move(port);
    return closing->close();
}

std::size_t DosRead(const PortHandle& port, std::span<std::uint8_t> buffer)
{
    const milliseconds timeout = fromHundredths(port->control.readTimeout);
    std::size_t total = 0;
    // The time-out covers each wait, not the whole read, and starts again whenever bytes arrive.
    // If 4 of 10 bytes come and then nothing does, the result is 4.
    while (total < buffer.size()) {
        const std::size_t count = readSome(port->device.get(), buffer.subspan(total), timeout);
        if (count == 0)
            break;
        total += count;
    }
    return total;
}

std::size_t DosWrite(const PortHandle& port, ByteView bytes)
{
    const milliseconds timeout = fromHundredths(port->control.writeTimeout);
    std::size_t written = 0;
    // EAGAIN means the output queue is full. If 6 of 10 bytes were taken, written is 6, and the
    // next writeAll goes on from there once there is room. Any other error, or no room within the
    // time-out, ends the loop with the count so far.
    while (port->device.writeAll(bytes, written) == EAGAIN) {
        if (!waitFor(port->device.get(), POLLOUT, timeout))
            break;
    }
    return written;
}

// Waits until the output has been sent; nothing is thrown away. The loop watches the queue up to
// the write time-out, and tcdrain is reached once the queue is empty or cannot be measured.
void DosResetBuffer(const PortHandle& port)
{
    // tcdrain alone would wait for ever on an adapter that has stalled.
    const auto deadline = Clock::now() + fromHundredths(port->control.writeTimeout);
    for (int queued = 0; ::ioctl(port->device.get(), TIOCOUTQ, &queued) == 0 && queued > 0;) {
        if (Clock::now() >= deadline)
            return;
        DosSleep(milliseconds(1));
    }
    TEMP_FAILURE_RETRY(::tcdrain(port->device.get()));
}

// Stops after quietTime without a byte, or when the read time-out is over even if bytes keep
// coming. A read time-out of zero discards nothing.
bool DosDiscardInput(const PortHandle& port, milliseconds quietTime)
{
    const auto deadline = Clock::now() + fromHundredths(port->control.readTimeout);
    std::array<std::uint8_t, 4096> discarded{};
    bool any = false;
    for (auto now = Clock::now(); now < deadline; now = Clock::now()) {
        // Rounded up, so that 0.4 ms left becomes a wait of 1 ms, not a poll that returns at once.
        const auto left = std::chrono::ceil<milliseconds>(deadline - now);
        if (readSome(port->device.get(), discarded, std::min(quietTime, left)) == 0)
            break;
        any = true;
    }
    return any;
}

ReturnCode DosDevIOCtl(const PortHandle& port, SetBitRate function)
{
    const auto* speed = std::ranges::find(speeds, function.rate, &Speed::rate);
    if (speed == speeds.end())
        return EINVAL;
    return changeSettings(port->device.get(),
                          [&](termios& settings) { ::cfsetspeed(&settings, speed->code); });
}

ReturnCode DosDevIOCtl(const PortHandle& port, SetLineControl8N1)
{
    return changeSettings(port->device.get(), [](termios& settings) {
        settings.c_iflag = IGNBRK; // or a break on the line would be read as a zero byte
        settings.c_oflag = 0;
        settings.c_lflag = 0;
        // Only the named bits are cleared, because on Linux this word also holds the bit rate.
        settings.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS);
        // CLOCAL ignores the modem's carrier signal, so a cable without that wire works.
        settings.c_cflag |= CS8 | CREAD | CLOCAL;
        settings.c_cc[VMIN] = 1;
        settings.c_cc[VTIME] = 0;
    });
}

ReturnCode DosDevIOCtl(const PortHandle& port, GetControlBlock function)
{
    function.block = port->control;
    return noError;
}

ReturnCode DosDevIOCtl(const PortHandle& port, SetControlBlock function)
{
    // Only memory changes; the device is not told. The block is replaced whole, flags included, so
    // the flag set by DosOpen lasts only if the caller passes it back.
    port->control = function.block;
    return noError;
}
