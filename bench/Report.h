#pragma once

// A benchmark prints one tab-separated row for each figure:
//   what, figure, unit, reference's name, reference figure, highest acceptable figure
// scripts/bench lays the rows out as one table.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

inline void Report(const std::string& what, double figure, const char* unit, const std::string& referenceName,
                   double reference, double limit)
{
    std::printf("%s\t%.3f\t%s\t%s\t%.3f\t%.3f\n", what.c_str(), figure, unit, referenceName.c_str(), reference, limit);
    std::fflush(stdout);
}

template <class Work>
double Milliseconds(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The value that the given share (0 to 1) of the samples does not exceed.
inline double Percentile(std::vector<double> samples, double share)
{
    std::ranges::sort(samples);
    return samples.at(static_cast<size_t>(share * static_cast<double>(samples.size() - 1)));
}

template <class Work>
double MedianMilliseconds(int runs, Work&& work)
{
    std::vector<double> samples;
    samples.reserve(runs);
    for (int run = 0; run < runs; ++run)
        samples.push_back(Milliseconds(work));
    return Percentile(samples, 0.5);
}
