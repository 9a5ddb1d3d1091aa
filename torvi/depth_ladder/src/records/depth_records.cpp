/*
 * Turns pushed depth and price records into the texts a depth ladder shows. CLongPriceDepthContain
 * finds or makes one row per RefNo, and the row stores its numbers before formatting them; totals
 * and lot buckets are assembled from those stored texts when asked for. CPriceInfo formats its
 * prices in the same way and derives the change and percentage from them. In both, the price
 * format must be set before a push is applied, because the texts are built at that moment.
 * Comparing with a previous record is a separate, later step that touches only the first row or
 * the best prices.
 */
#include "depth_ladder/depth_records.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common_api/fraction_price.h"
#include "common_api/price_depth_data.h"
#include "config_store/config_data.h"

namespace {

// An absolute limit, not one scaled to the price: for two values of 1 or more, doubles that differ
// at all differ by at least this much, so there the test amounts to exact equality.
constexpr double kCompareEpsilon = 2.220446049250313e-16;
constexpr double kZeroTolerance = 1e-7;

CStringW IntText(int value) {
  CStringW text;
  text.Format(u"%d", value);
  return text;
}

// Zero becomes an empty text so that a total without combo demand reads "12(3)" and not "12(3)0".
CStringW IntTextOrEmpty(int value) { return value != 0 ? IntText(value) : CStringW(); }

// Reads back a number that IntText wrote. An empty text counts as 0, which lets Above50 subtract
// buckets that were never filled. Narrowing each character is enough because the texts hold only
// digits and a sign.
int TextToInt(const CStringW& text) {
  if (text.IsEmpty()) return 0;
  std::string narrow;
  for (int i = 0; i < text.GetLength(); ++i) narrow.push_back(static_cast<char>(text[i]));
  return std::atoi(narrow.c_str());
}

CStringW FractionText(double price, int ticks_per_point, int decimals, bool show_zero) {
  return CStringW(CConfigData::GetInstance()->DoubleToFraction(price, ticks_per_point, decimals, show_zero).c_str());
}

// Joins the parts as quantity, count in brackets, combo: "12", "3" and "4" give "12(3)4". The
// result is empty only when quantity and count are both empty, so a combo text alone is not shown.
CStringW SideTotal(const CStringW& qty, const CStringW& count, const CStringW& combo) {
  if (qty.IsEmpty() && count.IsEmpty()) return CStringW();
  CStringW text;
  text.Format(u"%s(%s)%s", qty, count, combo);
  return text;
}

// Derives what is left after the two lot buckets, using the layout SetFrom writes: 0 and 3 are
// quantities, 1 and 4 are order counts, and the combo entries 2 and 5 play no part. With demand
// 120, count 9 and buckets of 20(3) and 40(2), the result is "60(4)". It is empty only if both
// remainders are zero.
CStringW Above50(int demand, int count, const CStringW (&buckets)[6]) {
  const int qty = demand - TextToInt(buckets[0]) - TextToInt(buckets[3]);
  const int orders = count - TextToInt(buckets[1]) - TextToInt(buckets[4]);
  if (qty == 0 && orders == 0) return CStringW();
  CStringW text;
  text.Format(u"%d(%d)", qty, orders);
  return text;
}

}  // namespace

// True for 0, 1 and powers of ten: 100 reduces to 10, then 1, while 32 stays 32 and gives false.
// FormatAll uses the answer to choose between plain and rational subtraction.
bool IsDecimalDenominator(int n) {
  // Zero must leave here, since 0 % 10 is 0 and the loop below would never end.
  if (n == 0) return true;
  while (n % 10 == 0) n /= 10;
  return n == 1;
}

// Sets the direction mark to 1, 0 or -1 from the numeric values, not from the texts. If either
// text is empty there is nothing to compare and the mark keeps its present value.
void PriceTextCell::CompareWith(const PriceTextCell& previous) {
  if (text_.IsEmpty() || previous.text_.IsEmpty()) return;
  if (value_ == previous.value_ || std::fabs(value_ - previous.value_) < kCompareEpsilon) {
    change_ = 0;
  } else {
    change_ = value_ > previous.value_ ? 1 : -1;
  }
}

