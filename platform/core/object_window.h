// A window without a display. Any thread may post commands to it; the thread that created it
// carries them out in IThread::runMessageLoop. It must outlive the commands posted to it.
#pragma once

#include "platform/core/window.h"

#include <memory>

class MessageQueue;

class IObjectWindow : public IWindow {
public:
    explicit IObjectWindow(IWindow& owner);

private:
    void post(const ICommandEvent& event) override;

    std::shared_ptr<MessageQueue> queue;
};
