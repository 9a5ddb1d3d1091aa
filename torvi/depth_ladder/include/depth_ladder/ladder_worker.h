// LadderWorker: one of a ladder pane's two threads. It runs its pass every 250 ms until its
// manual-reset stop event is signalled; a pass that throws is logged and the next one runs
// as usual. The owner stops it with Signal and waits for its end with Join, which serves the
// messages other threads send to the joining thread meanwhile (a pass may be waiting for the
// UI thread). Waits run on the process's tick clock, so tests drive it on virtual time.

#ifndef TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_WORKER_H_
#define TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_WORKER_H_

#include <functional>
#include <string>

#include "win32/types.h"

class LadderWorker {
 public:
  static constexpr DWORD kPeriodMs = 250;

  LadderWorker(std::string name, std::function<void()> pass);
  LadderWorker(const LadderWorker&) = delete;
  LadderWorker& operator=(const LadderWorker&) = delete;
  // Signals and joins a running thread.
  ~LadderWorker();

  // Creates the stop event and starts the thread, each when missing.
  void Start();
  void Signal();
  // Waits for the thread's end, serving sent messages; closes the handles.
  void Join();
  bool IsRunning() const { return thread_ != nullptr; }
  DWORD thread_id() const { return thread_id_; }

 private:
  static unsigned __stdcall Run(void* self);
  void Loop();

  std::string name_;
  std::function<void()> pass_;
  HANDLE stop_event_ = nullptr;
  HANDLE thread_ = nullptr;
  DWORD thread_id_ = 0;
};

#endif  // TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_WORKER_H_
