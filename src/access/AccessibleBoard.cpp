#include "access/AccessibleBoard.h"

#include <QWidget>
#include <optional>
#include <utility>

#include "access/AccessibleLeaf.h"
#include "access/ScreenRect.h"
#include "artwork/Layout.h"
#include "narration/Phrases.h"
#include "ui/Utf8.h"

namespace zumeko {
namespace {

// The cells are the first children, listed row by row from the top left; the
// row headers follow them.
int ChildIndex(int column, int row) { return (row - 1) * kColumnCount + (column - 1); }

// Where a row's header stands for a reader's review of the window: on the
// row's line, left of its first cell, so that a line reads "Rij 6" first.
Rect RowHeaderRect(int row) {
  const Rect first_cell = DiscRect(1, row);
  return {kBoardRect.left, first_cell.top, first_cell.left - kBoardRect.left, first_cell.height};
}

// What a header and a cell of the board table share: each lives as long as
// its table.
class TablePart : public AccessiblePart {
 public:
  explicit TablePart(AccessibleBoard& table) : table_(table) {}

  QWindow* window() const override { return table_.window(); }
  QAccessibleInterface* parent() const override { return &table_; }

 protected:
  AccessibleBoard& table_;
};

// A column's or a row's header: "Kolom 4", "Rij 6". Each cell names its
// two; the row headers also follow the cells as children of the table, each
// placed on its row's line, where a review of the window reads them.
class AccessibleHeader final : public TablePart {
 public:
  AccessibleHeader(AccessibleBoard& table, QAccessible::Role role, QString name, std::optional<Rect> place)
      : TablePart(table), role_(role), name_(std::move(name)), place_(place) {}

  QString text(QAccessible::Text type) const override { return type == QAccessible::Name ? name_ : QString(); }
  QAccessible::Role role() const override { return role_; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    return state;
  }
  QRect rect() const override { return place_ ? table_.OnScreen(*place_) : QRect(); }

 private:
  QAccessible::Role role_;
  QString name_;
  std::optional<Rect> place_;
};

// One cell of the board table.
class AccessibleCell final : public TablePart, public QAccessibleTableCellInterface {
 public:
  AccessibleCell(AccessibleBoard& table, int column, int row) : TablePart(table), column_(column), row_(row) {}

  QString text(QAccessible::Text type) const override {
    return type == QAccessible::Name ? FromUtf8(CellName(table_.board().At(column_, row_))) : QString();
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = table_.state().invisible;
    state.readOnly = true;
    return state;
  }

  QRect rect() const override { return table_.OnScreen(DiscRect(column_, row_)); }

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {table_.ColumnHeader(column_)}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {table_.RowHeader(row_)}; }
  int columnIndex() const override { return column_ - 1; }
  int rowIndex() const override { return row_ - 1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  int column_;
  int row_;
};

}  // namespace

AccessibleBoard::AccessibleBoard(QAccessibleInterface& window_interface, const ReadableWindow& window)
    : window_interface_(window_interface), window_(window) {}

// The parts hand their table out as their parent, which Qt passes around
// non-const.
AccessibleBoard& AccessibleBoard::Self() const { return const_cast<AccessibleBoard&>(*this); }

QAccessibleInterface* AccessibleBoard::ColumnHeader(int column) const {
  return column_headers_.Get(static_cast<std::size_t>(column - 1), [this, column] {
    return new AccessibleHeader(Self(), QAccessible::ColumnHeader, FromUtf8(ColumnName(column)), std::nullopt);
  });
}

QAccessibleInterface* AccessibleBoard::RowHeader(int row) const {
  return row_headers_.Get(static_cast<std::size_t>(row - 1), [this, row] {
    return new AccessibleHeader(Self(), QAccessible::RowHeader, FromUtf8(RowName(row)), RowHeaderRect(row));
  });
}

QAccessibleInterface* AccessibleBoard::Cell(int column, int row) const {
  return cells_.Get(static_cast<std::size_t>(ChildIndex(column, row)),
                    [this, column, row] { return new AccessibleCell(Self(), column, row); });
}

QRect AccessibleBoard::OnScreen(Rect place) const {
  return ScreenRect(*static_cast<const QWidget*>(window_interface_.object()), place);
}

// Shown with the board's picture; the keyboard's focus is the picture's, the
// reader's the cursor's button.
QAccessible::State AccessibleBoard::state() const {
  QAccessible::State state;
  state.invisible = !window_.WidgetOf(Component::BoardPicture())->isVisible();
  state.readOnly = true;
  return state;
}

void* AccessibleBoard::interface_cast(QAccessible::InterfaceType type) {
  return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
}

// The board's description tells the keys, which a reader reads when the
// board gets the keyboard.
QString AccessibleBoard::text(QAccessible::Text type) const {
  switch (type) {
    case QAccessible::Name:
      return FromUtf8(kBoardName);
    case QAccessible::Description:
      return FromUtf8(kHelpText);
    default:
      return {};
  }
}

QAccessibleInterface* AccessibleBoard::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  if (index >= kCellCount) return RowHeader(index - kCellCount + 1);
  return Cell(index % kColumnCount + 1, index / kColumnCount + 1);
}

int AccessibleBoard::indexOfChild(const QAccessibleInterface* child) const {
  if (const int cell = cells_.IndexOf(child); cell >= 0) return cell;
  const int row_header = row_headers_.IndexOf(child);
  return row_header < 0 ? -1 : kCellCount + row_header;
}

QAccessibleInterface* AccessibleBoard::cellAt(int row, int column) const {
  if (!IsColumn(column + 1) || !IsRow(row + 1)) return nullptr;
  return Cell(column + 1, row + 1);
}

}  // namespace zumeko
