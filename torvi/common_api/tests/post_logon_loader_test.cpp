// The post-logon loader against the test broker, through the module's own trade session:
// the cache it fills, the symbol database it keeps in step, the states it reports, the
// server clock, the trade-date pushes, the broker's faults and an overlapping logon. Each
// test starts with an empty symbol database and no symbol details cached.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common_api/comm_data.h"
#include "common_api/module_messages.h"
#include "config_store/file_database.h"
#include "loaded_module_test.h"
#include "loader/post_logon_loader.h"
#include "testsupport/handle_answer_for_testing.h"
#include "testsupport/symbol_database_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/reply_records.h"
#include "win32/code_page.h"
#include "win32/crt_time.h"
#include "win32/locale.h"

namespace {

using PostLogonLoaderTest = LoadedModuleTest;

TEST_F(PostLogonLoaderTest, StatesElevenAndEightArriveWithTheCacheFilled) {
  ASSERT_TRUE(SignOnTo(kStateComplete));
  Settle();
  EXPECT_EQ(1, CountOf(kStateComplete));
  const std::vector<int> states = module_->login_event().states();
  const auto logged_on = std::find(states.begin(), states.end(), kStateLoggedOn);
  ASSERT_NE(states.end(), logged_on);
  // The classes and the display status; a clock the server announces loads the display
  // status once more.
  EXPECT_GE(std::count(logged_on, states.end(), kStateLoadStep), 2) << testing::PrintToString(states);
  EXPECT_EQ(kStateComplete, states.back());

  CCommData* cache = CCommData::GetInstance();
  const testbroker::SeedData& seed = broker_.seed();
  ASSERT_NE(nullptr, cache->GetAccountDetail("A1"));
  EXPECT_STREQ("Chan Tai Man", cache->GetAccountDetail("A1")->AccountName);
  ASSERT_FALSE(seed.exchanges.empty());
  EXPECT_NE(nullptr, cache->GetMarketitem(seed.exchanges.front().market));
  EXPECT_NE(nullptr, cache->GetMarketClassItem(CString(win32::Utf8ToUtf16(seed.classes.front().code).c_str())));
  ASSERT_FALSE(seed.errors.empty());
  EXPECT_EQ(win32::Utf8ToUtf16(seed.errors.front().names.english), cache->GetErroMsg(seed.errors.front().code));
  EXPECT_EQ(3, cache->GetCurrencyAmount());
  EXPECT_EQ(CString(u"US Dollar"), cache->CurrencyStrToLang(u"USD"));
  EXPECT_DOUBLE_EQ(std::stod(seed.settings.maintain_margin_percent), cache->GetFutureMaintainMarginPercent());
  EXPECT_DOUBLE_EQ(std::stod(seed.settings.maintain_margin_percent_eo), cache->GetStockMaintainMarginPercent());
  ASSERT_FALSE(seed.order_colors.empty());
  const testbroker::SeedOrderColor& colour = seed.order_colors.front();
  EXPECT_EQ(OrderStore::Colour(static_cast<char>(colour.red), static_cast<char>(colour.green),
                               static_cast<char>(colour.blue)),
            cache->GetOthersOrderColor(colour.broker_id));
  EXPECT_NE(nullptr, cache->GetUnderLyingDetail("HSI"));
  EXPECT_EQ(seed.symbols.size(), CachedSymbols());
  SymbolCache::SymbolDetailMap searchable;
  cache->SymbolContains(false, "", 1 << 20, true, searchable);
  EXPECT_FALSE(searchable.empty()) << "the search list was prepared";
  EXPECT_EQ(1, cache->HaveThisRight(1)) << "the user's title grants right 1";
  EXPECT_EQ(0, cache->HaveThisRight(4));

  // The forex registrations were made for the account's currencies.
  Control(
      R"(push-trade trader01 <ANSWER API="FOREX_RATE_PUSH" BroadcastSymbol="USD" Exchange="HKF" Action="1" CurrencyRate="7.8125"/>)");
  tagFOREX_RATE_PUSH_RSP rate;
  EXPECT_TRUE(testsupport::PumpUntil([&] { return cache->GetForexItem("USDHKF", rate); }));
  EXPECT_DOUBLE_EQ(7.8125, rate.CurrencyRate);
}

TEST_F(PostLogonLoaderTest, TheUserRequestsNameALatinLoginInTheProtocolsCodePageUnderAnEnglishLocale) {
  // An English locale's code page is not the protocol's: the login is sent as the logon sent it.
  win32::SetUserDefaultLCIDForTesting(MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT));
  broker_.RegisterDevice(testsupport::kLatinUser);
  broker_.Start();
  started_ = true;
  module_ = std::make_unique<testsupport::ClientModuleForTesting>(/*cache_main_window=*/true);
  testsupport::ClientModuleForTesting::SetSignOn(broker_, testsupport::kLatinUser, testsupport::kLatinPassword);
  const bool signed_on = static_cast<bool>(module_->LogOnTo(kStateComplete, "D1"));
  Settle();
  win32::SetUserDefaultLCIDForTesting(0);
  ASSERT_TRUE(signed_on);
  const std::string login = win32::WideToMultiByte(win32::Utf8ToUtf16(testsupport::kLatinUser), 936);
  EXPECT_EQ(1, Received("<USER_MASTER_LIST UserID=\"" + login + "\"/>"));
  EXPECT_GE(Received("<USER_ORDERS_SHOWHIDE_LIST UserID=\"" + login + "\""), 1);
}

