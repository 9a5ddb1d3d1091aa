/*
 * Shows the positions in a list that stores no cell text of its own. The controller holds the
 * rows: SetItemCount tells the list how many there are, and each cell is fetched through
 * OnLvnGetdispinfo when the list asks for it. The row numbers of the list are therefore the
 * controller's indexes, both for painting and for collecting the dragged selection. Language and
 * font changes touch only the title, headings and widths.
 */
#include "margin_probe/position_query_value_dlg.h"

#include <boost/make_shared.hpp>

#include "config_store/config_data.h"
#include "margin_probe/preview_margin_control.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "module/margin_probe_ids.h"
#include "module/margin_probe_module.h"
#include "module/probe_text.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/grid/traits/grid_buy_or_sell_column_strategy.h"
#include "ui/grid/traits/grid_column_trait_order_cells.h"
#include "win32/listview.h"

using namespace margin_probe_ids;

namespace {

// Starts at 1 because column 0 is the hidden label column; the values are the list's subitem
// numbers, as CellText receives them.
enum PositionColumn { kSymbol = 1, kType, kOpenDate, kOpenTime, kBuySell, kOpenPrice, kQty, kPositionColumnCount };

// Kept in the order of PositionColumn and read at column - 1, so kSymbol (1) takes entry 0; a new
// column needs an entry in both.
constexpr const char16_t* kPositionHeadings[] = {u"Symbol",   u"Type",       u"Open Date", u"Open Time",
                                                 u"Buy/Sell", u"Open Price", u"Qty"};

CString CellText(const CPositionQueryValue& row, int column) {
  switch (column) {
    case kSymbol:
      return row.GetSymbol();
    case kType:
      return row.GetTypeText();
    case kOpenDate:
      return row.GetOpenDateText();
    case kOpenTime:
      return row.GetOpenTimeText();
    case kBuySell:
      return row.GetBuySellText();
    case kOpenPrice:
      return row.GetOpenPriceText();
    case kQty:
      return row.GetQtyText();
    default:
      return CString();
  }
}

}  // namespace

BEGIN_MESSAGE_MAP(CPositionQueryValueDlg, CDialog)
  ON_WM_SIZE()
  ON_NOTIFY(LVN_GETDISPINFOW, kPositionList, &CPositionQueryValueDlg::OnLvnGetdispinfo)
END_MESSAGE_MAP()

CPositionQueryValueDlg::CPositionQueryValueDlg(CPreviewMarginControl* controller, CWnd* parent)
    : CDialog(kPositionViewTemplate, parent), m_pController(controller) {}

CPositionQueryValueDlg::~CPositionQueryValueDlg() = default;

void CPositionQueryValueDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kPositionList, m_wndList);
}

BOOL CPositionQueryValueDlg::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches m_wndList to its window; the list calls
  // below need that done first.
  CDialog::OnInitDialog();
  m_wndList.SetCellMargin(1.2);
  m_wndList.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  m_wndList.SetRowColor(RGB(225, 231, 232), RGB(183, 196, 198));
  m_wndList.InsertHiddenLabelColumn();
  for (int column = kSymbol; column < kPositionColumnCount; ++column) {
    CGridColumnTrait* trait = nullptr;
    if (column == kBuySell) {
      trait = CGridColumnTraitStrategyRowColor<CGridColumnTraitText>::CreateInstance(
          boost::make_shared<CGridBuyOrSellColumnStrategy>());
    }
    m_wndList.InsertColumnTrait(column, kPositionHeadings[column - 1], LVCFMT_LEFT, -1, column - 1, trait);
  }
  m_wndList.FitAllColumns(TRUE);
  ModifyStyleEx(0, WS_EX_DLGMODALFRAME);
  UpdateTitle();
  DoSetLang();
  m_wndList.CreateViewListFont(static_cast<int>(CConfigData::GetInstance()->GetFontSizeString()));
  // Fitted again because DoSetLang and the new font can both change the width the text needs.
  m_wndList.FitAllColumns(FALSE);
  return TRUE;
}

