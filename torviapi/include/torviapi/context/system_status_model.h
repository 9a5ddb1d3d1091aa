// SystemStatusModel: answers RequestSystemStatus with the versions and databases of the
// three server services ("HKF OAPI", "NHK OAPI", "AE API"), each asked with its own
// SYSTEM_SETTING_REQUESTQUERY. One request ends in one callback per answer, in arrival
// order, each a snapshot of the three entries as they stand.
//
// Context thread only; keeps no state between requests. An error answer, or a setting
// text that is not "label: version, label: database", leaves its entry empty and still
// answers.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_SYSTEM_STATUS_MODEL_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_SYSTEM_STATUS_MODEL_H_

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "torviapi/context/base_model.h"
#include "torviapi/context/request_result_reply.h"
#include "torviapi/context/system_status.h"

class SystemStatusModel : public BaseModel {
 public:
  using Statuses = std::vector<boost::shared_ptr<SystemStatus>>;
  using Reply = RequestResultReply<boost::shared_ptr<const Statuses>>;

  void Request(int context_api_session_id, const tracked_objects::Location& location,
               const scoped_refptr<Reply>& reply);

  // Splits "label: version, label: database"; false (both untouched) when the text has
  // no such form.
  static bool ParseEnvSetting(const std::string& text, std::string& version, std::string& database);

 private:
  void QueryEnvSetting(const std::string& server, const std::string& exchange,
                       const boost::shared_ptr<Statuses>& statuses, const scoped_refptr<Reply>& reply);
  void OnEnvSettingReply(const boost::shared_ptr<CAPITrait>& handle, const std::string& exchange,
                         const boost::shared_ptr<Statuses>& statuses, const scoped_refptr<Reply>& reply);
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_SYSTEM_STATUS_MODEL_H_
