// Packed dates and times, as FAT directories hold them, and the dates of files.
#pragma once

#include "platform/os/types.h"

#include <string>

// Unpacked as it stands: the values need not lie inside the calendar.
struct DateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

// Local time, to two seconds.
struct PackedStamp {
    std::uint16_t date = 0; // 7 bits of years since 1980, 4 of month, 5 of day
    std::uint16_t time = 0; // 5 bits of hours, 6 of minutes, 5 of seconds halved
};

DateTime unpack(PackedStamp stamp);

// Each value is cut to the width of its field.
PackedStamp pack(const DateTime& moment);

// Linux cannot set a creation time, so there is none here.
struct FileInfo {
    PackedStamp lastAccess;
    PackedStamp lastWrite;
};

ReturnCode DosQueryPathInfo(const std::string& path, FileInfo& info);

// A date or time outside the calendar is refused and leaves the file's times alone.
ReturnCode DosSetPathInfo(const std::string& path, const FileInfo& info);
