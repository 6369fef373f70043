/*
 * Joins a report's file name and title with two spaces between them.
 */
#include "tools/report_viewer/viewer_texts.h"

namespace report_viewer {

QString DocumentCaption(const ReportDocument& doc) {
  return QStringLiteral("%1  %2").arg(QString::fromStdString(doc.file_name),
                                      QString::fromStdString(doc.title));
}

}  // namespace report_viewer
