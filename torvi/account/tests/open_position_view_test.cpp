// The open position tab's list of one symbol's lots: the rows a selected summary gives, the
// throttled rebuild of a shown symbol's updates (under virtual time), updates from another
// thread, and the texts of its cells.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <boost/make_shared.hpp>

#include "account/account_exports.h"
#include "account/positions/open_position_view.h"
#include "account/positions/position_control.h"
#include "account_windows_test_support.h"
#include "base/virtual_time_for_testing.h"
#include "cash_voucher_fixture.h"
#include "common_api/symbol_position_summary.h"
#include "document_fixture.h"
#include "position_fakes.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/main_window_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/context/symbol_detail.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "ui/widget_module.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using testsupport::PutText;
using PositionItem = SymbolPositionSummary::PositionItem;

// The values of one lot that a case chooses. Side 1 is a buy and 2 a sell; covered comes last with
// a default, so most lots can be written with four values.
struct LotFields {
  const char* order_no;
  int side;
  int qty;
  double price;
  int covered = 0;
};

// SymbolPL is what one point is worth in the P/L cell: a buy at 17000 with the market at 17010
// shows 10 x 10 = 100.00, and a sell at 17000 with the market at 17123.45 shows -123.45 x 10 =
// -1,234.50.
PositionItem LotItem(const char* symbol, const LotFields& fields) {
  PositionItem item{};
  PutText(item.Symbol, symbol);
  PutText(item.OrderNo, fields.order_no);
  PutText(item.TradeDate, "20240105");
  item.BuySell = fields.side;
  item.Qty = fields.qty;
  item.Price = fields.price;
  item.CoverQty = fields.covered;
  item.SymbolPL = 10;
  item.OfficeType = 1;
  return item;
}

// The result points to a const summary, so a caller that still has to give it a price must cast
// the const away first. An empty lots vector gives a summary that has a symbol but no lots.
PositionSummaryPtr Summary(const char* symbol, const std::vector<LotFields>& lots, int hide_price = 0) {
  tagCLIENT_MARGINPOSITION_PUSH_RSP::_ItemDataStream item{};
  PutText(item.Symbol, symbol);
  item.NotShowQuoteBoard = hide_price;
  auto summary = boost::make_shared<SymbolPositionSummary>();
  summary->SetAccountType(korvane_common::MARGIN_HK_FUTURES_HKD);
  summary->SetSummaryData(&item);
  for (const LotFields& lot : lots) {
    const PositionItem position = LotItem(symbol, lot);
    summary->AddPositionDetail(&position);
  }
  return summary;
}

// GetPositionDetail fills a list that the caller makes, so the count is that of the summary itself
// and not of the rows in the grid.
std::size_t LotCount(const PositionSummaryPtr& summary) {
  auto lots = boost::make_shared<SymbolPositionSummary::DetailList>();
  summary->GetPositionDetail(lots);
  return lots->size();
}

class OpenPositionViewTest : public DocumentTest {
 protected:
  OpenPositionViewTest() {
    view_ = host_.Add(new COpenPositionView);
    // This links the view to the hub in one direction. The hub learns of the view through
    // SetOpenPositionView, which the hub's own test calls.
    view_->SetHub(&hub_);
    host_.frame().MoveWindow(0, 0, 1000, 300);
    view_->MoveWindow(0, 0, 980, 260);
    DocumentHost::Pump();
  }
  // The timers due and the messages waiting first, then what they gave the GRID thread.
  int Rows() {
    // Both waits are needed: without them the count could still be that of the list shown before.
    DocumentHost::Pump();
    SettleCashVoucherGrid();
    return view_->GetGrid().GetItemCount();
  }
  // Reads the lots row by row through the view, after the same two waits as Rows, so a comparison
  // checks the order of the rows as well as their number.
  std::vector<std::string> OrderNumbers() {
    DocumentHost::Pump();
    SettleCashVoucherGrid();
    std::vector<std::string> numbers;
    for (int row = 0; row < view_->GetGrid().GetItemCount(); ++row) {
      numbers.push_back(view_->GetLotAt(row)->get_order_no());
    }
    return numbers;
  }

