// SymbolDetailModel: answers RequestSymbolDetails. Each symbol is asked of the trade server
// once (EXCHANGE_SYMBOLDETAILS_LIST): callers that ask while the answer is pending join it,
// and every answer is kept for the model's life.
//
// Context thread only. A symbol whose answer text differs from the requested one (an
// unknown symbol answers with empty fields; "NHK" symbols come back upper-cased) never hits
// the cache and is asked again on later requests. An error answer (the server's answer to
// an unknown symbol) completes the waiting lists with an empty detail for the symbol, keeps
// nothing and lets a later request ask again. A symbol too long for the request's field is
// answered with an empty detail without asking; an empty list is answered at once.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_SYMBOL_DETAIL_MODEL_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_SYMBOL_DETAIL_MODEL_H_

#include <map>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "torviapi/context/base_model.h"
#include "torviapi/context/symbol_detail_reply_result.h"

class SymbolDetailModel : public BaseModel {
 public:
  using Reply = SymbolDetailReplyResult::Reply;

  void Request(const std::vector<std::string>& symbols, const tracked_objects::Location& location,
               const scoped_refptr<Reply>& reply);

 private:
  using ResultPtr = boost::shared_ptr<SymbolDetailReplyResult>;

  void RequestOneSymbol(const std::string& symbol, const ResultPtr& result);
  void OnExchangeSymbolDetailsReply(const boost::shared_ptr<CAPITrait>& handle, const std::string& symbol);

  std::map<std::string, std::vector<ResultPtr>> pending_;
  std::vector<boost::shared_ptr<SymbolDetail>> cache_;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_SYMBOL_DETAIL_MODEL_H_
