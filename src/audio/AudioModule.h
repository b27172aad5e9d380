#pragma once

#include <QString>
#include <QStringList>

#include "sound/SoundOutput.h"

namespace zumeko {

// The audio module, zumeko-audio, which plays through Qt Multimedia: a
// library of its own, loaded the first time the sound is turned on, so that
// a game without sound loads none of Qt Multimedia or the sound server's
// libraries, and starts as fast as it would without them.

// Where the module is looked for: beside the program (a build, or Windows),
// then where it is installed, relative to the program's folder.
QStringList AudioModulePlaces(const QString& program_folder);

// Loads the module, once, and opens an output through it; null if there is
// no module to load. Call it in the sounds' thread, as the output lives there.
SoundOutput* OpenThroughAudioModule(SoundOutputListener& listener);

}  // namespace zumeko
