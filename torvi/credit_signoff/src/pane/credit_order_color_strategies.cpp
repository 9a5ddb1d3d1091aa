/*
 * Chooses the cell colours of the status, action and side columns. Each strategy fetches its row
 * through m_RowGetter and passes the row's code to a plain function. A missing getter, a missing
 * row or an unlisted code gives kCreditNoColor.
 */
#include "credit_signoff/credit_order_color_strategies.h"

#include "credit_signoff/credit_order_item.h"

COLORREF CreditStatusTextColor(int status) {
  switch (status) {
    case 0:
      return RGB(0, 0, 255);
    case 1:
      return RGB(123, 123, 192);
    case 2:
      return RGB(204, 0, 0);
    case 3:
      return RGB(0, 0, 0);
    default:
      return kCreditNoColor;
  }
}

// Both colours are set on every path, so the caller need not initialise them. Actions 2 to 5 share
// one pair, while 6 has no case and gets kCreditNoColor like any unknown value.
void CreditActionColors(int action, COLORREF& text, COLORREF& back) {
  switch (action) {
    case 1:
      text = RGB(0, 0, 0);
      back = RGB(204, 153, 255);
      return;
    case 2:
    case 3:
    case 4:
    case 5:
      text = RGB(0, 0, 0);
      back = RGB(123, 123, 192);
      return;
    case 7:
      text = RGB(255, 255, 255);
      back = RGB(128, 0, 128);
      return;
    case 8:
      text = RGB(255, 255, 255);
      back = RGB(1, 70, 139);
      return;
    default:
      text = back = kCreditNoColor;
      return;
  }
}

COLORREF CreditSideTextColor(int side) {
  if (side == 1) return RGB(0, 0, 255);
  if (side == 2) return RGB(255, 0, 0);
  return kCreditNoColor;
}

namespace credit_signoff {

// The background parameter is unnamed because this column sets the text colour alone.
void CGridStatusColumnStrategy::GetRowColors(CGridListCtrlEx&, int row, int, COLORREF& text, COLORREF&) {
  const auto item = m_RowGetter ? m_RowGetter(row) : nullptr;
  text = item ? CreditStatusTextColor(item->GetCreditStatus()) : kCreditNoColor;
}

void CGridActiveColumnStrategy::GetRowColors(CGridListCtrlEx&, int row, int, COLORREF& text, COLORREF& back) {
  const auto item = m_RowGetter ? m_RowGetter(row) : nullptr;
  // A missing row is passed as action 0, which falls to the default case and clears both colours.
  CreditActionColors(item ? item->GetCreditOrderAction() : 0, text, back);
}

void CGridBuyOrSellColumnStrategy::GetRowColors(CGridListCtrlEx&, int row, int, COLORREF& text, COLORREF&) {
  const auto item = m_RowGetter ? m_RowGetter(row) : nullptr;
  text = item ? CreditSideTextColor(item->GetBuySell()) : kCreditNoColor;
}

}  // namespace credit_signoff
