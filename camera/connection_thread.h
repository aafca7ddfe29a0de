// The connection thread (thread 3): it creates the CameraConnection and serves its requests for
// the rest of the process. Apart from run, this class is for the main thread.
#pragma once

#include "camera/connection.h"
#include "platform/core/thread.h"

#include <vector>

class ConnectionThreadFn : public IThreadFn {
public:
    explicit ConnectionThreadFn(MainWindow* mainWindow) : mainWindow(mainWindow) {}

    void run() override;

    // Returns at once. A request made before the connection exists waits for it, in order.
    void postRequest(ConnectionRequest request, std::uint32_t imageNumber = 0);

    // Null until the thread can take requests.
    std::unique_ptr<CameraConnection> connection;

private:
    void publish(std::unique_ptr<CameraConnection> created);

    MainWindow* const mainWindow;
    std::vector<ICommandEvent> earlyRequests;
};
