/*
 * Turns pushed price, bid/ask and statistics records into display text for one option and for an
 * underlying, keeping the numeric prices beside the text for later comparison. The symbol detail
 * or class data has to be set before the updates, because bid, ask and trade prices take their
 * decimals from it and existing price text is not reformatted when the decimals change. A price
 * that is unset or zero shows as empty text, and "AO" replaces it when the record's flag says so.
 * Nothing here locks, so an object must not be read while an update runs on it; Clone gives a
 * separate copy.
 */
#include "quoteboard/option_price.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "torviapi/context/symbol_detail.h"
#include "torviapi/df_push_records.h"
#include "win32/code_page.h"
#include "win32/crt_time.h"
#include "win32/time_ticks.h"

namespace option_price {

namespace {

constexpr double kPriceZeroBand = 1e-7;
// A finite double has at most 309 integer digits, so with a sign, a point and these 15 decimals
// the text needs at most 326 characters and fits the buffer in FormatPrice.
constexpr int kPriceMaxDecimals = 15;

// Days since 1970-01-01 of a proleptic Gregorian date.
long CivilDays(long year, unsigned month, unsigned day) {
  // Years are counted from March, which puts the leap day last, so January and February belong to
  // the year before. For 1970-01-01 the year becomes 1969, the era 4, year_of_era 369, day_of_year
  // 306 and day_of_era 135080; 4 * 146097 + 135080 - 719468 is 0.
  year -= month <= 2 ? 1 : 0;
  // Integer division truncates toward zero, so negative years are shifted by 399 to round the era
  // down and keep year_of_era within 0 to 399.
  const long era = (year >= 0 ? year : year - 399) / 400;
  const unsigned year_of_era = static_cast<unsigned>(year - era * 400);
  // The -3 wraps in unsigned arithmetic and the sum wraps back into range: March gives 0 and
  // January gives 10.
  const unsigned day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const unsigned day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097 + static_cast<long>(day_of_era) - 719468;
}

bool ExpiryDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string FormatPrice(double value, int decimals, bool show_zero) {
  // DBL_MAX is the unset marker and takes the same path as a near-zero value: blank, or zeros if
  // show_zero is set.
  if (value == DBL_MAX || (value > -kPriceZeroBand && value < kPriceZeroBand)) {
    if (!show_zero) return std::string();
    // An exact zero drops the sign of a tiny negative, which would otherwise print as "-0.00".
    value = 0;
  }
  // NaN fails the comparisons above and is caught here together with the infinities.
  if (!std::isfinite(value)) return std::string();
  const int places = std::clamp(decimals, 0, kPriceMaxDecimals);
  // The text "%.*f" gives (exact, rounded to the places), written without the stream
  // machinery of printf: the poll formats every price of every series it updates.
  char text[512];
  const std::to_chars_result written =
      std::to_chars(text, text + sizeof(text), value, std::chars_format::fixed, places);
  if (written.ec != std::errc()) return std::string();
  return std::string(text, written.ptr);
}

std::string FormatQuantity(long long value) { return value == 0 ? std::string() : std::to_string(value); }

// Reads the first eight characters as year, month and day, ignores the rest, and counts calendar
// days from today's local date. On 1 March 2024, "20240315" gives 14; a past date gives a negative
// count. When the result is false, *days is left unwritten.
bool DaysToExpiry(const std::string& expiry, long* days) {
  const std::string date = expiry.substr(0, 8);
  // atol and atoi stop silently at a bad character, so the digits are checked before they are
  // used.
  if (date.size() != 8 || !ExpiryDigits(date)) return false;
  const long year = std::atol(date.substr(0, 4).c_str());
  const unsigned month = static_cast<unsigned>(std::atoi(date.substr(4, 2).c_str()));
  const unsigned day = static_cast<unsigned>(std::atoi(date.substr(6, 2).c_str()));
  if (month < 1 || month > 12 || day < 1 || day > 31) return false;
  const __time64_t now = _time64(nullptr);
  struct tm local = {};
  if (_localtime64_s(&local, &now) != 0) return false;
  const long today =
      CivilDays(local.tm_year + 1900L, static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_mday));
  *days = CivilDays(year, month, day) - today;
  return true;
}

}  // namespace option_price

