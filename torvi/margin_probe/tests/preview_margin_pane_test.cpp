// The margin preview pane in a test frame, over the recording delegate and a trade API that
// keeps its requests: set-up for the signed-on account, typing, committing and deleting
// orders, merging dropped positions, PREVIEW and its answer, CLEAR, the balances, Market,
// SHOW POS and the open position view, the layout, the language and the pictures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "common_api/account_balance_collection.h"
#include "common_api/comm_data.h"
#include "common_api/logon_account.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "kit_testing/ui_test_host.h"
#include "margin_probe/position_query_value_dlg.h"
#include "margin_probe/preview_margin_control.h"
#include "margin_probe/preview_margin_grid.h"
#include "margin_probe/preview_margin_mode.h"
#include "margin_probe/preview_margin_pane.h"
#include "margin_test_support.h"
#include "mfc/afxcontrolbars.h"
#include "mfc/message_map.h"
#include "testsupport/main_window_for_testing.h"
#include "testsupport/sent_requests_for_testing.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/api_handles.h"
#include "torviapi/df_records.h"
#include "torviapi/replies/order_request_replies.h"
#include "torviapi/torvi_api.h"
#include "ui/panes/pane_messages.h"
#include "ui/widget_module.h"
#include "win32/code_page.h"
#include "win32/message_queue.h"
#include "win32/modal_responder.h"
#include "win32/registry.h"
#include "win32/ui_test_hooks.h"

namespace {

using margin_test::Answer;
using margin_test::Rate;
using Order = boost::shared_ptr<CPreviewMarginOrder>;

// The numbers here and in the tests below are the child window IDs by which the pane's controls
// are found.
constexpr UINT kPaneId = 0x31;
constexpr int kMarginResult = 17016;
constexpr int kOptionsResult = 17029;
// Shows how many orders are ticked, without the entry row: two committed orders show 2, and
// unticking one of them leaves 1.
constexpr int kTotalValue = 17017;

using SentRequests = testsupport::SentRequestsForTesting;

// Builds the whole pane inside a docking frame, with a signed-on account A1. Requests leave by two
// ways: the model's own land in sent_, to be answered by the test, while the balance requests run
// through the delegate's queue to the trade API and are counted in requests_.
class PreviewMarginPaneTest : public kit_testing::UiTest {
 protected:
  // `logon_reply`: the ID the trade logon answers, the account executive's own for an
  // executive signed on to A1.
  explicit PreviewMarginPaneTest(int flags = 3, const char* logon_reply = "A1")
      : flags_(flags), logon_reply_(logon_reply) {}

  void SetUp() override {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // The process ID and the test name keep test processes that run side by side from sharing one
    // registry file.
    registry_ = testing::TempDir() + "preview_margin_" + std::to_string(getpid()) + "_" + test->name() + ".reg";
    win32::SetRegistryFileForTesting(registry_);
    app_.m_pszAppName = u"PreviewMarginTests";
    app_.SetRegistryKey(u"PreviewMarginTests");
    // Stops the application object from saving window and docking state, which could otherwise
    // carry over into a later start.
    app_.m_bSaveState = FALSE;
    // The language is process-wide and some tests change it, so each one starts from English.
    CResMgr::GetInstance()->SwitchLang(0);
    symbols_ = margin_test::MakeSymbols();
    api_ = CTorviApi::CreateTorviApi();
    // Registered by address: requests_ is a member and so still exists when TearDown releases the
    // API.
    api_->RegisterTorviSpi(&requests_);
    delegate_ = std::make_unique<testsupport::RecordingDelegateForTesting>();
    delegate_->set_api_objects(api_, nullptr, nullptr);
    // The ID from the logon reply and the account signed on to are set separately. They are equal
    // for a client and differ for an account executive, and the pane must go by the second.
    std::strcpy(CCommData::GetInstance()->GetUserLogin().AccountID, logon_reply_);
    common_api::SetLogonAccountID("A1");
    AccountCache::AccountRecord account;
    std::strcpy(account.AccountID, "A1");
    std::strcpy(account.AccountName, "Chan Tai Man");
    // Decides which market radios the pane offers: 3 gives futures and stock options, 4 gives
    // neither.
    account.AccountTypeFlag = flags_;
    CCommData::GetInstance()->AddSubAccount(&account);
    // The account must be complete before the pane is created, because the pane takes its account,
    // name and markets from it during set-up.
    CCommData::GetInstance()->SetCurAccountID("A1");
    WidgetModule::SetMainHWND(main_.GetSafeHwnd());
    grid_thread_ = std::make_unique<TorviProcessThread>(TorviProcessThread::GRID);
    ASSERT_TRUE(grid_thread_->Start());
    frame_ = new margin_test::HostFrame;
    app_.m_pMainWnd = frame_;
    ASSERT_TRUE(frame_->Create(nullptr, u"Preview margin"));
    frame_->SetWindowPos(nullptr, 0, 0, 900, 420, SWP_NOZORDER);
    frame_->ShowWindow(SW_SHOW);
    pane_ = new CPreviewMarginPane;
    // Installed before Create, so that anything the model sends while the pane is being built is
    // caught as well.
    model().SetSenderForTesting([this](const boost::shared_ptr<CAPITrait>& handle) { sent_.push_back(handle); });
    ASSERT_TRUE(pane_->Create(u"Preview Margin", frame_, WS_CHILD | WS_VISIBLE | CBRS_TOP, kPaneId));
    pane_->EnableDocking(CBRS_ALIGN_ANY);
    frame_->DockPane(pane_);
    frame_->RecalcLayout();
    // Lets the messages posted during creation and docking finish, so a test starts from a settled
    // pane.
    win32::PumpUntilIdleForTesting();
  }

