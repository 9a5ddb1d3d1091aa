/*
 * Checks SessionConfiguration through its setters and getters alone, with no session or network
 * involved. The proxy settings come back through five output pointers, so ReadProxy gathers them
 * into one ProxyService that a single equality can compare. Each test builds its own
 * configurations, so the tests depend on no order among themselves. Together they pin the
 * defaults, the option derived from the logon type, the length at which texts are cut, and what
 * assignment carries over.
 */
#include "korvane/session_configuration.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using korvane::net::SessionConfiguration;

struct ProxyService {
  SessionConfiguration::NetProxyType type;
  std::string host, port, user, password;

  bool operator==(const ProxyService&) const = default;
};

ProxyService ReadProxy(const SessionConfiguration& configuration) {
  // The braces zero the type, so a getter that left it unwritten would still give a repeatable
  // comparison.
  ProxyService proxy{};
  configuration.GetProxyService(&proxy.type, &proxy.host, &proxy.port, &proxy.user, &proxy.password);
  return proxy;
}

TEST(SessionConfigurationTest, Defaults) {
  const SessionConfiguration configuration;
  EXPECT_EQ(configuration.GetServiceType(), 1);
  EXPECT_EQ(configuration.GetLogonType(), 1);
  EXPECT_EQ(configuration.GetHeartBeatInterval(), 30);
  EXPECT_EQ(configuration.GetReconnectTimeout(), 60);
  EXPECT_EQ(ReadProxy(configuration), (ProxyService{SessionConfiguration::PROXY_DIRECT, "", "", "", ""}));
  EXPECT_EQ(configuration.GetFileVersion(), "");
  EXPECT_EQ(configuration.GetBuildNumber(), "");
  EXPECT_EQ(SessionConfiguration::PROXY_CHAR_NUM, 255);
}

TEST(SessionConfigurationTest, XmlOptionIsOneOnlyForLogonTypeTwo) {
  const struct {
    int logon_type;
    // Values on both sides of 2 are listed, so a test such as "2 or above" in the getter would
    // fail at 3.
    int option;
  } cases[] = {{0, 9}, {1, 9}, {2, 1}, {3, 9}, {-1, 9}};
  for (const auto& c : cases) {
    SessionConfiguration configuration;
    configuration.SetLogonType(static_cast<SessionConfiguration::LogonType>(c.logon_type));
    EXPECT_EQ(configuration.GetXmlPackageOption(), c.option) << "logon type " << c.logon_type;
  }
}

TEST(SessionConfigurationTest, ProxyTextsReadBackAsStoredAndLongOnesAreCutToTheirField) {
  SessionConfiguration configuration;
  configuration.SetProxyService(SessionConfiguration::PROXY_SOCKS5, "proxy.example", "1080", "", "");
  EXPECT_EQ(ReadProxy(configuration),
            (ProxyService{SessionConfiguration::PROXY_SOCKS5, "proxy.example", "1080", "", ""}));

  // One less than PROXY_CHAR_NUM, so this host fits whole, while the port of 255 loses one
  // character and the user of 400 loses 146. The short password behind them shows that no cut text
  // spills into the next field.
  const std::string longest(254, 'h');
  configuration.SetProxyService(SessionConfiguration::PROXY_SOCKS5, longest, std::string(255, 'p'),
                                std::string(400, 'u'), "secret");
  EXPECT_EQ(ReadProxy(configuration), (ProxyService{SessionConfiguration::PROXY_SOCKS5, longest, std::string(254, 'p'),
                                                    std::string(254, 'u'), "secret"}));
}

TEST(SessionConfigurationTest, VersionTextsKeepUpTo259Characters) {
  SessionConfiguration configuration;
  configuration.SetFileVersion(std::string(259, '1'));
  configuration.SetBuildNumber(std::string(300, '2'));
  EXPECT_EQ(configuration.GetFileVersion(), std::string(259, '1'));
  EXPECT_EQ(configuration.GetBuildNumber(), std::string(259, '2'));
  configuration.SetFileVersion("3.2.1");
  EXPECT_EQ(configuration.GetFileVersion(), "3.2.1") << "a shorter text replaces a longer one";
}

TEST(SessionConfigurationTest, CopiesAndMovesCarryEveryField) {
  SessionConfiguration source;
  // Every value set here differs from its default, so a field left out of an assignment would
  // show.
  source.SetServiceType(static_cast<SessionConfiguration::ServiceType>(7));
  source.SetLogonType(SessionConfiguration::LOGON_TYPE_CLIENT);
  source.SetHeartBeatInterval(10);
  source.SetReconnectTimeout(20);
  source.SetProxyService(SessionConfiguration::PROXY_SOCKS5, "h", "p", "u", "w");
  source.SetFileVersion("1.0");
  source.SetBuildNumber("42");

  SessionConfiguration copy;
  copy = source;
  SessionConfiguration moved;
  moved = std::move(source);
  // The moved-from source is checked too: a move has to leave it as complete as a copy does.
  for (const SessionConfiguration* configuration : {&copy, &moved, &source}) {
    EXPECT_EQ(configuration->GetServiceType(), 7);
    EXPECT_EQ(configuration->GetLogonType(), 0);
    EXPECT_EQ(configuration->GetHeartBeatInterval(), 10);
    EXPECT_EQ(configuration->GetReconnectTimeout(), 20);
    EXPECT_EQ(ReadProxy(*configuration), (ProxyService{SessionConfiguration::PROXY_SOCKS5, "h", "p", "u", "w"}));
    EXPECT_EQ(configuration->GetFileVersion(), "1.0");
    EXPECT_EQ(configuration->GetBuildNumber(), "42");
  }
}

}  // namespace
