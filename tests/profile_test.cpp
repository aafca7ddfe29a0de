/*
 * Each test runs in a fresh scratch directory, where it puts a chosen text into zemvo.ini or
 * starts without one, then lets IProfile or ConnectionSettings read or change it. The results are
 * checked as values and as exact bytes on disk. The helpers load and open construct a new IProfile
 * per call, so what one call stores reaches the next through the file, not through a shared
 * object.
 */
#include "app/settings/connection_settings.h"
#include "platform/core/exception.h"
#include "tests/support/limit.h"
#include "tests/support/scratch.h"

#include <gmock/gmock.h>

#include <numeric>
#include <thread>

using namespace testing;
namespace fs = std::filesystem;

namespace {

const std::string requiredSettings = "[Connection Settings]\n"
                                     "COM Port=%0C%00%00%00\n"
                                     "BAUD Rate=%00%c2%01%00\n"
                                     "Directory=100% sure\n"
                                     "Delete After Transfer=%FF%FF%FF%FF\n"
                                     "Overwrite Duplicates=%01%00%00%00\n"
                                     "Automatically Connect=A%00%00%00\n";

class Profile : public Test {
protected:
    static ConnectionSettings load()
    {
        IProfile profile("zemvo.ini");
        return ConnectionSettings(profile);
    }

    static IProfile open(const std::string& application)
    {
        IProfile profile("zemvo.ini");
        profile.setDefaultApplication(application);
        return profile;
    }

    Scratch scratch;
};

TEST_F(Profile, FirstStartCreatesAnEmptyFileAndSavesTheDefaults)
{
    ConnectionSettings settings = load();
    EXPECT_EQ(fs::file_size("zemvo.ini"), 0U);
    settings.save();
    // The defaults can be read off in the same form: %80%25%00%00 is 0x2580, a rate of 9600.
    EXPECT_EQ(readFile("zemvo.ini"), "[Connection Settings]\n"
                                     "COM Port=%01%00%00%00\n"
                                     "BAUD Rate=%80%25%00%00\n"
                                     "Directory=.\\\n"
                                     "Delete After Transfer=%00%00%00%00\n"
                                     "Overwrite Duplicates=%00%00%00%00\n"
                                     "Automatically Connect=%00%00%00%00\n"
                                     "Timeout=%05%00%00%00\n"
                                     "Extended Buffer=%00%00%00%00\n");
}

TEST_F(Profile, SettingsAreKeptAsReadAndTwoAreOptional)
{
    const auto valuesOf = [](const ConnectionSettings& s) {
        return std::tuple(s.comPort, s.baudRate, s.directory, s.deleteAfterTransfer,
                          s.overwriteDuplicates, s.automaticallyConnect, s.timeout,
                          s.extendedBuffer);
    };
    writeFile("zemvo.ini", requiredSettings);
    // Timeout and Extended Buffer are absent, so their defaults 5 and 0 appear. The flags -1 and
    // 65 come back as stored, not reduced to 1.
    EXPECT_THAT(valuesOf(load()), FieldsAre(12, 115200, "100% sure", -1, 1, 65, 5, 0));

    // The stored timeout is 0x00010009, yet 9 is expected: the upper 16 bits do not survive. The
    // last line has no newline and must still be read.
    writeFile("zemvo.ini", requiredSettings + "Timeout=%09%00%01%00\nExtended Buffer=%07%00%00%00");
    load().save();
    EXPECT_THAT(valuesOf(load()), FieldsAre(12, 115200, "100% sure", -1, 1, 65, 9, 7));
}

TEST_F(Profile, DamageRaisesAnErrorAndLeavesTheFileAlone)
{
    // The last case gives its length, 10, because the text holds zero bytes and would otherwise
    // end at the first of them.
    const std::pair<std::string, std::string> cases[] = {
        {"[Connection Settings]\nCOM Port=%01%00%00%00\n",
         R"("BAUD Rate" of "Connection Settings")"},
        {"[Connection Settings]\nCOM Port=1\n", "not a 4-byte integer"},
        {requiredSettings + "no key here\n", "line 8"},
        {"key=before any application\n", "line 1"},
        {std::string("\xFF\xFF\0\0binary", 10), "line 1"},
    };
    for (const auto& [contents, reason] : cases) {
        writeFile("zemvo.ini", contents);
        EXPECT_THAT(load,
                    ThrowsMessage<IException>(AllOf(HasSubstr("zemvo.ini"), HasSubstr(reason))));
        EXPECT_EQ(readFile("zemvo.ini"), contents);
    }
    // A write to a damaged file must not replace it either. The error may come from opening or
    // from adding, as both are in the statement.
    writeFile("zemvo.ini", "damaged");
    EXPECT_THROW(open("A").addOrReplaceElementWithKey("key", 1), IException);
    EXPECT_EQ(readFile("zemvo.ini"), "damaged");
}

TEST_F(Profile, TextKeepsEveryByte)
{
    // All 256 byte values are followed by text that looks like an escape, a line end and an
    // application heading. None of it may be interpreted when it is read back.
    std::string text(256, '\0');
    std::iota(text.begin(), text.end(), '\0');
    text += "%41\n[B]\n";
    open("A").addOrReplaceElementWithKey("key", text);
    EXPECT_EQ(open("A").elementWithKey("key"), text);
}

TEST_F(Profile, WriteChangesOneLineAlsoBehindALink)
{
    writeFile("real.ini", "[A]\nkey=%41\n\n[B]\nkey=old\nkey2=x\n");
    fs::create_symlink("real.ini", "zemvo.ini");
    open("B").addOrReplaceElementWithKey("key", "new");
    // The new key belongs after the last key of [A], ahead of the blank line. -2 is 0xFFFFFFFE,
    // hence %FE%FF%FF%FF.
    open("A").addOrReplaceElementWithKey("more", -2);
    EXPECT_EQ(readFile("real.ini"), "[A]\nkey=%41\nmore=%FE%FF%FF%FF\n\n[B]\nkey=new\nkey2=x\n");
}

TEST_F(Profile, FailedWriteKeepsTheEarlierFile)
{
    writeFile("zemvo.ini", requiredSettings);
    // Comparing the names later shows whether the failed save left a temporary file behind.
    const auto before = namesIn(".");
    bool raised = false;
    try {
        // The settings are longer than 20 bytes, so the write cannot complete. The limit ends with
        // the try block, before the checks run.
        const Limit limit(RLIMIT_FSIZE, 20);
        load().save();
    } catch (const IException&) {
        raised = true;
    }
    EXPECT_TRUE(raised);
    EXPECT_EQ(readFile("zemvo.ini"), requiredSettings);
    EXPECT_EQ(namesIn("."), before);
}

TEST_F(Profile, TwoWritersAtOnceLoseNothing)
{
    const auto write = [](IProfile profile) {
        for (int key = 0; key < 10; ++key)
            profile.addOrReplaceElementWithKey(std::to_string(key), key);
    };
    std::thread other(write, open("A"));
    write(open("B"));
    other.join();
    // Two headings and twice ten keys make 22 lines. A writer that put back its own earlier view
    // of the file would drop lines of the other.
    EXPECT_THAT(linesOf(readFile("zemvo.ini")), SizeIs(22));
}

} // namespace
