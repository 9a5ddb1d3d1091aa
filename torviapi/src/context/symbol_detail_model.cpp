/*
 * Answers requests for lists of symbol details from a cache and asks the server for the rest, one
 * symbol at a time. Each list has a result object that counts the details added and runs its reply
 * when the count reaches the number of symbols asked. pending_ maps a symbol already asked for to
 * the results waiting for it, so one server answer serves them all, and a good answer then stays
 * in cache_.
 */
#include "torviapi/context/symbol_detail_model.h"

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "base/logging.h"
#include "torviapi/api_handles.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "torviapi/requests/reference_list_requests.h"

void SymbolDetailReplyResult::AddSymbolDetail(const boost::shared_ptr<SymbolDetail>& detail) {
  details_.push_back(detail);
  // Details are kept in order of arrival, not in the order asked. Each symbol asked has to add
  // exactly one detail, failed ones included, or the count is not reached and the reply does not
  // run.
  if (details_.size() == expected_ && reply_) reply_->Run(shared_from_this());
}

boost::shared_ptr<const SymbolDetail> SymbolDetailReplyResult::GetSymbolDetail(const std::string& symbol) const {
  for (const auto& detail : details_) {
    if (detail->symbol() == symbol) return detail;
  }
  return boost::make_shared<const SymbolDetail>();
}

void SymbolDetailModel::Request(const std::vector<std::string>& symbols, const tracked_objects::Location&,
                                const scoped_refptr<Reply>& reply) {
  auto result = boost::make_shared<SymbolDetailReplyResult>(static_cast<unsigned int>(symbols.size()), reply);
  // With no symbols no detail is ever added, so the reply has to be run here.
  if (symbols.empty()) {
    reply->Run(result);
    return;
  }
  for (const std::string& symbol : symbols) RequestOneSymbol(symbol, result);
}

void SymbolDetailModel::RequestOneSymbol(const std::string& symbol, const ResultPtr& result) {
  for (const auto& detail : cache_) {
    if (detail->symbol() == symbol) {
      result->AddSymbolDetail(detail);
      return;
    }
  }
  auto handle = CAPI_exchange_symboldetails_list_field::CreateInstance();
  tagEXCHANGE_SYMBOLDETAILS_LIST& record = handle->GetData();
  // One byte of the field stays free for a terminator. The copy below would cut a longer symbol
  // and so ask for a different one; the empty detail keeps the list's count complete.
  if (symbol.size() >= sizeof(record.Symbol)) {
    LOG(WARNING) << "Symbol too long to ask for its details: " << symbol;
    result->AddSymbolDetail(boost::make_shared<SymbolDetail>());
    return;
  }
  // A symbol already asked for is not sent again. This also covers one listed twice: {A, B, A}
  // expects 3 details, and the result then waits twice under A.
  auto entry = pending_.find(symbol);
  if (entry != pending_.end()) {
    entry->second.push_back(result);
    return;
  }
  pending_[symbol].push_back(result);
  symbol.copy(record.Symbol, sizeof(record.Symbol) - 1);
  // Asked on "HKF" whatever the symbol's exchange: the server looks the symbol up itself.
  std::string("HKF").copy(record.Exchange, sizeof(record.Exchange) - 1);
  SendRequest(handle,
              boost::bind(&SymbolDetailModel::OnExchangeSymbolDetailsReply, this, boost::placeholders::_1, symbol));
}

void SymbolDetailModel::OnExchangeSymbolDetailsReply(const boost::shared_ptr<CAPITrait>& handle,
                                                     const std::string& symbol) {
  auto entry = pending_.find(symbol);
  if (entry == pending_.end()) return;
  const auto* record = dynamic_cast<const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP*>(
      boost::dynamic_pointer_cast<CAPI_exchange_symboldetails_list_field>(handle) ? handle->m_pAPIStruct : nullptr);
  // The waiting results leave pending_ before any reply runs, because a reply may call Request
  // again and change the map.
  std::vector<ResultPtr> waiting = std::move(entry->second);
  pending_.erase(entry);
  if (!record) {
    // The server knows no such symbol (or the request failed): the waiting lists are still
    // answered, with an empty detail, so that a list with other symbols completes; nothing
    // is kept, and the next request for the symbol asks again.
    LOG(WARNING) << "No details for symbol " << symbol;
    const auto empty = boost::make_shared<SymbolDetail>();
    for (const ResultPtr& result : waiting) result->AddSymbolDetail(empty);
    return;
  }
  auto detail = boost::make_shared<SymbolDetail>();
  detail->LoadFromRecord(*record);
  // Cached before the replies run, so that a request made from within one of them finds the
  // detail.
  cache_.push_back(detail);
  for (const ResultPtr& result : waiting) result->AddSymbolDetail(detail);
}
