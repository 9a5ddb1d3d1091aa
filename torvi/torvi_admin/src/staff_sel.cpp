/*
 * Runs two dialogs: one picks a team user from a paged list, the other asks for a new team's name.
 * CStaffSel copies the directory's matching users into m_Candidates when it opens; that vector
 * then feeds the pages and the check on OK, so later directory changes are not seen. A click or
 * typing sets the chosen id, and OnOK accepts it only if it belongs to a candidate. CTeamDuplicate
 * keeps its OK button disabled while the name is empty.
 */
#include "admin/staff_sel.h"

#include <string>

#include "admin/admin_texts.h"
#include "admin/admin_windows.h"
#include "config_store/config_data.h"
#include "mfc/controls.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "ui/grid/traits/grid_column_trait_xp_font.h"
#include "win32/gdi.h"
#include "win32/listview.h"
#include "win32/message_box.h"
#include "win32/system_metrics.h"
#include "win32/window_position.h"

namespace {

constexpr UINT kHeadingsText = 44057;
constexpr UINT kInvalidText = 44177;
constexpr UINT kErrorText = 44120;

}  // namespace

IMPLEMENT_DYNAMIC(CStaffSel, CDialog)

BEGIN_MESSAGE_MAP(CStaffSel, CDialog)
  ON_WM_NCHITTEST()
  ON_CBN_SELCHANGE(CStaffSel::kPages, &CStaffSel::OnPageChanged)
  ON_NOTIFY(NM_CLICK, CStaffSel::kList, &CStaffSel::OnClickList)
  ON_BN_CLICKED(CStaffSel::kOk, &CStaffSel::OnOkButton)
  ON_BN_CLICKED(CStaffSel::kCancel, &CStaffSel::OnCancelButton)
END_MESSAGE_MAP()

CStaffSel::CStaffSel(CWnd* pParent) : CDialog(kTemplateId, pParent) {}

void CStaffSel::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kList, m_List);
  // Keeps the chosen id and the edit box in step: UpdateData(FALSE) shows a clicked row's id,
  // UpdateData(TRUE) reads what was typed.
  DDX_Text(pDX, kEdit, m_strChosenID);
}

BOOL CStaffSel::OnInitDialog() {
  CDialog::OnInitDialog();
  CenterWindow();
  ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
  if (auto* edit = static_cast<CEdit*>(GetDlgItem(kEdit))) edit->SetLimitText(19);
  admin::CreateBoldCaptionFont(*this, m_LabelFont);
  if (CWnd* heading = GetDlgItem(kHeading)) heading->SetFont(&m_LabelFont);

  m_List.m_bCellEdit = false;
  m_List.SetCellMargin(1.2);
  m_List.SendMessage(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(::GetSysColor(COLOR_BTNFACE)));
  m_List.SetHeaderColors(RGB(102, 102, 102), RGB(255, 255, 255));
  // Column 0 carries the user id as the row's label and the displayed data starts at column 1, so
  // OnClickList reads the id from column 0.
  m_List.InsertHiddenLabelColumn();
  m_List.InsertColumnTrait(1, u"USER ID", LVCFMT_CENTER, 20, 1, CGridColumnTraitXpFont::CreateInstance());
  m_List.InsertColumnTrait(2, u"NAME", LVCFMT_CENTER, 20, 2, CGridColumnTraitXpFont::CreateInstance());
  m_List.InsertColumnTrait(3, u"TITLE", LVCFMT_LEFT, -1, 3, nullptr);
  m_List.SetRowColor(RGB(204, 204, 204), RGB(153, 153, 153));
  m_List.FitAllColumns(FALSE);

  m_Candidates.clear();
  // Without a directory or a matching user there are no pages, and no id can pass OnOK.
  if (m_pDirectory != nullptr) {
    for (const auto& [id, user] : *m_pDirectory) {
      if (user.BelongsTo(m_strTeamID)) m_Candidates.push_back(user);
    }
  }
  if (!m_Candidates.empty()) {
    SetRedraw(FALSE);
    if (auto* pages = static_cast<CComboBox*>(GetDlgItem(kPages))) {
      admin::FillPageSelector(*pages, admin::PageCount(m_Candidates.size(), kPerPage));
    }
    ShowPage(0);
    m_List.FitAllColumns(TRUE);
    SetRedraw(TRUE);
    Invalidate();
  }
  admin::ApplyControlTexts(*this, true);
  // The columns have to exist before their headings can be replaced; parts missing from the text
  // leave the built-in English.
  admin::SetHeadingsFromText(m_List, admin::LanguageText(kHeadingsText), 3);
  m_List.CreateViewListFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  // The new font changes text widths, so the columns are fitted again.
  m_List.FitAllColumns(FALSE);
  return TRUE;
}

