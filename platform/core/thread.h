// Threads. None is ever joined or stopped: a thread ends by itself or with the process.
#pragma once

#include "platform/os/scheduling.h"

#include <memory>

// The body of a thread. The running thread holds a reference to it.
class IThreadFn {
public:
    virtual ~IThreadFn() = default;
    virtual void run() = 0;
};

class IThread {
public:
    // Raises an IException when the thread cannot be started.
    static void start(std::shared_ptr<IThreadFn> function);

    template <class Object>
    static void start(Object& object, void (Object::*member)());

    static IThread current() { return {}; }

    // Best effort: an ordinary user may not raise a priority, and that is no error.
    void setPriority(PriorityClass priorityClass, int level) const;

    // Hands each posted command to its object window, until a handler raises an exception.
    [[noreturn]] void runMessageLoop() const;

private:
    IThread() = default;
};

template <class Object>
void IThread::start(Object& object, void (Object::*member)())
{
    struct MemberFn : IThreadFn {
        MemberFn(Object& object, void (Object::*member)()) : object(object), member(member) {}
        void run() override { (object.*member)(); }

        Object& object;
        void (Object::*member)();
    };
    start(std::make_shared<MemberFn>(object, member));
}
