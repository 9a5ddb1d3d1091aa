// AccountInfoModel: answers RequestAccountInfo from a cache that keeps every answer for the
// model's life, asking the trade server (ACCOUNT_DETAILS_LIST) for an account it has no
// answer for.
//
// Context thread only. The cache is keyed by the AccountID of the answer (upper-cased by
// the reply), compared exactly. An error answer, an answer without exactly one item, or an
// account id too long for the request's field is not answered; a later request asks again.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_ACCOUNT_INFO_MODEL_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_ACCOUNT_INFO_MODEL_H_

#include <map>
#include <string>

#include <boost/shared_ptr.hpp>

#include "torviapi/context/account_base_info.h"
#include "torviapi/context/base_model.h"
#include "torviapi/context/request_result_reply.h"

class AccountInfoModel : public BaseModel {
 public:
  using Reply = RequestResultReply<boost::shared_ptr<const AccountBaseInfo>>;

  void RequestAccountInfo(const std::string& account_id, int context_api_session_id,
                          const tracked_objects::Location& location, const scoped_refptr<Reply>& reply);

 private:
  void OnAccountDetailsList(const boost::shared_ptr<CAPITrait>& handle, const scoped_refptr<Reply>& reply);

  std::map<std::string, boost::shared_ptr<AccountBaseInfo>> cache_;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_ACCOUNT_INFO_MODEL_H_
