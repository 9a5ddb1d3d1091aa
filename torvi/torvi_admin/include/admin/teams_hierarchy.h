// CTeamsHierarchy: the staff organised into teams (template 30141). The tree (30224) holds
// each team with its leader and members; the team list (30228) the teams' names, leaders and
// descriptions, ending in an empty row for a new team; the user list (30247) one page of the
// user directory behind an "ALL" row, switched between the allocated and unallocated users
// and filtered from its headings. Users dragged from the user list onto a team join it; a
// member's menu removes it; a double click on a leader cell picks the leader among the
// members; a team's menu duplicates it with its members. Only a holder of rights 3 and 6
// edits; anyone else sees the lists. Storable. UI thread; the answers are read on the API
// thread and applied on the UI thread.

#ifndef TORVI_TORVI_ADMIN_INCLUDE_ADMIN_TEAMS_HIERARCHY_H_
#define TORVI_TORVI_ADMIN_INCLUDE_ADMIN_TEAMS_HIERARCHY_H_

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "admin/teams_data.h"
#include "buttonst/button_st.h"
#include "mfc/c_string.h"
#include "mfc/gdi_objects.h"
#include "mfc/image_list.h"
#include "shared_controls/drag_enter_tree.h"
#include "shared_controls/monitoring/color_head_list.h"
#include "ui/panes/rc_pane_dialog.h"

class CAPITrait;
class CCmdUI;
class CComboBox;
class CFilterDlg;

class CTeamsHierarchy : public CRCPaneDialog {
  DECLARE_SERIAL(CTeamsHierarchy)

 public:
  using Handle = boost::shared_ptr<CAPITrait>;
  using Closure = boost::function<void()>;
  using Sender = std::function<void(const Handle&)>;
  // Runs the leader choice and the team name question; IDOK with the answer, or not.
  using StaffChooser = std::function<bool(const CString& team_id, const TeamUserDirectory& users, CString& chosen)>;
  using NameAsker = std::function<bool(CString& name)>;

  enum : UINT {
    kTemplateId = 30141,
    kTree = 30224,
    kTeamList = 30228,
    kCaption = 30236,
    kSwitch = 30238,
    kUserList = 30247,
    kPages = 30259,
  };
  enum : UINT { kDeleteMember = 50000, kTeamDetails = 50001, kDuplicate = 50002 };
  static constexpr int kPerPage = 100;

  CTeamsHierarchy();
  ~CTeamsHierarchy() override;

  UINT GetDlgTemplateID() const override;
  void GetVistors(std::vector<void*>& visitors) override;
  void SetLang(int language) override;
  void SetFont(int size) override;
  using CRCPaneDialog::SetFont;

  void SetSenderForTesting(Sender sender) { m_Sender = std::move(sender); }
  void SetDialogsForTesting(StaffChooser chooser, NameAsker asker) {
    m_StaffChooser = std::move(chooser);
    m_NameAsker = std::move(asker);
  }

  // The team list, then the users and their teams.
  void Load();
  // API thread: the answers, read into plain data handed to the UI thread through `out`.
  void OnTeamListRsp(const Handle& handle, Closure* out);
  void OnMultiTeamRsp(const Handle& handle, Closure* out);
  void OnInsertRsp(int request, const Handle& handle, Closure* out);
  void OnDeleteRsp(const Handle& handle, Closure* out);
  void OnUpdateRsp(int request, const Handle& handle, Closure* out);
  void OnMemberInsertRsp(int request, const Handle& handle, Closure* out);
  void OnMultiInsertRsp(int page, const Handle& handle, Closure* out);
  void OnMemberDeleteRsp(int request, const Handle& handle, Closure* out);
  void OnDuplicateRsp(std::shared_ptr<std::vector<CString>> users, const CString& name, const Handle& handle,
                      Closure* out);
  // UI thread.
  void ApplyTeams(const std::vector<ApiTeamData>& teams);
  void ApplyUsers(const std::vector<ApiMultiTeamData>& rows);

