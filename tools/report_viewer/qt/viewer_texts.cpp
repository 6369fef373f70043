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
  return QStringLiteral("印刷しています：%1  %2\n帳票 %3 / %4")
      .arg(QString::fromStdString(file_name),
           QString::fromStdString(SheetNumberText(sheet, sheets)))
      .arg(part)
      .arg(parts);
}

}  // namespace report_viewer::qt
