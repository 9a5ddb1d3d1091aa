#include "admin/teams_hierarchy.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "admin/admin_fields.h"
#include "admin/admin_messages.h"
#include "admin/admin_texts.h"
#include "admin/admin_windows.h"
#include "admin/filter_dlg.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/cmd_target.h"
#include "mfc/controls.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "mfc/win_app.h"
#include "shared_controls/monitoring/monitoring_messages.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/team_title_user_replies.h"
#include "ui/grid/grid_column_manager_profile.h"
#include "ui/grid/traits/grid_column_trait_buttons.h"
#include "ui/grid/traits/grid_column_trait_xp_font.h"
#include "win32/gdi.h"
#include "win32/image_loader.h"
#include "win32/listview.h"
#include "win32/system_metrics.h"
#include "win32/treeview.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

constexpr UINT kTeamHeadingsText = 44012;
constexpr UINT kUserHeadingsText = 44013;
constexpr UINT kShowUnallocatedText = 44168;
constexpr UINT kShowAllocatedText = 44169;
constexpr int kButtonColumn = 1;
constexpr int kButtonWidth = 25;
constexpr int kTreeWidth = 160;
// Where the caption above the user list begins.
constexpr int kCaptionLeft = 165;
constexpr UINT kTreeIcons[] = {30168, 30166, 30155};
const COLORREF kSwitchColour = RGB(153, 51, 0);
const COLORREF kAllocatedSwitchColour = RGB(255, 104, 32);
const char16_t kAll[] = u"ALL";

bool HasEditRights() {
  CCommData* data = CCommData::GetInstance();
  return data->HaveThisRight(admin::kUserMasterRight) && data->HaveThisRight(admin::kAdministrationRight);
}

// The delete image on every team, the add image on the empty last row.
class CTeamButtonTrait : public CGridColumnTraitAddDelButton {
 public:
  int GetImageIndex(CGridListCtrlEx& owner, const int& nRow) override {
    return nRow == owner.GetItemCount() - 1 ? 0 : 1;
  }
};

bool Contains(const CString& cell, const CString& text) {
  CString lower_cell = cell;
  CString lower_text = text;
  lower_cell.MakeLower();
  lower_text.MakeLower();
  return lower_cell.Find(lower_text.GetString()) >= 0;
}

}  // namespace

