// The commands that wait for a thread's object windows. Any thread may post; the queue's own
// thread takes. Private to platform/core.
#pragma once

#include "platform/core/window.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

class MessageQueue {
public:
    struct Message {
        IWindow* window;
        ICommandEvent event;
    };

    // Shared, because commands may still be posted when the thread has ended.
    static std::shared_ptr<MessageQueue> ofThisThread();

    void post(const Message& message);

    // Waits until there is a message.
    Message take();

private:
    std::mutex mutex;
    std::condition_variable posted;
    std::deque<Message> messages;
};
