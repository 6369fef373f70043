// The stages of a project's blocks and loads: each on a stage of 1 .. 10,
// the loads of one stage on the same days, the stages used without a gap;
// a condition file edited by hand that breaks one ends the run naming it.
#include "setleng/results/stage_numbers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "setleng/input/condition_reader.h"
#include "setleng/input/notices.h"
#include "tests/setleng/driver/engine_fixture.h"

namespace {

using test::ConditionFile;

struct Case {
  const char* what;
  std::function<void(ConditionFile&)> change;
  const char* message;  // empty: the stages are sound
};

// The strip of test::ClayUnderWideStrip (stage 1 from day 0 over 30 days)
// with an embankment and one load of each kind beside it.
ConditionFile AllKinds() {
  ConditionFile c = test::ClayUnderWideStrip(1);
  c.embs.push_back({test::Rectangle(-20, 20, 2, 0), "盛土", 18, 1, 0, 30});
  c.point_loads.push_back({0, 0, 100, 2, 60, 0});
  c.line_loads.push_back({5, 0, 10, 2, 60, 0});
  return c;
}

const Case kCases[] = {
    {"every kind on stages 1 and 2, each stage on its days", [](ConditionFile&) {}, ""},
    {"an embankment on stage 11", [](ConditionFile& c) { c.embs[0].stage = 11; },
     "盛土ブロックM1の段階載荷番号11は扱えません。\n段階載荷番号には1～10を指定してください。"},
    {"a point load on stage 0", [](ConditionFile& c) { c.point_loads[0].stage = 0; },
     "集中荷重 No.1の段階載荷番号0は扱えません。\n段階載荷番号には1～10を指定してください。"},
    {"a line load on stage -1", [](ConditionFile& c) { c.line_loads[0].stage = -1; },
     "等分布線荷重 No.1の段階載荷番号-1は扱えません。\n段階載荷番号には1～10を指定してください。"},
    {"the second strip on stage 11",
     [](ConditionFile& c) {
       c.strips.push_back({-1000, 0, 1000, 0, 10, 11, 0, 0});
     },
     "等分布帯状荷重 "
     "No.2の段階載荷番号11は扱えません。\n段階載荷番号には1～10を指定してください。"},
    {"a strip of stage 1 starting later than the embankment",
     [](ConditionFile& c) { c.strips[0].start_day = 10; },
     "段階載荷番号1の荷重で開始日数または施工日数が異なります（盛土ブロックM1は開始日数0日・"
     "施工日数30日、等分布帯状荷重 No.1は開始日数10日・施工日数30日）。\n"
     "同じ段階の荷重には同じ開始日数と施工日数を指定してください。"},
    {"a line load of stage 2 built over more days than the point load",
     [](ConditionFile& c) { c.line_loads[0].build_days = 15; },
     "段階載荷番号2の荷重で開始日数または施工日数が異なります（集中荷重 No.1は開始日数60日・"
     "施工日数0日、等分布線荷重 No.1は開始日数60日・施工日数15日）。\n"
     "同じ段階の荷重には同じ開始日数と施工日数を指定してください。"},
    {"stages 1 and 3",
     [](ConditionFile& c) {
       c.point_loads[0].stage = 3;
       c.line_loads[0].stage = 3;
     },
     "段階載荷番号2の荷重がありません。\n段階載荷番号は1から順に欠番なく指定してください。"},
};

TEST(StageNumbers, EachBlockAndLoadOnAStageOfItsOwnDays) {
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.what);
    ConditionFile c = AllKinds();
    k.change(c);
    auto model = std::make_unique<setleng::InputModel>();
    setleng::read_condition_text(c.Bytes(), *model);
    std::string message;
    try {
      setleng::check_stage_numbers(*model);
    } catch (const setleng::FatalError& fatal) {
      message = fatal.message;
    }
    EXPECT_EQ(message, k.message);
  }
}

}  // namespace
