#include "common/snapshot_writes.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace common {
namespace {

// A snapshot that failed differs from every other until it is written again;
// a cause is told once while a snapshot stays unwritten for it (the other
// snapshot failing for it too is not told again), and again after a write.
TEST(SnapshotWrites, AFailedSnapshotIsStaleUntilWrittenAndToldOncePerCause) {
  SnapshotWrites snapshots;
  EXPECT_FALSE(snapshots.EitherStale("EDT", "ORG"));
  EXPECT_TRUE(snapshots.Failed("EDT", EACCES));
  EXPECT_TRUE(snapshots.EitherStale("EDT", "ORG"));
  EXPECT_TRUE(snapshots.EitherStale("ORG", "EDT"));
  EXPECT_FALSE(snapshots.EitherStale("ORG", "CAL"));
  EXPECT_FALSE(snapshots.Failed("EDT", EACCES));
  EXPECT_TRUE(snapshots.Failed("EDT", ENOSPC));
  EXPECT_FALSE(snapshots.Failed("ORG", ENOSPC));  // another snapshot, the same cause
  EXPECT_TRUE(snapshots.Failed("ORG", EROFS));    // another cause

  snapshots.Written("EDT");
  EXPECT_TRUE(snapshots.EitherStale("EDT", "ORG"));  // ORG still failed
  snapshots.Written("ORG");
  EXPECT_FALSE(snapshots.EitherStale("EDT", "ORG"));
  EXPECT_TRUE(snapshots.Failed("EDT", ENOSPC));  // told again after a write
}

// A snapshot held back (the project cannot be written) is stale without a
// word; a failure of its file after that is told.
TEST(SnapshotWrites, AHeldBackSnapshotIsStaleWithNothingToTell) {
  SnapshotWrites snapshots;
  snapshots.HeldBack("EDT");
  EXPECT_TRUE(snapshots.EitherStale("EDT", "ORG"));
  EXPECT_TRUE(snapshots.Failed("EDT", 0));
  snapshots.HeldBack("EDT");
  snapshots.Written("EDT");
  EXPECT_FALSE(snapshots.EitherStale("EDT", "ORG"));
}

// Whether the project changed is unknown only where a snapshot failed to be
// written and none was held back (a held-back one stands for a change).
TEST(SnapshotWrites, TheChangeIsUnknownOnlyWhereAWriteFailed) {
  SnapshotWrites snapshots;
  EXPECT_FALSE(snapshots.ChangeUnknown("EDT", "ORG"));
  snapshots.Failed("ORG", EACCES);
  EXPECT_TRUE(snapshots.ChangeUnknown("EDT", "ORG"));
  EXPECT_TRUE(snapshots.ChangeUnknown("ORG", "EDT"));
  EXPECT_FALSE(snapshots.ChangeUnknown("EDT", "CAL"));
  snapshots.Failed("EDT", EACCES);
  EXPECT_TRUE(snapshots.ChangeUnknown("EDT", "ORG"));
  snapshots.HeldBack("EDT");
  EXPECT_FALSE(snapshots.ChangeUnknown("EDT", "ORG"));
  snapshots.Written("EDT");
  EXPECT_TRUE(snapshots.ChangeUnknown("EDT", "ORG"));
  snapshots.Written("ORG");
  EXPECT_FALSE(snapshots.ChangeUnknown("EDT", "ORG"));
}

}  // namespace
}  // namespace common
