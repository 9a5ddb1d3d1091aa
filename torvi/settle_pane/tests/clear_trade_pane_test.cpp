// The clear trade pane in a test frame, over the test delegate's threads and recording
// broadcasts: the day's list fills it, pushes add to it, a reconnect empties it and asks
// again, the pushed rows' prices take their symbols' decimals, an error answer is shown, the
// list's sort, filters, colours and headings, and the pane's pictures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "common_api/module_messages.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "kit_testing/ui_test_host.h"
#include "mfc/afxcontrolbars.h"
#include "mfc/message_map.h"
#include "mfc/string_conversion.h"
#include "settle_pane/ae_clear_trade_feed.h"
#include "settle_pane/ae_clear_trade_pane.h"
#include "testsupport/grid_settle_for_testing.h"
#include "testsupport/handle_delivery_for_testing.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/main_window_for_testing.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/replies/symbol_system_replies.h"
#include "ui/grid/filters/grid_date_filter.h"
#include "ui/grid/filters/grid_type_filter.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/grid/type_filter_task_creator.h"
#include "ui/panes/pane_messages.h"
#include "ui/widget_module.h"
#include "win32/listview.h"
#include "win32/message_queue.h"
#include "win32/recording_dc.h"
#include "win32/registry.h"
#include "win32/ui_test_hooks.h"

namespace {

// The column numbers below must follow the list's column order, as the tests read cells by them.
constexpr UINT kPaneId = 0x2F;
constexpr int kSymbolColumn = 4;
constexpr int kBuySellColumn = 6;
constexpr int kPriceColumn = 7;
constexpr int kCreatedTimeColumn = 11;
constexpr int kDealSrcColumn = 20;

template <size_t N>
void Put(char (&field)[N], const char* text) {
  // Cuts text that is too long and always terminates it, so records built here never hold a field
  // filled to its last byte.
  std::snprintf(field, N, "%s", text);
}

class ClearTradeFrame : public CFrameWndEx {
 protected:
  int OnCreate(LPCREATESTRUCT create) {
    if (CFrameWndEx::OnCreate(create) == -1) return -1;
    EnableDocking(CBRS_ALIGN_ANY);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ClearTradeFrame, CFrameWndEx)
  ON_WM_CREATE()
END_MESSAGE_MAP()

struct Trade {
  // The last two members have defaults, so {"T1", "HSIH4", 100} is a buy created at 09:30:00 on 15
  // March 2024.
  const char* trade_no;
  const char* symbol;
  double price;
  int buy_sell = 1;
  const char* create_time = "20240315093000";
};

// Every trade carries two decimals of its own. A price shown with another number of decimals must
// therefore have taken them from the symbol: 12.5 reads 12.50 from the record alone.
tagSYMBOL_CLEARINGTRADE_ITEM Item(const Trade& trade) {
  tagSYMBOL_CLEARINGTRADE_ITEM item;
  Put(item.TradeNo, trade.trade_no);
  Put(item.Symbol, trade.symbol);
  Put(item.CreateTime, trade.create_time);
  Put(item.Company, "KV");
  Put(item.DealSrcText, "STDC");
  item.DealSrc = 7;
  item.Price = trade.price;
  item.BuySell = trade.buy_sell;
  item.DealQty = 2;
  item.TradeType = 1;
  item.DecInPremium = 2;
  return item;
}

boost::shared_ptr<tagSYMBOL_CLEARINGTRADE_RSP> Push(const std::vector<Trade>& trades) {
  auto push = boost::make_shared<tagSYMBOL_CLEARINGTRADE_RSP>();
  push->BroadcastType = 13;
  push->Count = static_cast<int>(trades.size());
  push->Action = 2;
  // One element more than needed, so an empty push still has an array and it is the count of 0
  // that makes it add nothing.
  push->Items = new tagSYMBOL_CLEARINGTRADE_ITEM[trades.size() + 1]();
  for (size_t i = 0; i < trades.size(); ++i) push->Items[i] = Item(trades[i]);
  return push;
}

// Puts the symbol in the data cache with its price decimals for the test's scope.
class ScopedSymbol {
 public:
  // Declare it before the push that needs the decimals and keep it alive until the prices are
  // checked, as the destructor ends the symbol's entry. The cache is shared by the whole process,
  // so a symbol left behind would reach later tests.
  ScopedSymbol(const std::string& symbol, int decimals) : symbol_(symbol) {
    tagEXCHANGE_SYMBOLDETAILS_LIST_RSP record;
    Put(record.Symbol, symbol.c_str());
    Put(record.Exchange, "HKFE");
    record.DecInPremium = decimals;
    CCommData::GetInstance()->AddToSymbolDetailTempMap(symbol, &record);
  }
  ~ScopedSymbol() { CCommData::GetInstance()->UpdateSymbolDetailCache(symbol_.c_str()); }

