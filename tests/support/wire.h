// What the host is expected to put on the wire, written out independently of the program.
#pragma once

#include "simulator/camera.h"

namespace wire {

using simulator::Bytes;

inline Bytes command(std::uint8_t code, std::uint8_t first = 0, std::uint8_t second = 0,
                     std::uint8_t third = 0)
{
    return {code, 0x00, first, second, third, 0x00, 0x00, 0x1A};
}

// The lead byte 0x80 is followed by the data and a check byte. A name of 12 characters makes 17 +
// 12 + 19 + 8 + 2 = 58 bytes of data, so 60 go over the wire.
inline Bytes namePacket(const std::string& fileName)
{
    const std::string data = "\\PCCARD\\DCIMAGES\\" + fileName + std::string(19, '\0') +
                             std::string(8, '\xFF') + std::string(2, '\0');
    Bytes packet{0x80};
    std::uint8_t check = 0;
    // emplace_back returns the byte just added, so the check is the XOR of the data alone, without
    // the lead byte.
    for (const char character : data)
        check ^= packet.emplace_back(character);
    packet.push_back(check);
    return packet;
}

inline Bytes accepted(std::size_t packets)
{
    return Bytes(packets, 0xD2);
}

inline Bytes join(std::initializer_list<Bytes> pieces)
{
    Bytes joined;
    for (const Bytes& piece : pieces)
        joined.insert(joined.end(), piece.begin(), piece.end());
    return joined;
}

} // namespace wire
