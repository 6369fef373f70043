#pragma once
// The settlement plots: the section drawing with the settled ground surface,
// a marker line across the page, a second axis beside the section with the
// settlement along x, and a small table. "TNK_Z_%02d.PZK" for a calculation
// position, "TNK_MAX.PZK" for the greatest settlement of the whole section.
// Both show the profile of the whole section with all loads at once.
#include <optional>
#include <string>

#include "reportdata/pzk_writer.h"
#include "setleng/input/input_model.h"
#include "setleng/plots/section_layout.h"

namespace setleng {

// The profile along the section, count rows (the driver's 1000), each row i
// at x[i] with ground_level[i] and settlement[i] (m). A view with a null
// pointer has no rows.
struct ProfileView {
  const double* x = nullptr;
  const double* ground_level = nullptr;
  const double* settlement = nullptr;
  int count = 0;
};

// A position's results after its stage loop: stage_count loaded stages and
// stage_total[m], the position's total settlement after stage index m (m),
// of which the plot reads index stage_count - 1.
struct PositionStages {
  int stage_count = 0;
  const double* stage_total = nullptr;  // 10 entries
};

// The position argument that asks for the plot of the whole section.
inline constexpr int kWholeSection = 99;

inline constexpr double kSettlementAxisLength = 1100;  // plot units, x 3000 .. 4100

// The settlement axis: smax, the greatest finite settlement of the profile
// starting from 0 (the first row of the greatest value wins; kmax its row,
// 0 when no row exceeds 0); top = 0.1 * floor((smax + 0.2) * 10) m, at
// least 0.2; ss = 1100 / top plot units per m; ticks every step m labelled
// with format, 0.05 m and "%1.2lf" when top is 0.2, otherwise 0.2 m and
// "%1.1lf".
struct settlement_axis_t {
  double smax = 0;
  int kmax = 0;
  double top = 0.2;
  double ss = kSettlementAxisLength / 0.2;
  double step = 0.05;
  const char* format = "%1.2lf";
};
settlement_axis_t get_settlement_axis(const ProfileView& profile);

// "TNK_Z_%02d.PZK" (p + 1), or "TNK_MAX.PZK" for p = kWholeSection.
std::string settlement_plot_name(int p);

// The plot of the calculation position p, or of the whole section for
// p = kWholeSection; nothing when p names neither.
std::optional<reportdata::PzkWriter> settlement_plot(const InputModel& model,
                                                     const ProfileView& profile, int p,
                                                     const PositionStages& stages);

// What the settlement plots of one run draw alike: the commands before the
// position's marker (frame, axes, blocks, loads, settled surface, x ticks)
// and after it up to the title (level ticks, captions, settlement axis and
// profile), with the layout and axis they take. Only the name line, the
// marker and the table differ from plot to plot.
struct settlement_plot_parts_t {
  drawing_layout_t layout;
  settlement_axis_t axis;
  double greatest_x = 0;  // x of the profile row of the greatest settlement
  std::string before_marker;
  std::string after_marker;
};
settlement_plot_parts_t settlement_plot_parts(const InputModel& model, const ProfileView& profile);

// The same plot from the parts of the run's profile.
std::optional<reportdata::PzkWriter> settlement_plot(const InputModel& model,
                                                     const settlement_plot_parts_t& parts, int p,
                                                     const PositionStages& stages);

}  // namespace setleng
