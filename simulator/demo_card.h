#pragma once

#include "simulator/camera.h"

namespace simulator {

// A dozen painted landscapes as JPEG files, each with its thumbnail.
std::vector<Picture> demoCard();

} // namespace simulator
