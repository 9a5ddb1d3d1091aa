#include "ui/widgets/list_popup.h"

#include <cmath>
#include <cwchar>

#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "ui/grid/traits/grid_column_trait_trading_cells.h"
#include "ui/widgets/symbol_price_delta.h"
#include "widgets/widget_resource_ids.h"
#include "win32/tchar.h"

using namespace widget_ids;

namespace {

constexpr int kRows = 5;
constexpr int kValueColumn = 1;
constexpr double kPopupPriceEpsilon = 1e-7;

bool IsZero(double value) { return std::fabs(value) < kPopupPriceEpsilon; }

double ReadNumber(CString text) {
  text.Remove(u',');
  return _wtof(text);
}

}  // namespace

IMPLEMENT_DYNAMIC(CListPopup, CDialog)
IMPLEMENT_DYNAMIC(CListPopupEx, CListPopup)

BEGIN_MESSAGE_MAP(CListPopup, CDialog)
  ON_BN_CLICKED(kPickUpButton, &CListPopup::OnBnClickedUp)
  ON_BN_CLICKED(kPickDownButton, &CListPopup::OnBnClickedDown)
  ON_CONTROL(KPBN_REPEAT, kPickUpButton, &CListPopup::OnBtnUpKeepPressNotify)
  ON_CONTROL(KPBN_REPEAT, kPickDownButton, &CListPopup::OnBtnDownKeepPressNotify)
  ON_NOTIFY(LVN_BEGINDRAG, kPickList, &CListPopup::OnLvnBegindragListValue)
  ON_NOTIFY(NM_CLICK, kPickList, &CListPopup::OnNMClickListValue)
  ON_WM_ACTIVATE()
  ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

CListPopup::CListPopup(CWnd* pParent) : CDialog(kPickListTemplate, pParent) {}

CListPopup::~CListPopup() = default;

void CListPopup::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kPickList, m_List);
  DDX_Control(pDX, kPickUpButton, m_BtnUp);
  DDX_Control(pDX, kPickDownButton, m_BtnDown);
}

BOOL CListPopup::OnInitDialog() {
  CDialog::OnInitDialog();
  m_List.SetExtendedStyle(m_List.GetExtendedStyle() | LVS_EX_GRIDLINES);
  InitList();
  return TRUE;
}

void CListPopup::InitList() {
  m_List.SetCellMargin(1.2);
  CFont font;
  font.CreatePointFont(85, u"Arial");
  LOGFONTW logfont{};
  font.GetLogFont(&logfont);
  m_List.SetListFont(logfont);
  m_List.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  m_List.InsertHiddenLabelColumn();
  m_List.InsertColumnTrait(kValueColumn, u"Value", LVCFMT_CENTER, 48, kValueColumn,
                           CGridColumnTraitNormalPriceCell::CreateInstance());
  m_List.SetRowColor(m_RowColor, m_RowColor);
}

void CListPopup::SetDecAndTickPerPoint(int decimalPlaces, int ticksPerPoint) {
  m_nDecimalPlaces = decimalPlaces;
  m_nTicksPerPoint = ticksPerPoint;
}

void CListPopup::SetCell(const int& row, const int& column) {
  m_nCellRow = row;
  m_nCellColumn = column;
}

void CListPopup::SetColors(const unsigned long& color) {
  m_RowColor = static_cast<COLORREF>(color);
  if (m_List.GetSafeHwnd() != nullptr) m_List.SetRowColor(m_RowColor, m_RowColor);
}

int CListPopup::GetRowCount() const { return static_cast<int>(m_Prices.size()); }

CString CListPopup::GetRowText(int row) const {
  return m_List.GetSafeHwnd() != nullptr ? m_List.GetItemText(row, kValueColumn) : CString();
}

// --- Filling ------------------------------------------------------------------------------

CString CListPopup::PriceText(double price) {
  return CString(CConfigData::GetInstance()->DoubleToFraction(price, m_nTicksPerPoint, m_nDecimalPlaces, true).c_str());
}

double CListPopup::Step(double price, int ticks) const {
  for (; ticks > 0; --ticks) {
    price = SymbolPriceDelta(price, m_nTicksPerPoint, m_dTickPrice, m_nDecimalPlaces).NextPrice();
  }
  for (; ticks < 0; ++ticks) {
    price = SymbolPriceDelta(price, m_nTicksPerPoint, m_dTickPrice, m_nDecimalPlaces).PrevPrice();
  }
  return price;
}

