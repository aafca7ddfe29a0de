// Texts are strings of bytes: typed text is UTF-8, and a name from the camera keeps its bytes.
#pragma once

#include <cstdint>
#include <string>

using IString = std::string;

// Two upper-case hexadecimal digits.
inline IString hexDigits(std::uint8_t byte)
{
    constexpr const char* digits = "0123456789ABCDEF";
    return {digits[byte >> 4], digits[byte & 0x0F]};
}

constexpr bool isControlCharacter(char character)
{
    return static_cast<unsigned char>(character) < ' ' || character == '\x7F';
}
