#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zumeko {

// The exit status for a command line the game cannot follow.
inline constexpr int kBadCommandLineStatus = 2;

// Answers the options that need no window, before Qt starts: --help and
// --version write their text on `out`; an option that neither the game nor Qt
// knows, or a Qt option without its value, gets one line on `errors`. Returns
// the exit status when the program should stop there, and nothing when the
// game should start; Qt then reads its own options from the same arguments.
// `arguments` are those after the program's name.
std::optional<int> AnswerCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                                     std::ostream& errors);

// The sound that the command line asks for, if it asks: --sound on,
// --no-sound off, the last one given counting. Only for a command line that
// AnswerCommandLine has let the game start with.
std::optional<bool> SoundAskedFor(const std::vector<std::string>& arguments);

}  // namespace zumeko