  void TearDown() override {
    std::vector<void*> visitors;
    pane_->GetVistors(visitors);
    // Runs the queued requests while the pane and the API they refer to still exist.
    delegate_->FlushRoad();
    win32::PumpUntilIdleForTesting();
    // The windows go before the grid thread, the delegate and the API, in the reverse order of
    // their creation.
    frame_->DestroyWindow();
    grid_thread_.reset();
    WidgetModule::SetMainHWND(nullptr);
    delegate_.reset();
    // Released after the delegate, which was given this pointer in SetUp.
    api_->Release();
    symbols_.reset();
    // From here the process-wide settings are put back, so that the next test does not inherit the
    // account, the registry file or the language.
    CCommData::GetInstance()->SetCurAccountID("");
    common_api::SetLogonAccountID("");
    app_.m_pMainWnd = nullptr;
    win32::SetRegistryFileForTesting("");
    std::remove(registry_.c_str());
    kit_testing::UiTest::TearDown();
    CConfigData::GetInstance()->SetLangue(0);
    CResMgr::GetInstance()->SwitchLang(0);
  }

  CPreviewMarginMode& model() { return pane_->GetControlForTesting().GetModel(); }
  CPreviewMarginGrid& grid() { return pane_->GetOrderGridForTesting(); }
  CString Text(int id) {
    CString text;
    pane_->GetDlgItemText(id, text);
    return text;
  }
  bool Enabled(int id) { return pane_->GetDlgItem(id)->IsWindowEnabled() != FALSE; }

  // Types a symbol into the entry row and answers every box OK; the boxes' texts.
  std::vector<std::u16string> Type(int row, const char16_t* symbol) {
    // Answers every modal box with OK at once; without it a refused symbol would open a box that
    // nobody closes and the test would hang.
    win32::testing::ScopedModalResponder responder(
        [](const win32::ModalRequest&) { return win32::ModalReply::End(IDOK); });
    pane_->ChangePreviewMarginListSymbolEdit(row, symbol);
    // Pumped while the responder is still in place, so that a box opened by a posted message is
    // answered and recorded too.
    win32::PumpUntilIdleForTesting();
    std::vector<std::u16string> texts;
    // The texts are copied out because the responder and its record end with this function.
    for (const auto& request : responder.requests()) texts.push_back(request.text);
    return texts;
  }

  // An order typed into the entry row and committed.
  void Commit(const char16_t* symbol, int side, const char16_t* qty = u"1") {
    // The entry row is always the last one. With two committed orders there are three rows, and
    // the entry row has index 2.
    const int row = static_cast<int>(pane_->GetOrdersForTesting().size()) - 1;
    Type(row, symbol);
    pane_->ChangePreviewMarginListBuySell(row, side);
    pane_->ChangePreviewMarginListQtyEdit(row, qty);
    // The pane may turn this down, for instance for a duplicate; the helper does not check it, so
    // a test looks at the row count.
    pane_->ClickPreviewMarginListAddButton(row);
  }

