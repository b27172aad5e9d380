#pragma once

#include <QAccessibleWidget>
#include <array>

#include "access/Phrases.h"
#include "model/Board.h"

namespace zumeko {

// The board as a screen reader finds it, in place of the board's picture: a
// table "Speelbord" of 6 rows and 9 columns, row 1 on top, whose cells are
// named after what the game's board holds ("leeg", "rood", "groen"). The cells
// read the board, not the pictures: a disc of a blinking line is still there.
class AccessibleBoard final : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  AccessibleBoard(QWidget* board_picture, const Board& board);
  ~AccessibleBoard() override;

  AccessibleBoard(const AccessibleBoard&) = delete;
  AccessibleBoard& operator=(const AccessibleBoard&) = delete;

  const Board& board() const { return board_; }

  // The cell of a board column and row, both counted from 1, and the headers
  // of a column and a row.
  QAccessibleInterface* Cell(int column, int row) const;
  QAccessibleInterface* ColumnHeader(int column) const;
  QAccessibleInterface* RowHeader(int row) const;
  // Where the cell's disc pictures stand, on the screen.
  QRect CellRect(int column, int row) const;

  void* interface_cast(QAccessible::InterfaceType type) override;
  QAccessible::Role role() const override { return QAccessible::Table; }
  QString text(QAccessible::Text type) const override;
  int childCount() const override { return kCellCount; }
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

  // The table: rows and columns counted from 0. Nothing is selectable.
  int rowCount() const override { return kRowCount; }
  int columnCount() const override { return kColumnCount; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QString columnDescription(int column) const override { return ColumnName(column + 1); }
  QString rowDescription(int row) const override { return RowName(row + 1); }
  int selectedCellCount() const override { return 0; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int /*column*/) const override { return false; }
  bool isRowSelected(int /*row*/) const override { return false; }
  bool selectRow(int /*row*/) override { return false; }
  bool selectColumn(int /*column*/) override { return false; }
  bool unselectRow(int /*row*/) override { return false; }
  bool unselectColumn(int /*column*/) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent* /*event*/) override {}

 private:
  template <typename Make>
  QAccessibleInterface* Lasting(QAccessible::Id& id, Make make) const;

  const Board& board_;
  // The cells' and the headers' interfaces, made when first asked for and
  // owned through the accessibility registry, which hands them out by id.
  mutable std::array<QAccessible::Id, kCellCount> cell_ids_{};
  mutable std::array<QAccessible::Id, kColumnCount> column_header_ids_{};
  mutable std::array<QAccessible::Id, kRowCount> row_header_ids_{};
};

}  // namespace zumeko
