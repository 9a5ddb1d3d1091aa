/*
 * Shows small pop-up windows with a one-column list of choices, and reports the row that was
 * clicked. A fill call of the derived class picks the rows; FillRows stores each row's value as
 * item data and fits the window to the list. A click hides the pop-up and hands that value to the
 * derived class's OnOptionClicked, which posts a message to the parent of the owner window or
 * calls the cell it was built with. Losing activation hides the pop-up too, writes -1 to the
 * result and repaints the owner.
 */
#include "account/client_info_option_popups.h"

#include "account/account_status_cells.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "module/account_strings.h"
#include "win32/listview.h"
#include "win32/window.h"

namespace {

// Column 0 is the hidden label column, which OnInitDialog inserts first.
constexpr int kOptionColumn = 1;
constexpr int kOptionColumnWidth = 60;
constexpr int kNarrowestOption = 62;
// A COLORREF keeps red in its lowest byte, so 0x9595FF is a light red and 0x0000FF a pure red.
constexpr COLORREF kOddRows = 0x9595FF;
constexpr COLORREF kEvenRows = 0x0000FF;

// The option texts and the values they stand for.
constexpr UINT kActiveText = 1298;
constexpr UINT kAllOffText = 1329;
constexpr UINT kNoOpenText = 1330;
constexpr UINT kNoBuySellText = 1331;
constexpr UINT kOffText = 1332;
constexpr UINT kSuspendedText = 1679;
constexpr UINT kOnText = 11787;
constexpr UINT kYesText = 11789;
constexpr UINT kNoText = 11790;
constexpr unsigned kActive = 1;
constexpr unsigned kOff = 2;
constexpr unsigned kNoBuySell = 5;
constexpr unsigned kNoOpen = 6;
constexpr unsigned kAllOff = 7;
constexpr unsigned kSuspended = 8;
// The state buttons whose "on" reads ON, and the one whose states read YES and NO.
constexpr int kTradeMailButton = 11179;
constexpr int kNoticeAeButton = 11180;
constexpr int kClientNoticeButton = 11811;
constexpr int kEkycButton = 11183;

using Rows = std::vector<std::pair<CString, unsigned>>;

std::pair<CString, unsigned> Row(UINT text, unsigned value) { return {account::LoadAccountString(text), value}; }

// Offers the states an account can be moved to, never the one it is in. Off is not among the
// choices for any state, and from 5 or 6 there is no way to suspended. Other values, 0 included,
// give no rows, which makes FillRows shrink the window to nothing.
Rows AccountControlRows(unsigned current) {
  switch (current) {
    case 1:
      return {Row(kNoOpenText, kNoOpen), Row(kNoBuySellText, kNoBuySell), Row(kAllOffText, kAllOff),
              Row(kSuspendedText, kSuspended)};
    case 2:
      return {Row(kActiveText, kActive), Row(kNoOpenText, kNoOpen), Row(kNoBuySellText, kNoBuySell),
              Row(kAllOffText, kAllOff), Row(kSuspendedText, kSuspended)};
    case 5:
      return {Row(kActiveText, kActive), Row(kNoOpenText, kNoOpen), Row(kAllOffText, kAllOff)};
    case 6:
      return {Row(kActiveText, kActive), Row(kNoBuySellText, kNoBuySell), Row(kAllOffText, kAllOff)};
    case 7:
      return {Row(kActiveText, kActive), Row(kNoOpenText, kNoOpen), Row(kNoBuySellText, kNoBuySell),
              Row(kSuspendedText, kSuspended)};
    case 8:
      return {Row(kActiveText, kActive), Row(kNoOpenText, kNoOpen), Row(kNoBuySellText, kNoBuySell),
              Row(kAllOffText, kAllOff)};
    default:
      return {};
  }
}

// Gives one row, the opposite of the current state: 0 counts as off and anything else as on. For
// kEkycButton, 0 offers kYesText with value 1, and 1 offers kNoText with value 2.
Rows StateButtonRows(unsigned current, int controlId) {
  if (current == 0) {
    if (controlId == kTradeMailButton || controlId == kNoticeAeButton || controlId == kClientNoticeButton) {
      return {Row(kOnText, kActive)};
    }
    return {Row(controlId == kEkycButton ? kYesText : kActiveText, kActive)};
  }
  return {Row(controlId == kEkycButton ? kNoText : kOffText, kOff)};
}

}  // namespace