IMPLEMENT_SERIAL(CTeamsHierarchy, CRCPaneDialog, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(CTeamsHierarchy, CRCPaneDialog)
  ON_WM_SIZE()
  ON_WM_ERASEBKGND()
  ON_WM_CTLCOLOR()
  ON_MESSAGE(WM_INITDIALOG, &CTeamsHierarchy::OnInitDialog)
  ON_BN_CLICKED(CTeamsHierarchy::kSwitch, &CTeamsHierarchy::OnSwitch)
  ON_UPDATE_COMMAND_UI(CTeamsHierarchy::kSwitch, &CTeamsHierarchy::OnUpdateSwitch)
  ON_CBN_SELCHANGE(CTeamsHierarchy::kPages, &CTeamsHierarchy::OnPageChanged)
  ON_NOTIFY(NM_CLICK, CTeamsHierarchy::kTeamList, &CTeamsHierarchy::OnClickTeamList)
  ON_NOTIFY(NM_DBLCLK, CTeamsHierarchy::kTeamList, &CTeamsHierarchy::OnDblClickTeamList)
  ON_NOTIFY(NM_RCLICK, CTeamsHierarchy::kTeamList, &CTeamsHierarchy::OnRClickTeamList)
  ON_NOTIFY(LVN_ITEMCHANGED, CTeamsHierarchy::kTeamList, &CTeamsHierarchy::OnTeamItemChanged)
  ON_NOTIFY(NM_RCLICK, CTeamsHierarchy::kTree, &CTeamsHierarchy::OnRClickTree)
  ON_NOTIFY(TVN_SELCHANGEDW, CTeamsHierarchy::kTree, &CTeamsHierarchy::OnTreeSelChanged)
  ON_MESSAGE(WM_LIST_CELL_EDITED, &CTeamsHierarchy::OnCellEdited)
  ON_MESSAGE(WM_TREE_DRAG_OVER_ITEM, &CTeamsHierarchy::OnDragOverNode)
  ON_MESSAGE(WM_TREE_ITEM_DROPPED, &CTeamsHierarchy::OnDrop)
  ON_MESSAGE(WM_LIST_HEADER_CLICKED, &CTeamsHierarchy::OnHeaderClicked)
  ON_MESSAGE(CFilterDlg::kResultMessage, &CTeamsHierarchy::OnFilterDone)
  ON_MESSAGE(admin::WM_DF_CONNECTED, &CTeamsHierarchy::OnDataFeedConnected)
  ON_COMMAND(CTeamsHierarchy::kDeleteMember, &CTeamsHierarchy::OnDeleteMember)
  ON_COMMAND(CTeamsHierarchy::kTeamDetails, &CTeamsHierarchy::OnTeamDetails)
  ON_COMMAND(CTeamsHierarchy::kDuplicate, &CTeamsHierarchy::OnDuplicate)
END_MESSAGE_MAP()

CTeamsHierarchy::CTeamsHierarchy() : m_Sender([](const Handle& handle) { handle->Request(); }) {}

CTeamsHierarchy::~CTeamsHierarchy() {
  if (m_pFilterDlg && m_pFilterDlg->GetSafeHwnd() != nullptr) m_pFilterDlg->DestroyWindow();
}

UINT CTeamsHierarchy::GetDlgTemplateID() const { return kTemplateId; }

void CTeamsHierarchy::GetVistors(std::vector<void*>& visitors) { visitors.push_back(this); }

void CTeamsHierarchy::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kTree, m_Tree);
  DDX_Control(pDX, kTeamList, m_TeamList);
  DDX_Control(pDX, kUserList, m_UserList);
  DDX_Control(pDX, kSwitch, m_Switch);
}

CComboBox* CTeamsHierarchy::GetPages() { return static_cast<CComboBox*>(GetDlgItem(kPages)); }

void CTeamsHierarchy::Send(const Handle& handle) {
  if (m_Sender) m_Sender(handle);
}

std::size_t CTeamsHierarchy::PendingCount() const {
  return m_PendingInserts.size() + m_PendingUpdates.size() + m_PendingRemovals.size() + m_PendingAdditions.size();
}

LRESULT CTeamsHierarchy::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  HandleInitDialog(wParam, lParam);
  m_bCanEdit = HasEditRights();
  m_TreeImages.Create(16, 16, ILC_COLOR32 | ILC_MASK, 3, 0);
  for (UINT icon : kTreeIcons) {
    HICON image = static_cast<HICON>(LoadImageW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(icon), IMAGE_ICON, 16, 16, 0));
    if (image != nullptr) m_TreeImages.Add(image);
  }
  m_Tree.SetImageList(&m_TreeImages, TVSIL_NORMAL);
  admin::CreateBoldCaptionFont(*this, m_PaneFont);
  if (CWnd* caption = GetDlgItem(kCaption)) caption->SetFont(&m_PaneFont);
  InitSwitch();
  InitLists();
  if (m_bCanEdit) m_Tree.RegisterDropTarget();
  Load();
  CConfigData* config = CConfigData::GetInstance();
  SetLang(config->GetLangue());
  SetFont(static_cast<int>(config->GetFontSizeString()));
  return TRUE;
}

void CTeamsHierarchy::InitSwitch() {
  const COLORREF background = m_bAllocatedView ? kAllocatedSwitchColour : kSwitchColour;
  for (BYTE state : {CButtonST::BTNST_COLOR_BK_OUT, CButtonST::BTNST_COLOR_BK_IN, CButtonST::BTNST_COLOR_BK_FOCUS}) {
    m_Switch.SetColor(state, background);
  }
  m_Switch.SetColor(CButtonST::BTNST_COLOR_FG_OUT, RGB(255, 255, 255));
  m_Switch.SetColor(CButtonST::BTNST_COLOR_FG_IN, RGB(255, 255, 255));
  m_Switch.SetWindowText(m_bAllocatedView ? admin::LanguageTextOr(kShowUnallocatedText, u"SHOW UNALLOCATED")
                                          : admin::LanguageTextOr(kShowAllocatedText, u"SHOW ALLOCATED"));
}

