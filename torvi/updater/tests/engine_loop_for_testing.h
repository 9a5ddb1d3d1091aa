// The engine in this process, on this thread as its main thread, with a test loop in place
// of the updater's: a download's last percentage asks for the installation, WM_UPD_INSTALL
// starts it, and WM_UPD_COMPLETE asks for the restart the test chose. What the engine
// posted and traced is kept for the test.

#ifndef TORVI_UPDATER_TESTS_ENGINE_LOOP_FOR_TESTING_H_
#define TORVI_UPDATER_TESTS_ENGINE_LOOP_FOR_TESTING_H_

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "updater/update_vision.h"
#include "updater_test_support.h"

namespace updater_test {

class EngineLoop {
 public:
  struct Setup {
    std::uint16_t port = 0;
    std::string client_version = kOldVersion;
    bool package_mode = false;
  };
  EngineLoop(const TestInstallation& installation, const Setup& setup);
  ~EngineLoop();

  updater::CUpdateVision& engine() { return *engine_; }
  HANDLE pause_event() const { return pause_; }

  // As the updater starts: the resume check, then the installation or the connection.
  void Start();
  // Runs the thread's messages until WM_UPD_QUIT and answers its code; -1 when none came
  // within `seconds`.
  int RunUntilQuit(int seconds = 120);

  // Each trace event of the engine, on the engine's threads; runs before it is kept.
  std::function<void(const std::string&)> on_trace;
  // After WM_UPD_COMPLETE: whether the restart starts the terminal.
  bool start_terminal = true;

  std::vector<std::string> trace() const;
  // The requests of a type ("259"), by the name they asked for, in order.
  std::vector<std::string> Requested(int type) const;
  int connect_attempts() const { return connects_; }
  const std::vector<int>& percents() const { return percents_; }
  int shows() const { return shows_; }
  bool completed() const { return completed_; }

 private:
  HANDLE pause_;
  std::unique_ptr<updater::CUpdateVision> engine_;
  mutable std::mutex lock_;
  std::vector<std::string> trace_;
  std::atomic<int> connects_{0};
  std::vector<int> percents_;
  int shows_ = 0;
  bool completed_ = false;
  bool installing_ = false;
};

}  // namespace updater_test

#endif  // TORVI_UPDATER_TESTS_ENGINE_LOOP_FOR_TESTING_H_
