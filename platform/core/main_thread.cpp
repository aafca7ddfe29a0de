/*
 * Carries functions from other threads to the main thread, one at a time. run queues a call, wakes
 * the message loop and sleeps; serve takes one call, runs it without the lock and hands back its
 * end or its exception. Without a wake function nothing leaves the queue. wake is called with the
 * mutex held, so it must only signal the loop and never call serve itself.
 */
#include "platform/core/main_thread.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace main_thread {
namespace {

// Set during static initialisation, which has to happen on the main thread.
const std::thread::id mainThreadId = std::this_thread::get_id();

// Lives on the stack of the thread that waits for it.
struct Call {
    explicit Call(const std::function<void()>& unit) : unit(unit) {}

    const std::function<void()>& unit;
    std::exception_ptr error;
    bool done = false;
    std::condition_variable finished;
};

struct Way {
    std::mutex mutex;
    std::deque<Call*> waiting;
    std::function<void()> wake; // empty while the way is shut
};

Way& way()
{
    static auto* const instance = new Way; // outlives every thread
    return *instance;
}

Call* takeCall()
{
    const std::lock_guard lock(way().mutex);
    if (!way().wake || way().waiting.empty())
        return nullptr;
    Call* call = way().waiting.front();
    way().waiting.pop_front();
    // One call for each waking, so that the windows get their turn in between.
    if (!way().waiting.empty())
        way().wake();
    return call;
}

} // namespace

bool isCurrent()
{
    return std::this_thread::get_id() == mainThreadId;
}

void run(const std::function<void()>& unit)
{
    if (isCurrent()) {
        unit();
        return;
    }
    Call call(unit);
    std::unique_lock lock(way().mutex);
    way().waiting.push_back(&call);
    if (way().wake)
        way().wake();
    call.finished.wait(lock, [&] { return call.done; });
    if (call.error)
        std::rethrow_exception(call.error);
}

void open(std::function<void()> wake)
{
    const std::lock_guard lock(way().mutex);
    way().wake = std::move(wake);
    way().wake();
}

void serve()
{
    Call* call = takeCall();
    if (call == nullptr)
        return;
    try {
        call->unit();
    } catch (...) {
        call->error = std::current_exception();
    }
    // Notifying under the lock keeps the waiter from returning and destroying the call, with its
    // condition variable, before notify_one is through.
    const std::lock_guard lock(way().mutex);
    call->done = true;
    call->finished.notify_one();
}

void shut()
{
    const std::lock_guard lock(way().mutex);
    way().wake = nullptr;
}

} // namespace main_thread