  void WritePicture(CWnd& window, const std::string& name) {
    const std::string file = "preview_margin_" + name + "_" + std::to_string(getpid()) + ".png";
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(window.GetSafeHwnd(), testing::TempDir() + file));
    // When the variable names a directory, a second copy is written there and outlasts the
    // temporary one.
    if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
      EXPECT_TRUE(win32::RenderWindowToPngForTesting(window.GetSafeHwnd(), std::string(kept) + "/" + file));
    }
  }

  int flags_;
  const char* logon_reply_;
  std::string registry_;
  CWinAppEx app_;
  testsupport::MainWindowForTesting main_;
  std::unique_ptr<testsupport::SymbolDatabaseForTesting> symbols_;
  SentRequests requests_;
  CTorviApi* api_ = nullptr;
  std::unique_ptr<testsupport::RecordingDelegateForTesting> delegate_;
  std::unique_ptr<TorviProcessThread> grid_thread_;
  std::vector<boost::shared_ptr<CAPITrait>> sent_;
  margin_test::HostFrame* frame_ = nullptr;
  CPreviewMarginPane* pane_ = nullptr;
};

// Nothing is clicked or typed here: the checks describe the pane as it comes out of its creation.
TEST_F(PreviewMarginPaneTest, TheSignedOnAccountIsFixedAndTheFuturesPageChosenWithOneEntryRow) {
  EXPECT_EQ(pane_->GetAccountEditForTesting().GetAccountId(), CString(u"A1"));
  EXPECT_FALSE(pane_->GetAccountEditForTesting().IsWindowEnabled());
  EXPECT_EQ(Text(17013), CString(u"Chan Tai Man"));
  EXPECT_EQ(pane_->GetMarginAccountType(), 0);
  EXPECT_TRUE(pane_->GetDlgItem(17018)->IsWindowVisible());
  EXPECT_TRUE(pane_->GetDlgItem(17019)->IsWindowVisible());
  EXPECT_FALSE(pane_->GetDlgItem(17031)->IsWindowVisible());
  EXPECT_EQ(pane_->IsDlgButtonChecked(17018), BST_CHECKED);
  EXPECT_EQ(grid().GetItemCount(), 1);
  EXPECT_EQ(Text(kTotalValue), CString(u"0"));
  EXPECT_FALSE(Enabled(17004)) << "CLEAR needs an order besides the entry row";
  EXPECT_FALSE(Enabled(17005));
  EXPECT_TRUE(Enabled(17001));
  EXPECT_TRUE(Enabled(17030));
  EXPECT_EQ(pane_->GetDlgTemplateID(), 17000u);
  // The balance request is only queued while the pane is created; flushing makes it reach the
  // recorder before the count.
  delegate_->FlushRoad();
  EXPECT_GE(requests_.Count({"CLIENT_MARGINVALUES_LIST"}), 1) << "the balances are asked for";
  std::vector<void*> visitors;
  pane_->GetVistors(visitors);
  ASSERT_FALSE(visitors.empty());
  EXPECT_EQ(visitors.front(), &model());
}

TEST_F(PreviewMarginPaneTest, ATypedSymbolIsStoredAsTheDatabaseHasItAndRefusedOutsideItsMarket) {
  // The text is looked up without regard to letter case and replaced by the database's own
  // spelling.
  EXPECT_TRUE(Type(0, u"hsih4").empty());
  Order entry = pane_->GetPreviewMarginOrder(0);
  EXPECT_EQ(entry->GetSymbol(), CString(u"HSIH4"));
  EXPECT_TRUE(entry->IsValidSymbol());
  EXPECT_TRUE(Type(0, u"HsIh4").empty()) << "the same symbol in another letter case changes nothing";
  EXPECT_TRUE(entry->IsValidSymbol());
  EXPECT_TRUE(Type(0, u"").empty());
  EXPECT_EQ(entry->GetSymbol(), CString(u"HSIH4")) << "an emptied cell keeps the symbol";

  EXPECT_EQ(Type(0, u"TCH300C4"), (std::vector<std::u16string>{u"Invalid Symbol"})) << "an option on the futures page";
  // A known symbol of the wrong market empties the row, whereas the unknown NOSUCH9 below opens no
  // box and leaves the earlier symbol in place.
  EXPECT_TRUE(entry->GetSymbol().IsEmpty());
  EXPECT_FALSE(entry->IsValidSymbol());
  ASSERT_TRUE(Type(0, u"HHIH4").empty());
  EXPECT_TRUE(Type(0, u"NOSUCH9").empty()) << "a symbol the database lacks is no symbol at all";
  EXPECT_EQ(entry->GetSymbol(), CString(u"HHIH4"));

  // A stale answer: for another market, or for a symbol no longer the row's.
  ASSERT_TRUE(Type(0, u"MHIH4").empty());
  // Taken back by hand, so that the row would turn valid again if one of the three answers below
  // were wrongly accepted.
  entry->SetValidSymbol(false);
  pane_->SetSymbolInfo(true, u"MHIH4", korvane_common::MARKET_HK_STOCK_OPTIONS, 2, 0);
  pane_->SetSymbolInfo(true, u"HSIH4", korvane_common::MARKET_HK_FUTURES, 2, 0);
  // Symbol and market match this time, but row 5 does not exist in a list of one row.
  pane_->SetSymbolInfo(true, u"MHIH4", korvane_common::MARKET_HK_FUTURES, 2, 5);
  EXPECT_FALSE(entry->IsValidSymbol());
}