double CListPopup::ReadPrice(const CString& text) {
  const double value = CConfigData::GetInstance()->FractionToDouble(text);
  // "98 31/32" reads as 98.96875: back to the decimal-coded 98.31 the steps work on.
  if (text.Find(u'/') < 0 || SymbolPriceDelta::IsDecimalTickPerPoint(m_nTicksPerPoint)) return value;
  const double whole = std::trunc(value);
  const double ticks = std::round((value - whole) * m_nTicksPerPoint);
  return whole + ticks / std::pow(10.0, m_nDecimalPlaces);
}

double CListPopup::RowNumber(int row) const {
  if (row < 0 || row >= GetRowCount()) return 0.0;
  if (m_nValueType == kPrices) return m_Prices[static_cast<size_t>(row)];
  return ReadNumber(GetRowText(row));
}

void CListPopup::SetRow(int row, double value, bool blank) {
  m_Prices[static_cast<size_t>(row)] = blank ? 0.0 : value;
  m_Blank[static_cast<size_t>(row)] = blank;
  CString text;
  if (!blank) {
    if (m_nValueType == kPrices) {
      text = PriceText(value);
    } else {
      text.Format(u"%d", static_cast<int>(value));
    }
  }
  m_List.SetItemText(row, kValueColumn, text);
}

void CListPopup::AppendRow(double value, bool blank) {
  const int row = m_List.InsertItem(m_List.GetItemCount(), u"");
  m_Prices.push_back(0.0);
  m_Blank.push_back(true);
  SetRow(row, value, blank);
}

void CListPopup::SetValueType(LPCWSTR text, const int& type) {
  m_nValueType = type;
  m_strLimit = text != nullptr ? CString(text) : CString();
  m_List.DeleteAllItems();
  m_Prices.clear();
  m_Blank.clear();
  if (IsZero(m_dTickPrice)) m_dTickPrice = std::pow(0.1, m_nDecimalPlaces);
  const double quantity = ReadNumber(m_strLimit);
  switch (type) {
    case kPrices:
      FillPrices(m_strLimit);
      return;
    case kQuantitiesBelow:
      m_bUpShown = FALSE;
      m_bDownShown = quantity > 6;
      m_strLimit.Format(u"%d", static_cast<int>(quantity - 1));
      FillQuantities(_wtoi(m_strLimit), _wtoi(m_strLimit));
      break;
    case kQuantitiesToZero:
      m_bUpShown = FALSE;
      m_bDownShown = quantity >= 5;
      m_strLimit.Format(u"%d", static_cast<int>(quantity));
      FillQuantities(_wtoi(m_strLimit), _wtoi(m_strLimit) + 1);
      break;
    case kFixedQuantities:
      m_bUpShown = FALSE;
      m_bDownShown = FALSE;
      m_strLimit = u"5";
      FillQuantities(5, 6);
      break;
    default:
      LayoutControls(false);
      return;
  }
  m_List.SetColumnWidth(kValueColumn, 52);
  LayoutControls(false);
}

void CListPopup::FillQuantities(int from, int count) {
  const int rows = m_nValueType == kFixedQuantities ? count : std::min(count, kRows);
  for (int i = 0; i < rows; ++i) AppendRow(from - i, false);
}

void CListPopup::FillPrices(const CString& text) {
  m_bUpShown = TRUE;
  m_bDownShown = TRUE;
  const double base = ReadPrice(text);
  const double minimum = m_dTickPrice;
  const double scale = std::pow(10.0, m_nDecimalPlaces);
  double values[kRows];
  for (int i = 0; i < kRows; ++i) {
    if (m_nPriceType == -1)
      values[i] = Step(base, kRows - 1 - i);
    else if (m_nPriceType == 1)
      values[i] = Step(base, -i);
    else
      values[i] = Step(base, 2 - i);
  }
  for (double value : values) {
    if (!m_bSwapSymbol && IsZero(value)) {
      AppendRow(0.0, true);
      m_bDownShown = FALSE;
      break;
    }
    if (m_nPriceType == 1 &&
        (std::trunc(value * scale + kPopupPriceEpsilon) < std::trunc(minimum * scale + kPopupPriceEpsilon) ||
         value <= 0)) {
      AppendRow(0.0, true);
      break;
    }
    AppendRow(value, false);
  }
  if (m_nPriceType != 1 && values[0] <= minimum + kPopupPriceEpsilon) m_bDownShown = FALSE;
  m_List.SetColumnWidth(kValueColumn, LVSCW_AUTOSIZE);
  if (m_List.GetColumnWidth(kValueColumn) < 66) m_List.SetColumnWidth(kValueColumn, 66);
  LayoutControls(true);
}

