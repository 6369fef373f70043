#pragma once
// The threads a run computes on. The profile points are independent of each
// other, and so are the calculation positions once the blocks are divided:
// each is computed on whichever thread is free, and the driver puts the
// results, files and notices in their order afterwards, so that every output
// is the same, byte for byte, whatever the number of threads.
#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace setleng {

inline constexpr int kMaxThreads = 64;

// The thread count a setting asks for (the program's SETLENG_THREADS): a
// whole number 1 .. 64; anything else, or none, gives the processors online
// (at least 1, at most 64).
int threads_from_setting(const char* setting);

// Calls body(i) for i = 0 .. count - 1 on up to threads threads (the calling
// one among them), handing the indices out in order. make_body() is called
// once per thread for a body of its own. When a body throws, the indices
// above it are no longer started, and the exception of the lowest index that
// threw is rethrown once every thread has stopped: the one a run on a single
// thread would have met first. A helper thread that cannot be started or
// cannot make its body leaves its share to the others.
template <class MakeBody>
void for_each_index(int count, int threads, MakeBody make_body) {
  threads = std::clamp(threads, 1, std::max(count, 1));
  std::atomic<int> next{0};
  std::atomic<int> first_failure{count};
  std::vector<std::exception_ptr> failures(static_cast<std::size_t>(count));
  auto run = [&](auto& body) {
    for (int i = next++; i < count && i < first_failure.load(); i = next++) {
      try {
        body(i);
      } catch (...) {
        failures[static_cast<std::size_t>(i)] = std::current_exception();
        int seen = first_failure.load();
        while (i < seen && !first_failure.compare_exchange_weak(seen, i)) {
        }
      }
    }
  };
  std::vector<std::thread> helpers;
  auto join_helpers = [&] {
    for (std::thread& helper : helpers) helper.join();
  };
  try {
    for (int t = 1; t < threads; ++t) {
      helpers.emplace_back([&] {
        try {
          auto body = make_body();
          run(body);
        } catch (...) {
        }
      });
    }
  } catch (...) {
    // Fewer threads than asked: the ones that run share the work.
  }
  try {
    auto body = make_body();
    run(body);
  } catch (...) {
    next.store(count);  // no helper starts another index
    join_helpers();
    throw;
  }
  join_helpers();
  const int failed = first_failure.load();
  if (failed < count) std::rethrow_exception(failures[static_cast<std::size_t>(failed)]);
}

}  // namespace setleng