TEST_F(PreviewMarginPaneTest, CommittedOrdersAreNumberedADuplicateIsNotCommittedAndADeleteTakesOneAway) {
  Commit(u"HSIH4", 0, u"2");
  Commit(u"MHIH4", 1);
  ASSERT_EQ(grid().GetItemCount(), 3);
  // Column 3 holds the running number and column 4 the symbol.
  EXPECT_EQ(pane_->GetCellText(0, 3), CString(u"1."));
  EXPECT_EQ(pane_->GetCellText(1, 3), CString(u"2."));
  EXPECT_TRUE(pane_->GetCellText(2, 3).IsEmpty()) << "the entry row has no number";
  EXPECT_EQ(grid().GetItemText(0, 4), CString(u"HSIH4"));
  EXPECT_EQ(Text(kTotalValue), CString(u"2"));
  EXPECT_TRUE(Enabled(17004));
  EXPECT_TRUE(Enabled(17005));

  // The quantity is 1 here and was 2 before, so a duplicate is judged by symbol and side alone.
  Commit(u"HSIH4", 0);
  EXPECT_EQ(grid().GetItemCount(), 3) << "the same symbol and side again is not committed";
  pane_->ClickPreviewMarginCheckBox(1, 0);
  EXPECT_EQ(Text(kTotalValue), CString(u"1"));
  // Row 2 is the entry row, which must stay since every new order is typed into it.
  pane_->ClickPreviewMarginListDelButton(2);
  EXPECT_EQ(grid().GetItemCount(), 3) << "the entry row cannot be deleted";
  pane_->ClickPreviewMarginListDelButton(0);
  EXPECT_EQ(grid().GetItemCount(), 2);
  // The rows below a deleted one move up, so MHIH4 now has index 0.
  EXPECT_EQ(pane_->GetPreviewMarginOrder(0)->GetSymbol(), CString(u"MHIH4"));
  EXPECT_FALSE(pane_->GetPreviewMarginOrder(0)->IsSpecificDateValidity()) << "EXPIRY never opens";
}

// Orders of the same symbol and side become one, with the quantities added and the price averaged
// by quantity.
TEST_F(PreviewMarginPaneTest, DroppedPositionsGoBeforeTheEntryRowAndMergeIntoTheSameOrder) {
  const auto order = [](const char16_t* symbol, int side, int qty, double price) {
    auto made = boost::make_shared<CPreviewMarginOrder>();
    made->SetSymbol(symbol);
    made->SetValidSymbol(true);
    made->SetBuySell(side);
    made->SetQty(qty);
    made->SetPrice(price);
    return made;
  };
  pane_->InsertPreivewMargins({order(u"HSIH4", 0, 1, 100), order(u"HSIH4", 0, 3, 200), order(u"HSIH4", 1, 2, 50)});
  ASSERT_EQ(grid().GetItemCount(), 3);
  const Order merged = pane_->GetPreviewMarginOrder(0);
  EXPECT_EQ(merged->GetQty(), 4);
  // One at 100 and three at 200 make (100 + 600) / 4 = 175. The sell stays an order of its own.
  EXPECT_DOUBLE_EQ(merged->GetPrice(), 175);
  EXPECT_EQ(pane_->GetPreviewMarginOrder(1)->GetBuySell(), 1);
  EXPECT_TRUE(pane_->IsLastPreviewMarginOrder(2));
  EXPECT_EQ(Text(kTotalValue), CString(u"2"));

  // Prepares the case in which the total quantity is 0, where the average would divide by zero;
  // the price then becomes 0, neither the old 175 nor the new 300.
  merged->SetQtyText(u"0");
  pane_->InsertPreivewMargins({order(u"HSIH4", 0, 0, 300)});
  EXPECT_EQ(merged->GetQty(), 0);
  EXPECT_DOUBLE_EQ(merged->GetPrice(), 0) << "two quantities summing to 0 average to 0";
}

