/*
 * Turns the texts shown in balance grids into text colours and fonts, and supplies rows of balance
 * texts for one kind of market. A strategy's ApplyRowColor fetches the drawn text of a cell, reads
 * the number it starts with and passes row and number to ColourOf, so colours follow what is on
 * screen and not the model. The row numbers in the colour rules are positions in the row tables,
 * here and in the pane that fills the grids; moving a row means moving its rule. The strategies
 * keep no state between calls.
 */
#include "account/balances/balance_task_cells.h"

#include <cfloat>
#include <cmath>
#include <cwchar>
#include <string>

#include "common_api/account_balance_collection.h"
#include "config_store/config_data.h"
#include "grid/traits/trait_drawing.h"
#include "mfc/message_map.h"
#include "module/account_strings.h"
#include "ui/grid/grid_drawn_cell_text.h"
#include "win32/input.h"

namespace balance_cells {

// Parsing stops at the first character that cannot belong to a number, so "-1,234.50" normally
// gives -1 and a text without a leading number gives 0. The colour rules need just the sign, so
// the result must not be used as the amount.
double LeadingNumber(const CString& text) {
  const std::wstring wide(text.GetString(), text.GetString() + text.GetLength());
  return std::wcstod(wide.c_str(), nullptr);
}

// Returns false and leaves logfont alone when no font was set. Otherwise the height is adjusted by
// one for languages 1 and 2 and then scaled, with the fraction cut off: a height of -13 becomes
// -12, and an increment of 1.5 makes that -18.
bool LabelFont(bool has_font, const LOGFONTW& font, LOGFONTW& logfont) {
  if (!has_font) return false;
  logfont = font;
  CConfigData* config = CConfigData::GetInstance();
  const int language = config->GetLangue();
  if (language == 1 || language == 2) logfont.lfHeight += 1;
  logfont.lfHeight = static_cast<LONG>(logfont.lfHeight * config->GetFontIncrement());
  return true;
}

}  // namespace balance_cells

namespace {

using balance_cells::kDefaultColour;
using balance_cells::kGreen;
using balance_cells::kRed;

// The common steps: an empty text leaves the colours alone. The text is the one the cell is
// drawn with, fetched once for the cell and its colour.
template <class Strategy>
void ColourByText(CGridListCtrlEx& owner, int nRow, int nCol, COLORREF& text) {
  // ColourOf sees only the leading number: "-1,234" arrives as -1, which is enough for a rule that
  // tests against zero.
  const CString cell = DrawnCellText(owner, nRow, nCol);
  if (cell.IsEmpty()) return;
  text = Strategy::ColourOf(nRow, balance_cells::LeadingNumber(cell));
}

// Zero keeps the default colour here and in BySign, as both comparisons are strict.
COLORREF RedBelowZero(double x) { return x < 0 ? kRed : kDefaultColour; }
COLORREF BySign(double x) { return x > 0 ? kGreen : x < 0 ? kRed : kDefaultColour; }

}  // namespace

// --- TaskPaneGridList ----------------------------------------------------------------------

// The grid has no run-time class of its own: this one names the list control as its base.
IMPLEMENT_DYNAMIC(TaskPaneGridList, CListCtrl)

BEGIN_MESSAGE_MAP(TaskPaneGridList, CGridListCtrlEx)
  ON_WM_VSCROLL()
END_MESSAGE_MAP()

void TaskPaneGridList::OnVScroll(UINT, UINT, CScrollBar*) {
  // Taking the focus ends an edit under way; no refit, unlike the grid's own handler.
  if (CWnd::GetFocus() != this) SetFocus();
  // Hands the scroll message to the list's default procedure. The repaint below has to come after
  // it, so that it draws the rows at their new place.
  Default();
  const bool left_down = (::GetKeyState(VK_LBUTTON) & 0x8000) != 0;
  // While the thumb is dragged without visual styles, the list moves pixels it has already drawn,
  // which can leave grid lines in the wrong place. The whole list is therefore redrawn at once,
  // without erasing.
  if (!UsingVisualStyle() && left_down && (GetExtendedStyle() & LVS_EX_GRIDLINES) != 0) {
    Invalidate(FALSE);
    UpdateWindow();
  }
}

