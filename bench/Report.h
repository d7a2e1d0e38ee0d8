#pragma once

// A benchmark is a program of named rows. A row measures a figure and the floor that it is held to in the same run,
// and prints one tab-separated line:
//   what, figure, unit, floor's name, floor, ratio of figure to floor, lowest and highest acceptable ratio,
//   the machine's load average as it ended, and "ok" or "MISSED"
// scripts/bench lays the lines out as one table. A row that fails prints a line that starts with FAILED and names it;
// the other rows still run, and the program ends in failure, which fails the whole bench.
//
// A row whose figure a busy machine can spoil (a time seen on the screen, say) is measured again when it misses, up to
// its number of tries; each miss that is measured again prints its lines with AGAIN in front, so that the table still
// shows it and the load it met.
//
// A new row is one more entry of its program's RunRows list; a new program is one more file bench/NameBench.cpp, which
// the build and scripts/bench find by its name. A floor that only a tool outside Wine can measure goes into
// bench/Floors.sh, and the row reads it with OutsideFloor.
//
// A row's name says what it measures: one that calls our libraries inside the bench ends in IN_THE_BENCH, one whose
// job holds copies of one page says so with COPIES_OF_ONE_PAGE; any other measures the running program with pages
// of their own.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

constexpr char IN_THE_BENCH[] = " [our library, in the bench]";
constexpr char COPIES_OF_ONE_PAGE[] = " [copies of one page]";
// How often a row that a busy machine can spoil is measured before its miss counts.
constexpr int TRIES_UNDER_LOAD = 3;

// The machine's load average over the last minute, from Linux's own account, which Wine shows as drive Z; below zero
// where there is none.
inline double LoadAverage()
{
    std::ifstream file{"Z:\\proc\\loadavg"};
    double load = -1;
    file >> load;
    return file ? load : -1;
}

struct RowFigures {
    std::string what;
    double figure;
    std::string unit;
    std::string floorName;
    double floor;
    double leastRatio, mostRatio;
    double load;

    double Ratio() const
    {
        if (floor > 0)
            return figure / floor;
        return figure > 0 ? std::numeric_limits<double>::infinity() : 0;
    }
    bool Missed() const { return Ratio() > mostRatio || Ratio() < leastRatio; }
};

// The lines of the try that is being measured, which RunRows prints once it knows whether they count.
inline std::vector<RowFigures> g_measuredLines;

// A figure that must not pass the highest ratio to its floor, nor, when one is given, fall below the lowest.
inline void Report(const std::string& what, double figure, const char* unit, const std::string& floorName, double floor,
                   double mostRatio, double leastRatio = 0)
{
    g_measuredLines.push_back({what, figure, unit, floorName, floor, leastRatio, mostRatio, LoadAverage()});
}

struct BenchRow {
    const char* name;
    std::function<void()> measure;
    int tries = 1;
};

namespace bench_detail {

inline void PrintLine(const char* lead, const RowFigures& line)
{
    std::printf("%s%s\t%.3f\t%s\t%s\t%.3f\t%.3f\t%.3f\t%.3f\t%.2f\t%s\n", lead, line.what.c_str(), line.figure,
                line.unit.c_str(), line.floorName.c_str(), line.floor, line.Ratio(), line.leastRatio, line.mostRatio,
                line.load, line.Missed() ? "MISSED" : "ok");
}

// Measures the row as often as its tries allow while it misses, and prints what counts.
inline void MeasureRow(const BenchRow& row)
{
    for (int attempt = 1;; ++attempt) {
        g_measuredLines.clear();
        row.measure();
        const bool again = attempt < row.tries && std::ranges::any_of(g_measuredLines, &RowFigures::Missed);
        for (const RowFigures& line : g_measuredLines)
            PrintLine(again ? "AGAIN\t" : "", line);
        std::fflush(stdout);
        if (!again)
            return;
    }
}

} // namespace bench_detail

// Runs the rows whose names contain the program's first argument (all without one).
inline int RunRows(int count, char** arguments, const std::vector<BenchRow>& rows)
{
    const std::string_view wanted = count > 1 ? arguments[1] : "";
    bool failed = false;
    for (const BenchRow& row : rows) {
        if (std::string_view{row.name}.find(wanted) == std::string_view::npos)
            continue;
        try {
            bench_detail::MeasureRow(row);
        }
        catch (const std::exception& error) {
            // What the row measured before it failed still shows.
            for (const RowFigures& line : g_measuredLines)
                bench_detail::PrintLine("", line);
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
