#include "tools/report_viewer/qt/viewer_texts.h"

#include "tools/report_viewer/sheet_layout.h"

namespace report_viewer::qt {

QString DocumentCaption(const ReportDocument& doc) {
  return DocumentCaption(doc.file_name, doc.title);
}

QString DocumentCaption(const std::string& file_name, const std::string& title) {
  return QStringLiteral("%1  %2").arg(QString::fromStdString(file_name),
                                      QString::fromStdString(title));
}

QString PrintProgressText(const std::string& file_name, int sheet, int sheets, int part,
                          int parts) {
  QString text = QStringLiteral("印刷しています：") + QString::fromStdString(file_name);
  if (sheets > 0)
    text += QStringLiteral("  ") + QString::fromStdString(SheetNumberText(sheet, sheets));
  return text + QStringLiteral("  帳票 %1 / %2").arg(part).arg(parts);
}

}  // namespace report_viewer::qt
