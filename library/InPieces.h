#pragma once
// Work over many items shared out among threads, a piece of items at a time.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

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
// piece and is rethrown here; `stop`, when it turns true, ends them the same way.
//
// Returns once every piece is done (or given up), without waiting for helpers that took no
// piece: on a busy machine a thread may start long after the others have done the work, and
// it then only finds nothing left.
template <class MakeWork>
void InPieces(std::size_t count, std::size_t piece, std::size_t helpers, MakeWork makeWork,
              const std::atomic<bool>* stop = nullptr) {
  piece = std::max<std::size_t>(piece, 1);
  struct Shared {
    std::size_t count, piece, pieces;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex lock;
    std::condition_variable allDone;
    std::size_t done = 0;  // pieces done or given up, under `lock`
    std::exception_ptr failure;
  };
  const auto shared = std::make_shared<Shared>();
  shared->count = count;
  shared->piece = piece;
  shared->pieces = (count + piece - 1) / piece;
  // What a thread touches of this call (makeWork, stop) it touches only while a piece it took
  // is not counted done, which this call waits for.
  const auto run = [shared, &makeWork, stop] {
    Shared& s = *shared;
    std::unique_ptr<decltype(makeWork())> work;  // made at the first piece taken
    std::size_t taken = 0;
    for (std::size_t from; (from = s.next.fetch_add(s.piece)) < s.count; ++taken) {
      if (s.failed || (stop && *stop)) continue;
      try {
        if (!work) work = std::make_unique<decltype(makeWork())>(makeWork());
        (*work)(from, std::min(s.count, from + s.piece));
      } catch (...) {
        const std::lock_guard hold(s.lock);
        if (!s.failure) s.failure = std::current_exception();
        s.failed = true;
      }
    }
    work.reset();
    if (taken == 0) return;
    const std::lock_guard hold(s.lock);
    s.done += taken;
    if (s.done == s.pieces) s.allDone.notify_all();
  };
  for (std::size_t h = 0; h < helpers; ++h) {
    try {
      std::thread(run).detach();
    } catch (const std::system_error&) {  // fewer helpers: this thread works through the rest
      break;
    }
  }
  run();
  std::unique_lock hold(shared->lock);
  shared->allDone.wait(hold, [&] { return shared->done == shared->pieces; });
  if (shared->failure) std::rethrow_exception(shared->failure);
}

}  // namespace quorvan