// Hides the window instead of ending the dialog, so the list and its columns are still there when
// it is shown again.
void CPositionQueryValueDlg::OnCancel() { ShowWindow(SW_HIDE); }

// Empties the view only; the controller's rows are left as they are.
void CPositionQueryValueDlg::Clear() {
  UpdateTitle();
  m_wndList.SetItemCountEx(0, LVSICF_NOINVALIDATEALL);
  m_wndList.Invalidate();
}

void CPositionQueryValueDlg::SetItemCount(int count) {
  m_wndList.SetItemCountEx(count, LVSICF_NOINVALIDATEALL);
  // The flag above stops the list from repainting itself on a new count, so this call is what
  // makes it ask for the cells again, even when new rows come in the same number as the old.
  m_wndList.Invalidate();
  m_wndList.FitAllColumns(FALSE);
}

void CPositionQueryValueDlg::UpdateTitle() {
  CString title;
  title.Format(margin_probe::LoadProbeText(kPositionTitleText).GetString(),
               m_pController ? m_pController->GetAccount().GetString() : u"");
  SetWindowText(title);
}

// Takes the headings from one text, separated by "|" in column order. Tokenize skips empty pieces,
// so "A||B" would give B to the second column; each heading needs some text. With no text at all
// the present headings stay.
void CPositionQueryValueDlg::DoSetLang() {
  const CString text = margin_probe::LoadProbeText(kPositionHeadingsText);
  if (text.IsEmpty()) return;
  int position = 0;
  for (int column = kSymbol; column < kPositionColumnCount; ++column) {
    const CString name = text.Tokenize(u"|", position);
    m_wndList.SetColumnHeading(column, name);
    if (name.IsEmpty()) break;
  }
}

void CPositionQueryValueDlg::SetLang() {
  UpdateTitle();
  DoSetLang();
  m_wndList.OnLangChange();
}

void CPositionQueryValueDlg::SetFont(int size) {
  m_wndList.CreateViewListFont(size);
  m_wndList.FitAllColumns(FALSE);
}

void CPositionQueryValueDlg::OnCustomerSettingChange() { m_wndList.OnCustomSettingChange(); }

// Adds the selected rows to values, without clearing it, and only while the list is being dragged;
// at other times values is left untouched. A row the controller has no value for is left out.
void CPositionQueryValueDlg::GetSelectedValues(std::vector<boost::shared_ptr<const CPositionQueryValue>>& values) {
  if (!m_wndList.IsDraging() || m_pController == nullptr) return;
  for (int row = m_wndList.GetNextItem(-1, LVNI_SELECTED); row != -1; row = m_wndList.GetNextItem(row, LVNI_SELECTED)) {
    if (auto value = m_pController->GetPositionValue(row)) values.push_back(value);
  }
}

void CPositionQueryValueDlg::OnSize(UINT nType, int cx, int cy) {
  CDialog::OnSize(nType, cx, cy);
  // WM_SIZE can arrive before OnInitDialog has attached the list, when there is no window to
  // resize yet.
  if (m_wndList.GetSafeHwnd() == nullptr) return;
  CRect list;
  m_wndList.GetWindowRect(&list);
  ScreenToClient(&list);
  CRect client;
  GetClientRect(&client);
  // The top left corner stays and the list grows to the client area's bottom right: at (10, 30) in
  // a 400 by 300 client area it becomes 390 by 270.
  m_wndList.SetWindowPos(nullptr, 0, 0, client.right - list.left, client.bottom - list.top,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CPositionQueryValueDlg::OnLvnGetdispinfo(NMHDR* pNMHDR, LRESULT* pResult) {
  auto* info = reinterpret_cast<NMLVDISPINFOW*>(pNMHDR);
  *pResult = 0;
  // A missing controller or row yields an empty cell, so a paint request that outlives its rows is
  // still answered.
  const auto row = m_pController ? m_pController->GetPositionValue(info->item.iItem) : nullptr;
  margin_probe::PutCellText(info, row ? CellText(*row, info->item.iSubItem) : CString());
}