using option_price::FormatPrice;
using option_price::FormatQuantity;

namespace {

// The open interest: the number truncated; negative (also the unset marker) gives nothing.
std::string OpenInterestOf(double open_balance) {
  // Converting NaN or an out-of-range double to int is undefined, so these are turned away before
  // the cast.
  if (!std::isfinite(open_balance) || open_balance >= static_cast<double>(INT_MAX) + 1.0 ||
      open_balance <= static_cast<double>(INT_MIN)) {
    return std::string();
  }
  // Zero shows as "0" here, while FormatQuantity leaves it blank; 1234.9 gives "1234".
  const int whole = static_cast<int>(open_balance);
  return whole < 0 ? std::string() : std::to_string(whole);
}

// Gives 1 for a rise, 2 for a fall, and 0 for no change or no earlier price: stored 10.5 with
// incoming 10.6 gives 1.
int LastDirectionOf(double stored, double incoming) {
  if (stored == 0) return 0;
  if (stored < incoming) return 1;
  if (stored > incoming) return 2;
  return 0;
}

// GetSymbolText returns a reference, so its empty answer has to outlive the call.
const std::string kNoText;

}  // namespace

// OptionPrice ---------------------------------------------------------------------------------

void OptionPrice::SetSymbolDetail(const boost::shared_ptr<const SymbolDetail>& detail) {
  detail_ = detail;
  if (!detail_) return;
  // A negative strike decimal count falls back to the decimals of the premium.
  const int decimals = detail_->GetDecInStrikePrice() >= 0 ? detail_->GetDecInStrikePrice() : detail_->decin_premium();
  // Zero strikes show as zeros, unlike prices.
  strike_text_ = FormatPrice(detail_->strike_price(), decimals, true);
}

void OptionPrice::InitFromSymbol(const boost::shared_ptr<const SymbolDetail>& detail, bool set_expiry, double years,
                                 double sqrt_years) {
  SetSymbolDetail(detail);
  // The caller works out both expiry figures; they stay as they were when the detail is null or
  // set_expiry is false.
  if (detail && set_expiry) {
    years_to_expiry_ = years;
    sqrt_years_to_expiry_ = sqrt_years;
  }
}

int OptionPrice::GetDecimals() const { return detail_ ? detail_->decin_premium() : 0; }
int OptionPrice::GetTicksPerPoint() const { return detail_ ? detail_->ticks_per_point() : 0; }
double OptionPrice::GetTickSize() const { return detail_ ? detail_->tick_size() : 0; }
const std::string& OptionPrice::GetSymbolText() const { return detail_ ? detail_->symbol() : kNoText; }

void OptionPrice::UpdateByBidAsk(const tagSYMBOL_PRICEINFO_BIDASK_RSP& record) {
  bidask_flags_ = record.AOFlags;
  const int decimals = GetDecimals();
  // AO replaces only the text. The last numeric ask stays in ask_price_, and IsAskBlank reports
  // the side as blank through the flags saved above.
  if (record.AOFlags & kAskAO) {
    ask_text_ = "AO";
  } else if (record.AskPremium > 0) {
    ask_text_ = FormatPrice(record.AskPremium, decimals);
    // A positive value can still format to nothing, as DBL_MAX does; the number is then zeroed to
    // agree with the text.
    ask_price_ = ask_text_.empty() ? 0 : record.AskPremium;
  } else {
    ask_price_ = 0;
    ask_text_.clear();
  }
  if (record.AOFlags & kBidAO) {
    bid_text_ = "AO";
  } else if (record.BidPremium > 0) {
    bid_text_ = FormatPrice(record.BidPremium, decimals);
    bid_price_ = bid_text_.empty() ? 0 : record.BidPremium;
  } else {
    bid_price_ = 0;
    bid_text_.clear();
  }
  ask_qty_text_ = FormatQuantity(record.AskDemand);
  bid_qty_text_ = FormatQuantity(record.BidDemand);
  // The combined quotes embed the bid and ask texts, so they are rebuilt once both sides are
  // final.
  RebuildIvQuotes();
}

