/*
 * Gives a test an unprivileged user and a current directory of its own, with helpers to read and
 * write files there. Scratch changes the current directory of the whole process, so relative names
 * given to the helpers lead into it, and two Scratch objects at once would disturb each other.
 */
#include "tests/support/scratch.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <grp.h>
#include <sstream>
#include <sys/prctl.h>
#include <unistd.h>

namespace fs = std::filesystem;

void becomeOrdinaryUser()
{
    if (::geteuid() != 0)
        return;
    constexpr uid_t nobody = 65534;
    // The user goes last, because without root the process could no longer change its groups.
    if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
        throw std::runtime_error("cannot give up being root");
    ::prctl(PR_SET_DUMPABLE, 1); // or /proc/self would stay root's
    ::setenv("HOME", "/nonexistent", 1);
    ::unsetenv("TMPDIR");
    ::unsetenv("XDG_RUNTIME_DIR");
}

Scratch::Scratch()
{
    // mkdtemp writes the chosen name over the X characters, so the string must be modifiable.
    std::string pattern = fs::temp_directory_path() / "zemvo-test.XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a scratch directory");
    directory = pattern;
    fs::create_symlink("unplugged", directory / "COM1");
    fs::create_directory(directory / "pictures");
    fs::current_path(directory);
}

Scratch::~Scratch()
{
    std::error_code ignored;
    // A test may have taken away the rights to this folder, which would keep its files from being
    // removed. Errors are ignored, as a destructor must not throw.
    fs::permissions(directory / "pictures", fs::perms::owner_all, ignored);
    fs::remove_all(directory, ignored);
}

void linkPort(const std::string& portName, const std::string& device)
{
    fs::create_symlink(device, "link");
    // Renaming replaces a link of that name, such as the dangling COM1, where creating it directly
    // would fail.
    fs::rename("link", portName);
}

std::string readFile(const fs::path& path)
{
    std::ostringstream contents;
    // A missing file gives an empty string, just like an empty one.
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

void writeFile(const fs::path& path, const std::string& contents)
{
    std::ofstream(path, std::ios::binary) << contents;
}

std::vector<std::string> namesIn(const fs::path& directory)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    // A final newline adds no empty line: "a\nb\n" gives two.
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

long statusFigure(const std::string& process, const std::string& name)
{
    for (const std::string& line : linesOf(readFile("/proc/" + process + "/status"))) {
        // The colon rules out longer names with the same start. The conversion skips blanks and
        // stops at the unit.
        if (line.starts_with(name + ":"))
            return std::stol(line.substr(name.size() + 1));
    }
    throw std::runtime_error("no " + name + " for process " + process);
}
