/*
 * Opens, writes and reads files on top of posix::Descriptor, whose destructor closes the file and
 * with it ends the lock. DosOpen locks the file itself; those who update a file by replacing it
 * lock its directory through DosLockDirectoryOf and keep the handle while they work.
 */
#include "platform/os/file.h"

#include "platform/os/posix.h"
#include "platform/os/scheduling.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

struct OpenFile : posix::Descriptor {};

template struct Release<OpenFile>;

ReturnCode DosOpen(const std::string& path, FileHandle& file)
{
    FileHandle opened(new OpenFile);
    if (const ReturnCode rc = opened->open(posix::nativePath(path), O_WRONLY | O_CREAT | O_DSYNC))
        return rc;
    // Locked first, so that a file in use by another writer is never emptied.
    if (const ReturnCode rc = opened->lock())
        return rc;
    if (const ReturnCode rc = posix::check(::ftruncate(opened->get(), 0)))
        return rc;
    // Set only on success; after an early return the caller's handle is unchanged and opened
    // closes the file.
    file = std::move(opened);
    return noError;
}

ReturnCode DosWrite(const FileHandle& file, ByteView bytes)
{
    std::size_t written = 0;
    return file->writeAll(bytes, written);
}

ReturnCode DosClose(FileHandle& file)
{
    const FileHandle closing = std::move(file);
    return closing->close();
}

ReturnCode DosReadFile(const std::string& path, std::string& contents)
{
    posix::Descriptor file;
    if (const ReturnCode rc = file.open(posix::nativePath(path), O_RDONLY))
        return rc;
    if (const ReturnCode rc = file.checkRegular())
        return rc;
    contents.clear();
    std::array<char, 4096> block{};
    for (;;) {
        const ssize_t count = TEMP_FAILURE_RETRY(::read(file.get(), block.data(), block.size()));
        // Zero is the end of the file and passes check as noError; a negative count becomes the
        // error.
        if (count <= 0)
            return posix::check(count);
        contents.append(block.data(), static_cast<std::size_t>(count));
    }
}

FileHandle DosLockDirectoryOf(const std::string& path)
{
    constexpr int tries = 2500;
    constexpr std::chrono::milliseconds pause{2};

    FileHandle directory(new OpenFile);
    directory->open(posix::directoryOf(posix::nativePath(path)), O_RDONLY | O_DIRECTORY);
    // lock never waits, so the waiting is done here: 2500 tries with 2 ms between them take about
    // 5 seconds. After that the handle is returned without the lock.
    for (int tried = 0; tried < tries && directory->lock() != noError; ++tried)
        DosSleep(pause);
    return directory;
}
