#include "model/Component.h"

#include <array>

namespace zumeko {
namespace {

// The components' object names are the ones the window has always given its
// parts, and tests, tools and bug reports find the components by them; the
// code calls each by what it is and looks its name up here. Only a disc's
// name says what it is: "r34" is the player's disc in column 3, row 4, "g34"
// the computer's. Every other picture is "Image" and a number, every text
// "Label" and a number, the button "SpeedButton1" (as the window is "Form1"
// and its game timer "Timer1"); those numbers tell neither place nor kind.
static_assert(kColumnCount <= 9 && kRowCount <= 9, "a disc's name gives its column and its row in one digit each");
constexpr auto kDiscNames = [] {
  std::array<std::array<char, 3>, kDiscCount> names{};
  for (const Side side : kSides) {
    for (int column = 1; column <= kColumnCount; ++column) {
      for (int row = 1; row <= kRowCount; ++row) {
        names[static_cast<std::size_t>(Component::Disc(side, column, row).Index())] = {
            side == Side::Player ? 'r' : 'g', static_cast<char>('0' + column), static_cast<char>('0' + row)};
      }
    }
  }
  return names;
}();

// The markers over columns 1 to 9.
constexpr std::array<std::string_view, kColumnCount> kPlayerMarkerNames = {
    "Image4", "Image11", "Image18", "Image25", "Image32", "Image39", "Image46", "Image53", "Image60"};
constexpr std::array<std::string_view, kColumnCount> kComputerMarkerNames = {
    "Image2", "Image73", "Image80", "Image87", "Image94", "Image101", "Image108", "Image115", "Image122"};

constexpr std::string_view BySide(Side side, std::string_view player, std::string_view computer) {
  return side == Side::Player ? player : computer;
}

}  // namespace

std::string_view Component::ObjectName() const {
  switch (kind_) {
    case Kind::Disc: {
      const auto& name = kDiscNames[static_cast<std::size_t>(Index())];
      return {name.data(), name.size()};
    }
    case Kind::Marker: {
      const auto& names = side_ == Side::Player ? kPlayerMarkerNames : kComputerMarkerNames;
      return names[static_cast<std::size_t>(column_ - 1)];
    }
    case Kind::Banner:
      return BySide(side_, "Label1", "Label2");
    case Kind::ScoreLabel:
      return BySide(side_, "Label4", "Label6");
    case Kind::ScoreIcon:
      return BySide(side_, "Image3", "Image129");
    case Kind::BoardPicture:
      return "Image1";
    case Kind::NewGameButton:
      return "SpeedButton1";
  }
  return {};
}

}  // namespace zumeko