  ~OpenPositionViewTest() override {
    // The view frees its grid mode on the GRID thread, which goes first.
    SettleCashVoucherGrid();
    // The window goes while hub_ and grid_ are still alive, since members are destroyed after this
    // body. The settle that follows lets the GRID thread finish what the destruction gave it
    // before those members go.
    view_->DestroyWindow();
    SettleCashVoucherGrid();
  }

  // Members are built before the constructor's body, so this grid support and the hub both exist
  // when the view is created.
  PositionGridForTesting grid_;
  PositionControl hub_;
  COpenPositionView* view_ = nullptr;
};

TEST_F(OpenPositionViewTest, ASelectedSummaryListsItsLotsAndAnEmptyOneEmptiesTheList) {
  EXPECT_TRUE(view_->IsPositionListReady());
  EXPECT_EQ(view_->GetGrid().GetColumnCount(), COpenPositionView::kColumnEnd);
  EXPECT_EQ(view_->GetGrid().GetColumnHeading(COpenPositionView::kOpenPriceColumn), CString(u"OpenPrice"));
  EXPECT_EQ(view_->GetGrid().GetColumnHeading(COpenPositionView::kCoveredQtyColumn), CString(u"Covered Qty"));

  view_->ShowSummary(Summary("HSIF4", {{"L1", 1, 2, 17000}, {"L2", 2, 1, 17010}, {"L3", 1, 3, 16990}}));
  EXPECT_EQ(Rows(), 3);
  EXPECT_EQ(view_->GetShownSummary()->get_symbol(), "HSIF4");

  // A summary without lots is still a summary: the three rows of HSIF4 go and none take their
  // place.
  view_->ShowSummary(Summary("MHIF4", {}));
  EXPECT_EQ(Rows(), 0);
  view_->ShowSummary(Summary("HSIF4", {{"L1", 1, 2, 17000}}));
  EXPECT_EQ(Rows(), 1);
  // A null summary is allowed. It empties the list and also leaves no shown summary behind.
  view_->ShowSummary(PositionSummaryPtr());
  EXPECT_EQ(Rows(), 0);
  EXPECT_FALSE(view_->GetShownSummary());
}

TEST_F(OpenPositionViewTest, UpdatesOfTheShownSymbolRebuildOnceAfterTheDelay) {
  // The clock is in place before the first update, so the refresh timer runs on virtual time and
  // the test waits for nothing real.
  base::VirtualTimeForTesting clock;
  view_->ShowSummary(Summary("HSIF4", {{"L1", 1, 2, 17000}}));
  ASSERT_EQ(Rows(), 1);
  // Showing a summary may itself count as a rebuild, so the checks below compare with the count
  // after it and not with zero.
  const int shown = view_->GetRebuildCountForTesting();

  // Ten turns of 10 ms use up 100 ms, which is less than the delay. Each turn also brings an
  // update of MHIF4, which must neither start a rebuild nor take the place of HSIF4.
  for (int i = 0; i < 10; ++i) {
    view_->UpdateSummary(Summary("HSIF4", {{"L1", 1, 2, 17000}, {"L2", 1, 1, 17001}}));
    view_->UpdateSummary(Summary("MHIF4", {{"M1", 1, 1, 17000}}));
    clock.Advance(base::TimeDelta::FromMilliseconds(10));
    DocumentHost::Pump();
  }
  EXPECT_TRUE(view_->IsRefreshPending());
  EXPECT_EQ(view_->GetRebuildCountForTesting(), shown);
  EXPECT_EQ(Rows(), 1);

  // With the 100 ms above, 600 ms have now passed since the first update. The ten updates end in a
  // single rebuild, and it shows the latest lots, L1 and L2.
  clock.Advance(base::TimeDelta::FromMilliseconds(500));
  EXPECT_EQ((std::vector<std::string>{"L1", "L2"}), OrderNumbers());
  EXPECT_EQ(view_->GetRebuildCountForTesting(), shown + 1);
  EXPECT_FALSE(view_->IsRefreshPending());
  EXPECT_EQ(view_->GetShownSummary()->get_symbol(), "HSIF4");

  // Another symbol's updates alone start nothing.
  view_->UpdateSummary(Summary("MHIF4", {{"M1", 1, 1, 17000}}));
  clock.Advance(base::TimeDelta::FromMilliseconds(1000));
  DocumentHost::Pump();
  EXPECT_FALSE(view_->IsRefreshPending());
  EXPECT_EQ(view_->GetRebuildCountForTesting(), shown + 1);
}

