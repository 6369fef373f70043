/*
 * Gathers told notices into one entry per caption and cause: index_ maps each key to its slot in
 * causes_, so causes keep the order first met. cause_of strips the heading of the current
 * position's vertical section, so notices from different positions meet as one cause, and it
 * records each position once. NoticeGreatest also keeps the largest figure told for its cause.
 * give_out then writes the main box and one box per caption in apart_ through the given Notices,
 * and clears what was gathered, so at_position must be set before each position's notices arrive.
 */
#include "setleng/driver/gathered_notices.h"

#include <algorithm>
#include <cstring>

#include "common/format.h"
#include "setleng/input/section_heading.h"
#include "setleng/results/result_limits.h"

namespace setleng {
namespace {

// Beyond three positions only the count is added, as in the example below.
constexpr std::size_t kPlacesNamed = 3;  // positions named before the count
constexpr const char* kPositionWord = "計算位置";

// "（計算位置「A」(x=1.000m)、「B」(x=2.000m)、「C」(x=3.000m)ほか、全22か所）"
std::string places_text(const InputModel& model, const std::vector<int>& places) {
  std::string text = "（";
  const std::size_t named = std::min(places.size(), kPlacesNamed);
  for (std::size_t k = 0; k < named; ++k) {
    const std::string name = position_name(model, places[k]);
    // Names after the first lose their leading kPositionWord, so the example shows
    // "、「B」(x=2.000m)".
    text += k == 0 ? name : "、" + name.substr(std::strlen(kPositionWord));
  }
  // For 22 places: three named, then "ほか、全22か所"; for 2 or 3 places "の2か所" or "の3か所"; a single
  // place gets no count.
  if (places.size() > named) {
    text += common::Format("ほか、全%zuか所", places.size());
  } else if (places.size() > 1) {
    text += common::Format("の%zuか所", places.size());
  }
  return text + "）";
}

}  // namespace

GatheredNotices::GatheredNotices(const InputModel& model, std::vector<std::string> apart)
    : model_(model), apart_(std::move(apart)) {}

GatheredNotices::cause_t& GatheredNotices::cause_of(const std::string& text,
                                                    const std::string& caption,
                                                    const std::string& key) {
  std::string heading;
  std::string cause = text;
  if (position_ >= 0) {
    const std::string own = section_heading(model_.positions[position_].x);
    // The heading is taken off only when it is that of the current position; the cause keeps the
    // heading of the position that first created it.
    if (text.starts_with(own)) {
      heading = own;
      cause = text.substr(own.size());
    }
  }
  // The key pairs the caption with key + cause, so equal texts under different captions stay
  // separate causes.
  const auto [at, added] = index_.try_emplace({caption, key + cause}, causes_.size());
  if (added) causes_.push_back({caption, heading, cause, {}, false, 0, {}});
  cause_t& found = causes_[at->second];
  // Positions come in order, each with all its notices together.
  std::vector<int>& places = found.places;
  // A position repeating its notices adds itself once, since only the last entry is compared.
  if (position_ >= 0 && (places.empty() || places.back() != position_)) places.push_back(position_);
  return found;
}

void GatheredNotices::Notice(const std::string& text, const std::string& caption) {
  cause_of(text, caption, "");
}

void GatheredNotices::NoticeGreatest(const std::string& before, double figure,
                                     const std::string& after, const std::string& caption) {
  // The key keeps a figured cause apart from any text told without one.
  cause_t& cause = cause_of(before, caption, after + '\0');
  // The first figure is always taken; a later one only when strictly greater, so a NaN never
  // replaces a kept figure.
  if (cause.figured && !(figure > cause.greatest)) return;
  cause.figured = true;
  cause.greatest = figure;
  cause.after = after;
}

std::string GatheredNotices::shown_text(const cause_t& cause) const {
  std::string text = cause.heading + cause.text;
  // The figure is shown with three decimals, between the cause and the text after it.
  if (cause.figured) text += common::Format("%1.3lf", cause.greatest) + cause.after;
  if (!cause.places.empty()) text += "\n" + places_text(model_, cause.places);
  return text;
}

void GatheredNotices::give_out(Notices& out) {
  // The main box first, then each caption kept apart.
  std::vector<std::string> boxes{""};
  boxes.insert(boxes.end(), apart_.begin(), apart_.end());
  for (const std::string& box : boxes) {
    std::vector<const cause_t*> listed;
    for (const cause_t& cause : causes_) {
      const bool kept_apart =
          std::find(apart_.begin(), apart_.end(), cause.caption) != apart_.end();
      // The main box (empty name) takes every cause whose caption is not kept apart; each other
      // box takes only its own caption.
      if (box.empty() ? !kept_apart : cause.caption == box) listed.push_back(&cause);
    }
    if (listed.empty()) continue;
    // A box of one caption is shown under that caption without brackets; a mixed box goes under
    // kGatheredCaption, each cause opened by 【caption】.
    const bool one_caption = std::all_of(listed.begin(), listed.end(), [&](const cause_t* c) {
      return c->caption == listed.front()->caption;
    });
    std::string text;
    for (const cause_t* cause : listed) {
      if (!text.empty()) text += "\n\n";
      if (!one_caption) text += "【" + cause->caption + "】";
      text += shown_text(*cause);
    }
    out.Notice(text, one_caption ? listed.front()->caption : kGatheredCaption);
  }
  causes_.clear();
  index_.clear();
}

}  // namespace setleng
