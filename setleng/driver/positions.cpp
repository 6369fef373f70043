#include "setleng/driver/positions.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <latch>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "setleng/driver/position_run.h"
#include "setleng/geometry/block_outline.h"
#include "setleng/results/report_files.h"
#include "setleng/results/result_limits.h"
#include "setleng/results/result_tables.h"
#include "setleng/settlement/piece_stresses.h"
#include "setleng/time/time_part.h"

namespace setleng {
namespace {

void compute_in_turn(EngineRun& run, GatheredNotices& notices, ReportWriters& reports,
                     ResultFile& position_table, ResultFile& stress_table) {
  PieceStresses pieces(run.model, run.blocks);
  for (int p = 0; p < within_table(run.model.position_count, kMaxPositions); ++p) {
    notices.at_position(p);
    const profile_row_t row = compute_position(run, p, notices, pieces);
    check_position_results(run, p, row);
    position_table.add_line(profile_line(row));
    const auto part = std::make_unique<time_part_t>(run_time_curve(run, p));
    reports.write_position_report(run, p, *part);
    stress_table.add_lines(stress_check_lines(run.model.positions[p].name, run.snapshot));
  }
  notices.at_position(-1);
}

// The notices of a position computed on a thread of its own, kept to be
// shown in their order when the position's turn comes.
class HeldNotices : public Notices {
 public:
  void Notice(const std::string& text, const std::string& caption) override {
    held.push_back({text, caption, false, 0, {}});
  }
  void NoticeGreatest(const std::string& before, double figure, const std::string& after,
                      const std::string& caption) override {
    held.push_back({before, caption, true, figure, after});
  }
  // Tells out what was held, in order.
  void tell(Notices& out) const {
    for (const held_t& notice : held) {
      if (notice.figured) {
        out.NoticeGreatest(notice.text, notice.figure, notice.after, notice.caption);
      } else {
        out.Notice(notice.text, notice.caption);
      }
    }
  }

 private:
  struct held_t {
    std::string text;  // before the figure, for one told with a figure
    std::string caption;
    bool figured;
    double figure;
    std::string after;
  };
  std::vector<held_t> held;
};

// What a position computed on a thread of its own leaves for its turn.
struct position_output_t {
  HeldNotices notices;
  bool computed = false;      // the stage loop ended
  std::string position_line;  // its line of "tnk1.csv"
  HeldFiles files;            // report and plot files in the order they were saved
  std::string stress_lines;   // its lines of "ork_check.csv", each ended
  std::exception_ptr failure;
  double pc = 0;
  position_result_t time_result;
  decile_row_t deciles;
  int leave_days = 0;  // set by the position's time part; 0 without one
};

// One thread's copy of the run, with the room for its piece stresses.
struct position_worker_t {
  explicit position_worker_t(const EngineRun& run)
      : run(std::make_unique<EngineRun>(run)), pieces(run.model, run.blocks) {}
  std::unique_ptr<EngineRun> run;
  PieceStresses pieces;
};

void compute_held(position_worker_t& worker, ReportWriters& reports, int p,
                  position_output_t& out) {
  EngineRun& run = *worker.run;
  run.held_files = &out.files;
  run.time_results.leave_days = 0;
  try {
    const profile_row_t row = compute_position(run, p, out.notices, worker.pieces);
    check_position_results(run, p, row);
    out.position_line = profile_line(row);
    out.computed = true;
    const auto part = std::make_unique<time_part_t>(run_time_curve(run, p));
    reports.write_position_report(run, p, *part);
    out.stress_lines = stress_check_lines(run.model.positions[p].name, run.snapshot);
  } catch (...) {
    out.failure = std::current_exception();
  }
  run.held_files = nullptr;
  out.pc = run.model.positions[p].pc;
  out.time_result = run.time_results.position[p];
  out.deciles = run.time_results.decile[p];
  out.leave_days = run.time_results.leave_days;
}

// Position p's turn: what one thread would have done at this point.
void give_out(EngineRun& run, int p, position_output_t& out, GatheredNotices& notices,
              ResultFile& position_table, ResultFile& stress_table) {
  notices.at_position(p);
  out.notices.tell(notices);
  notices.at_position(-1);
  run.model.positions[p].pc = out.pc;
  run.time_results.position[p] = out.time_result;
  run.time_results.decile[p] = out.deciles;
  if (out.leave_days != 0) run.time_results.leave_days = out.leave_days;
  if (out.computed) position_table.add_line(out.position_line);
  // The position's files join the run's, in position order.
  if (run.held_files != nullptr) {
    run.held_files->take(out.files);
  } else {
    out.files.name_all();
  }
  if (out.failure) std::rethrow_exception(out.failure);
  stress_table.add_lines(out.stress_lines);
}

// Threads that take the positions in order, each on its own copy of the
// run, and leave their outputs for the driver's thread.
class PositionThreads {
 public:
  PositionThreads(const EngineRun& run, ReportWriters& reports, int threads)
      : run_(run),
        reports_(reports),
        count_(within_table(run.model.position_count, kMaxPositions)),
        ready_(static_cast<std::size_t>(count_), false),
        copied_(threads) {
    for (int p = 0; p < count_; ++p) outputs_.push_back(std::make_unique<position_output_t>());
    int started = 0;
    try {
      for (; started < threads; ++started) threads_.emplace_back([this] { work(); });
    } catch (...) {
      // Fewer threads than asked; those that run share the positions.
    }
    copied_.count_down(threads - started);
    // Each thread copies the run before the first position is given out and
    // changes it.
    copied_.wait();
  }
  ~PositionThreads() {
    stop_ = true;
    for (std::thread& thread : threads_) thread.join();
  }
  PositionThreads(const PositionThreads&) = delete;
  PositionThreads& operator=(const PositionThreads&) = delete;

