// The tasks of the safe-close and safe-exit chains, in the order they run. Each creates the
// next and adds it at the front of the next thread's queue. No chain task has an owner, so
// removing a pane's tasks never removes one of them.

#ifndef TORVI_COMMON_API_SRC_SAFE_CLOSE_SAFE_CLOSE_TASKS_H_
#define TORVI_COMMON_API_SRC_SAFE_CLOSE_SAFE_CLOSE_TASKS_H_

#include <vector>

#include <boost/function.hpp>

#include "torviapi/ctask.h"

// A step of the safe close: the closing pane's visitors and its closing function.
class CSafeCloseStepTask : public CTask {
 public:
  CSafeCloseStepTask(std::vector<void*> visitors, boost::function<void()> closing)
      : m_vecVistors(std::move(visitors)), m_fnClosing(std::move(closing)) {}

 protected:
  // The next step, queued at the front of its thread's queue with this step's members.
  template <typename Next>
  void QueueNext(void (*queue)(boost::shared_ptr<CTask>)) const;

  std::vector<void*> m_vecVistors;
  boost::function<void()> m_fnClosing;
};

// REQUEST: the closing list takes the visitors; their push subscriptions end.
class CBeginSafeCloseWindowTask : public CSafeCloseStepTask {
 public:
  using CSafeCloseStepTask::CSafeCloseStepTask;
  void Run() override;
};

// API: their pending request handles and API tasks go.
class CSafeCloseWindowStep1Task : public CSafeCloseStepTask {
 public:
  using CSafeCloseStepTask::CSafeCloseStepTask;
  void Run() override;
};

// DATA_FEED: their tasks go.
class CSafeCloseWindowStep2Task : public CSafeCloseStepTask {
 public:
  using CSafeCloseStepTask::CSafeCloseStepTask;
  void Run() override;
};

// DATA_FEED_TICKER: their tasks go.
class CSafeCloseWindowStep4Task : public CSafeCloseStepTask {
 public:
  using CSafeCloseStepTask::CSafeCloseStepTask;
  void Run() override;
};

// REQUEST: their look-ups and REQUEST tasks go, they leave the closing list, and the main
// window (3239), while this thread waits, drops the REQUEST tasks they queued meanwhile and
// runs the closing function.
class CSafeCloseWindowStep3Task : public CSafeCloseStepTask {
 public:
  using CSafeCloseStepTask::CSafeCloseStepTask;
  void Run() override;
};

// API, then REQUEST (every handle and subscription goes), API, DATA_FEED and
// DATA_FEED_TICKER, which posts 3240.
class CBeginSafeExitAppTask : public CTask {
 public:
  void Run() override;
};
class CSafeExitAppStep1Task : public CTask {
 public:
  void Run() override;
};
class CSafeExitAppStep2Task : public CTask {
 public:
  void Run() override;
};
class CSafeExitAppStep4Task : public CTask {
 public:
  void Run() override;
};
class CSafeExitAppStep3Task : public CTask {
 public:
  void Run() override;
};

#endif  // TORVI_COMMON_API_SRC_SAFE_CLOSE_SAFE_CLOSE_TASKS_H_
