// The module's one entry, looked up by name by the game (audio/AudioModule),
// so that Qt Multimedia and the sound server's libraries are loaded only once
// the player wants sound.

#include <QtGlobal>

#include "audio_output/DeviceOutput.h"

extern "C" Q_DECL_EXPORT zumeko::SoundOutput* zumeko_open_sound_output(zumeko::SoundOutputListener& listener) {
  auto* output = new zumeko::DeviceOutput(listener);
  output->Open();
  return output;
}
