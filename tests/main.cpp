#include "tests/support/session.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    becomeOrdinaryUser();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::unsetenv("QT_SCALE_FACTOR");
    // A zone with summer time, so that a date taken for UTC or for winter shows.
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    return runInMessageLoop([] { return RUN_ALL_TESTS(); });
}
