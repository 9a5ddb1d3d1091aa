// The data cache's sign-on data, servers, proxy and feature switches while the UI thread
// writes them and the sessions read them: each read sees one whole write, never a mix.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "common_api/comm_data.h"
#include "win32/tchar.h"

namespace {

// Races one writing thread against three readers on the shared CCommData and counts the reads that
// mix two writes. Within a write all fields that belong together are derived from one number, so a
// reader can tell whether a copy fits together without knowing which write it saw. Each test
// stores one such value before the threads start, because what the cache held before need not
// follow the pattern. Failures are counted in an atomic, which the test checks once the readers
// are joined.
constexpr int kReaders = 3;
constexpr int kWrites = 2000;

// Restores what a test changed of the one cache, so that later tests see it as before.
class CommDataThreadsTest : public ::testing::Test {
 protected:
  CommDataThreadsTest()
      : data_(CCommData::GetInstance()),
        login_(data_->GetLogInitData()),
        proxy_(data_->GetProxyData()),
        bull_bear_(data_->GetBullBearType()),
        ping_pong_(data_->GetPingPongType()) {}
  // Runs after a failed assertion as well, so the sign-on data, the proxy record and the two
  // switches go back in any case.
  ~CommDataThreadsTest() override {
    data_->SetLogInitData(login_);
    data_->SetProxyData(proxy_);
    data_->SetBullBearType(bull_bear_);
    data_->SetPingPongType(ping_pong_);
  }

  // Runs `write(i)` kWrites times on this thread while kReaders threads run `read` until the
  // writes end; each reader runs at least once after the last write.
  template <class Write, class Read>
  void WriteWhileReading(Write write, Read read) {
    std::atomic<bool> done{false};
    std::vector<std::thread> readers;
    for (int i = 0; i < kReaders; ++i) {
      readers.emplace_back([&] {
        bool last = false;
        while (!last) {
          // The flag is loaded before the read, not after it. A reader that finds it set therefore
          // still makes one read, and that read starts after the last write.
          last = done.load();
          read();
        }
      });
    }
    for (int i = 0; i < kWrites; ++i) write(i);
    // Has to come before the joins, since the readers loop until they see it.
    done.store(true);
    for (auto& reader : readers) reader.join();
  }

