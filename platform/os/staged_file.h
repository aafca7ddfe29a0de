// A file that appears whole or not at all. It is written under a hidden name beside its real one
// and takes the real name in DosCommit; dropping the handle before that leaves the directory as
// it was. A staged file is used by one thread at a time.
#pragma once

#include "platform/os/types.h"

#include <string>

struct StagedFile;
using StagedFileHandle = Handle<StagedFile>;

enum class IfExists { fail, replace };

// Refuses what creating or replacing the file in place would refuse: a name that is taken (unless
// it may be replaced), a file that is read-only or held by another writer, a directory that is
// missing or read-only. Nothing exists on disk until the first write.
ReturnCode DosOpen(const std::string& path, StagedFileHandle& file, IfExists ifExists);

// Returns the count of bytes written. After a short write the file cannot be committed.
std::size_t DosWrite(const StagedFileHandle& file, ByteView bytes);

// Flushes and closes the file, gives it its real name and flushes its directory.
ReturnCode DosCommit(StagedFileHandle& file);
