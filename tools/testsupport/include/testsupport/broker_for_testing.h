// The test broker in the test's own process: the seed of the source tree (which a test may
// change before Start), throw-away certificates made once per process, and ephemeral ports
// of 127.0.0.1. The terminal's sessions trust its CA while this lives. The price walk steps
// only when asked (server().StepPrices()) unless the options say otherwise. Every logon
// conversation gets the process's one one-time key (BrokerOptions::reuse_one_time_key).
//
// Logins are given as the seed spells them (UTF-8); the terminal's side gets them as it holds
// them, in code page 936 (TerminalLogin).
//
// Made, started and destroyed on the test's thread; the server's calls may come from any.

#ifndef TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_BROKER_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_BROKER_FOR_TESTING_H_

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "testbroker/broker_options.h"
#include "testbroker/broker_server.h"
#include "testbroker/seed_data.h"
#include "testsupport/trade_client_for_testing.h"

namespace testsupport {

// The seed's logins and their passwords.
inline constexpr char kTrader[] = "trader01";
inline constexpr char kTraderPassword[] = "Trader#2024";
inline constexpr char kSecondTrader[] = "trader02";
inline constexpr char kSecondTraderPassword[] = "Second#2024";
inline constexpr char kLockedUser[] = "locked01";
inline constexpr char kLockedPassword[] = "Locked#2024";
// A Latin-1 and a Chinese login (UTF-8, as the seed spells them), and a user whose every
// logon answers FirstLogon 1.
inline constexpr char kLatinUser[] = "müller01";
inline constexpr char kLatinPassword[] = "Muller#2024";
inline constexpr char kChineseUser[] = "王小明";
inline constexpr char kChinesePassword[] = "Wang#2024";
inline constexpr char kFirstLogonUser[] = "first01";
inline constexpr char kFirstLogonPassword[] = "First#2024";
// A client whose login is the ID of its one account.
inline constexpr char kAccountLoginUser[] = "L1";
inline constexpr char kAccountLoginPassword[] = "Second#2024";
// An account executive, whose account logon answers its own ID, kAeId, as its AccountID.
inline constexpr char kAeUser[] = "ae01";
inline constexpr char kAePassword[] = "Dealer#2024";
inline constexpr char kAeId[] = "AE01";
// An account executive that kAeUser leads, and the user of the one account it handles, K1.
inline constexpr char kLedAeUser[] = "ae02";
inline constexpr char kLedAePassword[] = "Dealer#2024";
inline constexpr char kLedAeId[] = "AE02";
inline constexpr char kLedAeClient[] = "trader03";
inline constexpr char kLedAeClientPassword[] = "Third#2024";
// A user whose title grants right 6 (administration) but not right 3 (the user master).
inline constexpr char kAdministrationUser[] = "admin01";
inline constexpr char kAdministrationPassword[] = "Second#2024";

// The files of the broker's certificate: its CA (what the terminal trusts), its chain and
// its key. Made once per process in a temporary folder.
struct BrokerCertificateFiles {
  std::string ca;
  std::string chain;
  std::string key;
};
const BrokerCertificateFiles& BrokerCertificatesForTesting();
// A certificate of the same CA for another host ("downloads.example" alone), which a client
// that asks for 127.0.0.1 or "localhost" must refuse.
const BrokerCertificateFiles& OtherHostCertificatesForTesting();

class BrokerForTesting {
 public:
  BrokerForTesting();
  BrokerForTesting(const BrokerForTesting&) = delete;
  BrokerForTesting& operator=(const BrokerForTesting&) = delete;
  ~BrokerForTesting();

  testbroker::SeedData& seed() { return seed_; }

  // Starts a broker on the seed as it stands; ports, certificate files and one-time keys
  // are this helper's, whatever `options` says. A broker started before is stopped first,
  // so a test can restart it.
  void Start(testbroker::BrokerOptions options = testbroker::BrokerOptions());
  void Stop();
  // Stops the broker, with no word to its clients, and starts one on the same ports and
  // options, as a broker killed and started again would be: the terminal's sessions find it
  // again. A broker of options with a state folder takes back what it kept there.
  void Restart();
  // Between Start and Stop.
  testbroker::BrokerServer& server() { return *server_; }
  std::string trade_port() const { return std::to_string(server_->trade_port()); }
  std::string data_feed_port() const { return std::to_string(server_->data_feed_port()); }
  std::string market_data_port() const { return std::to_string(server_->market_data_port()); }
  std::string download_port() const { return std::to_string(server_->download_port()); }

  // Gives `login` a registered device: its key pair in the terminal's registry and in the
  // seed. Before Start; needs the terminal's environment (TerminalEnvironmentForTesting).
  void RegisterDevice(const std::string& login);
  // A client starting a logon by device verification.
  std::unique_ptr<TradeClientForTesting> Connect(const std::string& login, const std::string& password);
  // Registers `login`'s device through the whole conversation, the SMS code typed as the
  // seed gives it; `registered` receives the last step, the registration's answer.
  ::testing::AssertionResult RegisterBySms(const std::string& login, const std::string& password,
                                           SessionEvent* registered);
  // A value the terminal keeps for `login` in its registry; empty when there is none.
  static std::string StoredCredential(const std::string& login, const std::string& name);

 private:
  testbroker::SeedData seed_;
  std::unique_ptr<testbroker::BrokerServer> server_;
  // The options the running broker was started with, its ports as it took them.
  testbroker::BrokerOptions options_;
};

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_BROKER_FOR_TESTING_H_