void CTeamsHierarchy::InitLists() {
  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  for (CColorHeadList* list : {&m_TeamList, &m_UserList}) {
    list->SetHeaderClickNotify(true, true);
    list->SetCellMargin(1.2);
    list->SendMessage(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(face));
  }
  // A heading only filters the team list: its rows stay in the team order the pane reads.
  m_TeamList.m_bHeaderSort = false;
  m_TeamList.m_bCellEdit = m_bCanEdit;
  m_TeamList.SetHeaderColors(RGB(109, 135, 139), RGB(255, 255, 255));
  if (m_bCanEdit) m_TeamList.AddClickableColumn(kButtonColumn);
  m_TeamList.InsertHiddenLabelColumn();
  auto* buttons = new CTeamButtonTrait;
  buttons->Init([this](int) { AddTeam(); }, [this](int row) { DeleteTeam(row); });
  m_TeamList.InsertColumnTrait(kButtonColumn, u"", LVCFMT_LEFT, 120, kButtonColumn, buttons);
  auto* name = CGridColumnTraitXpFontEdit::CreateInstance();
  name->alignment = 0;
  name->limit = 49;
  m_TeamList.InsertColumnTrait(2, u"NAME", LVCFMT_LEFT, 120, 2, name);
  m_TeamList.InsertColumnTrait(3, u"LEADER", LVCFMT_LEFT, 120, 3, nullptr);
  auto* description = CGridColumnTraitXpFontEdit::CreateInstance();
  description->limit = 50;
  description->plainDraw = 1;
  m_TeamList.InsertColumnTrait(4, u"DESCRIPTION", LVCFMT_LEFT, 20, 4, description);
  m_TeamList.SetRowColor(RGB(183, 196, 198), RGB(225, 231, 232));
  m_TeamList.FitAllColumns(TRUE);
  auto* team_profile = new CGridColumnManagerProfile(CString(u"list\\TeamMasterTeamList"));
  team_profile->AddColumnProfile(CString(u"Default"));
  team_profile->AddColumnProfile(CString(u"Special"));
  m_TeamList.SetupColumnConfig(team_profile);
  AppendEmptyRow();

  m_UserList.m_bCellEdit = false;
  m_UserList.m_bRowDrag = m_bCanEdit ? 1 : 0;
  m_UserList.SetHeaderColors(RGB(102, 102, 102), RGB(255, 255, 255));
  m_UserList.InsertHiddenLabelColumn();
  for (int column : {1, 2}) {
    m_UserList.InsertColumnTrait(column, column == 1 ? u"USER ID" : u"NAME", LVCFMT_CENTER, 20, column,
                                 CGridColumnTraitXpFont::CreateInstance());
  }
  m_UserList.InsertColumnTrait(3, u"TITLE", LVCFMT_LEFT, 20, 3, nullptr);
  m_UserList.SetRowColor(RGB(204, 204, 204), RGB(153, 153, 153));
  m_UserList.FitAllColumns(TRUE);
  auto* user_profile = new CGridColumnManagerProfile(CString(u"list\\TeamMasterNameList"));
  user_profile->AddColumnProfile(CString(u"Default"));
  user_profile->AddColumnProfile(CString(u"Special"));
  m_UserList.SetupColumnConfig(user_profile);
  StartUserList();
}

