#pragma once

namespace zumeko {

// The AT-SPI guard: a workaround for faults of Qt's AT-SPI bridge, which
// reads a call's arguments without checking them. It stands on the
// accessibility bus in front of the bridge, answers a call the bridge would
// crash on, or answer untruly, with a D-Bus error, and hands every other call
// on. Each of its checks names the Qt versions that need it
// (AtSpiGuardChecks.cpp), so that it can go once they are gone. It knows
// nothing of the game: it reads only Qt's accessible interfaces.
//
// Call it once the QGuiApplication exists; calling it again changes nothing.
// It takes its place as soon as the bridge has registered itself on the bus,
// and again whenever accessibility is switched off and on. Without AT-SPI (on
// other platforms, or Qt's offscreen one) it does nothing.
void InstallAtSpiGuard();

}  // namespace zumeko
