// The live market-making statistics list in a test tab pane, over the test delegate's
// threads and recording broadcasts: the exchange-request pairs it registers, the refresh a
// second after a push and at most once a second while pushes go on, a new account's row,
// the Account ID filter at each refresh, the headings, the refused list and a late answer
// after the pane closed, and the pictures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "auto_reverse/pane_texts.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "kit_testing/ui_test_host.h"
#include "mfc/afxcontrolbars.h"
#include "mfc/frame_wnd_ex.h"
#include "mfc/message_map.h"
#include "order_query/mm_stats_pane.h"
#include "tab_pane_host.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/main_window_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/market_making_replies.h"
#include "torviapi/trade_push_records.h"
#include "ui/grid/grid_filter.h"
#include "ui/grid/type_filter_task_creator.h"
#include "ui/panes/pane_messages.h"
#include "ui/panes/rc_dockable_pane.h"
#include "ui/widget_module.h"
#include "win32/registry.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace mm_stats_pane_test {
namespace {

using Handle = boost::shared_ptr<CAPITrait>;

// Drives a live statistics pane in a docked tab without a server: the model's sender stores
// request handles in sent_, answers are built by hand and delivered on those handles, and pushes
// enter through the delegate's recorded broadcasts. A push alone adds no row; the tests send the
// timer message themselves and read the rows after it. Setup installs the sender before the pane's
// windows exist. Teardown destroys the windows, lets the safe close finish and only then drops the
// delegate.
std::u16string Text(const CString& text) { return std::u16string(text.GetString()); }

using order_query_testing::WritePicture;
using StatsFrame = order_query_testing::DockingFrame;

// The test's tab pane: the statistics list as its one tab.
class StatsTab : public CMDITabDockPane {
 public:
  // The pane object is made here, not in OnCreate, so that its model can be reached before any
  // window exists. SetUp relies on this to install the sender ahead of Create.
  StatsTab() : pane_(new CMMStatsPane) {}
  ~StatsTab() override { delete pane_; }
  CMMStatsPane* pane() { return pane_; }
  void GetVistors(std::vector<void*>& visitors) override { pane_->GetVistors(visitors); }

 protected:
  // Runs during the tab's Create. The base class goes first because AddTab needs the tab control,
  // and the pane's own window must exist before it is added.
  int OnCreate(LPCREATESTRUCT create) {
    if (CMDITabDockPane::OnCreate(create) == -1) return -1;
    pane_->Create(u"MM STATISTICS", this, 0x56008241);
    AddTab(pane_, 1, 1, 0);
    return 0;
  }
  DECLARE_MESSAGE_MAP()

