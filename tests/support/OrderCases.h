#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/GameScreen.h"
#include "support/CaseName.h"
#include "support/RecordingScreen.h"

namespace zumeko::testing {

// Input given at its moment, from the first input of a case.
struct TimedInput {
  Moment at;
  UserInput input;
};

// A case of the order of events: a position, input given while discs fall,
// and what happened then, in order: "r4" a red disc fell in column 4, "g3" a
// green one in column 3, "Opnieuw" a new game, "JIJ WINT" or "IK WIN" a
// banner; then the board, whose turn it is and the player's score.
struct OrderCase {
  const char* name;
  const char* board;
  std::vector<TimedInput> inputs;
  std::vector<std::string> history;
  const char* board_after;
  bool player_turn_after = true;
  int player_score = 0;

  friend void PrintTo(const OrderCase& row, std::ostream* out) { PrintCase(row, out); }
};

// The cases, played on the virtual clock and on a real X server alike. Each
// holds whatever phase the game timer has when it begins: a first disc falls
// into row 6 for 800 ms, so a tick always falls due during it.
const std::vector<OrderCase>& OrderCases();

}  // namespace zumeko::testing