void CStaffSel::ShowPage(int page) {
  m_List.SetRedraw(FALSE);
  m_List.DeleteAllItems();
  // With 20 per page and 45 candidates, page 2 runs from index 40 to 44; the size test ends the
  // short last page.
  const std::size_t first = static_cast<std::size_t>(page) * kPerPage;
  for (std::size_t at = first; at < m_Candidates.size() && at < first + kPerPage; ++at) {
    const TeamUserRecord& user = m_Candidates[at];
    const int row = m_List.InsertItem(m_List.GetItemCount(), user.user_id.GetString());
    if (row < 0) continue;
    m_List.SetItemText(row, 1, user.user_id);
    m_List.SetItemText(row, 2, user.name);
    m_List.SetItemText(row, 3, user.title);
  }
  m_List.SetRedraw(TRUE);
  for (int column = 1; column <= 3; ++column) m_List.SetColumnWidthAuto(column, TRUE, TRUE);
}

void CStaffSel::OnPageChanged() {
  auto* pages = static_cast<CComboBox*>(GetDlgItem(kPages));
  if (pages == nullptr || pages->GetCurSel() < 0) return;
  ShowPage(pages->GetCurSel());
}

void CStaffSel::OnClickList(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
  // A click outside the rows reports item -1 and clears the chosen id.
  m_strChosenID = click->iItem >= 0 ? m_List.GetItemText(click->iItem, 0) : CString();
  UpdateData(FALSE);
}

void CStaffSel::OnOK() {
  UpdateData(TRUE);
  // The id may belong to a candidate on any page, not just the one displayed. Without a match the
  // dialog stays open after the message.
  for (const TeamUserRecord& user : m_Candidates) {
    if (user.user_id == m_strChosenID) {
      EndDialog(IDOK);
      return;
    }
  }
  MessageBox(admin::LanguageTextOr(kInvalidText, u"Invalid UserID").GetString(),
             admin::LanguageTextOr(kErrorText, u"Error").GetString(), MB_OK);
}

// The dialog counts as title bar throughout, so it can be dragged by any part not covered by a
// control.
LRESULT CStaffSel::OnNcHitTest(CPoint) { return HTCAPTION; }

// The team name dialog ---------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CTeamDuplicate, CDialog)

BEGIN_MESSAGE_MAP(CTeamDuplicate, CDialog)
  ON_EN_CHANGE(CTeamDuplicate::kEdit, &CTeamDuplicate::OnNameChanged)
END_MESSAGE_MAP()

CTeamDuplicate::CTeamDuplicate(CWnd* pParent) : CDialog(kTemplateId, pParent) {}

void CTeamDuplicate::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kEdit, m_strName);
}

BOOL CTeamDuplicate::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(admin::LanguageTextOr(44373, u"Duplicate"));
  if (auto* edit = static_cast<CEdit*>(GetDlgItem(kEdit))) edit->SetLimitText(kMaxName);
  if (CWnd* prompt = GetDlgItem(kPrompt))
    prompt->SetWindowText(admin::LanguageTextOr(44377, u"Please input the name of the new team"));
  // The standard button ids differ from the staff dialog's kOk and kCancel, whose numbers are also
  // the text ids, so those are passed instead.
  if (CWnd* ok = GetDlgItem(IDOK)) ok->SetWindowText(admin::LanguageTextOr(CStaffSel::kOk, u"OK"));
  if (CWnd* cancel = GetDlgItem(IDCANCEL)) cancel->SetWindowText(admin::LanguageTextOr(CStaffSel::kCancel, u"CANCEL"));
  // Sets the OK button's first state, as no change notification need have come yet.
  OnNameChanged();
  return TRUE;
}

void CTeamDuplicate::OnNameChanged() {
  UpdateData(TRUE);
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(m_strName.IsEmpty() ? FALSE : TRUE);
}