 private:
  std::string symbol_;
};

// Runs the pane without a server. Requests the feed sends are only recorded in sent_; a test then
// answers the latest with AnswerList or Deliver, or brings a push through the recording
// broadcasts. Each of these helpers settles the grid before it returns, so a test can read the
// list right after the call.
class ClearTradePaneTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // Process id and test name keep tests that run side by side from sharing one registry file.
    registry_ = testing::TempDir() + "clear_trade_" + std::to_string(getpid()) + "_" + test->name() + ".reg";
    win32::SetRegistryFileForTesting(registry_);
    app_.m_pszAppName = u"ClearTradeTests";
    app_.SetRegistryKey(u"ClearTradeTests");
    app_.m_bSaveState = FALSE;
    CResMgr::GetInstance()->SwitchLang(0);
    delegate_ = std::make_unique<testsupport::RecordingDelegateForTesting>();
    WidgetModule::SetMainHWND(main_.GetSafeHwnd());
    // Emptied before the GRID thread starts, so that thread cannot pick up work left by an earlier
    // test.
    WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
    grid_thread_ = std::make_unique<TorviProcessThread>(TorviProcessThread::GRID);
    ASSERT_TRUE(grid_thread_->Start());
    frame_ = new ClearTradeFrame;
    app_.m_pMainWnd = frame_;
    ASSERT_TRUE(frame_->Create(nullptr, u"Clear trade"));
    frame_->SetWindowPos(nullptr, 0, 0, 1100, 400, SWP_NOZORDER);
    frame_->ShowWindow(SW_SHOW);
    pane_ = new CAEClearTradePane;
    // Must come before Create, because the pane asks for the day's list while it is set up. Set
    // later, the recorder would miss that first request and sent_ would be empty when a test
    // answers it.
    pane_->GetFeedForTesting().SetSenderForTesting(
        [this](const boost::shared_ptr<CAPITrait>& handle) { sent_.push_back(handle); });
    ASSERT_TRUE(pane_->Create(u"CLEAR TRADE", frame_, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, kPaneId));
    pane_->EnableDocking(CBRS_ALIGN_ANY);
    frame_->DockPane(pane_);
    frame_->RecalcLayout();
    win32::PumpUntilIdleForTesting();
  }

  void TearDown() override {
    std::vector<void*> visitors;
    pane_->GetVistors(visitors);
    delegate_->FlushRoad();
    // Runs the queued grid work while the list still exists; after DestroyWindow the pane and its
    // list are gone.
    Settle();
    // The pane deletes itself once its window is gone.
    frame_->DestroyWindow();
    WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
    grid_thread_.reset();
    WidgetModule::SetMainHWND(nullptr);
    delegate_.reset();
    app_.m_pMainWnd = nullptr;
    win32::SetRegistryFileForTesting("");
    std::remove(registry_.c_str());
    kit_testing::UiTest::TearDown();
    // Language is held in process-wide objects and some tests leave it at 2, so both are put back
    // to 0 for the next test.
    CConfigData::GetInstance()->SetLangue(0);
    CResMgr::GetInstance()->SwitchLang(0);
  }

  CMultipurposeGridListCtrl& list() { return pane_->GetListForTesting(); }

  // Until the GRID queue ran what was queued and the window took its rows.
  void Settle() { testsupport::SettleGridForTesting(); }

  // Answers the last list request as the API thread does; whether it threw an API error.
  bool Deliver(const boost::shared_ptr<CAPITrait>& handle) {
    const bool thrown = testsupport::DeliverForTesting(handle).has_value();
    // Settles after an error too, so a test that expects no rows would see any that were wrongly
    // queued.
    Settle();
    return thrown;
  }

