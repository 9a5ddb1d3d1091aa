// The master order enquiry against the test broker, signed on as ae01 through the client
// module's own sessions: the pane in a host frame asks with its defaults and its three views
// fill with the trigger, unfilled and filled orders of every account of the AE, the trigger
// list paged by 100; a filter by account and exchange narrows all three; the unfilled
// view's export holds the broker's working orders; and a double-click on a filled order
// reaches the order details hook with its number; pages without rows stop the paging. The
// filled pane is pictured in English and simplified Chinese.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common_api/comm_data.h"
#include "common_api/safe_close.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "master_order_query/master_order_query_pane.h"
#include "master_order_query/master_order_views.h"
#include "master_order_test_support.h"
#include "mfc/afxcontrolbars.h"
#include "shared_controls/order_details_seam.h"
#include "testbroker/broker_model.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/seed_orders_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "testsupport/trade_client_for_testing.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/trigger_split_requests.h"
#include "win32/code_page.h"
#include "win32/ui_test_hooks.h"

namespace master_order_testing {
namespace {

using testsupport::PutText;
using testsupport::ReplyView;

std::string BrokerUtf8(const CString& text) {
  return win32::WideToMultiByte(std::u16string_view(text.GetString(), text.GetLength()), CP_UTF8);
}

// How many trigger orders A1 places; a few of them are cancelled.
constexpr int kTriggers = 250;
constexpr int kCancelled = 10;

class MasterOrderBrokerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CConfigData::GetInstance()->SetLangue(0);
    CResMgr::GetInstance()->SwitchLang(0);
    broker_.RegisterDevice(testsupport::kAeUser);
    broker_.RegisterDevice(testsupport::kTrader);
    testbroker::BrokerOptions options;
    options.price_rate = 0;
    broker_.Start(options);
    const testbroker::SeedSymbol* future = testsupport::FirstPlainFuture(broker_.seed());
    ASSERT_TRUE(future);
    symbol_ = future->code;
    close_ = static_cast<int>(future->close);
    module_ = std::make_unique<testsupport::ClientModuleForTesting>(/*cache_main_window=*/true);
    ASSERT_TRUE(module_->SignOnAndLoad(broker_, testsupport::kAeUser, testsupport::kAePassword, "AB01"));
    ae_desk_ = broker_.Connect(testsupport::kAeUser, testsupport::kAePassword);
    ASSERT_TRUE(ae_desk_->LogOn("AB01"));
    trader_ = broker_.Connect(testsupport::kTrader, testsupport::kTraderPassword);
    ASSERT_TRUE(trader_->LogOn("A1"));
    PlaceBook();

    host_ = new CFrameWndEx;
    ASSERT_TRUE(host_->Create(nullptr, u"Master orders"));
    host_->SetWindowPos(nullptr, 0, 0, 1000, 700, SWP_NOZORDER);
    host_->ShowWindow(SW_SHOW);
    pane_ = dynamic_cast<CMasterOrderQueryPane*>(RUNTIME_CLASS(CMasterOrderQueryPane)->CreateObject());
    ASSERT_NE(pane_, nullptr);
    ASSERT_TRUE(pane_->Create(u"MASTER ORDERS", host_, WS_CHILD | WS_VISIBLE, 44732));
    pane_->SetWindowPos(nullptr, 0, 0, 980, 660, SWP_NOZORDER);
    win32::PumpUntilIdleForTesting();
  }

  // The pane's handler is withdrawn through the safe-close chain first, so that no page
  // under way reaches it; then the windows go, and the other sign-ons.
  void TearDown() override {
    SetOrderDetailsOpener(nullptr);
    if (pane_ != nullptr) {
      std::vector<void*> visitors;
      pane_->GetVistors(visitors);
      bool closed = false;
      SafeCloseWindow2(visitors, [&closed] { closed = true; });
      EXPECT_TRUE(testsupport::PumpUntil([&] { return closed; }));
    }
    if (host_ != nullptr) host_->DestroyWindow();
    win32::PumpUntilIdleForTesting();
    ae_desk_.reset();
    trader_.reset();
    module_.reset();
  }

  std::string Place(testsupport::TradeClientForTesting& client, const std::string& account,
                    const std::string& request_by, int from, int price) {
    return testsupport::PlaceOrder(client, {account, symbol_, request_by, from, price, 2});
  }