  CDragEnterTree& GetTree() { return m_Tree; }
  CColorHeadList& GetTeamList() { return m_TeamList; }
  CColorHeadList& GetUserList() { return m_UserList; }
  CComboBox* GetPages();
  CFilterDlg* GetFilterDlg() { return m_pFilterDlg.get(); }
  const TeamUserDirectory& GetUsers() const { return m_Users; }
  const std::vector<TeamRow>& GetTeamRows() const { return m_TeamRows; }
  HTREEITEM GetTeamNode(const CString& team_id) const;
  bool IsAllocatedView() const { return m_bAllocatedView; }
  bool CanEdit() const { return m_bCanEdit; }
  std::size_t PendingCount() const;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam);
  void OnSize(UINT nType, int cx, int cy);
  BOOL OnEraseBkgnd(CDC* pDC);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  void OnSwitch();
  void OnUpdateSwitch(CCmdUI* pCmdUI);
  void OnPageChanged();
  void OnClickTeamList(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDblClickTeamList(NMHDR* pNMHDR, LRESULT* pResult);
  void OnRClickTeamList(NMHDR* pNMHDR, LRESULT* pResult);
  void OnTeamItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
  void OnRClickTree(NMHDR* pNMHDR, LRESULT* pResult);
  void OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
  LRESULT OnCellEdited(WPARAM wParam, LPARAM lParam);
  LRESULT OnDragOverNode(WPARAM wParam, LPARAM lParam);
  LRESULT OnDrop(WPARAM wParam, LPARAM lParam);
  LRESULT OnHeaderClicked(WPARAM wParam, LPARAM lParam);
  LRESULT OnFilterDone(WPARAM wParam, LPARAM lParam);
  LRESULT OnDataFeedConnected(WPARAM wParam, LPARAM lParam);
  void OnDeleteMember();
  void OnTeamDetails();
  void OnDuplicate();

  DECLARE_MESSAGE_MAP()

 private:
  struct PendingUpdate {
    CString team_id;
    CString value;
    int column = 0;
    int flag = 0;
  };
  struct PendingMember {
    CString team_id;
    CString user_id;
  };

  void Send(const Handle& handle);
  void InitSwitch();
  void InitLists();
  void RequestUsers();
  // The team's root node, made when missing.
  HTREEITEM TeamNodeFor(const CString& team_id, const CString& name);
  const CString* TeamKeyOf(HTREEITEM node) const;
  HTREEITEM AppendTeamNode(const CString& team_id, const CString& name);
  void InsertMemberNode(HTREEITEM team, const CString& user_id, bool leader);
  void InsertUserRow(const TeamUserRecord& user);
  void StartUserList();
  void FillPages(std::size_t count);
  void ShowUserList(bool filtered);
  void SelectNode(HTREEITEM node, bool expand);
  void ListTeamRows(bool filtered);
  void AppendEmptyRow();
  void FinishTeamColumns();
  int LastRow() const;
  bool IsTeamRow(int row) const;
  const TeamRow* TeamRowOf(const CString& team_id) const;
  TeamRow* TeamRowOf(const CString& team_id);
  // Editing.
  void AddTeam();
  void DeleteTeam(int row);
  void UpdateTeam(int row, int column, const CString& value);
  void ChooseLeader(int row);
  void FinishUpdate(int request, bool success);
  void FinishInsert(int request, bool success, const CString& team_id);
  void AddTeamRow(const CString& team_id, const CString& name, const CString& description);
  void FinishMemberInsert(int request, bool success);
  void FinishMemberDelete(int request, bool success);
  void SendMultiInsert(const CString& team_id, const std::vector<CString>& users, int page);
  bool Confirm(const CString& title, const CString& text);
  void Notice(const CString& text);
  int FirstSelectedTeamRow() const;

  CDragEnterTree m_Tree;
  CColorHeadList m_TeamList;
  CColorHeadList m_UserList;
  CButtonST m_Switch;
  CImageList m_TreeImages;
  CFont m_PaneFont;

  TeamUserDirectory m_Users;
  std::map<CString, CString, TextLess> m_TeamNames;
  std::map<CString, CString, TextLess> m_TeamLeaders;
  std::map<CString, HTREEITEM, TextLess> m_TeamNodes;
  std::vector<TeamRow> m_TeamRows;
  std::vector<TeamUserRecord> m_FilteredUsers;
  bool m_bAllocatedView = false;
  int m_nTeamFilterColumn = -1;
  CString m_strTeamFilter;
  int m_nUserFilterColumn = -1;
  CString m_strUserFilter;
  std::unique_ptr<CFilterDlg> m_pFilterDlg;
  bool m_bCanEdit = false;

  int m_nRequest = 0;
  std::map<int, std::pair<CString, CString>> m_PendingInserts;
  std::map<int, PendingUpdate> m_PendingUpdates;
  std::map<int, PendingMember> m_PendingRemovals;
  std::map<int, PendingMember> m_PendingAdditions;
  CString m_strReselectTeam;
  HTREEITEM m_hReselectNode = nullptr;
  int m_nPageToRestore = -1;

  Sender m_Sender;
  StaffChooser m_StaffChooser;
  NameAsker m_NameAsker;
};

#endif  // TORVI_TORVI_ADMIN_INCLUDE_ADMIN_TEAMS_HIERARCHY_H_