TEST_F(OpenPositionViewTest, SuspendedAndClearedListsTakeNoUpdates) {
  base::VirtualTimeForTesting clock;
  view_->ShowSummary(Summary("HSIF4", {{"L1", 1, 2, 17000}}));
  ASSERT_EQ(Rows(), 1);

  // An update that comes during the suspension is dropped and not kept for later: after 600 ms L2
  // is still missing and no refresh waits.
  view_->SuspendSingleUpdates();
  view_->UpdateSummary(Summary("HSIF4", {{"L1", 1, 2, 17000}, {"L2", 1, 1, 17001}}));
  clock.Advance(base::TimeDelta::FromMilliseconds(600));
  EXPECT_EQ(Rows(), 1);
  EXPECT_FALSE(view_->IsRefreshPending());

  // The next whole list ends the suspension.
  view_->ShowSummary(Summary("HSIF4", {{"L1", 1, 2, 17000}}));
  // The same update that was dropped above now starts a refresh, which shows that ShowSummary
  // alone lifted the suspension.
  view_->UpdateSummary(Summary("HSIF4", {{"L1", 1, 2, 17000}, {"L2", 1, 1, 17001}}));
  DocumentHost::Pump();
  EXPECT_TRUE(view_->IsRefreshPending());

  // A clear drops the pending refresh: the timer's expiry only stops it.
  view_->ClearList();
  clock.Advance(base::TimeDelta::FromMilliseconds(600));
  EXPECT_EQ(Rows(), 0);
  EXPECT_FALSE(view_->GetShownSummary());
  // After a clear there is no shown symbol for an update to match, so even HSIF4, shown a moment
  // ago, brings no row back. A new ShowSummary is needed for that.
  view_->UpdateSummary(Summary("HSIF4", {{"L1", 1, 2, 17000}}));
  clock.Advance(base::TimeDelta::FromMilliseconds(600));
  EXPECT_EQ(Rows(), 0);
}

TEST_F(OpenPositionViewTest, AnUpdateFromAnotherThreadIsTakenOnTheUIThread) {
  base::VirtualTimeForTesting clock;
  view_->ShowSummary(Summary("HSIF4", {{"L1", 1, 2, 17000}}));
  ASSERT_EQ(Rows(), 1);
  std::thread worker([this] {
    // UpdateSummary may be called off the UI thread. Here it leaves its work as a message, so the
    // view's state is changed by one thread only.
    for (int i = 0; i < 20; ++i) view_->UpdateSummary(Summary("HSIF4", {{"L1", 1, 2, 17000}, {"L9", 2, 4, 17005}}));
  });
  // The worker is joined before anything is checked, so all twenty updates are waiting and the
  // view is not read while another thread still calls it.
  worker.join();
  // Nothing of it happened on the worker: the shown summary changes once the message is taken.
  EXPECT_EQ(LotCount(view_->GetShownSummary()), 1u);
  // The pump takes the waiting messages and so starts the refresh delay. The clock moves on after
  // that, or the 500 ms would be spent before the delay had begun.
  DocumentHost::Pump();
  EXPECT_TRUE(view_->IsRefreshPending());
  clock.Advance(base::TimeDelta::FromMilliseconds(500));
  EXPECT_EQ((std::vector<std::string>{"L1", "L9"}), OrderNumbers());
}

