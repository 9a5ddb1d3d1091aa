#include "korvane/session_configuration.h"

#include <algorithm>
#include <cstring>

namespace korvane {
namespace net {

namespace {

template <std::size_t N>
void CopyToField(const std::string& text, char (&field)[N]) {
  const std::size_t length = std::min(text.size(), N - 1);
  std::memcpy(field, text.data(), length);
  field[length] = '\0';
}

}  // namespace

SessionConfiguration::SessionConfiguration()
    : service_type_(SERVICE_TYPE_DEFAULT),
      logon_type_(LOGON_TYPE_DEFAULT),
      heart_beat_interval_(30),
      reconnect_timeout_(60),
      proxy_type_(PROXY_DIRECT),
      proxy_host_(),
      proxy_port_(),
      proxy_user_(),
      proxy_password_(),
      file_version_(),
      build_number_() {}

void SessionConfiguration::GetProxyService(NetProxyType* type, std::string* host, std::string* port, std::string* user,
                                           std::string* password) const {
  *type = proxy_type_;
  *host = proxy_host_;
  *port = proxy_port_;
  *user = proxy_user_;
  *password = proxy_password_;
}

void SessionConfiguration::SetProxyService(NetProxyType type, const std::string& host, const std::string& port,
                                           const std::string& user, const std::string& password) {
  proxy_type_ = type;
  CopyToField(host, proxy_host_);
  CopyToField(port, proxy_port_);
  CopyToField(user, proxy_user_);
  CopyToField(password, proxy_password_);
}

std::string SessionConfiguration::GetFileVersion() const { return file_version_; }

void SessionConfiguration::SetFileVersion(const std::string& version) { CopyToField(version, file_version_); }

std::string SessionConfiguration::GetBuildNumber() const { return build_number_; }

void SessionConfiguration::SetBuildNumber(const std::string& build) { CopyToField(build, build_number_); }

korvane_common::PacketOption SessionConfiguration::GetXmlPackageOption() const {
  return logon_type_ == LOGON_TYPE_XML_OPTION_1 ? korvane_common::PACKET_OPTION_XML_LOGON_TYPE_2
                                                : korvane_common::PACKET_OPTION_XML;
}

}  // namespace net
}  // namespace korvane
