#pragma once
// The viewer's Japanese texts: window title, messages and the captions of
// reports in the contents list.
#include <QString>

#include "tools/report_viewer/report_book.h"

namespace report_viewer {

inline const QString kViewerTitle = QStringLiteral("帳票ビューア");
inline const QString kNoReportText = QStringLiteral("表示する帳票データがありません。");
inline const QString kPrintFailedText = QStringLiteral("印刷できませんでした。");

// The report in the contents list: file name and title.
QString DocumentCaption(const ReportDocument& doc);

}  // namespace report_viewer
