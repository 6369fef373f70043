#pragma once
// The single-instance test of a window program: a lock file per application
// name in the user's runtime folder (the temporary folder when there is
// none), held while the lock object lives. A lock left by a program that
// crashed counts as free.
#include <memory>
#include <string_view>

class QLockFile;

namespace platform {

class InstanceLock {
 public:
  explicit InstanceLock(std::string_view application);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // False when another instance of the application holds the lock.
  bool Acquired() const;

 private:
  std::unique_ptr<QLockFile> lock_;
  bool acquired_ = false;
};

}  // namespace platform
