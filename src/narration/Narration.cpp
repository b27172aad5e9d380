#include "narration/Narration.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "referee/Fours.h"

namespace zumeko {
namespace {

// One callable of the handlers given, for std::visit.
template <typename... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
// Spelled out for compilers without deduction for aggregates (clang before 17).
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

// Whether the disc of `move` is in a four of its side on `board`. The result
// that the next tick tells names where that four lies, so the disc's own
// news would only delay it.
bool CompletesAFour(const Board& board, const LastMove& move) {
  const Fours fours = FindFours(board);
  return std::ranges::any_of(fours, [&move](const Four& four) {
    if (four.side != move.side) return false;
    for (int index = 0; index < kLineLength; ++index) {
      if (four.line.ColumnAt(index) == move.column && four.line.RowAt(index) == move.row) return true;
    }
    return false;
  });
}

// A disc of `side` has landed: the status keeps it as that side's last move.
void KeepLastMove(std::vector<LastMove>& last_moves, const LastMove& move) {
  std::erase_if(last_moves, [&move](const LastMove& kept) { return kept.side == move.side; });
  last_moves.insert(last_moves.begin(), move);
}

// The focus on the cursor's column, while the board has the keyboard, and
// what the column holds: when the cursor moves, and when the board gets the
// keyboard.
void NarrateCursor(Narration& narration, const WindowView& now) {
  if (now.board_has_keyboard) narration.focus_column = now.cursor_column;
  narration.news.push_back(ColumnContents(now.state.board, now.cursor_column));
}

void NarrateHandlerEnd(ReaderMemory& memory, Narration& narration, const WindowView& now) {
  const GameState& before = memory.shown.state;
  const GameState& after = now.state;
  std::vector<LastMove> landed;
  for (int column = 1; column <= kColumnCount; ++column) {
    for (int row = 1; row <= kRowCount; ++row) {
      const CellCode code = after.board.At(column, row);
      if (code == before.board.At(column, row)) continue;
      narration.renamed.push_back({column, row});
      if (code != kEmptyCell) landed.push_back({code == kPlayerDisc ? Side::Player : Side::Computer, column, row});
    }
  }

  if (std::exchange(memory.new_game_pressed, false)) {
    memory.last_moves.clear();
    narration.news.emplace_back(kNewGameNews);
  }
  for (const LastMove& move : landed) {
    KeepLastMove(memory.last_moves, move);
    if (!CompletesAFour(after.board, move)) narration.news.push_back(LandedNews(move.side, move.column, move.row));
  }
  if (before.game_active && !after.game_active) narration.news.push_back(ResultNews(after));

  std::string status = StatusText(after, memory.last_moves);
  if (status != memory.status) {
    memory.status = status;
    narration.status = std::move(status);
  }
  memory.shown = now;
}

// A new game is told once its handler has shown it; a refused move at once,
// with why. A press of a hidden marker is not told: nothing was there.
void NarratePress(ReaderMemory& memory, Narration& narration, const HandledPress& press) {
  if (press.target == Component::NewGameButton()) {
    memory.new_game_pressed = true;
  } else if (press.refusal && *press.refusal != Refusal::NotShown) {
    narration.news.push_back(RefusalNews(*press.refusal, press.target.column()));
  }
}

}  // namespace

ReaderMemory FirstMemory(const WindowView& opening) { return {opening, {}, StatusText(opening.state, {}), false}; }

Narrated Narrate(const ReaderMemory& memory, const WindowView& now, const Happening& happening) {
  Narrated narrated{memory, {}};
  ReaderMemory& next = narrated.memory;
  Narration& narration = narrated.narration;
  // Every kind of happening has its case: one the window gains does not
  // compile until it has one here.
  std::visit(Overloaded{
                 [&](const HandlerEnd& /*ended*/) { NarrateHandlerEnd(next, narration, now); },
                 [&](const HandledPress& press) { NarratePress(next, narration, press); },
                 [&](const CursorMove& /*moved*/) { NarrateCursor(narration, now); },
                 [&](const BoardFocus& /*focused*/) { NarrateCursor(narration, now); },
                 [&](const HelpRequest& /*asked*/) { narration.news.emplace_back(kHelpText); },
                 [&](const SoundSwitch& switched) { narration.news.emplace_back(SoundNews(switched.now)); },
             },
             happening);
  return narrated;
}

}  // namespace zumeko
