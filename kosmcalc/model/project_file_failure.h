#pragma once
// Why a project file (".KSM") could not be read or written, as the reader
// and the writer meet it (file, line, item, what was found), and its words
// for the user: the file by its own name and its path, then the first
// thing that could not be read, with its line as an editor numbers it.
#include <filesystem>
#include <string>
#include <string_view>

#include "kosmcalc/model/project_file_format.h"

namespace kosmcalc::model {

enum class ProjectFault {
  NotOpened,     // error: the errno of the failed open or read
  Empty,         // not one item in the file
  EndsEarly,     // the file ends before item; line is its last line that holds something
  Unterminated,  // the quoted text of item has no closing quote on its line
  NotANumber,    // found stands where item, a number, was to come
  BeyondField,   // found, the number of item, is beyond its 16-bit field
  BeyondTable,   // value of item (a count, index or stage) lies outside lo..hi
};

struct ProjectFileFault {
  ProjectFault fault = ProjectFault::NotOpened;
  int line = 0;           // 1-based; 0 where no line is meant
  bool mid_line = false;  // EndsEarly: the last line has no line end
  ItemName item;          // what was to come
  bool integer = false;   // item is a whole number (else a decimal or a text)
  std::string found;      // the item as it stood
  int value = 0;          // BeyondTable
  int lo = 0;
  int hi = 0;
  int error = 0;  // NotOpened
};

// "条件ﾌｧｲﾙ(<file name>)が読み込み出来ません。"
std::string ProjectReadFailureText(std::string_view file_name);
// "条件ﾌｧｲﾙ(<file name>)に書き込み出来ません。"
std::string ProjectWriteFailureText(std::string_view file_name);

// What went wrong, in one sentence ending in "。": "3 行目：境界点の数（整数）が
// 必要なところに「abc」があります。", "ファイルが空です。" and the like.
std::string ProjectFaultText(const ProjectFileFault& fault);

// The read refusal of file: ProjectReadFailureText of its name, its full
// path, and ProjectFaultText, each on a line of its own.
std::string ProjectReadFailureMessage(const std::filesystem::path& file,
                                      const ProjectFileFault& fault);

}  // namespace kosmcalc::model