void UpdatePriceDepthFrom(CPriceDepth_Data& data, const CPriceDepth_Data& previous) {
  data.best_bid.UpdateDirection(previous.best_bid);
  data.best_ask.UpdateDirection(previous.best_ask);
}

// CLongPriceDepth ---------------------------------------------------------------------------

void CLongPriceDepth::SetFrom(const Item& item, int decimals, int ticks_per_point) {
  decimals_ = decimals;
  ticks_per_point_ = ticks_per_point;
  const bool bid = item.IsBid != 0;
  if (bid) {
    bid_demand_ = item.BidDemand;
    bid_price_value_ = item.BidPremium;
    bid_combo_demand_ = item.BidComboDemand;
    bid_order_count_ = item.BidOrderCount;
  } else {
    ask_demand_ = item.AskDemand;
    ask_price_value_ = item.AskPremium;
    ask_combo_demand_ = item.AskComboDemand;
    ask_order_count_ = item.AskOrderCount;
  }
  flags_ = item.AOFlags;
  // Must follow the assignments above, because it rebuilds both sides from the stored fields.
  FormatTexts();
  // The order is fixed: quantity, order count and combo for the 5-lot bucket, then the same three
  // for the 50-lot bucket. Above50 and the bucket getters index into it, so a change here has to
  // be made there too.
  const int bid_numbers[6] = {item.Bid5LotDemand,  item.Bid5LotOrderCount,  item.BidCombo5LotDemand,
                              item.Bid50LotDemand, item.Bid50LotOrderCount, item.BidCombo50LotDemand};
  const int ask_numbers[6] = {item.Ask5LotDemand,  item.Ask5LotOrderCount,  item.AskCombo5LotDemand,
                              item.Ask50LotDemand, item.Ask50LotOrderCount, item.AskCombo50LotDemand};
  for (int i = 0; i < 6; ++i) {
    // A zero writes nothing, so in a newly created row the text stays empty and SideTotal can
    // leave the bucket out.
    if (bid && bid_numbers[i] != 0) bid_buckets_[i] = IntText(bid_numbers[i]);
    if (!bid && ask_numbers[i] != 0) ask_buckets_[i] = IntText(ask_numbers[i]);
  }
}

// Rebuilds the texts of both sides. A side with no positive demand is blanked completely, whatever
// price it holds.
void CLongPriceDepth::FormatTexts() {
  if (bid_demand_ <= 0) {
    bid_price_.SetText(CStringW());
    bid_combo_text_.Empty();
    bid_qty_text_.Empty();
    bid_count_text_.Empty();
  } else {
    bid_price_.SetText(FractionText(bid_price_value_, ticks_per_point_, decimals_, true));
    bid_price_.SetValue(bid_price_value_);
    bid_combo_text_ = IntTextOrEmpty(bid_combo_demand_);
    bid_qty_text_ = IntText(bid_demand_);
    bid_count_text_ = IntText(bid_order_count_);
  }
  if (ask_demand_ <= 0) {
    ask_price_.SetText(CStringW());
    ask_combo_text_.Empty();
    ask_qty_text_.Empty();
    ask_count_text_.Empty();
  } else {
    ask_price_.SetText(FractionText(ask_price_value_, ticks_per_point_, decimals_, true));
    ask_price_.SetValue(ask_price_value_);
    ask_combo_text_ = IntTextOrEmpty(ask_combo_demand_);
    ask_qty_text_ = IntText(ask_demand_);
    ask_count_text_ = IntText(ask_order_count_);
  }
  // The flags come last so that "AO" replaces the price text set above, even on a side that was
  // just blanked. The numeric value is not changed, so CompareWith still works on the number.
  if ((flags_ & kAOBid) != 0) bid_price_.SetText(CStringW(u"AO"));
  if ((flags_ & kAOAsk) != 0) ask_price_.SetText(CStringW(u"AO"));
}

