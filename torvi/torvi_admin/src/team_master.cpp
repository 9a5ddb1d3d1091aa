/*
 * Runs the dialog that shows a team's members and, page by page, the accounts that are allocated
 * to the team or unallocated, and that assigns accounts to members. RequestPage sends a query for
 * the current view; OnPageRsp turns the reply into rows and returns a closure for displaying them.
 * Assignments go out through SendAssignment under a number from m_nRequest, and the two pending
 * maps tell OnAssignResult whether to reload the page or restore one cell. The view flag decides
 * requests, colours and which replies still count. Members and team have to be set before the
 * dialog opens.
 */
#include "admin/team_master.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "admin/admin_fields.h"
#include "admin/admin_texts.h"
#include "admin/admin_windows.h"
#include "common_api/safe_close.h"
#include "config_store/config_data.h"
#include "mfc/controls.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handle_record.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/ae_split_fill_replies.h"
#include "torviapi/replies/team_title_user_replies.h"
#include "ui/grid/traits/grid_column_trait_qty_cell.h"
#include "ui/grid/traits/grid_column_trait_xp_font.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/gdi.h"
#include "win32/listview.h"
#include "win32/menu.h"
#include "win32/system_metrics.h"
#include "win32/window_position.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

constexpr UINT kMembersHeadingsText = 44171;
constexpr UINT kAccountsHeadingsText = 44172;
constexpr UINT kTitleText = 44173;
constexpr UINT kConfirmTitleText = 44174;
constexpr UINT kConfirmText = 44175;
constexpr UINT kShowUnallocatedText = 44059;
constexpr UINT kShowAllocatedText = 44060;
constexpr int kSalesRepColumn = 4;

// Flag value 1 stands for futures and 2 for options. In the allocated view 3 gives "FUT, OPT" and
// 2 gives "OPT"; in the unallocated view only futures are named, so 2 gives an empty text.
CString AccountTypeText(bool allocated, int flags) {
  if (!allocated) return (flags & 1) != 0 ? CString(u"Future") : CString();
  if ((flags & 3) == 3) return CString(u"FUT, OPT");
  if ((flags & 1) != 0) return CString(u"FUT");
  if ((flags & 2) != 0) return CString(u"OPT");
  return CString();
}

void ColourButton(CButtonST& button, COLORREF background) {
  for (BYTE state : {CButtonST::BTNST_COLOR_BK_OUT, CButtonST::BTNST_COLOR_BK_IN, CButtonST::BTNST_COLOR_BK_FOCUS}) {
    button.SetColor(state, background);
  }
  button.SetColor(CButtonST::BTNST_COLOR_FG_OUT, RGB(0, 0, 0));
  button.SetColor(CButtonST::BTNST_COLOR_FG_IN, RGB(0, 0, 0));
}

}  // namespace

IMPLEMENT_DYNAMIC(CTeamMaster, CDialog)

BEGIN_MESSAGE_MAP(CTeamMaster, CDialog)
  ON_WM_ERASEBKGND()
  ON_WM_CTLCOLOR()
  ON_BN_CLICKED(CTeamMaster::kSwitch, &CTeamMaster::OnSwitch)
  ON_BN_CLICKED(CTeamMaster::kAssign, &CTeamMaster::OnAssign)
  ON_CBN_SELCHANGE(CTeamMaster::kPages, &CTeamMaster::OnPageChanged)
  ON_COMMAND_RANGE(CTeamMaster::kFirstMemberCommand, CTeamMaster::kLastMemberCommand, &CTeamMaster::OnMemberCommand)
  ON_NOTIFY(NM_DBLCLK, CTeamMaster::kAccounts, &CTeamMaster::OnDblClickAccounts)
  ON_MESSAGE(WM_GRID_NOTIFY_COMBO_ENDED, &CTeamMaster::OnComboEditEnd)
  ON_MESSAGE(CTeamMaster::WM_TEAM_MASTER_END, &CTeamMaster::OnTeamMasterEnd)
END_MESSAGE_MAP()

CTeamMaster::CTeamMaster(CWnd* pParent)
    : CDialog(kTemplateId, pParent),
      m_Sender([](const Handle& handle) { handle->Request(); }),
      m_Closer([](void* visitor, boost::function<void()> closing) { SafeCloseWindow(visitor, std::move(closing)); }) {}