// Follows PREVIEW from the click over the check of the orders, the rates and the request to the
// texts in the pane, then repeats it with an answer that comes too late.
TEST_F(PreviewMarginPaneTest, PreviewRefusesAnIncompleteOrderAndShowsTheAnswersFigures) {
  Commit(u"HSIH4", 0, u"2");
  Commit(u"MHIH4", 1);
  // Changed after the commit, so it is PREVIEW itself that has to find the quantity of 0.
  pane_->GetPreviewMarginOrder(1)->SetQtyText(u"0");
  {
    win32::testing::ScopedModalResponder responder(
        [](const win32::ModalRequest&) { return win32::ModalReply::End(IDOK); });
    // Sends what a button click would send; SendMessage returns only after the handler has run,
    // including the answered box.
    pane_->SendMessage(WM_COMMAND, MAKEWPARAM(17005, BN_CLICKED), 0);
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.requests()[0].text, u"Invalid Qty");
  }
  // The refusal ends the command before the model is asked, so no rate is registered for.
  EXPECT_EQ(delegate_->broadcasts.LiveCount("RegForexRatePush"), 0);
  pane_->GetPreviewMarginOrder(1)->SetQtyText(u"3");
  pane_->SendMessage(WM_COMMAND, MAKEWPARAM(17005, BN_CLICKED), 0);
  delegate_->broadcasts.Deliver("RegForexRatePush", "CNY|HKF", Rate("CNY", 1.08));
  delegate_->broadcasts.Deliver("RegForexRatePush", "USD|HKF", Rate("USD", 7.8));
  ASSERT_EQ(sent_.size(), 1u);
  auto* reply = new tagCLIENT_TRADE_PREVIEWPORTFOLIO_RSP;
  reply->ClientMargin = 10;
  reply->TransactionAmount = 0;
  reply->EqtHKD_MaxMargin = 286000;
  Answer(sent_[0], reply);
  EXPECT_EQ(Text(kMarginResult), CString(u"286,000.00"));
  EXPECT_EQ(Text(kOptionsResult), CString(u"0.00"));
  WritePicture(*frame_, "en");

  // A late answer of another market is not shown.
  pane_->SendMessage(WM_COMMAND, MAKEWPARAM(17005, BN_CLICKED), 0);
  delegate_->broadcasts.Deliver("RegForexRatePush", "CNY|HKF", Rate("CNY", 1.08));
  delegate_->broadcasts.Deliver("RegForexRatePush", "USD|HKF", Rate("USD", 7.8));
  ASSERT_EQ(sent_.size(), 2u) << "a new preview waits for rates of its own";
  EXPECT_TRUE(Text(kMarginResult).IsEmpty()) << "PREVIEW empties the result first";
  // Sending WM_COMMAND alone does not move the radio marks, so both are set first as a real click
  // would leave them.
  pane_->CheckDlgButton(17018, BST_UNCHECKED);
  pane_->CheckDlgButton(17019, BST_CHECKED);
  pane_->SendMessage(WM_COMMAND, MAKEWPARAM(17019, BN_CLICKED), 0);
  auto* late = new tagCLIENT_TRADE_PREVIEWPORTFOLIO_RSP;
  late->EqtHKD_MaxMargin = 5;
  // The request was made on the futures page and the pane now shows stock options. The control
  // compares the markets and drops the 5.
  Answer(sent_[1], late);
  EXPECT_TRUE(Text(kMarginResult).IsEmpty());
  EXPECT_EQ(grid().GetItemCount(), 1) << "a market change discards the orders";
}

TEST_F(PreviewMarginPaneTest, ClearAsksFirstAndOnlyConfirmEmptiesTheList) {
  Commit(u"HSIH4", 0);
  std::vector<win32::ModalRequest> asked;
  // Cancel comes first, because after OK there would be no order left to keep.
  for (INT_PTR answer : {IDCANCEL, IDOK}) {
    win32::testing::ScopedModalResponder responder(
        [answer](const win32::ModalRequest&) { return win32::ModalReply::End(answer); });
    pane_->SendMessage(WM_COMMAND, MAKEWPARAM(17004, BN_CLICKED), 0);
    EXPECT_EQ(responder.requests().size(), 1u);
    if (answer == IDCANCEL) EXPECT_EQ(grid().GetItemCount(), 2) << "cancel leaves the list";
  }
  // What remains is the entry row.
  EXPECT_EQ(grid().GetItemCount(), 1);
  EXPECT_EQ(pane_->GetMarginAccountType(), 0) << "the market stays";
}

