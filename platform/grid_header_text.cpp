/*
 * Moves header texts between the UTF-8 the program gives and what a header item shows.
 * SetHeaderText keeps the given text under its own role and shows a converted copy; HeaderText
 * reads the kept text back.
 */
#include "platform/grid_header_text.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QTableWidgetItem>

namespace platform {

namespace {

// The role under which a header item keeps its given text, apart from the shown one.
constexpr int kStoredRole = Qt::UserRole;

}  // namespace

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString HeaderShown(const QString& stored) {
  QString shown = stored;
  // CRLF goes first, so it becomes one line break rather than two.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QChar('\r'), QChar('\n'));
  shown.replace(QChar('/'), QStringLiteral("/\u2060"));  // a word joiner
  return shown;
}

void SetHeaderText(QTableWidgetItem* item, std::string_view text) {
  const QString stored = FromUtf8(text);
  item->setData(kStoredRole, stored);
  item->setText(HeaderShown(stored));
}

std::string HeaderText(const QTableWidgetItem* item) {
  return item ? item->data(kStoredRole).toString().toStdString() : std::string();
}

QFont ShownHeaderFont(const QHeaderView& header) {
  QFont font = header.font();
  font.setBold(true);
  return font;
}

QStringList HeaderWords(const QString& shown) {
  static const QRegularExpression kBreaks(QStringLiteral("[\\s]+"));
  // Blanks and line breaks both cut; leading or doubled blanks leave no empty pieces.
  return shown.split(kBreaks, Qt::SkipEmptyParts);
}

}  // namespace platform
