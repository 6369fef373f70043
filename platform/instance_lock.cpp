#include "platform/instance_lock.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace platform {

namespace {

QString LockFolder() {
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

}  // namespace

InstanceLock::InstanceLock(std::string_view application) {
  const QString name =
      QString::fromUtf8(application.data(), static_cast<qsizetype>(application.size()));
  lock_ = std::make_unique<QLockFile>(LockFolder() + QChar('/') + name + QStringLiteral(".lock"));
  // Only a lock whose process has ended is stale, however old it is.
  lock_->setStaleLockTime(0);
  acquired_ = lock_->tryLock(0);
}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::Acquired() const { return acquired_; }

}  // namespace platform