// The hub as the tab wires it: its selection shows the lots, its single updates reach the
// list, its release empties it, and while fair price is on nothing reaches it.
TEST_F(OpenPositionViewTest, TheHubDrivesTheList) {
  base::VirtualTimeForTesting clock;
  // From here the hub holds a raw pointer to the view, which the last line of the test takes back.
  hub_.SetOpenPositionView(view_);
  hub_.ShowSummaryDetail(Summary("HSIF4", {{"L1", 1, 2, 17000}}));
  EXPECT_EQ(Rows(), 1);
  hub_.HandleSymbolPositionSummaryUpdate(korvane_common::MARGIN_HK_FUTURES_HKD,
                                         Summary("HSIF4", {{"L1", 1, 2, 17000}, {"L2", 2, 1, 17001}}));
  // The update becomes a pending refresh when the messages are pumped, so this comes before the
  // clock is advanced.
  DocumentHost::Pump();
  clock.Advance(base::TimeDelta::FromMilliseconds(500));
  EXPECT_EQ(Rows(), 2);

  hub_.SetFairPrice(true);
  // This summary has no lots. Had it reached the view, the list would be empty after the delay, so
  // the two rows that stay prove that it was held back.
  hub_.HandleSymbolPositionSummaryUpdate(korvane_common::MARGIN_HK_FUTURES_HKD, Summary("HSIF4", {}));
  DocumentHost::Pump();
  EXPECT_FALSE(view_->IsRefreshPending());
  clock.Advance(base::TimeDelta::FromMilliseconds(500));
  EXPECT_EQ(Rows(), 2);
  // Fair price is switched off again so that the clearing below is checked in the hub's normal
  // state.
  hub_.SetFairPrice(false);

  hub_.ClearOpenPositionView();
  EXPECT_EQ(Rows(), 0);
  // The fixture destroys the view before the hub, so the hub is made to forget it here and keeps
  // no pointer to a destroyed window.
  hub_.SetOpenPositionView(nullptr);
}