CTeamMaster::~CTeamMaster() = default;

// To be called before the dialog opens: OnInitDialog builds the member list, the SALESREP choices
// and the assignment menu from this data once.
void CTeamMaster::AddMember(const CString& user_id, const CString& name, const CString& title) {
  m_MembersData.push_back({user_id, name, title});
}

void CTeamMaster::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kMembers, m_Members);
  DDX_Control(pDX, kAccounts, m_Accounts);
  DDX_Control(pDX, kSwitch, m_Switch);
  DDX_Control(pDX, kAssign, m_AssignButton);
}

CComboBox* CTeamMaster::GetPages() { return static_cast<CComboBox*>(GetDlgItem(kPages)); }

// 0 is the team id, 1 the name and any other number the leader; without a team the text is empty.
CString CTeamMaster::TeamText(int which) const {
  if (m_pTeam == nullptr) return CString();
  return which == 0 ? m_pTeam->team_id : which == 1 ? m_pTeam->name : m_pTeam->leader;
}

void CTeamMaster::Send(const Handle& handle) {
  if (m_Sender) m_Sender(handle);
}

BOOL CTeamMaster::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches the grids and buttons used below, so it has
  // to come first.
  CDialog::OnInitDialog();
  CenterWindow();
  ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
  admin::CreateBoldCaptionFont(*this, m_LabelFont);
  for (UINT id : {static_cast<UINT>(kLeader), static_cast<UINT>(kAccountsLabel)}) {
    if (CWnd* label = GetDlgItem(id)) label->SetFont(&m_LabelFont);
  }
  SetSwitchColours();
  ColourButton(m_AssignButton, RGB(255, 173, 0));

  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  for (CColorHeadList* list : {&m_Members, &m_Accounts}) {
    list->SetCellMargin(1.2);
    list->SendMessage(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(face));
    list->m_bGridScroll = false;
    list->m_bHeaderSort = false;
  }
  m_Members.m_bCellEdit = false;
  m_Members.SetHeaderColors(RGB(95, 117, 122), RGB(255, 255, 255));
  // Column 0 holds the row key, here the user id and in the other grid the account id; displayed
  // data starts at column 1.
  m_Members.InsertHiddenLabelColumn();
  m_Members.InsertColumnTrait(1, u"USER ID", LVCFMT_LEFT, 120, 1, CGridColumnTraitXpFont::CreateInstance());
  m_Members.InsertColumnTrait(2, u"NAME", LVCFMT_LEFT, 120, 2, CGridColumnTraitXpFont::CreateInstance());
  m_Members.InsertColumnTrait(3, u"TITLE", LVCFMT_LEFT, 120, 3, new CGridColumnTraitText);
  m_Members.SetRowColor(RGB(132, 154, 159), RGB(192, 204, 207));
  m_Members.FitAllColumns(FALSE);

  m_Accounts.SetHeaderColors(RGB(102, 102, 102), RGB(255, 255, 255));
  m_Accounts.InsertHiddenLabelColumn();
  for (int column : {1, 2}) {
    auto* text = CGridColumnTraitXpFont::CreateInstance();
    text->alignment = 1;
    m_Accounts.InsertColumnTrait(column, column == 1 ? u"ACCOUNT ID" : u"ACCOUNT NAME", LVCFMT_CENTER, 120, column,
                                 text);
  }
  m_Accounts.InsertColumnTrait(3, u"ACCOUNT TYPE", LVCFMT_LEFT, 120, 3, nullptr);
  auto* sales_rep = CGridColumnTraitNotifyCombo::CreateInstance(this);
  // A drop-down list allows choosing but not typing, so a sales rep picked here is one of the
  // members.
  sales_rep->SetStyle(sales_rep->GetStyle() | CBS_DROPDOWNLIST);
  for (std::size_t index = 0; index < m_MembersData.size(); ++index) {
    sales_rep->AddItem(static_cast<int>(index), m_MembersData[index].user_id);
  }
  m_Accounts.InsertColumnTrait(kSalesRepColumn, u"SALESREP", LVCFMT_LEFT, 120, kSalesRepColumn, sales_rep);
  m_Accounts.SetRowColor(RGB(204, 204, 204), RGB(153, 153, 153));
  m_Accounts.FitAllColumns(FALSE);

  m_AssignButton.SetRedraw(FALSE);
  m_Members.SetRedraw(FALSE);
  m_MemberMenu.CreatePopupMenu();
  for (std::size_t index = 0; index < m_MembersData.size(); ++index) {
    const Member& member = m_MembersData[index];
    const int row = m_Members.InsertItem(m_Members.GetItemCount(), member.user_id.GetString());
    if (row >= 0) {
      m_Members.SetItemText(row, 1, member.user_id);
      m_Members.SetItemText(row, 2, member.name);
      m_Members.SetItemText(row, 3, member.title);
    }
    // Command ids run upwards from kFirstMemberCommand. Members beyond kLastMemberCommand still
    // get a row but no menu entry, because ON_COMMAND_RANGE would not route their ids to
    // OnMemberCommand.
    if (kFirstMemberCommand + index <= kLastMemberCommand) {
      m_MemberMenu.AppendMenu(MF_STRING, kFirstMemberCommand + index, member.user_id.GetString());
    }
  }
  m_AssignButton.SetRedraw(TRUE);
  m_Members.SetRedraw(TRUE);
  m_AssignButton.Invalidate();
  for (int column = 1; column <= 3; ++column) m_Members.SetColumnWidthAuto(column, TRUE, TRUE);

  RequestPage(0);
  admin::ApplyControlTexts(*this, false);
  admin::SetHeadingsFromText(m_Members, admin::LanguageText(kMembersHeadingsText), 3);
  admin::SetHeadingsFromText(m_Accounts, admin::LanguageText(kAccountsHeadingsText), 4);
  SetWindowText(admin::LanguageTextOr(kTitleText, u"TEAM MASTER - ") + TeamText(1));
  if (CWnd* leader = GetDlgItem(kLeader))
    leader->SetWindowText(admin::LanguageTextOr(kLeader, u"TEAM LEADER:") + u" " + TeamText(2));
  const int size = static_cast<int>(CConfigData::GetInstance()->GetFontSizeString());
  for (CColorHeadList* list : {&m_Members, &m_Accounts}) {
    list->CreateViewListFont(size);
    list->FitAllColumns(FALSE);
  }
  return TRUE;
}

