// CUserMasterMiles: the user master detail pane (template 30159, pane 32912). It shows one
// staff user (name, title, the three dates, the online state and the approve limits) and,
// for a signed-on user with rights 3 and 6, changes him one field at a time: the name in
// place, the title from the system's titles, the credit, cash and (company type 2) Lot
// limits, a new or the installation's default password, and activation. Each change is one
// USER_MASTER_UPDATE, tracked under a request counter: a success goes to the user master pane
// as a UserMasterChange, a failure puts the old value back on the screen. A pinned pane (a
// user without right 3) shows the signed-on user only. UI thread; the answers are read on
// the API thread and applied on the UI thread.

#ifndef TORVI_TORVI_ADMIN_INCLUDE_ADMIN_USER_MASTER_MILES_H_
#define TORVI_TORVI_ADMIN_INCLUDE_ADMIN_USER_MASTER_MILES_H_

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "admin/team_details.h"
#include "admin/title_sel_static.h"
#include "admin/user_master_data.h"
#include "admin/user_master_edit_static.h"
#include "buttonst/button_st.h"
#include "shared_controls/monitoring/grid_no_head_list.h"
#include "ui/panes/rc_pane_dialog.h"

class CAPITrait;

// One tracked USER_MASTER_UPDATE in flight.
struct PendingUserUpdate {
  CString user_id;
  CString before;
  int bit = 0;
  CString after;
};

class CUserMasterMiles : public CRCPaneDialog {
  DECLARE_SERIAL(CUserMasterMiles)

 public:
  using Handle = boost::shared_ptr<CAPITrait>;
  using Closure = boost::function<void()>;
  using Sender = std::function<void(const Handle&)>;

  enum : UINT {
    kTemplateId = 30159,
    kHeading = 30292,
    kNameLabel = 30294,
    kTitleLabel = 30295,
    kTeamLink = 30311,
    kLastLogon = 30299,
    kFailLogon = 30301,
    kPinExpiry = 30303,
    kNewPassword = 30286,
    kConfirm = 30289,
    kSubmitPassword = 30240,
    kResetPassword = 30250,
    kOnlineBox = 30309,
    kActivate = 30255,
    kKickOff = 30264,
    kLimitList = 30233,
    kActivateType2 = 44441,
    kInactivate = 44442,
  };
  // The pane's own messages.
  static constexpr UINT WM_REFRESH_USER_DETAIL = 9025;
  static constexpr UINT WM_USER_UPDATE_RESULT = 9029;
  // The update bits of USER_MASTER_UPDATE.
  static constexpr int kNameBit = 1;
  static constexpr int kTitleBit = 2;
  static constexpr int kPasswordBit = 4;
  static constexpr int kCreditBit = 8;
  static constexpr int kCashBit = 16;
  static constexpr int kLotBit = 32;
  static constexpr int kStatusBit = 64;

  CUserMasterMiles();
  ~CUserMasterMiles() override;

  UINT GetDlgTemplateID() const override { return kTemplateId; }
  void GetVistors(std::vector<void*>& visitors) override;
  void SetLang(int language) override;
  void OnCustomerSettingChange() override;

  // The main frame's set-up for a user without right 3: the signed-on user, pinned.
  void SetPinnedUser(const CString& user_id);
  // The installation's default password; empty (or anything but eight digits) leaves RESET
  // PASSWORD TO DEFAULT disabled. Read from the installation's settings by default.
  void SetDefaultResetPassword(const CString& password);
  void SetSenderForTesting(Sender sender) { m_Sender = std::move(sender); }
  // Where the team details dialog's requests go, once it is made.
  void SetTeamDetailsSenderForTesting(CTeamDetails::Sender sender);

  // API thread: the answers, read into plain data handed to the UI thread through `out`.
  void OnTitleListRsp(const Handle& handle, Closure* out);
  void OnOwnUserRsp(const Handle& handle, Closure* out);
  void OnUserStateRsp(const Handle& handle, Closure* out);
  void OnActivationListRsp(int status, const Handle& handle, Closure* out);
  void OnActivationRsp(const Handle& handle, Closure* out);
  void OnUpdateRsp(int request, const Handle& handle, Closure* out);
  // UI thread.
  void ApplyTitleList(std::vector<std::pair<CString, CString>> titles);
  void OnUpdateResult(int request, bool success, int flags);

