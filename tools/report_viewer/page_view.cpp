/*
 * Builds the on-screen widget for one report page as a vertical stack of labels and plot widgets.
 * Each block becomes a rich-text field table, then its page problem, its check-list text in a
 * fixed font, its plot problem and a PlotView. PlotView holds its own plot and repaints it, scaled
 * into its rectangle, on each paint event.
 */
#include "tools/report_viewer/page_view.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "tools/report_viewer/plot_painter.h"
#include "tools/report_viewer/viewer_texts.h"

namespace report_viewer {
namespace {

constexpr int kPlotMargin = 8;        // pixels of white round a plot
constexpr int kPlotWidthGuess = 560;  // pixels, to give a plot its height
constexpr int kPlotMinHeight = 200;
constexpr int kPlotMaxHeight = 760;

// Rich text that keeps every blank of a value, as the reports align with them.
QString Html(const std::string& utf8) {
  // Escaping first and then turning each space into &nbsp; stops rich text from collapsing runs of
  // blanks, so "A  B" keeps both spaces.
  return QString::fromStdString(utf8).toHtmlEscaped().replace(QLatin1Char(' '),
                                                              QStringLiteral("&nbsp;"));
}

QString FieldTableHtml(const ReportBlock& block) {
  QString html = QStringLiteral("<b>%1</b>").arg(BlockCaption(block).toHtmlEscaped());
  // A block with no fields gives only its bold caption, with no empty table.
  if (block.fields.empty()) return html;
  html += QStringLiteral(
      "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
      "<tr><th>番号</th><th>値</th></tr>");
  for (const FieldValue& f : block.fields) {
    // Field numbers are padded to two digits, so field 7 shows as 07.
    html += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                .arg(f.number, 2, 10, QLatin1Char('0'))
                .arg(Html(DisplayText(f.text)));
  }
  return html + QStringLiteral("</table>");
}

QLabel* TextLabel(const QString& text, Qt::TextFormat format) {
  auto* label = new QLabel(text);
  label->setTextFormat(format);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

QLabel* ProblemLabel(const LoadProblem& problem) {
  QLabel* label = TextLabel(ProblemText(problem), Qt::PlainText);
  label->setStyleSheet(QStringLiteral("color: #c00000;"));
  return label;
}

}  // namespace

PlotView::PlotView(reportdata::PzkFile plot, QWidget* parent)
    : QWidget(parent), plot_(std::move(plot)) {
  const QRectF bounds = PlotBounds(plot_);
  // The height follows the plot's aspect at an assumed width: bounds of 4500 by 2800 give 560 ×
  // 2800 / 4500 ≈ 348 pixels, which is then clamped to 200..760.
  const int height =
      static_cast<int>(std::lround(kPlotWidthGuess * bounds.height() / bounds.width()));
  setMinimumHeight(std::clamp(height, kPlotMinHeight, kPlotMaxHeight));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PlotView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  PaintPlot(painter, plot_,
            QRectF(rect()).adjusted(kPlotMargin, kPlotMargin, -kPlotMargin, -kPlotMargin));
}

QWidget* BuildPageView(const ReportDocument& doc, int page) {
  auto* view = new QWidget;
  auto* layout = new QVBoxLayout(view);
  QLabel* heading = TextLabel(PageHeading(doc, page), Qt::PlainText);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  layout->addWidget(heading);
  if (!doc.heading.empty())
    layout->addWidget(TextLabel(QString::fromStdString(doc.heading), Qt::PlainText));
  // A page outside the report still gets its heading, so the view shows the heading alone.
  if (page < 0 || page >= static_cast<int>(doc.pages.size())) {
    layout->addStretch();
    return view;
  }
  for (const ReportBlock& block : doc.pages[static_cast<std::size_t>(page)].blocks) {
    // Widgets added to the layout become children of view, so the caller that owns view owns them
    // too.
    layout->addWidget(TextLabel(FieldTableHtml(block), Qt::RichText));
    if (block.page_problem) layout->addWidget(ProblemLabel(*block.page_problem));
    if (!block.page_lines.empty()) {
      QStringList lines;
      for (const std::string& line : block.page_lines) lines << QString::fromStdString(line);
      QLabel* text = TextLabel(lines.join(QLatin1Char('\n')), Qt::PlainText);
      text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
      layout->addWidget(text);
    }
    if (block.plot_problem) layout->addWidget(ProblemLabel(*block.plot_problem));
    if (block.plot_data) layout->addWidget(new PlotView(*block.plot_data));
  }
  layout->addStretch();
  return view;
}

}  // namespace report_viewer