  // A stop-limit order of 3 waiting far above the market; the AE's entries come from the desk.
  std::string Trigger(testsupport::TradeClientForTesting& client, const std::string& account,
                      const std::string& request_by) {
    const int from = request_by == testsupport::kAeId ? 0 : 1;
    return testsupport::PlaceTriggerOrder(client, {account, symbol_, request_by, from, close_ * 3, 3});
  }

  // A1's 250 trigger orders, ten of them cancelled, a working order and one of partner02,
  // a filled one and one filled in two parts; AB01's working, trigger and filled orders
  // entered by the AE at the desk.
  void PlaceBook() {
    for (int i = 0; i < kTriggers; ++i) {
      const std::string order_no = Trigger(*trader_, "A1", testsupport::kTrader);
      ASSERT_FALSE(order_no.empty()) << i;
      a1_triggers_.push_back(order_no);
    }
    for (int i = 0; i < kCancelled; ++i) {
      TriggerOrderRequestCancelField cancel;
      PutText(cancel.OrderNo, a1_triggers_[static_cast<size_t>(i * 7)]);
      PutText(cancel.AccountID, "A1");
      ReplyView reply;
      ASSERT_TRUE(trader_->WaitForReply(trader_->api()->Req_trigger_order_requestcancel(&cancel), &reply));
      cancelled_.insert(a1_triggers_[static_cast<size_t>(i * 7)]);
    }
    a1_working_ = {Place(*trader_, "A1", testsupport::kTrader, 1, close_ - 100),
                   Place(*trader_, "A1", "partner02", 1, close_ - 110)};
    a1_filled_ = {Place(*trader_, "A1", testsupport::kTrader, 1, close_ * 2)};
    ASSERT_EQ("fill-next-order-in-parts: the next new order fills 1 at a time",
              broker_.server().RunControlLine("fill-next-order-in-parts 1"));
    a1_filled_.push_back(Place(*trader_, "A1", testsupport::kTrader, 1, close_ * 2));
    broker_.server().StepPrices();
    ab01_working_ = Place(*ae_desk_, "AB01", testsupport::kAeId, 0, close_ - 120);
    ab01_trigger_ = Trigger(*ae_desk_, "AB01", testsupport::kAeId);
    ab01_filled_ = Place(*ae_desk_, "AB01", testsupport::kAeId, 0, close_ * 2);
    for (const std::string& order_no :
         {a1_working_[0], a1_working_[1], a1_filled_[0], a1_filled_[1], ab01_working_, ab01_trigger_, ab01_filled_}) {
      ASSERT_FALSE(order_no.empty());
    }
  }

