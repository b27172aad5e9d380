#pragma once

namespace zumeko {

// Puts a guard between the accessibility bus and Qt's AT-SPI bridge, which
// reads a call's arguments without checking them: a call with missing or
// out-of-range arguments, or one sent to an object that lacks its interface,
// would crash the program. The guard answers such a call with a D-Bus error
// and hands every other call to Qt's bridge.
//
// Call it once the QGuiApplication exists; calling it again changes nothing.
// It takes its place as soon as the bridge has registered itself on the bus,
// and again whenever accessibility is switched off and on. Without AT-SPI (on
// other platforms, or Qt's offscreen one) it does nothing.
void GuardAccessibilityBus();

}  // namespace zumeko
