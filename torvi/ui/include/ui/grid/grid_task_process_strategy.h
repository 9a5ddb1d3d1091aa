// Where a multipurpose grid's work runs. A mode hands its grid's tasks and its own work to
// its strategy: the asynchronous one queues them on the GRID thread and carries only the
// hand-over of finished rows to the UI thread; the synchronous one runs everything at once
// on the calling thread.
//
// The fire operations: fireGridDataChang (new data), fireGridRowAdd (an added row) and
// fireUpdateValueIf (an updated value) carry work on the mode's rows; fireGridUIDataChange
// carries work that touches the window. A strategy is owned by exactly one mode.

#ifndef TORVI_UI_INCLUDE_UI_GRID_GRID_TASK_PROCESS_STRATEGY_H_
#define TORVI_UI_INCLUDE_UI_GRID_GRID_TASK_PROCESS_STRATEGY_H_

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

class CTask;
class CMultipurposeGridListCtrl;

class CGridTaskProcessStrategy {
 public:
  virtual ~CGridTaskProcessStrategy() = default;

  virtual void ProcessTask(boost::shared_ptr<CTask> task) = 0;
  virtual void fireGridDataChang(boost::function<void()> fn) const = 0;
  virtual void fireGridRowAdd(boost::function<void()> fn) const = 0;
  virtual void fireGridUIDataChange(boost::function<void()> fn) const = 0;
  virtual void fireUpdateValueIf(boost::function<void()> fn) const = 0;

  void SetGridPtr(CMultipurposeGridListCtrl* grid) { m_pGrid = grid; }
  CMultipurposeGridListCtrl* GetGridPtr() const { return m_pGrid; }
  // The mode is going: from now on none of its work runs. On the UI thread, before the
  // mode's rows go; called again, it does nothing.
  virtual void Retire() {}

 protected:
  CMultipurposeGridListCtrl* m_pGrid = nullptr;
};

// Rows change only on the GRID thread, one task at a time, and the window only inside
// fireGridUIDataChange, on the UI thread, while the GRID thread waits.
//
// A mode may go without its grid having been closed through WidgetModule::SafeCloseGridList
// (a document freed by the frame's close at the program's end, or a pane whose grid was never
// closed), while one of its tasks runs on the GRID thread or waits in a hand-over sent to the
// UI thread. So the work and the hand-overs carry the strategy's liveness: Retire, on the UI
// thread, marks it gone, so that no queued work or hand-over of the mode runs after it, and
// waits for a task that is running, answering meanwhile what that task sends.
class CGridTaskAsynProcessStrategy : public CGridTaskProcessStrategy {
 public:
  struct Liveness;

  CGridTaskAsynProcessStrategy();
  ~CGridTaskAsynProcessStrategy() override;

  // Appends the task to the GRID queue.
  void ProcessTask(boost::shared_ptr<CTask> task) override;
  // Each queues the work as a task of the strategy's grid; an empty function is a task that
  // does nothing.
  void fireGridDataChang(boost::function<void()> fn) const override;
  void fireGridRowAdd(boost::function<void()> fn) const override;
  void fireUpdateValueIf(boost::function<void()> fn) const override;
  // WidgetModule::SendFuncToMainThread.
  void fireGridUIDataChange(boost::function<void()> fn) const override;
  void Retire() override;

 private:
  void QueueWork(boost::function<void()> fn) const;

  boost::shared_ptr<Liveness> m_pLiveness;
};

// Everything at once on the calling thread; an empty function raises
// boost::bad_function_call. A task that throws ends without effect, as on the GRID queue.
class CGridTaskSynProcessStrategy : public CGridTaskProcessStrategy {
 public:
  void ProcessTask(boost::shared_ptr<CTask> task) override;
  void fireGridDataChang(boost::function<void()> fn) const override { fn(); }
  void fireGridRowAdd(boost::function<void()> fn) const override { fn(); }
  void fireGridUIDataChange(boost::function<void()> fn) const override { fn(); }
  void fireUpdateValueIf(boost::function<void()> fn) const override { fn(); }
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_GRID_TASK_PROCESS_STRATEGY_H_