// An account executive's logon answers its own ID, which trades in no currency: the loader
// asks for every currency, so that the balance panes of its clients name theirs instead of
// "Unknown currency".
TEST_F(PostLogonLoaderTest, AnAccountExecutiveLoadsEveryCurrency) {
  broker_.RegisterDevice(testsupport::kAeUser);
  ASSERT_TRUE(SignOnAs(testsupport::kAeUser, testsupport::kAePassword, "AB01", kStateComplete));
  Settle();
  CCommData* cache = CCommData::GetInstance();
  EXPECT_GE(cache->GetCurrencyAmount(), 3);
  for (const char16_t* code : {u"HKD", u"CNY", u"USD"}) {
    EXPECT_NE(CString(u"Unknown currency"), cache->CurrencyStrToLang(code)) << win32::Utf16ToUtf8(code);
  }
  EXPECT_EQ(1, Received("<ACCOUNT_CURRENCY_LIST AccountID=\"\""));
  EXPECT_EQ(0, Received("<ACCOUNT_CURRENCY_LIST AccountID=\"AE01\""));
}

TEST_F(PostLogonLoaderTest, WithoutAVersionTheFileIsImportedAndAMatchingVersionNeverTouchesIt) {
  ASSERT_EQ(-1, CFileDataBase::GetInstance()->GetVersion());
  ASSERT_TRUE(SignOnTo(kStateComplete));
  EXPECT_EQ(1, Received("<LOAD_ALL_SYMBOLS_LIST "));
  EXPECT_EQ(1, Received(R"(DateTime="-1")"));
  EXPECT_EQ(broker_.seed().symbol_version, CFileDataBase::GetInstance()->GetVersion());
  EXPECT_FALSE(std::filesystem::exists(SymbolFilePath())) << "the imported file is deleted";
  std::vector<tagEXCHANGE_SYMBOLDETAILS_LIST_RSP> rows;
  CFileDataBase::GetInstance()->GetSymbolsBySql("SELECT * FROM SymbolsDetails", {}, rows);
  EXPECT_EQ(broker_.seed().symbols.size(), rows.size());

  // The next logon has the version: a file lying there is neither read nor deleted.
  module_.reset();
  { std::ofstream(SymbolFilePath()) << "not a symbol file"; }
  ASSERT_TRUE(SignOnTo(kStateComplete));
  EXPECT_EQ(1, Received("DateTime=\"" + std::to_string(broker_.seed().symbol_version) + "\""));
  EXPECT_TRUE(std::filesystem::exists(SymbolFilePath()));
  EXPECT_EQ(broker_.seed().symbol_version, CFileDataBase::GetInstance()->GetVersion());
  EXPECT_EQ(broker_.seed().symbols.size(), CachedSymbols());
}

