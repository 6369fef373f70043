#pragma once
// The notices of one run, said once per cause. The steps tell a notice
// wherever they meet its cause: at every position, every stage, every
// sublayer. Here they are gathered and given out when the run has ended
// well (a run that ends on a fatal condition says only why): one box that
// lists each cause once, in the order first met, each followed by the
// calculation positions it concerns (the first three and the count); the
// causes of a caption kept apart (the DeBeer N value's) in a box of their
// own. Without a display the same text goes to standard error.
//
// A cause is its caption and text (for a notice told with a figure, the
// text around the figure; the greatest figure told is named). A notice
// about a position's vertical section begins with that section's heading
// (section_heading.h), which names the position's x: the rest of its text
// is the cause, and its heading stays that of the first position it
// concerns.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "setleng/input/input_model.h"
#include "setleng/input/notices.h"

namespace setleng {

class GatheredNotices : public Notices {
 public:
  // model names the positions; the captions of `apart` each get a box of
  // their own.
  GatheredNotices(const InputModel& model, std::vector<std::string> apart);

  // The notices told from now on concern calculation position p (0-based);
  // -1: the run as a whole.
  void at_position(int p) { position_ = p; }

  void Notice(const std::string& text, const std::string& caption) override;
  // Gathered as the cause before + after, which names the greatest figure
  // told with it.
  void NoticeGreatest(const std::string& before, double figure, const std::string& after,
                      const std::string& caption) override;

  // Shows what was gathered through `out`, box by box, and forgets it.
  void give_out(Notices& out);

 private:
  struct cause_t {
    std::string caption;
    std::string heading;      // of the first position, for a section's notice
    std::string text;         // the cause, without a heading
    std::vector<int> places;  // positions it concerns, in order, each once
    bool figured = false;     // told with a figure, whose greatest follows text
    double greatest = 0;
    std::string after;  // the text after the figure
  };

  // The cause of text told now (its heading taken off), added when new.
  cause_t& cause_of(const std::string& text, const std::string& caption, const std::string& key);

  std::string shown_text(const cause_t& cause) const;

  const InputModel& model_;
  std::vector<std::string> apart_;
  int position_ = -1;
  std::vector<cause_t> causes_;
  std::map<std::pair<std::string, std::string>, std::size_t> index_;  // caption, text
};

// Caption of a box that lists causes of several captions, each then opened
// by its own caption in brackets.
inline constexpr const char* kGatheredCaption = "計算上の注意";

}  // namespace setleng
