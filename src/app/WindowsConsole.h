#pragma once

namespace zumeko {

// A program built for Windows' GUI subsystem starts without a console, and
// cmd.exe hands it no standard streams. This connects the streams that
// were not redirected to the console of the program that started the game,
// if any, so that the answers to its command line and a failure to start are
// read where it was typed. Call it first thing in main().
void ReachTheStartingConsole();

}  // namespace zumeko