TEST_F(PreviewMarginPaneTest, ABalanceAnswerIsShownOnlyForTheSameAccountAndMarket) {
  // A reset collection, labelled with an account and a margin type, so a test can vary just those
  // two.
  const auto balances = [](const char16_t* account, int type) {
    auto collection = boost::make_shared<CAccountBalanceCollection>();
    collection->Reset();
    collection->SetAccountID(account);
    collection->SetMarginType(type);
    return collection;
  };
  CAccountBalanceGrid& balance = pane_->GetBalanceGridForTesting();
  ASSERT_EQ(balance.GetItemCount(), 6);
  EXPECT_EQ(balance.GetItemText(0, 1), CString(u"BUYING POWER"));
  EXPECT_EQ(balance.GetItemText(5, 3), CString(u"AE"));
  // Read before any balance is set, to prove that the two mismatched answers leave the cell
  // untouched: one differs in the letter case of the account, the other in the market.
  const CString before = balance.GetItemText(0, 2);
  pane_->SetAccountBalanceGFutures(balances(u"a1", 0));
  pane_->SetAccountBalanceGFutures(balances(u"A1", 1));
  EXPECT_EQ(balance.GetItemText(0, 2), before);
  pane_->SetAccountBalanceGFutures(balances(u"A1", 0));
  EXPECT_EQ(balance.GetItemText(0, 2), CString(u"0.00"));
}

// Prices are asked by row but applied only if the row still holds the symbol of the answer.
TEST_F(PreviewMarginPaneTest, MarketFillsThePricesOfRowsWhoseSymbolStillMatches) {
  Commit(u"HSIH4", 0);
  Commit(u"MHIH4", 0);
  pane_->SendMessage(WM_COMMAND, MAKEWPARAM(17030, BN_CLICKED), 0);
  ASSERT_EQ(sent_.size(), 2u) << "the unconfirmed entry row is left out";
  // Changes the second row between the request and its answer, so the price of MHIH4 must not end
  // up on HHIH4.
  pane_->GetPreviewMarginOrder(1)->SetSymbol(u"HHIH4");
  for (size_t i = 0; i < 2; ++i) {
    auto* reply = new tagCLIENT_SYMBOL_QUERYPRICE_RSP;
    margin_test::Put(reply->Symbol, i == 0 ? "HSIH4" : "MHIH4");
    // Gives 17000 to the first row and 17001 to the second, so a price in the wrong row could be
    // told apart.
    reply->LastPrice = 17000 + static_cast<double>(i);
    Answer(sent_[i], reply);
  }
  EXPECT_EQ(pane_->GetPreviewMarginOrder(0)->GetPriceText(), CString(u"17,000"));
  EXPECT_EQ(pane_->GetPreviewMarginOrder(1)->GetPrice(), 0) << "a changed symbol ignores the answer";
}

TEST_F(PreviewMarginPaneTest, ShowPosListsTheLotsInAViewTitledWithTheAccount) {
  pane_->SendMessage(WM_COMMAND, MAKEWPARAM(17001, BN_CLICKED), 0);
  CPositionQueryValueDlg* view = pane_->GetControlForTesting().GetPositionView();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->IsWindowVisible());
  CString title;
  view->GetWindowText(title);
  EXPECT_EQ(title, CString(u"OPEN POSITION VIEW -- A1"));
  ASSERT_EQ(sent_.size(), 3u) << "one query for each futures margin type";
  Answer(sent_[0], margin_test::PositionReply({{"HSIH4", 0, 1, 2, 17250, "20240314"}, {"MHIH4", 1, 2, 1, 17300, ""}}));
  // Lets the posted work run, so that the delivered rows are in the list before it is read.
  win32::PumpUntilIdleForTesting();
  CGridListCtrlEx& list = view->GetListForTesting();
  ASSERT_EQ(list.GetItemCount(), 2);
  EXPECT_EQ(list.GetItemText(0, 1), CString(u"HSIH4"));
  EXPECT_EQ(list.GetItemText(0, 2), CString(u"Prev."));
  EXPECT_EQ(list.GetItemText(1, 2), CString(u"Today"));
  EXPECT_TRUE(list.GetItemText(0, 4).IsEmpty()) << "no open time";
  EXPECT_EQ(list.GetItemText(1, 5), CString(u"Sell"));
  EXPECT_EQ(list.GetItemText(0, 7), CString(u"2"));
  WritePicture(*view, "positions_en");

  // Closing hides the window without destroying it, so the pointer stays valid for the checks
  // below and the view can be shown again.
  view->SendMessage(WM_COMMAND, IDCANCEL, 0);
  EXPECT_FALSE(view->IsWindowVisible()) << "closing only hides it";
  sent_.clear();
  pane_->GetControlForTesting().SetAccount(u"A1");
  EXPECT_TRUE(sent_.empty()) << "an account change while hidden asks nothing";
  // Stock options have two margin types, 1 and 4, hence two requests. The list is emptied at once,
  // as its rows belong to the former market.
  pane_->GetControlForTesting().SetMarketType(korvane_common::MARKET_HK_STOCK_OPTIONS);
  EXPECT_EQ(sent_.size(), 2u) << "a market change asks again";
  EXPECT_EQ(list.GetItemCount(), 0);
  pane_->SendMessage(WM_COMMAND, MAKEWPARAM(17001, BN_CLICKED), 0);
  EXPECT_EQ(pane_->GetControlForTesting().GetPositionView(), view) << "the same view again";
  EXPECT_TRUE(view->IsWindowVisible());
}

