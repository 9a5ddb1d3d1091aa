// The client's identity toward the trade server: the machine name, and the client UID
// (the machine identity, "++++", the machine name) that the registry keeps per login so
// that a device stays the same device across logons. The messages carry only its UUID.
#include <unistd.h>

#include "authentication_client_session_impl.h"
#include "korvane/machine_identity.h"
#include "korvane/net_logging.h"

namespace korvane {
namespace net {

namespace {

constexpr char kNoMachineName[] = "emptymachinename";
constexpr char kClientUidSeparator[] = "++++";
constexpr std::size_t kMachineNameCapacity = 256;

}  // namespace

void AuthenticationClientSessionImpl::GetMachineName() {
  machine_name_.clear();
  char name[kMachineNameCapacity] = {};
  if (gethostname(name, sizeof(name) - 1) == 0 && name[0] != '\0') {
    machine_name_ = name;
    NET_LOG(INFO) << "GetMachineName() - get machine name = '" << machine_name_ << "'";
    return;
  }
  NET_LOG(INFO) << "GetMachineMachineName() - fail to get machine name";
  machine_name_ = kNoMachineName;
  NET_LOG(INFO) << "GetMachineName() - set machine name = '" << machine_name_ << "'";
}

void AuthenticationClientSessionImpl::GetUUID() {
  NET_LOG(INFO) << "GetUUID() - start";
  client_uid_.clear();
  uuid_.clear();
  GetMachineName();
  const std::string& login_id = bound_values_.login_id;
  std::string stored;
  Registry().LoadValueFromRegistry(login_id, "ClientUID", &stored);
  if (!stored.empty()) {
    NET_LOG(INFO) << "GetUUID() - ClientUID registry found";
    const std::size_t separator = stored.find(kClientUidSeparator);
    if (separator != std::string::npos) {
      const std::string uuid_part = stored.substr(0, separator);
      const std::string machine_part = stored.substr(separator + sizeof(kClientUidSeparator) - 1);
      NET_LOG(INFO) << "GetUUID() - extract ClientUID registry: UUID = '" << uuid_part << "' ; MachineName = '"
                    << machine_part << "'";
      if (machine_part == machine_name_) {
        NET_LOG(INFO) << "GetUUID() - MachineName match";
        uuid_ = uuid_part;
        client_uid_ = stored;
        NET_LOG(INFO) << "GetUUID() - set UUID = '" << uuid_ << "' ; ClientUID = '" << client_uid_ << "'";
        NET_LOG(INFO) << "GetUUID() - end";
        return;
      }
      NET_LOG(INFO) << "GetUUID() - MachineName not match";
    }
  } else {
    NET_LOG(INFO) << "GetUUID() - ClientUID registry not found";
  }
  GetMachineIdentity(&uuid_);
  NET_LOG(INFO) << "GetUUID() - get the UUID by mac address = '" << uuid_ << "'";
  if (!uuid_.empty()) {
    client_uid_ = uuid_ + kClientUidSeparator + machine_name_;
    NET_LOG(INFO) << "GetUUID() - create ClientUID = '" << client_uid_ << "'";
    std::string client_code;
    Registry().LoadValueFromRegistry(login_id, "ClientCode", &client_code);
    if (!client_code.empty()) WriteClientUID(login_id);
    NET_LOG(INFO) << "GetUUID() - write ClientUID to registry";
  }
  NET_LOG(INFO) << "GetUUID() - end";
}

void AuthenticationClientSessionImpl::WriteClientUID(const std::string& login_id) {
  if (!client_uid_.empty()) Registry().WriteValueToRegistry(login_id, "ClientUID", client_uid_);
}

}  // namespace net
}  // namespace korvane