CStringW CLongPriceDepth::GetBidTotalText() const { return SideTotal(bid_qty_text_, bid_count_text_, bid_combo_text_); }
CStringW CLongPriceDepth::GetAskTotalText() const { return SideTotal(ask_qty_text_, ask_count_text_, ask_combo_text_); }
// Each bucket takes three entries: 0 reads indexes 0 to 2 and 1 reads 3 to 5. Other values would
// index outside the array of six.
CStringW CLongPriceDepth::GetBidLotBucketText(int bucket) const {
  return SideTotal(bid_buckets_[bucket * 3], bid_buckets_[bucket * 3 + 1], bid_buckets_[bucket * 3 + 2]);
}
CStringW CLongPriceDepth::GetAskLotBucketText(int bucket) const {
  return SideTotal(ask_buckets_[bucket * 3], ask_buckets_[bucket * 3 + 1], ask_buckets_[bucket * 3 + 2]);
}
CStringW CLongPriceDepth::GetBidAbove50Text() const { return Above50(bid_demand_, bid_order_count_, bid_buckets_); }
CStringW CLongPriceDepth::GetAskAbove50Text() const { return Above50(ask_demand_, ask_order_count_, ask_buckets_); }

// CLongPriceDepthContain --------------------------------------------------------------------

void CLongPriceDepthContain::SetPriceFormat(int decimals, int ticks_per_point, double tick_size) {
  decimals_ = decimals;
  ticks_per_point_ = ticks_per_point;
  tick_size_ = tick_size;
  // A tick size of practically zero is replaced by one unit of the last decimal: 2 decimals give
  // 0.01.
  if (std::fabs(tick_size_) < kZeroTolerance) tick_size_ = std::pow(0.1, decimals_);
}

void CLongPriceDepthContain::UpdateFromPush(const tagSYMBOL_LONGPRICEDEPTH_RSP* push) {
  if (push == nullptr) return;
  // The length is bounded by the field size, so a symbol that fills the field without a terminator
  // is not read past its end.
  symbol_.assign(push->BroadcastSymbol, strnlen(push->BroadcastSymbol, sizeof(push->BroadcastSymbol)));
  if (push->Items == nullptr) return;
  for (int i = 0; i < push->Count; ++i) {
    const auto& item = push->Items[i];
    GetOrCreateRow(item.RefNo)->SetFrom(item, decimals_, ticks_per_point_);
  }
}

// The map finds a row by key while the vector keeps the order in which keys first appeared. Both
// hold the same row object, so filling the returned row changes what either one shows, and a
// repeated key adds no second row.
CLongPriceDepthContain::RowPtr CLongPriceDepthContain::GetOrCreateRow(int key) {
  auto found = rows_by_key_.find(key);
  if (found != rows_by_key_.end()) return found->second;
  RowPtr row(new CLongPriceDepth);
  rows_by_key_.emplace(key, row);
  rows_.push_back(row);
  return row;
}

// Marks price moves on the first row only, and does nothing if either side has no rows.
void CLongPriceDepthContain::UpdateFrom(const CLongPriceDepthContain& previous) {
  if (rows_.empty() || previous.rows_.empty()) return;
  rows_.front()->BidPriceCell().CompareWith(previous.rows_.front()->GetBidPriceCell());
  rows_.front()->AskPriceCell().CompareWith(previous.rows_.front()->GetAskPriceCell());
}

// CPriceInfo --------------------------------------------------------------------------------

