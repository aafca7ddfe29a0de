/*
 * Starts child processes with their output on a pipe, and uses them to run and operate a private X
 * display. Desktop starts Xvfb, learns the display number from its output, puts it into this
 * process's environment and then starts openbox. The functions for windows and keys run wmctrl and
 * xdotool, which find the display through that environment, so a Desktop must exist first. Windows
 * react in their own time, hence the polling around these commands.
 */
#include "tests/support/desktop.h"

#include "tests/support/scratch.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

void pollUntil(const std::string& what, const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + 45s;
    while (!condition()) {
        // The deadline is looked at after a failed check, so the condition is tried at least once
        // and a slow one can run past the 45 seconds.
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("waited in vain for " + what);
        std::this_thread::sleep_for(10ms);
    }
}

Process::Process(const Arguments& command, Errors errors)
{
    std::array<int, 2> ends{};
    // Close-on-exec keeps both ends out of other children. One that inherited the writing end
    // would hold the pipe open, and readLine would not see the end of the output. The copy made on
    // standard output does not carry the flag.
    if (::pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    output = ends[0];

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    if (errors == Errors::hidden)
        ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> words;
    for (const std::string& word : command)
        words.push_back(const_cast<char*>(word.c_str()));
    // The argument list must end with a null pointer. The others point into command, which
    // outlives the call.
    words.push_back(nullptr);
    // The error is returned, not left in errno. The parent closes its writing end afterwards, or
    // the pipe would never report its end.
    const int error = ::posix_spawnp(&pid, words[0], &actions, nullptr, words.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), command[0]);
}

Process::~Process()
{
    // A status means that the child has been reaped, and its number may already belong to another
    // process.
    if (!status) {
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
    }
    ::close(output);
}

std::optional<std::string> Process::readLine() const
{
    std::string line;
    // Reading byte by byte takes nothing beyond the newline, so the next call starts at the next
    // line. A last piece without a newline is dropped.
    for (char character = 0; ::read(output, &character, 1) == 1; line += character) {
        if (character == '\n')
            return line;
    }
    return std::nullopt;
}

int Process::exitStatus()
{
    pollUntil("a process to end", [&] {
        // A child can be reaped once, so the status is kept and later calls return it. An end by
        // SIGTERM, signal 15, gives 143.
        if (int raw = 0; !status && ::waitpid(pid, &raw, WNOHANG) == pid)
            status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        return status.has_value();
    });
    return *status;
}

std::vector<std::string> outputOf(const Arguments& command)
{
    const Process process(command, Process::Errors::hidden);
    std::vector<std::string> lines;
    while (const auto line = process.readLine())
        lines.push_back(*line);
    return lines;
}

Executable::Executable(const std::filesystem::path& path)
    : name(path.filename()), image(readFile(path))
{
}

Arguments Executable::install() const
{
    // A copy that is already there is kept, as a program that is running cannot be opened for
    // writing.
    if (!std::filesystem::exists(name)) {
        writeFile(name, image);
        std::filesystem::permissions(name, std::filesystem::perms::owner_all);
    }
    // Without a slash the name would be searched for in PATH.
    return {"./" + name};
}

// With -displayfd the server picks a free display and prints its number on standard output. The
// window manager is declared after the server and so is ended before it.
Desktop::Desktop()
    : server({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
              "1280x" + std::to_string(height) + "x24"},
             Process::Errors::hidden)
{
    const auto display = server.readLine();
    if (!display)
        throw std::runtime_error("Xvfb did not start");
    ::setenv("DISPLAY", (":" + *display).c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    // The user's own desktop is to have no say in it.
    for (const char* name : {"WAYLAND_DISPLAY", "SESSION_MANAGER", "XDG_CURRENT_DESKTOP",
                             "QT_SCALE_FACTOR", "QT_QPA_PLATFORMTHEME", "QT_IM_MODULE"})
        ::unsetenv(name);
    for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        ::setenv(name, std::filesystem::current_path().c_str(), 1);

    windowManager.emplace(Arguments{"openbox", "--startup", "echo ready"}, Process::Errors::hidden);
    // An empty line result also differs from "ready", so the end of the output enters the loop and
    // raises the error. Other lines are skipped.
    for (auto line = windowManager->readLine(); line != "ready"; line = windowManager->readLine()) {
        if (!line)
            throw std::runtime_error("openbox did not start");
    }
}

bool Desktop::hasWindow(const std::string& title)
{
    // The title is the last thing on a line of the list. Comparing the end means that "Log" also
    // matches a window called "Debug Log".
    return std::ranges::any_of(outputOf({"wmctrl", "-l"}),
                               [&](const std::string& line) { return line.ends_with(title); });
}

void Desktop::waitForFocus(const std::string& title)
{
    pollUntil("the focus in " + title, [&] {
        return outputOf({"xdotool", "getwindowfocus", "getwindowname"}) == Arguments{title};
    });
}

void Desktop::activate(const std::string& title)
{
    // outputOf does not report failure, so a request for a window that is not there yet would be
    // lost unnoticed.
    pollUntil(title, [&] { return hasWindow(title); });
    outputOf({"wmctrl", "-F", "-a", title});
    waitForFocus(title);
}

void Desktop::press(const Arguments& keys)
{
    Arguments command{"xdotool", "key"};
    command.insert(command.end(), keys.begin(), keys.end());
    outputOf(command);
}

void Desktop::type(const std::string& text)
{
    outputOf({"xdotool", "type", text});
}

// Asks for the window to be closed and returns without waiting until it is gone.
void Desktop::close(const std::string& title)
{
    pollUntil(title, [&] { return hasWindow(title); });
    outputOf({"wmctrl", "-F", "-c", title});
}