  // Whether some thread has its copy and computes the positions.
  bool running() const { return working_ > 0; }

  // Waits for position p and takes its output.
  std::unique_ptr<position_output_t> take(int p) {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return ready_[static_cast<std::size_t>(p)]; });
    return std::move(outputs_[static_cast<std::size_t>(p)]);
  }

 private:
  void work() {
    std::unique_ptr<position_worker_t> worker;
    try {
      worker = std::make_unique<position_worker_t>(run_);
      ++working_;
    } catch (...) {
      // No room for a copy: the other threads share the positions.
    }
    copied_.count_down();
    if (!worker) return;
    for (int p = next_++; p < count_ && !stop_; p = next_++) {
      compute_held(*worker, reports_, p, *outputs_[static_cast<std::size_t>(p)]);
      {
        std::lock_guard lock(mutex_);
        ready_[static_cast<std::size_t>(p)] = true;
      }
      done_.notify_all();
    }
  }

  const EngineRun& run_;
  ReportWriters& reports_;
  const int count_;
  std::vector<std::unique_ptr<position_output_t>> outputs_;
  std::vector<bool> ready_;
  std::latch copied_;
  std::atomic<int> working_{0};
  std::vector<std::thread> threads_;
  std::atomic<int> next_{0};
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::condition_variable done_;
};

}  // namespace

void compute_positions(EngineRun& run, GatheredNotices& notices, ReportWriters& reports,
                       ResultFile& position_table, ResultFile& stress_table) {
  const int count = within_table(run.model.position_count, kMaxPositions);
  const int threads = std::min(run.threads, count);
  if (threads <= 1) {
    compute_in_turn(run, notices, reports, position_table, stress_table);
    return;
  }
  PositionThreads workers(run, reports, threads);
  if (!workers.running()) {
    compute_in_turn(run, notices, reports, position_table, stress_table);
    return;
  }
  for (int p = 0; p < count; ++p)
    give_out(run, p, *workers.take(p), notices, position_table, stress_table);
}

}  // namespace setleng