void CTeamMaster::SetSwitchColours() { ColourButton(m_Switch, m_bAllocatedView ? RGB(255, 104, 32) : RGB(153, 51, 0)); }

// Pages -------------------------------------------------------------------------------------

void CTeamMaster::RequestPage(int page) {
  // StartItem is a row offset counted from zero: with 50 per page, page 2 starts at 100. A
  // negative page is taken as page 0.
  const int start = std::max(page, 0) * kPerPage;
  Handle handle;
  // The allocated view asks by team id and gives up if the id cannot be copied whole; the
  // unallocated query names no team.
  if (m_bAllocatedView) {
    auto request = CAPI_team_associated_account_field::CreateInstance();
    request->GetData().StartItem = start;
    request->GetData().TotalItem = kPerPage;
    if (!admin::CopyWholeText(request->GetData().TeamID, sizeof(request->GetData().TeamID), TeamText(0))) return;
    handle = request;
  } else {
    auto request = CAPI_unassociated_account_field::CreateInstance();
    request->GetData().StartItem = start;
    request->GetData().TotalItem = kPerPage;
    handle = request;
  }
  handle->m_pVistor = this;
  // The view is bound by value at the time of the request, so the answer can be compared with the
  // view shown when it arrives.
  handle->m_fnCallback = boost::bind(&CTeamMaster::OnPageRsp, this, m_bAllocatedView.load(), _1, _2);
  Send(handle);
}