void OptionPrice::UpdateByPrice(const boost::shared_ptr<const tagSYMBOL_PRICEINFO_PRICE_RSP>& record) {
  if (!record) return;
  const int decimals = GetDecimals();
  open_interest_text_ = OpenInterestOf(record->OpenBalance);
  volume_text_ = FormatQuantity(record->Volume);
  // The low depends on there being volume, while the high and the previous close depend on their
  // own value being positive.
  low_text_ = record->Volume > 0 ? FormatPrice(record->LowPrice, decimals) : std::string();
  high_text_ = record->HighPrice > 0 ? FormatPrice(record->HighPrice, decimals) : std::string();
  prev_close_text_ = record->PrevClosePrice > 0 ? FormatPrice(record->PrevClosePrice, decimals) : std::string();
  if (record->AOFlags & kAOLastPrice) {
    last_text_ = "AO";
  } else if (record->LastPrice > 0) {
    last_update_tick_ = GetTickCount();
    // The direction has to be taken before last_price_ is overwritten. AO leaves last_price_
    // alone, so the next trade is compared with the last numeric price; a zero price resets it,
    // and the next trade then gets direction 0.
    last_direction_ = LastDirectionOf(last_price_, record->LastPrice);
    last_text_ = FormatPrice(record->LastPrice, decimals);
    last_price_ = last_text_.empty() ? 0 : record->LastPrice;
  } else {
    last_price_ = 0;
    last_text_.clear();
  }
}

void OptionPrice::UpdateByOptionsStat(const tagCLIENT_SYMBOL_OPTIONS_STAT_ROW& item) {
  vega_text_ = FormatPrice(item.Vega, 3);
  theta_text_ = FormatPrice(item.Theta, 3);
  delta_text_ = FormatPrice(item.Delta, 3);
  gamma_text_ = FormatPrice(item.Gamma, 4);
  // An unset volatility overflows to infinity, which prints as nothing.
  ask_iv_text_ = FormatPrice(item.A_ImpVol * 100, 2);
  // The volatility is a fraction shown as a percentage: 0.2534 becomes "25.34".
  bid_iv_text_ = FormatPrice(item.B_ImpVol * 100, 2);
  RebuildIvQuotes();
}

void OptionPrice::RebuildIvQuotes() {
  // Price "1.25" with volatility "25.34" gives "1.25(25.34%)", and with no volatility
  // "1.25(0.0%)". Without a price the whole quote is empty.
  const auto quote = [](const std::string& price, const std::string& iv) {
    if (price.empty()) return std::string();
    return price + "(" + (iv.empty() ? std::string("0.0") : iv) + "%)";
  };
  ask_iv_quote_text_ = quote(ask_text_, ask_iv_text_);
  bid_iv_quote_text_ = quote(bid_text_, bid_iv_text_);
}

// The detail is shared: it is never changed once made, so no reader can see it move.
boost::shared_ptr<OptionPrice> OptionPrice::Clone() const {
  return boost::shared_ptr<OptionPrice>(new OptionPrice(*this));
}

