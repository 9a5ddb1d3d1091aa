// The option chain grid's columns and what its cells, clicks and export make of a chain row:
// column 0 is the hidden label, 1-15 the call, 16 the strike and 17-31 the put; the Greek
// columns are 3-6 and 26-29. Free of windows, so that the chain view and its tests share it.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_CHAIN_CELLS_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_CHAIN_CELLS_H_

#include <string>
#include <vector>

#include <boost/function.hpp>

#include "mfc/c_string.h"
#include "quoteboard/option_price_document.h"

namespace option_chain {

inline constexpr int kColumnCount = 32;
inline constexpr int kStrikeColumn = 16;
// The 31 headings in column order, as the list loads them ("|"-separated).
extern const char16_t kHeadings[];

bool IsGreekColumn(int column);
// The side a column's cell reads: the put right of the strike.
bool IsPutCellColumn(int column);
// The side a click or menu command on a column acts on: the put from column 16 on.
bool IsPutClickColumn(int column);

// The net position text of a symbol for the Pos columns.
using PositionText = boost::function<CString(const std::string& symbol)>;

// The text of a cell; empty when the row lacks the option its column reads. With `greeks`,
// the bid and ask columns show their implied volatilities too.
CString CellText(const OptionChainPair& row, int column, bool greeks, const PositionText& position);

// The price a double-click on the column takes: the bid for the bid and bid quantity columns,
// the ask for the ask and ask quantity columns, else the last; 0 when the option has none.
double ClickedPrice(const OptionPrice& option, int column);

// The row whose strike and the one before it hold `price` (both strikes non-zero), walking
// `strikes` in order and skipping texts that are not numbers; -1 when none does.
int FindAtmRow(const std::vector<std::string>& strikes, double price);
// The first row to show so that the at-the-money row sits half a page down; `found` -1 puts
// the end of the chain there. Kept within 0 and `rows`.
int FirstShownRow(int found, int rows, int rows_per_page);

// The chain as CSV text: a title line, the headings of the visible columns, then one line a
// row with each visible cell in quotes (a quote inside doubled).
CString ExportText(const CString& headings, const boost::function<bool(int column)>& visible, int rows,
                   const boost::function<CString(int row, int column)>& cell);

}  // namespace option_chain

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_CHAIN_CELLS_H_
