/*
 * Prints report pages as text lines on a paged device, moving to a new sheet as each one fills. A
 * SheetWriter holds the write position and the sheet count. PrintPage writes one page's text
 * through it and then gives each plot a fresh sheet. PrintReportPages clamps the range, opens the
 * painter and starts a new sheet between pages.
 */
#include "tools/report_viewer/page_printer.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "tools/report_viewer/plot_painter.h"
#include "tools/report_viewer/viewer_texts.h"

namespace report_viewer {
namespace {

constexpr double kTextPoints = 9.0;

// Writes lines down a sheet and turns to a new sheet when it is full.
class SheetWriter {
 public:
  // The area is the device's whole paintable size. Normal lines use a proportional font and
  // check-list lines use the system fixed font, both at kTextPoints.
  SheetWriter(QPainter& painter, QPagedPaintDevice& device)
      : painter_(painter), device_(device), area_(0, 0, device.width(), device.height()) {
    text_font_ = QFont(QStringLiteral("Noto Sans CJK JP"));
    text_font_.setPointSizeF(kTextPoints);
    fixed_font_ = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed_font_.setPointSizeF(kTextPoints);
  }

  int Sheets() const { return sheets_; }

  void NewSheet() {
    device_.newPage();
    ++sheets_;
    y_ = 0;
  }

  void Line(const QString& text, bool fixed = false) {
    const QFont& font = fixed ? fixed_font_ : text_font_;
    const QFontMetricsF metrics(font, &device_);
    // The y_ > 0 test lets the first line of a sheet be drawn even when it is taller than the
    // sheet, instead of turning sheets without end.
    if (y_ > 0 && y_ + metrics.lineSpacing() > area_.height()) NewSheet();
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    painter_.drawText(QPointF(0, y_ + metrics.ascent()), text);
    y_ += metrics.lineSpacing();
  }

  // The plot fills the rest of a fresh sheet under its caption.
  void Plot(const QString& caption, const reportdata::PzkFile& plot) {
    NewSheet();
    Line(caption);
    PaintPlot(painter_, plot, QRectF(area_.left(), y_, area_.width(), area_.height() - y_));
  }

 private:
  QPainter& painter_;
  QPagedPaintDevice& device_;
  QRectF area_;
  QFont text_font_;
  QFont fixed_font_;
  double y_ = 0;
  // Starts at 1 because the painter opens on the device's first page; each NewSheet adds one.
  int sheets_ = 1;
};

void PrintPage(SheetWriter& out, const ReportDocument& doc, int page) {
  out.Line(PageHeading(doc, page) + QStringLiteral("  ") + QString::fromStdString(doc.file_name));
  if (!doc.heading.empty()) out.Line(QString::fromStdString(doc.heading));
  const ReportPage& p = doc.pages[static_cast<std::size_t>(page)];
  for (const ReportBlock& block : p.blocks) {
    out.Line(BlockCaption(block));
    for (const FieldValue& f : block.fields) {
      out.Line(QStringLiteral("    %1  %2")
                   .arg(f.number, 2, 10, QLatin1Char('0'))
                   .arg(QString::fromStdString(DisplayText(f.text))));
    }
    for (const std::string& line : block.page_lines) out.Line(QString::fromStdString(line), true);
    if (block.page_problem) out.Line(ProblemText(*block.page_problem));
    if (block.plot_problem) out.Line(ProblemText(*block.plot_problem));
  }
  // Plots come after the text of every block on the page, each on a sheet of its own.
  for (const ReportBlock& block : p.blocks) {
    if (block.plot_data) out.Plot(BlockCaption(block), *block.plot_data);
  }
}

}  // namespace

int PrintReportPages(QPagedPaintDevice& device, const ReportDocument& doc, int first, int last) {
  first = std::max(first, 0);
  // Example: first -2 and last 10 on a 3-page report print pages 0 to 2. An empty report gives
  // last -1, so 0 is returned.
  last = std::min(last, static_cast<int>(doc.pages.size()) - 1);
  if (first > last) return 0;
  QPainter painter;
  if (!painter.begin(&device)) return 0;
  SheetWriter out(painter, device);
  for (int page = first; page <= last; ++page) {
    if (page > first) out.NewSheet();
    PrintPage(out, doc, page);
  }
  painter.end();
  return out.Sheets();
}

}  // namespace report_viewer