void CTeamMaster::OnPageRsp(bool allocated, const Handle& handle, Closure* out) {
  if (!handle) return;
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  // Spares the parsing for an outdated view; ShowPage tests again because the view can change
  // before the rows are shown.
  if (allocated != m_bAllocatedView.load()) return;
  auto rows = boost::make_shared<std::vector<ApiTeamAss>>();
  int table_total = 0;
  if (allocated) {
    const auto* reply = dynamic_cast<const tagTEAM_ASSOCIATED_ACCOUNT_LIST_RSP*>(handle->m_pAPIStruct);
    if (reply == nullptr) return;
    // TableTotalItem counts the whole table and sets the number of pages, while TotalItem is the
    // number of rows in this reply.
    table_total = reply->TableTotalItem;
    for (int index = 0; reply->Items != nullptr && index < reply->TotalItem; ++index) {
      const auto& item = reply->Items[index];
      rows->push_back({admin::FieldText(item.AccountID), admin::FieldText(item.AccountName),
                       admin::FieldText(item.HandlingAE), item.AccountTypeFlag});
    }
  } else {
    const auto* reply = dynamic_cast<const tagUNASSOCIATED_ACCOUNT_LIST_RSP*>(handle->m_pAPIStruct);
    if (reply == nullptr) return;
    table_total = reply->TableTotalItem;
    for (int index = 0; reply->Items != nullptr && index < reply->TotalItem; ++index) {
      const auto& item = reply->Items[index];
      rows->push_back(
          {admin::FieldText(item.AccountID), admin::FieldText(item.AccountName), CString(), item.AccountTypeFlag});
    }
  }
  if (out == nullptr) return;
  if (allocated)
    *out = [this, table_total, rows] { ShowAllocatedPage(table_total, *rows); };
  else
    *out = [this, table_total, rows] { ShowUnallocatedPage(table_total, *rows); };
}

void CTeamMaster::ShowPage(bool allocated, int table_total, const std::vector<ApiTeamAss>& rows) {
  // A page of the other view, answered after a switch, is not shown.
  if (allocated != m_bAllocatedView.load()) return;
  // The selector is rebuilt only while m_bPagesStale is set, as after a switch. Filling it selects
  // the first page, so doing it for every answer would throw the user back while paging.
  if (m_bPagesStale) {
    m_bPagesStale = false;
    if (CComboBox* pages = GetPages()) {
      // A negative total is raised to 0 first, as the cast to size_t would turn -1 into a huge
      // count.
      admin::FillPageSelector(*pages, admin::PageCount(static_cast<std::size_t>(std::max(table_total, 0)), kPerPage));
    }
  }
  m_Accounts.SetRedraw(FALSE);
  m_Accounts.DeleteAllItems();
  for (const ApiTeamAss& account : rows) {
    const int row = m_Accounts.InsertItem(m_Accounts.GetItemCount(), account.account_id.GetString());
    if (row < 0) continue;
    m_Accounts.SetItemText(row, 1, account.account_id);
    m_Accounts.SetItemText(row, 2, account.account_name);
    m_Accounts.SetItemText(row, 3, AccountTypeText(allocated, account.account_type_flag));
    m_Accounts.SetItemText(row, kSalesRepColumn, allocated ? account.handling_ae : CString());
  }
  m_Accounts.SetRedraw(TRUE);
  for (int column = 1; column <= kSalesRepColumn; ++column) m_Accounts.SetColumnWidthAuto(column, TRUE, TRUE);
}

void CTeamMaster::OnPageChanged() {
  CComboBox* pages = GetPages();
  const int index = pages != nullptr ? pages->GetCurSel() : -1;
  if (index < 0) return;
  if (m_bPagesStale && index == 0) {
    m_bPagesStale = false;
    return;
  }
  RequestPage(index);
}

void CTeamMaster::OnSwitch() {
  m_bPagesStale = true;
  // The flag flips before the colours, the label and the request, as all of them read it. The
  // label names the view the next click leads to, so the allocated view offers SHOW UNALLOCATED.
  m_bAllocatedView = !m_bAllocatedView.load();
  SetSwitchColours();
  m_Switch.SetWindowText(m_bAllocatedView ? admin::LanguageTextOr(kShowUnallocatedText, u"SHOW UNALLOCATED")
                                          : admin::LanguageTextOr(kShowAllocatedText, u"SHOW ALLOCATED"));
  m_Switch.Invalidate();
  RequestPage(0);
}

// Reassigning -------------------------------------------------------------------------------