void CTeamsHierarchy::SetLang(int) {
  if (m_TeamList.GetSafeHwnd() == nullptr) return;
  for (UINT id : {static_cast<UINT>(kCaption), static_cast<UINT>(kSwitch)}) {
    const CString text = admin::LanguageText(id);
    if (CWnd* control = GetDlgItem(id); control != nullptr && !text.IsEmpty()) control->SetWindowText(text);
  }
  if (m_bAllocatedView) m_Switch.SetWindowText(admin::LanguageTextOr(kShowUnallocatedText, u"SHOW UNALLOCATED"));
  admin::SetHeadingsFromText(m_TeamList, admin::LanguageText(kTeamHeadingsText), 4);
  admin::SetHeadingsFromText(m_UserList, admin::LanguageText(kUserHeadingsText), 3);
  // The page entries are texts of the language they were made in.
  if (CComboBox* pages = GetPages()) admin::RelabelPageSelector(*pages);
  if (CWnd* caption = GetDlgItem(kCaption)) admin::InvalidateInParent(*caption);
}

void CTeamsHierarchy::SetFont(int size) {
  for (CColorHeadList* list : {&m_TeamList, &m_UserList}) {
    if (list->GetSafeHwnd() == nullptr) continue;
    list->CreateViewListFont(size);
    list->FitAllColumns(FALSE);
  }
  if (m_TeamList.GetSafeHwnd() != nullptr) m_TeamList.SetColumnWidth(kButtonColumn, kButtonWidth);
}

// Layout and paint --------------------------------------------------------------------------

void CTeamsHierarchy::OnSize(UINT nType, int cx, int cy) {
  CRCPaneDialog::OnSize(nType, cx, cy);
  if (cx < 600 || m_Tree.GetSafeHwnd() == nullptr) return;
  const int third = cy / 3;
  m_Tree.MoveWindow(0, 0, kTreeWidth, cy);
  m_TeamList.MoveWindow(kTreeWidth, 0, cx - kTreeWidth, third);
  // The caption ends where the switch begins: on a narrower pane the two would overlap.
  const int switch_left = cx - 240;
  if (CWnd* caption = GetDlgItem(kCaption)) {
    caption->MoveWindow(kCaptionLeft, third, std::min((cx - kTreeWidth) / 2 + kTreeWidth, switch_left - kCaptionLeft),
                        30);
  }
  if (CWnd* pages = GetDlgItem(kPages)) pages->MoveWindow(cx - 75, third + 5, 70, 25);
  m_Switch.MoveWindow(switch_left, third + 7, 140, 20);
  m_UserList.MoveWindow(kTreeWidth, third + 30, cx - kTreeWidth, cy - third - 30);
}

BOOL CTeamsHierarchy::OnEraseBkgnd(CDC* pDC) {
  CRCPaneDialog::OnEraseBkgnd(pDC);
  admin::FillBandBetween(*this, *pDC, m_TeamList, m_UserList, m_UserList, admin::kBandGrey);
  return FALSE;
}

HBRUSH CTeamsHierarchy::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  // The caption; a drop-down list's field asks as a static too and keeps its own colours.
  if (nCtlColor == CTLCOLOR_STATIC && pWnd != nullptr && pWnd->GetDlgCtrlID() == static_cast<int>(kCaption)) {
    return admin::ColourCaptionOnBand(*pDC);
  }
  return CRCPaneDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CTeamsHierarchy::OnUpdateSwitch(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

LRESULT CTeamsHierarchy::OnDataFeedConnected(WPARAM, LPARAM) {
  Load();
  return 0;
}

// Loading -----------------------------------------------------------------------------------

void CTeamsHierarchy::Load() {
  auto handle = CAPI_team_list_field::CreateInstance();
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CTeamsHierarchy::OnTeamListRsp, this, _1, _2);
  Send(handle);
}

void CTeamsHierarchy::OnTeamListRsp(const Handle& handle, Closure* out) {
  if (!handle) return;
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const tagTEAM_LIST_RSP*>(handle->m_pAPIStruct);
  auto teams = boost::make_shared<std::vector<ApiTeamData>>();
  if (reply != nullptr && reply->Items != nullptr) {
    for (int index = 0; index < reply->TotalItem; ++index) {
      const auto& item = reply->Items[index];
      teams->push_back({admin::FieldText(item.TeamID), admin::FieldText(item.Description), admin::FieldText(item.Name),
                        admin::FieldText(item.Leader)});
    }
  }
  if (out != nullptr) *out = [this, teams] { ApplyTeams(*teams); };
}

