#pragma once

#include <QObject>
#include <QWidget>
#include <optional>

#include "access/GameStatus.h"
#include "access/NewsRoute.h"
#include "model/Component.h"
#include "narration/Narration.h"
#include "ui/FormListener.h"
#include "ui/ReadableWindow.h"

namespace zumeko {

// What the window tells a screen reader beyond what its widgets report by
// themselves. It listens to the window for as long as it lives, has each
// happening narrated (narration/Narration.h), and tells a reader what the
// narration says: the board table's cells whose discs changed, the focus on
// the cursor's cell, the news by its route, the status. It owns the status.
class ScreenReaderNews final : public QObject, public FormListener {
  Q_OBJECT

 public:
  // `form` is the window's widget, read through `window`.
  ScreenReaderNews(ReadableWindow& window, QWidget& form);
  ~ScreenReaderNews() override;

  ScreenReaderNews(const ScreenReaderNews&) = delete;
  ScreenReaderNews& operator=(const ScreenReaderNews&) = delete;

  void HandlerEnded() override;
  void PressHandled(Component target, std::optional<Refusal> refusal) override;
  void CursorMoved() override;
  // Told after Qt has told of the board itself, so that readers come to rest
  // on the cursor's cell.
  void BoardFocused() override;
  void HelpAsked() override;

  GameStatus& Status() const { return *status_; }

 private:
  WindowView View() const;
  void Narrate(const Happening& happening);
  void NarrateBoardFocused() { Narrate(zumeko::BoardFocused{}); }
  void Tell(const Narration& narration);

  ReadableWindow& window_;
  ReaderMemory memory_;
  GameStatus* status_;  // a child
  NewsRoute route_;
};

}  // namespace zumeko
