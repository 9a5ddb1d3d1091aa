// SymbolDetail: the reference data of one symbol (codes, exchange, names in three
// languages, contract terms, price decimals) and the type-flag text its kind is read from.
//
// A value class; shared with callers as an immutable object. The type-flag text holds one
// character per property, "1" when the property holds: position 0 option (else future),
// 1 spread, 2 call (of an option; else put), 3 stock, 6 active. A position beyond the end
// of the text is not "1".

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_SYMBOL_DETAIL_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_SYMBOL_DETAIL_H_

#include <string>

struct tagEXCHANGE_SYMBOLDETAILS_LIST_RSP;

class SymbolDetail {
 public:
  SymbolDetail() = default;
  // Copies *other, which must not be null.
  explicit SymbolDetail(const SymbolDetail* other) : SymbolDetail(*other) {}

  // Every field from one EXCHANGE_SYMBOLDETAILS_LIST record. A tick size of exactly 0 is
  // replaced by 0.1 to the power of the premium decimals.
  void LoadFromRecord(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& record);

  const std::string& symbol() const { return symbol_; }
  const std::string& symbol_class() const { return symbol_class_; }
  const std::string& exchange() const { return exchange_; }
  const std::string& ats_code() const { return ats_code_; }
  const std::string& group() const { return group_; }
  double strike_price() const { return strike_price_; }
  double closing_price() const { return closing_price_; }
  const std::string& expiry_date() const { return expiry_date_; }
  const std::string& currency() const { return currency_; }
  const std::string& status_flag() const { return status_flag_; }
  int contract_size() const { return contract_size_; }
  int decin_premium() const { return decin_premium_; }
  const std::string& underlying() const { return underlying_; }
  const std::u16string& name_cn() const { return name_cn_; }
  const std::u16string& name_tw() const { return name_tw_; }
  const std::string& name_en() const { return name_en_; }
  int ticks_per_point() const { return ticks_per_point_; }
  double tick_size() const { return tick_size_; }
  const std::string& market() const { return market_; }
  const std::string& contract_trade_date() const { return contract_trade_date_; }
  int GetDecInStrikePrice() const { return dec_in_strike_price_; }

  // The contract trade date on "NHK", else the expiry date.
  const std::string& GetExpiryDateByExchange() const;

  bool IsOption() const;
  bool IsFuture() const;
  bool IsSpreads() const;
  bool IsOptionCall() const;
  bool IsOptionPut() const;
  bool IsStock() const;
  bool IsStockOption() const;
  bool IsIndexOption() const;
  bool IsActive() const;
  bool IsNHK() const;

 private:
  bool FlagAt(size_t position) const;

  std::string symbol_;
  std::string symbol_class_;
  std::string exchange_;
  std::string ats_code_;
  std::string group_;
  double strike_price_ = 0;
  double closing_price_ = 0;
  std::string expiry_date_;
  std::string currency_;
  std::string status_flag_;
  int contract_size_ = 0;
  int decin_premium_ = 0;
  std::string underlying_;
  std::u16string name_cn_;
  std::u16string name_tw_;
  std::string name_en_;
  int ticks_per_point_ = 0;
  double tick_size_ = 0;
  std::string market_;
  std::string contract_trade_date_;
  int dec_in_strike_price_ = 0;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_SYMBOL_DETAIL_H_
