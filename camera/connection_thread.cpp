/*
 * Creates the connection on its own thread, hands it to the main thread and then runs the message
 * loop that serves it. Requests made before the hand-over are queued, and publish posts them in
 * order. Queue and pointer are touched on the main thread alone, so they need no lock.
 */
#include "camera/connection_thread.h"

#include "app/exception_box.h"
#include "app/main_window.h"
#include "platform/core/main_thread.h"

#include <new>
#include <utility>

void ConnectionThreadFn::run()
{
    constexpr const char* errorTitle = "Thread 3 exception error";
    try {
        mainWindow->log("creating object window for the connection thread");
        auto created = std::make_unique<CameraConnection>(mainWindow);
        // Waits until the main thread has taken the connection, so the local that is captured by
        // reference outlives its use.
        onMainThread([&] { publish(std::move(created)); });

        mainWindow->log("increase thread priority for connection thread");
        IThread::current().setPriority(PriorityClass::timeCritical, highestPriorityLevel);

        mainWindow->log("running connection thread message loop");
        IThread::current().runMessageLoop();
    } catch (const IException& exception) {
        showExceptionBox(errorTitle, exception);
    } catch (const std::bad_alloc&) {
        showExceptionBox(errorTitle, IException("There is not enough memory."));
    }
}

void ConnectionThreadFn::postRequest(ConnectionRequest request, std::uint32_t imageNumber)
{
    const ICommandEvent event(request, imageNumber);
    if (connection)
        connection->handle().postEvent(event);
    else
        earlyRequests.push_back(event);
}

void ConnectionThreadFn::publish(std::unique_ptr<CameraConnection> created)
{
    connection = std::move(created);
    for (const ICommandEvent& request : std::exchange(earlyRequests, {}))
        connection->handle().postEvent(request);
}