void CTeamMaster::OnDblClickAccounts(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  if (click->iItem >= 0 && click->iSubItem == kSalesRepColumn) {
    // Kept so that OnAssignResult can put the old sales rep back if the change fails.
    m_strBeforeEdit = m_Accounts.GetItemText(click->iItem, kSalesRepColumn);
  }
}

// Returns true only when a request was handed to Send; on false the callers drop their pending
// entry, because no answer will come for it.
bool CTeamMaster::SendAssignment(const CString& handling_ae, const std::vector<CString>& accounts, int request) {
  if (accounts.empty()) return false;
  auto handle = CAPI_ae_multi_associated_account_update_field::CreateInstance();
  tagAE_MULTI_ASSOCIATED_ACCOUNT_UPDATE& record = handle->GetData();
  admin::CopyCutText(record.HandlingAE, sizeof(record.HandlingAE), handling_ae);
  // The handle owns the rows and frees them with itself.
  auto* rows = static_cast<AssociatedAccountItem*>(AllocateHandleRows(accounts.size() * sizeof(AssociatedAccountItem)));
  if (rows == nullptr) return false;
  std::memset(static_cast<void*>(rows), 0, accounts.size() * sizeof(AssociatedAccountItem));
  int count = 0;
  for (const CString& account : accounts) {
    // The count moves on only after a whole copy, so a refused account's slot is used again: for
    // A, a refused one and C, the rows are A and C and the count is 2.
    if (admin::CopyWholeText(rows[count].AccountID, sizeof(rows[count].AccountID), account)) ++count;
  }
  record.AccountCount = count;
  record.Accounts = rows;
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CTeamMaster::OnAssignRsp, this, request, _1, _2);
  Send(handle);
  return true;
}

LRESULT CTeamMaster::OnComboEditEnd(WPARAM wParam, LPARAM) {
  const int row = static_cast<int>(static_cast<INT_PTR>(wParam));
  if (row < 0 || row >= m_Accounts.GetItemCount()) return 0;
  // The key is remembered rather than the row number, since a reload can move or remove the row
  // before the answer arrives.
  const CString key = m_Accounts.GetItemText(row, 0);
  const CString handling_ae = m_Accounts.GetItemText(row, kSalesRepColumn);
  const int request = ++m_nRequest;
  // Stored before sending so that the answer finds it. The grid already shows the new sales rep;
  // the pair keeps the key and the old one.
  m_PendingSingles[request] = {key, m_strBeforeEdit};
  if (!SendAssignment(handling_ae, {m_Accounts.GetItemText(row, 1)}, request)) m_PendingSingles.erase(request);
  return 0;
}

void CTeamMaster::OnAssign() {
  CRect button;
  // TrackPopupMenu wants screen coordinates, which GetWindowRect gives; the choice comes back as a
  // command to OnMemberCommand.
  m_AssignButton.GetWindowRect(&button);
  m_MemberMenu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, button.left, button.bottom, this);
}

void CTeamMaster::OnMemberCommand(UINT id) {
  // View and page are noted so that OnAssignResult reloads only if the user is still looking at
  // the same page.
  const bool allocated = m_bAllocatedView.load();
  CComboBox* pages = GetPages();
  const int page = pages != nullptr ? pages->GetCurSel() : -1;
  CString user_id;
  // The menu text is the member's user id, so it serves directly as the sales rep to send. A
  // length of 0 or less means there is no such entry.
  if (m_MemberMenu.GetMenuString(id, user_id, MF_BYCOMMAND) <= 0) return;
  CString question;
  question.Format(admin::LanguageTextOr(kConfirmText, u"Confirm to assign all displayed clients to %s ?").GetString(),
                  user_id.GetString());
  if (TrvMessageBox(this, admin::LanguageTextOr(kConfirmTitleText, u"ASSIGNMENT CONFIRMATION").GetString(),
                    question.GetString(), nullptr, CSize(0, 0), 2, 1) != IDOK) {
    return;
  }
  std::vector<CString> accounts;
  // Takes the rows on display, not the whole table; with an empty grid SendAssignment returns
  // false and the pending entry is erased.
  for (int row = 0; row < m_Accounts.GetItemCount(); ++row) accounts.push_back(m_Accounts.GetItemText(row, 1));
  const int request = ++m_nRequest;
  m_PendingBulks[request] = {allocated, page};
  if (!SendAssignment(user_id, accounts, request)) m_PendingBulks.erase(request);
}

