// What the built program costs to start, to hold and to leave running.
#include "bench/bench.h"
#include "tests/support/fixtures.h"
#include "tests/support/scratch.h"

#include <atomic>
#include <future>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

constexpr double kibibyte = 1024;

// Tells when the window manager has taken on a window, without polling beside the measurement.
class WindowWatch {
public:
    WindowWatch()
    {
        // With no window left over, the first one listed later belongs to the program that is
        // about to start.
        pollUntil("an empty desktop", [] { return outputOf({"wmctrl", "-l"}).empty(); });
        spy.emplace(Arguments{"xprop", "-root", "-spy", "_NET_CLIENT_LIST"});
        // The spy first prints the list as it stands. Reading that line here leaves only changes
        // for waitForWindow.
        spy->readLine();
    }

    Clock::time_point waitForWindow() const
    {
        // Window ids are printed in hexadecimal, so a line without "0x" reports an empty list and
        // is skipped.
        while (spy->readLine().value().find("0x") == std::string::npos) {
        }
        return Clock::now();
    }

private:
    std::optional<Process> spy;
};

// The probe opens and closes the port. The next to open it is the automatic Connect, which is
// chosen as soon as the menus have been enabled.
std::future<Clock::time_point> whenOpenedAgain(const std::string& device)
{
    // The watch is in place before the function returns, so a program started afterwards cannot
    // open the port unnoticed.
    const int watch = ::inotify_init1(IN_CLOEXEC);
    ::inotify_add_watch(watch, device.c_str(), IN_OPEN | IN_CLOSE);
    return std::async(std::launch::async, [watch] {
        inotify_event event{};
        // A watch on a single file gives events without a name, so each one fits the plain struct.
        // Closes are watched too because identical unread events in a row are merged: the close
        // between them keeps the two opens apart.
        for (int opened = 0; opened < 2 && ::read(watch, &event, sizeof event) > 0;)
            opened += (event.mask & IN_OPEN) != 0 ? 1 : 0;
        const auto time = Clock::now();
        ::close(watch);
        return time;
    });
}

// The program, connecting by itself to a camera with this many pictures.
class Running {
public:
    Running(const Executable& zemvo, unsigned pictures) : camera(cardOf(pictures, 0))
    {
        linkPort("COM1", camera.devicePath());
        storeAutomaticConnection(9600);
        camera.interfere([this](const simulator::Message& message) {
            // Each message overwrites the flag, so it is true only while the completion of the
            // 0x4A exchange is the latest message.
            listed = message.command == 0x4A && message.step == simulator::Step::completion;
        });
        // Installation and the watch come before the clock is read, so the measured time holds
        // only the program's own start.
        const Arguments command = zemvo.install();
        menusEnabled = whenOpenedAgain(camera.devicePath());
        started = Clock::now();
        process.emplace(command);
    }

    void waitUntilListed() const
    {
        pollUntil("the picture list", [&] { return listed.load(); });
    }

    // Members are destroyed from the last to the first: the process, then the camera, and only
    // then the flag that the camera's callback writes.
    Clock::time_point started;
    std::future<Clock::time_point> menusEnabled;
    std::atomic<bool> listed = false;
    simulator::Camera camera;
    std::optional<Process> process;
};

// How often the process's threads have left the processor. It stands still while none wakes.
long wakings(const Process& process)
{
    const std::string tasks = std::to_string(process.id()) + "/task/";
    long count = 0;
    // A thread that has ended is no longer listed, and its count drops out of the sum.
    for (const std::string& thread : namesIn("/proc/" + tasks)) {
        count += statusFigure(tasks + thread, "voluntary_ctxt_switches") +
                 statusFigure(tasks + thread, "nonvoluntary_ctxt_switches");
    }
    return count;
}

double residentBytesAtRest(const Process& process)
{
    std::this_thread::sleep_for(2s);
    // The kernel gives VmRSS in units of 1,024 bytes: 20,000 becomes 20,480,000 bytes, printed as
    // 20.5 MB.
    return kibibyte * static_cast<double>(statusFigure(std::to_string(process.id()), "VmRSS"));
}

} // namespace

void measureStart(const Executable& zemvo, const Executable& emptyWindow)
{
    std::vector<double> ours;
    std::vector<double> empty;
    // The odd number of rounds gives the median a true middle, the eleventh of the sorted times.
    for (int round = 0; round < 21; ++round) {
        {
            // This block must end before the next WindowWatch is built, since that one waits for
            // an empty desktop.
            const WindowWatch watch;
            Running running(zemvo, 0);
            const auto shown = watch.waitForWindow();
            running.waitUntilListed();
            // The start is over when both the window is listed and the port has been opened again,
            // so the later moment counts.
            ours.push_back(
                millisecondsBetween(running.started, std::max(shown, running.menusEnabled.get())));
        }
        const WindowWatch watch;
        const Arguments command = emptyWindow.install();
        const auto started = Clock::now();
        const Process process(command);
        watch.waitForWindow();
        process.readLine();
        empty.push_back(millisecondsBetween(started, Clock::now()));
    }
    printRow("start until the menus are enabled", amount(median(ours), 1, " ms"),
             amount(median(empty), 1, " ms, empty window"),
             amount(median(ours) / median(empty), 2, "x"), "1.5x or less");
}

void measureFootprint(const Executable& zemvo, const Executable& emptyWindow)
{
    constexpr unsigned manyPictures = 10000;
    // The temporary process lives until the end of this statement, so it is running while it is
    // measured and gone before the next program starts.
    const double reference = residentBytesAtRest(Process(emptyWindow.install()));

    std::optional<Running> running(std::in_place, zemvo, manyPictures);
    running->waitUntilListed();
    const double full = residentBytesAtRest(*running->process);

    // Destroys the first program and its camera before building the second, so the two never share
    // COM1.
    running.emplace(zemvo, 0);
    running->waitUntilListed();
    const double empty = residentBytesAtRest(*running->process);
    const long wakingsBefore = wakings(*running->process);
    std::this_thread::sleep_for(5s);

    printRow("memory with an empty card", amount(empty / 1e6, 1, " MB"),
             amount(reference / 1e6, 1, " MB, empty window"),
             "+" + amount((empty - reference) / 1e6, 1, " MB"), "+10 MB");
    // The difference between the two cards leaves out what the program takes without pictures: 220
    // MB more for 10,000 pictures gives 22,000 B each.
    const double each = (full - empty) / manyPictures;
    printRow("memory for each picture", amount(each, 0, " B"), "20736 B, its thumbnail",
             amount(each / 1e3, 1, " KB"), "22 KB");
    const QString woken = QString::number(wakings(*running->process) - wakingsBefore);
    printRow("wakings in 5 s, connected and idle", woken, "none", woken, "0");
}