  // Declared first because members are initialised in the order of declaration and the saved
  // copies below are read through this pointer.
  CCommData* const data_;
  const CCommData::LoginData login_;
  const sProxySetiingInfoP proxy_;
  const int bull_bear_;
  const int ping_pong_;
};

// Texts long enough to live on the heap, so that a torn copy shows as a mix or a fault.
std::u16string HostOf(unsigned port) { return u"host-of-port-" + std::u16string(40, u'a' + port % 26); }

TEST_F(CommDataThreadsTest, EveryServerIsCopiedWholeWhileTheUiThreadReplacesIt) {
  // The setters and getters share one signature, so a single loop covers the five servers through
  // member pointers.
  const struct {
    void (CCommData::*set)(const std::u16string&, unsigned);
    void (CCommData::*get)(std::u16string&, unsigned&) const;
  } kServers[] = {{&CCommData::SetTradeSrvinfo, &CCommData::GetTradeSrvinfo},
                  {&CCommData::SetDfSrvInfo, &CCommData::GetDfSrvinfo},
                  {&CCommData::SetMdSrvInfo, &CCommData::GetMdSrvinfo},
                  {&CCommData::SetRpSrvInfo, &CCommData::GetRpSrvinfo},
                  {&CCommData::SetProxyServerInfo, &CCommData::GetProxyserverinfo}};
  for (const auto& server : kServers) (data_->*server.set)(HostOf(0), 0);
  std::atomic<int> torn{0};
  WriteWhileReading(
      [&](int i) {
        for (const auto& server : kServers) (data_->*server.set)(HostOf(i), static_cast<unsigned>(i));
      },
      [&] {
        for (const auto& server : kServers) {
          std::u16string host;
          unsigned port = 0;
          (data_->*server.get)(host, port);
          // The host must be the one its port gives: port 27 goes with forty letters b, as 27 % 26
          // is 1. The host of write 26 beside port 27 would count as torn.
          if (host != HostOf(port)) ++torn;
        }
      });
  EXPECT_EQ(0, torn.load());
  std::u16string host;
  unsigned port = 0;
  data_->GetTradeSrvinfo(host, port);
  EXPECT_EQ(static_cast<unsigned>(kWrites - 1), port);
}

TEST_F(CommDataThreadsTest, TheSignOnAndRegistrationAreReadWholeWhileALogonReplacesThem) {
  // Gives texts that share one digit repeated 30 times. For i = 13 the digit is 3 and the flag is
  // true; taking i % 10 keeps odd numbers odd, so a reader can work out the flag from the digit.
  auto texts_of = [](int i) {
    const std::u16string mark(30, u'0' + i % 10);
    CCommData::LoginData login;
    login.user = u"user" + mark;
    login.password = u"password" + mark;
    login.sso_flag = i % 2 == 1;
    login.sso_text1 = u"id" + mark;
    login.sso_text2 = u"cc" + mark;
    login.sso_text3 = u"mobile" + mark;
    return login;
  };
  // The readers cut a prefix off the id and look at the first digit behind it, so the cache must
  // hold texts of this form before they start.
  data_->SetLogInitData(texts_of(0));
  std::atomic<int> torn{0};
  WriteWhileReading(
      [&](int i) {
        data_->SetLogInitData(texts_of(i));
        // Stores the user and password that the line above has just stored, so this second way of
        // writing runs among the reads without making the record inconsistent.
        if (i % 3 == 0) data_->ChangeLogindata(texts_of(i).user, texts_of(i).password);
      },
      [&] {
        bool flag = false;
        std::u16string id, country, mobile;
        data_->GetRegisterdata(flag, id, country, mobile);
        // Cuts off the two letters of the prefix id. What remains must also follow the other
        // prefixes, and its digit must match the flag.
        const std::u16string mark = id.substr(2);
        if (country != u"cc" + mark || mobile != u"mobile" + mark || flag != ((mark[0] - u'0') % 2 == 1)) ++torn;
        std::u16string user, password;
        data_->GetLogindata(user, password);
        if (password != u"password" + user.substr(4)) ++torn;
        // Only a copy of the whole record allows user and mobile to be compared. Between two
        // separate getter calls a new write may come in, and their answers could rightly differ.
        const CCommData::LoginData whole = data_->GetLogInitData();
        if (whole.sso_text3 != u"mobile" + whole.user.substr(4)) ++torn;
      });
  EXPECT_EQ(0, torn.load());
  EXPECT_EQ(texts_of(kWrites - 1).user, data_->GetLogInitData().user);
}

TEST_F(CommDataThreadsTest, TheProxyRecordAndTheSwitchesAreReadAsOneWriteLeftThem) {
  auto proxy_of = [](int i) {
    sProxySetiingInfoP proxy{};
    const std::string number = std::to_string(i);
    const std::u16string digits(number.begin(), number.end());
    wcscpy_s(proxy.IP, (u"10.0.0." + digits).c_str());
    wcscpy_s(proxy.Port, digits.c_str());
    return proxy;
  };
  data_->SetProxyData(proxy_of(0));
  data_->SetBullBearType(0);
  // Starts at 5 so that the two switches have ranges without overlap, 0 to 1 and 5 to 6, and a
  // value from the wrong switch would be noticed.
  data_->SetPingPongType(5);
  std::atomic<int> torn{0};
  WriteWhileReading(
      [&](int i) {
        data_->SetProxyData(proxy_of(i));
        data_->SetBullBearType(i % 2);
        data_->SetPingPongType(i % 2 + 5);
      },
      [&] {
        const sProxySetiingInfoP proxy = data_->GetProxyData();
        if (std::u16string(proxy.IP) != u"10.0.0." + std::u16string(proxy.Port)) ++torn;
        const int bull_bear = data_->GetBullBearType();
        const int ping_pong = data_->GetPingPongType();
        // Checks the ranges only: the two values come from separate calls and may belong to
        // different writes.
        if (bull_bear < 0 || bull_bear > 1 || ping_pong < 5 || ping_pong > 6) ++torn;
      });
  EXPECT_EQ(0, torn.load());
  // The last write has i = 1999, which gives port 1999, 1999 % 2 = 1 and 1 + 5 = 6.
  EXPECT_EQ(std::u16string(u"1999"), std::u16string(data_->GetProxyData().Port));
  EXPECT_EQ(1, data_->GetBullBearType());
  EXPECT_EQ(6, data_->GetPingPongType());
}

}  // namespace
