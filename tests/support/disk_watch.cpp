/*
 * The linker's wrap option leads calls of fsync, close, rename and renameat2 to the __wrap_
 * functions here, and the __real_ names to the C library. A wrapper names its call and asks the
 * current watcher, which a DiskWatch object installs for its lifetime. A nonzero answer becomes
 * errno and a result of -1.
 */
#include "tests/support/disk_watch.h"

#include <cerrno>
#include <filesystem>
#include <mutex>

namespace {

std::mutex mutex;
DiskWatch::Watcher currentWatcher;

// A file counts once something has been written to it.
std::string kindOf(int descriptor)
{
    std::error_code error;
    // The link shows the present name, so a descriptor opened as .part counts as a renamed file
    // after the rename.
    const auto path =
        std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
    if (path.filename() == "pictures")
        return "directory";
    if (path.extension() == ".JPG")
        return "renamed file";
    return path.extension() == ".part" && !std::filesystem::is_empty(path, error) ? "file" : "";
}

bool fails(const std::string& call)
{
    // The watcher runs under the lock, so it must not flush, rename or create a DiskWatch itself.
    const std::lock_guard lock(mutex);
    errno = currentWatcher ? currentWatcher(call) : 0;
    return errno != 0;
}

} // namespace

DiskWatch::DiskWatch(Watcher watcher)
{
    const std::lock_guard lock(mutex);
    currentWatcher = std::move(watcher);
}

DiskWatch::~DiskWatch()
{
    // Waits for a watcher that is still running, so what it refers to may go afterwards.
    const std::lock_guard lock(mutex);
    currentWatcher = nullptr;
}

// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

int __real_fsync(int descriptor);
int __real_close(int descriptor);
int __real_rename(const char* from, const char* to);
int __real_renameat2(int fromBase, const char* from, int toBase, const char* to, unsigned flags);

int __wrap_fsync(int descriptor)
{
    return fails("flush " + kindOf(descriptor)) ? -1 : __real_fsync(descriptor);
}

int __wrap_close(int descriptor)
{
    // The name has to be read before the descriptor is closed.
    const bool watched = kindOf(descriptor) == "file";
    // The descriptor is really closed even when a failure is reported, so none is leaked.
    const int result = __real_close(descriptor);
    return watched && fails("close file") ? -1 : result;
}

int __wrap_rename(const char* from, const char* to)
{
    return fails("rename") ? -1 : __real_rename(from, to);
}

int __wrap_renameat2(int fromBase, const char* from, int toBase, const char* to, unsigned flags)
{
    return fails("rename unless taken") ? -1 : __real_renameat2(fromBase, from, toBase, to, flags);
}
}
// NOLINTEND(bugprone-reserved-identifier)
