// The run's division of its blocks: a block whose outline cannot be divided
// ends the run with one message that names it and says what to do.
#include "setleng/settlement/divided_blocks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/cp932.h"
#include "setleng/input/notices.h"
#include "tests/setleng/geometry/section_text.h"

namespace {

// A clockwise embankment and cut block of each kind, then the block of the
// case walked counter-clockwise (the trapezoid 0 0; 10 5; 20 5; 30 0 the
// other way round), whose corners all look concave to the division.
struct Case {
  const char* what;
  bool cut;
  const char* name;  // UTF-8; stored in CP932 as the reader stores it
  std::string message;
};

TEST(DivideBlocks, AnUndividableBlockEndsTheRunNamingIt) {
  const Case cases[] = {
      {"named embankment", false, "盛土二",
       " ERROR:ブロック分割 \n"
       "盛土ブロックM2「盛土二」の外形線を帯状に分割できません。\n"
       "外形線が時計回りで自身と交差していないことを確かめるか、"
       "「ブロック編集」の「再認識」でブロックを認識し直してください。\n"
       "計算を終了します。"},
      {"cut without a name", true, "",
       " ERROR:ブロック分割 \n"
       "切土ブロックK2の外形線を帯状に分割できません。\n"
       "外形線が時計回りで自身と交差していないことを確かめるか、"
       "「施工前地形編集」の「切土再認識」でブロックを認識し直してください。\n"
       "計算を終了します。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto model = test::NewModel();
    test::AddEmbBlock(*model, "0 0; 10 5; 20 5; 30 0", 19);
    test::AddCutBlock(*model, "40 0; 40 2; 50 2; 50 0", 18);
    const char* backwards = "0 0; 30 0; 20 5; 10 5";
    const int b =
        c.cut ? test::AddCutBlock(*model, backwards, 18) : test::AddEmbBlock(*model, backwards, 19);
    (c.cut ? model->cut_blocks[b].name : model->emb_blocks[b].name) = common::ToCp932(c.name);
    auto blocks = std::make_unique<setleng::divided_blocks_t>();
    try {
      setleng::divide_blocks(*model, *blocks);
      ADD_FAILURE() << "the run went on";
    } catch (const setleng::FatalError& e) {
      EXPECT_EQ(e.message, c.message);
      EXPECT_EQ(e.caption, "error");
    }
  }
}

}  // namespace
