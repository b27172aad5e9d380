#include "sound/Cues.h"

namespace zumeko {

Cues HandlerEndCues(const GameState& before, const GameState& after, bool new_game_pressed) {
  Cues cues;
  if (new_game_pressed) cues.Add(Cue::NewGame());
  for (int column = 1; column <= kColumnCount; ++column) {
    for (int row = 1; row <= kRowCount; ++row) {
      const CellCode code = after.board.At(column, row);
      if (code == kEmptyCell || code == before.board.At(column, row) || cues.size() == Cues::kMost - 1) continue;
      cues.Add(Cue::Disc(code == kPlayerDisc ? Side::Player : Side::Computer, column, row));
    }
  }
  if (before.game_active && !after.game_active) cues.Add(after.player_won ? Cue::Win() : Cue::Loss());
  return cues;
}

std::optional<Cue> PressCue(Component target, std::optional<Refusal> refusal) {
  if (target.kind() != Component::Kind::Marker || !refusal || *refusal == Refusal::NotShown) return std::nullopt;
  return Cue::Refused(target.column());
}

}  // namespace zumeko
