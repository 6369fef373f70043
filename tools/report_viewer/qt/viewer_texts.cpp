/*
 * Composes the viewer's user-facing strings from file names, titles, printer names and the
 * outcomes of the print command, each built by substituting arguments into a fixed text. An empty
 * printer name stands for the default printer in both printer texts.
 */
#include "tools/report_viewer/qt/viewer_texts.h"

#include <QFileInfo>

#include "common/start_failure.h"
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
  // The sheet number is added only when sheets is above 0, so while a report is still being laid
  // out the text shows just the file and the report count.
  QString text = QStringLiteral("印刷しています：") + QString::fromStdString(file_name);
  if (sheets > 0)
    text += QStringLiteral("  ") + QString::fromStdString(SheetNumberText(sheet, sheets));
  return text + QStringLiteral("  帳票 %1 / %2").arg(part).arg(parts);
}

QString SendingToPrinterText(const QString& printer) {
  return QStringLiteral("プリンタに送っています：") +
         (printer.isEmpty() ? QStringLiteral("既定のプリンタ") : printer);
}

QString HandOverFailedText(const QString& printer, const QString& why) {
  // A named printer is quoted inside the text, while an empty name is replaced by the
  // default-printer wording.
  const QString name = printer.isEmpty() ? QStringLiteral("既定のプリンタ")
                                         : QStringLiteral("プリンタ「%1」").arg(printer);
  return QStringLiteral("%1に印刷を送れませんでした。\n%2").arg(name, why);
}

QString HandOverNotStartedText(const QString& program) {
  const QString text = QStringLiteral(
                           "印刷コマンド %1 を起動できません。CUPS のクライアント (cups-client) "
                           "が入っているか確かめてください。")
                           .arg(program);
  // A command given by its name alone is looked for in the folders of the
  // search path, as the shell does.
  const QFileInfo file(program);
  // A program given with a slash reports its own folder. A bare name reports every nonempty PATH
  // entry joined with a Japanese comma, so the message shows where the command was looked for.
  const QString folders = program.contains(QLatin1Char('/'))
                              ? file.absolutePath()
                              : qEnvironmentVariable("PATH")
                                    .split(QLatin1Char(':'), Qt::SkipEmptyParts)
                                    .join(QStringLiteral("、"));
  return QString::fromStdString(common::NotStartedMessage(
      text.toStdString(), file.fileName().toStdString(), folders.toStdString(), 0, "\n"));
}

QString HandOverNoEndText(const QString& program, int seconds) {
  return QStringLiteral("印刷コマンド %1 が %2 秒たっても終わらないため、止めました。")
      .arg(program)
      .arg(seconds);
}

QString HandOverCrashedText(const QString& program) {
  return QStringLiteral("印刷コマンド %1 が異常終了しました。").arg(program);
}

QString HandOverRefusedText(const QString& program, int exit_code, const QString& message) {
  QString text = QStringLiteral("印刷コマンド %1 がエラーで終わりました（終了コード %2）。")
                     .arg(program)
                     .arg(exit_code);
  // The command's own message goes on a line of its own, and only when there is one.
  if (!message.isEmpty()) text += QLatin1Char('\n') + message;
  return text;
}

}  // namespace report_viewer::qt
