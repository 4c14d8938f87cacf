// Ratios between benchmarks of one run: console output as usual, then for
// each pair the median time of one over the median time of the other, over
// every repetition (--benchmark_repetitions), with each side's spread.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace benchratio {

// The counter that carries the CPU seconds per iteration of the child
// processes a benchmark ran (ChildCpu); the reporter adds it to the run's
// CPU time.
inline constexpr const char* kChildCpu = "child_cpu_s";

// CPU seconds (user and system) of the ended and waited-for child
// processes of this process so far.
inline double ChildCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// For a benchmark whose work runs in child processes, which the benchmark's
// CPU timer does not see: made before the loop, it sets the counter of
// their CPU time per iteration when the benchmark ends.
class ChildCpu
{
public:
    explicit ChildCpu(benchmark::State& state) : m_state(state), m_start(ChildCpuSeconds()) {}
    ~ChildCpu()
    {
        m_state.counters[kChildCpu] =
            benchmark::Counter(ChildCpuSeconds() - m_start, benchmark::Counter::kAvgIterations);
    }
    ChildCpu(const ChildCpu&) = delete;
    ChildCpu& operator=(const ChildCpu&) = delete;

private:
    benchmark::State& m_state;
    double m_start;
};

class Reporter : public benchmark::ConsoleReporter
{
public:
    Reporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            m_times[Name(run)].push_back(run.GetAdjustedRealTime());
            // the CPU of its child processes belongs to the run's CPU time
            double cpu = run.GetAdjustedCPUTime();
            if (auto child = run.counters.find(kChildCpu); child != run.counters.end())
                cpu += child->second.value * benchmark::GetTimeUnitMultiplier(run.time_unit);
            m_cpuTimes[Name(run)].push_back(cpu);
            for (const auto& [counter, value] : run.counters)
                m_counters[Name(run) + "|" + counter].push_back(value.value);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Median wall-clock time per iteration of a benchmark (0 when it did
    // not run); with `cpu`, the median CPU time.
    double Median(const std::string& name, bool cpu = false) const { return MedianOf(Times(name, cpu)); }

    // Median of a counter of a benchmark over its runs, and the smallest
    // and largest value; false when it did not run.
    bool CounterRange(const std::string& name, const std::string& counter, double& median, double& low,
                      double& high) const
    {
        auto it = m_counters.find(name + "|" + counter);
        if (it == m_counters.end() || it->second.empty())
            return false;
        median = MedianOf(&it->second);
        low = *std::min_element(it->second.begin(), it->second.end());
        high = *std::max_element(it->second.begin(), it->second.end());
        return true;
    }

    // "label = median (goal); runs from low to high over n runs".
    void PrintCounter(const char* label, const std::string& name, const std::string& counter, const char* goal) const
    {
        double median = 0.0, low = 0.0, high = 0.0;
        if (CounterRange(name, counter, median, low, high))
            std::printf("%s = %.2f (%s); median of %zu runs, from %.2f to %.2f\n", label, median, goal, Runs(name), low,
                        high);
    }

    // Largest distance of a run's wall-clock time from the median, as a
    // share of it.
    double Spread(const std::string& name) const
    {
        const double median = Median(name);
        const std::vector<double>* t = Times(name, false);
        double largest = 0.0;
        for (double v : t && median > 0.0 ? *t : std::vector<double>())
            largest = std::max(largest, v > median ? v / median - 1.0 : 1.0 - v / median);
        return largest;
    }

    std::size_t Runs(const std::string& name) const
    {
        const std::vector<double>* t = Times(name, false);
        return t ? t->size() : 0;
    }

    // "label = r (goal); the same on CPU time; runs and spread", from the
    // medians of a and b; nothing when either did not run.
    void PrintRatio(const char* label, const std::string& a, const std::string& b, const char* goal) const
    {
        const double ta = Median(a);
        const double tb = Median(b);
        if (ta <= 0.0 || tb <= 0.0)
            return;
        const double ca = Median(a, true);
        const double cb = Median(b, true);
        std::printf("%s = %.2f (%s); on CPU time %.2f; median of %zu and %zu runs, spread %.0f %% and %.0f %%\n",
                    label, ta / tb, goal, cb > 0.0 ? ca / cb : 0.0, Runs(a), Runs(b), Spread(a) * 100.0,
                    Spread(b) * 100.0);
    }

private:
    // The function name and its arguments ("BM_Pick/100000"), without the
    // run's settings.
    static std::string Name(const Run& run)
    {
        const benchmark::BenchmarkName& n = run.run_name;
        return n.args.empty() ? n.function_name : n.function_name + "/" + n.args;
    }

    static double MedianOf(const std::vector<double>* values)
    {
        if (!values || values->empty())
            return 0.0;
        std::vector<double> sorted = *values;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
    }

    const std::vector<double>* Times(const std::string& name, bool cpu) const
    {
        const auto& all = cpu ? m_cpuTimes : m_times;
        auto it = all.find(name);
        return it == all.end() ? nullptr : &it->second;
    }

    std::map<std::string, std::vector<double>> m_times, m_cpuTimes, m_counters;
};

// Runs the registered benchmarks with `reporter`; `first` arguments go
// before the command line's (which may override them).
inline void Run(int argc, char** argv, Reporter& reporter, std::vector<std::string> first = {})
{
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + 1, first.size(), nullptr);
    for (std::size_t i = 0; i < first.size(); ++i)
        args[i + 1] = first[i].data();
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}

// The same with the repetitions of all benchmarks interleaved at random,
// so that each side of a ratio meets the same changes of the machine's load.
inline void RunInterleaved(int argc, char** argv, Reporter& reporter)
{
    Run(argc, argv, reporter, {"--benchmark_enable_random_interleaving=true"});
}

} // namespace benchratio
