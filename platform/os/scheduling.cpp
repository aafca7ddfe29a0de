#include "platform/os/scheduling.h"

#include "platform/os/posix.h"

#include <sys/resource.h>
#include <thread>
#include <unistd.h>

void DosSleep(std::chrono::milliseconds duration)
{
    std::this_thread::sleep_for(duration);
}

ReturnCode DosSetPriority(PriorityClass, int level)
{
    // The time-critical levels are spread over the nice values above an ordinary thread's.
    const int nice = -1 + (PRIO_MIN + 1) * level / highestPriorityLevel;
    return posix::check(::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), nice));
}
