/*
 * An RGB colour, black unless set, with named constants that are defined once the type is
 * complete.
 */
#pragma once

struct IColor {
    int red = 0;
    int green = 0;
    int blue = 0;

    static const IColor white;
    static const IColor darkGray;
    static const IColor black;
};

inline constexpr IColor IColor::white{255, 255, 255};
inline constexpr IColor IColor::darkGray{128, 128, 128};
inline constexpr IColor IColor::black{0, 0, 0};
