#include "tools/report_viewer/qt/print_run.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <future>
#include <memory>

#include "tools/report_viewer/qt/sheet_painter.h"

namespace report_viewer::qt {

PrintResult PrintParts(QPagedPaintDevice& device, LayoutCache& layouts,
                       const std::vector<PrintPart>& parts,
                       const std::function<bool(const PrintStep&)>& step) {
  PrintResult result;
  if (parts.empty()) return result;
  device.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter painter;
  if (!painter.begin(&device)) return result;
  const QRectF paper(0, 0, device.width(), device.height());
  const int count = static_cast<int>(parts.size());
  // The next report is laid out on another thread while this one is
  // painted, so that laying out on demand adds nothing to a long print.
  // One task at a time, so they share one form library.
  std::future<std::shared_ptr<const DocumentLayout>> next;
  FormLibrary forms = layouts.Forms();
  auto lay_out_next = [&](int p) {
    if (p >= count) return;
    next = std::async(std::launch::async, [shelf = layouts.Shelf(), &forms,
                                           d = parts[static_cast<std::size_t>(p)].document] {
      return std::make_shared<const DocumentLayout>(LayOutDocument(*shelf->Document(d), forms));
    });
  };
  bool stop = false;
  for (int p = 0; p < count && !stop; ++p) {
    const PrintPart& part = parts[static_cast<std::size_t>(p)];
    // Held while its sheets are painted, whatever the cache lets go meanwhile.
    const auto layout = p == 0 ? layouts.Layout(part.document) : next.get();
    lay_out_next(p + 1);
    const int sheets = static_cast<int>(layout->sheets.size());
    const int last = part.last < 0 ? sheets - 1 : std::min(part.last, sheets - 1);
    for (int s = std::max(part.first, 0); s <= last; ++s) {
      if (step && !step({p, count, part.document, s, sheets})) {
        result.cancelled = stop = true;
        break;
      }
      if (result.printed > 0 && !device.newPage()) {
        stop = true;
        break;
      }
      PaintSheet(painter, layout->sheets[static_cast<std::size_t>(s)], paper);
      ++result.printed;
    }
  }
  if (next.valid()) next.wait();
  if (result.cancelled) {
    if (auto* printer = dynamic_cast<QPrinter*>(&device)) printer->abort();
  }
  painter.end();
  return result;
}

}  // namespace report_viewer::qt
