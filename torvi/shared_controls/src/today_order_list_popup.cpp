/*
 * Pops up a small list of choices for one grid cell and reports the pick. RefreshList builds the
 * rows from m_nListType and m_nAckOptions and sizes the window to them. A click hides the popup
 * and posts the choice, with the cell's row and column, to the grid's parent. Losing activation
 * also hides it, and resets the row number that m_pCurRow points to.
 */
#include "shared_controls/today_order_list_popup.h"

#include <iterator>

#include "base/logging.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "shared_controls/order_event_names.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/grid/traits/grid_column_trait_order_cells.h"
#include "win32/listview.h"

namespace {

constexpr int kValueColumn = 1;

}  // namespace

IMPLEMENT_DYNAMIC(CTodayOrderListPopup, CDialog)

BEGIN_MESSAGE_MAP(CTodayOrderListPopup, CDialog)
  ON_NOTIFY(NM_CLICK, IDC_TODAY_ORDER_LIST, &CTodayOrderListPopup::OnNMClickList)
  ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CTodayOrderListPopup::CTodayOrderListPopup(CWnd* pParent) : CDialog(IDD_TODAY_ORDER_LIST_POPUP, pParent) {}

CTodayOrderListPopup::~CTodayOrderListPopup() = default;

BOOL CTodayOrderListPopup::Create() {
  DCHECK(GetSafeHwnd() == nullptr) << "the owning cell trait creates its popup once";
  return CDialog::Create(IDD_TODAY_ORDER_LIST_POPUP, nullptr);
}

void CTodayOrderListPopup::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TODAY_ORDER_LIST, m_List);
}

BOOL CTodayOrderListPopup::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches m_List to its control; the list cannot be
  // set up before that.
  CDialog::OnInitDialog();
  m_List.SetCellMargin(1.2);
  m_List.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  m_List.InsertHiddenLabelColumn();
  m_List.InsertColumnTrait(kValueColumn, u"Value", LVCFMT_CENTER, 48, kValueColumn,
                           CGridColumnTraitStatusSel::CreateInstance(), nullptr);
  RefreshList();
  return TRUE;
}

CString CTodayOrderListPopup::GetStateText(int language, int entry) const { return OrderChoiceName(language, entry); }

// The hidden label column holds the key and the value column the text shown. A negative entry
// shows the key itself whatever the language, and negative data leaves the item data unset; "Ack
// it" does both.
void CTodayOrderListPopup::AddRow(const Row& row, int language) {
  const int index = m_List.InsertItem(m_List.GetItemCount(), row.key);
  const CString text = row.entry < 0 ? CString(row.key) : GetStateText(language, row.entry);
  m_List.SetItemText(index, kValueColumn, text);
  if (row.data >= 0) m_List.SetItemData(index, static_cast<DWORD_PTR>(row.data));
}

void CTodayOrderListPopup::RefreshList() {
  if (m_List.GetSafeHwnd() == nullptr) return;
  m_List.DeleteAllItems();
  const int language = CConfigData::GetInstance()->GetLangue();
  static constexpr Row kDone = {u"Done", 2, 2};
  static constexpr Row kStandby = {u"Standby", 3, 3};
  static constexpr Row kWaiting = {u"Waiting", 4, 4};
  switch (m_nListType) {
    case 0:
      AddRow({u"Inactive", 0, 1}, language);
      AddRow({u"Cancelled", 1, 0}, language);
      break;
    case 1:
      // m_nAckOptions 0 gives Done, Standby and Waiting; 1 gives Done and Standby; 2 gives Done
      // and Waiting; 3 gives Waiting alone.
      if (m_nAckOptions != 3) AddRow(kDone, language);
      if (m_nAckOptions == 0 || m_nAckOptions == 1) AddRow(kStandby, language);
      if (m_nAckOptions != 1) AddRow(kWaiting, language);
      break;
    case 3:
      AddRow({u"Queue", 7, 7}, language);
      AddRow({u"Cancelled", 8, 0}, language);
      break;
    case 4:
      AddRow({u"Ack it", -1, -1}, language);
      break;
    default:
      break;
  }
  m_List.FitAllColumns(TRUE);
  // With full-row selection a row is selected over its whole width: its bounds.
  CRect rowBounds;
  m_List.GetItemRect(0, &rowBounds, LVIR_BOUNDS);
  CRect window;
  GetWindowRect(&window);
  const int rows = m_List.GetItemCount();
  // Each row counts one pixel more than its bounds, except the last: 3 rows of 20 give 3 * 21 - 1
  // = 62.
  const int height = rows * (rowBounds.Height() + 1) - 1;
  const int width = rowBounds.Width();
  m_List.MoveWindow(0, 0, width, height);
  MoveWindow(window.left, window.top, width, height);
}

// With m_nAckOptions 2 the rows are Done and Waiting, so row 1 gives 2; with 0 or 1 it is Standby
// and gives 1. A click on empty space has row -1 and gives -1.
int CTodayOrderListPopup::ChoiceOf(int row) const {
  if (row == 0) return 0;
  if (row == 2) return 2;
  if (row != 1) return -1;
  if (m_nAckOptions == 0 || m_nAckOptions == 1) return 1;
  return m_nAckOptions == 2 ? 2 : -1;
}

void CTodayOrderListPopup::OnNMClickList(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  ShowWindow(SW_HIDE);
  const int row = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR)->iItem;
  // Row 1 of a list whose second row is "Waiting" means 2, as "Waiting" does elsewhere.
  const int choice = ChoiceOf(row);
  if (m_hGrid == nullptr) return;
  // The choice is posted, so this handler returns before the receiver acts on it. Row and column
  // travel as 16-bit words in one LPARAM, and a choice of -1 is posted as well.
  const HWND target = ::GetParent(m_hGrid);
  ::PostMessage(target, WM_ORDER_CELL_CHOICE, static_cast<WPARAM>(choice),
                MAKELPARAM(static_cast<WORD>(m_nRow), static_cast<WORD>(m_nColumn)));
}

void CTodayOrderListPopup::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
  CDialog::OnActivate(nState, pWndOther, bMinimized);
  if (nState != WA_INACTIVE) return;
  ShowWindow(SW_HIDE);
  // m_pCurRow points to a number kept elsewhere, which must outlive the popup's use of it; -1
  // means no row. The grid is then repainted to match.
  if (m_pCurRow != nullptr) *m_pCurRow = -1;
  if (m_hGrid != nullptr) ::InvalidateRect(m_hGrid, nullptr, TRUE);
}
