// Linked into every program of a sanitizer build, and into no other.
// NOLINTBEGIN(bugprone-reserved-identifier)

// A size that cannot be allocated is to fail as it does without a sanitizer.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}

extern "C" const char* __tsan_default_options()
{
    return "allocator_may_return_null=1 halt_on_error=1 atexit_sleep_ms=0";
}

// Qt's own threads hand memory to each other under futex locks, which the sanitizer cannot see in
// a library built without it. Only what these libraries do themselves is passed over.
extern "C" const char* __tsan_default_suppressions()
{
    return "called_from_lib:libQt6Core.so\n"   // the thread pool's queue and posted events
           "called_from_lib:libQt6Gui.so\n"    // large fills, shared out over that pool
           "called_from_lib:libQt6XcbQpa.so\n" // the thread that reads the X server's events
           "called_from_lib:libglib-2.0.so\n"  // the event dispatcher of each of those threads
           "deadlock:libxcb.so\n"; // takes two locks of its own in either order, on one thread
}

// NOLINTEND(bugprone-reserved-identifier)
