#pragma once

// A benchmark is a program of named rows. A row measures a figure and the floor that it is held to in the same run,
// and prints one tab-separated line:
//   what, figure, unit, floor's name, floor, highest acceptable ratio of figure to floor
// scripts/bench lays the lines out as one table. A row that fails prints a line that starts with FAILED and names it;
// the other rows still run, and the program ends in failure, which fails the whole bench.
//
// A new row is one more entry of its program's RunRows list; a new program is one more file bench/NameBench.cpp, which
// the build and scripts/bench find by its name. A floor that only a tool outside Wine can measure goes into
// bench/Floors.sh, and the row reads it with OutsideFloor.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

inline void Report(const std::string& what, double figure, const char* unit, const std::string& floorName, double floor,
                   double mostRatio)
{
    std::printf("%s\t%.3f\t%s\t%s\t%.3f\t%.3f\n", what.c_str(), figure, unit, floorName.c_str(), floor, mostRatio);
    std::fflush(stdout);
}

struct BenchRow {
    const char* name;
    std::function<void()> measure;
};

// Runs the rows whose names contain the program's first argument (all without one).
inline int RunRows(int count, char** arguments, const std::vector<BenchRow>& rows)
{
    const std::string_view wanted = count > 1 ? arguments[1] : "";
    bool failed = false;
    for (const BenchRow& row : rows) {
        if (std::string_view{row.name}.find(wanted) == std::string_view::npos)
            continue;
        try {
            row.measure();
        }
        catch (const std::exception& error) {
            std::printf("FAILED\t%s: %s\n", row.name, error.what());
            std::fflush(stdout);
            failed = true;
        }
    }
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

// A floor that only a tool outside Wine can measure: scripts/bench measures it beside the benchmark and passes it in
// the environment.
inline double OutsideFloor(const char* variable)
{
    const char* value = std::getenv(variable);
    const double floor = value ? std::atof(value) : 0;
    if (floor <= 0)
        throw std::runtime_error{std::string{"scripts/bench did not measure "} + variable};
    return floor;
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
    if (samples.empty())
        throw std::runtime_error{"no samples"};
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
