// The program's connection to the desktop, and the message loop of the main thread. One is made
// on the main thread before any window.
#pragma once

#include <memory>

class ICurrentApplication {
public:
    ICurrentApplication();
    ~ICurrentApplication();

    // Runs until the frame without an owner is closed. An exception raised in a handler ends the
    // loop too and is raised again from here.
    void run();

    // Ends the process at once, whatever the other threads are doing. Nothing is destroyed.
    [[noreturn]] void exit(int status);

private:
    struct Desktop;
    std::unique_ptr<Desktop> desktop;
};
