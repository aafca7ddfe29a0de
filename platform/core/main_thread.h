// The one way from another thread to the windows: run a function on the main thread and wait.
//
// Each function is one unit: nothing else happens on the main thread while it runs, and an
// exception that it raises comes out in the caller. The way is open while the message loop runs.
// A thread that comes earlier waits for the loop; one that comes later waits for the process to
// end. The main thread itself runs the function on the spot.
#pragma once

#include <functional>
#include <optional>
#include <type_traits>

namespace main_thread {

bool isCurrent();
void run(const std::function<void()>& unit);

// For the message loop. `wake` is called, on any thread, whenever there is something to serve.
void open(std::function<void()> wake);
void serve();
void shut();

} // namespace main_thread

template <class Function>
auto onMainThread(Function function)
{
    using Result = std::invoke_result_t<Function>;
    if constexpr (std::is_void_v<Result>) {
        main_thread::run(std::ref(function));
    } else {
        std::optional<Result> result;
        main_thread::run([&] { result.emplace(function()); });
        return std::move(*result);
    }
}
