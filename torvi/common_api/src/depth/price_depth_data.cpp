/*
 * Holds one symbol's price depth and turns its numbers into display texts. SetDepth copies a
 * server record level by level and ends in FormatTexts, which makes each price text through
 * GetPriceText. The decimals and ticks per point must be set before that, because the price texts
 * depend on them.
 */
#include "common_api/price_depth_data.h"

#include <cfloat>
#include <cmath>

#include "common_api/symbol_name.h"
#include "config_store/config_data.h"
#include "mfc/string_conversion.h"
#include "torviapi/df_push_records.h"
#include "torviapi/packed_fields.h"

// An empty text on either side means there is no price to compare, so the direction stays as it
// was. A move from 100.0 to 100.2 gives 1.
void PriceDepthCell::UpdateDirection(const PriceDepthCell& previous) {
  if (text.IsEmpty() || previous.text.IsEmpty()) return;
  if (std::fabs(value - previous.value) < DBL_EPSILON) {
    direction = 0;
    return;
  }
  direction = value > previous.value ? 1 : -1;
}

// A step of about zero is replaced by one unit of the last decimal: with decimals_ at 2 it becomes
// 0.01. The decimals must therefore be set first.
void CPriceDepth_Data::SetPriceStep(double step) {
  price_step_ = step > -1e-7 && step < 1e-7 ? std::pow(0.1, decimals_) : step;
}

void CPriceDepth_Data::SetNames(const SymbolName& name) {
  code = name.Symbol;
  english_name = name.Ename;
  simplified_name = name.Cname;
  traditional_name = name.Tname;
}

void CPriceDepth_Data::SetDepth(const tagSYMBOL_PRICEDEPTH_RSP* record) {
  code = CStringW(CA2W(TextOf(record->BroadcastSymbol).c_str(), CP_ACP));
  at_auction_flags = record->AOFlags;
  for (int level = 0; level < kLevels; ++level) {
    levels[level].bid_price = record->Levels[level].BidPremium;
    levels[level].ask_price = record->Levels[level].AskPremium;
    levels[level].bid_qty = record->Levels[level].BidDemand;
    levels[level].ask_qty = record->Levels[level].AskDemand;
  }
  FormatTexts();
}

CStringW CPriceDepth_Data::GetPriceText(double price) const {
  return CStringW(CConfigData::GetInstance()->DoubleToFraction(price, ticks_per_point_, decimals_, true).c_str());
}

void CPriceDepth_Data::FormatTexts() {
  for (int level = 0; level < kLevels; ++level) {
    const Level& numbers = levels[level];
    // Level 0 is kept in the best cells, so the text arrays for prices start at level 1 and are
    // indexed one lower; the quantity arrays hold every level.
    CStringW& bid_price = level == 0 ? best_bid.text : bid_price_texts[level - 1];
    CStringW& ask_price = level == 0 ? best_ask.text : ask_price_texts[level - 1];
    auto fill = [&](int qty, double price, CStringW& price_text, CStringW& qty_text, PriceDepthCell* best) {
      if (qty < 1) {
        price_text.Empty();
        qty_text.Empty();
        return;
      }
      qty_text.Format(u"%d", qty);
      price_text = GetPriceText(price);
      // The best cell gets the number besides the text, because UpdateDirection compares numbers.
      if (best != nullptr) best->SetValue(price);
    };
    fill(numbers.bid_qty, numbers.bid_price, bid_price, bid_qty_texts[level], level == 0 ? &best_bid : nullptr);
    fill(numbers.ask_qty, numbers.ask_price, ask_price, ask_qty_texts[level], level == 0 ? &best_ask : nullptr);
    // An at-auction order has no price.
    if (at_auction_flags & (8 << (2 * level))) bid_price = u"AO";
    // Two flag bits serve each level, bid then ask: 8 and 16 for level 0, 32 and 64 for level 1.
    // The test follows fill, which would otherwise overwrite the AO text.
    if (at_auction_flags & (16 << (2 * level))) ask_price = u"AO";
  }
}
