// The price ladder signed on to the test broker through the client module's own sessions: two
// working orders of one side and price entered in the same second, as the broker books them
// on command, come into the ladder's book from the unfilled list, and a click that takes a
// quantity off their price reaches both of them at the broker.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "depth_ladder/ladder_order_dock_pane.h"
#include "depth_ladder/ladder_order_list.h"
#include "depth_ladder/ladder_price_column.h"
#include "kit_testing/ui_test_host.h"
#include "ladder_test_support.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/symbol_database_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/order_list_replies.h"
#include "torviapi/requests/order_list_requests.h"
#include "win32/code_page.h"
#include "win32/ui_test_hooks.h"

namespace {

// Order number to "status quantity leaves" in the broker's unfilled list of A1.
using Book = std::map<std::string, std::string>;

// Asked as the panes ask, the UI thread served meanwhile: deliveries before it may wait for it.
Book BrokerWorking() {
  static int visitor = 0;
  auto book = std::make_shared<Book>();
  auto answered = std::make_shared<std::atomic<bool>>(false);
  auto list = CAPI_client_orders_listunfill_field::CreateInstance();
  testsupport::PutText(list->GetData().AccountID, "A1");
  list->m_pVistor = &visitor;
  list->m_fnCallback = [book, answered](const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>*) {
    const auto* rows = dynamic_cast<const tagCLIENT_ORDER_LISTHISTORY_RSP*>(handle->m_pAPIStruct);
    for (int i = 0; rows != nullptr && i < rows->TotalItem; ++i) {
      const auto& row = rows->Items[i];
      (*book)[row.OrderNo] =
          std::to_string(row.Status) + " " + std::to_string(row.Qty) + " " + std::to_string(row.LeavesQty);
    }
    answered->store(true);
  };
  list->Request();
  EXPECT_TRUE(testsupport::PumpUntil([&] { return answered->load(); }));
  return *book;
}

// The column is built on a market data thread, its middle row first and its last row last:
// until the last row has its price, a row of the column may not be there yet.
bool WholeColumnBuilt(const LadderPriceColumn& column) {
  const PriceRowItem* last = column.FindItem(LadderSymbolData::kRowCount - 1);
  return last != nullptr && column.FindRow(last->price.load()) >= 0;
}

std::string StateOf(const Book& book, const std::string& order_no) {
  const auto found = book.find(order_no);
  return found == book.end() ? "none" : found->second;
}

class LadderBrokerTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    CConfigData::GetInstance()->SetLangue(0);
    CResMgr::GetInstance()->SwitchLang(0);
    broker_.RegisterDevice(testsupport::kTrader);
    // A still market: the orders rest where they were booked.
    testbroker::BrokerOptions options;
    options.price_rate = 0;
    broker_.Start(options);
    module_ = std::make_unique<testsupport::ClientModuleForTesting>(/*cache_main_window=*/true);
    ASSERT_TRUE(module_->SignOnAndLoad(broker_, testsupport::kTrader, testsupport::kTraderPassword, "A1"));
    ASSERT_EQ("A1", CCommData::GetInstance()->GetCurAccountID());
    close_ = broker_.seed().FindSymbol("HSIF4")->close;
  }
  void TearDown() override {
    if (pane_ != nullptr && pane_->GetSafeHwnd() != nullptr) pane_->DestroyWindow();
    pane_ = nullptr;
    if (host_.GetSafeHwnd() != nullptr) host_.DestroyWindow();
    module_.reset();
    // What the sign-on gave the cache (the symbol search list among it) is no later test's.
    CCommData::GetInstance()->ClearSignOnData();
    kit_testing::UiTest::TearDown();
  }

  // The ladder on HSIF4, its book loaded from the broker's unfilled list with `orders` of them.
  ::testing::AssertionResult OpenLadder(std::size_t orders) {
    if (!host_.CreateHost(CSize(420, 760))) return ::testing::AssertionFailure() << "no host";
    pane_ = new CLadderOrderDockPane;
    if (!pane_->Create(u"", &host_, WS_CHILD | WS_VISIBLE, 44914)) return ::testing::AssertionFailure() << "no pane";
    pane_->MoveWindow(0, 0, 420, 760);
    pane_->m_nConfirm = 0;
    pane_->UpdateData(FALSE);
    ladder_testing::PumpThroughPreTranslate();
    pane_->SetSymbol(u"HSIF4");
    const bool loaded = testsupport::PumpUntil([&] {
      ladder_testing::PumpThroughPreTranslate();
      return WholeColumnBuilt(pane_->Column()) && pane_->Column().Data()->working_orders.size() == orders;
    });
    if (!loaded) return ::testing::AssertionFailure() << "the ladder did not load its prices and book";
    return ::testing::AssertionSuccess();
  }

  // A real left click in the middle of the cell of `price`'s row, with `qty` as the pane's
  // quantity.
  void ClickAt(double price, int column, int qty) {
    pane_->m_nOrderQty = qty;
    pane_->UpdateData(FALSE);
    const int row = pane_->Column().FindRow(price);
    ASSERT_GE(row, 0);
    CLadderOrderList& list = *pane_->GetList();
    list.EnsureVisible(row, FALSE);
    ladder_testing::PumpThroughPreTranslate();
    CRect cell;
    ASSERT_TRUE(list.GetSubItemRect(row, column, LVIR_BOUNDS, cell));
    win32::ClickForTesting(list.GetSafeHwnd(), cell.CenterPoint());
    ladder_testing::PumpThroughPreTranslate();
  }

  std::string Command(const std::string& line) { return broker_.server().RunControlLine(line); }

  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::LogCaptureForTesting log_;
  testsupport::BrokerForTesting broker_;
  testsupport::SymbolDatabaseForTesting symbols_;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
  kit_testing::TestHost host_;
  CLadderOrderDockPane* pane_ = nullptr;
  double close_ = 0;
};

