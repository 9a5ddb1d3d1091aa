// FxRateModel: answers RequestFxRate with the rate table, and keeps answering: every
// requester gets the table each time a push leaves it complete.
//
// Context thread only. The first request subscribes to the HKF rates of CNY and USD and,
// once the account currency list is known, to the NHK rate of each listed currency but USD
// (the base); the table is complete when it holds those rates. The subscriptions and the
// requesters are kept for the model's life.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_FX_RATE_MODEL_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_FX_RATE_MODEL_H_

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "torviapi/context/base_model.h"
#include "torviapi/context/fx_rate_result.h"
#include "torviapi/context/request_result_reply.h"

class FxRateModel : public BaseModel {
 public:
  using Reply = RequestResultReply<boost::shared_ptr<const FxRateResult>>;

  void Request(int context_api_session_id, const tracked_objects::Location& location,
               const scoped_refptr<Reply>& reply);

 private:
  void HandleAccountCurrencyList(boost::shared_ptr<const std::vector<std::string>> currencies);
  void HandleForexRatePush(const boost::shared_ptr<BasePushRespond>& push);
  void ReplyAllIfReady();
  void RegisterForexRate(const std::string& exchange, const std::string& currency);

  std::vector<scoped_refptr<Reply>> replies_;
  boost::shared_ptr<const FxRateResult> current_;
  bool requested_ = false;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_FX_RATE_MODEL_H_
