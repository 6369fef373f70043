/*
 * Implements the soil-constants selector on a QTableWidget while keeping grid coordinates: row 0
 * is the horizontal header, grid row r is view row r - 1, and columns are the same in both. Cells
 * are created on demand with a per-column alignment, so alignment set before the cells exist still
 * applies. Qt's current-cell signal becomes LeaveCell and SelChange calls in grid coordinates.
 */
#include "kosmcalc/dialogs/qt/selector_grid_view.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <algorithm>

#include "platform/qt_canvas.h"
#include "platform/screen_twips.h"

namespace kosmcalc::dialogs::forms {

namespace {

// Only the centred code gives centred text; every other value falls back to left and vertically
// centred.
Qt::Alignment AlignmentOf(int alignment) {
  return alignment == kAlignCentreCentre ? Qt::Alignment(Qt::AlignCenter)
                                         : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace

SelectorGridView::SelectorGridView(QWidget* parent) : QTableWidget(parent) {
  verticalHeader()->hide();
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setWordWrap(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Rows are 255 twips high unless the font plus 4 px needs more.
  verticalHeader()->setDefaultSectionSize(
      std::max(platform::TwipsToPixelsY(255), fontMetrics().height() + 4));
  connect(this, &QTableWidget::currentCellChanged, this, &SelectorGridView::OnCurrentCellChanged);
}

void SelectorGridView::SetRows(int rows) {
  // The count includes the header row: SetRows(5) gives 4 view rows, and 0 or less gives none.
  setRowCount(std::max(rows, 1) - 1);
}

void SelectorGridView::SetCols(int cols) {
  cols = std::max(cols, 0);
  setColumnCount(cols);
  // Existing alignments survive while new columns start left-aligned; header items are made here
  // so that row-0 writes find one.
  alignments_.resize(static_cast<std::size_t>(cols), Qt::AlignLeft | Qt::AlignVCenter);
  for (int c = 0; c < cols; ++c)
    if (!horizontalHeaderItem(c)) setHorizontalHeaderItem(c, new QTableWidgetItem);
}

void SelectorGridView::SetColWidth(int col, int twips) {
  if (col >= 0 && col < columnCount()) setColumnWidth(col, platform::TwipsToPixelsX(twips));
}

void SelectorGridView::SetColAlignment(int col, int alignment) {
  if (col < 0 || col >= columnCount()) return;
  alignments_[static_cast<std::size_t>(col)] = AlignmentOf(alignment);
  // Stored for cells made later and applied to those already present.
  for (int r = 0; r < rowCount(); ++r)
    if (QTableWidgetItem* cell = item(r, col)) cell->setTextAlignment(AlignmentOf(alignment));
}

void SelectorGridView::SetCellAlignment(int alignment) {
  if (QTableWidgetItem* cell = currentItem()) cell->setTextAlignment(AlignmentOf(alignment));
}

void SelectorGridView::SetWidth(int twips) {
  resize(platform::TwipsToPixelsX(twips), height());
}

std::string SelectorGridView::TextMatrix(int row, int col) const {
  if (col < 0 || col >= columnCount()) return {};
  const QTableWidgetItem* cell =
      row == 0 ? horizontalHeaderItem(col) : (row > 0 ? item(row - 1, col) : nullptr);
  return cell ? cell->text().toStdString() : std::string();
}

QTableWidgetItem* SelectorGridView::ItemAt(int row, int col) {
  // Example: (3, 2) maps to view cell (2, 2), created on first use; row 0 and out-of-range cells
  // give null.
  if (row < 1 || row > rowCount() || col < 0 || col >= columnCount()) return nullptr;
  QTableWidgetItem* cell = item(row - 1, col);
  if (cell) return cell;
  cell = new QTableWidgetItem;
  cell->setTextAlignment(alignments_[static_cast<std::size_t>(col)]);
  if (col == 0) {
    // The fixed column: shown like a header, never current.
    cell->setFlags(Qt::NoItemFlags);
    cell->setBackground(palette().button());
    cell->setForeground(palette().buttonText());
  }
  setItem(row - 1, col, cell);
  return cell;
}

void SelectorGridView::SetTextMatrix(int row, int col, std::string_view text) {
  const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  if (row == 0) {
    // Header text changes only for columns that SetCols has given an item.
    if (QTableWidgetItem* header = horizontalHeaderItem(col)) header->setText(shown);
  } else if (QTableWidgetItem* cell = ItemAt(row, col)) {
    cell->setText(shown);
  }
}

void SelectorGridView::SetCellBackColor(int row, int col, int colour) {
  if (col < 1) return;  // the fixed column keeps its look
  if (QTableWidgetItem* cell = ItemAt(row, col))
    cell->setBackground(platform::PaletteColour(colour));
}

int SelectorGridView::Row() const {
  // With no current cell this reports row 0, the header.
  return currentRow() < 0 ? 0 : currentRow() + 1;
}

int SelectorGridView::Col() const {
  return currentColumn() < 0 ? 0 : currentColumn();
}

void SelectorGridView::SetCurrentCell(int row, int col) {
  setCurrentCell(row - 1, col);
}

void SelectorGridView::OnCurrentCellChanged(int row, int column, int previous_row,
                                            int previous_column) {
  // Qt passes -1 as the previous cell for the first current cell, so no LeaveCell is raised then;
  // LeaveCell comes before SelChange.
  if (previous_row >= 0 && previous_column >= 0 && LeaveCell)
    LeaveCell(previous_row + 1, previous_column);
  if (row >= 0 && column >= 0 && SelChange) SelChange();
}

// setCurrentCell(0, 1) below is grid cell (1, 1), and it raises SelChange through the current-cell
// signal.
void SelectorGridView::focusInEvent(QFocusEvent* event) {
  QTableWidget::focusInEvent(event);
  // The view would start on cell (1, 0), the fixed column, which cannot be
  // current; a click makes its own cell current.
  if (event->reason() != Qt::MouseFocusReason && !currentIndex().isValid() && rowCount() > 0 &&
      columnCount() > 1)
    setCurrentCell(0, 1);
}

}  // namespace kosmcalc::dialogs::forms
