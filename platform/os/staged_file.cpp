#include "platform/os/staged_file.h"

#include "platform/os/posix.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using posix::check;
using std::filesystem::path;

namespace {

bool isUnsupported(ReturnCode rc)
{
    return rc == EINVAL || rc == ENOSYS || rc == EOPNOTSUPP;
}

ReturnCode renameReplacing(const path& from, const path& to)
{
    return check(::rename(from.c_str(), to.c_str()));
}

ReturnCode renameUnlessTaken(const path& from, const path& to)
{
    const ReturnCode rc =
        check(::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE));
    if (!isUnsupported(rc))
        return rc;

    // Such a file system may have no hard links either, but it can create a file exclusively.
    if (const ReturnCode taken = posix::Descriptor().open(to, O_WRONLY | O_CREAT | O_EXCL))
        return taken;
    const ReturnCode renamed = renameReplacing(from, to);
    if (renamed != noError)
        ::unlink(to.c_str());
    return renamed;
}

// Flushes a file or a directory, where the file system can.
ReturnCode flush(const path& name)
{
    posix::Descriptor opened;
    ReturnCode rc = opened.open(name, O_RDONLY);
    if (rc == EACCES) {
        // What may be written but not read can only be flushed with everything else.
        ::sync();
        return noError;
    }
    if (rc == noError)
        rc = check(::fsync(opened.get()));
    return isUnsupported(rc) ? noError : rc;
}

} // namespace

struct StagedFile {
    StagedFile(path target, IfExists ifExists) : target(std::move(target)), ifExists(ifExists) {}
    ~StagedFile() { removeHidden(); }

    ReturnCode checkTarget()
    {
        struct stat status {};
        if (const ReturnCode rc = check(::lstat(target.c_str(), &status)))
            return rc == ENOENT && target.has_filename() ? noError : rc;
        if (ifExists == IfExists::fail)
            return EEXIST;
        if (const ReturnCode rc = earlier.open(target, O_WRONLY))
            return rc == ENOENT ? noError : rc;
        if (const ReturnCode rc = earlier.checkRegular())
            return rc;
        if (::fstat(earlier.get(), &status) == 0)
            earlierMode = status.st_mode & ACCESSPERMS;
        return earlier.lock();
    }

    // Passes over names in use, so nothing that a killed process left can be in the way.
    ReturnCode createHidden()
    {
        if (hidden.isOpen())
            return noError;
        for (unsigned serial = 0;; ++serial) {
            const std::string name = "." + target.filename().string() + "." +
                                     std::to_string(::getpid()) + "-" + std::to_string(serial);
            const path candidate = posix::directoryOf(target) / (name + ".part");
            const ReturnCode rc = hidden.open(candidate, O_WRONLY | O_CREAT | O_EXCL);
            if (rc == EEXIST)
                continue;
            if (rc != noError)
                return rc;
            hiddenPath = candidate;
            if (earlierMode)
                ::fchmod(hidden.get(), *earlierMode); // FAT has no modes to keep
            return noError;
        }
    }

    void removeHidden()
    {
        hidden.close();
        if (!hiddenPath.empty())
            ::unlink(hiddenPath.c_str());
        hiddenPath.clear();
    }

    ReturnCode commit()
    {
        if (const ReturnCode rc = writeError != noError ? writeError : createHidden())
            return rc;
        if (const ReturnCode rc = check(::fsync(hidden.get())))
            return rc;
        if (const ReturnCode rc = hidden.close())
            return rc;
        earlier.close(); // some file systems will not replace an open file
        const auto rename = ifExists == IfExists::replace ? renameReplacing : renameUnlessTaken;
        if (const ReturnCode rc = rename(hiddenPath, target))
            return rc;
        hiddenPath.clear();
        // FAT keeps a file's size with its name, and writes it only when the file is flushed.
        if (const ReturnCode rc = flush(target))
            return rc;
        return flush(posix::directoryOf(target));
    }

    const path target;
    const IfExists ifExists;
    posix::Descriptor earlier; // the file to be replaced, held against other writers
    std::optional<mode_t> earlierMode;
    posix::Descriptor hidden;
    path hiddenPath;
    ReturnCode writeError = noError;
};

template struct Release<StagedFile>;

ReturnCode DosOpen(const std::string& path, StagedFileHandle& file, IfExists ifExists)
{
    StagedFileHandle opened(new StagedFile(posix::nativePath(path), ifExists));
    if (const ReturnCode rc = opened->checkTarget())
        return rc;
    // Only a trial: the bytes may be minutes away, and the process can end at any moment.
    if (const ReturnCode rc = opened->createHidden())
        return rc;
    opened->removeHidden();
    file = std::move(opened);
    return noError;
}

std::size_t DosWrite(const StagedFileHandle& file, ByteView bytes)
{
    std::size_t written = 0;
    if (file->writeError == noError)
        file->writeError = file->createHidden();
    if (file->writeError == noError)
        file->writeError = file->hidden.writeAll(bytes, written);
    return written;
}

ReturnCode DosCommit(StagedFileHandle& file)
{
    const StagedFileHandle committing = std::move(file);
    return committing->commit();
}
