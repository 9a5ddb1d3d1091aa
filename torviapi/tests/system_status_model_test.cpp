// The system status model: three service queries, one snapshot per answer in arrival
// order, and the setting text read without its labels.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <boost/shared_ptr.hpp>

#include "context_model_test_support.h"
#include "torviapi/context/system_status_model.h"

namespace context_test {
namespace {

using Statuses = boost::shared_ptr<const SystemStatusModel::Statuses>;

TEST(SystemStatusModelTest, SettingTextsGiveVersionAndDatabaseWithoutLabels) {
  struct Case {
    std::string text;
    bool read;
    std::string version, database;
  };
  const Case cases[] = {
      {"Version: 5.2.1, Database: TRADE01", true, "5.2.1", "TRADE01"},
      {"V: 1,D: x", true, "1", "x"},
      {"V: ,D:", true, "", ""},
      {"", false, "", ""},
      {"Version: 5.2.1", false, "", ""},
      {"no colon, here", false, "", ""},
  };
  for (const Case& c : cases) {
    std::string version, database;
    EXPECT_EQ(SystemStatusModel::ParseEnvSetting(c.text, version, database), c.read) << c.text;
    EXPECT_EQ(version, c.version) << c.text;
    EXPECT_EQ(database, c.database) << c.text;
  }
}

class SystemStatusTest : public ContextModelTest {};

TEST_F(SystemStatusTest, EachAnswerDeliversASnapshotOfTheThreeServices) {
  ContextAPISession* session = NewSession();
  Received<Statuses> got;
  OnUi([&] { api()->RequestSystemStatus(session->AsWeakPtr(), FROM_HERE, CollectInto(got)); });
  std::vector<SentRequest> sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  const char* expected[] = {R"(QueryName="Env_Setting" Server="OAPI" Exchange="HKF")",
                            R"(QueryName="Env_Setting" Server="OAPI" Exchange="NHK")",
                            R"(QueryName="Env_Setting" Server="API" Exchange="")"};
  for (size_t index = 0; index < 3; ++index) {
    EXPECT_EQ(sent[index].message, "SYSTEM_SETTING_REQUESTQUERY");
    EXPECT_NE(sent[index].xml.find(expected[index]), std::string::npos) << sent[index].xml;
  }
  auto answer = [&](const SentRequest& request, const std::string& text) {
    Receive("<TASKREPLY><MESSAGE Type=\"APIReqReply\" Reference=\"" + std::to_string(request.reference) +
            "\"><ANSWER API=\"SYSTEM_SETTING_REQUESTQUERY\" Env_Setting=\"" + text +
            "\" Clock=\"10:00\"/></MESSAGE></TASKREPLY>");
  };
  answer(sent[1], "Version: 2.0, Database: NHKDB");
  AnswerError(sent[2].reference);
  answer(sent[0], "Version: 1.0, Database: HKFDB");

  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got.threads[2], ui_thread());
  const auto& first = *got.results[0];
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0]->server(), "HKF OAPI");
  EXPECT_EQ(first[0]->version(), "");
  EXPECT_EQ(first[1]->version(), "2.0");
  EXPECT_EQ(first[1]->database(), "NHKDB");
  EXPECT_EQ((*got.results[1])[2]->server(), "AE API");
  EXPECT_EQ((*got.results[1])[2]->version(), "");
  const auto& last = *got.results[2];
  EXPECT_EQ(last[0]->version(), "1.0");
  EXPECT_EQ(last[0]->database(), "HKFDB");
  EXPECT_EQ(last[1]->database(), "NHKDB");
  // Delivered snapshots never change.
  EXPECT_EQ(first[0]->version(), "");
}

}  // namespace
}  // namespace context_test
