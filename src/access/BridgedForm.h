#pragma once

#include "access/ScreenReaderBridge.h"
#include "model/GameState.h"
#include "ui/TForm1.h"

namespace zumeko {

// The game's window with its screen-reader bridge: the one way the program,
// the tests and the benchmarks make the window, so that none of them runs
// without the bridge. The bridge's interfaces are installed before the
// window's first widget is made, since Qt keeps the interface it makes for a
// widget as soon as a text is set on it; then the bridge listens to the window.
// Made once the application exists.
class BridgedForm {
 public:
  explicit BridgedForm(GameState& state);

  TForm1& Form() { return form_; }
  const TForm1& Form() const { return form_; }
  ScreenReaderBridge& Bridge() { return bridge_; }
  const ScreenReaderBridge& Bridge() const { return bridge_; }

 private:
  struct InterfacesInstalled {
    InterfacesInstalled();
  };

  InterfacesInstalled installed_;  // first: before the window
  TForm1 form_;
  ScreenReaderBridge bridge_;
};

}  // namespace zumeko
