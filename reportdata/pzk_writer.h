#pragma once
// Writer of plot files (".PZK", see pzk_file.h). It collects the whole file
// in memory and Save writes it in one go. Each command takes an origin
// (ox, oy) and coordinates relative to it; the file holds the sums.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/replace_file.h"
#include "reportdata/pzk_file.h"
#include "reportdata/report_text.h"

namespace reportdata {

// How wide the plot's numbers may be.
enum class PlotRange {
  // The engine's plots: every number and sum is written whole.
  Unchecked,
  // The prediction program forms its coordinates, sizes and their sums in
  // 16 bits: a command with an argument or a sum outside -32768..32767 is
  // not written, and the plot is marked out of range.
  Int16,
};

class PzkWriter {
 public:
  // Starts the file with its name, size and comment lines.
  PzkWriter(std::string_view name, int size_x, int size_y, PlotRange range = PlotRange::Unchecked);

  // Line from (x1, y1) to (x2, y2).
  void PlotLine(int ox, int oy, int x1, int y1, int x2, int y2, int type, int pen);
  // Text anchored at (x, y), character size in plot units, angle in degrees.
  void PlotText(int ox, int oy, int x, int y, int width, int height, int angle, int pen,
                std::string_view text);
  void PlotText(int ox, int oy, int x, int y, int width, int height, int angle, int pen,
                Cp932Bytes text);
  // Box by two opposite corners.
  void PlotBox(int ox, int oy, int x1, int y1, int x2, int y2, int type, int pen);
  // Circular marker of radius r around (x, y).
  void PlotMarker(int ox, int oy, int x, int y, int r, int style);

  // Appends commands that another writer with the same range wrote: its
  // bytes after its three head lines.
  void AppendCommands(std::string_view commands) { bytes_.append(commands); }

  // False once a command of an Int16 plot left -32768..32767.
  bool InRange() const { return in_range_; }

  // The file so far, CP932 with CR LF.
  const std::string& Bytes() const { return bytes_; }
  // The file, leaving the writer empty.
  std::string TakeBytes() { return std::move(bytes_); }

  // Writes the file whole (common::WriteFileAtomic); a failure carries the
  // file and the cause. Nothing is written when the plot is out of range
  // (a failure with EINVAL).
  common::FileWrite Save(const std::filesystem::path& path) const;

 private:
  bool Command(PlotCommandKind kind, std::initializer_list<std::int64_t> arguments,
               std::initializer_list<std::int64_t> numbers);

  std::string bytes_;
  PlotRange range_;
  bool in_range_ = true;
};

}  // namespace reportdata
