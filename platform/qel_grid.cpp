#include "platform/qel_grid.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/grid_header_text.h"
#include "platform/grid_table_view.h"
#include "platform/qt_message_box.h"
#include "platform/screen_twips.h"

namespace platform {

QelGrid::QelGrid(QWidget* parent) : QWidget(parent), columns_(1) {
  table_ = new GridTableView(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(table_);

  delegate_ = new GridDelegate(columns_, this);
  table_->setItemDelegate(delegate_);
  connect(delegate_, &GridDelegate::CellCommitted, this, &QelGrid::OnCellCommitted);
  connect(delegate_, &GridDelegate::TextRefused, this, &QelGrid::OnTextRefused);

  table_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  table_->setWordWrap(false);
  table_->horizontalHeader()->setDefaultAlignment(
      Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  // Header texts wrap at their line breaks and blanks and are never cut
  // short: the columns and the header row are sized to hold them.
  table_->horizontalHeader()->setTextElideMode(Qt::ElideNone);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Rows as high as a line of text needs, no higher (about 255 twips).
  table_->verticalHeader()->setDefaultSectionSize(
      std::max(TwipsToPixelsY(255), table_->fontMetrics().height() + 4));

  insert_action_ = new QAction(QStringLiteral("行の挿入"), this);
  insert_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
  insert_action_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(insert_action_, &QAction::triggered, this, &QelGrid::InsertSelectedRows);
  delete_action_ = new QAction(QStringLiteral("行の削除"), this);
  delete_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
  delete_action_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(delete_action_, &QAction::triggered, this, &QelGrid::DeleteSelectedRows);
  table_->addAction(insert_action_);
  table_->addAction(delete_action_);
  table_->setContextMenuPolicy(Qt::ActionsContextMenu);

  // The corner above the "No." column shows cell (0, 0).
  corner_ = table_->findChild<QAbstractButton*>();
  if (corner_) corner_->installEventFilter(this);
}

bool QelGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == corner_ && event->type() == QEvent::Paint) {
    QPainter painter(corner_);
    QStyleOptionHeader option;
    option.initFrom(corner_);
    option.rect = corner_->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = HeaderShown(FromUtf8(corner_text_));
    option.textAlignment = Qt::AlignCenter;
    corner_->style()->drawControl(QStyle::CE_Header, &option, &painter, corner_);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void QelGrid::SetRedraw(bool on) {
  setUpdatesEnabled(on);
}

void QelGrid::SetRows(int rows) {
  table_->setRowCount(std::max(rows, 1) - 1);
  EnsureRowHeaders();
  last_data_row_ = std::min(last_data_row_, table_->rowCount());
  typed_below_.reset();
  FitColumn(0);
}

int QelGrid::Rows() const {
  return table_->rowCount() + 1;
}

void QelGrid::SetCols(int cols) {
  cols = std::max(cols, 1);
  table_->setColumnCount(cols - 1);
  columns_.resize(static_cast<std::size_t>(cols));
  EnsureColumnHeaders();
  SetFixedCols(fixed_cols_);
  for (int c = 0; c < cols; ++c) FitColumn(c);
}

int QelGrid::Cols() const {
  return table_->columnCount() + 1;
}

void QelGrid::SetFixedRows(int) {}
int QelGrid::FixedRows() const {
  return 1;
}

void QelGrid::SetFixedCols(int cols) {
  fixed_cols_ = std::max(cols, 1);
  for (std::size_t c = 1; c < columns_.size(); ++c)
    columns_[c].fixed = static_cast<int>(c) < fixed_cols_;
  table_->viewport()->update();
}

int QelGrid::FixedCols() const {
  return fixed_cols_;
}

void QelGrid::SetColWidth(int col, int twips) {
  if (col < 0 || col >= Cols()) return;
  columns_[static_cast<std::size_t>(col)].width = TwipsToPixelsX(twips);
  FitColumn(col);
}

void QelGrid::SetRowHeight(int row, int twips) {
  const int pixels = TwipsToPixelsY(twips);
  if (row == 0) {
    header_height_ = pixels;
    FitHeaderHeight();
  } else if (row > 0 && row < Rows()) {
    table_->setRowHeight(row - 1, pixels);
  }
}

void QelGrid::SetColFormat(int col, std::string format) {
  if (col < 0 || col >= Cols()) return;
  columns_[static_cast<std::size_t>(col)].format = std::move(format);
  table_->viewport()->update();
}

const std::string& QelGrid::ColFormat(int col) const {
  static const std::string kNone;
  return col >= 0 && col < Cols() ? columns_[static_cast<std::size_t>(col)].format : kNone;
}

void QelGrid::SetColShown(int col, std::function<std::string(std::string_view)> shown) {
  if (col < 0 || col >= Cols()) return;
  columns_[static_cast<std::size_t>(col)].shown = std::move(shown);
  table_->viewport()->update();
}

void QelGrid::SetColType(int col, int type) {
  if (col < 0 || col >= Cols()) return;
  columns_[static_cast<std::size_t>(col)].drop_down = type == 1;
  FitColumn(col);
}

void QelGrid::SetColComboList(int col, std::string_view items) {
  if (col < 0 || col >= Cols()) return;
  columns_[static_cast<std::size_t>(col)].items = FromUtf8(items).split(QChar('|'));
  FitColumn(col);
}

void QelGrid::SetLockRows(bool locked) {
  lock_rows_ = locked;
  UpdateActions();
}

bool QelGrid::LockRows() const {
  return lock_rows_;
}

void QelGrid::SetColKind(int col, CellKind kind) {
  if (col < 0 || col >= Cols()) return;
  columns_[static_cast<std::size_t>(col)].kind = kind;
}

void QelGrid::SetColCheck(int col, CellCheck check) {
  if (col < 0 || col >= Cols()) return;
  columns_[static_cast<std::size_t>(col)].check = std::move(check);
}

void QelGrid::SetTableTitle(std::string title) {
  title_ = std::move(title);
}

void QelGrid::SetRowsDeleteCheck(std::function<bool(int, int)> check) {
  delete_check_ = std::move(check);
}

void QelGrid::Clear() {
  table_->clearContents();
  corner_text_.clear();
  if (corner_) corner_->update();
  for (int c = 0; c < table_->columnCount(); ++c)
    SetHeaderText(table_->horizontalHeaderItem(c), "");
  for (int r = 0; r < table_->rowCount(); ++r) SetHeaderText(table_->verticalHeaderItem(r), "");
  last_data_row_ = 0;
  typed_below_.reset();
  for (int c = 0; c < Cols(); ++c) FitColumn(c);
}

void QelGrid::SetStyle(int) {}
void QelGrid::SetColStyle(int, int) {}
void QelGrid::SetTableName(std::string_view) {}
void QelGrid::EndSetup(bool, int) {}

void QelGrid::SetWidth(int twips) {
  width_twips_ = twips;
  resize(TwipsToPixelsX(twips), height());
  updateGeometry();
}

QSize QelGrid::minimumSizeHint() const {
  return QSize(FullWidth(), QWidget::minimumSizeHint().height());
}

QSize QelGrid::sizeHint() const {
  QSize size = QWidget::sizeHint();
  if (width_twips_ > 0) size.setWidth(std::max(TwipsToPixelsX(width_twips_), FullWidth()));
  return size;
}

bool QelGrid::IsCell(int row, int col) const {
  return row >= 0 && row < Rows() && col >= 0 && col < Cols();
}

std::string QelGrid::TextMatrix(int row, int col) const {
  if (!IsCell(row, col)) return {};
  if (row == 0 && col == 0) return corner_text_;
  if (row == 0) return HeaderText(table_->horizontalHeaderItem(col - 1));
  if (col == 0) return HeaderText(table_->verticalHeaderItem(row - 1));
  const QTableWidgetItem* item = table_->item(row - 1, col - 1);
  return item ? item->text().toStdString() : std::string();
}

void QelGrid::SetTextMatrix(int row, int col, std::string_view text) {
  if (!IsCell(row, col)) return;
  if (row == 0 && col == 0) {
    corner_text_ = text;
    if (corner_) corner_->update();
    FitColumn(0);
  } else if (row == 0) {
    SetHeaderText(table_->horizontalHeaderItem(col - 1), text);
    columns_[static_cast<std::size_t>(col)].header = text;
    FitColumn(col);
  } else if (col == 0) {
    SetHeaderText(table_->verticalHeaderItem(row - 1), text);
  } else if (QTableWidgetItem* item = table_->item(row - 1, col - 1)) {
    item->setText(FromUtf8(text));
    item->setData(kCellValueRole, QVariant());
  } else {
    table_->setItem(row - 1, col - 1, new QTableWidgetItem(FromUtf8(text)));
  }
  if (row > 0 && col > 0 && text.empty()) DropRowsTypedBelow(row);
}

void QelGrid::DropRowsTypedBelow(int row) {
  // The program emptied a cell the user's typing had put below the data:
  // the refused entry leaves the data rows as they were before it.
  if (!typed_below_ || row != typed_below_->second || row != last_data_row_) return;
  const int before = typed_below_->first;
  if (LastFilledRow() > before) return;
  EndDataRowsAt(before);
  typed_below_.reset();
}

void QelGrid::SetCellValue(int row, int col, double value) {
  if (!IsCell(row, col) || row == 0 || col == 0) return;
  QTableWidgetItem* item = table_->item(row - 1, col - 1);
  if (!item) {
    item = new QTableWidgetItem;
    table_->setItem(row - 1, col - 1, item);
  }
  item->setData(kCellValueRole, value);
}

std::optional<double> QelGrid::CellValue(int row, int col) const {
  if (!IsCell(row, col) || row == 0 || col == 0) return std::nullopt;
  const QTableWidgetItem* item = table_->item(row - 1, col - 1);
  if (!item) return std::nullopt;
  const QVariant value = item->data(kCellValueRole);
  if (!value.isValid()) return std::nullopt;
  return value.toDouble();
}

void QelGrid::SetRowText(int row, std::string_view fields) {
  if (row < 0 || row >= Rows()) return;
  int col = 0;
  for (;;) {
    const std::size_t tab = fields.find('\t');
    if (col < Cols()) SetTextMatrix(row, col, fields.substr(0, tab));
    ++col;
    if (tab == std::string_view::npos) break;
    fields.remove_prefix(tab + 1);
  }
  last_data_row_ = std::max(last_data_row_, row);
  typed_below_.reset();
}

int QelGrid::LastDataRow() const {
  return last_data_row_;
}

int QelGrid::Row() const {
  if (reported_) return reported_->row;
  const int row = table_->currentRow();
  return row >= 0 ? row + 1 : FixedRows();
}

int QelGrid::Col() const {
  if (reported_) return reported_->col;
  const int col = table_->currentColumn();
  return col >= 0 ? col + 1 : FixedCols();
}

void QelGrid::OnCellCommitted(int table_row, int table_column) {
  const Cell cell{table_row + 1, table_column + 1};
  typed_below_.reset();
  if (cell.row > last_data_row_ && !TextMatrix(cell.row, cell.col).empty()) {
    typed_below_ = std::pair{last_data_row_, cell.row};
    last_data_row_ = cell.row;
    NumberDataRows();
  }
  RaiseAfterEdit(cell);
}

bool QelGrid::RowEmpty(int row) const {
  for (int c = 1; c < Cols(); ++c) {
    const QModelIndex cell = table_->model()->index(row - 1, c - 1);
    if (delegate_->Clearable(cell) && !TextMatrix(row, c).empty()) return false;
  }
  return true;
}

int QelGrid::LastFilledRow() const {
  return platform::LastFilledRow(last_data_row_, [this](int row) { return RowEmpty(row); });
}

DataRows QelGrid::Data() const {
  return {last_data_row_, Rows(), lock_rows_};
}

void QelGrid::EndDataRowsAt(int last) {
  for (int r = last + 1; r <= last_data_row_; ++r)
    SetHeaderText(table_->verticalHeaderItem(r - 1), "");
  last_data_row_ = last;
}

void QelGrid::RaiseAfterEdit(Cell cell, bool first) {
  // Queued, so that the handler (which may show a message box or rewrite
  // the cell) runs after the editor has closed, not inside its commit. A
  // command that acts before the event loop comes round delivers it first
  // through CommitEdit; the queued call then finds nothing left.
  const bool idle = pending_.empty();
  if (first)
    pending_.push_front(cell);
  else
    pending_.push_back(cell);
  if (idle)
    QMetaObject::invokeMethod(
        this, [this] { DeliverAfterEdits(); }, Qt::QueuedConnection);
}

void QelGrid::DeliverAfterEdits() {
  // Taken off before it is delivered: a handler that commits again (or
  // raises another edit) never sees the same edit twice.
  while (!pending_.empty()) {
    const Cell cell = pending_.front();
    pending_.pop_front();
    const std::optional<Cell> outer = reported_;
    reported_ = cell;
    emit AfterEdit();
    reported_ = outer;
  }
}

void QelGrid::OnTextRefused(const RefusedTyping& refused) {
  // Shown once the editor has closed, as an AfterEdit is, or at once by
  // CommitEdit; the editor opens again after it.
  refusal_ = refused;
  // The typing of a cell opened again for it, refused again as it stands:
  // the user was told already.
  refusal_told_ =
      reopened_ && refused.editor == reopened_.data() && shown_ && shown_->typed == refused.typed;
  // Refused again only because that editor lost the keys: the cell only
  // opens again, unless a command meets it first (CommitEdit).
  const Report report = refusal_told_ && refused.on_focus_loss ? Report::kReopen : Report::kSay;
  QMetaObject::invokeMethod(
      this, [this, report] { ReportRefusal(report); }, Qt::QueuedConnection);
}

bool QelGrid::ReportRefusal(Report report) {
  if (!refusal_) return false;
  const RefusedTyping refused = *refusal_;
  refusal_.reset();
  if (report == Report::kDrop) return true;
  if (report == Report::kReopen) {
    ReopenRefused(refused);
    return true;
  }
  const std::size_t col = static_cast<std::size_t>(refused.table_column) + 1;
  const std::string table = title_.empty() ? window()->windowTitle().toStdString() : title_;
  ports::Message message;
  message.text = CellRefusalMessage(refused.reason.toStdString(), table, refused.table_row + 1,
                                    col < columns_.size() ? columns_[col].header : std::string(),
                                    refused.typed.toStdString());
  message.icon = ports::MessageIcon::Warning;
  QtMessageBox(window()).Show(message);
  shown_ = refused;
  // Once the command that met the refusal has run: a dialog that closes
  // meanwhile (Cancel) needs no editor, one that stays (OK) gets it.
  QMetaObject::invokeMethod(
      this, [this, refused] { ReopenRefused(refused); }, Qt::QueuedConnection);
  return true;
}

void QelGrid::ReopenRefused(const RefusedTyping& refused) {
  // The cell the text was typed into is current again (a click elsewhere
  // may have moved it), its editor open with the typing, for the user to
  // mend it or give it up with Escape.
  // Not while a menu holds the keys: the editor would lose them at once
  // and commit the refused text again.
  if (!isVisible() || QApplication::activePopupWidget() ||
      refused.table_row >= table_->rowCount() || refused.table_column >= table_->columnCount())
    return;
  table_->setCurrentCell(refused.table_row, refused.table_column,
                         QItemSelectionModel::ClearAndSelect);
  const QModelIndex index = table_->model()->index(refused.table_row, refused.table_column);
  table_->edit(index);
  auto* editor = qobject_cast<QLineEdit*>(table_->indexWidget(index));
  if (!editor) return;
  editor->setText(refused.typed);
  reopened_ = editor;
  const qsizetype at = refused.part.isEmpty() ? -1 : refused.typed.indexOf(refused.part);
  if (at >= 0)
    editor->setSelection(static_cast<int>(at), static_cast<int>(refused.part.size()));
  else
    editor->selectAll();
  editor->setFocus(Qt::OtherFocusReason);
}

void QelGrid::ReopenWithTyping(int row, int col, std::string_view typed) {
  if (QWidget* focus = QApplication::focusWidget();
      qobject_cast<QLineEdit*>(focus) && table_->isAncestorOf(focus))
    return;
  RefusedTyping refused;
  refused.table_row = row - 1;
  refused.table_column = col - 1;
  refused.typed = QString::fromUtf8(typed.data(), static_cast<qsizetype>(typed.size()));
  ReopenRefused(refused);
}

bool QelGrid::CommitEdit(CommitFor command) {
  static_cast<GridTableView*>(table_)->CommitOpenEditor();
  // A command that stops for the refusal says why, even if said before; one
  // that goes on without the typing does not say the same refusal twice.
  const bool quiet = command == CommitFor::kDiscard && refusal_told_;
  const bool refused = ReportRefusal(quiet ? Report::kDrop : Report::kSay);
  DeliverAfterEdits();
  return !refused;
}

std::pair<int, int> QelGrid::SelectedRows() const {
  const int current = Row();
  int first = current;
  int last = current;
  const QList<QTableWidgetSelectionRange> ranges = table_->selectedRanges();
  if (ranges.size() == 1 && ranges[0].topRow() + 1 <= current &&
      current <= ranges[0].bottomRow() + 1) {
    first = ranges[0].topRow() + 1;
    last = ranges[0].bottomRow() + 1;
  }
  return {first, last - first + 1};
}

void QelGrid::InsertSelectedRows() {
  const auto [row, count] = SelectedRows();
  InsertRows(row, count);
}

void QelGrid::DeleteSelectedRows() {
  const auto [row, count] = SelectedRows();
  DeleteRows(row, count);
}

bool QelGrid::InsertRows(int row, int count) {
  // Only among the data rows or right after them, and only as many rows as
  // stay empty at the table's end, so no data falls off and LastDataRow
  // stays below Rows (DataRows).
  count = Data().Insertable(row, count);
  if (count == 0) return false;
  for (int i = 0; i < count; ++i) {
    table_->removeRow(table_->rowCount() - 1);
    table_->insertRow(row - 1);
  }
  EnsureRowHeaders();
  last_data_row_ += count;
  typed_below_.reset();
  NumberDataRows();
  SelectOnly(row, std::max(table_->currentColumn(), 0));
  RaiseAfterEdit({row, Col()});
  return true;
}

bool QelGrid::DeleteRows(int row, int count) {
  count = Data().Deletable(row, count);
  if (count == 0) return false;
  // The program may keep rows that others refer to; its check says why.
  if (delete_check_ && !delete_check_(row, count)) return false;
  for (int i = 0; i < count; ++i) {
    table_->removeRow(row - 1);
    table_->insertRow(table_->rowCount());
  }
  EnsureRowHeaders();
  last_data_row_ -= count;
  typed_below_.reset();
  NumberDataRows();
  SelectOnly(std::min(row, Rows() - 1), std::max(table_->currentColumn(), 0));
  RaiseAfterEdit({row, Col()});
  return true;
}

void QelGrid::SelectOnly(int row, int view_column) {
  // The view moves a selection along with the rows it shifts, so the cell
  // pushed down by an insertion would stay selected beside the new one and
  // the next Delete would empty it too.
  table_->setCurrentCell(row - 1, view_column, QItemSelectionModel::ClearAndSelect);
}

void QelGrid::NumberDataRows() {
  for (int r = FixedRows(); r <= last_data_row_; ++r) SetTextMatrix(r, 0, std::to_string(r));
}

void QelGrid::EnsureRowHeaders() {
  // A row without a header item would show the view's own row number.
  for (int r = 0; r < table_->rowCount(); ++r) {
    if (table_->verticalHeaderItem(r)) continue;
    auto* item = new QTableWidgetItem;
    SetHeaderText(item, "");
    table_->setVerticalHeaderItem(r, item);
  }
}

void QelGrid::EnsureColumnHeaders() {
  for (int c = 0; c < table_->columnCount(); ++c) {
    if (table_->horizontalHeaderItem(c)) continue;
    auto* item = new QTableWidgetItem;
    SetHeaderText(item, "");
    table_->setHorizontalHeaderItem(c, item);
  }
}

void QelGrid::UpdateActions() {
  insert_action_->setEnabled(!lock_rows_);
  delete_action_->setEnabled(!lock_rows_);
}

bool CommitGrids(QWidget& window, CommitFor command) {
  bool taken = true;
  for (QelGrid* grid : window.findChildren<QelGrid*>()) taken = grid->CommitEdit(command) && taken;
  return taken;
}

}  // namespace platform
