#pragma once
// An operation timed beside its physical baselines (a memcpy of the image, a plain read or
// write of the file): every iteration runs the baselines and then the operation, so that
// all of them meet the same machine load. The operation's time is the iteration's time
// (register the benchmark with UseManualTime); Report adds, per baseline, its mean time
// ("<name>_ms") and the operation's total over the baseline's total ("x_<name>"), and where
// the iterations were ended with EndIteration, the operation's best time over the baseline's
// best ("x_<name>_best") and its median over the baseline's median ("x_<name>_median"): on a
// machine that others share, the figures that their bursts of load move least.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace quorvan::bench {

// The seconds that `run` takes, its writes to memory done.
template <class Run>
double Seconds(Run&& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  benchmark::ClobberMemory();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class SideBySide {
 public:
  template <class Run>
  void Baseline(const std::string& name, Run&& run) {
    const double seconds = Seconds(run);
    baselines_[name] += seconds;
    iterationBaselines_[name] += seconds;
  }

  // May run several times in one iteration; the iteration's time is their sum.
  template <class Run>
  void Operation(Run&& run) {
    const double seconds = Seconds(run);
    iteration_ += seconds;
    operation_ += seconds;
  }

  // Ends the iteration: hands its time to the benchmark.
  void EndIteration(benchmark::State& state) {
    state.SetIterationTime(iteration_);
    operationTimes_.push_back(iteration_);
    for (auto& [name, seconds] : iterationBaselines_) {
      baselineTimes_[name].push_back(seconds);
      seconds = 0;
    }
    iteration_ = 0;
  }

  double OperationSeconds() const { return operation_; }

  // The operation's total time over the baseline's.
  double Ratio(const std::string& baseline) const { return operation_ / baselines_.at(baseline); }

  void Report(benchmark::State& state) const {
    const double n = static_cast<double>(state.iterations());
    for (const auto& [name, seconds] : baselines_) {
      state.counters[name + "_ms"] = seconds * 1e3 / n;
      state.counters["x_" + name] = Ratio(name);
      const auto times = baselineTimes_.find(name);
      if (times == baselineTimes_.end() || times->second.size() != operationTimes_.size() || operationTimes_.empty())
        continue;
      state.counters["x_" + name + "_best"] = Best(operationTimes_) / Best(times->second);
      state.counters["x_" + name + "_median"] = Median(operationTimes_) / Median(times->second);
    }
  }

 private:
  static double Best(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }
  static double Median(std::vector<double> times) {
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
  }

  std::map<std::string, double> baselines_;
  std::map<std::string, double> iterationBaselines_;          // this iteration's, per baseline
  std::map<std::string, std::vector<double>> baselineTimes_;  // per ended iteration
  std::vector<double> operationTimes_;                        // per ended iteration
  double operation_ = 0;
  double iteration_ = 0;
};

}  // namespace quorvan::bench