IMPLEMENT_DYNAMIC(CActiveOptionList, CGridTorviList)
IMPLEMENT_DYNAMIC(CFailCountOptionList, CActiveOptionList)

BEGIN_MESSAGE_MAP(CActiveOptionList, CGridTorviList)
  ON_NOTIFY_REFLECT_EX(LVN_BEGINDRAG, &CActiveOptionList::OnBeginDrag)
END_MESSAGE_MAP()

BOOL CActiveOptionList::OnBeginDrag(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  *pResult = 0;
  // TRUE ends the handling here, so the parent never hears of the drag.
  return TRUE;
}

IMPLEMENT_DYNAMIC(CClientInfoPopupBase, CDialog)

BEGIN_MESSAGE_MAP(CClientInfoPopupBase, CDialog)
  ON_NOTIFY(NM_CLICK, CClientInfoActiveOff::kListId, &CClientInfoPopupBase::OnNMClickList)
  ON_NOTIFY(NM_CLICK, CClientInfoFailCountReset::kListId, &CClientInfoPopupBase::OnNMClickList)
  ON_WM_ACTIVATE()
  ON_WM_SIZE()
END_MESSAGE_MAP()

CClientInfoPopupBase::CClientInfoPopupBase(UINT templateId, UINT listId)
    : CDialog(templateId, nullptr), m_nListId(listId) {}

CClientInfoPopupBase::~CClientInfoPopupBase() = default;

// m_pList is followed without a test, so a derived constructor has to set it before the dialog is
// created.
void CClientInfoPopupBase::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, static_cast<int>(m_nListId), *m_pList);
}

BOOL CClientInfoPopupBase::OnInitDialog() {
  CDialog::OnInitDialog();
  CGridTorviList& list = *m_pList;
  list.SetExtendedStyle(list.GetExtendedStyle() & ~static_cast<DWORD>(LVS_EX_GRIDLINES));
  list.SetCellMargin(1.2);
  // Has to come before the option column, which would otherwise not get index 1.
  list.InsertHiddenLabelColumn();
  list.SetDefaultRowTrait();
  list.InsertColumnTrait(kOptionColumn, u"", LVCFMT_CENTER, kOptionColumnWidth, 0, MakeOptionTrait());
  list.SetRowColor(kOddRows, kEvenRows);
  CRect client;
  GetClientRect(&client);
  list.MoveWindow(0, 0, client.Width(), client.Height());
  return TRUE;
}

// Zero as long as the list has no window, so callers may ask before the pop-up is created.
int CClientInfoPopupBase::GetRowCount() const {
  return m_pList->GetSafeHwnd() != nullptr ? m_pList->GetItemCount() : 0;
}

CString CClientInfoPopupBase::GetRowText(int row) const {
  return m_pList->GetSafeHwnd() != nullptr ? m_pList->GetItemText(row, kOptionColumn) : CString();
}

void CClientInfoPopupBase::FillRows(const std::vector<std::pair<CString, unsigned>>& rows) {
  CGridTorviList& list = *m_pList;
  if (list.GetSafeHwnd() == nullptr) return;
  list.DeleteAllItems();
  for (size_t i = 0; i < rows.size(); ++i) {
    // The text goes into the hidden column as well as the visible one. The value travels as item
    // data, and OnNMClickList reads it back from there.
    const int row = list.InsertItem(static_cast<int>(i), rows[i].first.GetString());
    if (row < 0) continue;
    list.SetItemText(row, kOptionColumn, rows[i].first.GetString());
    list.SetItemData(row, rows[i].second);
  }
  // Measured after the rows are in: the column fits the widest text but never drops below 62, so a
  // text that needs 48 still gets 62.
  list.SetColumnWidth(kOptionColumn, LVSCW_AUTOSIZE);
  if (list.GetColumnWidth(kOptionColumn) < kNarrowestOption) list.SetColumnWidth(kOptionColumn, kNarrowestOption);
  int width = 0;
  int height = 0;
  CRect cell;
  // The first cell stands for all rows: 5 rows with a cell height of 20 make a window 100 high.
  // Without rows both sizes stay 0.
  if (!rows.empty() && list.GetCellRect(0, kOptionColumn, LVIR_BOUNDS, cell)) {
    width = cell.Width();
    height = cell.Height() * static_cast<int>(rows.size());
  }
  SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  list.Invalidate();
}

