// Linked into every program of a sanitizer build, and into no other.
// NOLINTBEGIN(bugprone-reserved-identifier)

extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}

extern "C" const char* __tsan_default_options()
{
    return "allocator_may_return_null=1 halt_on_error=1 atexit_sleep_ms=0";
}

extern "C" const char* __tsan_default_suppressions()
{
    return "";
}

// NOLINTEND(bugprone-reserved-identifier)
