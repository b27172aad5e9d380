#pragma once

#include <iosfwd>

namespace zumeko {

// Reads boards as text from `in`, one a line, and writes for each line one
// JSON object on `out`: the column the computer plays on that board, the rule
// that chose it, and the fours the referee finds there in the order it finds
// them, each with its side, the pass of the scan that found it and its first
// cell as [column, row]: {"move": 4, "rule": "B2", "fours": []}, or
// {"move": 5, "rule": "B5", "fours": [{"side": "player", "pass": 3,
// "anchor": [1, 6]}]}. The move is 0 and the rule null when the computer
// plays none. Blank lines and lines starting with '#' are skipped; a
// trailing carriage return is ignored. A malformed line gives
// {"error": "..."} in its place and a message naming its line on `errors`,
// and the run goes on. Returns the exit status: 1 when any line was
// malformed or the output could not be written, else 0.
int RunProbe(std::istream& in, std::ostream& out, std::ostream& errors);

}  // namespace zumeko