  // Answers the newest request, so after a reconnect it is the second one. A test may call it
  // again without a new request, and the rows are then added to those already shown.
  void AnswerList(const std::vector<Trade>& trades) {
    auto* reply = new tagSYMBOL_CLEARINGTRADE_LIST_RSP;
    reply->TotalItem = static_cast<int>(trades.size());
    // The extra element keeps Items non-null for an empty list, whose TotalItem is 0.
    reply->Items = new tagSYMBOL_CLEARINGTRADE_ITEM[trades.size() + 1]();
    for (size_t i = 0; i < trades.size(); ++i) reply->Items[i] = Item(trades[i]);
    sent_.back()->SetAPIStructPtr(reply);
    EXPECT_FALSE(Deliver(sent_.back()));
  }

  void DeliverPush(const std::vector<Trade>& trades) {
    // Exactly one receiver is expected: the pane's feed must be registered, and registered once,
    // or the rows would be missing or doubled.
    EXPECT_EQ(delegate_->broadcasts.Deliver("RegSymbolClearingTrade", "", Push(trades)), 1);
    Settle();
  }

  // Reads the rows as the list shows them, from top to bottom, so sorting and filtering are part
  // of what it returns.
  std::vector<CString> Column(int column) {
    std::vector<CString> texts;
    for (int row = 0; row < list().GetItemCount(); ++row) texts.push_back(list().GetItemText(row, column));
    return texts;
  }

  // Finds a text's colour by drawing the list with GDI calls traced and taking the first call that
  // draws the text. CLR_INVALID means it was not drawn.
  COLORREF TextColorOf(const char16_t* text) {
    // Index -1 means every item. A selected row may be drawn in the selection's colour, which
    // would hide the one being tested.
    list().SetItemState(-1, 0, LVIS_SELECTED);
    win32::ScopedGdiTraceForTesting trace;
    list().Invalidate();
    win32::RenderWindowToImageForTesting(list().GetSafeHwnd());
    // The quotes make the whole text match: Buy alone would also be found in the heading Buy/Sell.
    const std::string wanted = "'" + std::string(static_cast<LPSTR>(CW2A(text, CP_UTF8))) + "'";
    for (const auto& call : trace.calls()) {
      if (call.call.find(wanted) != std::string::npos) return call.text_color;
    }
    return CLR_INVALID;
  }

  // The pane itself: the host frame's own area above the docked pane is no part of it.
  void WritePicture(const std::string& name) {
    const std::string file = "clear_trade_" + name + "_" + std::to_string(getpid()) + ".png";
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(pane_->GetSafeHwnd(), testing::TempDir() + file));
    // When the variable is set it names a directory that gets a second copy of the picture.
    if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
      EXPECT_TRUE(win32::RenderWindowToPngForTesting(pane_->GetSafeHwnd(), std::string(kept) + "/" + file));
    }
  }

  std::string registry_;
  CWinAppEx app_;
  testsupport::MainWindowForTesting main_;
  std::unique_ptr<testsupport::RecordingDelegateForTesting> delegate_;
  std::unique_ptr<TorviProcessThread> grid_thread_;
  // Requests in the order the feed sent them; the first is the one made when the pane was created.
  std::vector<boost::shared_ptr<CAPITrait>> sent_;
  // The frame and the pane are plain pointers because they go with their windows; deleting them
  // here as well would free them twice.
  ClearTradeFrame* frame_ = nullptr;
  CAEClearTradePane* pane_ = nullptr;
};

TEST_F(ClearTradePaneTest, TheDaysListFillsThePaneAndPushesAddRowsEvenOfATradeAlreadyShown) {
  ASSERT_EQ(sent_.size(), 1u) << "the day's list is asked for at once";
  EXPECT_TRUE(boost::dynamic_pointer_cast<CAPI_symbol_clearingtrade_list>(sent_[0]));
  EXPECT_EQ(delegate_->broadcasts.LiveCount("RegSymbolClearingTrade"), 1);
  AnswerList({{"T1", "HSIH4", 100}, {"T2", "", 200}, {"T3", "MHIH4", 300}});
  ASSERT_EQ(list().GetItemCount(), 3);
  EXPECT_EQ(Column(1), (std::vector<CString>{u"T1", u"T2", u"T3"}));
  // The record holds both the number 7 and the text STDC; the column shows the text.
  EXPECT_EQ(Column(kDealSrcColumn), std::vector<CString>(3, CString(u"STDC")));

  DeliverPush({{"T1", "", 150}});
  EXPECT_EQ(Column(1), (std::vector<CString>{u"T1", u"T2", u"T3", u"T1"})) << "a repeated trade is listed again";
  DeliverPush({});
  EXPECT_EQ(list().GetItemCount(), 4) << "an empty push adds nothing";
}

