#pragma once
// One QApplication for the chart widget tests (offscreen platform, set by
// the test runner), made before the first test and destroyed after the last.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace test {

class ChartQtEnvironment : public testing::Environment {
 public:
  void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[18] = "chart_widget_test";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
};

inline testing::Environment* const kChartQtEnvironment =
    testing::AddGlobalTestEnvironment(new ChartQtEnvironment);

}  // namespace test
