#pragma once
// The viewer's Japanese texts: captions of reports, pages and blocks, and
// the messages for files that could not be used.
#include <QString>

#include "tools/report_viewer/report_book.h"

namespace report_viewer {

inline const QString kViewerTitle = QStringLiteral("帳票ビューア");
inline const QString kNoReportText = QStringLiteral("表示する帳票データがありません。");
inline const QString kPrintFailedText = QStringLiteral("印刷できませんでした。");

// "「KT_ZUMEN.PZK」が見つかりません。" and the like.
QString ProblemText(const LoadProblem& problem);

// The report in the contents list: file name and title.
QString DocumentCaption(const ReportDocument& doc);

// "検討条件  26/01/05 09:07:30  2 / 5 ページ" (page 0-based).
QString PageHeading(const ReportDocument& doc, int page);

// "様式 SJK_0002.PFM　作図 KT_ZUMEN.PZK", leaving out a part not named.
QString BlockCaption(const ReportBlock& block);

}  // namespace report_viewer
