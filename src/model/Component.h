#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/Board.h"
#include "model/Side.h"

namespace zumeko {

// Names one component of the window: a disc picture of a side, column and
// row; a column marker of a side; a side's banner, score label or score icon;
// the board picture; the new-game button. A small value with a dense index,
// so that tables over all components are plain arrays.
class Component {
 public:
  enum class Kind : std::uint8_t { Disc, Marker, Banner, ScoreLabel, ScoreIcon, BoardPicture, NewGameButton };

  // The board picture; lets tables of components be built in place.
  constexpr Component() : Component(Kind::BoardPicture, Side::Player, 0, 0) {}

  static constexpr Component Disc(Side side, int column, int row) {
    assert(IsColumn(column) && IsRow(row));
    return {Kind::Disc, side, column, row};
  }
  static constexpr Component Marker(Side side, int column) {
    assert(IsColumn(column));
    return {Kind::Marker, side, column, 0};
  }
  static constexpr Component Banner(Side winner) { return {Kind::Banner, winner, 0, 0}; }
  static constexpr Component ScoreLabel(Side side) { return {Kind::ScoreLabel, side, 0, 0}; }
  static constexpr Component ScoreIcon(Side side) { return {Kind::ScoreIcon, side, 0, 0}; }
  static constexpr Component BoardPicture() { return {Kind::BoardPicture, Side::Player, 0, 0}; }
  static constexpr Component NewGameButton() { return {Kind::NewGameButton, Side::Player, 0, 0}; }

  constexpr Kind kind() const { return kind_; }
  constexpr Side side() const { return side_; }
  constexpr int column() const { return column_; }
  constexpr int row() const { return row_; }

  // Position in 0 .. kComponentCount - 1, distinct for every component.
  constexpr int Index() const;

  // The component's name in the window: "r34", "Image25", "Label1", ...
  std::string_view ObjectName() const;

  friend constexpr bool operator==(Component, Component) = default;

 private:
  constexpr Component(Kind kind, Side side, int column, int row)
      : kind_(kind), side_(side), column_(static_cast<std::int8_t>(column)), row_(static_cast<std::int8_t>(row)) {}

  Kind kind_;
  Side side_;
  std::int8_t column_;
  std::int8_t row_;
};

// The game timer's object name in the window, as the components have theirs.
inline constexpr std::string_view kGameTimerName = "Timer1";

inline constexpr int kDiscCount = 2 * kCellCount;
inline constexpr int kMarkerCount = 2 * kColumnCount;
inline constexpr int kComponentCount = kDiscCount + kMarkerCount + 2 * 3 + 2;

constexpr int Component::Index() const {
  const int side = side_ == Side::Player ? 0 : 1;
  switch (kind_) {
    case Kind::Disc:
      return side * kCellCount + CellIndex(column_, row_);
    case Kind::Marker:
      return kDiscCount + side * kColumnCount + (column_ - 1);
    case Kind::Banner:
      return kDiscCount + kMarkerCount + side;
    case Kind::ScoreLabel:
      return kDiscCount + kMarkerCount + 2 + side;
    case Kind::ScoreIcon:
      return kDiscCount + kMarkerCount + 4 + side;
    case Kind::BoardPicture:
      return kDiscCount + kMarkerCount + 6;
    case Kind::NewGameButton:
      return kDiscCount + kMarkerCount + 7;
  }
  return -1;
}

// Every component, in index order.
inline constexpr std::array<Component, kComponentCount> kAllComponents = [] {
  std::array<Component, kComponentCount> all{};
  std::size_t next = 0;
  for (const Side side : kSides) {
    for (int column = 1; column <= kColumnCount; ++column) {
      for (int row = 1; row <= kRowCount; ++row) all[next++] = Component::Disc(side, column, row);
    }
  }
  for (const Side side : kSides) {
    for (int column = 1; column <= kColumnCount; ++column) all[next++] = Component::Marker(side, column);
  }
  for (const Side side : kSides) all[next++] = Component::Banner(side);
  for (const Side side : kSides) all[next++] = Component::ScoreLabel(side);
  for (const Side side : kSides) all[next++] = Component::ScoreIcon(side);
  all[next++] = Component::BoardPicture();
  all[next++] = Component::NewGameButton();
  return all;
}();

// Whether the window shows the component when it opens: what the player's
// first move needs, the board, the scores and the button. The discs, the
// banners and the computer's markers come later.
constexpr bool ShownAtStart(Component component) {
  switch (component.kind()) {
    case Component::Kind::Disc:
    case Component::Kind::Banner:
      return false;
    case Component::Kind::Marker:
      return component.side() == Side::Player;
    case Component::Kind::ScoreLabel:
    case Component::Kind::ScoreIcon:
    case Component::Kind::BoardPicture:
    case Component::Kind::NewGameButton:
      return true;
  }
  return false;
}

}  // namespace zumeko