  const CString& GetUserID() const { return m_strUserID; }
  int GetUserStatus() const { return m_nUserStatus; }
  int GetOnlineState() const { return m_nOnlineState; }
  bool IsPinned() const { return m_bPinned; }
  bool HasRights() const { return m_bRights; }
  const std::map<int, PendingUserUpdate>& GetPending() const { return m_Pending; }
  const std::vector<std::pair<CString, CString>>& GetTitles() const { return m_Titles; }
  CUserMasterEditStatic& GetNameLabel() { return m_NameLabel; }
  CTitleSelStatic& GetTitleLabel() { return m_TitleLabel; }
  CGridNoHeadList& GetLimitList() { return m_LimitList; }
  // The team details dialog, once the team link was clicked; null before.
  CTeamDetails* GetTeamDetails() const { return m_pTeamDetails; }
  // The text colour of the online box.
  COLORREF GetOnlineColor() const { return m_crOnline; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam);
  BOOL OnEraseBkgnd(CDC* pDC);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnSubmitPassword();
  void OnResetPassword();
  void OnActivate();
  void OnActivateType2();
  void OnInactivate();
  void OnKickOff() {}
  void OnUpdateButtons(CCmdUI* pCmdUI);
  LRESULT OnRefreshUserDetail(WPARAM wParam, LPARAM lParam);
  LRESULT OnSetUserOnlineState(WPARAM wParam, LPARAM lParam);
  LRESULT OnUpdateResultMessage(WPARAM wParam, LPARAM lParam);
  LRESULT OnShowUserDetailData(WPARAM wParam, LPARAM lParam);
  LRESULT OnLabelEditDone(WPARAM wParam, LPARAM lParam);
  LRESULT OnGridCellEdited(WPARAM wParam, LPARAM lParam);
  void OnDestroy();

  DECLARE_MESSAGE_MAP()

 private:
  void SetupLimitList();
  void RequestTitles();
  void RequestOwnUser();
  void RequestUserState();
  void ShowUser();
  void ShowOnlineState(int code);
  void ShowDates();
  void Track(const Handle& handle, PendingUserUpdate pending);
  bool SendPassword(const CString& password);
  void RequestActivation(int status);
  void EnableButton(UINT id, bool enable);
  void SetButtonColors(CButtonST& button, COLORREF background, COLORREF text);
  void SetPasswordControls(bool enable);
  int LimitRows() const;
  CString TitleIdOf(const CString& name) const;
  CString TitleNameOf(const CString& id) const;
  void Send(const Handle& handle);

  CUserMasterEditStatic m_NameLabel;
  CTitleSelStatic m_TitleLabel;
  CGridNoHeadList m_LimitList;
  CButtonST m_SubmitButton;
  CButtonST m_ResetButton;
  CButtonST m_ActivateButton;
  CButtonST m_KickOffButton;
  CFont m_ValueFont;
  CFont m_CaptionFont;

  CString m_strUserID;
  CString m_strUserName;
  CString m_strTitle;
  CString m_strLastLogon;
  CString m_strFailLogon;
  CString m_strPinExpiry;
  CString m_strCredit;
  CString m_strCash;
  CString m_strLot;
  int m_nUserStatus = 0;
  int m_nOnlineState = kUserOffline;
  CString m_strNewPassword;
  CString m_strConfirm;
  CString m_strDefaultPassword;
  std::vector<std::pair<CString, CString>> m_Titles;
  bool m_bRights = false;
  bool m_bPinned = false;
  bool m_bClosing = false;
  int m_nRequest = 0;
  std::map<int, PendingUserUpdate> m_Pending;
  COLORREF m_crOnline = RGB(0, 0, 0);
  // Whether each button is enabled as the pane decided; the command updates follow it.
  std::map<UINT, bool> m_ButtonEnabled;
  Sender m_Sender;
  // Owned by its window, a child of the pane's, which destroys it with the pane.
  CTeamDetails* m_pTeamDetails = nullptr;
  CTeamDetails::Sender m_TeamDetailsSender;
};

#endif  // TORVI_TORVI_ADMIN_INCLUDE_ADMIN_USER_MASTER_MILES_H_
