// How large the grid's columns, header row and whole table are: never
// smaller than their texts need, whatever the program asked for.
#include <QComboBox>
#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>

#include "platform/grid_header_text.h"
#include "platform/qel_grid.h"

namespace platform {

// Column 0 sets the row header's width, since the grid's column 0 is the view's vertical header;
// any other grid column sets view column col - 1, and then the header row is refitted.
void QelGrid::FitColumn(int col) {
  if (col < 0 || col >= Cols()) return;
  const GridColumn& column = columns_[static_cast<std::size_t>(col)];
  const QHeaderView* header = table_->horizontalHeader();
  const QFontMetrics metrics(ShownHeaderFont(*header));
  // The style's header margin on both sides, plus 2 pixels.
  const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 2;
  const QString shown = HeaderShown(FromUtf8(TextMatrix(0, col)));
  int needed = 0;
  // Header texts wrap at blanks and line breaks, so a column needs room only for its widest single
  // word, not the whole text.
  for (const QString& word : HeaderWords(shown))
    needed = std::max(needed, metrics.horizontalAdvance(word) + margin);
  if (col == 0) {
    // Room for the highest row number.
    const QString highest = QString::number(std::max(Rows() - 1, 1));
    needed = std::max(
        needed, QFontMetrics(table_->verticalHeader()->font()).horizontalAdvance(highest) + margin);
    const int width = std::max(column.width, needed);
    table_->verticalHeader()->setFixedWidth(width);
    return;
  }
  if (column.drop_down && !column.items.isEmpty()) {
    // As wide as the list's own box needs for its widest item.
    QComboBox probe;
    probe.setFont(table_->font());
    probe.addItems(column.items);
    needed = std::max(needed, probe.sizeHint().width());
  }
  const int asked =
      column.width >= 0 ? column.width : table_->horizontalHeader()->defaultSectionSize();
  table_->setColumnWidth(col - 1, std::max(asked, needed));
  // A new width changes where the header texts wrap, and so the height the header row needs.
  FitHeaderHeight();
}

int QelGrid::NeededHeaderHeight() const {
  const QHeaderView* header = table_->horizontalHeader();
  const QFontMetrics metrics(ShownHeaderFont(*header));
  const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  int needed = metrics.height() + 2 * margin + 2;
  for (int c = 1; c < Cols(); ++c) {
    const QString shown = HeaderShown(FromUtf8(TextMatrix(0, c)));
    if (shown.isEmpty()) continue;
    // This is the text's width inside the margins, kept at least 1; a height of 1 << 16 lets
    // wrapping take as many lines as it needs.
    const int width = std::max(table_->columnWidth(c - 1) - 2 * margin, 1);
    const QRect box = metrics.boundingRect(QRect(0, 0, width, 1 << 16),
                                           Qt::AlignCenter | Qt::TextWordWrap, shown);
    needed = std::max(needed, box.height() + 2 * margin + 2);
  }
  return needed;
}

void QelGrid::FitHeaderHeight() {
  const int needed = NeededHeaderHeight();
  if (header_height_ < 0 && needed <= table_->horizontalHeader()->sizeHint().height()) {
    // No height asked for and one line does: the header's own height.
    table_->horizontalHeader()->setMinimumHeight(0);
    table_->horizontalHeader()->setMaximumHeight(QWIDGETSIZE_MAX);
    return;
  }
  // Otherwise the header row gets the larger of the height asked for and the height needed.
  table_->horizontalHeader()->setFixedHeight(std::max(header_height_, needed));
}

int QelGrid::FullHeight() const {
  int height = table_->horizontalHeader()->height() + 2 * table_->frameWidth();
  for (int r = 0; r < table_->rowCount(); ++r) height += table_->rowHeight(r);
  return height;
}

int QelGrid::FullWidth() const {
  int width = table_->verticalHeader()->width() + 2 * table_->frameWidth();
  for (int c = 0; c < table_->columnCount(); ++c) width += table_->columnWidth(c);
  return width + table_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table_);
}

}  // namespace platform
