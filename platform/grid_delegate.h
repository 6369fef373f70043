#pragma once
// Shows and edits the cells of a QelGrid: the column's display format for
// what is shown, a line edit or a drop-down list for editing, and a signal
// when the user has changed a cell's text (or one when it refused the text:
// platform/grid_rules.h). Writes by the program never pass through here,
// which is how the grid tells them apart.
#include <QStringList>
#include <QStyledItemDelegate>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid_rules.h"

namespace platform {

// The item role that holds the exact number behind a cell the program filled
// with a rounded text (a double); empty once the user changed the text.
inline constexpr int kCellValueRole = Qt::UserRole + 1;

struct GridColumn {
  std::string format;  // display format; empty: plain text
  // Where a column stores its texts by a rule of its own, what a non-empty
  // cell shows in place of the format's rounding.
  std::function<std::string(std::string_view)> shown;
  bool drop_down = false;  // the cell is chosen from items
  QStringList items;
  bool fixed = false;  // a fixed column right of column 0: shown, never edited
  int width = -1;      // pixels the program asked for; -1: the view's default
  // What the column takes when typed into; none: what its format implies.
  std::optional<CellKind> kind;
  CellCheck check;     // the column's own check after the kind's, if any
  std::string header;  // the header text, to name the cell in a refusal
  CellKind Kind() const { return kind ? *kind : KindOfFormat(format); }
};

// A text the user typed that was refused, and the part to select for
// mending it (empty: the whole text).
struct RefusedTyping {
  int table_row = 0;
  int table_column = 0;
  QString typed;
  QString part;
  QString reason;
  // Committed because the editor lost the keys (a click elsewhere, a menu),
  // not by Return, Tab or a command.
  bool on_focus_loss = false;
  const QWidget* editor = nullptr;  // the editor it was typed into
};

class GridDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  // columns: indexed by the grid's column number (column 0 is the row
  // header, so table column c is grid column c + 1); owned by the grid.
  GridDelegate(const std::vector<GridColumn>& columns, QObject* parent);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

  // Puts a text the user gave into the cell and reports it, as an edit
  // committed in the cell's editor does; the same text again changes
  // nothing.
  void CommitText(QAbstractItemModel* model, const QModelIndex& index, const QString& text) const;
  // A cell whose text the user can empty: neither a fixed nor a drop-down
  // column (whose cell holds one of its items).
  bool Clearable(const QModelIndex& index) const;
  // Whether the last commit of an editor was refused, once: the view then
  // keeps the current cell where it is.
  bool TakeRefused() const;

 signals:
  // The user committed a new text into the table's cell (row, column); the
  // number kept behind the old text is gone.
  void CellCommitted(int table_row, int table_column) const;
  // The user's text for a cell was refused and not stored (characters the
  // files cannot hold, or no number where the column takes one).
  void TextRefused(const RefusedTyping& refused) const;

 protected:
  // Return commits at once (the view would queue it), so that keys typed
  // right after it go to the cell below, however fast they come.
  bool eventFilter(QObject* object, QEvent* event) override;
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

 private:
  const GridColumn* ColumnOf(const QModelIndex& index) const;

  const std::vector<GridColumn>& columns_;
  mutable bool refused_ = false;
  bool focus_lost_ = false;  // while the editor's focus loss commits it
};

}  // namespace platform
