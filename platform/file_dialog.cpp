/*
 * Shows Qt's own file dialog, or asks an installed test answerer instead, and keeps the dialog's
 * file name and last folder between showings. The filter text becomes Qt name filters with
 * case-free patterns. StartFolder picks the opening folder from the file name, else the remembered
 * folder, else the current directory. A chosen path goes through SetFileName, which also remembers
 * its folder.
 */
#include "platform/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeView>
#include <utility>

namespace platform {

namespace {

FileDialogAnswerer& InstalledAnswerer() {
  // A function-local static holds the innermost answerer. While it is empty, dialogs are really
  // shown.
  static FileDialogAnswerer answerer;
  return answerer;
}

// "*.brl" -> "*.[bB][rR][lL]"; "*.*" means every file.
QString CaseFreePattern(const QString& pattern) {
  if (pattern == QStringLiteral("*.*")) return QStringLiteral("*");
  QString out;
  for (const QChar c : pattern) {
    // Characters without distinct cases, such as digits, '*' or '.', pass through unchanged.
    if (c.isLetter() && c.toLower() != c.toUpper())
      out += QStringLiteral("[") + c.toLower() + c.toUpper() + QChar(']');
    else
      out += c;
  }
  return out;
}

// The detail list's size, type and date columns as wide as their texts,
// so that none is shown cut; the name column takes the rest.
void ShowDetailsWhole(QFileDialog& dialog) {
  auto* details = dialog.findChild<QTreeView*>();
  // Without a detail view, no column is adjusted.
  if (details == nullptr) return;
  QHeaderView* header = details->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int column = 1; column < header->count(); ++column)
    header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

}  // namespace

QStringList QtNameFilters(std::string_view filter) {
  const QStringList parts =
      QString::fromUtf8(filter.data(), static_cast<qsizetype>(filter.size())).split(QChar('|'));
  QStringList filters;
  // Parts pair up as a description followed by its patterns. A trailing description without
  // patterns is dropped, so "A|*.a|B" gives one filter.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    // Empty pieces are skipped, so "*.a;;*.b" gives two patterns.
    for (const QString& pattern : parts[i + 1].split(QChar(';'), Qt::SkipEmptyParts))
      patterns << CaseFreePattern(pattern.trimmed());
    // The description is shown as given; the patterns in the last brackets
    // are what Qt matches (and hides, see HideNameFilterDetails).
    filters << parts[i].trimmed() + QStringLiteral(" (") + patterns.join(QChar(' ')) +
                   QChar(')');
  }
  return filters;
}

void FileDialog::SetFileName(std::string name) {
  file_name_ = std::move(name);
  RememberFolderOf(file_name_);
}

void FileDialog::RememberFolderOf(const std::string& path) {
  const QFileInfo named(QString::fromStdString(path));
  // A relative name such as "無題" leaves last_folder_ as it was.
  if (named.isAbsolute()) last_folder_ = named.absolutePath().toStdString();
}

std::string FileDialog::StartFolder() const {
  const QFileInfo current(QString::fromStdString(file_name_));
  if (current.isAbsolute()) return current.absolutePath().toStdString();
  if (!last_folder_.empty()) return last_folder_;
  return QDir::currentPath().toStdString();
}

std::string FileDialog::FileTitle() const {
  return QFileInfo(QString::fromStdString(file_name_)).fileName().toStdString();
}

std::optional<std::string> FileDialog::ShowOpen() { return Show(false); }
std::optional<std::string> FileDialog::ShowSave() { return Show(true); }

std::optional<std::string> FileDialog::Show(bool save) {
  std::optional<std::string> chosen;
  // The answerer is copied before the call. The request carries an empty title and the folder the
  // dialog would start in.
  if (const FileDialogAnswerer answerer = InstalledAnswerer()) {
    chosen = answerer(
        FileDialogRequest{save, std::string(), filter_, flags_, file_name_, StartFolder()});
  } else {
    QFileDialog dialog(owner_);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // ExistingFile applies only to Open with kFileMustExist. Save always accepts any name.
    dialog.setFileMode(!save && (flags_ & kFileMustExist) ? QFileDialog::ExistingFile
                                                          : QFileDialog::AnyFile);
    // Overwrite confirmation is off unless kOverwritePrompt is set.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(flags_ & kOverwritePrompt));
    const QStringList filters = QtNameFilters(filter_);
    // A filter text with no complete pair leaves Qt's default filter.
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    const QFileInfo current(QString::fromStdString(file_name_));
    dialog.setDirectory(QString::fromStdString(StartFolder()));
    ShowDetailsWhole(dialog);
    dialog.selectFile(current.fileName());
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
      chosen = dialog.selectedFiles().front().toStdString();
  }
  // Only a chosen path updates the file name and remembered folder. Cancel leaves both.
  if (chosen) SetFileName(*chosen);
  return chosen;
}

ScopedFileDialogAnswerer::ScopedFileDialogAnswerer(FileDialogAnswerer answerer)
    : previous_(std::exchange(InstalledAnswerer(), std::move(answerer))) {}

ScopedFileDialogAnswerer::~ScopedFileDialogAnswerer() {
  InstalledAnswerer() = std::move(previous_);
}

}  // namespace platform
