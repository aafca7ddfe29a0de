/*
 * Makes repeatable pictures for the simulated camera, disturbances for its messages, and zemvo.ini
 * files for the program to start with. A picture's number is also the seed of its contents, so
 * tests can rebuild the expected bytes. The store functions write relative to the current
 * directory, so a Scratch has to exist before they are called.
 */
#include "tests/support/fixtures.h"

#include "app/settings/connection_settings.h"

#include <algorithm>
#include <random>

simulator::Bytes noise(std::size_t size, unsigned seed)
{
    simulator::Bytes bytes(size);
    std::minstd_rand random(seed);
    std::ranges::generate(bytes, [&] { return static_cast<std::uint8_t>(random() >> 8); });
    return bytes;
}

simulator::Picture picture(unsigned number, std::size_t size)
{
    // Adding 100000 and dropping the first digit pads to five digits: 7 becomes 100007, then
    // "00007". Numbers above 99999 would repeat names.
    const std::string digits = std::to_string(100000 + number).substr(1);
    // Date and time are packed as in FAT: years since 1980, month and day, then hours, minutes and
    // seconds in steps of two, so 18 stands for 36 seconds.
    return {"IMG" + digits + ".JPG", noise(size, number), 21 << 9 | 7 << 5 | 5,
            14 << 11 | 5 << 5 | 18};
}

Card cardOf(unsigned count, std::size_t size)
{
    Card card;
    for (unsigned number = 1; number <= count; ++number)
        card.push_back(picture(number, size));
    return card;
}

std::string contentsOf(const simulator::Picture& picture)
{
    return {picture.contents.begin(), picture.contents.end()};
}

simulator::Interference once(std::uint8_t command, simulator::Step step,
                             simulator::Interference change, std::size_t packet)
{
    // The flag lives in the returned function itself, so a copy made before it fires can fire once
    // more.
    return [=, change = std::move(change), done = false](simulator::Message& message) mutable {
        // A later packet will do too: the first one numbered at least packet is changed.
        if (done || message.command != command || message.step != step || message.packet < packet)
            return;
        done = true;
        change(message);
    };
}

void withhold(simulator::Message& message)
{
    message.bytes.clear();
}

void flipMiddleByte(simulator::Message& message)
{
    // Inverts one bit and keeps the length. The message must not be empty.
    message.bytes[message.bytes.size() / 2] ^= 0x10;
}

void storeWindow(const std::string& application, const IRectangle& rect)
{
    IProfile profile("zemvo.ini");
    profile.setDefaultApplication(application);
    profile.addOrReplaceElementWithKey("x1", rect.minX)
        .addOrReplaceElementWithKey("y1", rect.minY)
        .addOrReplaceElementWithKey("x2", rect.maxX)
        .addOrReplaceElementWithKey("y2", rect.maxY);
}

void storeMainWindow(const IRectangle& rect, bool debugLog)
{
    storeWindow("Zemvo Main Window", rect);
    IProfile profile("zemvo.ini");
    profile.setDefaultApplication("Zemvo Main Window");
    profile.addOrReplaceElementWithKey("debug", debugLog ? 1 : 0);
}

void storeAutomaticConnection(std::int32_t baudRate)
{
    IProfile profile("zemvo.ini");
    // Settings not assigned below keep what the profile holds, or their defaults.
    ConnectionSettings settings(profile);
    settings.baudRate = baudRate;
    settings.directory = "pictures\\";
    settings.automaticallyConnect = 1;
    settings.timeout = 60;
    settings.save();
}
