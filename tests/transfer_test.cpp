/*
 * Checks what a transfer leaves on the disk, on the camera's card, in the table, in the log and on
 * the wire, both when it succeeds and when a step goes wrong. A test connects a session to a
 * simulated card, may set options or arrange trouble through the camera, the disk calls or a
 * resource limit, and then requests pictures. Two rules recur: a failed save leaves no partial
 * file, and a picture is erased only after it has been saved. The final test deletes a selected
 * picture instead.
 */
#include "platform/os/file.h"
#include "tests/support/disk_watch.h"
#include "tests/support/limit.h"
#include "tests/support/session.h"
#include "tests/support/wire.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

using namespace testing;
using namespace std::string_literals;
using simulator::Step;
namespace fs = std::filesystem;

namespace {

const std::string firstFile = "pictures/IMG00001.JPG";

TEST(Transfer, LogsEveryStepAndErasesLast)
{
    // A packet carries 512 bytes of data, so 600 bytes come in two: the progress stands at 0 and
    // then at 512, and the second packet brings the last 88.
    Session session(cardOf(1, 600));
    session.connect();
    session.settings().deleteAfterTransfer = 1;
    session.request(cmdTransferImage, 1);

    const std::string received = "...received expected response from camera";
    EXPECT_THAT(session.takeLog(), ElementsAreArray<std::string>({
                                       "Retrieving the image 1 from the camera.",
                                       "...sending command 0x9A",
                                       "Wait for a 0xD1 response from the camera",
                                       received,
                                       "Writing 58-byte packet to camera",
                                       "Wait for a 0xD2 response from the camera",
                                       received,
                                       "Reading 600 bytes in 514-byte packets",
                                       "Transfered 0 of 600 bytes.",
                                       "...reading packet",
                                       "...writing response",
                                       "Transfered 512 of 600 bytes.",
                                       "...reading packet",
                                       "...writing response",
                                       "",
                                       "...finished reading 600 of 600",
                                       "Wait for a 0x00 response from the camera",
                                       received,
                                       "Finished transfering file.",
                                       "...transfer was complete, now delete the file",
                                       "Deleting the image 1 from the camera.",
                                       "...sending command 0x9D",
                                       "Wait for a 0xD1 response from the camera",
                                       received,
                                       "Writing 58-byte packet to camera",
                                       "Wait for a 0xD2 response from the camera",
                                       received,
                                       "Wait for a 0x00 response from the camera",
                                       received,
                                       "",
                                   }));
    EXPECT_THAT(session.names(), IsEmpty());
    EXPECT_THAT(session.camera.card(), IsEmpty());
}

TEST(Transfer, FilesOfEverySizeArriveByteForByte)
{
    Card card;
    // The sizes lie around the 512 data bytes of a packet and its 514 bytes on the wire, with an
    // empty file, two full packets and a length beyond 16 bits.
    for (const std::size_t size : {0, 1, 511, 512, 513, 514, 515, 1024, 70000})
        card.push_back(picture(card.size() + 1, size));
    Session session(card, {.debugLog = false});
    session.connect();
    session.choose(idSelectAll);
    session.choose(idTransfer);

    EXPECT_EQ(namesIn("pictures"), session.names());
    for (const simulator::Picture& each : card)
        EXPECT_EQ(readFile("pictures/" + each.name), contentsOf(each)) << each.name;
    EXPECT_THAT(session.camera.card(), SizeIs(card.size()));
}

TEST(Transfer, DirectoryIsUsedAsStored)
{
    Session session(cardOf(1));
    session.connect();
    // The setting is put before the file name without a separator being added, so the second value
    // ends in the prefix "a-" inside pictures. The first shows that backslashes count as
    // separators.
    for (const std::string& directory : {".\\pictures\\"s, fs::absolute("pictures/a-").string()}) {
        session.settings().directory = directory;
        session.request(cmdTransferImage, 1);
    }
    EXPECT_THAT(namesIn("pictures"), ElementsAre("IMG00001.JPG", "a-IMG00001.JPG"));
}

TEST(Transfer, DateOutsideTheCalendarLeavesTheFileDatedToday)
{
    Card card = cardOf(1);
    // Day 30 of month 2 fits the bit fields but is no real date.
    card[0].date = 21 << 9 | 2 << 5 | 30;
    Session session(card);
    session.connect();
    session.request(cmdTransferImage, 1);
    EXPECT_GE(fs::last_write_time(firstFile), fs::last_write_time("zemvo.ini"));
}

TEST(Transfer, TargetThatCannotBeWrittenIsRefusedBeforeAnythingIsSent)
{
    Session session(cardOf(1));
    session.connect();
    // Runs one transfer that must fail on opening with this code. Nothing may have reached the
    // camera, and the directory must list the same names as before.
    const auto expectRefusal = [&](int rc) {
        const Lines before = namesIn("pictures");
        session.request(cmdTransferImage, 1);
        EXPECT_THAT(session.takeLog(),
                    ElementsAre(_, "Could not open the file.",
                                "...ERROR: DosOpen() returned rc==" + std::to_string(rc),
                                "Unable to transfer file."));
        EXPECT_THAT(session.camera.takeReceived(), IsEmpty());
        EXPECT_EQ(namesIn("pictures"), before);
    };

    FileHandle otherWriter;
    ASSERT_EQ(DosOpen(firstFile, otherWriter), noError);
    DosWrite(otherWriter, bytesOf("earlier"));
    // The file exists and overwriting is off, which gives EEXIST. With overwriting on, the handle
    // still open elsewhere gives EWOULDBLOCK.
    expectRefusal(EEXIST);
    session.settings().overwriteDuplicates = 1;
    expectRefusal(EWOULDBLOCK);
    DosClose(otherWriter);
    fs::permissions(firstFile, fs::perms::owner_read);
    expectRefusal(EACCES);
    EXPECT_EQ(readFile(firstFile), "earlier");

    fs::remove(firstFile);
    fs::create_directory(firstFile);
    expectRefusal(EISDIR);
    fs::remove(firstFile);
    fs::permissions("pictures", fs::perms::owner_read | fs::perms::owner_exec);
    expectRefusal(EACCES);
    session.settings().directory = "missing\\";
    expectRefusal(ENOENT);
}

TEST(Transfer, OverwritingKeepsTheFilesPermissions)
{
    Session session(cardOf(1));
    session.connect();
    session.settings().overwriteDuplicates = 1;
    writeFile(firstFile, std::string(9000, 'x'));
    // The new content is renamed over the old file, so the permissions have to be carried over, or
    // a private file could become readable by others.
    const fs::perms confidential = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(firstFile, confidential);
    session.request(cmdTransferImage, 1);
    EXPECT_EQ(readFile(firstFile), contentsOf(picture(1)));
    EXPECT_EQ(fs::status(firstFile).permissions(), confidential);
}

TEST(Transfer, FileThatAppearsMeanwhileIsNotReplaced)
{
    // EINVAL is the answer of a file system that can only rename unconditionally.
    for (const int answer : {0, EINVAL}) {
        Session session(cardOf(2));
        session.connect();
        session.settings().deleteAfterTransfer = 1;
        // A result of 0 lets the call proceed, another value is its error. EINVAL forces a
        // different way of saving, which must refuse a taken name as well.
        const DiskWatch watch(
            [&](const std::string& call) { return call == "rename unless taken" ? answer : 0; });
        // The newcomer is written after the check at opening has passed. It happens once, so the
        // second picture is saved and erased as usual.
        session.camera.interfere(
            once(0x9A, Step::completion, [](auto&) { writeFile(firstFile, "newcomer"); }));
        session.choose(idSelectAll);
        session.choose(idTransfer);

        EXPECT_THAT(session.takeLog(),
                    IsSupersetOf({"Unable to save the file.", "...ERROR: rc==17"}));
        EXPECT_EQ(readFile(firstFile), "newcomer");
        EXPECT_THAT(session.names(), ElementsAre("IMG00001.JPG"));
        EXPECT_THAT(namesIn("pictures"), ElementsAre("IMG00001.JPG", "IMG00002.JPG"));
        EXPECT_EQ(readFile("pictures/IMG00002.JPG"), contentsOf(picture(2)));
    }
}

TEST(Transfer, LeftoverOfAKilledProcessDoesNotHinderIt)
{
    Session session(cardOf(1));
    session.connect();
    const std::string leftover = ".IMG00001.JPG." + std::to_string(::getpid()) + "-0.part";
    // The name holds this process's id, as an earlier process with the same id would have left it.
    // Opening the link for writing would follow it and create "outside".
    fs::create_symlink("../outside", "pictures/" + leftover);
    session.request(cmdTransferImage, 1);
    EXPECT_EQ(readFile(firstFile), contentsOf(picture(1)));
    EXPECT_FALSE(fs::exists("outside"));
}

TEST(Transfer, NothingIsErasedUnlessEveryStepOfSavingSucceeded)
{
    // The order in which saving makes its calls. The data is flushed before the rename, so that
    // the name cannot come to stand for content that never reached the disk.
    const Lines steps{"flush file", "close file", "rename", "flush renamed file",
                      "flush directory"};
    for (const std::string& failing : steps) {
        SCOPED_TRACE(failing);
        Session session(cardOf(1));
        session.connect();
        session.settings().overwriteDuplicates = session.settings().deleteAfterTransfer = 1;
        writeFile(firstFile, "earlier");
        Lines calls;
        const DiskWatch watch(
            [&](const std::string& call) { return calls.emplace_back(call) == failing ? EIO : 0; });
        session.request(cmdTransferImage, 1);

        const Lines log = session.takeLog();
        EXPECT_THAT(
            Lines(log.end() - 3, log.end()),
            ElementsAre("Unable to save the file.", "...ERROR: rc==5", "Unable to transfer file."));
        EXPECT_THAT(session.camera.card(), SizeIs(1));
        EXPECT_THAT(namesIn("pictures"), ElementsAre("IMG00001.JPG"));
        EXPECT_EQ(calls, Lines(steps.begin(), steps.begin() + std::ssize(calls)));
        // More than three calls mean that the rename went through. If "flush renamed file" fails,
        // four were made and the new content is in place, yet the picture must stay on the card.
        const bool renamed = calls.size() > 3;
        EXPECT_EQ(readFile(firstFile), renamed ? contentsOf(picture(1)) : "earlier");
    }
}

TEST(Transfer, DirectoryThatCannotBeFlushedAtAllIsNoFailure)
{
    Session session(cardOf(1));
    session.connect();
    // EINVAL says that the file system does not support the call, unlike EIO in the test above,
    // which reports a real failure.
    const DiskWatch watch(
        [](const std::string& call) { return call == "flush directory" ? EINVAL : 0; });
    session.request(cmdTransferImage, 1);
    EXPECT_THAT(session.takeLog(), Contains("Finished transfering file."));
}

TEST(Transfer, FullDiskLosesNothing)
{
    Session session(cardOf(1, 60000));
    session.connect();
    session.settings().overwriteDuplicates = session.settings().deleteAfterTransfer = 1;
    writeFile(firstFile, "earlier");
    {
        // No file may grow beyond 50000 bytes, which acts like a disk that fills up before the
        // 60000 are written. The block lifts the limit before the results are checked.
        const Limit limit(RLIMIT_FSIZE, 50000);
        session.request(cmdTransferImage, 1);
    }
    EXPECT_THAT(session.takeLog(),
                IsSupersetOf({"Unable to save the file.", "...ERROR: wrote 50000 of 60000 bytes"}));
    EXPECT_EQ(session.statusText(), "Unable to transfer file.");
    EXPECT_THAT(namesIn("pictures"), ElementsAre("IMG00001.JPG"));
    EXPECT_EQ(readFile(firstFile), "earlier");
    EXPECT_THAT(session.camera.card(), SizeIs(1));
}

TEST(Transfer, AbsurdSizeFailsThatTransferOnly)
{
    constexpr long gibibyte = 1024L * 1024; // in KiB
    Card card = cardOf(3);
    card[0].claimedSize = 512 * 1024 * 1024;
    card[2].claimedSize = 0xFFFFFFFF;
    Session session(card);
    session.settings().timeout = 1;
    session.connect();

    // The peak of resident memory, in KiB. The bound below comes to 393216 KiB or 384 MiB, so
    // filling memory for the claimed 512 MiB would exceed it.
    const long peakBefore = statusFigure("self", "VmHWM");
    session.request(cmdTransferImage, 1);
    EXPECT_EQ(session.statusText(), "Unable to transfer file.");
    // Well short of the half gibibyte claimed, but with room for a sanitizer's bookkeeping.
    EXPECT_LT(statusFigure("self", "VmHWM") - peakBefore, gibibyte * 3 / 8);
    {
        // The figures are in KiB and the limit in bytes, hence the factor. One GiB above the
        // present size leaves room for normal work but not for 4294967295 bytes.
        const Limit limit(RLIMIT_AS, (statusFigure("self", "VmSize") + gibibyte) * 1024);
        session.request(cmdTransferImage, 3);
    }
    EXPECT_THAT(session.takeLog(), Contains("...ERROR: not enough memory for 4294967295 bytes"));
    // The camera may still be busy with the broken transfer, and a request sent too soon could
    // fail.
    waitUntil([&] { return session.camera.isListening(); });
    session.request(cmdTransferImage, 2);
    EXPECT_THAT(namesIn("pictures"), ElementsAre("IMG00002.JPG"));
}

TEST(Transfer, HostileNamesAreRefused)
{
    Card card;
    // The names hold a path separator, a drive colon, a NUL, a line break or DEL. The s suffix
    // keeps the NUL and what follows it inside the string.
    for (const std::string& name : {"../00001.JPG"s, "..\\00002.JPG"s, "C:A00003.JPG"s,
                                    "IMG00004.J\0G"s, "IM\n00005.JPG"s, "IM\17700006.JPG"s})
        card.push_back({name, noise(10, 1)});
    Session session(card);
    session.connect();
    for (std::uint32_t number = 1; number <= card.size(); ++number) {
        session.request(cmdTransferImage, number);
        EXPECT_THAT(session.takeLog(),
                    ElementsAre(_, "Could not open the file.", "Unable to transfer file."));
    }
    EXPECT_THAT(session.camera.takeReceived(), IsEmpty());
    EXPECT_THAT(namesIn("pictures"), IsEmpty());
}

TEST(Transfer, OddButPlainNameKeepsItsBytes)
{
    // Bytes above 0x7F, a percent sign and blanks must reach the disk unchanged. The only digit
    // makes this picture number 7.
    const std::string name = "\x81\xFF% 7   .J G";
    Session session({{name, noise(10, 1)}});
    session.connect();
    session.request(cmdTransferImage, 7);
    EXPECT_THAT(namesIn("pictures"), ElementsAre(name));
}

TEST(Transfer, FailedEraseAfterwardsShowsNoFailure)
{
    Session session(cardOf(1));
    session.connect();
    session.settings().deleteAfterTransfer = 1;
    // The answer 0xD1 arrives as 0xC1, so the erase fails after the file has been saved. That is
    // logged, but the status line stays empty because the transfer itself succeeded.
    session.camera.interfere(once(0x9D, Step::commandAnswer, flipMiddleByte));
    session.request(cmdTransferImage, 1);
    EXPECT_THAT(session.takeLog(), Contains("...ERROR: camera replied with 0xC1"));
    EXPECT_EQ(session.statusText(), "");
    EXPECT_THAT(session.names(), SizeIs(1));
}

TEST(Delete, ErasesTheChosenPictureEvenWhenNamesGiveOneNumber)
{
    // The digits give 7 for three of the names, so they cannot tell the pictures apart. The third
    // goes by 100001 in the log, while the camera is sent the file name.
    Session session(
        {{"IMG00007.JPG", {}}, {"PIC00007.JPG", {}}, {"IMG00007.TXT", {}}, {"IMG00008.JPG", {}}});
    session.connect();
    // A new cursor already stands on the first object, so two steps lead to the third.
    ICnrCtl::ObjectCursor third(session.window->container);
    third.setToNext();
    third.setToNext();
    session.window->container.setEmphasis(third.current(), true);
    session.choose(idDelete);

    EXPECT_EQ(session.takeLog().front(), "Deleting the image 100001 from the camera.");
    EXPECT_EQ(session.camera.takeReceived(),
              wire::join({wire::command(0x9D), wire::namePacket("IMG00007.TXT")}));
    EXPECT_THAT(session.names(), ElementsAre("IMG00007.JPG", "PIC00007.JPG", "IMG00008.JPG"));
}

} // namespace