// --- Label and value traits ------------------------------------------------------------------

bool CGridColumnTraitParam::UpdateFont(CGridListCtrlEx&, int, int, LOGFONTW& logfont) {
  return balance_cells::LabelFont(fontSet != 0, font, logfont);
}

// The same font rule as the parameter labels, so both label columns follow the language and the
// font increment alike.
bool CGridColumnTraitSymbolClass::UpdateFont(CGridListCtrlEx&, int, int, LOGFONTW& logfont) {
  return balance_cells::LabelFont(fontSet != 0, font, logfont);
}

void CGridColumnTraitAccountInfoValue::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  // Rows 2 to 4 of the account information are the margin level, the delta and the maximum margin,
  // and these are drawn as fractional figures. The other rows, and the drawing stages other than
  // item pre-paint, go to the plain text trait.
  const int row = grid_traits::RowOf(pLVCD);
  if (grid_traits::IsItemPrePaint(pLVCD) && row >= 2 && row <= 4) {
    CGridColumnTraitFractional::OnCustomDraw(owner, pLVCD, pResult);
    return;
  }
  CGridColumnTraitText::OnCustomDraw(owner, pLVCD, pResult);
}

// --- Row colour strategies -------------------------------------------------------------------

COLORREF CGridColumnAvailableTradeRowColorStrategy::ColourOf(int row, double x) {
  // Row 0 is the credit limit, red only below zero; row 1 is the buying power, which also turns
  // green above zero.
  if (row == 0) return RedBelowZero(x);
  if (row == 1) return BySign(x);
  return kDefaultColour;
}

void CGridColumnAvailableTradeRowColorStrategy::ApplyRowColor(CGridListCtrlEx& owner, int nRow, int nCol,
                                                              COLORREF& text, COLORREF&) {
  ColourByText<CGridColumnAvailableTradeRowColorStrategy>(owner, nRow, nCol, text);
}

// Rows 1 and 3, cash movement and net asset value, turn red below zero, and row 2, profit and
// loss, is coloured by sign. Row 4 is the margin call, where a positive amount is the bad news, so
// its test is reversed.
COLORREF CGridColumnCashBalanceListProfitLossRowColorStrategy::ColourOf(int row, double x) {
  switch (row) {
    case 1:
    case 3:
      return RedBelowZero(x);
    case 2:
      return BySign(x);
    case 4:
      return x > 0 ? kRed : kDefaultColour;
    default:
      return kDefaultColour;
  }
}

void CGridColumnCashBalanceListProfitLossRowColorStrategy::ApplyRowColor(CGridListCtrlEx& owner, int nRow, int nCol,
                                                                         COLORREF& text, COLORREF&) {
  ColourByText<CGridColumnCashBalanceListProfitLossRowColorStrategy>(owner, nRow, nCol, text);
}

COLORREF CGridColumnHKCashBalanceListProfitLossRowColorStrategy::ColourOf(int row, double x) {
  ClientGlobalFuturesProductFeature feature;
  // The feature writes the colour through an int pointer, so the value passes through int and
  // back; starting from the default keeps it defined in any case.
  int colour = static_cast<int>(kDefaultColour);
  feature.GetBalanceValueColor(row, x, &colour);
  return static_cast<COLORREF>(colour);
}

void CGridColumnHKCashBalanceListProfitLossRowColorStrategy::ApplyRowColor(CGridListCtrlEx& owner, int nRow, int nCol,
                                                                           COLORREF& text, COLORREF&) {
  ColourByText<CGridColumnHKCashBalanceListProfitLossRowColorStrategy>(owner, nRow, nCol, text);
}

// One rule for the whole margin grid, so the row is ignored.
COLORREF CGridColumnMarginRequestmentRowColorStrategy::ColourOf(int, double x) { return RedBelowZero(x); }