bool OptionPrice::IsActive() const { return detail_ && detail_->IsActive(); }
bool OptionPrice::IsOptionCall() const { return detail_ && detail_->IsOptionCall(); }
bool OptionPrice::IsOptionPut() const { return detail_ && detail_->IsOptionPut(); }
// A zero price does not count as blank here, whereas the underlying's test counts zero as blank
// and does not look at the flags.
bool OptionPrice::IsBidBlank() const { return bid_price_ == DBL_MAX || (bidask_flags_ & kBidAO) != 0; }
bool OptionPrice::IsAskBlank() const { return ask_price_ == DBL_MAX || (bidask_flags_ & kAskAO) != 0; }
bool OptionPrice::IsLastBlank() const { return last_price_ == DBL_MAX || last_price_ == 0; }

// Returns the code from LastDirectionOf. The tick is in GetTickCount milliseconds, which wrap
// after about 49.7 days, so an age needs unsigned subtraction.
int OptionPrice::GetLastUpdate(DWORD& tick) const {
  tick = last_update_tick_;
  return last_direction_;
}

// UnderlyingOptionPrice -----------------------------------------------------------------------

std::size_t UnderlyingOptionPrice::Length(const char* text, std::size_t width) { return strnlen(text, width); }

// Copies the values it needs instead of holding the detail. A null detail changes nothing here,
// while OptionPrice stores the null and its getters fall back to defaults.
void UnderlyingOptionPrice::SetSymbolDetail(const boost::shared_ptr<const SymbolDetail>& detail) {
  if (!detail) return;
  price_decimals_ = detail->decin_premium();
  symbol_ = detail->symbol();
  const double tick = detail->tick_size();
  // The fraction is dropped, so a tick of 0.25 is stored as 0; the range test keeps the cast
  // defined.
  tick_size_whole_ = std::isfinite(tick) && std::fabs(tick) < INT_MAX ? static_cast<int>(tick) : 0;
  ticks_per_point_ = static_cast<double>(detail->ticks_per_point());
  is_stock_ = detail->IsStock();
  has_detail_ = true;
}

// Leaves the tick size, ticks per point and has_detail_ as they were. A '1' as the second flag
// character marks a stock: "01" does, "10" does not.
void UnderlyingOptionPrice::SetFromClass(int decimals, const std::string& code, const std::string& flags) {
  price_decimals_ = decimals;
  symbol_ = code;
  is_stock_ = flags.size() >= 2 && flags[1] == '1';
}

void UnderlyingOptionPrice::UpdateByBidAsk(const boost::shared_ptr<const tagSYMBOL_PRICEINFO_BIDASK_RSP>& record) {
  if (!record) return;
  if (record->AOFlags & OptionPrice::kAskAO) {
    ask_text_ = "AO";
  } else if (record->AskPremium > 0) {
    ask_text_ = FormatPrice(record->AskPremium, price_decimals_);
    // A price that formats to nothing leaves the earlier number in place, where OptionPrice would
    // zero it.
    if (!ask_text_.empty()) ask_price_ = record->AskPremium;
  } else {
    ask_price_ = 0;
    ask_text_.clear();
  }
  if (record->AOFlags & OptionPrice::kBidAO) {
    bid_text_ = "AO";
  } else if (record->BidPremium > 0) {
    bid_text_ = FormatPrice(record->BidPremium, price_decimals_);
    if (!bid_text_.empty()) bid_price_ = record->BidPremium;
  } else {
    bid_price_ = 0;
    bid_text_.clear();
  }
  ask_qty_text_ = FormatQuantity(record->AskDemand);
  bid_qty_text_ = FormatQuantity(record->BidDemand);
}