CStringW FormatChangeText(double value, int decimals) {
  if (decimals < 0) decimals = 0;
  if (std::fabs(value) < kZeroTolerance) value = 0.0;
  const double unit = std::pow(0.1, decimals);
  if (value < 0 && value > -unit) value = -value;
  char buffer[64];
  std::snprintf(buffer, sizeof(buffer), "%.*f", decimals, value);
  std::string text(buffer);
  // "-0.00" after rounding is shown as zero.
  if (text[0] == '-' && text.find_first_of("123456789") == std::string::npos) text.erase(0, 1);
  const bool negative = !text.empty() && text[0] == '-';
  // The sign is taken off before grouping; otherwise "-123" would be counted as four characters
  // and become "-,123".
  std::string digits = negative ? text.substr(1) : text;
  const size_t point = digits.find('.');
  std::string integer = point == std::string::npos ? digits : digits.substr(0, point);
  const std::string fraction = point == std::string::npos ? std::string() : digits.substr(point);
  // Works from right to left so that an inserted comma does not shift the positions still to come:
  // "1234567" becomes "1234,567" and then "1,234,567".
  for (int at = static_cast<int>(integer.size()) - 3; at > 0; at -= 3) integer.insert(static_cast<size_t>(at), ",");
  const std::string result = (negative ? "-" : "") + integer + fraction;
  return CStringW(std::u16string(result.begin(), result.end()).c_str());
}

// Copies the raw prices and formats them at once, so decimals and ticks per point must already be
// set on this object.
void CPriceInfo::UpdateByPricePush(const tagSYMBOL_PRICEINFO_PRICE_RSP& push) {
  symbol_.assign(push.BroadcastSymbol, strnlen(push.BroadcastSymbol, sizeof(push.BroadcastSymbol)));
  last_ = push.LastPrice;
  high_ = push.HighPrice;
  low_ = push.LowPrice;
  open_ = push.OpenPrice;
  equilibrium_ = push.EquPrice;
  prev_close_ = push.PrevClosePrice;
  no_prev_close_ = push.NoPrevClose;
  FormatAll();
}

void CPriceInfo::FormatAll() {
  last_text_ = FractionText(last_, ticks_per_point_, decimals_, false);
  open_text_ = FractionText(open_, ticks_per_point_, decimals_, false);
  high_text_ = FractionText(high_, ticks_per_point_, decimals_, false);
  low_text_ = FractionText(low_, ticks_per_point_, decimals_, false);
  prev_close_text_ = FractionText(prev_close_, ticks_per_point_, decimals_, false);
  equilibrium_text_ = FractionText(equilibrium_, ticks_per_point_, decimals_, false);
  // DBL_MAX marks a price that is not there. Subtracting it would give a meaningless number, so
  // the change texts are not written.
  if (last_ == DBL_MAX || prev_close_ == DBL_MAX) return;
  double change = last_ - prev_close_;
  // With a denominator such as 32 the price digits are not plain decimals, so both prices are
  // converted to rationals, subtracted exactly, and the difference is turned back into tick
  // notation.
  if (!IsDecimalDenominator(ticks_per_point_)) {
    try {
      const boost::rational<int> points = PriceToRational(last_, ticks_per_point_, decimals_) -
                                          PriceToRational(prev_close_, ticks_per_point_, decimals_);
      change = DecimalToTickPrice(boost::rational_cast<double>(points), ticks_per_point_, decimals_);
    } catch (const std::exception&) {
      // If the conversion throws, the change texts are not written, but the price texts above
      // already stand.
      return;
    }
  }
  change_text_ = FormatChangeText(change, decimals_);
  // The guard avoids dividing by zero. A last price of 1250 against a close of 1000 gives a change
  // of "250.00" at 2 decimals and a percentage of "25.00".
  if (prev_close_ != 0.0) change_percent_text_ = FormatChangeText(change * 100.0 / prev_close_, 2);
}

// Reads the direction from the formatted text so that it agrees with what is displayed: "0.00"
// gives 0 even if the raw prices differ slightly, and "1,250.00" gives 1.
int CPriceInfo::GetChangeDirection() const {
  if (last_text_.IsEmpty()) return 0;
  if (change_text_.Find(u'-') >= 0) return -1;
  for (int i = 0; i < change_text_.GetLength(); ++i) {
    if (change_text_[i] >= u'1' && change_text_[i] <= u'9') return 1;
  }
  return 0;
}
