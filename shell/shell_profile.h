#pragma once
// What makes the shared shell one program's or the other's: its settings
// application name, its title, its caption prefix and the engine it needs.
#include <string_view>

namespace shell {

// What the program's icon shows (the window side draws it): a cross-section
// with an embankment on soft ground, or a settlement curve over time.
enum class IconPicture { Section, SettlementCurve };

struct ShellProfile {
  // Application name under which the per-user settings are kept.
  std::string_view SettingsApp;
  // Product label of the splash, title and caption of the version box, and
  // caption of the shell's message boxes that name no caption of their own.
  std::string_view ProgramTitle;
  // The main window's caption starts with this, then the version text; the
  // main form's own commands set it.
  std::string_view CaptionPrefix;
  // Program file that must lie in the program folder at start-up (looked up
  // without regard to case); empty: none is checked.
  std::string_view EngineFile;
  // The picture of the program's icon: its windows and its version box.
  IconPicture Icon;
};

// The section editor: it starts the engine SETLENG, so the engine must be
// there. Program files carry no ".exe" here.
inline constexpr ShellProfile kKosmcalcProfile{"Kosm_SUB", "Kosmara", "Kosmara Ver", "SETLENG",
                                               IconPicture::Section};

// The prediction program, which runs its fit in process.
inline constexpr ShellProfile kBrelpredProfile{"Brel_SUB", "Brelvista", "Brelvisto Ver", "",
                                               IconPicture::SettlementCurve};

}  // namespace shell
