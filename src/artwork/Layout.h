#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "model/Component.h"

namespace zumeko {

// The window's fixed layout, in client-area pixels at 100 % scale: where each
// component stands and how big it is, and the order in which the components
// are created. Nothing is created, moved or resized while the program runs;
// which components show at start-up the model says (ShownAtStart).

inline constexpr int kClientWidth = 562;
inline constexpr int kClientHeight = 464;

// The column pitch is 51 pixels, except 52 between columns 6 and 7 and 50
// between columns 8 and 9; the row pitch is 50.
inline constexpr std::array<int, kColumnCount> kDiscLeft = {59, 110, 161, 212, 263, 314, 366, 417, 467};
inline constexpr std::array<int, kRowCount> kDiscTop = {110, 160, 210, 260, 310, 360};
inline constexpr int kDiscWidth = 34;
inline constexpr int kDiscHeight = 36;

// Both markers of a column sit 2 pixels left of its discs, ending just above
// the board picture.
inline constexpr int kMarkerOffset = -2;
inline constexpr int kMarkerTop = 48;
inline constexpr int kMarkerWidth = 37;
inline constexpr int kMarkerHeight = 39;

// The keyboard's column cursor: a frame around the markers' place over its
// column, kCursorMargin pixels clear of it, which fits the 14-pixel gap
// between neighbouring markers. It starts over the middle column.
inline constexpr int kCursorStartColumn = 5;
inline constexpr int kCursorMargin = 4;
inline constexpr int kCursorLineWidth = 2;
inline constexpr int kCursorCornerRadius = 6;

struct Rect {
  int left;
  int top;
  int width;
  int height;
  friend constexpr bool operator==(Rect, Rect) = default;
};

inline constexpr Rect kBoardRect{15, 88, 537, 361};
static_assert(kMarkerTop + kMarkerHeight == kBoardRect.top - 1, "the markers end just above the board picture");
inline constexpr Rect kPlayerBannerRect{192, 8, 106, 29};
inline constexpr Rect kComputerBannerRect{205, 8, 80, 29};
// Score labels grow to the right with their text from this size.
inline constexpr Rect kPlayerScoreRect{49, 16, 8, 16};
inline constexpr Rect kComputerScoreRect{520, 14, 8, 16};
inline constexpr Rect kPlayerIconRect{11, 8, 29, 29};
inline constexpr Rect kComputerIconRect{480, 7, 29, 29};
inline constexpr Rect kNewGameButtonRect{344, 11, 65, 23};

constexpr Rect DiscRect(int column, int row) {
  return {kDiscLeft[static_cast<std::size_t>(column - 1)], kDiscTop[static_cast<std::size_t>(row - 1)], kDiscWidth,
          kDiscHeight};
}

constexpr Rect MarkerRect(int column) {
  return {kDiscLeft[static_cast<std::size_t>(column - 1)] + kMarkerOffset, kMarkerTop, kMarkerWidth, kMarkerHeight};
}

struct Placement {
  Component component;
  Rect rect;
};

namespace layout_detail {

constexpr Rect RectOf(Component component) {
  const bool player = component.side() == Side::Player;
  switch (component.kind()) {
    case Component::Kind::Disc:
      return DiscRect(component.column(), component.row());
    case Component::Kind::Marker:
      return MarkerRect(component.column());
    case Component::Kind::Banner:
      return player ? kPlayerBannerRect : kComputerBannerRect;
    case Component::Kind::ScoreLabel:
      return player ? kPlayerScoreRect : kComputerScoreRect;
    case Component::Kind::ScoreIcon:
      return player ? kPlayerIconRect : kComputerIconRect;
    case Component::Kind::BoardPicture:
      return kBoardRect;
    case Component::Kind::NewGameButton:
      return kNewGameButtonRect;
  }
  return {};
}

// The creation order, which is also the painting order where components
// overlap: the later one is painted above. Column 1's red discs come from
// row 6 up to row 1; every other run of discs from row 1 down.
constexpr std::array<Placement, kComponentCount> CreationOrder() {
  std::array<Placement, kComponentCount> order{};
  std::size_t next = 0;
  const auto add = [&](Component component) { order[next++] = {component, RectOf(component)}; };

  add(Component::Marker(Side::Player, 1));
  add(Component::BoardPicture());
  add(Component::Marker(Side::Computer, 1));
  for (int row = kRowCount; row >= 1; --row) add(Component::Disc(Side::Player, 1, row));
  for (int column = 2; column <= kColumnCount; ++column) {
    add(Component::Marker(Side::Player, column));
    for (int row = 1; row <= kRowCount; ++row) add(Component::Disc(Side::Player, column, row));
  }
  for (int row = 1; row <= kRowCount; ++row) add(Component::Disc(Side::Computer, 1, row));
  for (int column = 2; column <= kColumnCount; ++column) {
    add(Component::Marker(Side::Computer, column));
    for (int row = 1; row <= kRowCount; ++row) add(Component::Disc(Side::Computer, column, row));
  }
  add(Component::Banner(Side::Player));
  add(Component::Banner(Side::Computer));
  add(Component::ScoreLabel(Side::Player));
  add(Component::ScoreLabel(Side::Computer));
  add(Component::ScoreIcon(Side::Player));
  add(Component::ScoreIcon(Side::Computer));
  add(Component::NewGameButton());
  return order;
}

}  // namespace layout_detail

// Every component of the window, in creation order.
inline constexpr std::array<Placement, kComponentCount> kLayout = layout_detail::CreationOrder();

// The component that a click at a point of the window reaches: of those
// shown there, the one created last, which Qt stacks above the others. Where
// both markers of a column stand, that is the green one, if it is shown.
template <typename IsShown>
constexpr std::optional<Component> ComponentAt(int x, int y, IsShown is_shown) {
  for (std::size_t index = kLayout.size(); index-- > 0;) {
    const Placement& placement = kLayout[index];
    const Rect& rect = placement.rect;
    const bool inside = x >= rect.left && x < rect.left + rect.width && y >= rect.top && y < rect.top + rect.height;
    if (inside && is_shown(placement.component)) return placement.component;
  }
  return std::nullopt;
}

constexpr const Placement& PlacementOf(Component component) {
  for (const Placement& placement : kLayout) {
    if (placement.component == component) return placement;
  }
  assert(false && "every component has a place");
  return kLayout.front();
}

}  // namespace zumeko
