// Pictures for the simulated camera, and profiles for the program.
#pragma once

#include "platform/ui/geometry.h"
#include "simulator/camera.h"

#include <string>

using Card = std::vector<simulator::Picture>;

simulator::Bytes noise(std::size_t size, unsigned seed);

// IMG0000n.JPG of 5 July 2001, 14:05:36, with contents of its own and no thumbnail.
simulator::Picture picture(unsigned number, std::size_t size = 1300);

// The pictures 1 to count.
Card cardOf(unsigned count, std::size_t size = 1300);

std::string contentsOf(const simulator::Picture& picture);

// Disturbs the first message of this step in an exchange of this command.
simulator::Interference once(std::uint8_t command, simulator::Step step,
                             simulator::Interference change, std::size_t packet = 0);

void withhold(simulator::Message& message);
void flipMiddleByte(simulator::Message& message);

// Write to "zemvo.ini" in the current directory.
void storeWindow(const std::string& application, const IRectangle& rect);
void storeMainWindow(const IRectangle& rect, bool debugLog);
void storeAutomaticConnection(std::int32_t baudRate);
