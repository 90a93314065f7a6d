#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>

// Prints the results as the console reporter does and keeps, for each benchmark, the
// time of its median repetition (or of its only run), so that the figures can be set
// side by side once every benchmark has run.
class ResultCollector final : public benchmark::ConsoleReporter
{
public:
    struct Result {
        double realSeconds = 0; // per iteration
        double cpuSeconds = 0;  // per iteration
        benchmark::UserCounters counters;
    };

    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run> &runs) override;

    // The result of the benchmark registered under name; nullopt when it did not run
    // or reported an error.
    std::optional<Result> result(const std::string &name) const;

    // Whether any benchmark reported an error instead of figures.
    bool anyError() const { return m_anyError; }

private:
    std::map<std::string, Result> m_results;
    std::map<std::string, bool> m_haveMedian;
    bool m_anyError = false;
};
