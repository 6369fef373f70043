#pragma once
// The message boxes of the engine's notices, in a module of their own that
// the program loads only when a notice comes while a display is named: the
// window system's libraries take longer to load than most runs take to
// compute. Plain C functions, looked up by name after loading.

extern "C" {

// Prepares the notices (platform::StandaloneNotices) with main's argc and
// argv, which outlive the module.
void setleng_notice_box_open(int* argc, char** argv);

// Shows one notice (UTF-8): a box without owner with the caption, the text
// and one OK button, returning when the user has closed it; on standard
// error when the display cannot be reached after all.
void setleng_notice_box_show(const char* text, const char* caption);

// Ends the window system, if the notices started it.
void setleng_notice_box_close();
}

namespace setleng::program {

// The module's file name in the program folder.
inline constexpr const char* kNoticeBoxModule = "libsetleng_notice_box.so";

}  // namespace setleng::program
