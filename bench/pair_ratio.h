// Ratio lines of the benchmarks: ours and the peer's run alternately in numbered pairs,
// and a ratio is the median of the per-pair ratios, so a busy spell skews no line.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace varn3d {

// Registers `pairs` pairs, ours then the peer's, each run numbered by its pair;
// `configure` sets units and times on every run.
template <typename Ours, typename Peer, typename Configure>
void RegisterPairs(const std::string& ours, Ours runOurs, const std::string& peer, Peer runPeer,
                   int pairs, Configure configure) {
    for (int pair = 0; pair < pairs; ++pair) {
        configure(benchmark::RegisterBenchmark(ours.c_str(), runOurs)->Arg(pair));
        configure(benchmark::RegisterBenchmark(peer.c_str(), runPeer)->Arg(pair));
    }
}

// Prints the table as usual and keeps each run's time by name and pair: the CPU time of
// the benchmark's thread, or the wall time where work runs on other threads too.
class PairRatioReporter : public benchmark::ConsoleReporter {
  public:
    enum class Clock { Cpu, Wall };
    explicit PairRatioReporter(Clock clock = Clock::Cpu) : clock_(clock) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration) continue;
            times_[r.run_name.function_name][std::atoi(r.run_name.args.c_str())] =
                clock_ == Clock::Wall ? r.GetAdjustedRealTime() : r.GetAdjustedCPUTime();
        }
    }

    // The median over the complete pairs of ours / peer; 0 when no pair is complete.
    double MedianRatio(const std::string& ours, const std::string& peer) const {
        const auto a = times_.find(ours), b = times_.find(peer);
        if (a == times_.end() || b == times_.end()) return 0;
        std::vector<double> ratios;
        for (const auto& [pair, time] : a->second) {
            const auto other = b->second.find(pair);
            if (other != b->second.end() && other->second > 0) {
                ratios.push_back(time / other->second);
            }
        }
        if (ratios.empty()) return 0;
        std::sort(ratios.begin(), ratios.end());
        const size_t n = ratios.size();
        return n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
    }

  private:
    Clock clock_;
    std::map<std::string, std::map<int, double>> times_;
};

}  // namespace varn3d