// Two sells of one lot at one price and one second: a click taking two lots off the price
// cancels both. Two buys of two lots at another: taking three cancels one and cuts the other
// to one lot. Nothing else of the book is touched.
TEST_F(LadderBrokerTest, BothOrdersOfOneSecondAreCancelledOrAmendedAtTheBroker) {
  const double ask = close_ + 5;
  const double bid = close_ - 2;
  const auto price = [](double value) { return std::to_string(static_cast<int>(value)); };
  ASSERT_EQ(0u,
            Command("book-orders A1 HSIF4 sell " + price(ask) + " 1 2").rfind("book-orders: TB00000001 TB00000002", 0));
  ASSERT_EQ(0u,
            Command("book-orders A1 HSIF4 buy " + price(bid) + " 2 2").rfind("book-orders: TB00000003 TB00000004", 0));
  ASSERT_EQ(0u, Command("book-orders A1 HSIF4 buy " + price(bid - 1) + " 1 1").rfind("book-orders: TB00000005", 0));
  ASSERT_TRUE(OpenLadder(5));

  ClickAt(ask, 9, 2);
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    const Book book = BrokerWorking();
    return StateOf(book, "TB00000001") == "5 1 1" && StateOf(book, "TB00000002") == "5 1 1";
  })) << testing::PrintToString(BrokerWorking());

  ClickAt(bid, 1, 3);
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    const Book book = BrokerWorking();
    const std::string first = StateOf(book, "TB00000003");
    const std::string second = StateOf(book, "TB00000004");
    return (first == "5 2 2" && second == "4 1 1") || (first == "4 1 1" && second == "5 2 2");
  })) << testing::PrintToString(BrokerWorking());
  EXPECT_EQ("4 1 1", StateOf(BrokerWorking(), "TB00000005")) << "another price";
}

