/*
 * Starts detached threads that share ownership of their body, turns a failed start into an
 * IException, and runs the loop that takes messages from the calling thread's queue and dispatches
 * each to its window, whether or not a handler accepts it.
 */
#include "platform/core/thread.h"

#include "platform/core/exception.h"
#include "platform/core/message_queue.h"

#include <system_error>
#include <thread>

void IThread::start(std::shared_ptr<IThreadFn> function)
{
    try {
        std::thread([function = std::move(function)] { function->run(); }).detach();
    } catch (const std::system_error& error) {
        throw IException("A thread could not be started: " + error.code().message() + ".");
    }
}

void IThread::setPriority(PriorityClass priorityClass, int level) const
{
    DosSetPriority(priorityClass, level);
}

void IThread::runMessageLoop() const
{
    const auto queue = MessageQueue::ofThisThread();
    for (;;) {
        MessageQueue::Message message = queue->take();
        message.window->dispatch(message.event);
    }
}
