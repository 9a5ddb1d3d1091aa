// The display records of the option chain: OptionPrice, one option series (one call or one
// put of one strike), and UnderlyingOptionPrice, the chain's underlying. Each takes the data
// feed's price, bid/ask, option statistics, underlying, EOS underlying and equilibrium-price
// records and keeps ready-made display texts and a few numbers.
//
// Prices are shown with the record's decimals; the largest double (no value) and values
// within 1e-7 of zero give an empty text, quantities of 0 too. "AO" stands for an at-open
// price wherever a record's flags mark one.
//
// Neither record locks anything: the options price model writes each from one thread at a
// time and hands copies (Clone) to the windows, which only read them. OptionPrice's reading
// operations are virtual because the chain's grid cells read the series through them.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_PRICE_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_PRICE_H_

#include <string>

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "win32/types.h"

class SymbolDetail;
struct BasePushRespond;
struct tagCLIENT_SYMBOL_OPTIONS_STAT_ROW;
struct tagSYMBOL_PRICEINFO_BIDASK_RSP;
struct tagSYMBOL_PRICEINFO_PRICE_RSP;
struct tagSYMBOL_PRICEINFO_UNDERLYING_RSP;
struct tagSYMBOL_PRICEINFO_EOSUNDERLYING_RSP;
struct tagSYMBOL_PRICEINFO_EAS_RSP;

namespace option_price {

// `value` with `decimals` decimals (clamped to 0-15); empty for the largest double and for
// values strictly within 1e-7 of zero, unless `show_zero`, which prints them as 0.
std::string FormatPrice(double value, int decimals, bool show_zero = false);
// The digits of `value`; empty for 0.
std::string FormatQuantity(long long value);
// Days from today's local date (the process's wall clock) to an expiry text "YYYYMMDD..."
// (only its first eight characters are read); negative for a past expiry. False for an
// empty or unreadable text.
bool DaysToExpiry(const std::string& expiry, long* days);

}  // namespace option_price

class OptionPrice {
 public:
  // bidask_flags values.
  static constexpr int kBidAO = 2;
  static constexpr int kAskAO = 4;

  OptionPrice() = default;
  OptionPrice(const OptionPrice&) = default;
  OptionPrice& operator=(const OptionPrice&) = default;
  virtual ~OptionPrice() = default;

  // Stores the detail; a detail sets the strike text (a strike of 0 prints as zeros).
  void SetSymbolDetail(const boost::shared_ptr<const SymbolDetail>& detail);
  // SetSymbolDetail, then, with a detail and `set_expiry`, the time to expiry.
  void InitFromSymbol(const boost::shared_ptr<const SymbolDetail>& detail, bool set_expiry, double years,
                      double sqrt_years);
  void UpdateByBidAsk(const tagSYMBOL_PRICEINFO_BIDASK_RSP& record);
  void UpdateByPrice(const boost::shared_ptr<const tagSYMBOL_PRICEINFO_PRICE_RSP>& record);
  void UpdateByOptionsStat(const tagCLIENT_SYMBOL_OPTIONS_STAT_ROW& item);
  void RebuildIvQuotes();
  // A copy of every field; the detail, which nobody changes, is shared.
  boost::shared_ptr<OptionPrice> Clone() const;

  bool IsActive() const;
  bool IsOptionCall() const;
  bool IsOptionPut() const;
  const boost::shared_ptr<const SymbolDetail>& GetDetail() const { return detail_; }
  // The series' symbol; empty without a detail.
  const std::string& GetSymbolText() const;

  // What the grid's cells read.
  virtual double GetBid() const { return bid_price_; }
  virtual double GetAsk() const { return ask_price_; }
  virtual bool IsBidBlank() const;
  virtual bool IsAskBlank() const;
  virtual bool IsLastBlank() const;
  // The last price's direction (0 none, 1 up, 2 down); its tick count in `tick`.
  virtual int GetLastUpdate(DWORD& tick) const;
  virtual void ClearLastUpdate() { last_direction_ = 0; }
  // The detail's premium decimals; 0 without a detail.
  virtual int GetDecimals() const;
  virtual int GetTicksPerPoint() const;
  virtual double GetTickSize() const;

  double GetLastPrice() const { return last_price_; }
  int GetBidAskFlags() const { return bidask_flags_; }
  double GetYearsToExpiry() const { return years_to_expiry_; }
  double GetSqrtYearsToExpiry() const { return sqrt_years_to_expiry_; }

  const std::string& GetStrikeText() const { return strike_text_; }
  const std::string& GetOpenInterestText() const { return open_interest_text_; }
  const std::string& GetVolumeText() const { return volume_text_; }
  const std::string& GetLowText() const { return low_text_; }
  const std::string& GetHighText() const { return high_text_; }
  const std::string& GetPrevCloseText() const { return prev_close_text_; }
  const std::string& GetLastText() const { return last_text_; }
  const std::string& GetBidText() const { return bid_text_; }
  const std::string& GetAskText() const { return ask_text_; }
  const std::string& GetBidQtyText() const { return bid_qty_text_; }
  const std::string& GetAskQtyText() const { return ask_qty_text_; }
  const std::string& GetVegaText() const { return vega_text_; }
  const std::string& GetThetaText() const { return theta_text_; }
  const std::string& GetGammaText() const { return gamma_text_; }
  const std::string& GetDeltaText() const { return delta_text_; }
  const std::string& GetBidIvQuoteText() const { return bid_iv_quote_text_; }
  const std::string& GetAskIvQuoteText() const { return ask_iv_quote_text_; }
  const std::string& GetAskIvText() const { return ask_iv_text_; }
  const std::string& GetBidIvText() const { return bid_iv_text_; }

