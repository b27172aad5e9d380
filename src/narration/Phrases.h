#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/Board.h"
#include "model/GameState.h"
#include "model/Refusal.h"
#include "model/Side.h"
#include "model/SoundSetting.h"

namespace zumeko {

// Everything a screen reader is told, in one place, in Dutch as the window,
// in UTF-8.

inline constexpr std::string_view kBoardName = "Speelbord";

inline std::string ColumnName(int column) { return "Kolom " + std::to_string(column); }
inline std::string RowName(int row) { return "Rij " + std::to_string(row); }

// A side by its colour: "rood" for the player, "groen" for the computer.
inline std::string SideName(Side side) { return side == Side::Player ? "rood" : "groen"; }

// What a cell of the board holds: "leeg", "rood" or "groen".
inline std::string CellName(CellCode code) {
  if (code == kPlayerDisc) return SideName(Side::Player);
  if (code == kComputerDisc) return SideName(Side::Computer);
  return "leeg";
}

// A score with whose it is: "Jij 1", "Ik 0".
inline std::string ScoreName(Side side, const std::string& score) {
  return (side == Side::Player ? "Jij " : "Ik ") + score;
}

// One short line for each piece of news, said as a listener hears it: the
// least that tells what happened, without what the player knows already, and
// no punctuation that a reader speaks at its usual level, such as a colon.
// A reader cuts what it is saying at the next key, so each line must end
// before a player at an easy pace presses one.

// A disc has landed. The player's own: only its row, "rij 6", as the player
// chose its column. The computer's: its column and row, "Ik 3 rij 6", without
// a comma, whose pause would keep it from ending in time.
inline std::string LandedNews(Side side, int column, int row) {
  const std::string row_name = "rij " + std::to_string(row);
  return side == Side::Player ? row_name : "Ik " + std::to_string(column) + " " + row_name;
}

// A move as the status records it: "Jij, kolom 4, rij 6", "Ik, kolom 3, rij 5".
inline std::string MoveRecord(Side side, int column, int row) {
  return (side == Side::Player ? "Jij" : "Ik") + (", kolom " + std::to_string(column)) + ", rij " + std::to_string(row);
}

inline constexpr std::string_view kNewGameNews = "Nieuw spel";

// The user's own press made no move, because the column is full or the game
// is over: "Kolom 4 is vol", "Het spel is voorbij". A press of a marker that
// was hidden by its turn is no news: a click there would do nothing either.
std::string RefusalNews(Refusal refusal, int column);

// The score as the labels read: "Jij 1, Ik 0".
std::string ScoreNews(int player_score, int computer_score);

// The keys, told on F1 and as the board's description.
inline constexpr std::string_view kHelpText =
    "Pijl links en pijl rechts kiezen een kolom, Home en End de eerste en de laatste. "
    "Enter, spatie of pijl omlaag speelt de gekozen kolom, de cijfers 1 tot 9 spelen hun kolom meteen. "
    "G zet het geluid aan of uit. "
    "Tab gaat naar Opnieuw en terug. Control N begint een nieuw spel";

// What the sound key came to: "Geluid aan", "Geluid uit", or "Geen geluid"
// when there is no device to play on.
constexpr std::string_view SoundNews(SoundSetting now) {
  switch (now) {
    case SoundSetting::On:
      return "Geluid aan";
    case SoundSetting::Off:
      return "Geluid uit";
    case SoundSetting::NoDevice:
      break;
  }
  return "Geen geluid";
}

// A move as the status keeps it: the cell a side's last disc landed in.
struct LastMove {
  Side side;
  int column;
  int row;

  friend bool operator==(const LastMove&, const LastMove&) = default;
};

// The result, once a game is over, with where each winner's four lies; the
// score is in the status: "JIJ WINT rij 6 kolom 4 tot 7". No comma after
// the banner's words: its pause would keep the result from ending before a
// player's next key.
std::string ResultNews(const GameState& state);

// The window's status: the last move of each side, the latest first; whose
// turn it is, or the result; and the score: "Ik, kolom 2, rij 6. Jij, kolom
// 4, rij 6. Jij bent aan zet. Jij 0, Ik 0".
std::string StatusText(const GameState& state, const std::vector<LastMove>& last_moves);

// What a column holds, from the top down, the empty cells counted: "6 leeg",
// "4 leeg, groen, rood". Told when the cursor comes to the column, whose
// button the reader names itself.
std::string ColumnContents(const Board& board, int column);

}  // namespace zumeko
