#include "sound/Cues.h"

namespace zumeko {

Cues HandlerEndCues(const GameState& before, const GameState& after, bool new_game_pressed) {
  Cues cues;
  if (new_game_pressed) cues.Add(Cue::NewGame());
  for (int column = 1; column <= kColumnCount; ++column) {
    for (int row = 1; row <= kRowCount; ++row) {
      const CellCode code = after.Board.At(column, row);
      if (code == kEmptyCell || code == before.Board.At(column, row) || cues.size() == Cues::kMost - 1) continue;
      cues.Add(Cue::Disc(code == kPlayerDisc ? Side::Player : Side::Computer, column, row));
    }
  }
  if (before.GameActive && !after.GameActive) cues.Add(after.PlayerWon ? Cue::Win() : Cue::Loss());
  return cues;
}

std::optional<Cue> PressCue(Component target, std::optional<Refusal> refusal) {
  if (target.kind() != Component::Kind::Marker || !refusal || *refusal == Refusal::NotShown) return std::nullopt;
  return Cue::Refused(target.column());
}

}  // namespace zumeko
