#include "korvane/net_errors.h"

#include <string>

namespace korvane {
namespace net {

namespace {

struct ErrorText {
  int code;
  const char* text;
};

constexpr ErrorText kErrorTexts[] = {
    {OK, "net::OK"},
    {ERR_IO_PENDING, "net::ERR_IO_PENDING"},
    {ERR_UNEXPECTED, "net::ERR_UNEXPECTED"},
    {ERR_SOCKET_NOT_CONNECTED, "net::ERR_SOCKET_NOT_CONNECTED"},
    {ERR_CONNECTION_FAILED, "net::ERR_CONNECTION_FAILED"},
    {ERR_AUTHENTICATION_LOGON_PASSWORD_AND_REACH_MAX_FAIL_COUNT,
     "net::ERR_AUTHENTICATION_LOGON_PASSWORD_AND_REACH_MAX_FAIL_COUNT"},
    {ERR_AUTHENTICATION_UNKNOW, "net::ERR_AUTHENTICATION_UNKNOW"},
    {ERR_AUTHENTICATION_LOGON_CODE, "net::ERR_AUTHENTICATION_LOGON_CODE"},
    {ERR_AUTHENTICATION_LOGON_TYPE, "net::ERR_AUTHENTICATION_LOGON_TYPE"},
    {ERR_AUTHENTICATION_PASSWORD_ERROR, "net::ERR_AUTHENTICATION_PASSWORD_ERROR"},
    {ERR_AUTHENTICATION_MAX_FAIL_COUNT, "net::ERR_AUTHENTICATION_MAX_FAIL_COUNT"},
    {ERR_AUTHENTICATION_LOGON_EXCEPTION, "net::ERR_AUTHENTICATION_LOGON_EXCEPTION"},
    {ERR_AUTHENTICATION_LOGON_RIGHTS, "net::ERR_AUTHENTICATION_LOGON_RIGHTS"},
    {ERR_SOCKS_CONNECTION_FAILED, "net::ERR_SOCKS_CONNECTION_FAILED"},
    {ERR_SOCKS_CONNECTION_HOST_UNREACHABLE, "net::ERR_SOCKS_CONNECTION_HOST_UNREACHABLE"},
};

class SocksErrorCategory : public boost::system::error_category {
 public:
  const char* name() const noexcept override { return "korvane.socks"; }
  std::string message(int value) const override { return ErrorToString(value); }
};

}  // namespace

const char* ErrorToString(int code) {
  for (const ErrorText& entry : kErrorTexts) {
    if (entry.code == code) return entry.text;
  }
  return "net::<unknown>";
}

const boost::system::error_category& SocksCategory() {
  static const SocksErrorCategory category;
  return category;
}

}  // namespace net
}  // namespace korvane