 private:
  boost::shared_ptr<const SymbolDetail> detail_;
  double last_price_ = 0;
  int last_direction_ = 0;
  DWORD last_update_tick_ = 0;
  double bid_price_ = 0;
  double ask_price_ = 0;
  int bidask_flags_ = 0;
  std::string strike_text_;
  std::string open_interest_text_;
  std::string volume_text_;
  std::string low_text_;
  std::string high_text_;
  std::string prev_close_text_;
  std::string last_text_;
  std::string bid_text_;
  std::string ask_text_;
  std::string bid_qty_text_;
  std::string ask_qty_text_;
  std::string vega_text_;
  std::string theta_text_;
  std::string gamma_text_;
  std::string delta_text_;
  std::string bid_iv_quote_text_;
  std::string ask_iv_quote_text_;
  std::string ask_iv_text_;
  std::string bid_iv_text_;
  double years_to_expiry_ = 0;
  double sqrt_years_to_expiry_ = 0;
};

class UnderlyingOptionPrice {
 public:
  // status_flags and eas_flags value.
  static constexpr int kLastAO = 1;

  UnderlyingOptionPrice() = default;

  void SetSymbolDetail(const boost::shared_ptr<const SymbolDetail>& detail);
  // The code shown for the underlying (a future found for the chain keeps its own code).
  void SetSymbol(const std::string& symbol) { symbol_ = symbol; }
  // From a class item of the data cache (MarketClassCache::ClassItem): the class's decimals
  // and code; a stock when the second character of its flag text is "1".
  template <class ClassItem>
  void SetFromClassItem(const ClassItem& item) {
    SetFromClass(item.DecInPremium, std::string(item.Class, Length(item.Class, sizeof(item.Class))),
                 std::string(item.StatusFlag, Length(item.StatusFlag, sizeof(item.StatusFlag))));
  }
  void UpdateByBidAsk(const boost::shared_ptr<const tagSYMBOL_PRICEINFO_BIDASK_RSP>& record);
  void UpdateByPrice(const boost::shared_ptr<const tagSYMBOL_PRICEINFO_PRICE_RSP>& record);
  void UpdateByUnderlying(const tagSYMBOL_PRICEINFO_UNDERLYING_RSP& record);
  void UpdateByEOSUnderlying(const tagSYMBOL_PRICEINFO_EOSUNDERLYING_RSP& record);
  // Stores the equilibrium price and its text, which it also copies to `text`.
  void UpdateByEAS(const boost::shared_ptr<const tagSYMBOL_PRICEINFO_EAS_RSP>& record, std::string* text);
  boost::shared_ptr<UnderlyingOptionPrice> Clone() const;

  double GetLastPrice() const { return last_price_; }
  // The previous close text read back as a number.
  double GetPrevCloseValue() const;
  bool IsBidBlank() const;
  bool IsAskBlank() const;
  int GetLastUpdate(DWORD& tick) const;
  void ClearLastUpdate() { last_direction_ = 0; }
  const std::string& GetSymbol() const { return symbol_; }
  int GetPriceDecimals() const { return price_decimals_; }
  int GetTickSizeWhole() const { return tick_size_whole_; }
  double GetTicksPerPoint() const { return ticks_per_point_; }
  bool HasDetail() const { return has_detail_; }
  bool IsStock() const { return is_stock_; }
  int GetStatusFlags() const { return status_flags_; }
  double GetBidPrice() const { return bid_price_; }
  double GetAskPrice() const { return ask_price_; }
  double GetEasPrice() const { return eas_price_; }
  int GetEasFlags() const { return eas_flags_; }

  const std::string& GetOpenInterestText() const { return open_interest_text_; }
  const std::string& GetVolumeText() const { return volume_text_; }
  const std::string& GetLowText() const { return low_text_; }
  const std::string& GetHighText() const { return high_text_; }
  const std::string& GetPrevCloseText() const { return prev_close_text_; }
  const std::string& GetLastText() const { return last_text_; }
  const std::string& GetBidQtyText() const { return bid_qty_text_; }
  const std::string& GetBidText() const { return bid_text_; }
  const std::string& GetAskText() const { return ask_text_; }
  const std::string& GetAskQtyText() const { return ask_qty_text_; }
  const std::string& GetEasText() const { return eas_text_; }
  const CString& GetLastTextWide() const { return last_text_wide_; }

 private:
  static std::size_t Length(const char* text, std::size_t width);
  void SetFromClass(int decimals, const std::string& code, const std::string& flags);
  // The last text of an underlying or EOS record.
  std::string UnderlyingLastText(double price, int flags) const;
  void RefreshLastTextWide();

  double last_price_ = 0;
  double ask_price_ = 0;
  double bid_price_ = 0;
  int status_flags_ = 0;
  int last_direction_ = 0;
  DWORD last_update_tick_ = 0;
  std::string open_interest_text_;
  std::string volume_text_;
  std::string low_text_;
  std::string high_text_;
  std::string prev_close_text_;
  std::string last_text_;
  std::string bid_qty_text_;
  std::string bid_text_;
  std::string ask_text_;
  std::string ask_qty_text_;
  std::string symbol_;
  int price_decimals_ = 0;
  int tick_size_whole_ = 0;
  double ticks_per_point_ = 0;
  bool has_detail_ = false;
  double eas_price_ = 0;
  int eas_flags_ = 0;
  std::string eas_text_;
  bool is_stock_ = false;
  CString last_text_wide_;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_PRICE_H_
