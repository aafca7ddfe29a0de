// An ordinary user and a directory to work in.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Root passes every permission check, so a run as root goes on as "nobody". Call this first.
void becomeOrdinaryUser();

// A new current directory, removed afterwards. It holds a folder "pictures" and a dangling COM1
// link, which keeps the program away from the machine's own ports.
class Scratch {
public:
    Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch();

private:
    std::filesystem::path directory;
};

void linkPort(const std::string& portName, const std::string& device);

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& contents);

// Sorted, hidden files included.
std::vector<std::string> namesIn(const std::filesystem::path& directory);

std::vector<std::string> linesOf(const std::string& text);

// A figure of /proc/PROCESS/status, such as "VmRSS" (in KiB).
long statusFigure(const std::string& process, const std::string& name);
