// What a screen reader is told of each thing that happens in the window, as
// a table of turns: what the window showed and what the reader had been
// told before, what happened, and what the window shows after it.

#include "narration/Narration.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "model/BoardText.h"
#include "support/CaseName.h"

namespace zumeko {

void PrintTo(const Cell& cell, std::ostream* out) { *out << cell.column << ',' << cell.row; }

void PrintTo(const Narration& told, std::ostream* out) {
  *out << "renamed {";
  for (const Cell cell : told.renamed) *out << ' ' << cell.column << ',' << cell.row;
  *out << " }, focus ";
  if (told.focus_column) {
    *out << "on column " << *told.focus_column;
  } else {
    *out << "unmoved";
  }
  *out << ", news {";
  for (const std::string& news : told.news) *out << " \"" << news << '"';
  *out << " }, status " << (told.status ? '"' + *told.status + '"' : std::string("unchanged"));
}

namespace {

constexpr const char* kEmpty = "........./........./........./........./........./.........";

// What the window shows: by default a game under way, the player to move,
// and the board with the keyboard, its cursor over the middle column.
struct Sight {
  const char* board = kEmpty;
  int cursor = 5;
  bool keyboard = true;
  bool player_turn = true;
  bool player_won = false;  // a four of the player's has ended the game
  int player_score = 0;
  int computer_score = 0;
};

WindowView View(const Sight& sight) {
  WindowView view{{}, sight.cursor, sight.keyboard};
  GameState& state = view.state;
  state.board = ParseBoard(sight.board).board;
  state.game_active = !sight.player_won;
  state.player_won = sight.player_won;
  state.player_turn = sight.player_turn;
  state.player_score = sight.player_score;
  state.computer_score = sight.computer_score;
  return view;
}

struct TurnCase {
  const char* name;
  Sight before;
  std::vector<LastMove> last_moves;  // as the status tells them before
  bool new_game_pressed;
  Happening happening;
  Sight after;
  Narration told;