// --- Scrolling ------------------------------------------------------------------------------

void CListPopup::ShowButton(BOOL& shown, BOOL show, bool relayout) {
  if (shown == show) return;
  shown = show;
  if (relayout) LayoutControls(false);
}

void CListPopup::UpPrice() {
  const int count = GetRowCount();
  if (count == 0) return;
  const double minimum = m_dTickPrice + kPopupPriceEpsilon;
  const double top = RowNumber(0);
  const double bottom = RowNumber(count - 1);
  if (top <= minimum) m_bUpShown = TRUE;
  if (bottom <= minimum) m_bDownShown = TRUE;
  if (count < kRows) AppendRow(bottom, IsZero(bottom));
  m_List.SetRedraw(FALSE);
  for (int row = count - 1; row >= 0; --row) SetRow(row, Step(bottom, count - row), false);
  m_List.SetRedraw(TRUE);
  LayoutControls(true);
}

void CListPopup::DownPrice() {
  const int count = GetRowCount();
  if (count == 0) return;
  const double top = RowNumber(0);
  if (!m_bSwapSymbol && !(Step(top, -kRows) > kPopupPriceEpsilon)) return;
  m_List.SetRedraw(FALSE);
  for (int row = 0; row < count; ++row) SetRow(row, Step(top, -(row + 1)), false);
  m_List.SetRedraw(TRUE);
  if (!m_bSwapSymbol && RowNumber(count - 1) <= m_dTickPrice + kPopupPriceEpsilon) {
    m_bDownShown = FALSE;
    LayoutControls(true);
  }
}

void CListPopup::UpQuantity() {
  const int count = GetRowCount();
  if (count == 0) return;
  const double oldBottom = RowNumber(count - 1);
  for (int row = count - 1; row > 0; --row) SetRow(row, RowNumber(row - 1), false);
  SetRow(0, RowNumber(0) + 1, false);
  if (static_cast<int>(RowNumber(0)) == _wtoi(m_strLimit)) ShowButton(m_bUpShown, FALSE, true);
  const double floor = m_nValueType == kQuantitiesBelow ? 1 : 0;
  if (IsZero(oldBottom - floor)) ShowButton(m_bDownShown, TRUE, true);
}

void CListPopup::DownQuantity() {
  const int count = GetRowCount();
  if (count == 0) return;
  for (int row = 0; row < count - 1; ++row) SetRow(row, RowNumber(row + 1), false);
  SetRow(count - 1, RowNumber(count - 1) - 1, false);
  const double floor = m_nValueType == kQuantitiesBelow ? 1 : 0;
  if (RowNumber(count - 1) <= floor) ShowButton(m_bDownShown, FALSE, true);
  if (_wtoi(m_strLimit) >= RowNumber(0)) ShowButton(m_bUpShown, TRUE, true);
}

void CListPopup::OnBnClickedUp() {
  if (m_nValueType == kPrices)
    UpPrice();
  else if (m_nValueType == kQuantitiesBelow || m_nValueType == kQuantitiesToZero)
    UpQuantity();
}

void CListPopup::OnBnClickedDown() {
  if (m_nValueType == kPrices)
    DownPrice();
  else if (m_nValueType == kQuantitiesBelow || m_nValueType == kQuantitiesToZero)
    DownQuantity();
}

void CListPopup::OnBtnUpKeepPressNotify() {
  OnBnClickedUp();
  if (!m_bUpShown) m_BtnUp.Reset();
}

void CListPopup::OnBtnDownKeepPressNotify() {
  OnBnClickedDown();
  if (!m_bDownShown) m_BtnDown.Reset();
}

