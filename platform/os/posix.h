// The POSIX helpers behind the system calls. Private to platform/os.
#pragma once

#include "platform/os/types.h"

#include <filesystem>
#include <string>
#include <sys/types.h>

template <class Object>
void Release<Object>::operator()(Object* object) const
{
    delete object;
}

namespace posix {

// Read and write for everyone, before the user's umask has its say.
constexpr mode_t newFileMode = 0666;

ReturnCode lastError();

// The return code of a call that answers -1 and sets errno when it fails.
ReturnCode check(long result);

class Descriptor {
public:
    Descriptor() = default;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }

    // Never blocks, never takes a controlling terminal and is not inherited.
    ReturnCode open(const std::filesystem::path& path, int flags);
    ReturnCode close();

    // Fails when another opener holds the lock. A file system without locks is no failure.
    ReturnCode lock() const;

    // Fails for a directory, a device or a pipe.
    ReturnCode checkRegular() const;

    // Writes from position `written` on, until all is written or an error stops it.
    ReturnCode writeAll(ByteView bytes, std::size_t& written) const;

    bool isOpen() const { return number >= 0; }
    int get() const { return number; }

private:
    int number = -1;
};

// Backslashes become slashes. A text with a zero byte names no file and gives the empty path.
std::filesystem::path nativePath(std::string path);

std::filesystem::path directoryOf(const std::filesystem::path& file);

} // namespace posix
