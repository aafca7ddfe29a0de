/*
 * Passes messages from the posting threads to one taking thread: ofThisThread makes a queue per
 * thread on first use, the mutex guards the deque, and posted wakes a waiting take.
 */
#include "platform/core/message_queue.h"

std::shared_ptr<MessageQueue> MessageQueue::ofThisThread()
{
    thread_local const auto queue = std::make_shared<MessageQueue>();
    return queue;
}

void MessageQueue::post(const Message& message)
{
    const std::lock_guard lock(mutex);
    messages.push_back(message);
    posted.notify_one();
}

MessageQueue::Message MessageQueue::take()
{
    std::unique_lock lock(mutex);
    posted.wait(lock, [&] { return !messages.empty(); });
    Message message = messages.front();
    messages.pop_front();
    return message;
}
