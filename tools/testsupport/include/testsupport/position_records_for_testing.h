// Push records and symbol details that the position models' tests and benchmarks build.

#ifndef TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_POSITION_RECORDS_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_POSITION_RECORDS_FOR_TESTING_H_

#include <cstring>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "testsupport/record_text_for_testing.h"
#include "torviapi/context/symbol_detail_provider.h"
#include "torviapi/df_push_records.h"
#include "torviapi/trade_push_records.h"

namespace testsupport {

// A position of `symbol`: `long_qty` bought today at `price` with a profit/loss factor of 10
// per point, as one summary item and one position item.
struct HeldSymbol {
  std::string symbol;
  // With the defaults, one lot at 100, an entry that names only its symbol yields a LongSum of 100
  // and a SymbolPL of 10.
  int long_qty = 1;
  double price = 100;
};

// Builds a single push in which index i of both arrays describes held[i]. Entries are not merged,
// so a symbol listed twice gets two summaries and two positions. An empty list gives zero counts
// with non-null, zero-length arrays.
inline boost::shared_ptr<tagCLIENT_MARGINPOSITION_PUSH_RSP> MarginPositionPush(const std::string& account,
                                                                               const std::vector<HeldSymbol>& held) {
  boost::shared_ptr<tagCLIENT_MARGINPOSITION_PUSH_RSP> push(new tagCLIENT_MARGINPOSITION_PUSH_RSP());
  PutText(push->BroadcastSymbol, account);
  // Stays 1 however many symbols are held; the array lengths travel in the two counts set next.
  push->Count = 1;
  push->SummaryCount = push->PositionCount = static_cast<int>(held.size());
  // Both arrays come from new[], so whatever releases them must use delete[]. Their sizes must
  // match the counts set above.
  push->Summaries = new tagCLIENT_MARGINPOSITION_PUSH_RSP::_ItemDataStream[held.size()];
  push->Positions = new tagCLIENT_MARGINPOSITION_PUSH_RSP::_PositionDataStream[held.size()];
  for (std::size_t i = 0; i < held.size(); ++i) {
    PutText(push->Summaries[i].Symbol, held[i].symbol);
    push->Summaries[i].LongQty = held[i].long_qty;
    // Quantity times price, without the contract size: 3 lots at 100 give 300, not 3000.
    push->Summaries[i].LongSum = held[i].long_qty * held[i].price;
    push->Summaries[i].ContractSize = 10;
    PutText(push->Positions[i].Symbol, held[i].symbol);
    push->Positions[i].BuySell = 1;
    push->Positions[i].Qty = held[i].long_qty;
    push->Positions[i].Price = held[i].price;
    // Covers the whole position rather than one lot, so 3 lots give 30. The 10 matches the
    // ContractSize of the summary; change both together to keep the two items consistent.
    push->Positions[i].SymbolPL = 10.0 * held[i].long_qty;
    push->Positions[i].OfficeType = 1;
  }
  return push;
}

// Values are passed on unchecked, so a test can build a crossed quote or stamps that run
// backwards.
inline boost::shared_ptr<tagSYMBOL_PROFITLOSS_BIDASK_RSP> BidAsk(const std::string& symbol, double bid, double ask,
                                                                 const std::string& stamp) {
  boost::shared_ptr<tagSYMBOL_PROFITLOSS_BIDASK_RSP> record(new tagSYMBOL_PROFITLOSS_BIDASK_RSP());
  PutText(record->BroadcastSymbol, symbol);
  PutText(record->TimeStamp, stamp);
  record->BidPremium = bid;
  record->AskPremium = ask;
  record->Count = 1;
  return record;
}

// Default details for every symbol, as the database provider gives for unknown ones.
class DefaultDetailsForTesting final : public SymbolDetailProvider {
 public:
  static boost::shared_ptr<SymbolDetailProvider> Make() {
    return boost::shared_ptr<SymbolDetailProvider>(new DefaultDetailsForTesting());
  }
  // Ignores the symbol and returns a new object on each call, never null. Two calls for one symbol
  // give different pointers, so compare contents, not addresses.
  boost::shared_ptr<const SymbolDetail> GetSymbolDetail(const std::string&) const override {
    return boost::shared_ptr<const SymbolDetail>(new SymbolDetail());
  }
  // Leaves the output vector untouched: entries the caller already had in it remain.
  void GetOptionSymbolDetailsByDate(const std::string&, const std::string&, const std::string&, const std::string&,
                                    std::vector<boost::shared_ptr<const SymbolDetail>>*) const override {}
  // Unlike GetSymbolDetail, this answers null whatever the arguments, so code under test takes its
  // path for a missing underlying.
  boost::shared_ptr<const SymbolDetail> GetSymbolClassUnderlyingSymbolDetail(const std::string&, const std::string&,
                                                                             const std::string&,
                                                                             const std::string&) const override {
    return nullptr;
  }
  // Gives the same null as the lookup above, so the result does not depend on which of the two is
  // called.
  boost::shared_ptr<const SymbolDetail> GetSymbolClassUnderlyingSymbolDetailFromMem(const std::string&,
                                                                                    const std::string&,
                                                                                    const std::string&,
                                                                                    const std::string&) const override {
    return nullptr;
  }
};

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_POSITION_RECORDS_FOR_TESTING_H_
