// CCPOptionListView: what the client option position pane's two views share: a form with
// one owner-data grid filling it, the pane's mediator, their headings from the language
// text numbered as the list, their font, and F5 left to the pane. UI thread.

#ifndef TORVI_TORVI_MONITOR_INCLUDE_MONITOR_CP_OPTION_VIEWS_H_
#define TORVI_TORVI_MONITOR_INCLUDE_MONITOR_CP_OPTION_VIEWS_H_

#include <memory>

#include <boost/make_shared.hpp>

#include "mfc/scroll_view.h"
#include "torvi_core/taskmanage.h"
#include "ui/grid/modes/grid_mode.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/widget_module.h"

class CCPOptionInfoMediator;

class CCPOptionListView : public CFormView {
  DECLARE_DYNAMIC(CCPOptionListView)

 public:
  void SetMediator(CCPOptionInfoMediator* mediator) { m_pMediator = mediator; }
  // Columns 1 to the view's last from the "|"-separated language text numbered as the
  // list, then fitted.
  void LoadColumnHeadings();
  void SetFont(int size);
  virtual void OnCustomSettingChange();
  CMultipurposeGridListCtrl& GetList() { return m_wndList; }

  // F5 goes on to the pane, which refreshes.
  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  CCPOptionListView(UINT template_id, UINT list_id, int columns);

  void DoDataExchange(CDataExchange* pDX) override;
  // The mode, the cell margin, the rows' two backgrounds and the hidden label column.
  void SetUpList(CGridParentMode* mode);
  void OnSize(UINT nType, int cx, int cy);

  // The list's queued GRID work is withdrawn, but a task the GRID thread is running may
  // still reach the mode: unbound from the list that goes with this view, the mode goes on
  // that thread after it (or with the queue, should the queue be cleared first).
  template <class T>
  void ReleaseGridMode(CAsynGridMode<T>*& mode) {
    ITaskManage* grid_queue = WidgetModule::GetGridListTaskManageInstance();
    grid_queue->RemoveTask(&m_wndList);
    mode->SetAsynGridListPtr(nullptr);
    if (m_wndList.GetSafeHwnd() != nullptr) m_wndList.DestroyWindow();
    grid_queue->AddTaskInPack(boost::make_shared<CHPGridListBaseWorkTask>(
        nullptr, [owned = std::shared_ptr<CAsynGridMode<T>>(mode)]() mutable { owned.reset(); }));
    mode = nullptr;
  }

  DECLARE_MESSAGE_MAP()

  CCPOptionInfoMediator* m_pMediator = nullptr;
  CMultipurposeGridListCtrl m_wndList;

 private:
  UINT m_nListId;
  int m_nColumns;
};

#endif  // TORVI_TORVI_MONITOR_INCLUDE_MONITOR_CP_OPTION_VIEWS_H_
