#pragma once

#include <QObject>
#include <QWidget>
#include <optional>

#include "access/GameStatus.h"
#include "access/NewsRoute.h"
#include "model/Component.h"
#include "narration/Narration.h"
#include "ui/ReadableWindow.h"
#include "ui/WindowListener.h"

namespace zumeko {

// The screen-reader bridge's listener: what the window tells a screen reader
// beyond what its widgets report by themselves. It listens to the window for
// as long as it lives, has each happening narrated (narration/Narration.h),
// and tells a reader what the narration says: it renames the board table's
// cells whose discs changed, moves the reader's focus to the cursor's column
// button, announces the news by its route and renames the status, which it
// owns.
class ScreenReaderBridge final : public QObject, public WindowListener {
  Q_OBJECT

 public:
  // `widget` is the window's widget, read through `window`.
  ScreenReaderBridge(ReadableWindow& window, QWidget& widget);
  ~ScreenReaderBridge() override;

  ScreenReaderBridge(const ScreenReaderBridge&) = delete;
  ScreenReaderBridge& operator=(const ScreenReaderBridge&) = delete;

  void HandlerEnded() override;
  void PressHandled(Component target, std::optional<Refusal> refusal) override;
  void CursorMoved() override;
  // Narrated after Qt has told of the keyboard's move itself, so that readers
  // come to rest on the cursor's column button.
  void BoardFocused() override;
  void HelpAsked() override;
  void SoundSwitched(SoundSetting now) override;

  GameStatus& Status() const { return *status_; }

 private:
  WindowView View() const;
  // Has the happening narrated, and tells a reader what the narration says.
  void Hear(const Happening& happening);
  void HearBoardFocus() { Hear(BoardFocus{}); }
  void Tell(const Narration& narration);

  ReadableWindow& window_;
  ReaderMemory memory_;
  GameStatus* status_;  // a child
  NewsRoute route_;
};

}  // namespace zumeko
