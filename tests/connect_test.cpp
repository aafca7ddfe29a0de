/*
 * Drives the program's connect, disconnect and picture commands against a simulated camera and
 * compares what comes out on three sides: the bytes that the camera received, the lines in the
 * log, and what the window shows. The bytes are spelled out in the tests, so a changed message
 * shows up as a mismatch. Some tests spoil or time messages through the camera's interference
 * hook, which runs on the camera's own thread.
 */
#include "tests/support/session.h"
#include "tests/support/wire.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

using namespace testing;
using namespace wire;
using simulator::Step;

namespace {

struct Rate {
    int bitsPerSecond;
    // Empty for 9600, the rate at which the line starts. Otherwise the two arguments hold the
    // rate's first four decimal digits, a digit to each half byte: 115200 gives 0x11 and 0x52.
    Bytes speedCommand;
};

class EveryRate : public TestWithParam<Rate> {};

INSTANTIATE_TEST_SUITE_P(, EveryRate,
                         Values(Rate{9600, {}}, Rate{19200, command(0x41, 0x19, 0x20)},
                                Rate{38400, command(0x41, 0x38, 0x40)},
                                Rate{57600, command(0x41, 0x57, 0x60)},
                                Rate{115200, command(0x41, 0x11, 0x52)}),
                         [](const auto& info) { return std::to_string(info.param.bitsPerSecond); });

TEST_P(EveryRate, EachOperationSendsExactlyItsBytes)
{
    const auto& [rate, speedCommand] = GetParam();
    Session session(cardOf(13, 5000));
    // takeReceived hands over the bytes since its last call, so each expectation below sees the
    // traffic of one operation, and the order of the calls matters.
    const auto sentFor = [&](MenuCommand item) {
        session.choose(item);
        return session.camera.takeReceived();
    };
    session.settings().baudRate = rate;

    EXPECT_EQ(sentFor(idConnect), join({speedCommand, command(0x7F), accepted(1), command(0x96),
                                        command(0x4A), accepted(2)}));
    EXPECT_EQ(session.camera.rate(), rate);
    ASSERT_THAT(session.names(), SizeIs(13));

    // The picture commands below act on the marked object, which is the first one, so they send
    // the name IMG00001.JPG and no other.
    session.window->container.setEmphasis(
        ICnrCtl::ObjectCursor(session.window->container).current(), true);
    const Bytes name = namePacket("IMG00001.JPG");
    EXPECT_EQ(sentFor(idGrayscaleThumbnail), join({command(0x93), name, accepted(4)}));
    EXPECT_EQ(sentFor(idColourThumbnail), join({command(0x93, 0, 0, 1), name, accepted(21)}));
    // 5000 bytes at 512 to a packet make ten packets, each answered once. The deletion below
    // brings back no packets and so has no such answers.
    EXPECT_EQ(sentFor(idTransfer), join({command(0x9A), name, accepted(10)}));
    EXPECT_EQ(sentFor(idDelete), join({command(0x9D), name}));
    EXPECT_EQ(session.names().front(), "IMG00002.JPG");
    EXPECT_THAT(session.camera.card(), SizeIs(12));

    // A camera that was sped up is sent back to 9600, where the next connect expects to find it;
    // at 9600 there is nothing to undo.
    EXPECT_EQ(sentFor(idDisconnect),
              join({command(0x97), rate == 9600 ? Bytes() : command(0x41, 0x96, 0x00)}));
    EXPECT_THAT(session.names(), IsEmpty());
    EXPECT_EQ(session.statusText(), "");

    struct stat file {};
    ASSERT_EQ(::stat("pictures/IMG00001.JPG", &file), 0);
    // This is 12:05:36 UTC, two hours behind the camera's local time. Reckoning with standard time
    // would be 3600 seconds off.
    constexpr std::time_t taken = 994334736; // 5 July 2001, 14:05:36 in summer time
    EXPECT_EQ(file.st_mtime, taken);
    EXPECT_EQ(file.st_atime, taken);
    EXPECT_EQ(readFile("pictures/IMG00001.JPG"), contentsOf(picture(1, 5000)));
}

TEST(Connect, LogsEveryStep)
{
    Session session;
    session.settings().baudRate = 19200;
    session.choose(idConnect);
    session.choose(idDisconnect);

    // The log must match line for line and in order, so a message added to the program's connect
    // or disconnect has to be added here as well. The helpers below follow the exchange: a command
    // is answered with D1 and, after its packets, with 00.
    Lines expected;
    const auto add = [&](const Lines& lines) {
        expected.insert(expected.end(), lines.begin(), lines.end());
    };
    const auto awaited = [&](const std::string& byte) {
        add({"Wait for a 0x" + byte + " response from the camera",
             "...received expected response from camera"});
    };
    const auto sent = [&](const std::string& heading, const std::string& code) {
        add({heading, "...sending command 0x" + code});
        awaited("D1");
    };
    // No 00 is awaited here, unlike after the other commands: once the camera has accepted, the
    // port goes over to the new rate.
    const auto switched = [&](const std::string& rate) {
        sent("Setting camera connection speed to " + rate + ".", "41");
        add({"...camera accepted request for new transfer rate",
             "...setting serial port for new speed", ""});
    };
    add({"Opening communication port COM1.", "...setting speed to 9600...",
         "...setting line control to 8/none/1...", "...getting DCBINFO...",
         "...no extended buffering detected...", "...extended buffering is on auto-detect...",
         "...disabling extended buffering...", "...enable read/write timeout at 5 seconds...",
         "...setting new DCBINFO values..."});
    switched("19200");
    sent("Retrieving camera information.", "7F");
    add({"Reading 256 bytes in 258-byte packets", "...reading packet", "...writing response"});
    awaited("00");
    add({"...camera type: 5", "...picture size: 1", "...file type: 3", "...images on card: 0"});
    sent("Opening ATA card", "96");
    awaited("00");
    sent("Retrieving image information.", "4A");
    add({"Reading 2 bytes in 258-byte packets", "...reading packet", "...writing response"});
    awaited("00");
    add({"Connection established."});
    sent("Closing ATA card", "97");
    awaited("00");
    switched("9600");
    add({"Closing communication port.", ""});
    EXPECT_THAT(session.takeLog(), ElementsAreArray(expected));
}

TEST(Connect, ListsALongCardInItsOrder)
{
    // With more than 255 pictures the count needs two bytes, and 258 is 0x0102, which read the
    // wrong way round would be 513. The swap below makes the card's order differ from that of the
    // names.
    Card card = cardOf(258, 1);
    std::swap(card.front(), card.back());
    // Above the largest signed 32-bit number, so it has to be shown as 2164392708 and not as a
    // negative number; its four different bytes also reveal a wrong byte order.
    card.front().claimedSize = 0x81020304;
    Session session(card);
    session.connect();

    ASSERT_THAT(session.names(), SizeIs(258));
    EXPECT_EQ(session.names().back(), "IMG00001.JPG");
    EXPECT_THAT((Lines{session.column(1)[0], session.column(2)[0], session.column(3)[0],
                       session.column(4)[0]}),
                ElementsAre("IMG00258.JPG", "2164392708", "05 Jul 2001", "14:05:36"));
}

TEST(Connect, BufferingFollowsTheChosenMode)
{
    const std::vector<std::pair<int, Lines>> cases{
        {1, {"...extended buffering is forced enabled...", "...enabling extended buffering..."}},
        {2, {"...extended buffering is forced disabled...", "...disabling extended buffering..."}},
        {3,
         {"WARNING: illegal value specified for extended buffering",
          "...disabling extended buffering..."}},
    };
    Session session;
    for (const auto& [mode, lines] : cases) {
        session.settings().extendedBuffer = mode;
        session.choose(idConnect);
        EXPECT_THAT(session.takeLog(), IsSupersetOf(lines)) << mode;
        session.choose(idDisconnect);
    }
}

TEST(Connect, UnknownRateIsTakenAs9600)
{
    Session session;
    session.settings().baudRate = 12345;
    session.choose(idConnect);
    session.choose(idDisconnect);
    EXPECT_THAT(session.takeLog(), Contains("Setting camera connection speed to 9600."));
    // The speed command goes out although the line is at 9600 already, which it does not for a
    // setting of 9600; on leaving there is nothing to undo.
    EXPECT_EQ(session.camera.takeReceived(),
              join({command(0x41, 0x96), command(0x7F), accepted(1), command(0x96), command(0x4A),
                    accepted(1), command(0x97)}));
}

TEST(Connect, CameraIsGivenTimeToChangeItsRate)
{
    std::vector<std::chrono::steady_clock::time_point> commands;
    Session session({}, {.debugLog = false});
    session.camera.interfere([&](const simulator::Message& message) {
        if (message.step == Step::command)
            commands.push_back(std::chrono::steady_clock::now());
    });
    session.settings().baudRate = 57600;
    session.connect();
    EXPECT_GE(commands.at(1) - commands.at(0), std::chrono::milliseconds(100));
}

TEST(Connect, MissingPortIsReported)
{
    Session session;
    session.settings().comPort = 3;
    session.choose(idConnect);
    EXPECT_THAT(session.takeLog(),
                ElementsAre("Opening communication port COM3.", "Error opening serial port COM3.",
                            "...ERROR: rc==2", "Closing communication port.",
                            "...ERROR: not connected!", "Error closing serial port",
                            "...ERROR: rc==1", "", "Could not establish connection."));
    EXPECT_TRUE(session.action(idConnect)->isEnabled());
}

TEST(Connect, FailureUndoesJustWhatWasDone)
{
    const Bytes status = join({command(0x41, 0x11, 0x52), command(0x7F), accepted(1)});
    const Bytes list = join({status, command(0x96), command(0x4A), accepted(1)});
    const Bytes slowDown = command(0x41, 0x96);
    // The spoiled completion fails the step. After 0x96 the card does not count as open, so just
    // the rate is put back; at 0x4A it is open, so 0x97 comes first.
    const std::vector<std::pair<std::uint8_t, Bytes>> cases{
        {0x7F, join({status, slowDown})},
        {0x96, join({status, command(0x96), slowDown})},
        {0x4A, join({list, command(0x97), slowDown})},
    };
    Session session(cardOf(2));
    session.settings().baudRate = 115200;
    for (const auto& [failing, expected] : cases) {
        session.camera.interfere(once(failing, Step::completion, flipMiddleByte));
        session.choose(idConnect);
        EXPECT_EQ(session.camera.takeReceived(), expected);
        EXPECT_EQ(session.statusText(), "Could not establish connection.");
        EXPECT_THAT(session.names(), IsEmpty());
    }
    session.connect();
}

TEST(Connect, SecondConnectEndsTheConnection)
{
    Session session(cardOf(1));
    session.connect();
    session.request(cmdConnect);
    EXPECT_THAT(session.takeLog(),
                IsSupersetOf({"...ERROR: already connected!", "...ERROR: rc==1"}));
    EXPECT_EQ(session.camera.takeReceived(), command(0x97));
    EXPECT_EQ(session.statusText(), "Could not establish connection.");
    EXPECT_THAT(session.names(), IsEmpty());
}

TEST(Requests, WithoutAPictureFailAndSendNothing)
{
    const std::vector<std::tuple<WindowId, std::string, std::string>> cases{
        {1000, "Retrieving grayscale thumbnail for image 1.",
         "Unable to transfer grayscale thumbnail."},
        {1001, "Retrieving colour thumbnail for image 1.", "Unable to transfer colour thumbnail."},
        {1002, "Retrieving the image 1 from the camera.", "Unable to transfer file."},
        {1003, "Deleting the image 1 from the camera.", "Unable to delete file."},
    };
    // The card holds a picture, but without a connection the window has no object for it, so the
    // number 1 finds nothing.
    Session session(cardOf(1));
    for (const auto& [code, first, last] : cases) {
        session.request(code, 1);
        EXPECT_THAT(session.takeLog(), ElementsAre(first, "...ERROR: could not find object", last));
    }
    // Codes outside the four above are passed over without a log line.
    for (const WindowId unknown : {999, 1004, 1005, 1008})
        session.request(unknown, 1);
    EXPECT_THAT(session.takeLog(), IsEmpty());
    EXPECT_THAT(session.camera.takeReceived(), IsEmpty());
}

} // namespace