  CMasterOrderListView* View(CSuperCmdHander::ListKind kind) {
    switch (kind) {
      case CSuperCmdHander::kTriggerList:
        return pane_->GetTriggerView();
      case CSuperCmdHander::kUnFilledList:
        return pane_->GetUnFilledView();
      default:
        return pane_->GetFilledView();
    }
  }
  // The order numbers a view shows.
  std::set<std::string> Shown(CSuperCmdHander::ListKind kind) {
    std::set<std::string> numbers;
    CMasterOrderListView* view = View(kind);
    for (int row = 0; row < view->GetGrid().GetItemCount(); ++row) {
      numbers.insert(view->GetRowItem(row)->GetRecord().OrderNo);
    }
    return numbers;
  }
  // Renders the pane, checks that each view's list holds ink, and writes the picture (to the
  // test's temporary folder, and to $TORVI_TEST_PICTURES when set).
  void Picture(const std::string& name) {
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(pane_->GetSafeHwnd());
    for (auto kind : {CSuperCmdHander::kTriggerList, CSuperCmdHander::kUnFilledList, CSuperCmdHander::kFilledList}) {
      CRect list;
      View(kind)->GetGrid().GetWindowRect(&list);
      pane_->ScreenToClient(&list);
      EXPECT_GT(testsupport::InkInForTesting(image, list), 2000) << name << " view " << kind;
    }
    const std::string file = "master_order_broker_" + name + "_" + std::to_string(getpid()) + ".png";
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(pane_->GetSafeHwnd(), ::testing::TempDir() + file));
    if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
      EXPECT_TRUE(win32::RenderWindowToPngForTesting(pane_->GetSafeHwnd(), std::string(kept) + "/" + file));
    }
  }
  static void SwitchLanguage(CMasterOrderQueryPane* pane, int language) {
    CConfigData::GetInstance()->SetLangue(language);
    CResMgr::GetInstance()->SwitchLang(language);
    pane->SetLang(language);
    win32::PumpUntilIdleForTesting();
  }
  CWnd& button() { return *pane_->GetDlgItem(CMasterOrderQueryPane::kRequestButton); }
  // Presses Request and waits until the three views show `trigger`, `unfilled` and
  // `filled` rows and the button is back.
  ::testing::AssertionResult RequestAndWait(size_t trigger, size_t unfilled, size_t filled) {
    PressRequest(*pane_);
    const bool shown = testsupport::PumpUntil([&] {
      return button().IsWindowEnabled() && Shown(CSuperCmdHander::kTriggerList).size() == trigger &&
             Shown(CSuperCmdHander::kUnFilledList).size() == unfilled &&
             Shown(CSuperCmdHander::kFilledList).size() == filled;
    });
    if (shown) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "shown " << Shown(CSuperCmdHander::kTriggerList).size() << " / "
                                         << Shown(CSuperCmdHander::kUnFilledList).size() << " / "
                                         << Shown(CSuperCmdHander::kFilledList).size() << ", button "
                                         << button().IsWindowEnabled();
  }
  testsupport::LogCaptureForTesting log_;
  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::BrokerForTesting broker_;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
  std::unique_ptr<testsupport::TradeClientForTesting> ae_desk_;
  std::unique_ptr<testsupport::TradeClientForTesting> trader_;
  CFrameWndEx* host_ = nullptr;
  CMasterOrderQueryPane* pane_ = nullptr;
  std::string symbol_;
  int close_ = 0;
  std::vector<std::string> a1_triggers_;
  std::set<std::string> cancelled_;
  std::vector<std::string> a1_working_;
  std::vector<std::string> a1_filled_;
  std::string ab01_working_;
  std::string ab01_trigger_;
  std::string ab01_filled_;
};

TEST_F(MasterOrderBrokerTest, TheDefaultsFillTheThreeViewsPagedAndAFilterByAccountAndExchangeNarrowsThem) {
  // Waiting triggers: A1's less the cancelled, and AB01's; the cancelled ones join the
  // unfilled orders.
  const size_t waiting = kTriggers - kCancelled + 1;
  ASSERT_TRUE(RequestAndWait(waiting, kCancelled + 3, 3));
  std::set<std::string> unfilled = cancelled_;
  unfilled.insert(a1_working_.begin(), a1_working_.end());
  unfilled.insert(ab01_working_);
  EXPECT_EQ(Shown(CSuperCmdHander::kUnFilledList), unfilled);
  EXPECT_EQ(Shown(CSuperCmdHander::kFilledList), (std::set<std::string>{a1_filled_[0], a1_filled_[1], ab01_filled_}));
  EXPECT_EQ(Shown(CSuperCmdHander::kTriggerList).count(ab01_trigger_), 1u);
  for (auto kind : {CSuperCmdHander::kTriggerList, CSuperCmdHander::kUnFilledList, CSuperCmdHander::kFilledList}) {
    const int side_column = kind == CSuperCmdHander::kTriggerList ? 6 : 8;
    EXPECT_EQ(BrokerUtf8(View(kind)->GetGrid().GetItemText(0, side_column)), "Buy") << kind;
    EXPECT_NE(BrokerUtf8(View(kind)->GetGrid().GetItemText(0, 2)), "") << "the status text of list " << kind;
  }
  // On the wire: every filter attribute empty, the default page sizes, and the trigger list
  // paged by 100 until the table's 251.
  const std::string any = R"(AccountID="" Symbol="" HandlingAE="" RequestBy="" From="" Others="" StartItem=")";
  EXPECT_EQ(log_.CountBrokerRequests("SUPER_TRIGGER_ORDERS_LIST"), 3);
  for (const char* start : {"0", "100", "200"}) {
    EXPECT_EQ(
        log_.CountBrokerRequests("SUPER_TRIGGER_ORDERS_LIST",
                                 any + start + R"(" TotalItem="100" Exchange="" SymbolClass="" AccountType=""/>)"),
        1)
        << start;
  }
  EXPECT_EQ(log_.CountBrokerRequests("SUPER_ORDERS_LISTUNFILL",
                                     any + R"(0" TotalItem="2000" Exchange="" SymbolClass="" AccountType=""/>)"),
            1);
  EXPECT_EQ(log_.CountBrokerRequests("SUPER_ORDERS_LISTFILL", any + R"(0" TotalItem="0" Exchange="")"), 1)
      << "page size 0: one page";
  EXPECT_EQ(log_.CountBrokerRequests("SUPER_ORDERS_LISTFILL"), 1);

  Picture("en");
  SwitchLanguage(pane_, 2);
  Picture("zh_CN");
  SwitchLanguage(pane_, 0);

  // Only A1's orders on HKF; then none on NHK.
  pane_->GetDlgItem(11702)->SetFocus();
  win32::TypeTextForTesting(u"a1");
  pane_->m_cbExchange.SetCurSel(1);
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(RequestAndWait(kTriggers - kCancelled, kCancelled + 2, 2));
  EXPECT_EQ(log_.CountBrokerRequests("SUPER_ORDERS_LISTUNFILL", R"(AccountID="A1" Symbol="")"), 1);
  EXPECT_EQ(log_.CountBrokerRequests("SUPER_ORDERS_LISTUNFILL", R"(Exchange="HKF")"), 1);
  EXPECT_EQ(Shown(CSuperCmdHander::kFilledList), (std::set<std::string>{a1_filled_[0], a1_filled_[1]}));
  EXPECT_EQ(Shown(CSuperCmdHander::kUnFilledList).count(ab01_working_), 0u);
  pane_->m_cbExchange.SetCurSel(2);
  ASSERT_TRUE(RequestAndWait(0, 0, 0));
}

