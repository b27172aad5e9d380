#include "support/OrderCases.h"

namespace zumeko::testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* kEmptyBoard = "........./........./........./........./........./.........";
// The player's disc into column 4 makes four in row 6.
constexpr const char* kOneFromAFour = "........./........./........./........./........./rrr..gg.g";

// Both markers of a column stand on one spot; a click there reaches the one
// shown when its turn comes.
UserInput ClickColumn(int column) { return UserInput::Click(Component::Marker(Side::Player, column)); }
UserInput DoubleClickColumn(int column) { return UserInput::DoubleClick(Component::Marker(Side::Player, column)); }
UserInput ClickNewGame() { return UserInput::Click(Component::NewGameButton()); }

}  // namespace

// The computer's answer to an empty column 4 falls into column 3 for another
// 800 ms.
const std::vector<OrderCase>& OrderCases() {
  static const std::vector<OrderCase> cases = {
      OrderCase{"NewGameDuringTheDrop",
                kEmptyBoard,
                {{0ms, ClickColumn(4)}, {300ms, ClickNewGame()}},
                {"r4", "Opnieuw"},
                kEmptyBoard},
      // The winning drop of a cancelled game counts for nothing, and its
      // banner never shows.
      OrderCase{"NewGameDuringTheWinningDrop",
                kOneFromAFour,
                {{0ms, ClickColumn(4)}, {100ms, ClickNewGame()}},
                {"r4", "Opnieuw"},
                kEmptyBoard},
      OrderCase{"ASecondClickMakesTheComputersMoveByHand",
                kEmptyBoard,
                {{0ms, ClickColumn(4)}, {600ms, ClickColumn(4)}},
                {"r4", "g4"},
                "........./........./........./........./...g...../...r....."},
      OrderCase{"ADoubleClickMakesOneMove",
                kEmptyBoard,
                {{0ms, ClickColumn(4)}, {150ms, DoubleClickColumn(4)}},
                {"r4", "g3"},
                "........./........./........./........./........./..gr....."},
      OrderCase{"DigitsOfBothSidesTurns",
                kEmptyBoard,
                {{0ms, UserInput::Key(1)}, {300ms, UserInput::Key(9)}},
                {"r1", "g9"},
                "........./........./........./........./........./r.......g"},
      OrderCase{"CtrlNDuringTheDrop",
                kEmptyBoard,
                {{0ms, UserInput::Key(4)}, {300ms, UserInput::NewGameKey()}},
                {"r4", "Opnieuw"},
                kEmptyBoard},
      // A click on another column late in the drop makes the computer's
      // move there by hand.
      OrderCase{"AClickLateInTheDropPlaysGreenInItsColumn",
                kEmptyBoard,
                {{0ms, ClickColumn(4)}, {600ms, ClickColumn(7)}},
                {"r4", "g7"},
                "........./........./........./........./........./...r..g.."},
      // Three clicks during one drop are handled one move after another,
      // each on the markers its turn finds; the computer answers the last.
      OrderCase{"ClicksDuringADropEachTakeTheirTurn",
                kEmptyBoard,
                {{0ms, ClickColumn(4)}, {300ms, ClickColumn(5)}, {400ms, ClickColumn(6)}},
                {"r4", "g5", "r6", "g3"},
                "........./........./........./........./........./..grgr..."},
      OrderCase{"NewGameThenAClickDuringOneDrop",
                kEmptyBoard,
                {{0ms, ClickColumn(4)}, {300ms, ClickNewGame()}, {400ms, ClickColumn(6)}},
                {"r4", "Opnieuw", "r6", "g5"},
                "........./........./........./........./........./....gr..."},
      // A key goes to the marker shown over its column when its turn comes,
      // between the two clicks given around it.
      OrderCase{"AKeyBetweenTwoClicksDuringADrop",
                kEmptyBoard,
                {{0ms, ClickColumn(3)}, {300ms, UserInput::Key(5)}, {450ms, ClickColumn(7)}},
                {"r3", "g5", "r7", "g4"},
                "........./........./........./........./........./..rgg.r.."},
      // During the computer's answer (800 to 1600 ms) the red markers are
      // hidden; a click or key given then finds them again once it lands.
      OrderCase{"AClickDuringTheComputersDropIsTheNextMove",
                kEmptyBoard,
                {{0ms, ClickColumn(4)}, {1000ms, ClickColumn(5)}},
                {"r4", "g3", "r5", "g6"},
                "........./........./........./........./........./..grrg..."},
      OrderCase{"AKeyDuringTheComputersDropIsTheNextMove",
                kEmptyBoard,
                {{0ms, UserInput::Key(4)}, {1200ms, UserInput::Key(2)}},
                {"r4", "g3", "r2", "g1"},
                "........./........./........./........./........./grgr....."},
      // The computer's move is never cut short: the new game comes after.
      OrderCase{"NewGameDuringTheComputersDrop",
                kEmptyBoard,
                {{0ms, ClickColumn(4)}, {1000ms, ClickNewGame()}},
                {"r4", "g3", "Opnieuw"},
                kEmptyBoard},
      // A reader presses a column, which takes the marker shown over it when
      // the press's turn comes, as a click on its spot does: the green one,
      // once the player's drop has ended.
      OrderCase{"AReadersPressDuringTheDropPlaysGreenInItsColumn",
                kEmptyBoard,
                {{0ms, ClickColumn(4)}, {300ms, UserInput::ReaderPress(5)}},
                {"r4", "g5"},
                "........./........./........./........./........./...rg...."},
      OrderCase{"AReadersSecondPressMakesTheComputersMoveByHand",
                kEmptyBoard,
                {{0ms, UserInput::ReaderPress(4)}, {600ms, UserInput::ReaderPress(4)}},
                {"r4", "g4"},
                "........./........./........./........./...g...../...r....."},
      // While the four blinks every move is refused; "Opnieuw" then starts
      // the next game with the score kept.
      OrderCase{"InputDuringTheBlinkThenANewGame",
                kOneFromAFour,
                {{0ms, ClickColumn(4)},
                 {1200ms, ClickColumn(5)},
                 {1300ms, UserInput::Key(8)},
                 {1400ms, UserInput::ReaderPress(2)},
                 {1500ms, ClickNewGame()},
                 {1700ms, ClickColumn(2)}},
                {"r4", "JIJ WINT", "Opnieuw", "r2", "g1"},
                "........./........./........./........./........./gr.......",
                true,
                1},
      // The player's winning disc lands at 800 ms, when the held tick finds
      // the four: a click given during the drop comes first and makes the
      // computer's move by hand, which the referee then judges too.
      OrderCase{"AClickBeforeTheHeldTickThatFindsTheFour",
                kOneFromAFour,
                {{0ms, ClickColumn(4)}, {500ms, ClickColumn(5)}},
                {"r4", "g5", "JIJ WINT"},
                "........./........./........./........./........./rrrrggg.g",
                true,
                1}};
  return cases;
}

}  // namespace zumeko::testing