// CellText needs just a lot and a column, so no list is filled here. The formats differ by column:
// OpenPrice shows 17000 without a separator, Market shows 17,010 with one, and P/L has two
// decimals, so 0.000000005 points at 10 each round to 0.00.
TEST_F(OpenPositionViewTest, CellTexts) {
  UseLanguage(0);
  struct Case {
    const char* name;
    LotFields lot;
    int hide_price;
    double market;  // DBL_MAX: no bid/ask yet
    int column;
    const char16_t* text;
  } cases[] = {
      {"order number", {"L7", 1, 1200, 123}, 0, DBL_MAX, 0, u"L7"},
      {"symbol", {"L7", 1, 1200, 123}, 0, DBL_MAX, COpenPositionView::kSymbolColumn, u"HSIF4"},
      {"thousands", {"L7", 1, 1200, 123}, 0, DBL_MAX, COpenPositionView::kQtyColumn, u"1,200"},
      {"a flat lot's zero", {"L7", 1, 0, 123}, 0, DBL_MAX, COpenPositionView::kQtyColumn, u"0"},
      {"open price", {"L7", 1, 2, 17000}, 0, DBL_MAX, COpenPositionView::kOpenPriceColumn, u"17000"},
      {"covered", {"L7", 1, 2, 17000, 2}, 0, DBL_MAX, COpenPositionView::kCoveredQtyColumn, u"2"},
      {"no market price yet", {"L7", 1, 2, 17000}, 0, DBL_MAX, COpenPositionView::kMarketColumn, u""},
      {"no P/L without a price", {"L7", 1, 2, 17000}, 0, DBL_MAX, COpenPositionView::kProfitLossColumn, u""},
      {"market", {"L7", 1, 2, 17000}, 0, 17010, COpenPositionView::kMarketColumn, u"17,010"},
      {"long P/L", {"L7", 1, 2, 17000}, 0, 17010, COpenPositionView::kProfitLossColumn, u"100.00"},
      {"short loss", {"L7", 2, 2, 17000}, 0, 17123.45, COpenPositionView::kProfitLossColumn, u"-1,234.50"},
      {"a tiny P/L is zero", {"L7", 1, 2, 100}, 0, 100.000000005, COpenPositionView::kProfitLossColumn, u"0.00"},
      {"hidden market", {"L7", 1, 2, 17000}, 1, 17010, COpenPositionView::kMarketColumn, u""},
      {"hidden P/L", {"L7", 1, 2, 17000}, 1, 17010, COpenPositionView::kProfitLossColumn, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SymbolPositionDetail lot;
    const PositionItem item = LotItem("HSIF4", c.lot);
    lot.Set_TicksPerPoint(1);
    // With hide_price at 1 the Market and P/L cells stay empty even though a price of 17010
    // follows.
    lot.SetDetailData(&item, c.hide_price);
    // DBL_MAX marks a lot that has had no price push at all. That is different from a price of 0
    // and leaves both price cells empty.
    if (c.market != DBL_MAX) {
      auto price = boost::make_shared<SymbolBidAskPrice>();
      // Bid and ask are equal, so the expected text does not depend on which of them a buy or a
      // sell lot is valued at.
      price->bid = price->ask = c.market;
      lot.SetSymbolBidAskPush(price);
    }
    EXPECT_EQ(COpenPositionView::CellText(lot, c.column), CString(c.text));
  }
}

// A summary of `net` over its lots, of a symbol whose kind the flag text gives (position 0
// option, 2 call, 3 stock), at the market price `market` (DBL_MAX: none yet).
PositionSummaryPtr Position(const char* symbol, const char* flag, int net, const std::vector<LotFields>& lots,
                            double market) {
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP record;
  PutText(record.Symbol, symbol);
  // For example, "1011" is a stock call option, "1001" a stock put option and "0" a future.
  PutText(record.StatusFlag, flag);
  record.TicksPerPoint = 1;
  auto detail = boost::make_shared<SymbolDetail>();
  detail->LoadFromRecord(record);
  tagCLIENT_MARGINPOSITION_PUSH_RSP::_ItemDataStream item{};
  PutText(item.Symbol, symbol);
  item.TicksPerPoint = 1;
  // The sign picks the side: a net of -3 becomes LongQty 0 and ShortQty 3. The net is not worked
  // out from the lots, so a caller has to keep the two in line, or set them apart on purpose as
  // the flat symbol case does.
  item.LongQty = net > 0 ? net : 0;
  item.ShortQty = net < 0 ? -net : 0;
  auto summary = boost::make_shared<SymbolPositionSummary>();
  summary->SetSymbolDetail(detail);
  summary->SetAccountType(korvane_common::MARGIN_STOCK_OPTIONS_HKD);
  summary->SetSummaryData(&item);
  for (const LotFields& lot : lots) {
    const PositionItem position = LotItem(symbol, lot);
    summary->AddPositionDetail(&position);
  }
  // Without a price the summary is left with no bid/ask at all, and a market close then goes out
  // at 0.
  if (market != DBL_MAX) {
    auto price = boost::make_shared<SymbolBidAskPrice>();
    price->symbol = symbol;
    price->bid = price->ask = market;
    summary->SetProfitlossBidAsk(price);
  }
  return summary;
}

// The closes of one lot, as the Market cell's double click and price list ask them, and the
// lots that offer a cover.
TEST_F(OpenPositionViewTest, LotsCloseAtTheMarketOrAPickedPriceAndUncoveredSoldCallsOfferACover) {
  // The master is shared by the whole module, and the one set here is a local object. The previous
  // one is put back at the end, before the local one goes out of scope.
  IMaster* previous = AccountModule::GetMaster();
  ClosingMasterForTesting master;
  SetMasterACC(&master);
  // The account opens each order text. The text ends with price, quantity and side, where 0 is a
  // sell and 1 a buy: "17010 2 0" sells 2 at 17010.
  hub_.SetAccount("A1");
  std::vector<std::u16string> dates;
  // Each question the view asks is answered with OK at once, so a modal dialog does not block the
  // test. The responder also counts the questions.
  win32::testing::ScopedModalResponder responder(
      [&](const win32::ModalRequest&) { return win32::ModalReply::End(IDOK); });
  using V = COpenPositionView;
  struct Case {
    const char* name;
    PositionSummaryPtr summary;
    std::function<void()> act;
    // Null means that the action must place no order.
    const char16_t* order;
  } cases[] = {
      {"a buy lot's market closes by a sell", Position("HSIF4", "0", 2, {{"L1", 1, 2, 17000}}, 17010),
       [&] { view_->DoubleClickRow(0, V::kMarketColumn); }, u"A1 HSIF4 HKF 17010 2 0"},
      {"no market price yet closes at 0", Position("HSIF4", "0", 2, {{"L1", 1, 2, 17000}}, DBL_MAX),
       [&] { view_->DoubleClickRow(0, V::kMarketColumn); }, u"A1 HSIF4 HKF 0 2 0"},
      {"OpenPrice does nothing", Position("HSIF4", "0", 2, {{"L1", 1, 2, 17000}}, 17010),
       [&] { view_->DoubleClickRow(0, V::kOpenPriceColumn); }, nullptr},
      {"Qty does nothing", Position("HSIF4", "0", 2, {{"L1", 1, 2, 17000}}, 17010),
       [&] { view_->DoubleClickRow(0, V::kQtyColumn); }, nullptr},
      {"a flat symbol does nothing", Position("HSIF4", "0", 0, {{"L1", 1, 2, 17000}, {"L2", 2, 2, 17000}}, 17010),
       [&] { view_->DoubleClickRow(0, V::kMarketColumn); }, nullptr},
      {"a picked price closes a sell lot by a buy", Position("HSIF4", "0", -3, {{"S1", 2, 3, 12}}, 12.5),
       [&] {
         // Opening the price list notes which lot the row shows at that moment. A price picked
         // later is taken for that lot and not for whatever the row shows by then.
         view_->NotePickListOpened(0);
         CString price(u"12.25");
         // The price travels as a pointer to a local string. That works because SendMessage
         // returns after the message is handled; a posted message would find the string gone. The
         // LPARAM holds the row in its low word and the column in its high word.
         view_->SendMessage(V::kPricePicked, reinterpret_cast<WPARAM>(&price), MAKELPARAM(0, V::kMarketColumn));
       },
       u"A1 HSIF4 HKF 12.25 3 1"},
      {"a picked price for a row that shows another lot", Position("HSIF4", "0", -3, {{"S1", 2, 3, 12}}, 12.5),
       [&] {
         view_->NotePickListOpened(0);
         view_->ShowSummary(Position("HSIF4", "0", -3, {{"S2", 2, 3, 12}}, 12.5));
         // Waits until row 0 shows S2. A pick made earlier could still find S1 there, and the
         // refusal would not be tried.
         Rows();
         view_->PickPrice(0, CString(u"12.25"));
       },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The master gathers orders across cases, so each case starts with an empty record.
    master.orders.clear();
    view_->ShowSummary(c.summary);
    // The flat symbol has two lots and the other cases one, so any row will do; all the actions
    // use row 0.
    ASSERT_GT(Rows(), 0);
    c.act();
    EXPECT_EQ(c.order ? std::vector<std::u16string>{c.order} : std::vector<std::u16string>{}, master.orders);
  }

  // A cover is offered when three things hold together: the lot is a sell, the symbol is a call,
  // and nothing of the lot is covered yet. Each refused row changes one part of the first case.
  struct Cover {
    const char* name;
    const char* flag;
    LotFields lot;
    bool offered;
  } covers[] = {
      {"an uncovered sold call", "1011", {"C1", 2, 1, 1.5, 0}, true},
      {"a covered one", "1011", {"C1", 2, 1, 1.5, 1}, false},
      {"a bought call", "1011", {"C1", 1, 1, 1.5, 0}, false},
      {"a sold put", "1001", {"C1", 2, 1, 1.5, 0}, false},
      {"a future", "0", {"C1", 2, 1, 1.5, 0}, false},
  };
  for (const Cover& c : covers) {
    SCOPED_TRACE(c.name);
    view_->ShowSummary(Position("TCH.C", c.flag, -1, {c.lot}, 1.6));
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(view_->OffersCover(0), c.offered);
  }
  // Without a selected lot the cover command does nothing.
  view_->SendMessage(WM_COMMAND, COpenPositionView::kCreateCoverCommand, 0);
  // The three are the two market closes and the picked price that placed an order. An action that
  // is refused does not even ask for confirmation.
  EXPECT_EQ(responder.requests().size(), 3u) << "only the closes asked";
  SetMasterACC(previous);
}

// The list as a person sees it, in English and in simplified Chinese: three lots of a
// symbol, a long one in profit and a short one at a loss among them.
TEST_F(OpenPositionViewTest, PicturesInEnglishAndSimplifiedChinese) {
  testsupport::TempFolderForTesting folder;
  for (const int language : {0, 2}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    view_->SetLang(language);
    // The market price is set on the summary before it is shown, so the first build of the rows
    // already has a P/L to draw. At 17010 the buy at 17000 gains 10 points, the sell at 16950
    // loses 60 and the buy at 17020 loses 10.
    auto summary = boost::const_pointer_cast<SymbolPositionSummary>(
        Summary("HSIF4", {{"L1", 1, 2, 17000}, {"L2", 2, 1, 16950, 1}, {"L3", 1, 1200, 17020}}));
    auto price = boost::make_shared<SymbolBidAskPrice>();
    price->symbol = "HSIF4";
    price->bid = price->ask = 17010;
    summary->SetProfitlossBidAsk(price);
    view_->ShowSummary(summary);
    ASSERT_EQ(Rows(), 3);
    // Forces the paint now, children included, so that the picture holds the rows and the headings
    // of the language just set.
    view_->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    DocumentHost::Pump();

    const std::string name = language == 0 ? "open_position_list_en_US" : "open_position_list_zh_CN";
    const std::string path = folder.Native(name + ".png");
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(view_->GetSafeHwnd(), path));
    if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
      EXPECT_TRUE(win32::RenderWindowToPngForTesting(view_->GetSafeHwnd(), std::string(kept) + "/" + name + ".png"));
    }
    // The grid is rendered by itself so that the cell rectangles, which are in the grid's
    // coordinates, fit the image.
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(view_->GetGrid().GetSafeHwnd());
    for (int column :
         {COpenPositionView::kSymbolColumn, COpenPositionView::kQtyColumn, COpenPositionView::kProfitLossColumn}) {
      CRect cell;
      view_->GetGrid().GetCellRect(0, column, LVIR_BOUNDS, cell);
      // Any ink in the cell is enough: the check finds a cell left blank and does not depend on
      // the font.
      EXPECT_GT(testsupport::InkInForTesting(image, cell), 0) << "column " << column << " is drawn";
    }
    EXPECT_EQ(view_->GetGrid().GetColumnHeading(COpenPositionView::kProfitLossColumn),
              CString(language == 0 ? u"P/L" : u"盈亏"));
  }
  UseLanguage(0);
}

}  // namespace
}  // namespace account_testing
