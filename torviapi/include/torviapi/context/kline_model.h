// KLineModel: answers RequestKLine with the bar history of one symbol for one K-line type
// and range of days. Each request sends its own K-line request and ends in one answer, when
// its reply comes: the bars, or an empty result when the handle holds none (an error, or no
// K-line session). A reply that never comes (the K-line API drops types it does not take)
// answers nothing.
//
// Context thread only; keeps nothing between requests.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_KLINE_MODEL_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_KLINE_MODEL_H_

#include <string>

#include <boost/shared_ptr.hpp>

#include "torviapi/context/base_model.h"
#include "torviapi/context/kline_result.h"
#include "torviapi/context/request_result_reply.h"

class KLineModel : public BaseModel {
 public:
  struct Param {
    std::string symbol;
    _RVK_KLineType type{};
    // yyyymmdd; both 0 for the types that take no range.
    unsigned long from_day = 0;
    unsigned long to_day = 0;
  };
  using Reply = RequestResultReply<boost::shared_ptr<const KLineResult>>;

  void Request(const Param& param, int context_api_session_id, const tracked_objects::Location& location,
               const scoped_refptr<Reply>& reply);

 private:
  void OnKLineReply(const boost::shared_ptr<CAPITrait>& handle, const scoped_refptr<Reply>& reply);
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_KLINE_MODEL_H_
