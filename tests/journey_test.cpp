// The built program, worked by keyboard as an ordinary user on a desktop with a window manager.
//
// Each menu choice is awaited before the next key: an open menu holds the keyboard, and keys that
// the X server has already sent its way are lost when it closes.
#include "platform/core/profile.h"
#include "tests/support/desktop.h"
#include "tests/support/fixtures.h"
#include "tests/support/scratch.h"

#include <gmock/gmock.h>

using namespace testing;
namespace fs = std::filesystem;

namespace {

const Executable program(ZEMVO_PATH);

const std::string mainTitle = "Zemvo Transfer Utility for OS/2";
const std::string optionsTitle = mainTitle + " - Options";
const std::string logTitle = mainTitle + " - Debug Log";
const std::string aboutTitle = mainTitle + " - About";
const std::string errorTitle = "Thread 1 exception error";

// Members are built in the order they are declared and destroyed in reverse, so the program's
// process object goes before the camera, the desktop and the scratch directory. The constructor
// body runs after all of them are built, when the camera already has a device path to link.
class Journey : public Test {
protected:
    Journey() { linkPort("COM2", camera.devicePath()); }

    // Runs before the members are destroyed, so the log of the last start can still be read.
    void TearDown() override
    {
        if (HasFailure())
            std::cout << "The log:\n" << readFile("ZEMVO.LOG");
    }

    void start()
    {
        // Lines left by an earlier start would satisfy waitForLog at once, before the new run had
        // got that far.
        fs::remove("ZEMVO.LOG");
        zemvo.emplace(program.install());
    }

    // Needs the debug log to be on.
    void startAndWaitFor(const std::string& logLine)
    {
        start();
        waitForLog(logLine);
        Desktop::activate(mainTitle);
    }

    void quit()
    {
        Desktop::close(mainTitle);
        EXPECT_EQ(zemvo->exitStatus(), 0);
    }

    // Counts whole lines since the last start, not since the last call. A message that was already
    // logged once needs times = 2 to await its next appearance.
    static void waitForLog(const std::string& line, int times = 1)
    {
        pollUntil('"' + line + "\" in the log", [&] {
            return std::ranges::count(linesOf(readFile("ZEMVO.LOG")), line) >= times;
        });
    }

    // Gives the corners in the order x1, y1, x2, y2, then the debug flag, which is the order the
    // tests compare with.
    static std::vector<int> storedMainWindow()
    {
        IProfile profile("zemvo.ini");
        profile.setDefaultApplication("Zemvo Main Window");
        std::vector<int> values;
        for (const char* key : {"x1", "y1", "x2", "y2", "debug"})
            values.push_back(profile.integerWithKey(key));
        return values;
    }

    // As the X server has it: left, top, width and height, with the window manager's decorations.
    static std::vector<int> mainFrame()
    {
        std::string frame;
        // A reparenting window manager puts the client window inside a frame of its own, so the
        // outer rectangle is that of the parent. The id follows the 18 characters of the label in
        // hexadecimal; stoul stops at the blank after it.
        for (const std::string& line : outputOf({"xwininfo", "-children", "-name", mainTitle})) {
            if (const auto at = line.find("Parent window id: "); at != std::string::npos)
                frame = std::to_string(std::stoul(line.substr(at + 18), nullptr, 16));
        }
        // An empty result equals no expected rectangle, so a poll goes on until the window has its
        // frame.
        if (frame.empty() || frame == "0")
            return {};
        std::vector<int> figures;
        // The absolute position is taken and the relative one passed over. xwininfo prints the
        // four lines in the order the callers expect.
        for (const std::string& line : outputOf({"xwininfo", "-id", frame})) {
            if (line.starts_with("  Absolute") || line.starts_with("  Width") ||
                line.starts_with("  Height"))
                figures.push_back(std::stoi(line.substr(line.find(':') + 1)));
        }
        return figures;
    }