TEST_F(PreviewMarginPaneTest, GrowingWidensAndLowersAndShrinkingBelowTheTemplateKeepsThePlaces) {
  const auto rect_of = [this](int id) {
    // Converted to the pane's own coordinates, so a shift of the pane within the frame does not
    // look like a moved control.
    CRect rect;
    pane_->GetDlgItem(id)->GetWindowRect(&rect);
    pane_->ScreenToClient(&rect);
    return rect;
  };
  const CRect grid_before = rect_of(17000);
  const CRect button_before = rect_of(17001);
  const CRect radio_before = rect_of(17018);
  CRect window;
  pane_->GetWindowRect(&window);
  const auto resize = [this](int cx, int cy) {
    pane_->SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  };
  // Growing by 40 by 30 should give the order grid all of that extra room, while the buttons below
  // it only move down by 30.
  resize(window.Width() + 40, window.Height() + 30);
  EXPECT_EQ(rect_of(17000).Width(), grid_before.Width() + 40);
  EXPECT_EQ(rect_of(17000).Height(), grid_before.Height() + 30);
  EXPECT_EQ(rect_of(17001).top, button_before.top + 30);
  EXPECT_EQ(rect_of(17018), radio_before) << "the radios keep their places";
  // The pane is made far too small twice. If the layout followed the window below the template
  // size, the 5 by 5 result would differ from the 10 by 10 one.
  resize(10, 10);
  const CRect shrunk = rect_of(17000);
  resize(5, 5);
  EXPECT_EQ(rect_of(17000), shrunk) << "never smaller than the template";
}

TEST_F(PreviewMarginPaneTest, TheHeadingsAndLabelsFollowTheLanguage) {
  Commit(u"HSIH4", 0, u"2");
  Commit(u"MHIH4", 1);
  EXPECT_EQ(grid().GetColumnHeading(4), CString(u"SYMBOL"));
  // The configuration and the resource manager are both switched before the message, because the
  // pane fetches its new texts while handling it.
  CConfigData::GetInstance()->SetLangue(2);
  CResMgr::GetInstance()->SwitchLang(2);
  pane_->SendMessage(WM_PANE_SETLANG, 2, 0);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(grid().GetColumnHeading(4), CString(u"产品"));
  EXPECT_EQ(grid().GetColumnHeading(11), CString(u"买/卖"));
  EXPECT_EQ(pane_->GetBalanceGridForTesting().GetItemText(0, 1), CString(u"购买力"));
  // Sets the figures directly, without a preview, so that the picture shows the result fields
  // filled.
  pane_->SetMarginRequirment(u"286,000.00", u"0.00");
  WritePicture(*frame_, "zh_CN");
  pane_->SendMessage(WM_COMMAND, MAKEWPARAM(17001, BN_CLICKED), 0);
  CPositionQueryValueDlg* view = pane_->GetControlForTesting().GetPositionView();
  ASSERT_NE(view, nullptr);
  CString title;
  view->GetWindowText(title);
  EXPECT_EQ(title, CString(u"持仓一览 -- A1"));
  EXPECT_EQ(view->GetListForTesting().GetColumnHeading(1), CString(u"产品"));
  Answer(sent_.at(0), margin_test::PositionReply({{"HSIH4", 0, 1, 2, 17250, "20240314"}}));
  win32::PumpUntilIdleForTesting();
  WritePicture(*view, "positions_zh_CN");
}