 private:
  CMMStatsPane* pane_;
};

// OnCreate is reached through this map; without the entry the tab would come up with no statistics
// pane in it.
BEGIN_MESSAGE_MAP(StatsTab, CMDITabDockPane)
  ON_WM_CREATE()
END_MESSAGE_MAP()

class MMStatsPaneTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    registry_ = testing::TempDir() + "mm_stats_" + std::to_string(getpid()) + "_" + test->name() + ".reg";
    win32::SetRegistryFileForTesting(registry_);
    app_.m_pszAppName = u"OrderQueryTests";
    app_.SetRegistryKey(u"OrderQueryTests");
    app_.m_bSaveState = FALSE;
    delegate_ = std::make_unique<testsupport::RecordingDelegateForTesting>();
    WidgetModule::SetMainHWND(main_.GetSafeHwnd());
    frame_ = new StatsFrame;
    app_.m_pMainWnd = frame_;
    ASSERT_TRUE(frame_->Create(nullptr, u"Statistics"));
    frame_->SetWindowPos(nullptr, 0, 0, 520, 300, SWP_NOZORDER);
    frame_->ShowWindow(SW_SHOW);
    tab_ = new StatsTab;
    // Must come before Create, so that a request sent at opening is recorded too. The lock lets
    // handles be added from another thread while a test reads sent_.
    tab_->pane()->GetModelForTesting().SetSenderForTesting([this](const Handle& handle) {
      std::lock_guard<std::mutex> hold(lock_);
      sent_.push_back(handle);
    });
    ASSERT_TRUE(
        tab_->Create(u"MM STATISTICS", frame_, CRect(0, 0, 480, 240), TRUE, 0x2F,
                     WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_BOTTOM | CBRS_FLOAT_MULTI));
    tab_->EnableDocking(CBRS_ALIGN_ANY);
    frame_->DockPane(tab_);
    frame_->RecalcLayout();
    win32::PumpUntilIdleForTesting();
  }

  void TearDown() override {
    delegate_->FlushRoad([] { win32::PumpUntilIdleForTesting(); });
    win32::PumpUntilIdleForTesting();
    if (frame_ != nullptr) frame_->DestroyWindow();
    tab_ = nullptr;
    // The tab's safe close ends with a message to the main window from the REQUEST thread,
    // which must not come while this thread joins it.
    delegate_->FlushSafeClose([] { win32::PumpUntilIdleForTesting(); });
    WidgetModule::SetMainHWND(nullptr);
    delegate_.reset();
    app_.m_pMainWnd = nullptr;
    win32::SetRegistryFileForTesting("");
    std::remove(registry_.c_str());
    kit_testing::UiTest::TearDown();
    // The language is held by singletons that outlive the fixture, so a test that switched to 2
    // would otherwise change the headings the next one reads.
    CConfigData::GetInstance()->SetLangue(0);
    CResMgr::GetInstance()->SwitchLang(0);
  }

  CMMStatsPane& pane() { return *tab_->pane(); }
  CMultipurposeGridListCtrl& list() { return pane().GetListForTesting(); }

  // The exchange-request list the ready step sends.
  Handle SendListRequest() {
    // The newest handle is returned even if this call sent nothing, so compare SentCount before
    // and after where that matters. An empty handle means nothing was ever sent.
    pane().OnReady();
    std::lock_guard<std::mutex> hold(lock_);
    return sent_.empty() ? Handle() : sent_.back();
  }
  int SentCount() {
    std::lock_guard<std::mutex> hold(lock_);
    return static_cast<int>(sent_.size());
  }

  void AnswerPairs(const Handle& handle, const std::vector<std::pair<const char*, const char*>>& pairs) {
    auto* reply = new tagMARKET_MAKING_EXCHANGEREQ_LIST_RSP;
    reply->TotalItem = static_cast<int>(pairs.size());
    // One zeroed element more than the pairs, so an empty answer still has an array; TotalItem
    // counts the real ones only. The reply is not freed here after it goes to the handle.
    reply->Items = new tagMARKET_MAKING_EXCHANGEREQ_LIST_RSP::_ItemDataStream[pairs.size() + 1]();
    for (size_t i = 0; i < pairs.size(); ++i) {
      testsupport::PutText(reply->Items[i].AccountID, pairs[i].first);
      testsupport::PutText(reply->Items[i].Symbol, pairs[i].second);
    }
    handle->SetAPIStructPtr(reply);
    Deliver(handle);
  }
  static bool Deliver(const Handle& handle) { return order_query_testing::DeliverReply(handle); }
  void Push(const char* account, const char* symbol, int seconds) {
    auto push = boost::make_shared<tagMARKETMAKING_STATISTICS_PUSH_RSP>();
    testsupport::PutText(push->AccountID, account);
    testsupport::PutText(push->Symbol, symbol);
    push->TotalSecond = seconds;
    // The broadcast key is account, bar, symbol, as in MM2|FUTB4, the same form in which the
    // registrations are recorded.
    delegate_->broadcasts.Deliver("RegMarketMakingStatisticsPush", std::string(account) + "|" + symbol, push);
  }
  // SendMessage runs the timer handler before it returns, so the rows can be read at once and no
  // real second has to pass.
  void Tick() { pane().SendMessage(WM_TIMER, CMMStatsPane::kRefreshTimer, 0); }
  std::vector<std::u16string> Rows() {
    std::vector<std::u16string> rows;
    for (int row = 0; row < list().GetItemCount(); ++row) {
      // Column 0 is left out; 1 to 3 are account, symbol and time. A row hidden by the filter does
      // not appear here.
      rows.push_back(
          Text(list().GetItemText(row, 1) + u"|" + list().GetItemText(row, 2) + u"|" + list().GetItemText(row, 3)));
    }
    return rows;
  }

  std::string registry_;
  CWinAppEx app_;
  testsupport::MainWindowForTesting main_;
  std::unique_ptr<testsupport::RecordingDelegateForTesting> delegate_;
  std::mutex lock_;
  // Handles in the order they were sent, guarded by lock_; holding them here keeps a request alive
  // until its answer is delivered.
  std::vector<Handle> sent_;
  StatsFrame* frame_ = nullptr;
  StatsTab* tab_ = nullptr;
};

