/*
 * Converts file times to packed local dates and back. DosQueryPathInfo goes from stat through
 * localtime_r to pack; DosSetPathInfo goes from unpack through isInCalendar and mktime to
 * utimensat. Both directions share the BitField constants, so the layout is written down once.
 */
#include "platform/os/dates.h"

#include "platform/os/posix.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>

namespace {

constexpr int packedEpoch = 1980;
constexpr int tmEpoch = 1900;

// The mask is that of the value itself, before it is shifted up. For 15 March 2024 the date word
// is 44 << 9 | 3 << 5 | 15 = 0x586F; shifted right by 5 and masked with 0x0F it gives the 3 back.
struct BitField {
    int shift;
    int mask;

    constexpr int from(std::uint16_t word) const { return (word >> shift) & mask; }
    constexpr int holding(int value) const { return (value & mask) << shift; }
};

constexpr BitField dayBits{0, 0x1F};
constexpr BitField monthBits{5, 0x0F};
constexpr BitField yearBits{9, 0x7F};
constexpr BitField halvedSecondBits{0, 0x1F};
constexpr BitField minuteBits{5, 0x3F};
constexpr BitField hourBits{11, 0x1F};

// The fields can hold more than a calendar has, such as month 15, day 0 or second 62. This is
// checked before mktime, which would carry an excess into the next month or minute instead of
// failing.
bool isInCalendar(const DateTime& moment)
{
    const std::chrono::year_month_day date =
        std::chrono::year(moment.year) / moment.month / moment.day;
    return date.ok() && moment.hours < 24 && moment.minutes < 60 && moment.seconds < 60;
}

std::optional<timespec> toSystemTime(PackedStamp stamp)
{
    const DateTime moment = unpack(stamp);
    if (!isInCalendar(moment))
        return std::nullopt;
    std::tm local{};
    local.tm_year = moment.year - tmEpoch;
    local.tm_mon = moment.month - 1;
    local.tm_mday = moment.day;
    local.tm_hour = moment.hours;
    local.tm_min = moment.minutes;
    local.tm_sec = moment.seconds;
    local.tm_isdst = -1; // whichever held on that day
    return timespec{std::mktime(&local), 0};
}

PackedStamp fromSystemTime(std::time_t time)
{
    std::tm local{};
    ::localtime_r(&time, &local);
    return pack({local.tm_year + tmEpoch, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                 local.tm_min, local.tm_sec});
}

} // namespace

DateTime unpack(PackedStamp stamp)
{
    return {.year = yearBits.from(stamp.date) + packedEpoch,
            .month = monthBits.from(stamp.date),
            .day = dayBits.from(stamp.date),
            .hours = hourBits.from(stamp.time),
            .minutes = minuteBits.from(stamp.time),
            .seconds = halvedSecondBits.from(stamp.time) * 2};
}

PackedStamp pack(const DateTime& moment)
{
    // A year outside 1980 to 2107 wraps: 1979 gives -1, whose low seven bits are 127, and reads
    // back as 2107.
    const int date = yearBits.holding(moment.year - packedEpoch) | monthBits.holding(moment.month) |
                     dayBits.holding(moment.day);
    // An odd second is lost: 59 is stored as 29 and reads back as 58.
    const int time = hourBits.holding(moment.hours) | minuteBits.holding(moment.minutes) |
                     halvedSecondBits.holding(moment.seconds / 2);
    return {static_cast<std::uint16_t>(date), static_cast<std::uint16_t>(time)};
}

ReturnCode DosQueryPathInfo(const std::string& path, FileInfo& info)
{
    struct stat status {};
    if (const ReturnCode rc = posix::check(::stat(posix::nativePath(path).c_str(), &status)))
        return rc;
    info = {fromSystemTime(status.st_atime), fromSystemTime(status.st_mtime)};
    return noError;
}

ReturnCode DosSetPathInfo(const std::string& path, const FileInfo& info)
{
    // Both stamps are converted before the file is touched, so one bad stamp changes neither time.
    const auto access = toSystemTime(info.lastAccess);
    const auto write = toSystemTime(info.lastWrite);
    if (!access || !write)
        return EINVAL;
    const std::array times{*access, *write};
    return posix::check(::utimensat(AT_FDCWD, posix::nativePath(path).c_str(), times.data(), 0));
}
