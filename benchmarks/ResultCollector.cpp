/*
 * Gathers each benchmark's figures, in seconds, while the console report is printed as usual;
 * result() then looks them up by name.
 */
#include "ResultCollector.h"

void ResultCollector::ReportRuns(const std::vector<Run> &runs)
{
    for (const Run &run : runs) {
        if (run.error_occurred) {
            m_anyError = true;
            continue;
        }
        // The bare name, without the suffixes the library adds for settings such as repetitions,
        // so result() finds it under the name it was registered with.
        const std::string &name = run.run_name.function_name;
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        const bool single = run.run_type == Run::RT_Iteration;
        // The median stands for the benchmark once there is one; a single run only
        // until then.
        if (!median && !(single && !m_haveMedian[name]))
            continue;
        // Units per second: for a benchmark in milliseconds this is 1000, so 250 becomes 0.25 s.
        const double perSecond = benchmark::GetTimeUnitMultiplier(run.time_unit);
        m_results[name] = {run.GetAdjustedRealTime() / perSecond, run.GetAdjustedCPUTime() / perSecond,
                           run.counters};
        if (median)
            m_haveMedian[name] = true;
    }
    ConsoleReporter::ReportRuns(runs);
}

std::optional<ResultCollector::Result> ResultCollector::result(const std::string &name) const
{
    const auto found = m_results.find(name);
    if (found == m_results.end())
        return std::nullopt;
    return found->second;
}
