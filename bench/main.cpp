/*
 * Runs the measurements one after another and prints their rows as a Markdown table. Those that
 * start the built programs come first, outside the message loop; the rest run inside it. An
 * exception that reaches main ends the run with a message and status 1.
 */
#include "bench/bench.h"
#include "tests/support/session.h"

#include <cstdio>

void printRow(const QString& figure, const QString& measured, const QString& reference,
              const QString& result, const QString& target)
{
    std::printf("| %-34s | %-12s | %-26s | %-8s | %-12s |\n", qPrintable(figure),
                qPrintable(measured), qPrintable(reference), qPrintable(result),
                qPrintable(target));
    // Shows each row as soon as it is measured, even through a pipe.
    std::fflush(stdout);
}

int main()
try {
    const Executable zemvo(ZEMVO_PATH);
    const Executable emptyWindow(EMPTY_WINDOW_PATH);
    becomeOrdinaryUser();
    const Scratch scratch;
    const Desktop desktop;

    printRow("figure", "zemvo", "reference", "result", "target");
    printRow("---", "---", "---", "---", "---");
    measureStart(zemvo, emptyWindow);
    measureFootprint(zemvo, emptyWindow);
    return runInMessageLoop([] {
        measureDownload();
        measureLongLists();
        measureLongLog();
        return 0;
    });
} catch (const std::exception& error) {
    std::fprintf(stderr, "zemvo-bench: %s\n", error.what());
    return 1;
}
