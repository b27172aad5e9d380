#pragma once

#include "access/ScreenReaderBridge.h"
#include "model/GameState.h"
#include "ui/GameWindow.h"

namespace zumeko {

// The game's window with its screen-reader bridge: the one way the program,
// the tests and the benchmarks make the window, so that none of them runs
// without the bridge. The bridge's interfaces are installed before the
// window's first widget is made, since Qt keeps the interface it makes for a
// widget as soon as a text is set on it; then the bridge listens to the window.
// Made once the application exists.
class BridgedWindow {
 public:
  explicit BridgedWindow(GameState& state);

  GameWindow& Window() { return window_; }
  const GameWindow& Window() const { return window_; }
  ScreenReaderBridge& Bridge() { return bridge_; }
  const ScreenReaderBridge& Bridge() const { return bridge_; }

 private:
  struct InterfacesInstalled {
    InterfacesInstalled();
  };

  InterfacesInstalled installed_;  // first: before the window
  GameWindow window_;
  ScreenReaderBridge bridge_;
};

}  // namespace zumeko
