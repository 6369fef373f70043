#pragma once
// Page files of the check-list report (".PFM", named in its block records):
//   line 1   the file's own name, such as "C_LIST00.PFM"
//   line 2   "63", the lines a page holds
//   line 3.. at most 63 text lines, copied as they stand (a control
//            character becomes a blank, as in every report line)
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "reportdata/report_text.h"

namespace reportdata {

inline constexpr int kPfmPageLines = 63;

struct PfmPage {
  std::string name;                // UTF-8
  int capacity = kPfmPageLines;    // line 2
  std::vector<std::string> lines;  // raw CP932 bytes
  bool operator==(const PfmPage&) const = default;
};

// Collects one page file in memory; Save writes it in one go.
class PfmPageWriter {
 public:
  explicit PfmPageWriter(std::string_view name);

  // Appends a text line of raw CP932 bytes; false (nothing written) when the
  // page already holds kPfmPageLines lines.
  bool AddLine(Cp932Bytes line);
  int LineCount() const { return count_; }

  const std::string& Bytes() const { return bytes_; }
  bool Save(const std::filesystem::path& path) const;

 private:
  std::string bytes_;
  int count_ = 0;
};

// Throws ReadError when the file is no page file.
PfmPage ReadPfmPage(std::string_view bytes, const std::string& file = "");
PfmPage ReadPfmPageFile(const std::filesystem::path& path);

}  // namespace reportdata
