/*
 * Fetches the queue in the constructor, so posts reach the creating thread's queue whoever calls.
 */
#include "platform/core/object_window.h"

#include "platform/core/message_queue.h"

IObjectWindow::IObjectWindow(IWindow& owner) : IWindow(&owner), queue(MessageQueue::ofThisThread())
{
}

void IObjectWindow::post(const ICommandEvent& event)
{
    queue->post({this, event});
}