    static std::string topmostTitle()
    {
        // The window manager lists its clients from bottom to top, so the last id on the line is
        // the topmost window.
        const std::string stack = outputOf({"xprop", "-root", "_NET_CLIENT_LIST_STACKING"}).at(0);
        return outputOf({"xdotool", "getwindowname", stack.substr(stack.rfind(' ') + 1)}).at(0);
    }

    Scratch scratch;
    Desktop desktop;
    simulator::Camera camera{cardOf(3)};
    std::optional<Process> zemvo;
};

TEST_F(Journey, UserSetsOptionsFetchesPicturesAndFindsTheSettingsAgain)
{
    storeMainWindow({50, 100, 850, 700}, true);
    startAndWaitFor("Looking for COM9");
    // The main window has just been activated, yet the log is expected to stay above it.
    pollUntil("the log above the main window", [] { return topmostTitle() == logTitle; });

    Desktop::press({"Menu", "o"});
    Desktop::waitForFocus(optionsTitle);
    // Neither window gives way to the close request: the keys below still reach the options, and
    // the log window is looked for again near the end.
    Desktop::close(optionsTitle);
    Desktop::close(logTitle);
    Desktop::press({"Tab", "space", "shift+Tab", "Right"});                // COM2, the only port
    Desktop::press({"Tab", "Right", "Down", "shift+Tab", "Right", "Tab"}); // 115200
    Desktop::type("pictures");
    Desktop::press({"Return"});
    waitForLog("Options accepted.");

    Desktop::activate(mainTitle);
    Desktop::press({"Menu", "c"});
    waitForLog("Connection established.");
    EXPECT_EQ(camera.rate(), 115200);

    // Selects the first two pictures, which is why the lines awaited for thumbnails and transfers
    // must each appear twice. The third picture stays on the card for the second run.
    Desktop::press({"space", "Down", "space", "alt+f", "r", "c"});
    waitForLog("...finished reading 20736 of 20736", 2);
    Desktop::press({"Menu", "g"});
    waitForLog("...finished reading 3456 of 3456", 2);

    Desktop::press({"alt+f", "t"});
    waitForLog("Finished transfering file.", 2);
    EXPECT_THAT(namesIn("pictures"), ElementsAre("IMG00001.JPG", "IMG00002.JPG"));
    EXPECT_EQ(readFile("pictures/IMG00002.JPG"), contentsOf(picture(2)));

    Desktop::press({"alt+s", "s"});
    waitForLog("Options saved.");
    Desktop::press({"alt+f", "e"});
    // The second of the two deletions is awaited, so both are under way or done before
    // disconnecting.
    waitForLog("Deleting the image 2 from the camera.");
    Desktop::press({"alt+f", "d"});
    waitForLog("Closing communication port.");
    EXPECT_THAT(camera.card(), ElementsAre(Field(&simulator::Picture::name, "IMG00003.JPG")));
    // Disconnecting takes the camera back from 115200 to 9600, the rate at which the next run
    // finds it.
    EXPECT_EQ(camera.rate(), 9600);
    EXPECT_TRUE(Desktop::hasWindow(logTitle));
    quit();

    // The second run sets no options. Port, rate and directory must come from the profile saved
    // above, and space selects the one picture left.
    startAndWaitFor("Looking for COM9");
    Desktop::press({"Menu", "c"});
    waitForLog("Connection established.");
    EXPECT_EQ(camera.rate(), 115200);
    Desktop::press({"space", "alt+f", "t"});
    waitForLog("Finished transfering file.");
    EXPECT_EQ(readFile("pictures/IMG00003.JPG"), contentsOf(picture(3)));
    quit();
}

TEST_F(Journey, RectangleSurvivesToThePixelAndMaximizingIsNotStored)
{
    // The profile counts y from the bottom of the screen, X from the top. With y2 = 460 the top
    // edge lies at height - 460; the width is 702 - 101 = 601 and the height 460 - 57 = 403.
    const std::vector stored{101, 57, 702, 460, 0};
    const std::vector onScreen{101, Desktop::height - 460, 601, 403};
    // The corners are stored in reverse order. The program must show the same rectangle and write
    // it back with the smaller values first.
    storeMainWindow({702, 460, 101, 57}, false);
    for (const bool maximize : {false, true}) {
        start();
        pollUntil("the stored rectangle", [&] { return mainFrame() == onScreen; });
        if (maximize) {
            // With -F the whole title must match; the other windows' titles begin with the same
            // words.
            outputOf({"wmctrl", "-F", "-r", mainTitle, "-b", "add,maximized_vert,maximized_horz"});
            pollUntil("a full screen", [&] { return mainFrame().at(3) == Desktop::height; });
        }
        quit();
        EXPECT_EQ(storedMainWindow(), stored);
    }
}

TEST_F(Journey, FirstStartCanBeClosedAtOnce)
{
    start();
    quit();
    EXPECT_THAT(storedMainWindow(), ElementsAre(_, _, _, _, 0));
}

TEST_F(Journey, ClosingInADownloadEndsAtOnceAndLeavesNoTrace)
{
    linkPort("COM1", camera.devicePath());
    storeAutomaticConnection(9600);
    storeMainWindow({50, 100, 850, 700}, true);
    // Packets count from 0 and carry 512 bytes, so withholding packet 1 stops the download after
    // the first 512 of 1300 bytes.
    camera.interfere(once(0x9A, simulator::Step::packet, withhold, 1));
    startAndWaitFor("Connection established.");
    Desktop::press({"space", "alt+f", "t"});
    waitForLog("Transfered 512 of 1300 bytes.");
    Desktop::press({"alt+h", "a"});
    Desktop::waitForFocus(aboutTitle);
    Desktop::activate(mainTitle);
    Desktop::press({"alt+s", "o"});
    Desktop::waitForFocus(optionsTitle);

    // Discards what the camera has received so far, so that the check after quit sees just the
    // bytes sent while closing.
    camera.takeReceived();
    quit();
    EXPECT_THAT(camera.takeReceived(), IsEmpty());
    EXPECT_THAT(namesIn("pictures"), IsEmpty());

    // The port was never closed, and must be free all the same.
    startAndWaitFor("Connection established.");
    waitForLog("sending auto-connect message");
    quit();
}

TEST_F(Journey, ErrorAtTheStartEndsInABox)
{
    // Either profile must stop the start before the main window appears, and must still hold the
    // same text after the box is dismissed.
    for (const char* profile : {"damaged\n", "[Zemvo Main Window]\nx1=%00%00%00%00\n"}) {
        writeFile("zemvo.ini", profile);
        start();
        Desktop::waitForFocus(errorTitle);
        EXPECT_FALSE(Desktop::hasWindow(mainTitle));
        Desktop::press({"Return"});
        EXPECT_EQ(zemvo->exitStatus(), 0);
        EXPECT_EQ(readFile("zemvo.ini"), profile);
    }
}

TEST_F(Journey, ErrorInAHandlerEndsInABox)
{
    storeMainWindow({50, 100, 850, 700}, true);
    fs::permissions("zemvo.ini", fs::perms::owner_read);
    // Closing the main window writes its rectangle, so it meets the read-only profile just as
    // saving the options does.
    const std::function<void()> waysToWrite[] = {[] {
                                                     Desktop::press({"Menu", "s"});
                                                 },
                                                 [] { Desktop::close(mainTitle); }};
    for (const auto& write : waysToWrite) {
        startAndWaitFor("Looking for COM9");
        write();
        Desktop::activate(errorTitle);
        Desktop::press({"Return"});
        EXPECT_EQ(zemvo->exitStatus(), 0);
        EXPECT_THAT(readFile("ZEMVO.LOG"), Not(HasSubstr("Options saved.")));
    }
}

} // namespace

int main(int argc, char** argv)
{
    InitGoogleMock(&argc, argv);
    // Root may write a read-only file, and ErrorInAHandlerEndsInABox would then meet no error.
    becomeOrdinaryUser();
    return RUN_ALL_TESTS();
}
