// A line that drops, changes and adds bytes, and a camera that talks nonsense.
#include "tests/support/session.h"
#include "tests/support/wire.h"

#include <gmock/gmock.h>

#include <atomic>
#include <random>

using namespace testing;
using namespace std::chrono_literals;
using simulator::Step;

namespace {

constexpr std::uint8_t download = 0x9A;
constexpr std::uint8_t erase = 0x9D;

struct Place {
    const char* name;
    std::uint8_t command;
    Step step;
    std::size_t packet = 0;
};

// The pictures of 1300 bytes take three packets of up to 512, so packet 1 is the middle one and
// packet 2 the last. The erase rows come into play because the sweep deletes after a transfer.
constexpr Place places[] = {
    {"Command", download, Step::command},
    {"CommandAnswer", download, Step::commandAnswer},
    {"Name", download, Step::name},
    {"NameAnswer", download, Step::nameAnswer},
    {"FirstPacket", download, Step::packet, 0},
    {"FirstPacketAnswer", download, Step::packetAnswer, 0},
    {"MiddlePacket", download, Step::packet, 1},
    {"LastPacket", download, Step::packet, 2},
    {"LastPacketAnswer", download, Step::packetAnswer, 2},
    {"Completion", download, Step::completion},
    {"EraseCommand", erase, Step::command},
    {"EraseCommandAnswer", erase, Step::commandAnswer},
    {"EraseName", erase, Step::name},
    {"EraseNameAnswer", erase, Step::nameAnswer},
    {"EraseCompletion", erase, Step::completion},
};

struct Fault {
    const char* name;
    void (*apply)(simulator::Message&);
    // Whether a data packet spoiled like this has to be fetched again with success; false allows
    // either outcome.
    bool packetIsRecovered;
};

auto middleOf(simulator::Bytes& bytes)
{
    // Rounds down, so in a one-byte message this is the byte itself, and a stray byte lands in
    // front of it.
    return bytes.begin() + std::ssize(bytes) / 2;
}

constexpr Fault faults[] = {
    {"Silence", withhold, false},
    {"FlippedByte", flipMiddleByte, true},
    {"DroppedByte",
     [](simulator::Message& message) { message.bytes.erase(middleOf(message.bytes)); }, false},
    {"StrayByte",
     [](simulator::Message& message) { message.bytes.insert(middleOf(message.bytes), 0x5A); },
     true},
    // A copy of a packet's check byte leaves the check of the shifted packet right.
    {"DisguisedStrayByte",
     [](simulator::Message& message) {
         message.bytes.insert(middleOf(message.bytes), std::uint8_t{message.bytes.back()});
     },
     true},
};

class Sweep : public TestWithParam<std::tuple<Fault, Place>> {};

INSTANTIATE_TEST_SUITE_P(, Sweep, Combine(ValuesIn(faults), ValuesIn(places)),
                         [](const auto& info) {
                             return std::string(std::get<Fault>(info.param).name) + "In" +
                                    std::get<Place>(info.param).name;
                         });

TEST_P(Sweep, NoPictureIsLostAndTheNextRequestWorks)
{
    const Fault fault = std::get<Fault>(GetParam());
    const Place place = std::get<Place>(GetParam());
    // Set on the camera's thread and read on this one.
    std::atomic<bool> struck = false;
    Session session(cardOf(2));
    session.settings().timeout = 1;
    session.settings().overwriteDuplicates = session.settings().deleteAfterTransfer = 1;
    session.connect();
    // A failed transfer must leave this older file as it was, although duplicates are to be
    // overwritten.
    writeFile("pictures/IMG00001.JPG", "earlier");

    const auto strike = [&](simulator::Message& message) {
        fault.apply(message);
        struck = true;
    };
    session.camera.interfere(once(place.command, place.step, strike, place.packet));
    session.request(cmdTransferImage, 1);
    waitUntil([&] { return session.camera.isListening(); });
    // Without this, a case whose exchange did not get to the chosen place would pass untested.
    ASSERT_TRUE(struck);

    const bool succeeded = session.statusText().empty();
    EXPECT_THAT(namesIn("pictures"), ElementsAre("IMG00001.JPG"));
    // An empty status stands for success, and then the new contents are due, otherwise the old
    // ones; a half-written file fits neither.
    EXPECT_EQ(readFile("pictures/IMG00001.JPG"), succeeded ? contentsOf(picture(1)) : "earlier");
    // The picture may be gone from the camera only if the transfer succeeded, for otherwise no
    // copy would be left.
    EXPECT_TRUE(succeeded || session.camera.card().size() == 2);
    EXPECT_TRUE(succeeded || place.step != Step::packet || !fault.packetIsRecovered);

    // Needs both ends back in step: leftovers of the first exchange could be taken for answers
    // here.
    session.request(cmdTransferImage, 2);
    EXPECT_EQ(readFile("pictures/IMG00002.JPG"), contentsOf(picture(2)));
    EXPECT_THAT(session.names(), Not(Contains("IMG00002.JPG")));
}

TEST(Faults, PacketIsRepeatedTenTimesInARowAndNoMore)
{
    const std::vector<std::pair<Step, std::string>> cases{
        {Step::name, "...ERROR: giving up after sending the packet again 10 times"},
        {Step::packet, "...ERROR: giving up after requesting the packet again 10 times"},
    };
    for (const auto& [step, givingUp] : cases) {
        Session session(cardOf(1));
        session.connect();
        const auto spoilEachPacket = [&, step = step](int times) {
            session.camera.interfere([=, seen = 0](simulator::Message& message) mutable {
                // Spoils a run of messages and lets the next one through. With 11, the first
                // sending and its ten repeats fail, and the program gives up. With 10, the tenth
                // repeat gets through and a new run starts with the next packet, so three packets
                // bear 30 repeats: the limit counts those in a row, not their sum.
                if (message.step == step && seen++ % (times + 1) < times)
                    flipMiddleByte(message);
            });
            session.request(cmdTransferImage, 1);
        };
        spoilEachPacket(11);
        EXPECT_THAT(session.takeLog(), Contains(givingUp));
        EXPECT_EQ(session.statusText(), "Unable to transfer file.");
        waitUntil([&] { return session.camera.isListening(); });
        spoilEachPacket(10);
        EXPECT_EQ(readFile("pictures/IMG00001.JPG"), contentsOf(picture(1)));
    }
}

TEST(Faults, LineMustBeQuietBeforeARepeatAndAfterAFailure)
{
    using Clock = std::chrono::steady_clock;
    for (const Step spoiled : {Step::packet, Step::completion}) {
        std::vector<Clock::time_point> times; // of the spoiled message and all that follow
        Session session(cardOf(2), {.debugLog = false});
        session.connect();
        session.camera.interfere([&](simulator::Message& message) {
            // Skips what comes before the spoiled message, so that times holds that one first and
            // the message after it second: the request for a repeat, or whatever follows the
            // failed exchange.
            if (times.empty() && message.step != spoiled)
                return;
            if (times.empty())
                flipMiddleByte(message);
            times.push_back(Clock::now());
        });
        session.choose(idSelectAll);
        session.choose(idTransfer);
        // Taken off before times is read, since it adds to times on the camera's thread.
        session.camera.interfere(nullptr);
        EXPECT_GE(times.at(1) - times.at(0), 50ms);
    }
}

TEST(Faults, ByteLeftOverFromAGoodExchangeDoesNotSpoilTheNext)
{
    Session session(cardOf(2));
    session.connect();
    session.camera.interfere(once(download, Step::completion, [](simulator::Message& message) {
        // Follows a good completion, so this exchange succeeds, and the byte would pass for the
        // answer to the next command unless the program drops it.
        message.bytes.push_back(0x5A);
    }));
    session.choose(idSelectAll);
    session.choose(idTransfer);
    EXPECT_THAT(namesIn("pictures"), SizeIs(2));
}

TEST(Faults, WrongControlByteIsOnlyAWarning)
{
    Session session(cardOf(1, 100));
    session.connect();
    session.camera.interfere(
        once(download, Step::packet, [](simulator::Message& message) { message.bytes[0] = 0x02; }));
    session.request(cmdTransferImage, 1);
    EXPECT_THAT(session.takeLog(),
                Contains("...WARNING: packet control byte is 0x02 instead of 0x01"));
    // One accepting answer for the one packet: it was not asked for again.
    EXPECT_EQ(
        session.camera.takeReceived(),
        wire::join({wire::command(download), wire::namePacket("IMG00001.JPG"), wire::accepted(1)}));
    EXPECT_EQ(readFile("pictures/IMG00001.JPG"), contentsOf(picture(1, 100)));
}

TEST(Faults, PulledCableFailsEveryRequestWithoutWaiting)
{
    Session session(cardOf(2));
    session.settings().timeout = 600; // longer than the test may take
    session.settings().deleteAfterTransfer = 1;
    session.connect();
    // Packet 1 is the second, so 512 bytes have arrived when the line ends, and still no part of
    // the file may remain.
    session.camera.interfere(once(
        download, Step::packet, [](simulator::Message& message) { message.pullCable = true; }, 1));
    session.choose(idSelectAll);
    session.choose(idTransfer);

    EXPECT_THAT(session.takeLog(), IsSupersetOf({"...ERROR: only 0 of a 514-byte packet were read",
                                                 "...finished reading 512 of 1300",
                                                 "...ERROR: only 0 of 8 chars were written"}));
    EXPECT_EQ(session.statusText(), "Unable to transfer file.");
    EXPECT_THAT(namesIn("pictures"), IsEmpty());
    EXPECT_THAT(session.camera.card(), SizeIs(2));

    session.choose(idDisconnect);
    // A new camera has a device path of its own, so the COM1 link must be moved to it before
    // connecting.
    const simulator::Camera pluggedInAgain(cardOf(3));
    linkPort("COM1", pluggedInAgain.devicePath());
    session.connect();
    EXPECT_THAT(session.names(), SizeIs(3));
}

Card randomCard(std::mt19937& random)
{
    Card card = cardOf(6);
    for (simulator::Picture& each : card) {
        // About one character in four is replaced, half of those by a point or a slash and half by
        // an arbitrary byte, zero included.
        for (char& character : each.name) {
            if (random() % 4 == 0)
                character = random() % 2 == 0 ? "./\\"[random() % 3] : static_cast<char>(random());
        }
        each.name[8] = '.';
        each.date = random();
        each.time = random();
    }
    // Done after the random changes, so that one name is sure to try to climb out of the folder.
    card[0].name.replace(0, 3, "../");
    card[1].claimedSize = random() % 100000;
    return card;
}

// Replaces one in `rarity` of the camera's messages with random bytes, and may add more of them.
simulator::Interference babble(unsigned seed, unsigned rarity)
{
    return [rarity, random = std::mt19937(seed)](simulator::Message& message) mutable {
        const bool fromHost = message.step == Step::command || message.step == Step::name ||
                              message.step == Step::packetAnswer;
        // A rarity of 1 hits every message of the camera, as a remainder by 1 is 0. In about half
        // the cases up to 599 bytes are added.
        if (!fromHost && random() % rarity == 0)
            message.bytes = noise(message.bytes.size() + random() % 2 * (random() % 600), random());
    };
}

class RandomCamera : public TestWithParam<unsigned> {};

INSTANTIATE_TEST_SUITE_P(, RandomCamera, Range(1U, 9U));

TEST_P(RandomCamera, CausesNoCrashNoHangAndNoFileElsewhere)
{
    const unsigned seed = GetParam();
    std::mt19937 random(seed);
    Session session(randomCard(random), {.debugLog = false});
    session.settings().timeout = 1;
    session.settings().overwriteDuplicates = session.settings().deleteAfterTransfer = 1;
    const Lines before = namesIn(".");

    // Pure noise first, so the connection may or may not come about, and the disconnect has to
    // cope with both. The undisturbed connect below must then work.
    session.camera.interfere(babble(seed, 1));
    session.choose(idConnect);
    session.request(cmdDisconnect);
    waitUntil([&] { return session.camera.isListening(); });
    session.camera.interfere(nullptr);
    session.connect();

    // From every message of the camera at seed 1 to about one in 64 at seed 8: rare noise lets an
    // exchange get further before it goes wrong.
    session.camera.interfere(babble(seed, seed * seed));
    session.choose(idSelectAll);
    for (const MenuCommand command :
         {idGrayscaleThumbnail, idColourThumbnail, idTransfer, idDelete, idDisconnect})
        session.start(command);
    session.settle();

    EXPECT_EQ(namesIn("."), before);
    EXPECT_TRUE(session.action(idConnect)->isEnabled());
}

} // namespace
