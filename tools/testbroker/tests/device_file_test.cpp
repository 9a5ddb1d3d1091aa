// The devices a broker registers outlive it in its state folder: a broker started later on
// the same folder verifies them and adds its own, one without the folder asks again, and a
// device file the broker cannot read stops it from starting rather than being written over.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "broker_fixture_for_testing.h"
#include "korvane/net_errors.h"
#include "testbroker/broker_server.h"
#include "testbroker/device_file.h"
#include "testsupport/temp_folder_for_testing.h"

namespace testbroker_test {
namespace {

namespace net = korvane::net;
using testsupport::ReadTextFile;
using testsupport::WriteTextFile;

class DeviceFileTest : public BrokerTest {
 protected:
  DeviceFileTest() { kept_.state_folder = state_.Native("broker-state"); }

  std::string DeviceFile() const { return testbroker::DeviceFilePath(kept_.state_folder); }

  testsupport::TempFolderForTesting state_;
  // A broker that keeps its devices in the test's folder, made when missing.
  testbroker::BrokerOptions kept_;
};

TEST_F(DeviceFileTest, ADeviceRegisteredWithOneBrokerSignsOnWithTheNextOnTheSameFolder) {
  StartBroker(kept_);
  SessionEvent registered;
  ASSERT_TRUE(broker_.RegisterBySms("TRADER02", kSecondTraderPassword, &registered));
  ASSERT_NE(std::string::npos, registered.text.find("Result=\"1\"")) << registered.text;
  const std::string kept = ReadTextFile(DeviceFile());
  EXPECT_NE(std::string::npos, kept.find("LogonID=\"trader02\"")) << kept;
  EXPECT_NE(std::string::npos, kept.find("Login=\"TRADER02\"")) << "the spelling it registered with";
  EXPECT_FALSE(std::filesystem::exists(DeviceFile() + ".new")) << "the temporary file was renamed";

  // The next broker on the folder knows the device and keeps the devices it registers beside it.
  StartBroker(kept_);
  std::unique_ptr<TradeClientForTesting> client = Connect("TRADER02", kSecondTraderPassword);
  ASSERT_TRUE(client->LogOn("B1"));
  client.reset();
  ASSERT_TRUE(broker_.RegisterBySms(kTrader, kTraderPassword, &registered));
  const std::string both = ReadTextFile(DeviceFile());
  EXPECT_NE(std::string::npos, both.find("LogonID=\"trader02\"")) << both;
  EXPECT_NE(std::string::npos, both.find("LogonID=\"trader01\"")) << both;
  StartBroker(kept_);
  const struct {
    const char* login;
    const char* password;
    const char* account;
  } kKept[] = {{"TRADER02", kSecondTraderPassword, "B1"}, {kTrader, kTraderPassword, "A1"}};
  for (const auto& kept : kKept) {
    SCOPED_TRACE(kept.login);
    ASSERT_TRUE(Connect(kept.login, kept.password)->LogOn(kept.account));
  }

  // A broker without the folder never heard of it.
  StartBroker();
  std::unique_ptr<TradeClientForTesting> stranger = Connect("TRADER02", kSecondTraderPassword);
  SessionEvent refused;
  ASSERT_TRUE(stranger->WaitForRefusal(&refused));
  EXPECT_EQ(net::ERR_AUTHENTICATION_UNKNOW, refused.code) << refused.text;
}

TEST_F(DeviceFileTest, ADeviceFileThatCannotBeReadStopsTheBrokerAndStaysAsItWas) {
  const struct {
    const char* name;
    const char* text;
    const char* problem;
  } kCases[] = {
      {"not XML", "<DEVICES><DEVICE LogonID=\"trader02\"", "is not a device list"},
      {"another list", "<USERS/>", "is not a device list"},
      {"a device without its key", "<DEVICES><DEVICE LogonID=\"trader02\" RegistrationID=\"R\" UUID=\"U\"/></DEVICES>",
       "a device of trader02 lacks its registration ID, UUID or key"},
  };
  for (const auto& input : kCases) {
    SCOPED_TRACE(input.name);
    WriteTextFile(DeviceFile(), input.text);
    const std::string problem = RefusedStart(seed(), kept_);
    EXPECT_NE(std::string::npos, problem.find(DeviceFile())) << problem;
    EXPECT_NE(std::string::npos, problem.find(input.problem)) << problem;
    EXPECT_EQ(input.text, ReadTextFile(DeviceFile()));
  }
  // A device of a login the seed no longer holds is passed over.
  WriteTextFile(DeviceFile(),
                "<DEVICES><DEVICE LogonID=\"gone01\" RegistrationID=\"R\" UUID=\"U\" PublicKey=\"K\"/>"
                "</DEVICES>");
  EXPECT_NO_THROW(testbroker::BrokerServer(seed(), OwnServerOptions(kept_)));
}

}  // namespace
}  // namespace testbroker_test
