// What the cash voucher panes share: the controls' texts of a language, the list filling
// the pane, and the column traits: the heavy "Arial" of their buttons and
// status cells, the 3D amount cells, the date filters over a voucher's date or date-time,
// and the headings of a language. Each call makes a new trait, which the list owns once inserted. UI thread.

#ifndef TORVI_ACCOUNT_SRC_CASH_VOUCHER_CASH_VOUCHER_COLUMNS_H_
#define TORVI_ACCOUNT_SRC_CASH_VOUCHER_CASH_VOUCHER_COLUMNS_H_

#include <boost/shared_ptr.hpp>

#include "account/cash_voucher/cash_voucher_item.h"
#include "win32/gdi.h"

class CClientCashVoucherCmd;
class CDocument;
class CGridColumnRowColorStrategy;
class CGridColumnTrait;
class CMultipurposeGridListCtrl;
class CWnd;
class CGridHeaderCtrlTrait;
class CGridListCtrlEx;

namespace account {

// What a column of the history and export lists shows beyond its text: the status in its
// colours with a pick filter, an amount on the withdrawal's or the deposit's colour sorted
// as a price, a date or date-time filter, or a pick filter of its texts.
enum class CashVoucherColumnKind { kPlain, kStatus, kWithdrawal, kDeposit, kDate, kPickFilter, kApprovedAt };

// A column's built-in heading, alignment and width (-1: fitted), and its kind.
struct CashVoucherColumnSetup {
  const char16_t* heading;
  int format;
  int width;
  CashVoucherColumnKind kind;
};

// `count` columns from column 1 (sub-item 0) as `setups` give them; `status` colours the
// status column.
void InsertCashVoucherColumns(CMultipurposeGridListCtrl& list, const CashVoucherColumnSetup* setups, int count,
                              const boost::shared_ptr<CGridColumnRowColorStrategy>& status);
// "Arial", height 14, weight 900, every other field zero.
LOGFONTW CashVoucherHeavyFont();
// A status cell in the heavy font, coloured by `status` (the pane's status colouring).
CGridColumnTrait* CashVoucherStatusCell(const boost::shared_ptr<CGridColumnRowColorStrategy>& status);
// The list's column profile `name` ("list\\..."), with the profiles "Default" and "Special".
void SetupCashVoucherColumnProfile(CMultipurposeGridListCtrl& list, const char16_t* name);
// A pressed 3D cell in black on `back`, drawn only where its text is longer than one character.
CGridColumnTrait* CashVoucherAmountCell(COLORREF back);
// The date (or, `with_time`, the date-time) filter of a column over `getter`.
CGridHeaderCtrlTrait* CashVoucherDateFilter(const COleDateTime& (CCashVoucherItem::*getter)() const, bool with_time);
// The n-th item of `headings` ("|"-separated, a blank item for an empty heading) as the
// heading of column n from column 1; the first empty item ends the walk and is set too.
void SetCashVoucherHeadings(CGridListCtrlEx& list, const CString& headings, int columns);
// Each "STATIC", "DIALOG" or "BUTTON" child of `window` takes the text numbered by its
// control id, where the language has one.
void TranslateCashVoucherControls(CWnd& window);
// The client's cash voucher command of an account document; null for another document or none.
CClientCashVoucherCmd* ClientCashVoucherCmdOf(CDocument* document);

}  // namespace account

#endif  // TORVI_ACCOUNT_SRC_CASH_VOUCHER_CASH_VOUCHER_COLUMNS_H_
