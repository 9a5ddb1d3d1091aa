// The network library's result codes and their texts, and the error category through
// which the SOCKS5 handshake reports its result as a boost::system::error_code.
// Everything here is thread-safe.

#ifndef KORVANE_INCLUDE_KORVANE_NET_ERRORS_H_
#define KORVANE_INCLUDE_KORVANE_NET_ERRORS_H_

#include <boost/system/error_code.hpp>
#include <cstdint>

namespace korvane {
namespace net {

enum Error : std::int32_t {
  OK = 0,
  // A read or write of the proxy handshake was started; its result comes later. Never
  // reaches a caller.
  ERR_IO_PENDING = -1,
  ERR_UNEXPECTED = -9,
  // A caller's document was not sent: the session was not logged on.
  ERR_SOCKET_NOT_CONNECTED = -15,
  // Every connection failure or loss of a session.
  ERR_CONNECTION_FAILED = -104,
  // The trade session's logon.
  ERR_AUTHENTICATION_LOGON_PASSWORD_AND_REACH_MAX_FAIL_COUNT = -107,
  ERR_AUTHENTICATION_UNKNOW = -110,
  ERR_AUTHENTICATION_LOGON_CODE = -111,
  ERR_AUTHENTICATION_LOGON_TYPE = -112,
  ERR_AUTHENTICATION_PASSWORD_ERROR = -113,
  ERR_AUTHENTICATION_MAX_FAIL_COUNT = -114,
  ERR_AUTHENTICATION_LOGON_EXCEPTION = -115,
  ERR_AUTHENTICATION_LOGON_RIGHTS = -116,
  // The proxy handshake failed.
  ERR_SOCKS_CONNECTION_FAILED = -120,
  ERR_SOCKS_CONNECTION_HOST_UNREACHABLE = -121,
};

// "net::" and the enumerator's name, such as "net::ERR_CONNECTION_FAILED";
// "net::<unknown>" for a code not listed above. A static text: never freed, never null.
const char* ErrorToString(int code);

// The category "korvane.socks": its message for a value is ErrorToString(value), and 0 is
// success. One instance per process, made on first use.
const boost::system::error_category& SocksCategory();

}  // namespace net
}  // namespace korvane

#endif  // KORVANE_INCLUDE_KORVANE_NET_ERRORS_H_