void UnderlyingOptionPrice::UpdateByPrice(const boost::shared_ptr<const tagSYMBOL_PRICEINFO_PRICE_RSP>& record) {
  if (!record) return;
  open_interest_text_ = OpenInterestOf(record->OpenBalance);
  volume_text_ = FormatQuantity(record->Volume);
  low_text_ = record->Volume > 0 ? FormatPrice(record->LowPrice, price_decimals_) : std::string();
  high_text_ = record->HighPrice > 0 ? FormatPrice(record->HighPrice, price_decimals_) : std::string();
  prev_close_text_ = record->PrevClosePrice > 0 ? FormatPrice(record->PrevClosePrice, price_decimals_) : std::string();
  if (record->AOFlags & kAOLastPrice) {
    last_text_ = "AO";
  } else if (record->LastPrice > 0) {
    last_update_tick_ = GetTickCount();
    last_direction_ = LastDirectionOf(last_price_, record->LastPrice);
    last_text_ = FormatPrice(record->LastPrice, price_decimals_);
    if (!last_text_.empty()) last_price_ = record->LastPrice;
  } else {
    last_price_ = 0;
    last_text_.clear();
  }
  // The wide text is a separate copy, so it has to be refreshed after last_text_ changes.
  RefreshLastTextWide();
}

std::string UnderlyingOptionPrice::UnderlyingLastText(double price, int flags) const {
  if (flags & kLastAO) return "AO";
  if (price <= 0) return std::string();
  return FormatPrice(price, price_decimals_);
}

void UnderlyingOptionPrice::UpdateByUnderlying(const tagSYMBOL_PRICEINFO_UNDERLYING_RSP& record) {
  status_flags_ = record.AOFlags;
  // Direction and tick are not touched on this path, so GetLastUpdate still describes the last
  // numeric trade seen by UpdateByPrice.
  last_price_ = record.LastPrice;
  last_text_ = UnderlyingLastText(record.LastPrice, record.AOFlags);
  high_text_ = FormatPrice(record.HighPrice, price_decimals_);
  low_text_ = FormatPrice(record.LowPrice, price_decimals_);
  RefreshLastTextWide();
}

void UnderlyingOptionPrice::UpdateByEOSUnderlying(const tagSYMBOL_PRICEINFO_EOSUNDERLYING_RSP& record) {
  status_flags_ = record.AOFlags;
  last_price_ = record.LastPrice;
  if (record.Display_Client != 0) {
    last_text_ = UnderlyingLastText(record.LastPrice, record.AOFlags);
    RefreshLastTextWide();
  } else {
    // Only the wide copy is emptied; last_text_ keeps its earlier value, and the price and flags
    // above are taken either way.
    last_text_wide_.Empty();
  }
}

void UnderlyingOptionPrice::UpdateByEAS(const boost::shared_ptr<const tagSYMBOL_PRICEINFO_EAS_RSP>& record,
                                        std::string* text) {
  // A null record returns before *text is written, so the caller's string keeps what it held.
  if (!record) return;
  eas_flags_ = record->AOFlags;
  eas_price_ = record->EAS;
  if (record->AOFlags & kLastAO) {
    eas_text_ = "AO";
  } else if (record->EAS <= 0) {
    eas_text_.clear();
  } else {
    eas_text_ = FormatPrice(record->EAS, price_decimals_);
  }
  if (text != nullptr) *text = eas_text_;
}

boost::shared_ptr<UnderlyingOptionPrice> UnderlyingOptionPrice::Clone() const {
  return boost::shared_ptr<UnderlyingOptionPrice>(new UnderlyingOptionPrice(*this));
}

// Parsed back from the display text, so it carries the display rounding: 12.346 at two decimals
// returns 12.35, and empty text returns 0.
double UnderlyingOptionPrice::GetPrevCloseValue() const { return std::atof(prev_close_text_.c_str()); }
bool UnderlyingOptionPrice::IsBidBlank() const { return bid_price_ == DBL_MAX || bid_price_ == 0; }
bool UnderlyingOptionPrice::IsAskBlank() const { return ask_price_ == DBL_MAX || ask_price_ == 0; }

int UnderlyingOptionPrice::GetLastUpdate(DWORD& tick) const {
  tick = last_update_tick_;
  return last_direction_;
}

void UnderlyingOptionPrice::RefreshLastTextWide() {
  last_text_wide_ = CString(win32::MultiByteToWide(last_text_, CP_ACP).c_str());
}