TEST_F(MMStatsPaneTest, ListedPairsRegisterOnceAListingAndPushesRefreshAtMostOnceASecond) {
  CMMStatsMode::Pairs pairs{{"MM1", "FUTA4"}, {"MM1", "FUTA4"}, {"MM2", "FUTB4"}};
  pane().GetModelForTesting().RegisterStatisticsPushes(pairs);
  EXPECT_EQ(delegate_->broadcasts.LiveCount("RegMarketMakingStatisticsPush"), 3)
      << "a pair listed twice registers twice";
  Push("MM2", "FUTB4", 3725);
  EXPECT_TRUE(Rows().empty()) << "nothing before the second is up";
  Push("MM2", "FUTB4", 3726);
  Tick();
  ASSERT_EQ(Rows().size(), 1u);
  // 3726 is 3600 + 2 * 60 + 6, from the second push; the first, 3725, is never shown. The text
  // ends in a blank.
  EXPECT_EQ(Rows()[0], u"MM2|FUTB4|01 hr 02 min 06 sec ");
  // Half-second pushes: each second's tick shows the latest.
  for (int second = 1; second <= 3; ++second) {
    // In the first round 3727 and 3728 are pushed and the one tick shows 3728, 01 hr 02 min 08
    // sec; the last round leaves 3732.
    Push("MM2", "FUTB4", 3726 + 2 * second - 1);
    Push("MM2", "FUTB4", 3726 + 2 * second);
    Tick();
    EXPECT_EQ(Rows()[0], Text(FormatDurationText(3726 + 2 * second)).insert(0, u"MM2|FUTB4|")) << second;
  }
  Tick();
  EXPECT_EQ(Rows().size(), 1u) << "a quiet second refreshes nothing new";
  Push("MM1", "FUTA4", 59);
  Tick();
  // MM1 stands above MM2 though it was pushed later, and MM2 keeps its last value, 3732 or 01 hr
  // 02 min 12 sec.
  EXPECT_EQ(Rows(), (std::vector<std::u16string>{u"MM1|FUTA4|00 hr 00 min 59 sec ", u"MM2|FUTB4|01 hr 02 min 12 sec "}))
      << "a new account's row";
}

TEST_F(MMStatsPaneTest, TheAccountFilterIsAppliedAgainAtEachRefresh) {
  CMMStatsMode::Pairs pairs{{"MM1", "FUTA4"}, {"MM2", "FUTB4"}};
  pane().GetModelForTesting().RegisterStatisticsPushes(pairs);
  Push("MM1", "FUTA4", 1);
  Push("MM2", "FUTB4", 2);
  Tick();
  ASSERT_EQ(Rows().size(), 2u);
  // The person unticks MM2 in the Account ID header's list.
  GridTypeList types;
  // The types come back through a callback, so messages are pumped before the vector is read.
  CTypeFilterTaskCreator().CreateGetTypeListTask(&list(), 1, [&types](GridTypeList found) { types = found; });
  win32::PumpUntilIdleForTesting();
  int other = -1;
  for (size_t i = 0; i < types.size(); ++i) {
    if (types[i].first == u"MM2") other = static_cast<int>(i);
  }
  ASSERT_GE(other, 0);
  CTypeFilterTaskCreator().CreateTypeChangeTask(&list(), 1, other, 0);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(Rows(), (std::vector<std::u16string>{u"MM1|FUTA4|00 hr 00 min 01 sec "}));
  // Both accounts change after the filter is set: MM1 must go from 1 to 4 seconds, while MM2's new
  // value must not bring its row back.
  Push("MM2", "FUTB4", 3);
  Push("MM1", "FUTA4", 4);
  Tick();
  EXPECT_EQ(Rows(), (std::vector<std::u16string>{u"MM1|FUTA4|00 hr 00 min 04 sec "}));
}

