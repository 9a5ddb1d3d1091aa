// What the ladder and the depth order pane share of their price list and of the settings
// they keep on the trade server: the cell texts and price sides of a column row, the column
// headings and widths, scrolling a row to the middle of the list, reading a row's price, and
// the UI_SETTING request and reply of one symbol's settings.
#ifndef DEPTH_LADDER_SRC_ORDER_PANES_ORDER_PANE_SHARED_H_
#define DEPTH_LADDER_SRC_ORDER_PANES_ORDER_PANE_SHARED_H_

#include <string>

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"

class CAPITrait;
class CListCtrl;
class LadderOrderBook;
class LadderPriceColumn;
struct NMLVDISPINFOW;
struct tagUI_SETTING;
struct tagUI_SETTING_RSP;

namespace order_panes {

// The nine columns after the hidden label column.
inline constexpr int kColumnCount = 10;
inline constexpr int kPriceColumn = 5;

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
// A price cell's text read as the row's price: the part before the first blank (the price
// without markers) becomes `text`; false when the cell is empty.
bool ReadRowPrice(CString cell, double& price, CString& text);

// A UI_SETTING request of `form` for the signed-on user and `symbol`; false, and logged,
// when a text is longer than its field.
bool FillUiSetting(tagUI_SETTING& record, int action, int form, const std::string& symbol, const std::string& text);
// The reply record of a UI_SETTING handle; null for another handle; an error reply throws
// CAPIException.
const tagUI_SETTING_RSP* SettingReply(const boost::shared_ptr<CAPITrait>& handle);
// The reply's stored text, as wide text of the ANSI code page.
CString SettingReplyText(const tagUI_SETTING_RSP& reply);

}  // namespace order_panes

#endif  // DEPTH_LADDER_SRC_ORDER_PANES_ORDER_PANE_SHARED_H_
