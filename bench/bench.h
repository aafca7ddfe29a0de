// Each figure is printed beside a reference from the same run.
#pragma once

#include "tests/support/desktop.h"

#include <QString>

#include <algorithm>
#include <chrono>

using Clock = std::chrono::steady_clock;

// These two start the built programs.
void measureStart(const Executable& zemvo, const Executable& emptyWindow);
void measureFootprint(const Executable& zemvo, const Executable& emptyWindow);

// These run the program's classes in this process, inside its message loop.
void measureDownload();
void measureLongLists();
void measureLongLog();

void printRow(const QString& figure, const QString& measured, const QString& reference,
              const QString& result, const QString& target);

inline QString amount(double value, int decimals, const char* unit)
{
    return QString::number(value, 'f', decimals) + unit;
}

inline double millisecondsBetween(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

template <class Work>
double millisecondsFor(Work work)
{
    const auto start = Clock::now();
    work();
    return millisecondsBetween(start, Clock::now());
}

inline double median(std::vector<double> samples)
{
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}