TEST_F(ClearTradePaneTest, AReconnectEmptiesTheListAtOnceAndTheAnswerJoinsTheRowsPushedMeanwhile) {
  AnswerList({{"T1", "", 100}, {"T2", "", 200}});
  ASSERT_EQ(list().GetItemCount(), 2);
  // Stands in for the data feed coming back. The rows go before any answer arrives, so the list is
  // empty while the new request is open.
  pane_->SendMessage(kWmDataFeedConnected, 0, 0);
  Settle();
  EXPECT_EQ(list().GetItemCount(), 0);
  ASSERT_EQ(sent_.size(), 2u) << "the list is asked for again";
  DeliverPush({{"P1", "", 50}});
  AnswerList({{"T1", "", 100}, {"T2", "", 200}});
  // P1 comes first because the answer is appended to what is there. Clearing on the answer instead
  // of on the reconnect would lose trades pushed in between.
  EXPECT_EQ(Column(1), (std::vector<CString>{u"P1", u"T1", u"T2"}));
}

TEST_F(ClearTradePaneTest, PushedPricesTakeTheirSymbolsDecimalsAndARowWithoutASymbolKeepsThePushs) {
  ScopedSymbol hsi("HSIH4", 3);
  ScopedSymbol mhi("MHIH4", 0);
  // An empty answer adds no rows, so the list holds pushed trades only.
  AnswerList({});
  // One push mixes all three cases: HSIH4 has three decimals, P2 has no symbol and keeps the
  // record's two, and MHIH4 has none.
  DeliverPush({{"P1", "HSIH4", 12.5}, {"P2", "", 12.5}, {"P3", "MHIH4", 12}});
  EXPECT_EQ(Column(kPriceColumn), (std::vector<CString>{u"12.500", u"12.50", u"12"}));
  // Rows that all lack a symbol go at once.
  DeliverPush({{"P4", "", 7}, {"P5", "", 8}});
  // Three rows from the first push and two from this one. Rows without a symbol have no decimals
  // to look up, so nothing may hold them back.
  EXPECT_EQ(list().GetItemCount(), 5);
}

TEST_F(ClearTradePaneTest, AnErrorAnswerIsThrownToTheMainFrameAndTheListStaysAsItWas) {
  auto* error = new error_rsp;
  error->ErrNo = 8102;
  // The handle carries an error in place of a reply, so its delivery throws and Deliver returns
  // true.
  sent_.back()->SetRspErrorPtr(error);
  EXPECT_TRUE(Deliver(sent_.back()));
  EXPECT_EQ(list().GetItemCount(), 0);
}

TEST_F(ClearTradePaneTest, APushedRowTakesItsPlaceInThePriceSortAndASymbolFilterHidesAnotherSymbol) {
  // Only the symbols that are pushed need cached decimals; HSIH4 comes in the day's list alone.
  ScopedSymbol hhi("HHIH4", 2);
  ScopedSymbol mhi("MHIH4", 2);
  AnswerList({{"T1", "HSIH4", 300}, {"T2", "MHIH4", 100}, {"T3", "HSIH4", 200}});
  // True sorts upwards: 100, 200, 300 gives T2, T3, T1.
  list().DoSortColumn({{kPriceColumn, true}});
  Settle();
  EXPECT_EQ(Column(1), (std::vector<CString>{u"T2", u"T3", u"T1"}));
  // 150 belongs between 100 and 200, so the row must be placed by the sort and not at the end.
  DeliverPush({{"P1", "MHIH4", 150}});
  EXPECT_EQ(Column(1), (std::vector<CString>{u"T2", u"P1", u"T3", u"T1"}));

  auto filter = boost::dynamic_pointer_cast<CGridTypeFilter>(list().GetFilter(kSymbolColumn));
  ASSERT_TRUE(filter);
  GridTypeList symbols;
  filter->GetTypeList(symbols);
  for (size_t i = 0; i < symbols.size(); ++i) {
    if (symbols[i].first != CString(u"HSIH4")) {
      // The last argument 0 unchecks the value. Every symbol but HSIH4 is unchecked, which leaves
      // T3 at 200 and T1 at 300.
      CTypeFilterTaskCreator().CreateTypeChangeTask(&list(), kSymbolColumn, static_cast<int>(i), 0);
    }
  }
  Settle();
  EXPECT_EQ(Column(1), (std::vector<CString>{u"T3", u"T1"}));
  // P2 has an unchecked symbol and stays hidden. P3 at 260 is shown between 200 and 300, so filter
  // and sort both act on a pushed row.
  DeliverPush({{"P2", "MHIH4", 250}, {"P3", "HHIH4", 260}});
  // A symbol the filter has not seen joins its values checked, as every type filter of the
  // grid takes a new value; an unchecked one stays hidden.
  EXPECT_EQ(Column(1), (std::vector<CString>{u"T3", u"P3", u"T1"}));
  filter->GetTypeList(symbols);
  bool listed = false;
  // The second member is the check mark, 1 for checked, so the symbol must be both present and
  // checked.
  for (const auto& symbol : symbols) listed = listed || (symbol.first == CString(u"HHIH4") && symbol.second == 1);
  EXPECT_TRUE(listed) << "the pushed symbol joins the filter's values";
}

