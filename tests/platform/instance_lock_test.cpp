#include "platform/instance_lock.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "tests/support/qt_app.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(InstanceLockTest, OneInstancePerApplicationName) {
  test::QtApp();
  test::TempFolder runtime;
  const char* old = getenv("XDG_RUNTIME_DIR");
  const std::string before = old ? old : "";
  setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
  {
    platform::InstanceLock first("Kosm_SUB");
    EXPECT_TRUE(first.Acquired());
    platform::InstanceLock second("Kosm_SUB");
    EXPECT_FALSE(second.Acquired());
    platform::InstanceLock other("Brel_SUB");
    EXPECT_TRUE(other.Acquired());
  }
  // The lock ends with its owner.
  {
    platform::InstanceLock again("Kosm_SUB");
    EXPECT_TRUE(again.Acquired());
    EXPECT_TRUE(std::filesystem::exists(runtime.path() / "Kosm_SUB.lock"));
  }
  if (old)
    setenv("XDG_RUNTIME_DIR", before.c_str(), 1);
  else
    unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
