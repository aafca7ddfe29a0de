// Watches the system calls that make a file in "pictures" durable, and lets them fail. The linker
// puts it between the test program and the C library; the program knows nothing of it.
#pragma once

#include <functional>
#include <string>

class DiskWatch {
public:
    // Is told "flush file", "close file", "rename", "rename unless taken", "flush renamed file" or
    // "flush directory", on the thread that makes the call. Answers the errno to fail with, or 0.
    using Watcher = std::function<int(const std::string& call)>;

    explicit DiskWatch(Watcher watcher);
    DiskWatch(const DiskWatch&) = delete;
    DiskWatch& operator=(const DiskWatch&) = delete;
    ~DiskWatch();
};