TEST_F(MasterOrderBrokerTest,
       TheExportHoldsTheBrokersWorkingOrdersADoubleClickOpensTheDetailsAndEmptyPagesStopThePaging) {
  ASSERT_TRUE(RequestAndWait(kTriggers - kCancelled + 1, kCancelled + 3, 3));
  testsupport::TempFolderForTesting folder;
  const std::string path = folder.path() + "/unfilled.csv";
  ASSERT_TRUE(pane_->GetUnFilledView()->WriteCsv(CString(win32::MultiByteToWide(path, CP_UTF8).c_str())));
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  const std::string text = content.str();
  std::set<std::string> exported;
  std::istringstream lines(text);
  std::string line;
  std::getline(lines, line);  // the headings
  while (std::getline(lines, line)) {
    if (line.size() > 1 && line[0] == '"') exported.insert(line.substr(1, line.find('"', 1) - 1));
  }
  // The broker's book as the AE's own list answers it.
  tagSUPER_ORDERS_LISTUNFILL request;
  request.From = 9;
  request.Others = 9;
  ReplyView book;
  ASSERT_TRUE(ae_desk_->WaitForReply(ae_desk_->api()->Req_super_orders_listunfill(&request), &book));
  std::set<std::string> booked;
  for (const auto& row : book.answer.children()) booked.insert(row.Get("OrderNo"));
  booked.insert(cancelled_.begin(), cancelled_.end());
  EXPECT_EQ(exported, booked);

  std::vector<std::string> opened;
  SetOrderDetailsOpener(
      [&opened](LPCWSTR order_no, LPCWSTR, int, int) { opened.push_back(BrokerUtf8(CString(order_no))); });
  CFilledView& filled = *pane_->GetFilledView();
  CRect cell;
  ASSERT_TRUE(filled.GetGrid().GetSubItemRect(1, 2, LVIR_BOUNDS, cell));
  win32::DoubleClickForTesting(filled.GetGrid().GetSafeHwnd(), cell.CenterPoint());
  win32::PumpUntilIdleForTesting();
  EXPECT_THAT(opened, ::testing::ElementsAre(std::string(filled.GetRowItem(1)->GetRecord().OrderNo)));

  // Pages without rows while the table counts more: each list asks once and stops.
  ASSERT_EQ("empty-super-pages: the master order list pages come without rows",
            broker_.server().RunControlLine("empty-super-pages on"));
  const int triggers_asked = log_.CountBrokerRequests("SUPER_TRIGGER_ORDERS_LIST");
  ASSERT_TRUE(RequestAndWait(0, 0, 0));
  EXPECT_EQ(log_.CountBrokerRequests("SUPER_TRIGGER_ORDERS_LIST"), triggers_asked + 1);
}

}  // namespace
}  // namespace master_order_testing
