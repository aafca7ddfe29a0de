// The port probe (thread 2): finds out once, at the start, which ports can be opened.
#include "app/main_window.h"

#include "platform/core/main_thread.h"
#include "platform/os/serial_port.h"
#include "resources/resources.h"

void MainWindow::findComPorts()
{
    setStatus("Looking for available COM ports.");
    for (int number = 1; number <= comPortCount; ++number) {
        setProgress(number, progressTickCount);
        setStatus("Looking for " + comPortName(number));

        PortHandle port;
        const bool available = DosOpen(comPortName(number), port) == noError;
        // Closed before anything waits for the main thread, where the user may choose Connect.
        if (available)
            DosClose(port);
        log(available ? "...port is available" : "...port unavailable");
        onMainThread([&] { settings.portAvailable.at(number - 1) = available; });
    }
    setStatus("");
    setProgress(0, 0);

    onMainThread([&] {
        updateMenu();
        if (settings.automaticallyConnect != 0) {
            log("sending auto-connect message");
            menuBar.selectItem(idConnect);
        }
    });
}
