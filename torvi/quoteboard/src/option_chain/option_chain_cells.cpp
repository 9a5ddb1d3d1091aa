/*
 * Converts between the option chain's data and its grid: a row and column to a text, a clicked
 * column to a price, a price to a row to scroll to, and the whole grid to comma-separated text.
 * The functions keep no state and share one column numbering, with calls in 1 to 15, the strike in
 * 16 and puts in 17 to 31.
 */
#include "quoteboard/option_chain_cells.h"

#include <cerrno>
#include <cfloat>
#include <cstdlib>

#include "win32/code_page.h"

namespace option_chain {

// The headings count from 1 like the columns, so "Strike", the sixteenth, belongs to column 16.
const char16_t kHeadings[] =
    u"Pos|OpenInt|Vega|Theta|Gamma|Delta|Volume|Low|High|P.Close|Last|BQty|Bid|Ask|AQty|Strike|BQty|Bid|Ask|AQty|Last|"
    u"P.Close|High|Low|Volume|Delta|Gamma|Theta|Vega|OpenInt|Pos";

namespace {

CString CellWide(const std::string& text) { return CString(win32::MultiByteToWide(text, CP_ACP).c_str()); }

// The text of a side's field by its place, counted from the strike outwards on the put side.
std::string SideText(const OptionPrice& option, int distance, bool greeks) {
  switch (distance) {
    case 1:
      return option.GetBidQtyText();
    case 2:
      // With the greeks on, the bid and ask places show the IV quotes instead of the prices.
      return greeks ? option.GetBidIvQuoteText() : option.GetBidText();
    case 3:
      return greeks ? option.GetAskIvQuoteText() : option.GetAskText();
    case 4:
      return option.GetAskQtyText();
    case 5:
      return option.GetLastText();
    case 6:
      return option.GetPrevCloseText();
    case 7:
      return option.GetHighText();
    case 8:
      return option.GetLowText();
    case 9:
      return option.GetVolumeText();
    case 10:
      return option.GetDeltaText();
    case 11:
      return option.GetGammaText();
    case 12:
      return option.GetThetaText();
    case 13:
      return option.GetVegaText();
    case 14:
      return option.GetOpenInterestText();
    default:
      return std::string();
  }
}

}  // namespace

// The two ranges mirror each other around the strike: column 3 pairs with 29, and 6 with 26.
bool IsGreekColumn(int column) { return (column >= 3 && column <= 6) || (column >= 26 && column <= 29); }
bool IsPutCellColumn(int column) { return column > kStrikeColumn; }
// Unlike IsPutCellColumn, this counts the strike column as part of the put side.
bool IsPutClickColumn(int column) { return column > 15; }

CString CellText(const OptionChainPair& row, int column, bool greeks, const PositionText& position) {
  if (column == kStrikeColumn) return CellWide(row.get<0>());
  if (column < 1 || column >= kColumnCount) return CString();
  const boost::shared_ptr<OptionPrice>& option = IsPutCellColumn(column) ? row.get<2>() : row.get<1>();
  if (!option) return CString();
  // The position does not come from the option but from the callback, which may be empty.
  if (column == 1 || column == 31) return position ? position(option->GetSymbolText()) : CString();
  // The put's fields run rightwards from the strike; the call's mirror them, except that its
  // bid and ask keep their order next to the strike (12 BQty, 13 Bid, 14 Ask, 15 AQty).
  static const int kCallField[16] = {0, 0, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 1, 2, 3, 4};
  // Column 17 is distance 1, the put's bid quantity, and column 30 is distance 14, its open
  // interest. On the call side column 11 maps to 5, the last price.
  return CellWide(SideText(*option, IsPutCellColumn(column) ? column - kStrikeColumn : kCallField[column], greeks));
}

// The quantity columns use the price they belong to, and all columns outside the quotes use the
// last price. A blank price gives 0.
double ClickedPrice(const OptionPrice& option, int column) {
  switch (column) {
    case 12:
    case 13:
    case 17:
    case 18:
      return option.IsBidBlank() ? 0 : option.GetBid();
    case 14:
    case 15:
    case 19:
    case 20:
      return option.IsAskBlank() ? 0 : option.GetAsk();
    default:
      return option.IsLastBlank() ? 0 : option.GetLastPrice();
  }
}

// Finds the first pair of neighbouring strikes that encloses the price and returns the row of the
// second. With 100, 105 and 110, a price of 103 gives row 1. The strikes must rise; a price
// outside them gives -1.
int FindAtmRow(const std::vector<std::string>& strikes, double price) {
  double previous = 0;
  for (std::size_t i = 0; i < strikes.size(); ++i) {
    const std::string& text = strikes[i];
    if (text.empty()) continue;
    char* end = nullptr;
    errno = 0;
    const double strike = std::strtod(text.c_str(), &end);
    // A text that is not wholly a number, or is out of range, is skipped, and the pair then spans
    // the gap.
    if (end == text.c_str() || *end != '\0' || errno == ERANGE) continue;
    if (previous != 0 && strike != 0 && previous <= price && price <= strike) return static_cast<int>(i);
    previous = strike;
  }
  return -1;
}

int FirstShownRow(int found, int rows, int rows_per_page) {
  int half = rows_per_page / 2;
  if (2 * half < rows_per_page) ++half;
  // Puts the found row near the middle: row 50 with 20 rows a page gives 41. If nothing was found,
  // the row count is used instead.
  int first = (found >= 0 ? found : rows) - half + 1;
  if (first < 0) first = 0;
  if (first > rows) first = rows;
  return first;
}

CString ExportText(const CString& headings, const boost::function<bool(int column)>& visible, int rows,
                   const boost::function<CString(int row, int column)>& cell) {
  std::u16string text = u"Option Price \r\n";
  const std::u16string all(headings.GetString());
  std::size_t start = 0;
  // Counts from 1 to match the grid's columns, so one visibility test serves headings and cells
  // alike.
  for (int column = 1; start <= all.size(); ++column) {
    const std::size_t bar = all.find(u'|', start);
    const std::u16string heading = all.substr(start, bar == std::u16string::npos ? std::u16string::npos : bar - start);
    if (visible(column)) text += heading + u",";
    if (bar == std::u16string::npos) break;
    start = bar + 1;
  }
  text += u"\r\n";
  for (int row = 0; row < rows; ++row) {
    for (int column = 1; column < kColumnCount; ++column) {
      if (!visible(column)) continue;
      std::u16string field(cell(row, column).GetString());
      // Doubles each quote mark inside a field. The search resumes two places on, past the
      // inserted mark and the original, or it would find the same one for ever.
      for (std::size_t at = field.find(u'"'); at != std::u16string::npos; at = field.find(u'"', at + 2)) {
        field.insert(at, 1, u'"');
      }
      text += u"\"" + field + u"\" ,";
    }
    text += u"\r\n";
  }
  return CString(text.c_str());
}

}  // namespace option_chain
