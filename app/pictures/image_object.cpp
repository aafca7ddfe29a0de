#include "app/pictures/image_object.h"

#include "platform/os/dates.h"

#include <charconv>

namespace {

IString twoDigits(int number)
{
    return (number < 10 ? "0" : "") + std::to_string(number);
}

// Not strftime, which follows the user's locale and knows no month 13.
IString formatDate(const DateTime& moment)
{
    constexpr std::array months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const bool named = moment.month >= 1 && moment.month <= std::ssize(months);
    return twoDigits(moment.day) + " " + (named ? months[moment.month - 1] : "???") + " " +
           std::to_string(moment.year);
}

// Seconds and minutes beyond 59 carry, and hours beyond 23 wrap past midnight.
IString formatTime(const DateTime& moment)
{
    const int time = (moment.hours * 3600 + moment.minutes * 60 + moment.seconds) % (24 * 3600);
    return twoDigits(time / 3600) + ":" + twoDigits(time / 60 % 60) + ":" + twoDigits(time % 60);
}

// The camera's names are three letters and a number. Without a digit there, the number is 0.
std::uint32_t numberIn(std::string_view name)
{
    constexpr std::size_t start = 3;
    constexpr std::size_t length = 8;
    std::string_view field = name.substr(std::min(start, name.size()), length);
    field.remove_prefix(std::min(field.find_first_not_of(" \t\n\v\f\r"), field.size()));

    const bool negative = field.starts_with('-');
    if (negative || field.starts_with('+'))
        field.remove_prefix(1);
    std::uint32_t number = 0;
    std::from_chars(field.data(), field.data() + field.size(), number);
    return negative ? 0U - number : number;
}

} // namespace

ImageObject::ImageObject(IString name, std::uint32_t size, std::uint16_t date, std::uint16_t time)
    : fileName(std::move(name)), sizeText(std::to_string(size)), imageNumber(numberIn(fileName))
{
    const DateTime taken = unpack({date, time});
    day = taken.day;
    month = taken.month;
    year = taken.year;
    seconds = taken.seconds;
    minutes = taken.minutes;
    hours = taken.hours;
    dateText = formatDate(taken);
    timeText = formatTime(taken);
}
