/*
 * Opens a web address or an existing file with the desktop's associated program and returns false
 * when either cannot be opened.
 */
#include "platform/open_document.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace platform {

bool OpenWithAssociatedProgram(std::string_view document) {
  const QString text = QString::fromUtf8(document.data(), static_cast<qsizetype>(document.size()));
  // Text holding "://" is parsed as an address in strict mode; anything else is taken as a path.
  if (text.contains(QStringLiteral("://"))) {
    const QUrl address(text, QUrl::StrictMode);
    return address.isValid() && QDesktopServices::openUrl(address);
  }
  const QFileInfo file(text);
  if (!file.exists()) return false;
  // A relative path is resolved against the current directory first.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

}  // namespace platform
