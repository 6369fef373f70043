#pragma once
// The viewer's Japanese texts: window title, messages and the captions of
// reports in the contents list.
#include <QString>

#include "tools/report_viewer/report_book.h"

namespace report_viewer::qt {

inline const QString kViewerTitle = QStringLiteral("帳票ビューア");
inline const QString kNoReportText = QStringLiteral("表示する帳票データがありません。");
inline const QString kPrintFailedText = QStringLiteral("印刷できませんでした。");
inline const QString kPrintCancelledText = QStringLiteral("印刷を中止しました。");

// A finished print that the print system did not take: the printer (empty
// for the default printer) and why, one of the texts below for the print
// command program (a command that cannot be started is named with the
// folders it was looked for in).
QString HandOverFailedText(const QString& printer, const QString& why);
QString HandOverNotStartedText(const QString& program);
QString HandOverNoEndText(const QString& program, int seconds);
QString HandOverCrashedText(const QString& program);
// With the command's own error message, when it gave one.
QString HandOverRefusedText(const QString& program, int exit_code, const QString& message);

// The report in the contents list: file name and title.
QString DocumentCaption(const ReportDocument& doc);
QString DocumentCaption(const std::string& file_name, const std::string& title);

// A finished print on its way to printer (empty for the default printer):
// "プリンタに送っています：事務所".
QString SendingToPrinterText(const QString& printer);

// The progress of a print: the report and its sheet being printed, and
// which of the reports printed it is ("印刷しています：TK_DT_05.PDT  ページ 3 / 60
// 帳票 6 / 41" on one line); without the sheet while the report is still
// being laid out (sheets 0).
QString PrintProgressText(const std::string& file_name, int sheet, int sheets, int part, int parts);

}  // namespace report_viewer::qt
