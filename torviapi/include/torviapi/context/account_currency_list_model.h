// AccountCurrencyListModel: answers RequestAccountCurrencyList with the currency codes the
// trade server knows for accounts, asked once (ACCOUNT_CURRENCY_LIST) and kept.
//
// Context thread only. Callers that ask before the answer wait for it and are answered in
// request order with one shared list; later callers get a copy at once. An error answer or
// one without items answers nobody; the callers go on waiting and the next request asks
// again.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_ACCOUNT_CURRENCY_LIST_MODEL_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_ACCOUNT_CURRENCY_LIST_MODEL_H_

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "torviapi/context/base_model.h"
#include "torviapi/context/request_result_reply.h"

class AccountCurrencyListModel : public BaseModel {
 public:
  using Reply = RequestResultReply<boost::shared_ptr<const std::vector<std::string>>>;

  void RequestAccountCurrencyList(int context_api_session_id, const tracked_objects::Location& location,
                                  const scoped_refptr<Reply>& reply);

 private:
  void OnAccountCurrencyList(const boost::shared_ptr<CAPITrait>& handle);

  std::vector<scoped_refptr<Reply>> waiting_;
  std::vector<std::string> currencies_;
  bool list_requested_ = false;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_ACCOUNT_CURRENCY_LIST_MODEL_H_
