#pragma once

#include <QAccessible>
#include <array>

#include "access/RegisteredParts.h"
#include "artwork/Layout.h"
#include "model/Board.h"
#include "narration/Phrases.h"
#include "ui/ReadableWindow.h"
#include "ui/Utf8.h"

namespace zumeko {

// The board as a screen reader finds it, in place of the board's picture: a
// table "Speelbord" of 6 rows and 9 columns, row 1 on top, whose cells are
// named after what the game's board holds ("leeg", "rood", "groen"). The cells
// read the board, not the pictures: a disc of a blinking line is still there.
// It is read, never focused: while the board's picture has the keyboard, the
// reader's focus is on the button of the cursor's column, since a reader
// whose focus is in a table reads out a whole row whenever it changes row.
// So the table is a part of the window's, not the picture's interface: the
// picture is silent, and Qt tells readers nothing of its keyboard focus,
// which Orca 48 and later would present as the table's, though the table
// says it has no focus.
class AccessibleBoard final : public QAccessibleInterface, public QAccessibleTableInterface {
 public:
  // `window_interface` is the window's own, the table's parent; `window` the
  // window it reads.
  AccessibleBoard(QAccessibleInterface& window_interface, const ReadableWindow& window);

  const Board& board() const { return window_.State().board; }

  // The cell of a board column and row, both counted from 1, and the headers
  // of a column and a row.
  QAccessibleInterface* Cell(int column, int row) const;
  QAccessibleInterface* ColumnHeader(int column) const;
  QAccessibleInterface* RowHeader(int row) const;
  // A place of the window's layout, on the screen.
  QRect OnScreen(Rect place) const;

  // A part of the window's (access/AccessibleLeaf.h says why it asks).
  bool isValid() const override { return window_interface_.isValid(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return window_interface_.window(); }
  QAccessibleInterface* parent() const override { return &window_interface_; }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
  void setText(QAccessible::Text /*type*/, const QString& /*text*/) override {}
  QRect rect() const override { return OnScreen(kBoardRect); }
  void* interface_cast(QAccessible::InterfaceType type) override;
  QAccessible::Role role() const override { return QAccessible::Table; }
  QAccessible::State state() const override;
  QString text(QAccessible::Text type) const override;
  int childCount() const override { return kCellCount + kRowCount; }
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

  // The table: rows and columns counted from 0. Nothing is selectable.
  int rowCount() const override { return kRowCount; }
  int columnCount() const override { return kColumnCount; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  // A column's or a row's header, and nothing for one that is not on the board.
  QString columnDescription(int column) const override {
    return IsColumn(column + 1) ? FromUtf8(ColumnName(column + 1)) : QString();
  }
  QString rowDescription(int row) const override { return IsRow(row + 1) ? FromUtf8(RowName(row + 1)) : QString(); }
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
  AccessibleBoard& Self() const;

  QAccessibleInterface& window_interface_;
  const ReadableWindow& window_;
  RegisteredParts<kCellCount> cells_;
  RegisteredParts<kColumnCount> column_headers_;
  RegisteredParts<kRowCount> row_headers_;
};

}  // namespace zumeko
