// Sound playback (PlaySound) through a replaceable sink.
//
// By default a sound file is played by the machine's PCM player (paplay, pw-play or
// aplay, whichever is installed), started directly with the file as its argument; a
// machine without one plays nothing and says so once on standard error. A new sound cuts
// off the one still playing, as PlaySound does. Tests install a recorder instead.

#ifndef PLATFORM_WIN32_INCLUDE_WIN32_SOUND_H_
#define PLATFORM_WIN32_INCLUDE_WIN32_SOUND_H_

#include <string>

#include "win32/types.h"

#define SND_SYNC 0x00000000u
#define SND_ASYNC 0x00000001u
#define SND_NODEFAULT 0x00000002u
#define SND_MEMORY 0x00000004u
#define SND_LOOP 0x00000008u
#define SND_NOSTOP 0x00000010u
#define SND_PURGE 0x00000040u
#define SND_NOWAIT 0x00002000u
#define SND_ALIAS 0x00010000u
#define SND_FILENAME 0x00020000u
#define SND_RESOURCE 0x00040004u

// Plays `sound`, a file name with SND_FILENAME. A null `sound` or SND_PURGE stops what
// plays. A file that does not exist plays the default sound unless SND_NODEFAULT.
// SND_ASYNC returns once the sound has started, SND_SYNC when it has ended. Sounds from
// memory or resources are not supported (FALSE); SND_LOOP plays once. FALSE also when
// nothing could be played.
BOOL PlaySoundW(LPCWSTR sound, HMODULE module, DWORD flags);
inline BOOL PlaySound(LPCTSTR sound, HMODULE module, DWORD flags) { return PlaySoundW(sound, module, flags); }

namespace win32 {

struct SoundRequest {
  // Native path of the file to play; empty for the default sound.
  std::string path;
  bool async = true;
};

// Where PlaySound sends its requests. Called from any thread, one call at a time.
class SoundSink {
 public:
  virtual ~SoundSink() = default;
  // True when the sound was started (async) or played (sync).
  virtual bool Play(const SoundRequest& request) = 0;
  virtual void Stop() = 0;
};

// Installs `sink` (not owned; it must outlive its use); null restores the default.
void SetSoundSinkForTesting(SoundSink* sink);

}  // namespace win32

#endif  // PLATFORM_WIN32_INCLUDE_WIN32_SOUND_H_
