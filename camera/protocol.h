// The bytes and sizes of the camera's host interface protocol.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

enum class Command : std::uint8_t {
    setSpeed = 0x41,
    getPictureList = 0x4A,
    getStatus = 0x7F,
    getThumbnail = 0x93,
    openCard = 0x96,
    closeCard = 0x97,
    getFile = 0x9A,
    eraseFile = 0x9D,
};

using CommandArguments = std::array<std::uint8_t, 4>;

enum class Response : std::uint8_t {
    complete = 0x00,
    commandAccepted = 0xD1,
    packetAccepted = 0xD2,
    sendAgain = 0xE3,
};

// The sizes in which the camera sends packets: the data, a control byte and a check byte.
enum class PacketSize : std::size_t {
    data16 = 18,
    data256 = 258,
    data512 = 514,
    data1024 = 1026,
};

// The rate of a camera that has just been switched on, in bit/s.
constexpr std::int32_t initialBaudRate = 9600;
