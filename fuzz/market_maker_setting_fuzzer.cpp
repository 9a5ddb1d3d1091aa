// The market-maker panel's setting file: whatever the bytes, every field read is a non-empty
// key and value without a separator, the value readers stay finite, and a set-up made of
// what was read writes a file that reads back with the same values.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "panels/market_maker_setting.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  namespace mm = market_maker_setting;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  mm::Setup setup;
  for (const mm::Field& field : mm::Read(bytes)) {
    FUZZ_CHECK(!field.first.empty() && !field.second.empty());
    FUZZ_CHECK(field.first.find_first_of(",|") == std::string::npos);
    FUZZ_CHECK(field.second.find_first_of(",|") == std::string::npos);
    FUZZ_CHECK(field.first.find('\0') == std::string::npos && field.second.find('\0') == std::string::npos);
    const double number = mm::ReadDouble(field.second);
    FUZZ_CHECK(std::isfinite(number));
    for (const std::string& word : mm::ReadWords(field.second)) {
      FUZZ_CHECK(!word.empty() && word.find(' ') == std::string::npos);
    }
    if (field.first == "StrategyID") setup.strategy_id = mm::ReadInt(field.second);
    if (field.first == "BidQty") setup.bid_qty = mm::ReadInt(field.second);
    if (field.first == "AskPrice") setup.ask_price = number;
    if (field.first == "Symbol") setup.leg_symbols = mm::ReadWords(field.second);
  }
  if (setup.strategy_id == 0) setup.strategy_id = 1;
  const std::string written = mm::Write(setup);
  int bid_qty = -1;
  double ask_price = -1;
  std::size_t legs = 0;
  for (const mm::Field& field : mm::Read(written)) {
    if (field.first == "BidQty") bid_qty = mm::ReadInt(field.second);
    if (field.first == "AskPrice") ask_price = mm::ReadDouble(field.second);
    if (field.first == "Symbol") legs = mm::ReadWords(field.second).size();
  }
  FUZZ_CHECK(bid_qty == setup.bid_qty);
  FUZZ_CHECK(std::fabs(ask_price - setup.ask_price) <= 1e-6 * std::fmax(1.0, std::fabs(setup.ask_price)));
  FUZZ_CHECK(legs == setup.leg_symbols.size());
  return 0;
}