TEST_F(ClearTradePaneTest, ACreatedTimeFilterKeepsBothEndsAndRowsWithoutATime) {
  // T1 lies exactly on the upper end, T2 one second past it, and T4 half an hour before the lower
  // end. T3 has no time at all and is kept.
  AnswerList({{"T1", "", 1, 1, "20240315100000"},
              {"T2", "", 2, 1, "20240315100001"},
              {"T3", "", 3, 1, ""},
              {"T4", "", 4, 1, "20240315083000"}});
  auto filter = boost::dynamic_pointer_cast<CGridDateFilter>(list().GetFilter(kCreatedTimeColumn));
  ASSERT_TRUE(filter);
  filter->SetAfterDateTime(COleDateTime(2024, 3, 15, 9, 0, 0));
  filter->SetBeforeDateTime(COleDateTime(2024, 3, 15, 10, 0, 0));
  list().DoFilterColumn(kCreatedTimeColumn);
  Settle();
  EXPECT_EQ(Column(1), (std::vector<CString>{u"T1", u"T3"}));
}

TEST_F(ClearTradePaneTest, BuyIsBlueAndSellRedAndOtherWordsKeepTheGridsColour) {
  AnswerList({{"T1", "", 1, 1}, {"T2", "", 2, 2}});
  EXPECT_EQ(Column(kBuySellColumn), (std::vector<CString>{u"Buy", u"Sell"}));
  EXPECT_EQ(TextColorOf(u"Buy"), RGB(0, 0, 255));
  EXPECT_EQ(TextColorOf(u"Sell"), RGB(255, 0, 0));
  WritePicture("en");

  // The setting and the text library are both switched before the pane is told, so that it finds
  // the new language when it loads its headings.
  CConfigData::GetInstance()->SetLangue(2);
  CResMgr::GetInstance()->SwitchLang(2);
  pane_->SendMessage(WM_PANE_SETLANG, 2, 0);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(list().GetColumnHeading(1), CString(u"成交编号"));
  EXPECT_EQ(list().GetColumnHeading(20), CString(u"成交来源"));
  // SetFromRecord fetches the buy or sell word when a row is filled, so a row answered after the
  // switch is needed to bring in the Chinese one.
  AnswerList({{"T3", "", 3, 1}});
  const COLORREF colour = TextColorOf(u"买");
  // Without this check the next one would also pass if the text had never been drawn.
  EXPECT_NE(colour, CLR_INVALID);
  EXPECT_NE(colour, RGB(0, 0, 255)) << "the Chinese buy text is drawn in the grid's colour";
  // The trade number has no colour rule in this test, so it serves as the sample of the grid's
  // ordinary colour.
  EXPECT_EQ(colour, TextColorOf(u"T3"));
  WritePicture("zh_CN");
}