BOOL CListPopup::OnMouseWheel(UINT /*nFlags*/, short zDelta, CPoint /*pt*/) {
  if (zDelta < 0 && m_bDownShown) {
    const double fifth = RowNumber(kRows - 1);
    if (m_bSwapSymbol || fifth > 0) OnBnClickedDown();
    return TRUE;
  }
  if (zDelta > 0 && m_bUpShown) {
    OnBnClickedUp();
    return TRUE;
  }
  return FALSE;
}

// --- Picking and closing ------------------------------------------------------------------

void CListPopup::OnLvnBegindragListValue(NMHDR* /*pNMHDR*/, LRESULT* pResult) { *pResult = 1; }

void CListPopup::OnNMClickListValue(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const int row = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR)->iItem;
  if (row < 0 || row >= GetRowCount() || m_Blank[static_cast<size_t>(row)]) return;
  ShowWindow(SW_HIDE);
  OnPicked(row);
}

void CListPopup::OnPicked(int row) {
  const HWND target = m_hOwner != nullptr ? ::GetParent(m_hOwner) : nullptr;
  if (target == nullptr) return;
  const CString text = GetRowText(row);
  ::SendMessage(target, WM_LIST_POPUP_PICKED, reinterpret_cast<WPARAM>(text.GetString()),
                MAKELPARAM(m_nCellRow, m_nCellColumn));
}

void CListPopup::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
  CDialog::OnActivate(nState, pWndOther, bMinimized);
  if (nState != WA_INACTIVE) return;
  // Hidden without handing the activation to another window: the click elsewhere chose it.
  SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
  if (m_pCurPush != nullptr) *m_pCurPush = -1;
  if (m_hOwner != nullptr) {
    ::InvalidateRect(m_hOwner, nullptr, TRUE);
    ::UpdateWindow(m_hOwner);
  }
}

// --- Layout -------------------------------------------------------------------------------

void CListPopup::LayoutControls(bool shortCheck) {
  if (m_List.GetSafeHwnd() == nullptr) return;
  CRect rowRect;
  int width = m_List.GetColumnWidth(kValueColumn);
  int rowHeight = 0;
  if (m_List.GetItemCount() > 0 && m_List.GetItemRect(0, &rowRect, LVIR_BOUNDS)) {
    width = rowRect.Width();
    rowHeight = rowRect.Height();
  }
  // The list's border comes on top of its rows, or a scroll bar would cover the last one.
  CRect listWindow;
  CRect listClient;
  m_List.GetWindowRect(&listWindow);
  m_List.GetClientRect(&listClient);
  const int borderX = listWindow.Width() - listClient.Width();
  const int borderY = listWindow.Height() - listClient.Height();
  width += borderX;
  // With the short-list check a blank last row is left below the window's edge.
  int shownRows = m_List.GetItemCount();
  if (shortCheck && shownRows > 0 && m_Blank.back()) --shownRows;
  const int listHeight = rowHeight * m_List.GetItemCount() + borderY;
  int y = 0;
  m_BtnUp.ShowWindow(m_bUpShown ? SW_SHOW : SW_HIDE);
  if (m_bUpShown) {
    m_BtnUp.MoveWindow(-2, -1, width + 2, 22);
    y = 21;
  }
  m_List.MoveWindow(0, y, width, listHeight);
  y += rowHeight * shownRows + borderY;
  m_BtnDown.ShowWindow(m_bDownShown ? SW_SHOW : SW_HIDE);
  if (m_bDownShown) {
    m_BtnDown.MoveWindow(-2, y, width + 2, 21);
    y += 21;
  }
  const int height = y;
  CRect window;
  GetWindowRect(&window);
  CRect client;
  GetClientRect(&client);
  const int frameX = window.Width() - client.Width();
  const int frameY = window.Height() - client.Height();
  SetWindowPos(nullptr, 0, 0, width + frameX, height + frameY, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// --- CListPopupEx -----------------------------------------------------------------------------

CListPopupEx::CListPopupEx(boost::shared_ptr<CSubMenuCommandHandle> handler, CWnd* pParent)
    : CListPopup(pParent), m_Handler(handler) {}

void CListPopupEx::OnPicked(int row) {
  if (m_Handler) m_Handler->DoCommand(m_pOwnerGrid, CellRow(), CellColumn(), RowPrice(row));
}
