// CTeamDetails: the teams of one user (dialog 30162), a modeless captionless pop-up that the
// user master detail pane owns. Each row is one team with its leader and whether the user
// leads it (DISMISS dissolves the team) or belongs to it (LEAVE takes him out), each after a
// confirmation. WM_LOAD_USER_TEAMS loads the user set last; closing only hides. Replies are
// read on the API thread and applied on the UI thread; LEAVEs are tracked by a counter, so
// that several may be in flight. The object deletes itself when its window goes.

#ifndef TORVI_TORVI_ADMIN_INCLUDE_ADMIN_TEAM_DETAILS_H_
#define TORVI_TORVI_ADMIN_INCLUDE_ADMIN_TEAM_DETAILS_H_

#include <functional>
#include <map>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "buttonst/button_st.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"
#include "ui/grid/grid_torvi_list.h"

class CAPITrait;

class CTeamDetails : public CDialog {
  DECLARE_DYNAMIC(CTeamDetails)

 public:
  using Handle = boost::shared_ptr<CAPITrait>;
  using Closure = boost::function<void()>;
  using Sender = std::function<void(const Handle&)>;

  enum : UINT { kTemplateId = 30162, kHeading = 30298, kCloseButton = 30241, kList = 30300 };
  static constexpr UINT WM_LOAD_USER_TEAMS = 9030;

  explicit CTeamDetails(CWnd* pParent = nullptr);

  BOOL Create(CWnd* pParent);
  void SetUserID(const CString& user_id) { m_strUserID = user_id; }
  const CString& GetUserID() const { return m_strUserID; }
  void SetSenderForTesting(Sender sender) { m_Sender = std::move(sender); }

  // API thread.
  void OnTeamsRsp(const Handle& handle, Closure* out);
  void OnDismissRsp(const Handle& handle, Closure* out);
  void OnLeaveRsp(int request, const Handle& handle, Closure* out);
  // UI thread.
  void OnLeaveResult(int request, bool success);

  CGridTorviList& GetList() { return m_List; }
  const std::map<int, CString>& GetPendingLeaves() const { return m_PendingLeaves; }

 protected:
  BOOL OnInitDialog() override;
  void OnCancel() override;
  void OnOK() override {}
  void PostNcDestroy() override;
  void OnSize(UINT nType, int cx, int cy);
  LRESULT OnNcHitTest(CPoint point);
  void OnClose();
  void OnCloseButton();
  void OnClickList(NMHDR* pNMHDR, LRESULT* pResult);
  LRESULT OnLoadUserTeams(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  void Dismiss(const CString& team_id, const CString& team_name);
  void Leave(const CString& team_id, const CString& team_name);
  void Send(const Handle& handle);

  CGridTorviList m_List;
  CButtonST m_CloseButton;
  CFont m_LabelFont;
  CString m_strUserID;
  int m_nRequest = 0;
  std::map<int, CString> m_PendingLeaves;
  Sender m_Sender;
};

#endif  // TORVI_TORVI_ADMIN_INCLUDE_ADMIN_TEAM_DETAILS_H_