TEST_F(MMStatsPaneTest, TheExchangeRequestListRegistersItsPairsIsOwnedByTheModelAndAnErrorIsReported) {
  const Handle request = SendListRequest();
  ASSERT_TRUE(boost::dynamic_pointer_cast<CAPI_market_making_exchangereq_list>(request));
  const std::vector<Handle> sent{request};
  std::vector<void*> visitors;
  tab_->GetVistors(visitors);
  ASSERT_GE(visitors.size(), 2u);
  EXPECT_EQ(visitors.back(), &pane().GetModelForTesting());
  EXPECT_EQ(sent[0]->GetVistorPtr(), visitors.back()) << "the safe close drops a late answer with the model";
  AnswerPairs(sent[0], {{"MM2", "FUTB4"}, {"MM1", "FUTA4"}, {"MM1", "FUTA4"}});
  // The answer lists MM2 first, yet the expected calls begin with MM1, so the comparison does not
  // follow the answer's order. The repeated pair is still recorded twice.
  EXPECT_EQ(
      delegate_->broadcasts.CallsOf("RegMarketMakingStatisticsPush"),
      (std::vector<std::string>{"RegMarketMakingStatisticsPush MM1|FUTA4", "RegMarketMakingStatisticsPush MM1|FUTA4",
                                "RegMarketMakingStatisticsPush MM2|FUTB4"}));
  EXPECT_EQ(pane().GetPairsForTesting().size(), 3u);

  const int before = SentCount();
  const Handle refused = SendListRequest();
  ASSERT_EQ(SentCount(), before + 1);
  auto* error = new error_rsp;
  error->ErrNo = 8102;
  refused->SetRspErrorPtr(error);
  EXPECT_TRUE(Deliver(refused)) << "the refusal goes to the main frame";
  EXPECT_EQ(pane().GetPairsForTesting().size(), 3u) << "and changes nothing";
}

TEST_F(MMStatsPaneTest, HeadingsComeFromTheLanguageText) {
  std::vector<std::u16string> headings;
  for (int column = 1; column <= 3; ++column) {
    WCHAR text[64] = {};
    LVCOLUMNW info{};
    info.mask = LVCF_TEXT;
    info.pszText = text;
    info.cchTextMax = 64;
    list().GetColumn(column, &info);
    headings.emplace_back(text);
  }
  EXPECT_EQ(headings, (std::vector<std::u16string>{u"Account ID", u"Symbol", u"Today Time"}));
  // Both holders of the language change before the message, since the pane takes its headings from
  // them when WM_PANE_SETLANG arrives.
  CConfigData::GetInstance()->SetLangue(2);
  CResMgr::GetInstance()->SwitchLang(2);
  pane().SendMessage(WM_PANE_SETLANG, 2, 0);
  WCHAR text[64] = {};
  LVCOLUMNW info{};
  info.mask = LVCF_TEXT;
  info.pszText = text;
  info.cchTextMax = 64;
  list().GetColumn(3, &info);
  EXPECT_EQ(std::u16string(text), u"今日时间");
}

TEST_F(MMStatsPaneTest, AHeadingTextOfTwoTokensEmptiesTheThirdColumn) {
  // Two tokens for three columns: the first column past the last token is emptied rather than left
  // with its old heading.
  order_query::ApplyHeadingText(list(), u"Acct|Sym", 3);
  std::vector<std::u16string> headings;
  for (int column = 1; column <= 3; ++column) headings.emplace_back(list().GetColumnHeading(column).GetString());
  EXPECT_EQ(headings, (std::vector<std::u16string>{u"Acct", u"Sym", u""}));
}

TEST_F(MMStatsPaneTest, PicturesOfTheListInATabInEnglishAndSimplifiedChinese) {
  CMMStatsMode::Pairs pairs{{"MM1", "FUTA4"}, {"MM1", "FUTB4"}, {"MM2", "FUTA4"}};
  pane().GetModelForTesting().RegisterStatisticsPushes(pairs);
  // 3725 is 01:02:05 and 86399 is 23:59:59, the longest time within one day; 59 has neither hours
  // nor minutes.
  Push("MM1", "FUTA4", 3725);
  Push("MM1", "FUTB4", 86399);
  Push("MM2", "FUTA4", 59);
  Tick();
  ASSERT_EQ(Rows().size(), 3u);
  for (int language : {0, 2}) {
    CConfigData::GetInstance()->SetLangue(language);
    CResMgr::GetInstance()->SwitchLang(language);
    pane().SendMessage(WM_PANE_SETLANG, static_cast<WPARAM>(language), 0);
    list().FitAllColumns(TRUE);
    win32::PumpUntilIdleForTesting();
    WritePicture(frame_->GetSafeHwnd(), language == 0 ? "mm_stats_en" : "mm_stats_zh_CN");
    CRect client;
    list().GetClientRect(&client);
    // Tells a drawn list from a blank one; it does not check which text was drawn.
    EXPECT_GT(testsupport::InkInForTesting(win32::RenderWindowToImageForTesting(list().GetSafeHwnd()), client), 300)
        << language;
  }
}

}  // namespace
}  // namespace mm_stats_pane_test
