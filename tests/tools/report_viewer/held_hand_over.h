#pragma once
// The print system for tests of a print for a printer. It takes each file
// at once, or, held, only when the test ends the hand-over; it refuses each
// with refusal when that is set. seen gets each job and its file as it is
// handed over, to log what the test wants of them. A hand-over let go notes
// whether its file was still there then: the file must stay until then.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/report_viewer/spooled_print.h"

namespace test {

class HeldHandOver : public report_viewer::PrintHandOver {
 public:
  std::unique_ptr<Sending> Start(const report_viewer::PrinterJob& job,
                                 const std::filesystem::path& file, Done done) override {
    if (seen) seen(job, file);
    if (held) {
      done_ = std::move(done);
    } else {
      done(refusal);
    }
    return std::make_unique<LetGo>(let_go, file);
  }

  // Whether a held hand-over waits to be ended.
  bool Holding() const { return static_cast<bool>(done_); }
  // Ends the held hand-over as refusal says.
  void End() { std::exchange(done_, nullptr)(refusal); }

  std::function<void(const report_viewer::PrinterJob&, const std::filesystem::path&)> seen;
  std::optional<std::string> refusal;
  bool held = false;
  std::vector<bool> let_go;  // per hand-over let go, whether its file was there

 private:
  class LetGo : public Sending {
   public:
    LetGo(std::vector<bool>& log, std::filesystem::path file) : log_(log), file_(std::move(file)) {}
    ~LetGo() override { log_.push_back(std::filesystem::exists(file_)); }

   private:
    std::vector<bool>& log_;
    std::filesystem::path file_;
  };

  Done done_;
};

}  // namespace test