TEST_F(PreviewMarginPaneTest, TheLabelsShowTheirWholeTextsOnOneLineInEitherLanguage) {
  // The labels in their bold font: each text, measured in the font the label shows it in,
  // fits the label's width, so no word of it wraps out of sight and no colon is cut.
  const int labels[] = {17006, 17007, 17008, 17028, 17011};
  // The order matters for the last check below the loop, which expects the Simplified Chinese text
  // of language 2.
  for (const int language : {0, 1, 2}) {
    SCOPED_TRACE(language);
    CConfigData::GetInstance()->SetLangue(language);
    CResMgr::GetInstance()->SwitchLang(language);
    pane_->SendMessage(WM_PANE_SETLANG, static_cast<WPARAM>(language), 0);
    win32::PumpUntilIdleForTesting();
    for (const int id : labels) {
      CWnd* label = pane_->GetDlgItem(id);
      ASSERT_NE(label, nullptr) << id;
      CString text;
      label->GetWindowText(text);
      CRect client;
      label->GetClientRect(&client);
      CClientDC dc(label);
      // The text is measured in the label's own font, since the DC's default font would give
      // another width. The former font is selected again before the DC is destroyed.
      CFont* old = dc.SelectObject(label->GetFont());
      const CSize extent = dc.GetTextExtent(text);
      dc.SelectObject(old);
      EXPECT_LE(extent.cx, client.Width()) << id << " \"" << win32::Utf16ToUtf8(text.GetString()) << "\" is cut";
    }
    WritePicture(*pane_, language == 0 ? "labels_en" : language == 1 ? "labels_zh_TW" : "labels_zh_CN");
  }
  EXPECT_EQ(Text(17007), CString(u"保证金要求:"));
}

// Uses flag 4, which belongs to neither market, so the pane starts with market -1 and has to
// withstand each command in that state.
class NoMarketPaneTest : public PreviewMarginPaneTest {
 protected:
  NoMarketPaneTest() : PreviewMarginPaneTest(4) {}
};

TEST_F(NoMarketPaneTest, AnAccountOfNeitherMarketHidesBothRadiosAndAcceptsNoSymbol) {
  EXPECT_EQ(pane_->GetMarginAccountType(), -1);
  EXPECT_FALSE(pane_->GetDlgItem(17018)->IsWindowVisible());
  EXPECT_FALSE(pane_->GetDlgItem(17019)->IsWindowVisible());
  // Flushed first, so that the count of 0 means no request was made rather than none sent yet.
  delegate_->FlushRoad();
  EXPECT_EQ(requests_.Count({"CLIENT_MARGINVALUES_LIST"}), 0) << "no balance without a market";
  Type(0, u"HSIH4");
  EXPECT_FALSE(pane_->GetPreviewMarginOrder(0)->IsValidSymbol()) << "no symbol is accepted without a market";
  // The symbol was not accepted, so the row cannot be committed and the entry row stays the only
  // one.
  pane_->ClickPreviewMarginListAddButton(0);
  EXPECT_EQ(grid().GetItemCount(), 1);
  EXPECT_FALSE(Enabled(17005));
  pane_->SendMessage(WM_COMMAND, MAKEWPARAM(17001, BN_CLICKED), 0);
  EXPECT_TRUE(sent_.empty()) << "the model asks nothing for no market";
}

// An account executive's logon answers its own ID, which names no account: the pane fixes
// the client account of the sign-on and asks its balance, not the executive's, which the
// broker refuses (8003).
class AccountExecutivePaneTest : public PreviewMarginPaneTest {
 protected:
  // The logon replies AE01 while the account signed on to remains A1; flag 3 keeps both markets
  // available.
  AccountExecutivePaneTest() : PreviewMarginPaneTest(3, "AE01") {}
};

TEST_F(AccountExecutivePaneTest, TheClientAccountOfTheSignOnIsFixed) {
  EXPECT_EQ(pane_->GetAccountEditForTesting().GetAccountId(), CString(u"A1"));
  EXPECT_FALSE(pane_->GetAccountEditForTesting().IsWindowEnabled());
  // Both counts need the queue emptied: one looks for a request naming A1, the other makes sure
  // that AE01 appears in none.
  delegate_->FlushRoad();
  EXPECT_GE(requests_.Count({"AccountID=\"A1\""}), 1);
  EXPECT_EQ(requests_.Count({"AE01"}), 0) << "nothing asked for the executive's own ID";
}

}  // namespace
