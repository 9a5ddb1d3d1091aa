/*
 * Shows a topmost modal list of "id|name" rows and records the one the user selects. The title,
 * the rows and the mode have to be set before DoModal, because OnInitDialog reads them to build
 * the grid and then puts the headings of the current language on it. Selecting a row stores its
 * texts in the chosen members and enables OK, and a click beside the rows disables OK again.
 */
#include "account/client_info/client_info_sel.h"

#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "module/account_module.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/panes/lang_text_reload.h"
#include "win32/listview.h"
#include "win32/window_position.h"

IMPLEMENT_DYNAMIC(CClientInfoSel, CDialog)

BEGIN_MESSAGE_MAP(CClientInfoSel, CDialog)
  ON_WM_NCHITTEST()
  ON_NOTIFY(LVN_ITEMCHANGED, CClientInfoSel::kList, &CClientInfoSel::OnItemChanged)
  ON_NOTIFY(NM_CLICK, CClientInfoSel::kList, &CClientInfoSel::OnListClick)
  ON_BN_CLICKED(CClientInfoSel::kOk, &CClientInfoSel::OnOkClicked)
  ON_BN_CLICKED(CClientInfoSel::kCancel, &CClientInfoSel::OnCancelClicked)
END_MESSAGE_MAP()

namespace {

constexpr COLORREF kOddRows = RGB(225, 231, 232);
constexpr COLORREF kEvenRows = RGB(183, 196, 198);

// Token `index` of a "|" list; empty when there is none.
CString Token(const CString& text, int index) {
  int at = 0;
  // For "7|Lee" and index 1, the first pass ends at the bar in position 1, and the second takes
  // positions 2 to 4, "Lee". The <= lets an empty last token count as a token.
  for (int i = 0; at <= text.GetLength(); ++i) {
    int end = text.Find(u'|', at);
    if (end < 0) end = text.GetLength();
    if (i == index) return text.Mid(at, end - at);
    at = end + 1;
  }
  return CString();
}

}  // namespace

CClientInfoSel::CClientInfoSel(CWnd* parent) : CDialog(kTemplateId, parent) {}
CClientInfoSel::~CClientInfoSel() = default;

INT_PTR CClientInfoSel::DoModal() {
  account::ScopedAccountResources resources;
  return CDialog::DoModal();
}

void CClientInfoSel::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kList, m_List);
}

BOOL CClientInfoSel::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(kTitle, m_strTitle);
  CWnd* title = GetDlgItem(kTitle);
  CClientDC dc(title);
  // Ten points at 96 dpi give a height of -13, where the minus sign asks for character height.
  m_fontTitle.CreateFont(-MulDiv(10, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE,
                         DEFAULT_CHARSET, 0, 0, 0, 0, u"Arial");
  title->SetFont(&m_fontTitle);
  // In any other mode the list gets no columns and no rows here.
  if (m_nMode == 0) FillList();
  GetDlgItem(kOk)->EnableWindow(FALSE);
  CenterWindow(CWnd::FromHandle(::GetDesktopWindow()));
  ::SetWindowPos(GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
  // Comes after FillList, since the headings are set on columns that must already exist.
  ApplyLanguage();
  return TRUE;
}

void CClientInfoSel::FillList() {
  m_List.SetRedraw(FALSE);
  m_List.SetCellMargin(1.2);
  m_List.SetDefaultRowTrait();
  m_List.InsertHiddenLabelColumn();
  m_List.InsertColumnTrait(1, u"User ID", LVCFMT_LEFT, 20, 0, new CGridColumnTraitText);
  m_List.InsertColumnTrait(2, u"Name", LVCFMT_LEFT, 20, 1, new CGridColumnTraitText);
  m_List.SetRowColor(kOddRows, kEvenRows);
  for (const CString& text : m_vecRows) {
    const CString id = Token(text, 0);
    const int row = m_List.InsertItem(m_List.GetItemCount(), id.GetString());
    // A row the control refuses is skipped and the rest still go in.
    if (row < 0) continue;
    m_List.SetItemText(row, 1, id.GetString());
    m_List.SetItemText(row, 2, Token(text, 1).GetString());
  }
  m_List.SetRedraw(TRUE);
  m_List.FitAllColumns(TRUE);
}

void CClientInfoSel::ApplyLanguage() {
  CLangTextReload().Reload(this);
  const CString headings = CLangTextReload::LoadText(kHeadingsText);
  // Column 0 is the hidden label, so column 1 takes token 0. The first empty token ends the loop,
  // and later columns keep their headings.
  for (int column = 1; column < m_List.GetColumnCount(); ++column) {
    const CString heading = Token(headings, column - 1);
    if (heading.IsEmpty()) break;
    m_List.SetColumnHeading(column, heading);
  }
  // The headings in this language may be wider than the texts.
  m_List.FitAllColumns(TRUE);
}

void CClientInfoSel::OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* change = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
  // The notification also comes when a row loses its selection, so only a change that sets
  // LVIS_SELECTED counts.
  if (change->iItem < 0 || (change->uNewState & LVIS_SELECTED) == 0) return;
  m_strChosenId = m_List.GetItemText(change->iItem, 1);
  m_strChosenName = m_List.GetItemText(change->iItem, 2);
  // FillList creates columns 0 to 2, a count of 3, so with its grid the third text is empty.
  m_strChosenThird = m_List.GetColumnCount() > 3 ? m_List.GetItemText(change->iItem, 3) : CString();
  SetDlgItemText(kChosenId, m_strChosenId);
  GetDlgItem(kOk)->EnableWindow(TRUE);
}

void CClientInfoSel::OnListClick(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  // An index of -1 means that the click hit no row.
  if (reinterpret_cast<NMITEMACTIVATE*>(pNMHDR)->iItem != -1) return;
  SetDlgItemText(kChosenId, u"");
  GetDlgItem(kOk)->EnableWindow(FALSE);
}

// Windows takes the dialog's own surface for a title bar, so it can be dragged wherever no child
// control lies.
LRESULT CClientInfoSel::OnNcHitTest(CPoint) { return HTCAPTION; }
