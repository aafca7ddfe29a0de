// Files that are written in place, and the lock that keeps two updates of a file apart.
// In every path a backslash separates directories, like a slash.
#pragma once

#include "platform/os/types.h"

#include <string>

struct OpenFile;
using FileHandle = Handle<OpenFile>;

// Creates the file or empties it, unless another writer holds it. Others may read it meanwhile.
ReturnCode DosOpen(const std::string& path, FileHandle& file);

// The bytes are on the disk when this returns.
ReturnCode DosWrite(const FileHandle& file, ByteView bytes);

ReturnCode DosClose(FileHandle& file);

// Reads a whole regular file.
ReturnCode DosReadFile(const std::string& path, std::string& contents);

// Waits for its turn among all who lock the directory that holds the file; the turn lasts as long
// as the handle. Gives up waiting after a few seconds, so that no other process can hang this one.
FileHandle DosLockDirectoryOf(const std::string& path);
