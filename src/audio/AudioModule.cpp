#include "audio/AudioModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace zumeko {

QStringList AudioModulePlaces(const QString& program_folder) {
  const QDir folder(program_folder);
  return {folder.filePath(QStringLiteral("zumeko-audio")),
          QDir::cleanPath(folder.filePath(QStringLiteral(ZUMEKO_AUDIO_MODULE_DIR "/zumeko-audio")))};
}

SoundOutput* OpenThroughAudioModule(SoundOutputListener& listener) {
  // Loaded for the life of the process: the output's code is in it, and
  // QLibrary unloads nothing when it goes.
  static QLibrary module;
  static const OpenSoundOutputFunction open = []() -> OpenSoundOutputFunction {
    for (const QString& place : AudioModulePlaces(QCoreApplication::applicationDirPath())) {
      module.setFileName(place);
      if (module.load()) return reinterpret_cast<OpenSoundOutputFunction>(module.resolve(kOpenSoundOutputName));
    }
    return nullptr;
  }();
  return open == nullptr ? nullptr : open(listener);
}

}  // namespace zumeko
