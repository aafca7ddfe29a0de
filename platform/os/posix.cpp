/*
 * Turns the results of system calls into return codes taken from errno, and keeps a file
 * descriptor in Descriptor, where -1 means closed. errno has to be read right after the failing
 * call, before another call can change it.
 */
#include "platform/os/posix.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace posix {

ReturnCode lastError()
{
    return static_cast<ReturnCode>(errno);
}

ReturnCode check(long result)
{
    return result < 0 ? lastError() : noError;
}

ReturnCode Descriptor::open(const std::filesystem::path& path, int flags)
{
    close();
    number = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, newFileMode);
    return check(number);
}

ReturnCode Descriptor::close()
{
    // The number is cleared whatever the result, so a failed close is not repeated on a number
    // that may belong to another file by then.
    return isOpen() ? check(::close(std::exchange(number, -1))) : noError;
}

ReturnCode Descriptor::lock() const
{
    const ReturnCode rc = check(::flock(number, LOCK_EX | LOCK_NB));
    return rc == EWOULDBLOCK ? rc : noError;
}

ReturnCode Descriptor::checkRegular() const
{
    struct stat status {};
    if (const ReturnCode rc = check(::fstat(number, &status)))
        return rc;
    if (S_ISREG(status.st_mode))
        return noError;
    return S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
}

ReturnCode Descriptor::writeAll(ByteView bytes, std::size_t& written) const
{
    // written belongs to the caller and keeps its count across calls, so after EAGAIN the next
    // call resumes at the first unsent byte.
    while (written < bytes.size()) {
        const ssize_t count = ::write(number, bytes.data() + written, bytes.size() - written);
        if (count > 0)
            written += static_cast<std::size_t>(count);
        else if (count == 0)
            return EIO;
        else if (errno != EINTR)
            return lastError();
    }
    return noError;
}

std::filesystem::path nativePath(std::string path)
{
    // c_str() would end at the zero byte, and the system would open the file named by the part
    // before it.
    if (path.find('\0') != std::string::npos)
        return {};
    std::ranges::replace(path, '\\', '/');
    return path;
}

std::filesystem::path directoryOf(const std::filesystem::path& file)
{
    // A bare name such as a.ini lies in the working directory.
    return file.has_parent_path() ? file.parent_path() : ".";
}

} // namespace posix