void CTeamsHierarchy::ApplyTeams(const std::vector<ApiTeamData>& teams) {
  m_TeamRows.clear();
  m_TeamNodes.clear();
  m_Tree.DeleteAllItems();
  m_TeamNames.clear();
  m_TeamLeaders.clear();
  m_TeamList.SetRedraw(FALSE);
  m_TeamList.DeleteAllItems();
  m_hReselectNode = nullptr;
  for (const ApiTeamData& team : teams) {
    const int row = m_TeamList.InsertItem(m_TeamList.GetItemCount(), team.team_id.GetString());
    if (row >= 0) {
      m_TeamList.SetItemText(row, 2, team.name);
      m_TeamList.SetItemText(row, 3, team.leader);
      m_TeamList.SetItemText(row, 4, team.description);
    }
    m_TeamNames[team.team_id] = team.name;
    m_TeamLeaders[team.team_id] = team.leader;
    HTREEITEM node = AppendTeamNode(team.team_id, team.name);
    m_TeamRows.push_back({team.team_id, team.name, team.leader, team.description});
    if (!m_strReselectTeam.IsEmpty() && m_hReselectNode == nullptr && team.name.CompareNoCase(m_strReselectTeam) == 0) {
      m_hReselectNode = node;
    }
  }
  AppendEmptyRow();
  m_TeamList.SetRedraw(TRUE);
  FinishTeamColumns();
  if (!m_strReselectTeam.IsEmpty() && m_hReselectNode != nullptr) SelectNode(m_hReselectNode, false);
  RequestUsers();
}

void CTeamsHierarchy::RequestUsers() {
  auto handle = CAPI_user_multiteam_list_filed::CreateInstance();
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CTeamsHierarchy::OnMultiTeamRsp, this, _1, _2);
  Send(handle);
}

void CTeamsHierarchy::OnMultiTeamRsp(const Handle& handle, Closure* out) {
  if (!handle) return;
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const tagUSER_MULTITEAM_LIST_RSP*>(handle->m_pAPIStruct);
  auto rows = boost::make_shared<std::vector<ApiMultiTeamData>>();
  if (reply != nullptr && reply->Items != nullptr) {
    rows->reserve(static_cast<std::size_t>(std::max(reply->TotalItem, 0)));
    for (int index = 0; index < reply->TotalItem; ++index) {
      const auto& item = reply->Items[index];
      rows->push_back({admin::FieldText(item.UserID), admin::FieldText(item.UserName), admin::FieldText(item.TitleName),
                       admin::FieldText(item.TeamID), admin::FieldText(item.TeamName),
                       admin::FieldText(item.TeamLeader)});
    }
  }
  if (out != nullptr) *out = [this, rows] { ApplyUsers(*rows); };
}

void CTeamsHierarchy::ApplyUsers(const std::vector<ApiMultiTeamData>& rows) {
  m_Users.clear();
  for (const ApiMultiTeamData& row : rows) {
    const auto [found, added] = m_Users.try_emplace(row.user_id);
    if (added) found->second = TeamUserRecord{row.user_id, row.user_name, row.title_name, {}};
    const auto team = m_TeamNames.find(row.team_id);
    if (team != m_TeamNames.end()) found->second.teams.emplace_back(team->first, team->second);
  }

  // Rebuilding the hierarchy.
  m_UserList.SetRedraw(FALSE);
  m_Tree.SetRedraw(FALSE);
  StartUserList();
  FillPages(m_Users.size());
  std::size_t index = 0;
  for (const auto& [id, user] : m_Users) {
    if (++index <= static_cast<std::size_t>(kPerPage)) InsertUserRow(user);
    for (const auto& [team_id, team_name] : user.teams) {
      const auto leader = m_TeamLeaders.find(team_id);
      const bool is_leader = leader != m_TeamLeaders.end() && leader->second == id;
      InsertMemberNode(TeamNodeFor(team_id, team_name), id, is_leader);
    }
  }
  m_UserList.FitAllColumns(FALSE);
  m_Tree.SetRedraw(TRUE);
  m_UserList.SetRedraw(TRUE);
  Invalidate();
  if (!m_strReselectTeam.IsEmpty() && m_hReselectNode != nullptr) SelectNode(m_hReselectNode, true);
  m_strReselectTeam.Empty();
  m_hReselectNode = nullptr;
  if (m_nPageToRestore >= 0) {
    CComboBox* pages = GetPages();
    if (pages != nullptr && m_nPageToRestore < pages->GetCount()) pages->SetCurSel(m_nPageToRestore);
    m_nPageToRestore = -1;
    OnPageChanged();
  }
}