// The database and the cache take a file's records in its order, the cache on a worker of
// its own: of two records of one symbol the database keeps the first row and the cache the
// later record, and every other symbol is in both.
TEST_F(PostLogonLoaderTest, AFilesRepeatedSymbolKeepsItsFirstRowAndCachesItsLaterRecord) {
  std::vector<tagEXCHANGE_SYMBOLDETAILS_LIST_RSP> records(400);
  for (std::size_t i = 0; i < records.size(); ++i) {
    std::snprintf(records[i].Symbol, sizeof(records[i].Symbol), "DUP%03zu", i);
    std::strcpy(records[i].Exchange, "HKF");
    std::strcpy(records[i].Class, "FIRST");
  }
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP later = records[7];
  std::strcpy(later.Class, "LATER");
  records.push_back(later);
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "repeated-symbols.dat";
  {
    std::ofstream out(file, std::ios::binary);
    const std::int32_t header[5] = {20240131, 0, static_cast<std::int32_t>(records.size()), 1355, 0};
    out.write(reinterpret_cast<const char*>(header), sizeof(header));
    for (const auto& record : records) out.write(record.Symbol, 1355);
  }
  ASSERT_TRUE(CPostLogonLoader::GetInstance()->ImportSymbolsFile(CString(file.u16string().c_str())));
  std::vector<tagEXCHANGE_SYMBOLDETAILS_LIST_RSP> rows;
  CFileDataBase::GetInstance()->GetSymbolsBySql("SELECT * FROM SymbolsDetails WHERE Symbol = ?", {"DUP007"}, rows);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_STREQ(rows[0].Class, "FIRST");
  for (const char* symbol : {"DUP007", "DUP000", "DUP399"}) {
    const auto cached = CCommData::GetInstance()->GetSymboldetailDB(symbol);
    ASSERT_TRUE(cached) << symbol;
    EXPECT_STREQ(cached->Class, std::string(symbol) == "DUP007" ? "LATER" : "FIRST") << symbol;
  }
  rows.clear();
  CFileDataBase::GetInstance()->GetSymbolsBySql("SELECT * FROM SymbolsDetails", {}, rows);
  EXPECT_EQ(rows.size(), 400u);
  std::filesystem::remove(file);
}

// Local time of the parts, daylight saving decided by the C library.
__time64_t LocalTime(int year, int month, int day, int hour, int minute, int second) {
  return CTime(year, month, day, hour, minute, second).GetTime();
}

TEST_F(PostLogonLoaderTest, TheServerClockSetsTheExchangeTime) {
  testbroker::BrokerOptions options;
  options.clock_text = "20240131235959123";
  ASSERT_TRUE(SignOnTo(kStateComplete, options));
  const __time64_t expected = LocalTime(2024, 1, 31, 23, 59, 59);
  EXPECT_NEAR(static_cast<double>(expected), static_cast<double>(CCommData::GetInstance()->GetExchangeTime().GetTime()),
              5.0);
}

TEST_F(PostLogonLoaderTest, AClockTextThatIsNoTimeOrAnErrorLeavesTheLocalTimeAndSignOnGoesOn) {
  for (const char* command : {"clock 18991231235959000", "clock 20240231120000000", "clock-error on"}) {
    SCOPED_TRACE(command);
    if (!started_) {
      broker_.Start();
      started_ = true;
    }
    Control(command);
    CCommData::GetInstance()->SetServerTime(CTime(LocalTime(2001, 1, 1, 0, 0, 0)));
    ASSERT_TRUE(SignOnTo(kStateComplete));
    EXPECT_NEAR(static_cast<double>(_time64(nullptr)),
                static_cast<double>(CCommData::GetInstance()->GetExchangeTime().GetTime()), 5.0);
    module_.reset();
  }
}

