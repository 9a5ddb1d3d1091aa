// The settings a session is created with: a plain copyable value that the client module
// fills once per session and keeps alive for the session's life. Not synchronised: set it
// up before the session is created and leave it alone afterwards.

#ifndef KORVANE_INCLUDE_KORVANE_SESSION_CONFIGURATION_H_
#define KORVANE_INCLUDE_KORVANE_SESSION_CONFIGURATION_H_

#include <cstdint>
#include <string>

#include "korvane/packet_option.h"

namespace korvane {
namespace net {

class SessionConfiguration {
 public:
  enum ServiceType : std::int32_t {
    SERVICE_TYPE_DEFAULT = 1,
  };
  enum LogonType : std::int32_t {
    // What the client module sets for every session it creates.
    LOGON_TYPE_CLIENT = 0,
    LOGON_TYPE_DEFAULT = 1,
    // XML then travels with option 1 (GetXmlPackageOption).
    LOGON_TYPE_XML_OPTION_1 = 2,
  };
  enum NetProxyType : std::int32_t {
    PROXY_DIRECT = 0,
    PROXY_SOCKS5 = 1,
  };

  // The size of each proxy text field: a proxy text keeps at most 254 characters.
  static constexpr int PROXY_CHAR_NUM = 255;

  // Service type 1, logon type 1, heartbeat every 30 s, reconnect time-out 60 s, a direct
  // connection and empty texts.
  SessionConfiguration();

  ServiceType GetServiceType() const { return service_type_; }
  void SetServiceType(ServiceType type) { service_type_ = type; }

  LogonType GetLogonType() const { return logon_type_; }
  void SetLogonType(LogonType type) { logon_type_ = type; }

  // Seconds.
  int GetHeartBeatInterval() const { return heart_beat_interval_; }
  void SetHeartBeatInterval(int seconds) { heart_beat_interval_ = seconds; }
  int GetReconnectTimeout() const { return reconnect_timeout_; }
  void SetReconnectTimeout(int seconds) { reconnect_timeout_ = seconds; }

  // Texts longer than their field are cut to it (254 characters for the proxy texts, 259
  // for the version texts); the callers take them from the proxy settings file and the
  // version resources, which hold none that long.
  void GetProxyService(NetProxyType* type, std::string* host, std::string* port, std::string* user,
                       std::string* password) const;
  void SetProxyService(NetProxyType type, const std::string& host, const std::string& port, const std::string& user,
                       const std::string& password);

  std::string GetFileVersion() const;
  void SetFileVersion(const std::string& version);
  std::string GetBuildNumber() const;
  void SetBuildNumber(const std::string& build);

  // The option of XML messages: 1 for logon type 2, otherwise 9.
  korvane_common::PacketOption GetXmlPackageOption() const;

 private:
  // The size of the file version and build number fields: at most 259 characters each.
  static constexpr int VERSION_CHAR_NUM = 260;

  ServiceType service_type_;
  LogonType logon_type_;
  int heart_beat_interval_;
  int reconnect_timeout_;
  NetProxyType proxy_type_;
  char proxy_host_[PROXY_CHAR_NUM];
  char proxy_port_[PROXY_CHAR_NUM];
  char proxy_user_[PROXY_CHAR_NUM];
  char proxy_password_[PROXY_CHAR_NUM];
  char file_version_[VERSION_CHAR_NUM];
  char build_number_[VERSION_CHAR_NUM];
};

}  // namespace net
}  // namespace korvane

#endif  // KORVANE_INCLUDE_KORVANE_SESSION_CONFIGURATION_H_
