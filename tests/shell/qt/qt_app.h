#pragma once
// One QApplication for all the form tests of a program (offscreen platform,
// set by the test runner), made before the first test and destroyed after
// the last, before static destruction begins.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace test {

class QtEnvironment : public testing::Environment {
 public:
  void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[17] = "shell_forms_test";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
};

inline testing::Environment* const kQtEnvironment =
    testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace test
