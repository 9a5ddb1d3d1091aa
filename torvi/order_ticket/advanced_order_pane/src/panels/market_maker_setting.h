// The market-maker panel's setting file: its whole quote set-up (the pane's symbol and price
// grid, the strategy, bid and ask, the legs and the strategy's parameters) as one line of
// "key|value" fields separated by ",", in the system's ANSI code page, without a byte-order
// mark or a line end. A Manual Order set-up (strategy 0) writes the first ten fields only.
//
// Reading gives the fields in file order; the panel applies them in that order, since the
// strategy sets the legs in use that the leg fields fill. A field that does not split into
// exactly a key and a value is skipped, so an empty value ("SettleSymbol|") changes nothing.
// Stateless; any thread.

#ifndef TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_MARKET_MAKER_SETTING_H_
#define TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_MARKET_MAKER_SETTING_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace market_maker_setting {

// A file is read only below this size.
inline constexpr std::size_t kTooLongBytes = 10240;

// Settle sources by list index: 0 "HKF", 1 "NHK", 2 "IB".
inline constexpr const char* kSettleSources[] = {"HKF", "NHK", "IB"};

struct Setup {
  std::string client_symbol;
  std::string client_exchange;
  int decimals = 0;
  int ticks_per_point = 0;
  double tick_size = 0;
  int strategy_id = 0;
  double bid_price = 0;
  int bid_qty = 0;
  double ask_price = 0;
  int ask_qty = 0;
  // The "Symbol" and "Source" cells of every row of the leg list, the empty last row too.
  std::vector<std::string> leg_symbols;
  std::vector<std::string> leg_sources;
  double adjustment = 0;
  int bid_spread = 0;
  int ask_spread = 0;
  int bid_spread1 = 0;
  int ask_spread1 = 0;
  double min_fair_bid = 0;
  double max_fair_ask = 0;
  double threshold = 0;
  double threshold1 = 0;
  int auto_settle = 0;
  std::string settle_symbol;
  int settle_source = 0;
  int settle_spread = 0;
  std::string settle_symbol1;
  int settle_source1 = 0;
  int settle_spread1 = 0;
  int settle_bound_spread = 0;
  int exe_qty_to_cancel = 0;
  int auto_regen = 0;
};

using Field = std::pair<std::string, std::string>;

// The file's text. With auto settle off the settle symbols are written empty, their sources
// "Unknown" and the settle spreads 0, whatever the set-up holds.
std::string Write(const Setup& setup);

// The fields of a file's bytes (up to the first zero byte), in file order.
std::vector<Field> Read(std::string_view bytes);

// Value readers: the leading decimal integer or number with an optional sign, 0 without
// one (an integer beyond the int range is taken as its nearest end); the words of a list
// value split at " ", empty words skipped; a settle source's list index, 0 for any text but
// "NHK" and "IB".
int ReadInt(const std::string& value);
double ReadDouble(const std::string& value);
std::vector<std::string> ReadWords(const std::string& value);
int SettleSourceIndex(const std::string& value);

// The price grid a loaded symbol trades on: its details' when the symbol is known
// (`known`), else the file's, held to decimals 0 to 15, ticks per point at least 1 and a
// tick size above 0 (one unit of the last decimal), so that no file moves orders off a grid.
struct PriceGrid {
  int decimals = 0;
  int ticks_per_point = 1;
  double tick_size = 1;
};
PriceGrid GridForLoad(bool known, const PriceGrid& details, const PriceGrid& file);

}  // namespace market_maker_setting

#endif  // TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_MARKET_MAKER_SETTING_H_
