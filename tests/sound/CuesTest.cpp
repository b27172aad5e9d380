// Which happening is heard as which sound.

#include "sound/Cues.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "model/BoardText.h"
#include "support/CaseName.h"

namespace zumeko {

// GoogleTest finds this through the namespace of Cue, so it has to stand outside the unnamed
// namespace below. A failed comparison then reads like "disc red in column 4, row 6" instead of
// raw bytes.
void PrintTo(const Cue& cue, std::ostream* out) {
  // Indexed by the numeric value of the kind, so the order must follow Cue::Kind, and a new kind
  // needs its entry here.
  constexpr const char* kKinds[] = {"disc", "win", "loss", "refused", "new game"};
  *out << kKinds[static_cast<int>(cue.kind)];
  // The side is printed for discs alone; for other kinds it is left out, so two cues differing
  // only there would print alike.
  if (cue.kind == Cue::Kind::Disc) *out << (cue.side == Side::Player ? " red" : " green");
  // Zero stands for no column or row. A refused move in column 3 prints as "refused in column 3",
  // with no row.
  if (cue.column != 0) *out << " in column " << cue.column;
  if (cue.row != 0) *out << ", row " << cue.row;
}

namespace {

constexpr const char* kEmpty = "........./........./........./........./........./.........";

// A handler is described by the board before and after it and by what it found. The test builds
// both game states from these fields, so a case needs no running game.
struct HandlerEndCase {
  const char* name;
  const char* before;
  const char* board;  // after the handler
  bool game_over;     // the handler found a four
  // Read only when game_over is true; false then means that the computer won. A case cannot
  // express both sides winning.
  bool player_won;
  // Handed to HandlerEndCues as its own argument, beside the two states.
  bool new_game_pressed;
  // In the order the sounds are expected; an empty list means silence.
  std::vector<Cue> heard;

  friend void PrintTo(const HandlerEndCase& row, std::ostream* out) { testing::PrintCase(row, out); }
};

class HandlerEndCuesTest : public ::testing::TestWithParam<HandlerEndCase> {};

// The comparison covers the number and order of the cues as well as their contents, so an extra
// sound fails the case just as a missing one does.
TEST_P(HandlerEndCuesTest, AreWhatTheWindowNowShows) {
  const HandlerEndCase& c = GetParam();
  GameState before{};
  before.board = ParseBoard(c.before).board;
  // Every case starts from a running game, so a finished one in the later state is always a change
  // made by this handler.
  before.game_active = true;
  // Starting from a copy leaves the board, the active flag and the two winner flags as the only
  // possible differences between the states.
  GameState after = before;
  after.board = ParseBoard(c.board).board;
  after.game_active = !c.game_over;
  // Exactly one winner flag is set when the game is over, and neither while it goes on.
  after.player_won = c.game_over && c.player_won;
  after.computer_won = c.game_over && !c.player_won;
  const Cues cues = HandlerEndCues(before, after, c.new_game_pressed);
  // Copied into a vector so that it can be compared with the expected list.
  EXPECT_EQ(std::vector<Cue>(cues.begin(), cues.end()), c.heard);
}

// A disc cue comes from a cell that is filled only in the later board. In the second case the new
// g is in the fourth column of the fifth row, hence column 4, row 5; the red disc below it was
// there before and stays silent. When the computer's disc lands and wins in one handler, the disc
// is heard before the loss. Discs that vanish in a new game give no cues of their own, just the
// single new game cue.
INSTANTIATE_TEST_SUITE_P(Handlers, HandlerEndCuesTest,
                         ::testing::Values(HandlerEndCase{"ThePlayersDiscLands",
                                                          kEmpty,
                                                          "........./........./........./........./........./...r.....",
                                                          false,
                                                          false,
                                                          false,
                                                          {Cue::Disc(Side::Player, 4, 6)}},
                                           HandlerEndCase{"TheComputersDiscLands",
                                                          "........./........./........./........./........./...r.....",
                                                          "........./........./........./........./...g...../...r.....",
                                                          false,
                                                          false,
                                                          false,
                                                          {Cue::Disc(Side::Computer, 4, 5)}},
                                           // The referee's tick finds the four that the last disc made, and
                                           // the player hears the result, not that disc again.
                                           HandlerEndCase{"ThePlayerWins",
                                                          "........./........./........./........./ggg....../rrrr.....",
                                                          "........./........./........./........./ggg....../rrrr.....",
                                                          true,
                                                          true,
                                                          false,
                                                          {Cue::Win()}},
                                           HandlerEndCase{"TheComputerWins",
                                                          "........./........./........./........./rrr....../gggg...r.",
                                                          "........./........./........./........./rrr....../gggg...r.",
                                                          true,
                                                          false,
                                                          false,
                                                          {Cue::Loss()}},
                                           // A tick held through the computer's drop finds its four at once.
                                           HandlerEndCase{"TheComputersDiscWinsInTheSameTurn",
                                                          "........./........./........./........./rrr....../ggg....r.",
                                                          "........./........./........./........./rrr....../gggg...r.",
                                                          true,
                                                          false,
                                                          false,
                                                          {Cue::Disc(Side::Computer, 4, 6), Cue::Loss()}},
                                           HandlerEndCase{"ANewGameEmptiesTheBoard",
                                                          "........./........./........./........./...g...../...r.....",
                                                          kEmpty,
                                                          false,
                                                          false,
                                                          true,
                                                          {Cue::NewGame()}},
                                           HandlerEndCase{"ATickThatChangesNothing",
                                                          "........./........./........./........./........./...r.....",
                                                          "........./........./........./........./........./...r.....",
                                                          false,
                                                          false,
                                                          false,
                                                          {}}),
                         testing::CaseName{});

// One press on a picture, together with the answer the game gave to it.
struct PressCase {
  const char* name;
  Component target;
  // Empty when nothing was refused, which covers both an accepted move and a press on something
  // that is not a move.
  std::optional<Refusal> refusal;
  std::optional<Cue> heard;

  friend void PrintTo(const PressCase& row, std::ostream* out) { testing::PrintCase(row, out); }
};

class PressCueTest : public ::testing::TestWithParam<PressCase> {};

// An accepted move gives no cue at the press; its disc is heard through HandlerEndCues once it is
// on the board.
TEST_P(PressCueTest, IsARefusedMoveAlone) {
  EXPECT_EQ(PressCue(GetParam().target, GetParam().refusal), GetParam().heard);
}

// The refused column comes from the pressed marker, whichever side it belongs to: marker 3 gives
// Refused(3), marker 7 gives Refused(7). The reason matters too, since the same marker 7 is heard
// when the game is over but silent when it was not shown.
INSTANTIATE_TEST_SUITE_P(
    Presses, PressCueTest,
    ::testing::Values(
        PressCase{"AFullColumn", Component::Marker(Side::Player, 3), Refusal::ColumnFull, Cue::Refused(3)},
        PressCase{"AfterTheGame", Component::Marker(Side::Computer, 7), Refusal::GameOver, Cue::Refused(7)},
        PressCase{"AHiddenMarker", Component::Marker(Side::Computer, 7), Refusal::NotShown, std::nullopt},
        PressCase{"AMoveTaken", Component::Marker(Side::Player, 5), std::nullopt, std::nullopt},
        PressCase{"ANewGame", Component::NewGameButton(), std::nullopt, std::nullopt}),
    testing::CaseName{});

}  // namespace
}  // namespace zumeko
