/*
 * Checks how an image object turns packed date and time words and a file name into display texts
 * and a number, by building it from literal values and comparing its public fields.
 */
#include "app/pictures/image_object.h"

#include <gtest/gtest.h>

namespace {

TEST(ImageObject, ShowsDatesAndTimesAsDecoded)
{
    struct Case {
        int year, month, day, hours, minutes, halvedSeconds;
        std::string text;
    };
    const Case cases[] = {
        {2001, 7, 5, 14, 5, 18, "05 Jul 2001 14:05:36"},
        {1980, 1, 1, 0, 0, 0, "01 Jan 1980 00:00:00"},
        {2107, 12, 31, 23, 59, 31, "31 Dec 2107 00:00:02"},
        {1999, 2, 30, 25, 0, 0, "30 Feb 1999 01:00:00"},
        {1980, 0, 0, 1, 63, 0, "00 ??? 1980 02:03:00"},
        {1980, 13, 9, 0, 0, 30, "09 ??? 1980 00:01:00"},
    };
    // Seconds are packed halved, so 31 means 62. The excess carries up through minutes and hours,
    // and 23:59:62 shows as 00:00:02 with the date left as it was.
    for (const Case& c : cases) {
        const ImageObject image("IMG00001.JPG", 0, (c.year - 1980) << 9 | c.month << 5 | c.day,
                                c.hours << 11 | c.minutes << 5 | c.halvedSeconds);
        EXPECT_EQ(image.dateText + " " + image.timeText, c.text);
    }
}

TEST(ImageObject, NumberIsReadFromTheFourthCharacterOn)
{
    // At most eight characters are read, so 123456789 gives 12345678. Leading blanks and one sign
    // are accepted, and -1 wraps to 0xFFFFFFFF.
    const std::pair<std::string, std::uint32_t> cases[] = {
        {"IMG01234.567", 1234},       {"IMG  123.JPG", 123}, {"IMG\t+12A.JPG", 12},
        {"IMG-0001.JPG", 0xFFFFFFFF}, {"IMGA1234.JPG", 0},   {"IMG+-123.JPG", 0},
        {"999123456789", 12345678},   {"AB.JPG", 0},         {"12", 0},
    };
    for (const auto& [name, number] : cases)
        EXPECT_EQ(ImageObject(name, 0, 0, 0).imageNumber, number) << name;
}

} // namespace