// With the preference for fitting columns a language change fits every column to its new
// heading at once; without it the widths stay as they were.
TEST_F(ClearTradePaneTest, ALanguageChangeRefitsTheColumnsOnlyWhenTheListsFitTheirColumns) {
  constexpr int kExchangeOrderNoColumn = 15;
  // The preference is process-wide; it is remembered here and put back at the end.
  const bool fitting_before = CConfigData::GetInstance()->IsFitCol() != 0;
  AnswerList({{"T1", "", 1}});
  for (const bool fitting : {true, false}) {
    SCOPED_TRACE(fitting ? "fitting" : "not fitting");
    // SetListCol takes 0 for fitting columns and 1 for leaving them, the reverse of what IsFitCol
    // reports.
    CConfigData::GetInstance()->SetListCol(fitting ? 0 : 1);
    CConfigData::GetInstance()->SetLangue(0);
    CResMgr::GetInstance()->SwitchLang(0);
    pane_->SendMessage(WM_PANE_SETLANG, 0, 0);
    // Fits by hand to get the English width as the starting point, also in the second round, which
    // begins with Chinese widths.
    list().FitAllColumns(TRUE);
    const int english = list().GetColumnWidth(kExchangeOrderNoColumn);
    CConfigData::GetInstance()->SetLangue(2);
    CResMgr::GetInstance()->SwitchLang(2);
    pane_->SendMessage(WM_PANE_SETLANG, 2, 0);
    win32::PumpUntilIdleForTesting();
    // Read before the next FitAllColumns, which would overwrite the width that the language change
    // itself produced.
    const int shown = list().GetColumnWidth(kExchangeOrderNoColumn);
    list().FitAllColumns(TRUE);
    const int chinese = list().GetColumnWidth(kExchangeOrderNoColumn);
    // With equal widths the last check could not tell a refit from no refit.
    ASSERT_NE(english, chinese) << "the two headings need different widths";
    EXPECT_EQ(shown, fitting ? chinese : english);
  }
  CConfigData::GetInstance()->SetListCol(fitting_before ? 0 : 1);
}

TEST_F(ClearTradePaneTest, TheHeadingsAreStringFourThousandEightInColumnOrder) {
  EXPECT_EQ(list().GetColumnHeading(1), CString(u"TradeNo"));
  EXPECT_EQ(list().GetColumnHeading(6), CString(u"Buy/Sell"));
  EXPECT_EQ(list().GetColumnHeading(20), CString(u"DealSrc"));
  EXPECT_EQ(pane_->GetDlgTemplateID(), 4000u);
  // Only the last 18 characters are compared, the length of AEClearTradePane-3, so what comes
  // before them is left open.
  EXPECT_EQ(pane_->GetSectionStr(u"Work", 3, static_cast<UINT>(-1)).Right(18), CString(u"AEClearTradePane-3"));
  CString text(u"kept");
  // The text must come back as it went in: the call leaves it alone here and does not clear it.
  pane_->GetValueText(pane_->GetRowForTesting(0), 21, text);
  EXPECT_EQ(text, CString(u"kept"));
  std::vector<void*> visitors;
  pane_->GetVistors(visitors);
  ASSERT_FALSE(visitors.empty());
  // The feed has to be among the visitors, since these are what the safe close is given to work
  // through.
  EXPECT_EQ(visitors.front(), &pane_->GetFeedForTesting());
}

TEST(ClearTradeFeedTest, TheTradeDateIsTheExchangesDayInUtcPlusEight) {
  int year = 0, month = 0, day = 0;
  // 2024-03-15 23:30 UTC is 07:30 on the 16th at the exchange.
  ASSERT_TRUE(CAEClearTradeFeed::ExchangeTradeDate(1710545400, &year, &month, &day));
  // Folds the date into one number, so year, month and day are checked together: 2024, 3 and 16
  // give 20240316.
  EXPECT_EQ(year * 10000 + month * 100 + day, 20240316);
  ASSERT_TRUE(CAEClearTradeFeed::ExchangeTradeDate(1710545400 - 3600, &year, &month, &day));
  EXPECT_EQ(year * 10000 + month * 100 + day, 20240316) << "22:30 UTC is already the next day";
  // Eight hours earlier is 15:30 UTC, which is 23:30 at the exchange and still the 15th.
  ASSERT_TRUE(CAEClearTradeFeed::ExchangeTradeDate(1710545400 - 8 * 3600, &year, &month, &day));
  EXPECT_EQ(year * 10000 + month * 100 + day, 20240315);

  CAEClearTradeFeed feed;
  int sent = 0;
  feed.SetSenderForTesting([&sent](const boost::shared_ptr<CAPITrait>&) { ++sent; });
  // Seconds since 1970; this many is over 12,000 years.
  feed.SetClockForTesting([] { return std::int64_t{400000000000}; });
  feed.RequestClearingTrades();
  EXPECT_EQ(sent, 0) << "a time beyond the year 9999 sends nothing";
  // The same feed is used again with a usable clock, which shows that the refused request does not
  // block the next.
  feed.SetClockForTesting([] { return std::int64_t{1710545400}; });
  feed.RequestClearingTrades();
  EXPECT_EQ(sent, 1);
}

}  // namespace
