#pragma once
// The message box of the engine's notices, in a module of its own that the
// program loads only when a notice is to be shown on a display: the window
// system's libraries take longer to load than most runs take to compute.
// Plain C functions, looked up by name after loading.

extern "C" {

// Starts the window system on the platforms listed (as QT_QPA_PLATFORM takes
// them, the last one "offscreen"). argc and argv are main's and outlive the
// module. 1 when a display was reached and boxes can be shown; 0 when only
// the headless platform started.
int setleng_notice_box_open(int* argc, char** argv, const char* platforms);

// A box without owner with the caption, the text (UTF-8) and one OK button;
// returns when the user has closed it.
void setleng_notice_box_show(const char* text, const char* caption);

// Ends the window system started by open.
void setleng_notice_box_close();
}

namespace setleng::program {

// The module's file name in the program folder.
inline constexpr const char* kNoticeBoxModule = "libsetleng_notice_box.so";

}  // namespace setleng::program