// Signed on, the sign-on's symbol search lists the account's symbols as the person types into
// the ladder's box, and closes its list again on the way, as the text is erased or has no hits.
// Those closings are the search's, not the person's: the typing goes on in the box, and Enter
// loads the typed symbol with the broker's prices. An erased box the person leaves gets the
// ladder's symbol back.
TEST_F(LadderBrokerTest, ASymbolTypedIntoTheBoxLoadsOnEnterWithTheSignOnsSearchList) {
  ASSERT_TRUE(OpenLadder(0));
  ladder_testing::SymbolBox box(*pane_);
  ASSERT_TRUE(box.TypeInto(u"HH"));
  ASSERT_TRUE(box.Dropped()) << "the search lists the sign-on's symbols";

  const auto type_on = [](std::u16string_view text) {
    for (char16_t c : text) {
      win32::TypeTextForTesting(std::u16string(1, c));
      ladder_testing::PumpThroughPreTranslate();
    }
  };
  const struct {
    const char* how;
    const char16_t* typed;
    bool over_the_text;
    // Typed first: the search finds nothing for it, and its list is closed.
    const char16_t* without_hits;
  } kTypings[] = {
      {"erased key by key, then typed", u"HHIF4", false, nullptr},
      {"typed over the whole text", u"MHIF4", true, nullptr},
      // The search list holds no option.
      {"an option typed through a text without hits", u"TCH300C4", false, u"TCH3"},
  };
  for (const auto& typing : kTypings) {
    SCOPED_TRACE(typing.how);
    const std::u16string typed = typing.typed;
    const std::string symbol = win32::Utf16ToUtf8(typed);
    if (typing.over_the_text) {
      win32::ClickForTesting(box.Edit(), POINT{5, 5});
      ladder_testing::PumpThroughPreTranslate();
      ladder_testing::SymbolBox::Press(VK_END);
      win32::KeyDownForTesting(VK_SHIFT);
      ladder_testing::SymbolBox::Press(VK_HOME);
      win32::KeyUpForTesting(VK_SHIFT);
      type_on(typed);
      ASSERT_TRUE(box.HasFocus());
    } else if (typing.without_hits != nullptr) {
      const std::u16string first = typing.without_hits;
      ASSERT_TRUE(box.TypeInto(first));
      EXPECT_FALSE(box.Dropped()) << "the search found something";
      type_on(std::u16string_view(typed).substr(first.size()));
      ASSERT_TRUE(box.HasFocus());
    } else {
      ASSERT_TRUE(box.TypeInto(typed));
    }
    ASSERT_EQ(box.Text(), symbol) << "the typing is the person's to finish";
    ASSERT_NE(pane_->GetSymbol(), symbol) << "typing alone loads nothing";
    ladder_testing::SymbolBox::Press(VK_RETURN);
    EXPECT_EQ(pane_->GetSymbol(), symbol);
    EXPECT_EQ(box.Text(), symbol);
    EXPECT_FALSE(box.Dropped());
    EXPECT_TRUE(box.LadderHasFocus()) << "the loaded ladder takes the keys";
    const double close = broker_.seed().FindSymbol(symbol)->close;
    EXPECT_TRUE(testsupport::PumpUntil([&] {
      ladder_testing::PumpThroughPreTranslate();
      return pane_->Column().FindRow(close) >= 0;
    })) << "the ladder shows the broker's prices of "
        << symbol;
  }
  for (const int language : {0, 2}) {
    CConfigData::GetInstance()->SetLangue(language);
    CResMgr::GetInstance()->SwitchLang(language);
    pane_->SetLang(language);
    ladder_testing::PumpThroughPreTranslate();
    EXPECT_TRUE(ladder_testing::KeepPicture(pane_->GetSafeHwnd(),
                                            std::string("ladder_typed_symbol_") + (language == 0 ? "en" : "zh_CN")));
  }
  CConfigData::GetInstance()->SetLangue(0);
  CResMgr::GetInstance()->SwitchLang(0);
  pane_->SetLang(0);

  ASSERT_TRUE(box.TypeInto(u""));
  win32::ClickForTesting(pane_->GetDlgItem(8149)->GetSafeHwnd(), POINT{5, 5});
  ladder_testing::PumpThroughPreTranslate();
  EXPECT_EQ(box.Text(), "TCH300C4") << "an erased box the person leaves gets the symbol back";
  EXPECT_EQ(pane_->GetSymbol(), "TCH300C4");
}

}  // namespace
