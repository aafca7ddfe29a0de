// Whether work on long lists grows in proportion to their length.
#include "bench/bench.h"
#include "tests/support/session.h"

#include <map>

namespace {

// The order matters: the listing must come first to give the selections something to work on, and
// Select Toggle starts from what Select None leaves.
const std::vector<std::pair<MenuCommand, QString>> listCommands{{idConnect, "listing"},
                                                                {idSelectAll, "Select All"},
                                                                {idSelectNone, "Select None"},
                                                                {idSelectToggle, "Select Toggle"}};

std::map<MenuCommand, std::vector<double>> timeListCommands(unsigned pictures)
{
    Session session(cardOf(pictures, 0), {.debugLog = false});
    std::map<MenuCommand, std::vector<double>> times;
    for (int round = 0; round < 9; ++round) {
        for (const auto& row : listCommands)
            times[row.first].push_back(millisecondsFor([&] { session.choose(row.first); }));
        // Not timed, but needed so that the next round's connect builds the list afresh.
        session.choose(idDisconnect);
    }
    return times;
}

} // namespace

void measureLongLists()
{
    const auto few = timeListCommands(1000);
    const auto many = timeListCommands(10000);
    for (const auto& [command, name] : listCommands) {
        const double reference = median(few.at(command));
        const double time = median(many.at(command));
        // The list is ten times as long, so proportional work gives about 10x and quadratic work
        // about 100x.
        printRow(name + " at 10,000 pictures", amount(time, 1, " ms"),
                 amount(reference, 1, " ms at 1,000"), amount(time / reference, 1, "x"),
                 "15x or less");
    }
}

void measureLongLog()
{
    const Session session;
    // The 50 beyond 100,000 complete the last window of samples.
    std::vector<double> times(100050);
    for (double& time : times) {
        time = millisecondsFor([&] {
            session.window->log("...reading packet");
            // Counts the work that the new line leaves pending, not just the call itself.
            QCoreApplication::processEvents();
        });
    }
    const auto around = [&](int line) {
        return median({times.begin() + line - 50, times.begin() + line + 50});
    };
    printRow("adding log line 100,000", amount(around(100000), 2, " ms"),
             amount(around(100), 2, " ms for line 100"),
             amount(around(100000) / around(100), 1, "x"), "about 1x");
}
