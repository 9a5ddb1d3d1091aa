// CTeamMaster: one team's leader, members and client accounts (dialog 30148), fifteen
// accounts to a page; a switch shows the accounts of no team instead. An account's SALESREP
// cell picks its handling AE among the members, and the assign button gives every account of
// the page to one member after a confirmation. Modal; it ends only through the safe close,
// so that no answer reaches it after it is gone. UI thread; the answers are read on the API
// thread and applied on the UI thread.

#ifndef TORVI_TORVI_ADMIN_INCLUDE_ADMIN_TEAM_MASTER_H_
#define TORVI_TORVI_ADMIN_INCLUDE_ADMIN_TEAM_MASTER_H_

#include <atomic>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "admin/teams_data.h"
#include "buttonst/button_st.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"
#include "mfc/menu.h"
#include "shared_controls/monitoring/color_head_list.h"

class CAPITrait;
class CComboBox;

// An account row of a page answer.
struct ApiTeamAss {
  CString account_id;
  CString account_name;
  CString handling_ae;
  int account_type_flag = 0;
};

class CTeamMaster : public CDialog {
  DECLARE_DYNAMIC(CTeamMaster)

 public:
  using Handle = boost::shared_ptr<CAPITrait>;
  using Closure = boost::function<void()>;
  using Sender = std::function<void(const Handle&)>;
  using Closer = std::function<void(void* visitor, boost::function<void()> closing)>;

  enum : UINT {
    kTemplateId = 30148,
    kLeader = 30278,
    kMembers = 30230,
    kAccountsLabel = 30280,
    kSwitch = 30239,
    kAssign = 30254,
    kPages = 30260,
    kAccounts = 30249,
  };
  static constexpr UINT kFirstMemberCommand = 10000;
  static constexpr UINT kLastMemberCommand = 11000;
  static constexpr UINT WM_TEAM_MASTER_END = WM_USER + 0x12A;
  static constexpr int kPerPage = 15;

  explicit CTeamMaster(CWnd* pParent = nullptr);
  ~CTeamMaster() override;

  void SetTeam(const TeamRow* team) { m_pTeam = team; }
  void AddMember(const CString& user_id, const CString& name, const CString& title);

  // Where the requests go; the trading API by default.
  void SetSender(Sender sender) { m_Sender = std::move(sender); }
  void SetCloserForTesting(Closer closer) { m_Closer = std::move(closer); }

  void RequestPage(int page);
  // API thread.
  void OnPageRsp(bool allocated, const Handle& handle, Closure* out);
  void OnAssignRsp(int request, const Handle& handle, Closure* out);
  // UI thread.
  void ShowAllocatedPage(int table_total, const std::vector<ApiTeamAss>& rows) { ShowPage(true, table_total, rows); }
  void ShowUnallocatedPage(int table_total, const std::vector<ApiTeamAss>& rows) { ShowPage(false, table_total, rows); }
  void OnAssignResult(int request, bool success);

  CColorHeadList& GetMembersList() { return m_Members; }
  CColorHeadList& GetAccountsList() { return m_Accounts; }
  CComboBox* GetPages();
  CMenu& GetMemberMenu() { return m_MemberMenu; }
  bool IsAllocatedView() const { return m_bAllocatedView.load(); }
  std::size_t PendingCount() const { return m_PendingSingles.size() + m_PendingBulks.size(); }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnEraseBkgnd(CDC* pDC);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  void OnSwitch();
  void OnAssign();
  void OnPageChanged();
  void OnMemberCommand(UINT id);
  void OnDblClickAccounts(NMHDR* pNMHDR, LRESULT* pResult);
  LRESULT OnComboEditEnd(WPARAM wParam, LPARAM lParam);
  LRESULT OnTeamMasterEnd(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  struct Member {
    CString user_id;
    CString name;
    CString title;
  };

  void Send(const Handle& handle);
  void Close(bool ok);
  void ShowPage(bool allocated, int table_total, const std::vector<ApiTeamAss>& rows);
  void SetSwitchColours();
  bool SendAssignment(const CString& handling_ae, const std::vector<CString>& accounts, int request);
  CString TeamText(int which) const;

  const TeamRow* m_pTeam = nullptr;
  std::vector<Member> m_MembersData;
  std::atomic<bool> m_bAllocatedView{true};
  bool m_bPagesStale = true;
  int m_nRequest = 0;
  std::map<int, std::pair<CString, CString>> m_PendingSingles;
  std::map<int, std::pair<bool, int>> m_PendingBulks;
  CString m_strBeforeEdit;
  CColorHeadList m_Members;
  CColorHeadList m_Accounts;
  CButtonST m_Switch;
  CButtonST m_AssignButton;
  CFont m_LabelFont;
  CMenu m_MemberMenu;
  Sender m_Sender;
  Closer m_Closer;
};

#endif  // TORVI_TORVI_ADMIN_INCLUDE_ADMIN_TEAM_MASTER_H_
