// What the ladder and the depth order pane share of their price list and of the settings
// they keep on the trade server: the cell texts and price sides of a column row, the column
// headings and widths, scrolling a row to the middle of the list, when a centring of its own
// may move the focus, reading a row's price, the code page's texts, and the UI_SETTING
// requests of one symbol's settings with their replies.

#ifndef TORVI_DEPTH_LADDER_SRC_ORDER_PANES_ORDER_PANE_SHARED_H_
#define TORVI_DEPTH_LADDER_SRC_ORDER_PANES_ORDER_PANE_SHARED_H_

#include <functional>
#include <string>

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"

class CAPITrait;
class CListCtrl;
class CWnd;
class LadderOrderBook;
class LadderPriceColumn;
struct NMLVDISPINFOW;
struct tagUI_SETTING;
struct tagUI_SETTING_RSP;

namespace order_panes {

// The nine columns after the hidden label column.
inline constexpr int kColumnCount = 10;
inline constexpr int kPriceColumn = 5;

// A list column's heading, alignment and first width.
struct ColumnSetup {
  const char16_t* heading;
  int format;
  int width;
};
// The hidden label column and the nine columns, in order.
extern const ColumnSetup kColumnSetups[kColumnCount];

// The text of a column row's cell: "-" and "+" in the outer and inner order columns, the
// user's quantities in 2 and 8, the depth in 4 and 6, the price with its markers in 5; empty
// for a row without an item.
CString ColumnCellText(const LadderPriceColumn& column, const LadderOrderBook& book, int row, int list_column);
// The price cell's side: 0 bid, 1 ask, -1 neither.
int PriceBidAskType(const LadderPriceColumn& column, int row);
// Copies a cell text into a display request (at most 256 characters with the terminator).
void FillDispInfo(NMLVDISPINFOW* info, const CString& text);
// The texts between the "|" of `headings` head columns 1, 2, ...; the empty text after the
// last separator heads the next one.
void ApplyHeadings(CListCtrl& list, const CString& headings);
// The nine columns shared out over the list's width.
void LayOutColumns(CListCtrl& list);
// Scrolls so that `row` is in the middle of the page.
void EnsureVisibleAround(CListCtrl& list, int row);
// Scrolls to the row of `price`, or to the column's centre row when it has none.
void ScrollToPrice(CListCtrl& list, const LadderPriceColumn& column, double price);
// Scrolls to the middle of the rows of two prices (DBL_MAX: none), to the one that has a
// row, or to the centre row.
void ScrollToPrices(CListCtrl& list, const LadderPriceColumn& column, double first, double second);
// Whether the keyboard focus is in `pane`, on the pane or one of its windows. A centring the
// pane runs by itself (a refresh, the timer after a build) gives its list the focus only
// then: taken from another window, it would end the editing there and make the keys typed
// there this pane's hot keys.
bool HoldsFocus(const CWnd& pane);
// Whether a step of the quantity spin is taken: both the position and the quantity above
// the range's low end, or a step up; and both below its high end, or a step down.
bool TakeSpinStep(int low, int high, int position, long long qty, int delta);
// An order quantity moved by `step`, kept within 0 and 999999999.
int QtyAfterStep(long long qty, long long step);
// A text of the system's code page as a CString, and back.
CString WideText(const std::string& text);
std::string NarrowText(const CString& text);
// A price cell's text read as the row's price: the part before the first blank (the price
// without markers) becomes `text`; false when the cell is empty.
bool ReadRowPrice(CString cell, double& price, CString& text);

// A UI_SETTING request of `form` for the signed-on user and `symbol`; false, and logged,
// when a text is longer than its field.
bool FillUiSetting(tagUI_SETTING& record, int action, int form, const std::string& symbol, const std::string& text);
// The reply record of a UI_SETTING handle; null for another handle; an error reply throws
// CAPIException.
const tagUI_SETTING_RSP* SettingReply(const boost::shared_ptr<CAPITrait>& handle);
// Asks the trade server for the stored settings text of `form` and `symbol` with `visitor`
// as the request's owner; `apply` runs on the UI thread with the text. Nothing is sent, and
// this is logged, when a text does not fit its field.
void RequestStoredSettings(void* visitor, int form, const std::string& symbol,
                           std::function<void(const CString& text)> apply);
// Stores `text` as the settings of `form` and `symbol`; `answered` runs on the UI thread with
// the reply's Result.
void StoreSettings(void* visitor, int form, const std::string& symbol, const std::string& text,
                   std::function<void(int result)> answered);

}  // namespace order_panes

#endif  // TORVI_DEPTH_LADDER_SRC_ORDER_PANES_ORDER_PANE_SHARED_H_
