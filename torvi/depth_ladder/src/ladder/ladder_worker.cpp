#include "depth_ladder/ladder_worker.h"

#include <exception>
#include <utility>

#include "base/logging.h"
#include "win32/handle.h"
#include "win32/message_queue.h"
#include "win32/sync.h"
#include "win32/thread.h"

LadderWorker::LadderWorker(std::string name, std::function<void()> pass)
    : name_(std::move(name)), pass_(std::move(pass)) {}

LadderWorker::~LadderWorker() {
  Signal();
  Join();
}

void LadderWorker::Start() {
  if (stop_event_ == nullptr) stop_event_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (thread_ == nullptr && stop_event_ != nullptr) {
    unsigned id = 0;
    thread_ = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, &LadderWorker::Run, this, 0, &id));
    thread_id_ = id;
  }
}

void LadderWorker::Signal() {
  if (stop_event_ != nullptr) SetEvent(stop_event_);
}

void LadderWorker::Join() {
  if (thread_ != nullptr) {
    for (;;) {
      // A message the pass sent before this wait began counts too: the queue may already have
      // been looked at since (a close runs inside another sent message), which marks it seen.
      const DWORD result = MsgWaitForMultipleObjectsEx(1, &thread_, INFINITE, QS_SENDMESSAGE, MWMO_INPUTAVAILABLE);
      if (result != WAIT_OBJECT_0 + 1) break;
      // Peeking runs the messages sent to this thread.
      MSG message;
      PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    }
    CloseHandle(thread_);
    thread_ = nullptr;
  }
  if (stop_event_ != nullptr) {
    CloseHandle(stop_event_);
    stop_event_ = nullptr;
  }
}

unsigned __stdcall LadderWorker::Run(void* self) {
  if (self != nullptr) static_cast<LadderWorker*>(self)->Loop();
  return 0;
}

void LadderWorker::Loop() {
  for (;;) {
    const DWORD result = WaitForMultipleObjects(1, &stop_event_, FALSE, kPeriodMs);
    if (result == WAIT_OBJECT_0) break;
    if (result != WAIT_TIMEOUT) continue;
    try {
      pass_();
    } catch (const std::exception& error) {
      LOG(WARNING) << "The ladder's " << name_ << " pass failed: " << error.what();
    } catch (...) {
      LOG(WARNING) << "The ladder's " << name_ << " pass failed";
    }
  }
}
