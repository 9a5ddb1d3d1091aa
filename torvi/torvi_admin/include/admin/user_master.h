// CUserMaster: every staff user of the broker in one grid (template 30157, list 30232): user
// ID, name, title, online state, credit, cash and Lot limits and the days until the password
// expires. The user-status push keeps the state column current; states pushed before the
// list are kept until it comes. A double-click opens the user master detail pane on the user,
// and the detail pane's changes come back as UserMasterChange records. A signed-on user
// without right 3 gets no data: no request, no push, and a floating frame that hides itself.
// UI thread; the answers are read on the API thread, and the grid mode filters and sorts on
// the GRID thread.

#ifndef TORVI_TORVI_ADMIN_INCLUDE_ADMIN_USER_MASTER_H_
#define TORVI_TORVI_ADMIN_INCLUDE_ADMIN_USER_MASTER_H_

#include <functional>
#include <map>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "admin/user_master_data.h"
#include "ui/grid/modes/grid_mode.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/panes/rc_pane_dialog.h"

class CAPITrait;
struct BasePushRespond;
struct tagUSER_STATUS_PUSH_RSP;

// The window of the user master pane and of the user master detail pane while they exist;
// UI thread only.
extern HWND g_hUserMasterWnd;
extern HWND g_hUserMasterDetailWnd;

class CUserMaster : public CRCPaneDialog {
  DECLARE_SERIAL(CUserMaster)

 public:
  using Row = boost::shared_ptr<const UserMasterItem>;
  using Rows = std::vector<Row>;
  using GridMode = CAsynGridMode<Rows>;
  using Handle = boost::shared_ptr<CAPITrait>;
  using Closure = boost::function<void()>;
  using Sender = std::function<void(const Handle&)>;
  // Registers the pane for the user-status push with the handler.
  using PushRegistrar =
      std::function<void(void* visitor, boost::function<void(const boost::shared_ptr<BasePushRespond>&, Closure*)>)>;

  CUserMaster();
  ~CUserMaster() override;

  UINT GetDlgTemplateID() const override;
  void GetVistors(std::vector<void*>& visitors) override;
  void SetLang(int language) override;
  void SetFont(int size) override;
  using CRCPaneDialog::SetFont;
  BOOL FloatPane(CRect rectFloat, AFX_DOCK_METHOD dockMethod = DM_UNKNOWN, bool bShow = true) override;

  // Where the requests and the push registration go; the trading API by default.
  void SetSenderForTesting(Sender sender) { m_Sender = std::move(sender); }
  void SetPushRegistrarForTesting(PushRegistrar registrar) { m_Registrar = std::move(registrar); }

  // USER_MASTER_LIST of every user.
  void RequestUserList();
  // API thread: the answers, read into plain data handed to the UI thread through `out`.
  void OnUserListRsp(const Handle& handle, Closure* out);
  void OnUserStatusPush(const boost::shared_ptr<BasePushRespond>& push, Closure* out);
  // UI thread: what the answers carry.
  void ApplyUserList(std::vector<UserMasterData> users);
  void ApplyUserStatus(std::vector<ApiUserStatus> states);
  void ApplyFieldChange(const UserMasterChange& change);

  // The online state of the row's user; -1 when the user is not kept.
  int GetStateColorCode(int row) const;
  void GetCellText(const Row& row, int column, CString& text) const;

  const std::map<CString, UserMasterData>& GetUsers() const { return m_Users; }
  const std::map<CString, int>& GetPendingStates() const { return m_PendingStates; }
  CMultipurposeGridListCtrl& GetGrid() { return m_wndGrid; }
  GridMode& GetGridMode() { return *m_pGridMode; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam);
  void OnSize(UINT nType, int cx, int cy);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  void OnDblClkGrid(NMHDR* pNMHDR, LRESULT* pResult);
  LRESULT OnDataFeedConnected(WPARAM wParam, LPARAM lParam);
  LRESULT OnHideFloatingFrame(WPARAM wParam, LPARAM lParam);
  LRESULT OnFieldChanged(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  void InitGrid();
  void LoadHeadings();
  // The row of each user is a copy made when the user last changed; the grid gets them all,
  // in user ID order.
  void RebuildRows();
  void RefreshRow(const CString& user_id);
  static int StateColorCode(const int& row, void* pane);

  CMultipurposeGridListCtrl m_wndGrid;
  std::map<CString, UserMasterData> m_Users;
  std::map<CString, int> m_PendingStates;
  // The rows in user ID order, and each user's place among them.
  Rows m_Rows;
  std::map<CString, std::size_t> m_RowOf;
  GridMode* m_pGridMode;
  Sender m_Sender;
  PushRegistrar m_Registrar;
};

#endif  // TORVI_TORVI_ADMIN_INCLUDE_ADMIN_USER_MASTER_H_