TEST_F(PostLogonLoaderTest, TheThirdTradeDatePushWithItemsTellsTheMainWindow) {
  ASSERT_TRUE(SignOnTo(kStateComplete));
  // A logon while the main window exists has told it once already.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return module_->main_window().CountOf(kWmTradeDateChanged) == 1; }));
  const std::string push =
      R"(push-trade trader01 <ANSWERS API="EXCHANGE_TRADEDATE_PUSH" TotalItem="1"><ROW Exchange="HKF" TradeDate="2024020)";
  std::string date;
  for (int i = 1; i <= 3; ++i) {
    Control(push + std::to_string(i) + R"("/></ANSWERS>)");
    const std::string expected = "2024020" + std::to_string(i);
    ASSERT_TRUE(testsupport::PumpUntil(
        [&] { return CCommData::GetInstance()->GetTradeDate("HKF", date) && date == expected; }));
    Settle();
    EXPECT_EQ(i < 3 ? 1 : 2, module_->main_window().CountOf(kWmTradeDateChanged)) << "push " << i;
  }
  EXPECT_TRUE(CCommData::GetInstance()->IsNeedRefresh());
}

TEST_F(PostLogonLoaderTest, AClientOnlinePushIsSentToTheMainWindowWithItsRecord) {
  ASSERT_TRUE(SignOnTo(kStateComplete));
  Control(
      R"(push-trade trader01 <ANSWERS API="CLIENT_ONLINE_PUSH" AccountID="A1" Action="1" EServiceType="3" PromptMsgNow="1"/>)");
  ASSERT_TRUE(testsupport::PumpUntil([&] { return module_->main_window().CountOf(kWmClientNotice) == 1; }));
  for (const auto& message : module_->main_window().messages()) {
    if (message.message == kWmClientNotice) {
      EXPECT_NE(0u, message.wparam) << "the push record rides along";
    }
  }
}

// A symbol database of the seed whose version the broker's list no longer has.
class OutdatedSymbolDatabase {
 public:
  explicit OutdatedSymbolDatabase(const testbroker::SeedData& seed) : database_(seed) {
    CFileDataBase::GetInstance()->UpdateVersion(seed.symbol_version - 1);
  }
  int version() const { return CFileDataBase::GetInstance()->GetVersion(); }

 private:
  testsupport::SymbolDatabaseForTesting database_;
};

TEST_F(PostLogonLoaderTest, ABrokenSymbolListKeepsTheOldDatabaseOrFailsWithoutOne) {
  const struct {
    testbroker::SymbolsFault fault;
    bool old_database;
    int state;
  } kCases[] = {
      {testbroker::SymbolsFault::kTruncatedFile, true, kStateComplete},
      {testbroker::SymbolsFault::kFailedTransfer, true, kStateComplete},
      {testbroker::SymbolsFault::kTruncatedFile, false, kStateFailed},
      {testbroker::SymbolsFault::kFailedTransfer, false, kStateFailed},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.fault) << (c.old_database ? " with" : " without")
                                    << " a database");
    testbroker::BrokerOptions options;
    options.symbols_fault = c.fault;
    broker_.Start(options);
    started_ = true;
    std::unique_ptr<OutdatedSymbolDatabase> database;
    if (c.old_database) {
      database = std::make_unique<OutdatedSymbolDatabase>(broker_.seed());
    } else {
      CFileDataBase::GetInstance()->ReOpenSymbolsDetailsDBFile();
    }
    const int version_before = CFileDataBase::GetInstance()->GetVersion();
    ASSERT_TRUE(SignOnTo(c.state));
    Settle();
    EXPECT_EQ(0, CountOf(c.state == kStateComplete ? kStateFailed : kStateComplete));
    EXPECT_EQ(version_before, CFileDataBase::GetInstance()->GetVersion());
    if (c.old_database) {
      EXPECT_EQ(broker_.seed().symbols.size(), CachedSymbols());
    }
    module_.reset();
    broker_.Stop();
  }
}