void CTeamMaster::OnAssignRsp(int request, const Handle& handle, Closure* out) {
  if (!handle) return;
  if (handle->m_pRspError != nullptr) {
    // The closure must be set before the throw; it lets OnAssignResult drop the pending entry and
    // undo a single edit.
    if (out != nullptr) *out = [this, request] { OnAssignResult(request, false); };
    throw new CAPIException(handle->m_pRspError->ErrNo);
  }
  const auto* reply = dynamic_cast<const tagAE_MULTI_ASSOCIATED_ACCOUNT_UPDATE_RSP*>(handle->m_pAPIStruct);
  const bool success = reply != nullptr && reply->Result != 0;
  if (out != nullptr) *out = [this, request, success] { OnAssignResult(request, success); };
}

void CTeamMaster::OnAssignResult(int request, bool success) {
  // Both maps draw their numbers from the same counter, so a request is found in one of them at
  // most.
  const auto bulk = m_PendingBulks.find(request);
  const auto single = m_PendingSingles.find(request);
  if (bulk != m_PendingBulks.end()) {
    const auto [allocated, page] = bulk->second;
    m_PendingBulks.erase(bulk);
    CComboBox* pages = GetPages();
    // A bulk assignment does not touch the grid beforehand, so a success needs a reload and a
    // failure needs no undo. If the user has switched view or page, nothing is reloaded.
    if (success && allocated == m_bAllocatedView.load() && pages != nullptr && pages->GetCurSel() == page)
      RequestPage(page);
    return;
  }
  if (single == m_PendingSingles.end()) return;
  const auto [account, before] = single->second;
  m_PendingSingles.erase(single);
  if (success) return;
  const int row = m_Accounts.GetKeyIndex(account.GetString());
  if (row >= 0) m_Accounts.SetItemText(row, kSalesRepColumn, before);
}

// Painting and closing ----------------------------------------------------------------------

BOOL CTeamMaster::OnEraseBkgnd(CDC* pDC) {
  CDialog::OnEraseBkgnd(pDC);
  if (CWnd* leader = GetDlgItem(kLeader)) {
    CRect rect;
    leader->GetWindowRect(&rect);
    ScreenToClient(&rect);
    // The leader label paints no background of its own, see OnCtlColor, so its strip is coloured
    // here.
    pDC->FillSolidRect(&rect, RGB(62, 75, 79));
  }
  admin::FillBandBetween(*this, *pDC, m_Members, m_Accounts, m_Members, RGB(102, 102, 102));
  return TRUE;
}

HBRUSH CTeamMaster::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  if (nCtlColor == CTLCOLOR_STATIC && pWnd != nullptr &&
      (pWnd->GetDlgCtrlID() == static_cast<int>(kLeader) || pWnd->GetDlgCtrlID() == static_cast<int>(kAccountsLabel))) {
    // With a null brush and transparent text the two captions draw only white letters over what
    // OnEraseBkgnd painted.
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(RGB(255, 255, 255));
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
  }
  return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CTeamMaster::OnOK() { Close(true); }
void CTeamMaster::OnCancel() { Close(false); }

void CTeamMaster::Close(bool ok) {
  HWND window = GetSafeHwnd();
  if (!m_Closer || window == nullptr) return;
  // The closure holds the window handle rather than this, and checks it, as the window may be gone
  // when it runs. Posting leaves the actual closing to the window's own message loop.
  m_Closer(this, [window, ok] {
    if (::IsWindow(window)) ::PostMessageW(window, WM_TEAM_MASTER_END, ok ? 1 : 0, 0);
  });
}

LRESULT CTeamMaster::OnTeamMasterEnd(WPARAM wParam, LPARAM) {
  // The base methods are called directly; the overrides above would go to Close again and the
  // dialog would never end.
  if (wParam != 0)
    CDialog::OnOK();
  else
    CDialog::OnCancel();
  return 0;
}
