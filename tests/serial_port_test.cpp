/*
 * Tests the port functions against a simulated line whose terminal device is linked as COM7. They
 * cover which names can be opened, exclusive use, the terminal settings, and how reads and writes
 * end. The timing tests run the far end in a second thread, which is joined when the test's scope
 * ends.
 */
#include "platform/os/serial_port.h"
#include "simulator/line.h"
#include "tests/support/scratch.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <numeric>
#include <sys/file.h>
#include <termios.h>
#include <thread>

using namespace std::chrono_literals;
using simulator::Bytes;

namespace {

class SerialPortTest : public testing::Test {
protected:
    // The body runs after the members are built, so the link lands in the scratch directory.
    SerialPortTest() { linkPort("COM7", line.devicePath()); }

    // The unit is a hundredth of a second: 100 means one second.
    void openWithTimeout(std::uint16_t hundredths)
    {
        ASSERT_EQ(DosOpen("COM7", port), noError);
        ASSERT_EQ(DosDevIOCtl(port, SetLineControl8N1{}), noError);
        ASSERT_EQ(DosDevIOCtl(port, SetControlBlock{{hundredths, hundredths}}), noError);
    }

    Scratch scratch;
    simulator::Line line{simulator::Pace::lineRate};
    PortHandle port;
};

TEST_F(SerialPortTest, OnlyLinkedTerminalsArePorts)
{
    writeFile("file", "");
    linkPort("COM3", "file");
    linkPort("COM0", line.devicePath());
    std::filesystem::copy_file("file", "COM5");
    EXPECT_EQ(DosOpen("COM3", port), ReturnCode{ENOTTY});
    // COM0 leads to a real terminal but is no valid name, COM1 dangles, COM5 is a file and not a
    // link, and COM9 does not exist.
    for (const char* name : {"COM0", "COM1", "COM5", "COM9"})
        EXPECT_EQ(DosOpen(name, port), ReturnCode{ENOENT}) << name;
}

TEST_F(SerialPortTest, IsExclusiveWhileOpenAndFreeAfterwards)
{
    openWithTimeout(100);
    EXPECT_LT(::open("COM7", O_RDWR | O_NOCTTY), 0);
    ASSERT_EQ(DosClose(port), noError);

    const int otherProgram = ::open("COM7", O_RDWR | O_NOCTTY);
    // This open succeeds because the port was closed. Its lock then has to keep DosOpen out until
    // the descriptor is closed.
    ASSERT_EQ(::flock(otherProgram, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(DosOpen("COM7", port), ReturnCode{EWOULDBLOCK});
    ::close(otherProgram);
    EXPECT_EQ(DosOpen("COM7", port), noError);
}

TEST_F(SerialPortTest, IgnoresModemLinesAndBreaksWhateverItWasSetTo)
{
    // The observer must open first, since a second open fails once the port is in use. It then
    // sets the opposite of what DosOpen should establish.
    const int observer = ::open("COM7", O_RDWR | O_NOCTTY);
    termios settings{};
    ::tcgetattr(observer, &settings);
    settings.c_cflag = (settings.c_cflag & ~CLOCAL) | CRTSCTS | CSTOPB;
    ::tcsetattr(observer, TCSANOW, &settings);

    openWithTimeout(100);
    ::tcgetattr(observer, &settings);
    ::close(observer);
    EXPECT_EQ(settings.c_cflag & (CLOCAL | CRTSCTS | CSTOPB), tcflag_t{CLOCAL});
    EXPECT_EQ(settings.c_iflag, tcflag_t{IGNBRK});
}

TEST_F(SerialPortTest, EveryByteValuePassesAndTheTimeoutCountsFromTheLast)
{
    openWithTimeout(100);
    // With start and stop bits a byte takes ten bits, so 10260 bits outlast the one-second
    // timeout. A timeout counted from the start of the read would cut the data short.
    Bytes sent(1026); // 1.07 seconds at 9600 bit/s
    std::iota(sent.begin(), sent.end(), 0);
    ASSERT_EQ(DosWrite(port, sent), sent.size());
    DosResetBuffer(port);
    const std::jthread echo([&] { line.write(line.read(sent.size(), 115200), 9600); });

    // One byte more than was sent, so the read ends by its timeout and not by a full buffer.
    Bytes received(sent.size() + 1);
    received.resize(DosRead(port, received));
    EXPECT_EQ(received, sent);
}

TEST_F(SerialPortTest, NeitherEndlessInputNorABlockedLineHangsIt)
{
    openWithTimeout(20);
    const std::jthread babbler([&] {
        try {
            for (;;)
                line.write(Bytes(16), 115200);
        } catch (const simulator::Line::Gone&) {
            return;
        }
    });
    DosDiscardInput(port, 1h);
    // Hanging up makes the babbler's write throw Gone. Without it the thread would loop on and its
    // join would never return.
    line.hangUp();

    const Bytes moreThanFits(1 << 20);
    EXPECT_LT(DosWrite(port, moreThanFits), moreThanFits.size());
}

} // namespace
