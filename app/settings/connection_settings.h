// Everything the user can set about the connection. The main window owns the record; other
// threads use it through onMainThread, so they never see it half written.
//
// Values from the profile are kept as read, in range or not. A flag is on when it is not 0.
#pragma once

#include "platform/core/profile.h"

#include <array>

constexpr int comPortCount = 9;

inline IString comPortName(std::int32_t number)
{
    return "COM" + std::to_string(number);
}

struct ConnectionSettings {
    enum BufferMode : std::int32_t { autoDetectBuffer = 0, enableBuffer = 1, disableBuffer = 2 };

    // Keeps the defaults when the profile holds no settings; raises its error when it holds some
    // but one is missing or damaged.
    explicit ConnectionSettings(IProfile& source);

    void save();

    std::int32_t comPort = 1;
    std::int32_t baudRate = 9600;
    IString directory = ".\\"; // a picture's name follows directly
    std::int32_t deleteAfterTransfer = 0;
    std::int32_t overwriteDuplicates = 0;
    std::int32_t automaticallyConnect = 0;
    std::array<bool, comPortCount> portAvailable{}; // found by the probe, never stored
    std::uint16_t timeout = 5;                      // seconds
    IProfile profile;
    std::int32_t extendedBuffer = autoDetectBuffer;
};
