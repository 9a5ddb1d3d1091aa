/*
 * Copies one symbol record from the server into typed members and answers questions about it.
 * LoadFromRecord fills the members and has to run first; until then the queries see their initial
 * values. The kind tests read single characters of status_flag_ through FlagAt, where '1' means
 * yes, while the NHK test compares exchange_.
 */
#include "torviapi/context/symbol_detail.h"

#include <cmath>
#include <cstring>

#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "torviapi/packed_fields.h"

void SymbolDetail::LoadFromRecord(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& record) {
  symbol_ = TextOf(record.Symbol);
  symbol_class_ = TextOf(record.Class);
  exchange_ = TextOf(record.Exchange);
  ats_code_ = TextOf(record.ATSCode);
  group_ = TextOf(record.Group);
  strike_price_ = record.StrikePrice;
  closing_price_ = record.ClosePrice;
  expiry_date_ = TextOf(record.ExpiryDate);
  currency_ = TextOf(record.CCY);
  status_flag_ = TextOf(record.StatusFlag);
  contract_size_ = record.ContractSize;
  decin_premium_ = record.DecInPremium;
  underlying_ = TextOf(record.Underlying);
  // The wide names may sit at odd offsets of the packed record.
  name_cn_ = LoadPackedWideText(record.CName, sizeof(record.CName));
  name_tw_ = LoadPackedWideText(record.Tname, sizeof(record.Tname));
  name_en_ = TextOf(record.EName);
  ticks_per_point_ = record.TicksPerPoint;
  tick_size_ = record.TickSize;
  market_ = TextOf(record.Market);
  contract_trade_date_ = TextOf(record.ContractTradeDate);
  dec_in_strike_price_ = record.DecInStrikePrice;
  // A zero tick size falls back to one unit of the last premium decimal: decin_premium_ 2 gives
  // 0.1^2, about 0.01, and 0 gives 1. Both members must already be loaded here.
  if (tick_size_ == 0.0) tick_size_ = std::pow(0.1, static_cast<double>(decin_premium_));
}

const std::string& SymbolDetail::GetExpiryDateByExchange() const {
  return IsNHK() ? contract_trade_date_ : expiry_date_;
}

bool SymbolDetail::FlagAt(size_t position) const {
  return position < status_flag_.size() && status_flag_[position] == '1';
}

bool SymbolDetail::IsOption() const { return FlagAt(0); }
// A missing flag counts as unset: with an empty status text this is true and IsOption is false.
bool SymbolDetail::IsFuture() const { return !FlagAt(0); }
bool SymbolDetail::IsSpreads() const { return FlagAt(1); }
bool SymbolDetail::IsOptionCall() const { return status_flag_.size() >= 3 && FlagAt(0) && FlagAt(2); }
// The length test keeps a short text such as "1" from passing as a put merely because its third
// flag is missing.
bool SymbolDetail::IsOptionPut() const { return status_flag_.size() >= 3 && FlagAt(0) && !FlagAt(2); }
bool SymbolDetail::IsStock() const { return FlagAt(3); }
bool SymbolDetail::IsStockOption() const { return FlagAt(3) && FlagAt(0); }
bool SymbolDetail::IsIndexOption() const { return FlagAt(0) && !FlagAt(3); }
bool SymbolDetail::IsActive() const { return FlagAt(6); }
bool SymbolDetail::IsNHK() const { return exchange_ == "NHK"; }
