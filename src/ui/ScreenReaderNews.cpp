#include "ui/ScreenReaderNews.h"

#include <QAccessible>
#include <QWidget>
#include <utility>

#include "ui/Texts.h"

namespace zumeko {

ScreenReaderNews::ScreenReaderNews(const Board& board, QWidget& board_picture, QObject* parent)
    : QObject(parent), board_(board), board_picture_(board_picture), reported_(board) {
  setObjectName(QStringLiteral("Announcement"));
}

void ScreenReaderNews::AfterHandler() {
  const Board previous = std::exchange(reported_, board_);
  // Without a reader listening, events go nowhere, but the announcement is
  // kept, so that a reader that comes later finds the latest.
  const bool listened_to = QAccessible::isActive();
  QAccessibleTableInterface* table =
      listened_to ? QAccessible::queryAccessibleInterface(&board_picture_)->tableInterface() : nullptr;
  bool emptied = false;
  for (int column = 1; column <= kColumnCount; ++column) {
    for (int row = 1; row <= kRowCount; ++row) {
      const CellCode code = board_.At(column, row);
      if (code == previous.At(column, row)) continue;
      if (code == kEmptyCell) {
        emptied = true;
        continue;
      }
      if (table != nullptr) {
        QAccessibleEvent written(table->cellAt(row - 1, column - 1), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&written);
      }
      if (code == kComputerDisc) Announce(ComputerMoveNews(column));
    }
  }
  // Only a new game empties cells, and it empties all of them.
  if (emptied && table != nullptr) {
    QAccessibleTableModelChangeEvent reset(&board_picture_, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
  }
}

void ScreenReaderNews::Announce(const QString& text) {
  announcement_ = text;
  if (!QAccessible::isActive()) return;
  QAccessibleEvent renamed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&renamed);
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace zumeko
