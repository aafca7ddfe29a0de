// Pausing the calling thread and changing its priority.
#pragma once

#include "platform/os/types.h"

#include <chrono>

enum class PriorityClass { timeCritical };

constexpr int highestPriorityLevel = 31;

void DosSleep(std::chrono::milliseconds duration);

// Fails for a user who may not raise a priority, which is most.
ReturnCode DosSetPriority(PriorityClass priorityClass, int level);
