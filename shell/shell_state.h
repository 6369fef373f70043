#pragma once
// The shell's state, one per program for the whole run: set by the start-up
// and changed only by the update-check toggle.
#include <filesystem>
#include <string>

namespace shell {

// The maker's question-and-answer page that the help menu opens; the same
// for both programs. Replace with the published address.
inline constexpr const char* kFaqPageAddress = "https://www.example.com/faq/";

struct ShellState {
  // The program folder; the current directory after start-up.
  std::filesystem::path AppDir;
  // First item of "SYSVER.DAT"; empty when the file is missing or empty.
  std::string VersionText;
  // Whether the updater looks for a new version when the program starts.
  bool VerCheckFlag = false;
  std::string FaqPageAddress = kFaqPageAddress;
};

// Makes AppDir the current directory; false when that failed (the folder
// has gone), which the callers ignore as the files are then missing anyway.
bool MakeAppDirCurrent(const ShellState& state);

}  // namespace shell
