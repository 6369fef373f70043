/*
 * Checks that an InstanceLock for an application name blocks a second lock of that name while it
 * is held, leaves other names free, and can be taken again once its holder is destroyed.
 */
#include "platform/instance_lock.h"

#include <gtest/gtest.h>

#include "tests/support/qt_app.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(InstanceLockTest, OneInstancePerApplicationName) {
  test::QtApp();
  test::TempFolder runtime;
  // The lock file is expected in the folder this variable names, so it points at a temporary one.
  const test::ScopedEnv runtime_dir("XDG_RUNTIME_DIR", runtime.path().c_str());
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
}

}  // namespace
