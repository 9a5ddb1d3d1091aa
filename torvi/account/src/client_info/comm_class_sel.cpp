/*
 * Shows a modal grid of channels, each with its commission class, and lets the user pick another
 * class from a combo in the row. The caller supplies channels and classes by pointer before
 * DoModal. OnInitDialog builds columns, rows and choices, ApplyLanguage then sets the texts, and
 * OnClassChosen collects each choice by row in m_mapChosen without changing the channels.
 */
#include "account/client_info/comm_class_sel.h"

#include "account/client_info_records.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "module/account_module.h"
#include "module/account_strings.h"
#include "ui/grid/traits/grid_column_trait_qty_cell.h"
#include "win32/listview.h"
#include "win32/window_position.h"

IMPLEMENT_DYNAMIC(CCommClassSel, CDialog)

BEGIN_MESSAGE_MAP(CCommClassSel, CDialog)
  ON_WM_NCHITTEST()
  ON_MESSAGE(WM_GRID_NOTIFY_COMBO_ENDED, &CCommClassSel::OnClassChosen)
END_MESSAGE_MAP()

namespace {

constexpr COLORREF kOddRows = RGB(183, 196, 198);
constexpr COLORREF kEvenRows = RGB(225, 231, 232);
constexpr int kColumnWidth = 100;

}  // namespace

CCommClassSel::CCommClassSel(CWnd* parent) : CDialog(kTemplateId, parent) {}
CCommClassSel::~CCommClassSel() = default;

INT_PTR CCommClassSel::DoModal() {
  account::ScopedAccountResources resources;
  return CDialog::DoModal();
}

void CCommClassSel::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kList, m_listChannels);
  DDX_Control(pDX, kTitle, m_staticTitle);
}

BOOL CCommClassSel::OnInitDialog() {
  CDialog::OnInitDialog();
  {
    // The inner block gives the device context back as soon as the font is made. At 96 dpi the
    // height is 10 * 96 / 72, rounded to 13 pixels.
    CClientDC dc(&m_staticTitle);
    m_fontTitle.CreateFont(-MulDiv(10, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE,
                           DEFAULT_CHARSET, 0, 0, 0, 0, u"Arial");
  }
  m_staticTitle.SetFont(&m_fontTitle);

  const std::vector<CString> headings = account::SplitAccountText(account::LoadOwnAccountString(kHeadingsText));
  // A heading missing from the text becomes an empty one, so a short text cannot cause a read past
  // the end.
  const auto heading = [&headings](std::size_t i) { return i < headings.size() ? headings[i] : CString(); };
  m_listChannels.SetCellMargin(1.2);
  m_fontList.CreatePointFont(85, u"Arial");
  m_listChannels.SetFont(&m_fontList);
  m_listChannels.SetDefaultRowTrait();
  // Column 0 is a hidden label, so the visible columns start at 1 and heading 0 belongs to column
  // 1.
  m_listChannels.InsertHiddenLabelColumn();
  m_listChannels.InsertColumnTrait(1, heading(0).GetString(), LVCFMT_LEFT, kColumnWidth, 0, nullptr);
  // The combo is given this dialog as the window to notify, and its message arrives in
  // OnClassChosen.
  auto* combo = CGridColumnTraitNotifyCombo::CreateInstance(this);
  combo->SetStyle(combo->GetStyle() | CBS_DROPDOWNLIST);
  m_listChannels.InsertColumnTrait(2, heading(1).GetString(), LVCFMT_LEFT, kColumnWidth, 1, combo);
  if (m_pChannels != nullptr) {
    int row = 0;
    for (const AccountCommissionRow& channel : *m_pChannels) {
      // The channel is written twice: as the hidden label of the row, then in visible column 1.
      // The returned index is used for the cells, as the list decides where the row goes.
      const int at = m_listChannels.InsertItem(row, channel.ChannelText.GetString());
      m_listChannels.SetItemText(at, 1, channel.ChannelText.GetString());
      m_listChannels.SetItemText(at, 2, channel.CommissionClassID.GetString());
      ++row;
    }
    if (m_pClasses != nullptr) {
      int index = 0;
      // A choice's ID is its position in the classes, counted from 0.
      for (const CommissionClassRow& each : *m_pClasses) combo->AddItem(index++, each.CommissionClassID);
    }
  }
  m_listChannels.SetRowColor(kOddRows, kEvenRows);
  m_listChannels.FitAllColumns(TRUE);
  CenterWindow(CWnd::FromHandle(::GetDesktopWindow()));
  ::SetWindowPos(GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
  // The columns must exist by now, because ApplyLanguage stops at the grid's column count.
  ApplyLanguage();
  return TRUE;
}

// The title, the buttons and the headings in the UI language. (Their own texts, not those
// of their control IDs: IDOK and IDCANCEL name no text of this dialog alone.)
void CCommClassSel::ApplyLanguage() {
  m_staticTitle.SetWindowText(account::LoadAccountString(kTitleText));
  const std::vector<CString> buttons = account::SplitAccountText(account::LoadAccountString(kButtonsText));
  if (!buttons.empty()) SetDlgItemText(IDOK, buttons[0]);
  if (buttons.size() > 1) SetDlgItemText(IDCANCEL, buttons[1]);
  const std::vector<CString> headings = account::SplitAccountText(account::LoadAccountString(kHeadingsText));
  // The hidden column shifts everything by one: with three columns, only headings 0 and 1 are
  // used.
  for (std::size_t i = 0; i < headings.size() && static_cast<int>(i) + 1 < m_listChannels.GetColumnCount(); ++i) {
    // The first empty heading ends the loop, so that column and the ones after it keep the
    // headings they have.
    if (headings[i].IsEmpty()) break;
    m_listChannels.SetColumnHeading(static_cast<int>(i) + 1, headings[i]);
  }
  // The headings in this language may be wider than the texts.
  m_listChannels.FitAllColumns(TRUE);
}

LRESULT CCommClassSel::OnClassChosen(WPARAM wParam, LPARAM) {
  const int row = static_cast<int>(wParam);
  // The class is read from the cell, not from the message. Choosing again in a row replaces its
  // entry, and rows never touched have none.
  if (row >= 0 && row < m_listChannels.GetItemCount()) m_mapChosen[row] = m_listChannels.GetItemText(row, 2);
  return 0;
}

// The window can be dragged by its own surface, since every point of it counts as caption.
LRESULT CCommClassSel::OnNcHitTest(CPoint) { return HTCAPTION; }