// The tree ----------------------------------------------------------------------------------

HTREEITEM CTeamsHierarchy::AppendTeamNode(const CString& team_id, const CString& name) {
  // The node's item data is the team-names map's own key, which lives until the next load
  // clears the tree first.
  auto key = m_TeamNames.emplace(team_id, name).first;
  HTREEITEM node = m_Tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, name.GetString(), 0, 0,
                                     0, 0, reinterpret_cast<LPARAM>(&key->first), TVI_ROOT, TVI_LAST);
  m_TeamNodes[team_id] = node;
  return node;
}

HTREEITEM CTeamsHierarchy::TeamNodeFor(const CString& team_id, const CString& name) {
  const auto found = m_TeamNodes.find(team_id);
  if (found != m_TeamNodes.end() && found->second != nullptr) return found->second;
  return AppendTeamNode(team_id, name);
}

HTREEITEM CTeamsHierarchy::GetTeamNode(const CString& team_id) const {
  const auto found = m_TeamNodes.find(team_id);
  return found == m_TeamNodes.end() ? nullptr : found->second;
}

const CString* CTeamsHierarchy::TeamKeyOf(HTREEITEM node) const {
  if (node == nullptr) return nullptr;
  return reinterpret_cast<const CString*>(m_Tree.GetItemData(node));
}

void CTeamsHierarchy::InsertMemberNode(HTREEITEM team, const CString& user_id, bool leader) {
  if (team == nullptr) return;
  m_Tree.InsertItem(user_id.GetString(), leader ? 1 : 2, leader ? 1 : 2, team, leader ? TVI_FIRST : TVI_LAST);
}

void CTeamsHierarchy::SelectNode(HTREEITEM node, bool expand) {
  m_Tree.SelectItem(node);
  m_Tree.SelectDropTarget(node);
  if (node != nullptr && expand) m_Tree.Expand(node, TVE_EXPAND);
  if (node != nullptr) m_Tree.EnsureVisible(node);
}

// The user list and its pages ---------------------------------------------------------------

void CTeamsHierarchy::StartUserList() {
  m_UserList.DeleteAllItems();
  const int row = m_UserList.InsertItem(0, kAll);
  if (row < 0) return;
  m_UserList.SetItemText(row, 1, CString(kAll));
  m_UserList.SetItemText(row, 2, CString(kAll));
}

void CTeamsHierarchy::InsertUserRow(const TeamUserRecord& user) {
  const int row = m_UserList.InsertItem(m_UserList.GetItemCount(), user.user_id.GetString());
  if (row < 0) return;
  m_UserList.SetItemText(row, 1, user.user_id);
  m_UserList.SetItemText(row, 2, user.name);
  m_UserList.SetItemText(row, 3, user.title);
}

void CTeamsHierarchy::FillPages(std::size_t count) {
  CComboBox* pages = GetPages();
  if (pages == nullptr) return;
  pages->SetRedraw(FALSE);
  admin::FillPageSelector(*pages, admin::PageCount(count, kPerPage));
  pages->SetRedraw(TRUE);
  pages->Invalidate();
}

