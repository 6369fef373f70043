#include "tools/report_viewer/viewer_texts.h"

namespace report_viewer {

QString ProblemText(const LoadProblem& problem) {
  const QString file = QString::fromStdString(problem.file);
  if (problem.kind == LoadProblem::Kind::Missing) {
    return QStringLiteral("「%1」が見つかりません。").arg(file);
  }
  if (problem.line > 0) {
    return QStringLiteral("「%1」の %2 行目を読めません。").arg(file).arg(problem.line);
  }
  return QStringLiteral("「%1」を読めません。").arg(file);
}

QString DocumentCaption(const ReportDocument& doc) {
  return QStringLiteral("%1  %2").arg(QString::fromStdString(doc.file_name),
                                      QString::fromStdString(doc.title));
}

QString PageHeading(const ReportDocument& doc, int page) {
  if (doc.pages.empty()) {
    return QStringLiteral("%1  %2  ページなし")
        .arg(QString::fromStdString(doc.title), QString::fromStdString(StampText(doc.stamp)));
  }
  return QStringLiteral("%1  %2  %3 / %4 ページ")
      .arg(QString::fromStdString(doc.title), QString::fromStdString(StampText(doc.stamp)))
      .arg(page + 1)
      .arg(doc.pages.size());
}

QString BlockCaption(const ReportBlock& block) {
  QString caption;
  if (!block.form.empty()) caption += QStringLiteral("様式 ") + QString::fromStdString(block.form);
  if (!block.plot.empty()) {
    if (!caption.isEmpty()) caption += QStringLiteral("　");
    caption += QStringLiteral("作図 ") + QString::fromStdString(block.plot);
  }
  return caption.isEmpty() ? QStringLiteral("（様式なし）") : caption;
}

}  // namespace report_viewer
