/*
 * Draws and edits a grid's cells from a column table shared with the grid, where table column c
 * maps to entry c + 1. Painting swaps a non-empty cell's text for the column's own rendering or
 * its formatted text. Editing runs from createEditor through setEditorData to setModelData, which
 * checks typed text before CommitText stores it. A refusal emits TextRefused and leaves a flag
 * that the view reads once through TakeRefused. The event filter commits on Return at once and
 * marks commits caused by focus loss.
 */
#include "platform/grid_delegate.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/cell_format.h"

namespace platform {

GridDelegate::GridDelegate(const std::vector<GridColumn>& columns, QObject* parent)
    : QStyledItemDelegate(parent), columns_(columns) {}

const GridColumn* GridDelegate::ColumnOf(const QModelIndex& index) const {
  // Table column 0 reads entry 1; a column with no entry, or any index past the table, yields
  // null, and callers then treat the cell as unknown.
  const std::size_t column = static_cast<std::size_t>(index.column()) + 1;
  return column < columns_.size() ? &columns_[column] : nullptr;
}

void GridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  const GridColumn* column = ColumnOf(index);
  if (!column) return;
  // Fixed columns take the button colour so they read as not editable.
  if (column->fixed) option->backgroundBrush = option->palette.button();
  // A column's own rendering wins over its format; empty cells are left blank either way.
  if (column->shown && !option->text.isEmpty()) {
    option->text = QString::fromStdString(column->shown(option->text.toStdString()));
  } else if (!column->format.empty() && !option->text.isEmpty()) {
    const std::string shown = CellDisplayText(option->text.toStdString(), column->format);
    option->text = QString::fromStdString(shown);
  }
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                    const QModelIndex& index) const {
  const GridColumn* column = ColumnOf(index);
  // Returning null keeps fixed and unknown columns from opening any editor.
  if (!column || column->fixed) return nullptr;
  if (column->drop_down) {
    auto* combo = new QComboBox(parent);
    combo->addItems(column->items);
    // Choosing an item commits it at once, as a drop-down cell should.
    connect(combo, &QComboBox::activated, this, [this, combo] {
      // createEditor is const while the signals are not, hence the casts.
      emit const_cast<GridDelegate*>(this)->commitData(combo);
      emit const_cast<GridDelegate*>(this)->closeEditor(combo);
    });
    return combo;
  }
  auto* edit = new QLineEdit(parent);
  edit->setFrame(false);
  return edit;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const QString text = index.data(Qt::EditRole).toString();
  if (auto* combo = qobject_cast<QComboBox*>(editor))
    combo->setCurrentIndex(combo->findText(text));
  else if (auto* edit = qobject_cast<QLineEdit*>(editor))
    edit->setText(text);
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                const QModelIndex& index) const {
  // Cleared on every commit, so TakeRefused reports only this one.
  refused_ = false;
  QString text;
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    // A cell whose text is none of the items keeps it unless one is chosen.
    if (combo->currentIndex() < 0) return;
    text = combo->currentText();
  } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
    // What the files cannot hold, or no number where the column takes one,
    // is refused here, before it is the cell's.
    const GridColumn* column = ColumnOf(index);
    const std::string typed = edit->text().toStdString();
    // Without a column entry the text gets the file check alone. The column's own check runs only
    // on text that passed, and sees the stored form rather than the raw typing.
    TypedCell checked = CheckTypedCell(column ? column->Kind() : CellKind::kText, typed);
    if (!checked.refused() && column && column->check) checked = column->check(checked.text);
    if (checked.refused()) {
      refused_ = true;
      // The refusal carries focus_lost_, which eventFilter sets only while a focus loss is
      // committing.
      emit TextRefused({index.row(), index.column(), edit->text(),
                        QString::fromStdString(checked.refused_part),
                        QString::fromStdString(checked.refusal), focus_lost_, editor});
      return;
    }
    text = QString::fromStdString(checked.text);
  } else {
    // An editor of any other type commits nothing.
    return;
  }
  CommitText(model, index, text);
}

void GridDelegate::CommitText(QAbstractItemModel* model, const QModelIndex& index,
                              const QString& text) const {
  // The same text again changes nothing, so a cell typed over with what it
  // showed keeps the exact number behind it.
  if (text == index.data(Qt::EditRole).toString()) return;
  model->setData(index, text, Qt::EditRole);
  // The exact number is cleared after the new text is set, so the cell never keeps a value that
  // belongs to an older text.
  model->setData(index, QVariant(), kCellValueRole);
  emit CellCommitted(index.row(), index.column());
}

bool GridDelegate::Clearable(const QModelIndex& index) const {
  const GridColumn* column = ColumnOf(index);
  // Cells of unknown columns are not clearable.
  return column && !column->fixed && !column->drop_down;
}

bool GridDelegate::TakeRefused() const {
  const bool refused = refused_;
  // Read-and-clear, so a later closeEditor does not see a refusal left by an earlier commit.
  refused_ = false;
  return refused;
}

bool GridDelegate::eventFilter(QObject* object, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only the keypad flag is ignored, so keypad Enter counts, while Shift+Return and the like go
    // on to the base filter.
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    auto* edit = qobject_cast<QLineEdit*>(object);
    if (edit && plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      emit commitData(edit);
      // The view reads SubmitModelCache as the mark of Return and moves down one row. Returning
      // true keeps the base filter from handling the key a second time.
      emit closeEditor(edit, QAbstractItemDelegate::SubmitModelCache);
      return true;
    }
  }
  if (event->type() == QEvent::FocusOut) {
    // The base filter commits the editor on focus loss, so setModelData sees the flag only during
    // this call.
    focus_lost_ = true;
    const bool done = QStyledItemDelegate::eventFilter(object, event);
    focus_lost_ = false;
    return done;
  }
  return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace platform
