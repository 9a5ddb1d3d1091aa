#include "win32/sound.h"

#include <signal.h>
// glibc 2.36 declares these without C linkage for C++.
extern "C" {
#include <sys/pidfd.h>
}
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>

#include "process_spawn.h"
#include "sink_slot.h"
#include "utf16.h"
#include "win32/path_map.h"

using namespace win32::internal;

namespace {

// Plays through the first PCM player found; keeps the playing one so that the next
// sound or a stop can end it. A pidfd names the child exactly, even once it has ended.
class PlayerSink : public win32::SoundSink {
 public:
  bool Play(const win32::SoundRequest& request) override {
    Stop();
    if (request.path.empty()) {
      // The desktop has no default system sound to fall back to.
      return false;
    }
    const std::string player = Player();
    if (player.empty()) return false;
    const pid_t pid = Spawn({player, "--", request.path}, {{}, true});
    if (pid < 0) return false;
    if (!request.async) {
      int status;
      while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
      return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    playing_ = pidfd_open(pid, 0);
    if (playing_ < 0) ReapWhenDone(pid);
    return true;
  }

  void Stop() override {
    if (playing_ < 0) return;
    pidfd_send_signal(playing_, SIGTERM, nullptr, 0);
    siginfo_t info;
    while (waitid(P_PIDFD, static_cast<id_t>(playing_), &info, WEXITED) < 0 && errno == EINTR) {
    }
    close(playing_);
    playing_ = -1;
  }

 private:
  std::string Player() {
    if (!searched_) {
      searched_ = true;
      for (const char* name : {"paplay", "pw-play", "aplay"}) {
        player_ = FindInPath(name);
        if (!player_.empty()) break;
      }
      if (player_.empty()) fprintf(stderr, "sound: no PCM player installed; sounds are not played\n");
    }
    return player_;
  }

  bool searched_ = false;
  std::string player_;
  int playing_ = -1;
};

using SoundSinks = win32::internal::SinkSlot<win32::SoundSink, PlayerSink>;

bool FileExists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

BOOL PlaySoundW(LPCWSTR sound, HMODULE, DWORD flags) {
  auto& sinks = SoundSinks::OfProcess();
  std::lock_guard guard(sinks.lock);
  if (!sound || (flags & SND_PURGE)) {
    sinks.current->Stop();
    return TRUE;
  }
  if ((flags & SND_MEMORY) || (flags & SND_RESOURCE) == SND_RESOURCE) return FALSE;
  win32::SoundRequest request;
  request.async = flags & SND_ASYNC;
  // Aliases name system sounds, which here are all the default sound.
  if (!(flags & SND_ALIAS)) {
    const std::string path = win32::ToNativePath(View(sound));
    if (FileExists(path)) {
      request.path = path;
    } else if (flags & SND_NODEFAULT) {
      return FALSE;
    }
  }
  return sinks.current->Play(request) ? TRUE : FALSE;
}

void win32::SetSoundSinkForTesting(SoundSink* sink) {
  auto& sinks = SoundSinks::OfProcess();
  std::lock_guard guard(sinks.lock);
  sinks.current->Stop();
  sinks.SetLocked(sink);
}
