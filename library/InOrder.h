#pragma once
// Work on many files at once, results in the files' order: what the folder scan and the
// sound pass share.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <stop_token>
#include <system_error>
#include <thread>
#include <vector>

namespace quorvan {

// The threads a pass over files uses when asked for `threads`; 0 gives one per core, at most
// `most`, or for work that is `heavy` per file three for every four cores (on more than two):
// the memory such work streams through is shared, and the cores left serve the thread that
// takes the results, the window and other programs.
inline unsigned PassThreads(unsigned threads, unsigned most, bool heavy) {
  if (threads != 0) return threads;
  const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
  return std::min(heavy && cores > 2 ? std::max(cores * 3 / 4, 2u) : cores, most);
}

// Runs, on up to `threads` threads, work(i) for every i below `count`, each
// thread with a work of its own from makeWork() (so that it can keep storage from item to
// item), and hands each result to deliver(i, result) on the calling thread, i rising. A
// stop request ends it after the items being worked on, delivering no more. When the system
// gives no thread, the calling thread does the work first. `work` catches what it throws.
template <class MakeWork, class Deliver>
void WorkInOrder(std::size_t count, unsigned threads, const std::stop_token& stop, MakeWork makeWork, Deliver deliver) {
  using Result = decltype(makeWork()(std::size_t{0}));
  std::vector<std::optional<Result>> slots(count);
  std::mutex mutex;
  std::condition_variable_any ready;
  std::atomic<std::size_t> next{0};
  const auto run = [&] {
    auto work = makeWork();
    for (std::size_t i; !stop.stop_requested() && (i = next++) < count;) {
      Result result = work(i);
      {
        const std::lock_guard lock(mutex);
        slots[i].emplace(std::move(result));
      }
      ready.notify_all();
    }
  };
  std::vector<std::jthread> workers;
  try {
    for (unsigned t = 0; t < std::min<std::size_t>(threads, count); ++t) workers.emplace_back(run);
  } catch (const std::system_error&) {  // as many threads as the system gives, or this one
    if (workers.empty()) run();
  }
  for (std::size_t i = 0; i < count && !stop.stop_requested(); ++i) {
    std::unique_lock lock(mutex);
    if (!ready.wait(lock, stop, [&] { return slots[i].has_value(); })) break;
    Result result = std::move(*slots[i]);
    slots[i].reset();
    lock.unlock();
    deliver(i, std::move(result));
  }
}

}  // namespace quorvan
