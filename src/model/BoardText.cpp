#include "model/BoardText.h"

#include <algorithm>
#include <optional>

namespace zumeko {
namespace {

constexpr char kEmptyChar = '.';
constexpr char kPlayerChar = 'r';
constexpr char kComputerChar = 'g';

char CharOf(CellCode code) {
  switch (code) {
    case kPlayerDisc:
      return kPlayerChar;
    case kComputerDisc:
      return kComputerChar;
    default:
      return kEmptyChar;
  }
}

std::optional<CellCode> CodeOf(char character) {
  switch (character) {
    case kEmptyChar:
      return kEmptyCell;
    case kPlayerChar:
      return kPlayerDisc;
    case kComputerChar:
      return kComputerDisc;
    default:
      return std::nullopt;
  }
}

std::string Quoted(char character) {
  const auto byte = static_cast<unsigned char>(character);
  if (byte >= 0x20 && byte < 0x7f) return std::string{'\'', character, '\''};
  static constexpr char kHex[] = "0123456789abcdef";
  return std::string{"byte 0x"} + kHex[byte >> 4] + kHex[byte & 0xf];
}

}  // namespace

std::string ToText(const Board& board) {
  std::string text;
  text.reserve(kBoardTextLength);
  for (int row = 1; row <= kRowCount; ++row) {
    if (row > 1) text += kSeparator;
    for (int column = 1; column <= kColumnCount; ++column) text += CharOf(board.At(column, row));
  }
  return text;
}

ParsedBoard ParseBoard(std::string_view text) {
  ParsedBoard parsed;
  const auto rows = static_cast<std::size_t>(std::count(text.begin(), text.end(), kSeparator)) + 1;
  if (rows != kRowCount) {
    parsed.error = "expected " + std::to_string(kRowCount) + " rows separated by '/', found " + std::to_string(rows);
    return parsed;
  }
  std::string_view rest = text;
  for (int row = 1; row <= kRowCount; ++row) {
    const std::string_view cells = rest.substr(0, rest.find(kSeparator));
    rest.remove_prefix(std::min(rest.size(), cells.size() + 1));
    if (cells.size() != kColumnCount) {
      parsed.error = "row " + std::to_string(row) + " has " + std::to_string(cells.size()) + " cells, expected " +
                     std::to_string(kColumnCount);
      return parsed;
    }
    for (int column = 1; column <= kColumnCount; ++column) {
      const char character = cells[static_cast<std::size_t>(column - 1)];
      const std::optional<CellCode> code = CodeOf(character);
      if (!code) {
        parsed.error = "row " + std::to_string(row) + ", column " + std::to_string(column) + ": " + Quoted(character) +
                       " is not '.', 'r' or 'g'";
        return parsed;
      }
      parsed.board.Set(column, row, *code);
    }
  }
  return parsed;
}

}  // namespace zumeko