void CTeamsHierarchy::OnPageChanged() {
  CComboBox* pages = GetPages();
  const int page = pages != nullptr ? pages->GetCurSel() : -1;
  m_UserList.SetRedraw(FALSE);
  StartUserList();
  const std::size_t first = page < 0 ? 0 : static_cast<std::size_t>(page) * kPerPage;
  const std::size_t end = first + kPerPage;
  if (page >= 0 && m_nUserFilterColumn == -1) {
    std::size_t index = 0;
    for (const auto& [id, user] : m_Users) {
      if (index >= end) break;
      if (index++ >= first) InsertUserRow(user);
    }
  } else if (page >= 0) {
    for (std::size_t at = first; at < end && at < m_FilteredUsers.size(); ++at) InsertUserRow(m_FilteredUsers[at]);
  }
  m_UserList.SetRedraw(TRUE);
  m_UserList.FitAllColumns(FALSE);
}

void CTeamsHierarchy::ShowUserList(bool filtered) {
  m_UserList.SetRedraw(FALSE);
  StartUserList();
  if (filtered) {
    FillPages(m_FilteredUsers.size());
    for (std::size_t at = 0; at < m_FilteredUsers.size() && at < static_cast<std::size_t>(kPerPage); ++at) {
      InsertUserRow(m_FilteredUsers[at]);
    }
  } else {
    m_FilteredUsers.clear();
    FillPages(m_Users.size());
    std::size_t index = 0;
    for (const auto& [id, user] : m_Users) {
      if (index++ >= static_cast<std::size_t>(kPerPage)) break;
      InsertUserRow(user);
    }
  }
  m_UserList.SetRedraw(TRUE);
  m_UserList.FitAllColumns(FALSE);
}

void CTeamsHierarchy::OnSwitch() {
  m_bAllocatedView = !m_bAllocatedView;
  m_UserList.SetRedraw(FALSE);
  StartUserList();
  std::size_t count = 0;
  std::size_t shown = 0;
  for (const auto& [id, user] : m_Users) {
    if (user.IsAllocated() != m_bAllocatedView) continue;
    ++count;
    if (shown < static_cast<std::size_t>(kPerPage)) {
      InsertUserRow(user);
      ++shown;
    }
  }
  InitSwitch();
  m_Switch.Invalidate();
  m_UserList.SetRedraw(TRUE);
  m_UserList.FitAllColumns(FALSE);
  FillPages(m_bAllocatedView ? count : shown);
}

// Filters -----------------------------------------------------------------------------------

LRESULT CTeamsHierarchy::OnHeaderClicked(WPARAM, LPARAM lParam) {
  const int column = static_cast<short>(LOWORD(lParam));
  const UINT list_id = HIWORD(lParam);
  CColorHeadList& list = list_id == kTeamList ? m_TeamList : m_UserList;
  int& filter_column = list_id == kTeamList ? m_nTeamFilterColumn : m_nUserFilterColumn;
  const CString& filter_text = list_id == kTeamList ? m_strTeamFilter : m_strUserFilter;
  if (column >= 4 || column < 1) {
    filter_column = -1;
    list.RemoveClick();
    return 0;
  }
  const CString start = column == filter_column ? filter_text : CString();
  filter_column = column;
  CRect cell;
  list.GetCellRect(std::max(list.GetTopIndex(), 0), column, LVIR_BOUNDS, cell);
  list.ClientToScreen(&cell);
  if (!m_pFilterDlg) {
    m_pFilterDlg = std::make_unique<CFilterDlg>();
    m_pFilterDlg->m_hNotifyWnd = GetSafeHwnd();
    for (const auto& [id, user] : m_Users) m_pFilterDlg->AddValue(user.title);
    m_pFilterDlg->Create(this);
  }
  m_pFilterDlg->SetListID(static_cast<int>(list_id));
  m_pFilterDlg->SetMode(list_id == kUserList && column == 3 ? 1 : 0);
  m_pFilterDlg->MoveWindow(&cell);
  m_pFilterDlg->ShowFilter(start);
  m_pFilterDlg->ShowWindow(SW_SHOW);
  return 0;
}

