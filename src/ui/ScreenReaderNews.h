#pragma once

#include <QObject>
#include <QString>

#include "model/Board.h"

class QWidget;

namespace zumeko {

// What the window tells a screen reader after each event's handler, beyond
// what its widgets report by themselves: each cell written (the disc has
// landed), a new game (the board table is reset), and the computer's move,
// announced as "Ik: kolom 3". The announcement is an object of its own with
// no widget, so that nothing on the screen changes; readers speak it as a
// notification that is shown.
class ScreenReaderNews final : public QObject {
  Q_OBJECT

 public:
  ScreenReaderNews(const Board& board, QWidget& board_picture, QObject* parent);

  // Reports how the board differs from when this was last called.
  void AfterHandler();

  // The last announcement, empty before the first.
  const QString& Announcement() const { return announcement_; }

 private:
  void Announce(const QString& text);

  const Board& board_;
  QWidget& board_picture_;
  Board reported_;
  QString announcement_;
};

}  // namespace zumeko
