// CAuditTrailPane: the server's audit log for a user, account, order number, day and action
// (template 426). The action names come from the server when the pane opens, "ALL" first;
// REQUEST asks for the entries, which the pane shows 30 to a page with a pager. A filter
// text longer than the server takes is refused with a message, never sent cut; only the
// answers to the last action-list and list requests are shown. No push and no reconnect
// refreshes it. The workspace restore makes the pane by class name. UI thread; the grid
// mode hands its rows over on the GRID thread.

#ifndef TORVI_TORVI_MONITOR_INCLUDE_MONITOR_AUDIT_TRAIL_PANE_H_
#define TORVI_TORVI_MONITOR_INCLUDE_MONITOR_AUDIT_TRAIL_PANE_H_

#include <memory>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "mfc/c_time.h"
#include "mfc/common_controls.h"
#include "mfc/controls.h"
#include "monitor/audit_trail_data.h"
#include "ui/grid/modes/grid_mode.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/panes/rc_pane_dialog.h"
#include "ui/widgets/pager_ctrl_ex.h"

class CAuditTrailPane : public CRCPaneDialog, public CPagerNotify {
  DECLARE_SERIAL(CAuditTrailPane)

 public:
  using Item = boost::shared_ptr<CAuditTrailItem>;
  using Handle = CAuditTrailListMode::Handle;
  using Closure = CAuditTrailListMode::Closure;

  enum : UINT {
    kTemplateId = 426,
    kActionBox = 44647,
    kUserEdit = 44648,
    kAccountEdit = 44650,
    kOrderEdit = 44651,
    kLogDatePicker = 44653,
    kRequestButton = 44655,
    kGrid = 44656,
    kFilterGroup = 44657,
  };
  static constexpr int kPageRows = 30;

  CAuditTrailPane();
  // The log date starts two hours before `created`.
  explicit CAuditTrailPane(CTime created);
  ~CAuditTrailPane() override;

  UINT GetDlgTemplateID() const override { return kTemplateId; }
  void GetVistors(std::vector<void*>& visitors) override;
  void SetLang(int language) override;
  void SetFont(int size) override;
  using CRCPaneDialog::SetFont;
  void ClearData() override {}
  void InitRegAndReq() override {}
  void UnRegAndReq() override {}
  void ChangeFont() override {}
  void OnPageChanged(int nPage) override;

  void GetItemText(Item item, int column, CString& text) const;
  void RequestActionList();
  // API thread: the names of action-list request `number`, for the UI thread.
  void OnActionListResponse(const Handle& handle, int number, Closure* out);
  void OnListUpdate(boost::shared_ptr<CAuditTrailList> list);

  CMultipurposeGridListCtrl& GetGrid() { return m_wndGrid; }
  CPagerCtrlEx& GetPager() { return m_Pager; }
  CComboBox& GetActionBox() { return m_ActionBox; }
  CAuditTrailListMode& GetListMode() { return *m_pListMode; }
  CTime GetLogDate() const { return m_LogDate; }
  // How this pane's requests go out (its own and its list mode's).
  void SetSenderForTesting(CAuditTrailListMode::Sender sender);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnSize(UINT nType, int cx, int cy);
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam);
  void OnRequest();
  void OnDestroy();

  DECLARE_MESSAGE_MAP()

 private:
  void InitGrid();
  void LoadHeadings();
  void ShowPage(int page);
  void EnableRequest(bool enable);

  std::unique_ptr<CAuditTrailListMode> m_pListMode;
  std::unique_ptr<CAsynGridMode<CAuditTrailList>> m_pGridMode;
  boost::shared_ptr<CAuditTrailList> m_pResult;
  CMultipurposeGridListCtrl m_wndGrid;
  CString m_strUserID;
  CString m_strAccountID;
  CString m_strOrderNo;
  CTime m_LogDate;
  CDateTimeCtrl m_LogDatePicker;
  CComboBox m_ActionBox;
  int m_nActionRequest = -1;
  int m_nActionRequests = 0;
  CButton m_FilterFrame;
  CPagerCtrlEx m_Pager;
  CAuditTrailListMode::Sender m_Sender;
};

#endif  // TORVI_TORVI_MONITOR_INCLUDE_MONITOR_AUDIT_TRAIL_PANE_H_
