/*
 * Builds option series and underlyings by filling a raw symbol details record and letting
 * SymbolDetail load itself from it, so a test states record fields and never parsed ones. Chain
 * calls Series twice per strike, and FakeProvider hands such details out from members a test fills
 * beforehand. Of its lookups, just the single symbol query looks at its argument. SentRequests
 * keeps the handles passed to its sender, and Answer later puts a reply into one of them and runs
 * its callback on the calling thread.
 */
#include "option_test_support.h"

#include <cstdio>

#include "testsupport/position_records_for_testing.h"
#include "torviapi/error_rsp.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"

namespace option_test {

using testsupport::PutText;

boost::shared_ptr<const SymbolDetail> Series(const std::string& symbol, double strike, const SeriesFields& fields) {
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP record;
  PutText(record.Symbol, symbol);
  PutText(record.Class, fields.symbol_class);
  PutText(record.Exchange, fields.exchange);
  PutText(record.Market, fields.exchange);
  PutText(record.ExpiryDate, fields.expiry);
  // Positions count from 0 here: 2 marks a call and 6 an active series. The default fields, an
  // active call, give "10100010000000000000".
  std::string flags = "10000000000000000000";
  if (!fields.put) flags[2] = '1';
  if (fields.active) flags[6] = '1';
  PutText(record.StatusFlag, flags);
  record.StrikePrice = strike;
  record.DecInPremium = fields.decimals;
  record.DecInStrikePrice = fields.strike_decimals;
  record.TicksPerPoint = 100;
  boost::shared_ptr<SymbolDetail> detail(new SymbolDetail);
  detail->LoadFromRecord(record);
  return detail;
}

std::vector<boost::shared_ptr<const SymbolDetail>> Chain(const std::vector<double>& strikes,
                                                         const SeriesFields& fields) {
  std::vector<boost::shared_ptr<const SymbolDetail>> chain;
  for (const double strike : strikes) {
    char name[64];
    // Strikes are rounded to whole numbers for the name, so 100.2 and 100.4 would both become C100
    // and P100.
    std::snprintf(name, sizeof(name), "%.0f", strike);
    // Whatever `put` the caller set is overridden in both copies. The strike at index i ends up at
    // places 2i (call) and 2i+1 (put), which the window tests count on.
    SeriesFields call = fields;
    call.put = false;
    chain.push_back(Series(std::string("C") + name, strike, call));
    SeriesFields put = fields;
    put.put = true;
    chain.push_back(Series(std::string("P") + name, strike, put));
  }
  return chain;
}

boost::shared_ptr<const SymbolDetail> Underlying(const std::string& symbol, const std::string& exchange, int decimals,
                                                 bool stock) {
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP record;
  PutText(record.Symbol, symbol);
  PutText(record.Exchange, exchange);
  PutText(record.Market, exchange);
  PutText(record.StatusFlag, stock ? "00010010000000000000" : "00000010000000000000");
  record.DecInPremium = decimals;
  record.TicksPerPoint = 1;
  record.TickSize = 1;
  boost::shared_ptr<SymbolDetail> detail(new SymbolDetail);
  detail->LoadFromRecord(record);
  return detail;
}

boost::shared_ptr<const SymbolDetail> FakeProvider::GetSymbolDetail(const std::string& symbol) const {
  const auto found = symbols.find(symbol);
  // An unknown symbol gives a fresh empty detail, not a null pointer.
  return found != symbols.end() ? found->second : boost::shared_ptr<const SymbolDetail>(new SymbolDetail);
}

void FakeProvider::GetOptionSymbolDetailsByDate(const std::string&, const std::string&, const std::string&,
                                                const std::string&,
                                                std::vector<boost::shared_ptr<const SymbolDetail>>* details) const {
  // With no chain set, the caller's vector keeps what it held.
  if (!chain.empty()) *details = chain;
}

boost::shared_ptr<const SymbolDetail> FakeProvider::GetSymbolClassUnderlyingSymbolDetail(const std::string&,
                                                                                         const std::string&,
                                                                                         const std::string&,
                                                                                         const std::string&) const {
  return underlying;
}

boost::shared_ptr<const SymbolDetail> FakeProvider::GetSymbolClassUnderlyingSymbolDetailFromMem(
    const std::string&, const std::string&, const std::string&, const std::string&) const {
  return underlying;
}

boost::function<void(const boost::shared_ptr<CAPITrait>&)> SentRequests::Sender() {
  // The function holds `this`, so the SentRequests must outlive every model that got it.
  return [this](const boost::shared_ptr<CAPITrait>& handle) {
    std::lock_guard<std::mutex> hold(lock_);
    sent_.push_back(handle);
  };
}

std::vector<boost::shared_ptr<CAPITrait>> SentRequests::all() const {
  std::lock_guard<std::mutex> hold(lock_);
  return sent_;
}

void Answer(const boost::shared_ptr<CAPITrait>& handle, _ReferenceNoType* record, bool error) {
  if (error) {
    // Ownership came with the call, so the unused record is freed here.
    delete record;
    handle->SetRspErrorPtr(new error_rsp);
  } else {
    handle->SetAPIStructPtr(record);
  }
  // The callback may fill this closure with work to run after it returns; it stays empty
  // otherwise.
  boost::function<void()> closure;
  if (handle->m_fnCallback) handle->m_fnCallback(handle, &closure);
  if (closure) closure();
}

}  // namespace option_test
