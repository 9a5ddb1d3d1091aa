// The account search against the broker, signed on as the account executive through the
// module's own sessions: paged text searches, short-key searches, the texts that send
// nothing, stale replies, the look-up of a committed account and a late reply to an owner
// that closed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common_api/comm_data.h"
#include "common_api/safe_close.h"
#include "mfc/string_conversion.h"
#include "shared_controls/account_id_search.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"

namespace {

class AccountIdSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    broker_.RegisterDevice(testsupport::kAeUser);
    broker_.Start();
    module_ = std::make_unique<testsupport::ClientModuleForTesting>(/*cache_main_window=*/true);
    ASSERT_TRUE(module_->SignOnAndLoad(broker_, testsupport::kAeUser, testsupport::kAePassword, "AB01"));
    search_.SetResultCallback([this](const std::vector<CAccountIdSearch::Account>& accounts) {
      std::vector<std::string> ids;
      for (const auto& account : accounts) ids.push_back(std::string(CW2A(account.first)));
      pages_.push_back(ids);
    });
  }
  // The broker's requests of `api` holding `part` so far.
  int Sent(const std::string& api, const std::string& part = "") const {
    const std::string text = log_.Text();
    int count = 0;
    for (std::size_t at = text.find(" <- "); at != std::string::npos; at = text.find(" <- ", at + 1)) {
      const std::size_t end = text.find("\n[", at);
      const std::string entry = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
      count += entry.find("<" + api + " ") != std::string::npos && entry.find(part) != std::string::npos;
    }
    return count;
  }
  bool WaitForPages(std::size_t count) {
    return testsupport::PumpUntil([&] { return pages_.size() >= count; });
  }

  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::BrokerForTesting broker_;
  testsupport::LogCaptureForTesting log_;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
  CAccountIdSearch search_;
  std::vector<std::vector<std::string>> pages_;
};

TEST_F(AccountIdSearchTest, ATextSearchesTenAPageWithThePreviousAndNextPagesOfItsMatches) {
  ASSERT_TRUE(search_.Search(u"AB"));
  ASSERT_TRUE(WaitForPages(1));
  ASSERT_EQ(10u, pages_[0].size());
  EXPECT_EQ("AB01", pages_[0].front());
  EXPECT_EQ(12, search_.GetTotalCount());
  EXPECT_FALSE(search_.HasPreviousPage());
  EXPECT_TRUE(search_.HasNextPage());
  EXPECT_EQ(1, Sent("ACCOUNT_SEARCH_LIST", "HandlingAE=\"AE01\"")) << "the AE's own ID, from its logon";

  ASSERT_TRUE(search_.SearchPage(search_.GetStartIndex() + CAccountIdSearch::kPageRows));
  ASSERT_TRUE(WaitForPages(2));
  EXPECT_EQ((std::vector<std::string>{"AB11", "AB12"}), pages_[1]);
  EXPECT_TRUE(search_.HasPreviousPage());
  EXPECT_FALSE(search_.HasNextPage());
}

TEST_F(AccountIdSearchTest, ATrailingPlusSearchesByShortKeyAndZerosSendNothing) {
  ASSERT_TRUE(search_.Search(u"12+"));
  ASSERT_TRUE(WaitForPages(1));
  EXPECT_EQ((std::vector<std::string>{"12000001", "12000002"}), pages_[0]);
  EXPECT_EQ(1, Sent("SHORTKEY_SEARCH_ACCOUNT_LIST", "ShortKey=\"12\""));
  for (const char16_t* text : {u"0", u"00", u"000", u""}) {
    EXPECT_FALSE(search_.Search(text));
    EXPECT_EQ(0, search_.GetTotalCount()) << "the counts are reset";
  }
  EXPECT_EQ(0, Sent("ACCOUNT_SEARCH_LIST"));
  EXPECT_EQ(1, Sent("SHORTKEY_SEARCH_ACCOUNT_LIST"));
}

TEST_F(AccountIdSearchTest, AReplyToATextTypedOverIsIgnored) {
  ASSERT_TRUE(search_.Search(u"AB"));
  ASSERT_TRUE(search_.Search(u"ABE"));
  ASSERT_TRUE(WaitForPages(1));
  // Replies come in order: the one of "AB" was handled before, and dropped.
  EXPECT_EQ((std::vector<std::string>{"AB02", "AB09"}), pages_[0]) << "Abel Chan and Abe Lam";
  EXPECT_EQ(2, search_.GetTotalCount());
  EXPECT_EQ(2, Sent("ACCOUNT_SEARCH_LIST"));
  EXPECT_EQ(1u, pages_.size());
}

TEST_F(AccountIdSearchTest, ALookUpFindsAndCachesTheAesAccountOrTellsItIsNotThere) {
  struct Outcome {
    bool done = false, found = false;
    CString id, name;
  } found, missing;
  auto record = [](Outcome& outcome) {
    return [&outcome](bool ok, const CString& id, const CString& name) { outcome = {true, ok, id, name}; };
  };
  ASSERT_TRUE(search_.LookUp(u"00000123", record(found)));
  ASSERT_TRUE(search_.LookUp(u"00000999", record(missing)));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return found.done && missing.done; }));
  EXPECT_TRUE(found.found);
  EXPECT_EQ(CString(u"00000123"), found.id);
  EXPECT_EQ(CString(u"Lam Ka Ho"), found.name);
  EXPECT_NE(nullptr, CCommData::GetInstance()->GetAccountDetail("00000123")) << "cached";
  EXPECT_FALSE(missing.found);
  EXPECT_TRUE(missing.id.IsEmpty());
}

TEST_F(AccountIdSearchTest, AfterTheSafeCloseOfItsOwnerNoReplyReachesTheSearch) {
  bool closed = false;
  ASSERT_TRUE(search_.Search(u"AB"));
  // A request the REQUEST thread had taken before the close began may still be answered
  // while the close goes on; none may come after it has ended.
  std::size_t pages_when_closed = 0;
  SafeCloseWindow2({&search_}, [&] {
    closed = true;
    pages_when_closed = pages_.size();
  });
  ASSERT_TRUE(testsupport::PumpUntil([&] { return closed; }));
  // Another owner's search, answered after the closed one's request in any case.
  CAccountIdSearch other;
  bool answered = false;
  other.SetResultCallback([&](const std::vector<CAccountIdSearch::Account>&) { answered = true; });
  ASSERT_TRUE(other.Search(u"AB"));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return answered; }));
  EXPECT_EQ(pages_when_closed, pages_.size());
}

}  // namespace
