// Input from which no settlement can be computed ends the run by name
// before anything is written, where the figures would otherwise print 0 m
// (or less) as if found: a method that reads a curve without points, a
// reduction factor beta of 0 or below. Blocks that do not settle by the
// run's options need neither.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/setleng/driver/engine_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

using test::ConditionFile;

struct Case {
  const char* what;
  std::function<void(ConditionFile&)> change;
  const char* message;  // the one notice; empty when the run completes without any
};

// The clay of test::ClayUnderWideStrip turned into sand (N 15, class 3) of
// the given method.
void MakeSand(ConditionFile& c, int method) {
  c.soils[0].soil_type = 1;
  c.soils[0].n_value = 15;
  c.soils[0].method = method;
}

const Case kCases[] = {
    {"e-LogP without its curve", [](ConditionFile& c) { c.soils[0].elogp.clear(); },
     "error: S1（粘土層）の沈下計算方法e-LogP法に必要なe-logP曲線に点がないため、"
     "沈下量を計算できません。\ne-logP曲線を入力してください。"},
    {"Cc without the e-LogP curve of its e0",
     [](ConditionFile& c) {
       c.soils[0].method = 1;
       c.soils[0].elogp.clear();
     },
     "error: S1（粘土層）の沈下計算方法Cc法に必要なe-logP曲線に点がないため、"
     "沈下量を計算できません。\ne-logP曲線を入力してください。"},
    {"Mv without its curve",
     [](ConditionFile& c) {
       c.soils[0].method = 2;
       c.soils[0].mv.clear();
     },
     "error: S1（粘土層）の沈下計算方法Mv法に必要なLogMv-LogP曲線に点がないため、"
     "沈下量を計算できません。\nLogMv-LogP曲線を入力してください。"},
    {"B.K.Hough without its class's sand curve",
     [](ConditionFile& c) {
       MakeSand(c, 3);
       c.hough[2].clear();
     },
     "error: S1（粘土層）の沈下計算方法B.K.Houghに必要な砂層のe-LogP曲線（N=10～30）に点が"
     "ないため、沈下量を計算できません。\n砂層のe-LogP曲線（N=10～30）を入力してください。"},
    {"the second layer without its curve",
     [](ConditionFile& c) {
       c.soils.push_back(c.soils[0]);
       c.soils[0].outline = test::Rectangle(-100, 100, 0, -5);
       c.soils[1].outline = test::Rectangle(-100, 100, -5, -10);
       c.soils[1].name = "下部粘土";
       c.soils[1].method = 2;
       c.soils[1].mv.clear();
     },
     "error: S2（下部粘土）の沈下計算方法Mv法に必要なLogMv-LogP曲線に点がないため、"
     "沈下量を計算できません。\nLogMv-LogP曲線を入力してください。"},
    {"a reduction factor of 0", [](ConditionFile& c) { c.soils[0].detail[6] = 0; },
     "error: S1（粘土層）の沈下低減係数β（0）が0以下のため、沈下量を計算できません。\n"
     "促進工法の入力を開いてOKを押すと、応力分担比nと砂杭置換率asから求め直されます。"},
    {"a negative reduction factor of a drained layer",
     [](ConditionFile& c) {
       c.soils[0].improvement = 1;
       c.soils[0].detail = {1.5, 0.05, 1, 0, 3, 0.2, -0.5};
     },
     "error: S1（粘土層）の沈下低減係数β（-0.5）が0以下のため、沈下量を計算できません。\n"
     "促進工法の入力を開いてOKを押すと、応力分担比nと砂杭置換率asから求め直されます。"},
    // Blocks that read no curve, or settle by nothing, run.
    {"Mv without an e-LogP curve",
     [](ConditionFile& c) {
       c.soils[0].method = 2;
       c.soils[0].elogp.clear();
     },
     ""},
    {"B.K.Hough with another class's curve empty",
     [](ConditionFile& c) {
       MakeSand(c, 3);
       c.hough[0].clear();
     },
     ""},
    {"DeBeer, which reads no curve",
     [](ConditionFile& c) {
       MakeSand(c, 5);
       c.soils[0].elogp.clear();
       c.soils[0].mv.clear();
     },
     ""},
    {"sand that does not settle at once",
     [](ConditionFile& c) {
       MakeSand(c, 0);
       c.sand_immediate = 0;
       c.soils[0].elogp.clear();
       c.soils[0].detail[6] = 0;
     },
     ""},
    {"a non-consolidating layer",
     [](ConditionFile& c) {
       c.soils[0].method = 4;
       c.soils[0].elogp.clear();
       c.soils[0].mv.clear();
       c.soils[0].detail[6] = 0;
     },
     ""},
};

TEST(ComputableInput, WhatNoSettlementCanBeComputedFromEndsTheRunBeforeAnyFile) {
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.what);
    ConditionFile c = test::ClayUnderWideStrip(0);
    k.change(c);
    test::TempFolder folder;
    const test::EngineOutcome run = test::RunWithReports(folder.path(), c);
    if (std::string(k.message).empty()) {
      EXPECT_EQ(run.code, 0);
      EXPECT_EQ(run.notices, std::vector<std::string>{});
      EXPECT_TRUE(std::count(run.files.begin(), run.files.end(), "tnk1.csv"));
    } else {
      EXPECT_EQ(run.code, 1);
      EXPECT_EQ(run.notices, std::vector<std::string>{k.message});
      EXPECT_EQ(run.files, std::vector<std::string>{"CAL_TNK.DAT"});
    }
  }
}

}  // namespace
