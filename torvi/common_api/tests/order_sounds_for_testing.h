// The order sounds for the order row's tests: every order sound enabled with a file of its
// own in a folder of the test's, and the sounds played recorded by file name.

#ifndef TORVI_COMMON_API_TESTS_ORDER_SOUNDS_FOR_TESTING_H_
#define TORVI_COMMON_API_TESTS_ORDER_SOUNDS_FOR_TESTING_H_

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "config_store/config_data.h"
#include "testsupport/temp_folder_for_testing.h"
#include "win32/path_map.h"
#include "win32/sound.h"

// Points the configured order sounds at small files in a temporary folder and takes the place of
// the sound player, so a test can read which sounds were asked for. The constructor stores the
// paths and then registers the object as the sink; the destructor removes it again. Play adds file
// names to a list and TakePlayed empties it, both under one lock. The configuration is a singleton
// and keeps these settings after the object is gone.
class OrderSoundsForTesting : public win32::SoundSink {
 public:
  OrderSoundsForTesting() {
    CConfigData* config = CConfigData::GetInstance();
    config->SetEnableCancelledOrderSound(1);
    config->SetCancelledOrderSoundPath(Sound("cancelled.wav"));
    config->SetEnableAmendOrderSound(1);
    config->SetCreditAmendSoundPath(Sound("amend.wav"));
    config->SetEnableQueueOrderSound(1);
    config->SetQueueOrderSoundPath(Sound("queued.wav"));
    config->SetEnableRejectOrderSound(1);
    config->SetRejectSoundPath(Sound("rejected.wav"));
    config->SetEnableFilledOrderSound(1);
    config->SetFilledOrderSoundPath(Sound("filled.wav"));
    win32::SetSoundSinkForTesting(this);
  }
  // Unregisters first, before the members are destroyed, so the player isn't left with a pointer
  // to a dead object.
  ~OrderSoundsForTesting() override { win32::SetSoundSinkForTesting(nullptr); }
  // The registered sink is this object's address, so a copy would not receive the sounds, and its
  // destructor would unregister the original.
  OrderSoundsForTesting(const OrderSoundsForTesting&) = delete;
  OrderSoundsForTesting& operator=(const OrderSoundsForTesting&) = delete;

  bool Play(const win32::SoundRequest& request) override {
    std::lock_guard<std::mutex> hold(lock_);
    played_.push_back(std::filesystem::path(request.path).filename().string());
    return true;
  }
  void Stop() override {}
  // The sounds played since the last call.
  std::vector<std::string> TakePlayed() {
    std::lock_guard<std::mutex> hold(lock_);
    return std::exchange(played_, {});
  }

 private:
  CString Sound(const std::string& name) {
    const std::filesystem::path file = std::filesystem::path(folder_.path()) / name;
    // The temporary stream closes at the end of the statement, so the file exists before its path
    // is handed out. Its content doesn't matter, as Play only records the name.
    std::ofstream(file, std::ios::binary) << "RIFF";
    return CString(win32::ToWindowsPath(file.string()));
  }

  testsupport::TempFolderForTesting folder_;
  std::mutex lock_;
  std::vector<std::string> played_;
};

#endif  // TORVI_COMMON_API_TESTS_ORDER_SOUNDS_FOR_TESTING_H_
