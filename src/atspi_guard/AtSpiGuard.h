#pragma once

namespace zumeko {

// The AT-SPI guard: a workaround for faults of Qt's AT-SPI bridge, which
// reads a call's arguments without checking them. It stands on the
// accessibility bus in front of the bridge. A call the bridge would crash on,
// or answer untruly, it refuses with a D-Bus error (AtSpiGuardChecks.h);
// except a call for an object's extents or position in window coordinates,
// which Qt before 6.8 answers untruly, and which the guard answers itself,
// truly (AtSpiWindowCoordinates.h). It hands every other call on, and a call
// the bridge declines gets an error that says so, not the bus library's word
// that the object is gone. Each of its checks (AtSpiChecks.h) names the Qt
// versions that have its fault, and is made only on them; a test plays each
// against bare Qt and says when one can go. It knows nothing of the game: it
// reads only Qt's accessible interfaces.
//
// Call it once the QGuiApplication exists; calling it again changes nothing.
// It takes its place as soon as the bridge has registered itself on the bus,
// and again whenever accessibility is switched off and on. Without AT-SPI
// (on Qt's offscreen platform, say) it does nothing. It is built only for
// the freedesktop.org desktops, where AT-SPI is.
void InstallAtSpiGuard();

}  // namespace zumeko
