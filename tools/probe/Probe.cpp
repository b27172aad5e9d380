#include "probe/Probe.h"

#include <algorithm>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "model/BoardText.h"
#include "opponent/ComputerChoice.h"
#include "probe/JsonObject.h"
#include "referee/Fours.h"

namespace zumeko {
namespace {

constexpr std::string_view kProgram = "zumeko-probe";

bool IsBlank(std::string_view text) {
  return std::ranges::all_of(text, [](char character) { return character == ' ' || character == '\t'; });
}

// One line of the report; each field of a position's report is one call.
void WriteReport(std::string& line, const Board& board) {
  const ComputerChoice choice = ChooseComputerColumn(board);
  JsonObject(line)
      .Field("move", choice.column)
      .Field("rule", choice.column != 0 ? std::optional(choice.rule) : std::nullopt)
      .Field("fours", FindFours(board),
             [](JsonObject& object, const Four& four) {
               object.Field("side", four.side == Side::Player ? "player" : "computer")
                   .Field("pass", four.pass)
                   .Field("anchor", {four.line.column, four.line.row});
             })
      .Close();
}

}  // namespace

int RunProbe(std::istream& in, std::ostream& out, std::ostream& errors) {
  int status = 0;
  std::string text;
  std::string line;
  for (std::size_t number = 1; std::getline(in, text); ++number) {
    std::string_view position = text;
    if (position.ends_with('\r')) position.remove_suffix(1);
    if (IsBlank(position) || position.starts_with('#')) continue;

    line.clear();
    const ParsedBoard parsed = ParseBoard(position);
    if (parsed.error.empty()) {
      WriteReport(line, parsed.board);
    } else {
      JsonObject(line).Field("error", parsed.error).Close();
      errors << kProgram << ": line " << number << ": " << parsed.error << '\n';
      status = 1;
    }
    line += '\n';
    out << line;
  }
  if (!out.flush()) {
    errors << kProgram << ": the output could not be written\n";
    return 1;
  }
  return status;
}

}  // namespace zumeko
