#pragma once
// Work over many items shared out among threads, a piece of items at a time.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace quorvan {

// The threads beside the caller's that work over `items` in pieces of `piece` may use: one
// for every `perThread` items, at most `most` and one fewer than there are cores.
inline std::size_t HelpersFor(std::size_t items, std::size_t perThread, std::size_t most) {
  const std::size_t cores = std::max(std::thread::hardware_concurrency(), 1u);
  return std::min({items / std::max<std::size_t>(perThread, 1), cores - 1, most});
}

// Runs work(from, to) for the pieces [from, to) of `piece` items that make up [0, count), on
// this thread and up to `helpers` threads beside it (fewer where the system gives fewer),
// each thread with a work of its own from makeWork() (so that it can keep what it learns from
// piece to piece). The first exception that any of them throws ends the others at their next
// piece and is rethrown here once all have stopped; `stop`, when it turns true, ends them the
// same way.
template <class MakeWork>
void InPieces(std::size_t count, std::size_t piece, std::size_t helpers, MakeWork makeWork,
              const std::atomic<bool>* stop = nullptr) {
  piece = std::max<std::size_t>(piece, 1);
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::exception_ptr failure;
  std::mutex failureLock;
  const auto run = [&] {
    try {
      auto work = makeWork();
      for (std::size_t from; !failed && !(stop && *stop) && (from = next.fetch_add(piece)) < count;) {
        work(from, std::min(count, from + piece));
      }
    } catch (...) {
      const std::lock_guard hold(failureLock);
      if (!failure) failure = std::current_exception();
      failed = true;
    }
  };
  {
    std::vector<std::jthread> threads;
    try {
      while (threads.size() < helpers) threads.emplace_back(run);
    } catch (const std::system_error&) {  // fewer helpers: this thread works through the rest
    }
    run();
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace quorvan
