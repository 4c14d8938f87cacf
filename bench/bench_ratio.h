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

#include <unistd.h>

namespace benchratio {

class Reporter : public benchmark::ConsoleReporter
{
public:
    Reporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[Name(run)].push_back(run.GetAdjustedRealTime());
        ConsoleReporter::ReportRuns(runs);
    }

    // Median time per iteration of a benchmark (0 when it did not run).
    double Median(const std::string& name) const
    {
        auto it = m_times.find(name);
        if (it == m_times.end() || it->second.empty())
            return 0.0;
        std::vector<double> t = it->second;
        std::sort(t.begin(), t.end());
        const std::size_t n = t.size();
        return n % 2 ? t[n / 2] : (t[n / 2 - 1] + t[n / 2]) / 2.0;
    }

    // Largest distance of a run from the median, as a share of it.
    double Spread(const std::string& name) const
    {
        const double median = Median(name);
        auto it = m_times.find(name);
        if (median <= 0.0 || it == m_times.end())
            return 0.0;
        double largest = 0.0;
        for (double t : it->second)
            largest = std::max(largest, t > median ? t / median - 1.0 : 1.0 - t / median);
        return largest;
    }

    std::size_t Runs(const std::string& name) const
    {
        auto it = m_times.find(name);
        return it == m_times.end() ? 0 : it->second.size();
    }

    // "label: a / b = r (goal) over n runs, spread ±x % / ±y %"; nothing
    // when either did not run.
    void PrintRatio(const char* label, const std::string& a, const std::string& b, const char* goal) const
    {
        const double ta = Median(a);
        const double tb = Median(b);
        if (ta <= 0.0 || tb <= 0.0)
            return;
        std::printf("%s = %.2f (%s); median of %zu and %zu runs, spread %.0f %% and %.0f %%\n", label, ta / tb, goal,
                    Runs(a), Runs(b), Spread(a) * 100.0, Spread(b) * 100.0);
    }

private:
    // The function name and its arguments ("BM_Pick/100000"), without the
    // run's settings.
    static std::string Name(const Run& run)
    {
        const benchmark::BenchmarkName& n = run.run_name;
        return n.args.empty() ? n.function_name : n.function_name + "/" + n.args;
    }

    std::map<std::string, std::vector<double>> m_times;
};

// Runs the registered benchmarks with `reporter`, repetitions interleaved
// at random unless the command line says otherwise.
inline void RunInterleaved(int argc, char** argv, Reporter& reporter)
{
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    bool given = false;
    for (int i = 1; i < argc; ++i)
        given = given || std::string(argv[i]).rfind("--benchmark_enable_random_interleaving", 0) == 0;
    if (!given)
        args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}

} // namespace benchratio
