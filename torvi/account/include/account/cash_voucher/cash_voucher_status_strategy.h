// The status colouring of every cash voucher list: the status cell's text in black for a
// pending voucher (1), blue for an approved one (2, 12), RGB(123,123,192) for a rejected one
// (3) and the list's own text colour for any other status. The back colour is left alone.
//
// CGridCashVoucherStatusColumnStrategy<THost> sits in a status column's
// CGridColumnTraitStrategyRowColor<CGridColumnTraitText>. Its host, the pane or view owning
// the list, gives the voucher of a shown row through
//   boost::shared_ptr<CCashVoucherItem> GetCashVoucherAt(int row)
// (an empty pointer for none). A null host, or a row without a voucher, colours nothing.
// UI thread, while the list draws.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_VOUCHER_STATUS_STRATEGY_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_VOUCHER_STATUS_STRATEGY_H_

#include <boost/shared_ptr.hpp>

#include "account/cash_voucher/cash_voucher_item.h"
#include "ui/grid/traits/grid_column_trait_order_cells.h"
#include "win32/types.h"

// The "no colour" value of the traits' colour members: the list's default.
inline constexpr COLORREF kCashVoucherDefaultColour = static_cast<COLORREF>(-1);

// The text colour of a voucher status.
COLORREF CashVoucherStatusColour(int status);

template <class THost>
class CGridCashVoucherStatusColumnStrategy : public CGridColumnRowColorStrategy {
 public:
  explicit CGridCashVoucherStatusColumnStrategy(THost* host) : m_pHost(host) {}

  void ApplyRowColor(CGridListCtrlEx& /*owner*/, int nRow, int /*nCol*/, COLORREF& text, COLORREF& /*back*/) override {
    if (m_pHost == nullptr) return;
    const boost::shared_ptr<CCashVoucherItem> voucher = m_pHost->GetCashVoucherAt(nRow);
    if (!voucher) return;
    text = CashVoucherStatusColour(voucher->GetStatus());
  }

 private:
  THost* m_pHost;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_VOUCHER_STATUS_STRATEGY_H_