void CClientInfoPopupBase::OnNMClickList(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const int row = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR)->iItem;
  // Hidden before the row is tested, so a click on empty space, which reports row -1, also closes
  // the pop-up without choosing anything.
  ShowWindow(SW_HIDE);
  if (row < 0 || row >= GetRowCount()) return;
  OnOptionClicked(static_cast<unsigned>(m_pList->GetItemData(row)));
}

void CClientInfoPopupBase::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
  CDialog::OnActivate(nState, pWndOther, bMinimized);
  if (nState != WA_INACTIVE) return;
  // The flags keep place, size and order, so the zeros have no effect and the call only hides the
  // window.
  SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
  if (m_pResult != nullptr) *m_pResult = -1;
  if (m_hOwner != nullptr) ::InvalidateRect(m_hOwner, nullptr, TRUE);
}

void CClientInfoPopupBase::OnSize(UINT nType, int cx, int cy) {
  CDialog::OnSize(nType, cx, cy);
  // The first WM_SIZE can arrive before the list has its window.
  if (m_pList->GetSafeHwnd() != nullptr) m_pList->MoveWindow(0, 0, cx, cy);
}

// --- The option pop-up ------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CClientInfoActiveOff, CClientInfoPopupBase)

CClientInfoActiveOff::CClientInfoActiveOff(int controlId, CWnd* /*pParent*/)
    : CClientInfoPopupBase(kTemplate, kListId), m_nControlId(controlId) {
  // Set in the body, since the member list is constructed only after the base class.
  m_pList = &m_List;
}

CClientInfoActiveOff::~CClientInfoActiveOff() = default;

CGridColumnTrait* CClientInfoActiveOff::MakeOptionTrait() { return new CGridColumnTraitActiveOffCell; }

void CClientInfoActiveOff::FillOptionList(const unsigned* value) {
  const unsigned current = value != nullptr ? *value : 0;
  // The kind selects the set of rows; an unknown kind empties the list.
  switch (m_nKind) {
    case 0:
      FillRows(AccountControlRows(current));
      break;
    case 1:
      // States 2 and 7 count as off here and offer active; any other value, also the 0 that stands
      // for null, offers off.
      FillRows({current == 2 || current == 7 ? Row(kActiveText, kActive) : Row(kOffText, kOff)});
      break;
    case 2:
      FillRows(StateButtonRows(current, m_nControlId));
      break;
    default:
      FillRows({});
      break;
  }
}

void CClientInfoActiveOff::OnOptionClicked(unsigned value) {
  // The message goes to the parent of the owner, not to the owner. Without either one the choice
  // is dropped.
  const HWND target = m_hOwner != nullptr ? ::GetParent(m_hOwner) : nullptr;
  if (target == nullptr) return;
  // Kind 2 sends the button's id and not the value. The others pack the kind into the low word and
  // the value into the high word: kind 0 with value 7 gives 0x00070000.
  if (m_nKind == 2) {
    ::PostMessageW(target, WM_CLIENT_INFO_STATE_PICKED, 0, static_cast<LPARAM>(m_nControlId));
  } else {
    ::PostMessageW(target, WM_CLIENT_INFO_OPTION_PICKED, 0,
                   MAKELPARAM(static_cast<WORD>(m_nKind), static_cast<WORD>(value)));
  }
}

// --- The reset pop-up -------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CClientInfoFailCountReset, CClientInfoPopupBase)

CClientInfoFailCountReset::CClientInfoFailCountReset(CGridColumnTraitFailCountCell* cell)
    : CClientInfoPopupBase(kTemplate, kListId), m_pCell(cell) {
  m_pList = &m_List;
}

CClientInfoFailCountReset::~CClientInfoFailCountReset() = default;

CGridColumnTrait* CClientInfoFailCountReset::MakeOptionTrait() { return new CGridColumnTraitFailCountResetCell; }

// The row's value 1 is only a filler, because OnOptionClicked ignores it.
void CClientInfoFailCountReset::InitResetList(const unsigned* /*value*/) { FillRows({{CString(u"Reset"), 1}}); }

void CClientInfoFailCountReset::OnOptionClicked(unsigned /*value*/) {
  if (m_pCell != nullptr) m_pCell->OnResetChosen();
}
