#include "korvane/net_errors.h"

#include <gtest/gtest.h>

namespace {

using namespace korvane::net;

TEST(NetErrorsTest, EveryCodeHasItsText) {
  const struct {
    int code;
    const char* text;
  } cases[] = {
      {0, "net::OK"},
      {-1, "net::ERR_IO_PENDING"},
      {-9, "net::ERR_UNEXPECTED"},
      {-15, "net::ERR_SOCKET_NOT_CONNECTED"},
      {-104, "net::ERR_CONNECTION_FAILED"},
      {-107, "net::ERR_AUTHENTICATION_LOGON_PASSWORD_AND_REACH_MAX_FAIL_COUNT"},
      {-110, "net::ERR_AUTHENTICATION_UNKNOW"},
      {-111, "net::ERR_AUTHENTICATION_LOGON_CODE"},
      {-112, "net::ERR_AUTHENTICATION_LOGON_TYPE"},
      {-113, "net::ERR_AUTHENTICATION_PASSWORD_ERROR"},
      {-114, "net::ERR_AUTHENTICATION_MAX_FAIL_COUNT"},
      {-115, "net::ERR_AUTHENTICATION_LOGON_EXCEPTION"},
      {-116, "net::ERR_AUTHENTICATION_LOGON_RIGHTS"},
      {-120, "net::ERR_SOCKS_CONNECTION_FAILED"},
      {-121, "net::ERR_SOCKS_CONNECTION_HOST_UNREACHABLE"},
      {-108, "net::<unknown>"},
      {-106, "net::<unknown>"},
      {5, "net::<unknown>"},
  };
  for (const auto& c : cases) EXPECT_STREQ(ErrorToString(c.code), c.text) << c.code;
  EXPECT_EQ(ERR_CONNECTION_FAILED, -104);
  EXPECT_EQ(ERR_SOCKS_CONNECTION_FAILED, -120);
}

TEST(NetErrorsTest, SocksCategoryNamesItsErrorsByTheirText) {
  const boost::system::error_category& category = SocksCategory();
  EXPECT_STREQ(category.name(), "korvane.socks");
  EXPECT_EQ(&category, &SocksCategory()) << "one instance";

  const boost::system::error_code failed(ERR_SOCKS_CONNECTION_FAILED, category);
  EXPECT_TRUE(failed);
  EXPECT_EQ(failed.message(), "net::ERR_SOCKS_CONNECTION_FAILED");
  const boost::system::error_code success(OK, category);
  EXPECT_FALSE(success);
  EXPECT_NE(failed, boost::system::error_code(ERR_SOCKS_CONNECTION_FAILED, boost::system::generic_category()));
}

}  // namespace
