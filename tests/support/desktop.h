// Other processes, and a desktop of their own for them to run on.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

using Arguments = std::vector<std::string>;

// Raises an error that names `what` if the condition never comes to hold.
void pollUntil(const std::string& what, const std::function<bool()>& condition);

// A child process, whose standard output can be read. It is ended when the object goes.
class Process {
public:
    enum class Errors { shown, hidden };

    explicit Process(const Arguments& command, Errors errors = Errors::shown);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t id() const { return pid; }

    // Waits for it. Empty at the end of the output.
    std::optional<std::string> readLine() const;

    // Waits for the end. As in a shell, 128 and more stands for a signal.
    int exitStatus();

private:
    pid_t pid = 0;
    int output = -1;
    std::optional<int> status;
};

// The lines that a command prints, whether it succeeds or not.
std::vector<std::string> outputOf(const Arguments& command);

// A built program, read while we may: an ordinary user may not get into the build directory.
class Executable {
public:
    explicit Executable(const std::filesystem::path& path);

    // Copies it into the current directory, and returns the command that starts it there.
    Arguments install() const;

private:
    std::string name;
    std::string image;
};

// Xvfb with openbox. Processes started from now on use it.
class Desktop {
public:
    static constexpr int height = 900;

    Desktop();

    static bool hasWindow(const std::string& title);
    static void waitForFocus(const std::string& title);
    static void activate(const std::string& title);
    static void press(const Arguments& keys);
    static void type(const std::string& text);

    // As the window manager's close button does.
    static void close(const std::string& title);

private:
    Process server;
    std::optional<Process> windowManager;
};
