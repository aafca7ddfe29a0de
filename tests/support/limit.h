#pragma once

#include <csignal>
#include <sys/resource.h>

// Lowers a resource limit of this process for a while.
class Limit {
public:
    Limit(int resource, rlim_t value) : resource(resource)
    {
        std::signal(SIGXFSZ, SIG_IGN); // a file at its limit is to act like a full disk
        ::getrlimit(resource, &earlier);
        const rlimit lowered{value, earlier.rlim_max};
        ::setrlimit(resource, &lowered);
    }

    Limit(const Limit&) = delete;
    Limit& operator=(const Limit&) = delete;
    ~Limit() { ::setrlimit(resource, &earlier); }

private:
    int resource;
    rlimit earlier{};
};