  friend void PrintTo(const TurnCase& row, std::ostream* out) { *out << row.name; }
};

class NarrationTest : public ::testing::TestWithParam<TurnCase> {};

// The reader was told of the window as it was before.
TEST_P(NarrationTest, TellsWhatChangedInTheOrderToTellIt) {
  const TurnCase& c = GetParam();
  ReaderMemory memory = FirstMemory(View(c.before));
  memory.last_moves = c.last_moves;
  memory.status = StatusText(memory.shown.state, c.last_moves);
  memory.new_game_pressed = c.new_game_pressed;
  EXPECT_EQ(Narrate(memory, View(c.after), c.happening).narration, c.told);
}

const LastMove kRedInFour{Side::Player, 4, 6};
const LastMove kGreenInThree{Side::Computer, 3, 6};

INSTANTIATE_TEST_SUITE_P(
    Turns, NarrationTest,
    ::testing::Values(
        TurnCase{"ARedDiscLands",
                 {},
                 {},
                 false,
                 HandlerEnd{},
                 {.board = "........./........./........./........./........./...r.....", .player_turn = false},
                 {{{4, 6}}, {}, {"rij 6"}, "Jij, kolom 4, rij 6. Ik ben aan zet. Jij 0, Ik 0"}},
        // The focus stays on the cursor's column, whatever lands in it.
        TurnCase{
            "ADiscInTheCursorsColumnLeavesTheFocus",
            {.cursor = 4},
            {},
            false,
            HandlerEnd{},
            {.board = "........./........./........./........./........./...r.....", .cursor = 4, .player_turn = false},
            {{{4, 6}}, {}, {"rij 6"}, "Jij, kolom 4, rij 6. Ik ben aan zet. Jij 0, Ik 0"}},
        // The status tells each side's last move, the latest first.
        TurnCase{
            "TheAnswerComesFirstInTheStatus",
            {.board = "........./........./........./........./........./...r.....", .player_turn = false},
            {kRedInFour},
            false,
            HandlerEnd{},
            {.board = "........./........./........./........./........./..gr....."},
            {{{3, 6}}, {}, {"Ik 3 rij 6"}, "Ik, kolom 3, rij 6. Jij, kolom 4, rij 6. Jij bent aan zet. Jij 0, Ik 0"}},
        TurnCase{"EachSideKeepsOnlyItsLastMove",
                 {.board = "........./........./........./........./........./..gr....."},
                 {kGreenInThree, kRedInFour},
                 false,
                 HandlerEnd{},
                 {.board = "........./........./........./........./........./..gr..r..", .player_turn = false},
                 {{{7, 6}}, {}, {"rij 6"}, "Jij, kolom 7, rij 6. Ik, kolom 3, rij 6. Ik ben aan zet. Jij 0, Ik 0"}},
        // The disc that makes four is told by the result, which names where
        // the four lies; the status keeps it.
        TurnCase{"TheDiscThatMakesFourIsLeftToTheResult",
                 {.board = "........./........./........./........./........./rrr..gg.g"},
                 {kGreenInThree},
                 false,
                 HandlerEnd{},
                 {.board = "........./........./........./........./........./rrrr.gg.g", .player_turn = false},
                 {{{4, 6}}, {}, {}, "Jij, kolom 4, rij 6. Ik, kolom 3, rij 6. Ik ben aan zet. Jij 0, Ik 0"}},
        // The tick that finds the four: the result with its four; the score
        // is in the status.
        TurnCase{"AFourEndsTheGame",
                 {.board = "........./........./........./........./........./rrrr.gg.g", .player_turn = false},
                 {kRedInFour},
                 false,
                 HandlerEnd{},
                 {.board = "........./........./........./........./........./rrrr.gg.g",
                  .player_turn = false,
                  .player_won = true,
                  .player_score = 1},
                 {{},
                  {},
                  {"JIJ WINT rij 6 kolom 1 tot 4"},
                  "Jij, kolom 4, rij 6. JIJ WINT rij 6 kolom 1 tot 4. Jij 1, Ik 0"}},
        // The ticks that blink the four change nothing a reader is told of.
        TurnCase{"TheBlinkIsNoNews",
                 {.board = "........./........./........./........./........./rrrr.gg.g",
                  .player_turn = false,
                  .player_won = true,
                  .player_score = 1},
                 {},
                 false,
                 HandlerEnd{},
                 {.board = "........./........./........./........./........./rrrr.gg.g",
                  .player_turn = false,
                  .player_won = true,
                  .player_score = 1},
                 {}},
        TurnCase{"AFullBoardWithoutAFour",
                 {.board = ".rggrrggr/ggrrggrrg/rrggrrggr/ggrrggrrg/rrggrrggr/ggrrggrrg"},
                 {},
                 false,
                 HandlerEnd{},
                 {.board = "rrggrrggr/ggrrggrrg/rrggrrggr/ggrrggrrg/rrggrrggr/ggrrggrrg", .player_turn = false},
                 {{{1, 1}}, {}, {"rij 1"}, "Jij, kolom 1, rij 1. Het bord is vol. Jij 0, Ik 0"}},
        // "Opnieuw" is told once its handler has emptied the board, and
        // leaves the focus where it was.
        TurnCase{"OpnieuwsPressIsToldOnlyWhenItsHandlerEnds",
                 {.board = "........./........./........./........./........./rrrr.gg.g", .player_won = true},
                 {},
                 false,
                 HandledPress{Component::NewGameButton(), std::nullopt},
                 {.board = "........./........./........./........./........./rrrr.gg.g", .player_won = true},
                 {}},
        TurnCase{"ANewGame",
                 {.board = "........./........./........./........./........./rrrr.gg.g",
                  .player_won = true,
                  .player_score = 1},
                 {kRedInFour},
                 true,
                 HandlerEnd{},
                 {.player_score = 1},
                 {{{1, 6}, {2, 6}, {3, 6}, {4, 6}, {6, 6}, {7, 6}, {9, 6}},
                  {},
                  {"Nieuw spel"},
                  "Jij bent aan zet. Jij 1, Ik 0"}},
        // The user's own presses that make no move, and why; a press of a
        // marker hidden by its turn, like a click on it, is no news.
        TurnCase{"AFullColumnIsRefused",
                 {.board = "...g...../...r...../...g...../...r...../...g...../...r....."},
                 {},
                 false,
                 HandledPress{Component::Marker(Side::Player, 4), Refusal::ColumnFull},
                 {.board = "...g...../...r...../...g...../...r...../...g...../...r....."},
                 {{}, {}, {"Kolom 4 is vol"}, {}}},
        TurnCase{"AMoveAfterTheEndIsRefused",
                 {.board = "........./........./........./........./........./rrrr.gg.g", .player_won = true},
                 {},
                 false,
                 HandledPress{Component::Marker(Side::Player, 6), Refusal::GameOver},
                 {.board = "........./........./........./........./........./rrrr.gg.g", .player_won = true},
                 {{}, {}, {"Het spel is voorbij"}, {}}},
        TurnCase{"AHiddenMarkersPressIsNoNews",
                 {},
                 {},
                 false,
                 HandledPress{Component::Marker(Side::Computer, 4), Refusal::NotShown},
                 {},
                 {}},
        TurnCase{"AMoveIsToldWhenItsDiscLands",
                 {},
                 {},
                 false,
                 HandledPress{Component::Marker(Side::Player, 4), std::nullopt},
                 {},
                 {}},
        // The cursor: the focus on its column's button, whose name a reader
        // says, and what the column holds from the top.
        TurnCase{"TheCursorMoves",
                 {.board = "........./........./........./........./........./g........"},
                 {},
                 false,
                 CursorMove{},
                 {.board = "........./........./........./........./........./g........", .cursor = 1},
                 {{}, 1, {"5 leeg, groen"}, {}}},
        TurnCase{"TheCursorOverAFullColumn",
                 {.board = "....r..../....g..../....r..../....g..../....g..../....r...."},
                 {},
                 false,
                 CursorMove{},
                 {.board = "....r..../....g..../....r..../....g..../....g..../....r....", .cursor = 5},
                 {{}, 5, {"rood, groen, rood, groen, groen, rood"}, {}}},
        TurnCase{"TheCursorMovesWithoutTheKeyboard",
                 {.keyboard = false},
                 {},
                 false,
                 CursorMove{},
                 {.cursor = 6, .keyboard = false},
                 {{}, {}, {"6 leeg"}, {}}},
        TurnCase{"TheBoardGetsTheKeyboard", {.keyboard = false}, {}, false, BoardFocus{}, {}, {{}, 5, {"6 leeg"}, {}}},
        TurnCase{"F1TellsTheKeys", {}, {}, false, HelpRequest{}, {}, {{}, {}, {std::string(kHelpText)}, {}}},

        // The sound key's answer, told alone.
        TurnCase{"TheSoundIsOn", {}, {}, false, SoundSwitch{SoundSetting::On}, {}, {{}, {}, {"Geluid aan"}, {}}},
        TurnCase{"TheSoundIsOff", {}, {}, false, SoundSwitch{SoundSetting::Off}, {}, {{}, {}, {"Geluid uit"}, {}}},
        TurnCase{
            "ThereIsNoSound", {}, {}, false, SoundSwitch{SoundSetting::NoDevice}, {}, {{}, {}, {"Geen geluid"}, {}}}),
    testing::CaseName{});

}  // namespace
}  // namespace zumeko
