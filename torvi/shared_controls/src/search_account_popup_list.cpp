/*
 * Shows accounts to choose from and passes the chosen one on for look-up. Rows come from two
 * sources: typed text starts a search whose callback fills the list, while ShowHistory fills it
 * from accounts passed in. m_bHistory tells them apart and keeps the page buttons hidden for
 * history. Create comes first, as it stores the look-up callback and ties the search results to
 * the list.
 */
#include "shared_controls/search_account_popup_list.h"

#include <algorithm>

#include "common_api/comm_data.h"
#include "config_store/res_mgr.h"
#include "shared_controls/account_id_history.h"
#include "win32/listview.h"

namespace {

constexpr int kIdColumn = 1;
constexpr int kNameColumn = 2;

}  // namespace

CSearchAccountPopupList::CSearchAccountPopupList() : CDialog(IDD_SEARCH_ACCOUNT_POPUP, nullptr) {}

BOOL CSearchAccountPopupList::Create(CWnd* frame, CAccountIdSearch::LookupCallback lookedUp) {
  m_fnLookedUp = std::move(lookedUp);
  // The lambda holds this, so the object must stay at its address for as long as m_Search can call
  // back.
  m_Search.SetResultCallback([this](const std::vector<CAccountIdSearch::Account>& accounts) {
    Fill(accounts);
    ShowPageButtons();
  });
  return CDialog::Create(IDD_SEARCH_ACCOUNT_POPUP, frame);
}

BOOL CSearchAccountPopupList::OnInitDialog() {
  CDialog::OnInitDialog();
  m_List.SubclassDlgItem(IDC_SEARCH_ACCOUNT_LIST, this);
  m_List.SetExtendedStyle(LVS_EX_FULLROWSELECT);
  // Column 0 has no width and no text; the visible id and name are subitems 1 and 2, which
  // ChooseRow reads back.
  m_List.InsertColumn(0, u"", LVCFMT_LEFT, 0);
  m_List.InsertColumn(kIdColumn, u"", LVCFMT_LEFT, 90);
  m_List.InsertColumn(kNameColumn, u"", LVCFMT_LEFT, 150);
  SetLang();
  ShowPageButtons();
  return TRUE;
}

void CSearchAccountPopupList::SetLang() {
  if (GetSafeHwnd() == nullptr) return;
  const CCommData::ListColumnTexts lists{{&m_List, static_cast<int>(IDS_SEARCH_ACCOUNT_HEADINGS)}};
  CCommData::DialogControlI18nHelper(this, &lists);
}

void CSearchAccountPopupList::Fill(const std::vector<CAccountIdSearch::Account>& accounts) {
  m_List.DeleteAllItems();
  for (const auto& [id, name] : accounts) {
    const int row = m_List.InsertItem(m_List.GetItemCount(), u"");
    m_List.SetItemText(row, kIdColumn, id);
    m_List.SetItemText(row, kNameColumn, name);
  }
  // Without a mark, the next MoveSelection starts from one end of the new rows instead of from an
  // old position.
  m_List.SetSelectionMark(-1);
}

void CSearchAccountPopupList::ShowPageButtons() {
  const bool search = !m_bHistory;
  if (CWnd* prev = GetDlgItem(IDC_SEARCH_ACCOUNT_PREV))
    prev->ShowWindow(search && m_Search.HasPreviousPage() ? SW_SHOW : SW_HIDE);
  if (CWnd* next = GetDlgItem(IDC_SEARCH_ACCOUNT_NEXT))
    next->ShowWindow(search && m_Search.HasNextPage() ? SW_SHOW : SW_HIDE);
}

void CSearchAccountPopupList::OnTextChanged(const CString& text) {
  m_strText = text;
  m_bHistory = false;
  m_List.DeleteAllItems();
  m_Search.Search(text);
  ShowPageButtons();
}

void CSearchAccountPopupList::ShowHistory(const std::vector<CAccountIdSearch::Account>& accounts) {
  // The empty search goes first: rows its callback may deliver before it returns are then replaced
  // by the history.
  m_Search.Search(CString());
  m_bHistory = true;
  Fill(accounts);
  ShowPageButtons();
}

BOOL CSearchAccountPopupList::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED && (id == IDC_SEARCH_ACCOUNT_PREV || id == IDC_SEARCH_ACCOUNT_NEXT)) {
    const int step = id == IDC_SEARCH_ACCOUNT_NEXT ? CAccountIdSearch::kPageRows : -CAccountIdSearch::kPageRows;
    m_Search.SearchPage(m_Search.GetStartIndex() + step);
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

// A first step down marks row 0 and a first step up the last row; later steps stop at the ends.
// With 8 rows and no mark, step -1 gives row 7, and a further step of 1 is clamped to 7.
void CSearchAccountPopupList::MoveSelection(int step) {
  const int count = m_List.GetItemCount();
  if (count == 0) return;
  const int mark = m_List.GetSelectionMark();
  int row;
  if (mark < 0) {
    row = step > 0 ? 0 : count - 1;
  } else {
    row = std::clamp(mark + step, 0, count - 1);
  }
  m_List.SetSelectionMark(row);
  m_List.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  m_List.EnsureVisible(row, FALSE);
}

bool CSearchAccountPopupList::ChooseMarked() {
  const int mark = m_List.GetSelectionMark();
  // An emptied list fails this test too, since a mark from 0 up is not below a count of 0.
  if (mark < 0 || mark >= m_List.GetItemCount()) return false;
  ChooseRow(mark);
  return true;
}

void CSearchAccountPopupList::ChooseRow(int row) {
  const CString id = m_List.GetItemText(row, kIdColumn);
  // Picks from a search enter the history; picks from the history itself are not added again.
  if (!m_bHistory) AddAccountIdHistory(id, m_List.GetItemText(row, kNameColumn));
  LookUp(id);
}

void CSearchAccountPopupList::LookUp(const CString& id) {
  m_strText = id;
  m_Search.LookUp(id, m_fnLookedUp);
}