// The connection cut inside the symbol archive's stream (about 6300 bytes in two frames): in
// the first frame's header, in its data and in the last frame. The list the sign-on waits for
// fails as lost and tells the sign-on nothing (no failure, no error box); the logon after the
// reconnect loads again and the sign-on completes with the new symbols. A list asked for
// afterwards and cut as well is answered with the loss.
TEST_F(PostLogonLoaderTest, ACutInsideTheSymbolArchiveLoadsTheListAgainAfterTheReconnect) {
  for (int bytes : {100, 3000, 6200}) {
    SCOPED_TRACE(bytes);
    broker_.Start();
    started_ = true;
    CFileDataBase::GetInstance()->ReOpenSymbolsDetailsDBFile();
    const int asked = Received("<LOAD_ALL_SYMBOLS_LIST ");
    ASSERT_EQ(0u, Control("cut-symbol-list " + std::to_string(bytes)).find("cut-symbol-list: the next symbol list"));
    ASSERT_TRUE(SignOnTo(kStateComplete));
    Settle();
    // Inside the archive's stream: the broker names the point it cut at only when the stream is longer.
    EXPECT_NE(std::string::npos, log_.Text().find("bytes is cut after " + std::to_string(bytes) + "\n"));
    EXPECT_EQ(asked + 2, Received("<LOAD_ALL_SYMBOLS_LIST "));
    EXPECT_EQ(0, CountOf(kStateFailed));
    EXPECT_EQ(0, module_->main_window().CountOf(kWmApiError));
    EXPECT_EQ(broker_.seed().symbol_version, CFileDataBase::GetInstance()->GetVersion());
    EXPECT_EQ(broker_.seed().symbols.size(), CachedSymbols());

    Control("cut-symbol-list " + std::to_string(bytes));
    auto stale = CAPI_load_all_symbols_list_field::CreateInstance();
    stale->m_data.DateTime = -1;
    auto answered = testsupport::Answered(stale);
    ASSERT_TRUE(answered) << "the list was never answered";
    ASSERT_NE(nullptr, answered->m_pRspError);
    EXPECT_EQ(kReplyErrConnectionLost, answered->m_pRspError->ErrNo);
    module_.reset();
    broker_.Stop();
    started_ = false;
  }
}

TEST_F(PostLogonLoaderTest, AnOverlappingSecondLogonReportsOneCompletion) {
  broker_.Start();
  started_ = true;
  // The first run is still waiting for the titles, which it needs to complete, when the
  // second begins: the broker keeps both runs' answers until the second has asked.
  ASSERT_EQ("hold-answers: the answers are held of TITLE_MASTER_LIST", Control("hold-answers TITLE_MASTER_LIST"));
  ASSERT_TRUE(SignOnTo(kStateLoggedOn));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Received("<TITLE_MASTER_LIST") == 1; }));
  CPostLogonLoader::GetInstance()->StartLoading();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Received("<TITLE_MASTER_LIST") == 2; }));
  EXPECT_EQ(0, CountOf(kStateComplete));
  ASSERT_EQ("hold-answers: the held answers sent", Control("hold-answers off"));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return CountOf(kStateComplete) == 1; }));
  Settle();
  Settle();
  EXPECT_EQ(1, CountOf(kStateComplete));
  EXPECT_EQ(2, Received("<LOAD_ALL_SYMBOLS_LIST "));
  EXPECT_EQ(broker_.seed().symbols.size(), CachedSymbols());
}

}  // namespace
