#pragma once
// An operation timed beside its physical baselines (a memcpy of the image, a plain read or
// write of the file): every iteration runs the baselines and then the operation, so that
// all of them meet the same machine load. The operation's time is the iteration's time
// (register the benchmark with UseManualTime); Report adds, per baseline, its mean time
// ("<name>_ms") and the operation's total over the baseline's total ("x_<name>").
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>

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
    baselines_[name] += Seconds(run);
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
    }
  }

 private:
  std::map<std::string, double> baselines_;
  double operation_ = 0;
  double iteration_ = 0;
};

}  // namespace quorvan::bench
