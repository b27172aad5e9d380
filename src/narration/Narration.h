#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/Component.h"
#include "model/GameState.h"
#include "model/Refusal.h"
#include "model/SoundSetting.h"
#include "narration/Phrases.h"

namespace zumeko {

// What a screen reader is told as the window changes, decided from what the
// window showed before and after, and from what happened: the news to tell,
// in order, and the cells, the focus and the status that changed. How any of
// it reaches a reader is the bridge's business.
//
// While the board has the keyboard, the reader's focus is on the button of
// the cursor's column, which moves only with the cursor: a move never moves
// it, so that a reader says nothing of its own between the moves' news.

// A cell of the board, by column and row, both counted from 1.
struct Cell {
  int column;
  int row;

  friend bool operator==(const Cell&, const Cell&) = default;
};

// What the window shows a reader at one moment.
struct WindowView {
  GameState state;
  int cursor_column;  // the keyboard's column cursor
  bool board_has_keyboard;
};

// What can happen in the window, as its listener hears it.
struct HandlerEnd {};  // the running handler has ended; what it changed is shown
struct HandledPress {  // a press of a marker or of "Opnieuw" has had its turn
  Component target;
  std::optional<Refusal> refusal;
};
struct CursorMove {};
struct BoardFocus {};   // at the start, when the window is active again, after Tab
struct HelpRequest {};  // F1
struct SoundSwitch {    // the sound key's answer
  SoundSetting now;
};
using Happening = std::variant<HandlerEnd, HandledPress, CursorMove, BoardFocus, HelpRequest, SoundSwitch>;

// What a reader has been told, kept from one happening to the next.
struct ReaderMemory {
  WindowView shown;                  // the window at the end of the last handler
  std::vector<LastMove> last_moves;  // the latest first, one for each side at most
  std::string status;                // the status as last told
  bool new_game_pressed = false;     // "Opnieuw" has had its turn, and its handler runs
};

// What a reader knows of the window as it opens: nothing told yet.
ReaderMemory FirstMemory(const WindowView& opening);

// What to tell a reader of one happening, in the order to tell it: the cells
// whose names changed, a disc written or emptied, each of which a reader
// that keeps names must hear of; the column whose button takes the reader's
// focus, before the news, since a reader that moves its focus takes the news
// off a braille display; the news; the status, if it changed.
struct Narration {
  std::vector<Cell> renamed;
  std::optional<int> focus_column;
  std::vector<std::string> news;
  std::optional<std::string> status;

  friend bool operator==(const Narration&, const Narration&) = default;
};

struct Narrated {
  ReaderMemory memory;  // to narrate the next happening with
  Narration narration;
};

// The narration of `happening`, which has left the window as `now` shows it.
Narrated Narrate(const ReaderMemory& memory, const WindowView& now, const Happening& happening);

}  // namespace zumeko
