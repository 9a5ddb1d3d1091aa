/*
 * Asks the server for the version and database texts of three services and collects them in one
 * shared list. Request creates the three named entries first, then sends three queries that all
 * hold the same list. An answer fills the entry of its own service, after which the reply runs
 * with a copy of the whole list. The caller therefore gets one reply per answer and sees the
 * entries fill up step by step.
 */
#include "torviapi/context/system_status_model.h"

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "base/logging.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/symbol_system_replies.h"
#include "torviapi/requests/symbol_setting_requests.h"

namespace {

// Empty when `position` lies beyond the text.
std::string Tail(const std::string& text, size_t position) {
  // substr throws when the start lies past the end, hence the test.
  return position < text.size() ? text.substr(position) : std::string();
}

}  // namespace

// Takes the text after two colons, skipping each colon and one more character. "V: 1.2,D: AB" has
// its first colon at 1 and its comma at 6, so the version is "1.2" from position 3 and the
// database is "AB". When the result is false, neither output has been changed.
bool SystemStatusModel::ParseEnvSetting(const std::string& text, std::string& version, std::string& database) {
  const size_t comma = text.find(',');
  const size_t colon = text.find(':');
  if (comma == std::string::npos || colon == std::string::npos) return false;
  const std::string rest = text.substr(comma);
  const size_t rest_colon = rest.find(':');
  if (rest_colon == std::string::npos) return false;
  const size_t version_start = colon + 2;
  // If the start lies past the comma, comma - version_start would wrap round as an unsigned
  // number, so the tail of the text is taken instead.
  version = version_start <= comma ? text.substr(version_start, comma - version_start) : Tail(text, version_start);
  database = Tail(rest, rest_colon + 2);
  return true;
}

void SystemStatusModel::Request(int, const tracked_objects::Location&, const scoped_refptr<Reply>& reply) {
  auto statuses = boost::make_shared<Statuses>();
  // The order matters: OnEnvSettingReply picks the entry by index, 0 for "HKF", 1 for "NHK" and 2
  // for the query with an empty exchange.
  for (const char* server : {"HKF OAPI", "NHK OAPI", "AE API"}) {
    statuses->push_back(boost::make_shared<SystemStatus>());
    statuses->back()->server(server);
  }
  QueryEnvSetting("OAPI", "HKF", statuses, reply);
  QueryEnvSetting("OAPI", "NHK", statuses, reply);
  QueryEnvSetting("API", "", statuses, reply);
}

void SystemStatusModel::QueryEnvSetting(const std::string& server, const std::string& exchange,
                                        const boost::shared_ptr<Statuses>& statuses,
                                        const scoped_refptr<Reply>& reply) {
  auto handle = CAPI_system_setting_requestqueryField::CreateInstance();
  tagSYSTEM_SETTING_REQUESTQUERY& record = handle->GetData();
  std::string("Env_Setting").copy(record.QueryName, sizeof(record.QueryName) - 1);
  server.copy(record.Server, sizeof(record.Server) - 1);
  exchange.copy(record.Exchange, sizeof(record.Exchange) - 1);
  SendRequest(handle, boost::bind(&SystemStatusModel::OnEnvSettingReply, this, boost::placeholders::_1, exchange,
                                  statuses, reply));
}

void SystemStatusModel::OnEnvSettingReply(const boost::shared_ptr<CAPITrait>& handle, const std::string& exchange,
                                          const boost::shared_ptr<Statuses>& statuses,
                                          const scoped_refptr<Reply>& reply) {
  // An answer of another type leaves the entry as it was, yet the reply still runs, so the caller
  // hears about this query too.
  const auto* answer = dynamic_cast<const tagSYSTEM_SETTING_REQUESTQUERY_RSP*>(handle->m_pAPIStruct);
  if (answer) {
    // strnlen keeps the read inside the field, even when the text fills it and leaves no
    // terminator.
    const std::string text(answer->Env_Setting, strnlen(answer->Env_Setting, sizeof(answer->Env_Setting)));
    const size_t entry = exchange == "HKF" ? 0 : exchange == "NHK" ? 1 : 2;
    std::string version;
    std::string database;
    if (ParseEnvSetting(text, version, database)) {
      (*statuses)[entry]->version(version);
      (*statuses)[entry]->database(database);
    } else {
      LOG(ERROR) << "Unreadable service setting ('" << text << "')";
    }
  }
  // A snapshot: the caller keeps entries that later answers do not change.
  auto snapshot = boost::make_shared<Statuses>();
  for (const auto& status : *statuses) snapshot->push_back(boost::make_shared<SystemStatus>(*status));
  reply->Run(snapshot);
}