void CTeamsHierarchy::ListTeamRows(bool filtered) {
  for (const TeamRow& team : m_TeamRows) {
    if (filtered) {
      const CString& cell = m_nTeamFilterColumn == 1   ? team.team_id
                            : m_nTeamFilterColumn == 2 ? team.name
                                                       : team.leader;
      if (!Contains(cell, m_strTeamFilter)) continue;
    }
    const int row = m_TeamList.InsertItem(m_TeamList.GetItemCount(), team.team_id.GetString());
    if (row < 0) continue;
    m_TeamList.SetItemText(row, 2, team.name);
    m_TeamList.SetItemText(row, 3, team.leader);
    m_TeamList.SetItemText(row, 4, team.description);
  }
  AppendEmptyRow();
}

LRESULT CTeamsHierarchy::OnFilterDone(WPARAM wParam, LPARAM lParam) {
  if (!m_pFilterDlg) return 0;
  if (static_cast<int>(wParam) == -1) {
    m_strUserFilter.Empty();
    const std::set<CString>& unchecked = m_pFilterDlg->m_setUnchecked;
    if (unchecked.empty()) {
      m_nUserFilterColumn = -1;
      m_UserList.RemoveClick();
      ShowUserList(false);
    } else {
      m_nUserFilterColumn = 3;
      m_FilteredUsers.clear();
      for (const auto& [id, user] : m_Users) {
        if (unchecked.count(user.title) == 0) m_FilteredUsers.push_back(user);
      }
      ShowUserList(true);
    }
    return 0;
  }
  const UINT list_id = static_cast<UINT>(wParam);
  if (list_id != kTeamList && list_id != kUserList) return 0;
  const CString text = lParam != 0 ? *reinterpret_cast<const CString*>(lParam) : CString();
  const bool team = list_id == kTeamList;
  CColorHeadList& list = team ? m_TeamList : m_UserList;
  CString& filter_text = team ? m_strTeamFilter : m_strUserFilter;
  int& filter_column = team ? m_nTeamFilterColumn : m_nUserFilterColumn;
  if (text == filter_text && m_pFilterDlg->m_setUnchecked.empty()) {
    if (text.IsEmpty()) {
      filter_column = -1;
      list.RemoveClick();
    }
    return 0;
  }
  list.SetRedraw(FALSE);
  if (team) list.DeleteAllItems();
  filter_text = text;
  if (!text.IsEmpty()) {
    m_pFilterDlg->ClearSelection();
    if (team) {
      ListTeamRows(true);
    } else {
      m_FilteredUsers.clear();
      for (const auto& [id, user] : m_Users) {
        const CString& cell = filter_column == 1 ? user.user_id : filter_column == 2 ? user.name : user.title;
        if (Contains(cell, text)) m_FilteredUsers.push_back(user);
      }
      ShowUserList(true);
    }
  } else {
    filter_column = -1;
    list.RemoveClick();
    if (team)
      ListTeamRows(false);
    else
      ShowUserList(false);
  }
  list.SetRedraw(TRUE);
  if (team) FinishTeamColumns();
  list.Invalidate();
  return 0;
}

// The team list -----------------------------------------------------------------------------

void CTeamsHierarchy::AppendEmptyRow() { m_TeamList.InsertItem(m_TeamList.GetItemCount(), u""); }

void CTeamsHierarchy::FinishTeamColumns() {
  m_TeamList.FitAllColumns(FALSE);
  m_TeamList.SetColumnWidth(kButtonColumn, kButtonWidth);
}

int CTeamsHierarchy::LastRow() const { return m_TeamList.GetItemCount() - 1; }

bool CTeamsHierarchy::IsTeamRow(int row) const { return row >= 0 && row < LastRow(); }

const TeamRow* CTeamsHierarchy::TeamRowOf(const CString& team_id) const {
  for (const TeamRow& row : m_TeamRows) {
    if (row.team_id == team_id) return &row;
  }
  return nullptr;
}

TeamRow* CTeamsHierarchy::TeamRowOf(const CString& team_id) {
  return const_cast<TeamRow*>(static_cast<const CTeamsHierarchy*>(this)->TeamRowOf(team_id));
}

int CTeamsHierarchy::FirstSelectedTeamRow() const {
  POSITION position = m_TeamList.GetFirstSelectedItemPosition();
  return position == nullptr ? -1 : m_TeamList.GetNextSelectedItem(position);
}