void CGridColumnMarginRequestmentRowColorStrategy::ApplyRowColor(CGridListCtrlEx& owner, int nRow, int nCol,
                                                                 COLORREF& text, COLORREF&) {
  ColourByText<CGridColumnMarginRequestmentRowColorStrategy>(owner, nRow, nCol, text);
}

COLORREF CGridColumnProfitLossRowColorStrategy::ColourOf(int, double x) {
  // Amounts closer to zero than DBL_EPSILON count as zero, so a rounding remainder is neither
  // green nor red. A text such as "--" reads as 0 and ends here too.
  if (x == 0 || std::fabs(x) < DBL_EPSILON) return kDefaultColour;
  return x > 0 ? kGreen : kRed;
}

void CGridColumnProfitLossRowColorStrategy::ApplyRowColor(CGridListCtrlEx& owner, int nRow, int nCol, COLORREF& text,
                                                          COLORREF&) {
  ColourByText<CGridColumnProfitLossRowColorStrategy>(owner, nRow, nCol, text);
}

// --- ClientGlobalFuturesProductFeature -------------------------------------------------------

namespace {

// One row: the string ID of its heading, the getter for the total column and the getter for a
// single currency's column.
struct BalanceRow {
  UINT heading;
  CStringW (CAccountBalanceCollection::*total)() const;
  CStringW (CAccountBalanceItem::*value)() const;
};

// The index is the grid row, and GetBalanceValueColor tests the same numbers. An entry missing
// from the end would leave null getters, so the table must grow together with kRows.
constexpr BalanceRow kBalanceRows[ClientGlobalFuturesProductFeature::kRows] = {
    {11156, &CAccountBalanceCollection::GetTotalOpenBalanceStr, &CAccountBalanceItem::GetOpenBalanceStr},
    {11157, &CAccountBalanceCollection::GetTotalCashIOStr, &CAccountBalanceItem::GetCashIOStr},
    {1440, &CAccountBalanceCollection::GetTotalProfitLossStr, &CAccountBalanceItem::GetProfitLossStr},
    {11158, &CAccountBalanceCollection::GetTotalNetAssetValueStr, &CAccountBalanceItem::GetNetAssertValueStr},
    {11159, &CAccountBalanceCollection::GetTotalMarginCallStr, &CAccountBalanceItem::GetMarginCallStr},
    {11175, &CAccountBalanceCollection::GetTotalChargesStr, &CAccountBalanceItem::GetChargesStr},
};

}  // namespace

// A kind of 1 gives the heading, 2 the total over the currencies, and any other value the single
// currency's figure. A missing collection or item gives an empty text, which the colour step then
// leaves alone.
CString ClientGlobalFuturesProductFeature::GetBalanceRowText(
    const boost::shared_ptr<const CAccountBalanceCollection>& collection,
    const boost::shared_ptr<const CAccountBalanceItem>& item, int row, int kind) {
  if (row < 0 || row >= kRows) return CString();
  const BalanceRow& balance = kBalanceRows[row];
  if (kind == 1) return account::LoadAccountString(balance.heading);
  if (kind == 2) return collection ? CString(((*collection).*balance.total)()) : CString();
  return item ? CString(((*item).*balance.value)()) : CString();
}

int* ClientGlobalFuturesProductFeature::GetBalanceValueColor(int row, double value, int* colour) {
  // A null pointer comes straight back; otherwise the colour is written for any row, with the
  // default for rows that have no rule, such as 0 and 5.
  if (colour == nullptr) return colour;
  COLORREF result = kDefaultColour;
  switch (row) {
    case 1:
    case 3:
      result = RedBelowZero(value);
      break;
    case 2:
      result = BySign(value);
      break;
    case 4:
      result = value > 0 ? kRed : kDefaultColour;
      break;
    default:
      break;
  }
  *colour = static_cast<int>(result);
  return colour;
}
