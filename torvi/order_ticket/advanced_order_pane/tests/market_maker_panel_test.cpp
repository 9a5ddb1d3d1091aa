// The market-maker panel, signed on to the test broker: its strategy choices before and after
// the server's lists, the legs a strategy uses, the input check, the values it gives the
// order record, and its setting file.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "advanced_order_pane/condition_panel.h"
#include "kit_testing/ui_test_host.h"
#include "order_ticket_test_support.h"
#include "panels/market_maker_order.h"
#include "panels/panel_ids.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/refused_export_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "torviapi/api_trait_manage.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace {

using namespace panel_ids;
using win32::ModalKind;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

// A host that keeps the symbol and exchange a loaded setting file hands the pane.
class PaneHost : public kit_testing::TestHost {
 public:
  std::vector<std::pair<CString, CString>> loaded;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // The panel passes two CString pointers in the parameters. The strings are copied during the
    // call, because the host cannot count on the pointers after it.
    if (message == 10031) {
      loaded.emplace_back(*reinterpret_cast<const CString*>(wParam), *reinterpret_cast<const CString*>(lParam));
    }
    return kit_testing::TestHost::WindowProc(message, wParam, lParam);
  }
};

// Starts each test with the panel in its host on Manual Order, with the broker's own strategies
// applied. Tests that need known numbers then put in lists of their own with GiveLists.
class MarketMakerPanelTest : public order_ticket_test::SignedOnTest {
 protected:
  void SetUp() override {
    // The preview's fair prices are the legs' mean as the broker's walk has them: a step
    // between sign-on and the preview can leave that mean on a half tick, and the price
    // fields round halves to the even tick: the bid one way and the ask the other.
    SignOnStillMarket("A1");
    ASSERT_TRUE(host_.CreateHost(CSize(400, 700)));
    panel_.reset(static_cast<CMarketMakerOrder*>(adv_order_panels::MakePanel(9)));
    ASSERT_NE(nullptr, panel_);
    ASSERT_TRUE(panel_->CreatePanel(adv_order_panels::PanelTemplate(9), &host_));
    // These are the values that come back in a saved file as DecInPremium 0, TicksPerPoint 1 and
    // TickSize 1.
    panel_->SetPriceProperty(0, 1, 1);
    panel_->SetSymbolAndExchange(u"HSIF4", u"HKF");
    panel_->SetAccount(u"A1");
    panel_->InitPanel();
    panel_->ShowWindow(SW_SHOW);
    // The broker's strategies are in the list once their answer has been applied.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Strategies().GetCount() == 3 && Choice(2) == u"Auto Order 12"; }));
    // The right list shows only that the strategies' answer is in. Any other answer still on its
    // way has to land now, or it could replace what a test sets afterwards.
    ASSERT_TRUE(Settled());
  }
  // Gives an empty text for an index past the end, so it can be polled while the list is still
  // being filled.
  CString Choice(int index) {
    CString text;
    if (index < Strategies().GetCount()) Strategies().GetLBText(index, text);
    return text;
  }
  void TearDown() override {
    if (panel_ && panel_->GetSafeHwnd() != nullptr) panel_->DestroyWindow();
    panel_.reset();
    if (host_.GetSafeHwnd() != nullptr) host_.DestroyWindow();
  }
  void* Visitor() { return static_cast<IConditionPanel*>(panel_.get()); }
  ::testing::AssertionResult Settled() { return module_->SettleAnswers(Visitor()); }
  // Looked up at each call, because a test that remakes the panel gets a new combo box and a kept
  // reference would point at the old one.
  CComboBox& Strategies() { return *static_cast<CComboBox*>(panel_->GetDlgItem(kMmStrategyList)); }
  std::vector<CString> Choices() {
    std::vector<CString> texts;
    for (int i = 0; i < Strategies().GetCount(); ++i) {
      CString text;
      Strategies().GetLBText(i, text);
      texts.push_back(text);
    }
    return texts;
  }
  void Choose(int index) {
    // SetCurSel sends no CBN_SELCHANGE of its own, so the panel learns of the choice only through
    // the command that follows.
    Strategies().SetCurSel(index);
    panel_->SendMessage(WM_COMMAND, MAKEWPARAM(kMmStrategyList, CBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(Strategies().GetSafeHwnd()));
    win32::PumpUntilIdleForTesting();
  }
  void Type(UINT id, const char16_t* text) {
    panel_->SetDlgItemText(id, text);
    win32::PumpUntilIdleForTesting();
  }
  void ClickSettle(bool on) {
    // CheckDlgButton changes the mark without a BN_CLICKED, so the click is sent by hand, after
    // the mark, for the handler to find the new state.
    panel_->CheckDlgButton(kMmAutoSettle, on ? BST_CHECKED : BST_UNCHECKED);
    panel_->SendMessage(WM_COMMAND, MAKEWPARAM(kMmAutoSettle, BN_CLICKED),
                        reinterpret_cast<LPARAM>(panel_->GetDlgItem(kMmAutoSettle)->GetSafeHwnd()));
  }
  // The leg list's rows as "symbol/source".
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    CGridWithHdrList& list = panel_->GetLegList();
    for (int row = 0; row < list.GetItemCount(); ++row) {
      const CString symbol = list.GetItemText(row, 2);
      const CString source = list.GetItemText(row, 3);
      rows.push_back(std::string(symbol.GetString(), symbol.GetString() + symbol.GetLength()) + "/" +
                     std::string(source.GetString(), source.GetString() + source.GetLength()));
    }
    return rows;
  }
  // Writes the cells directly, past the add button and its limit on rows, so a test can set up
  // more rows than a strategy allows. An empty last pair makes the row in which the next leg would
  // go.
  void SetRows(const std::vector<std::pair<const char16_t*, const char16_t*>>& rows) {
    CGridWithHdrList& list = panel_->GetLegList();
    list.DeleteAllItems();
    for (const auto& [symbol, source] : rows) {
      const int row = list.InsertItem(list.GetItemCount(), u"");
      list.SetItemText(row, 2, symbol);
      list.SetItemText(row, 3, source);
    }
  }
  // Stands for a click in the leg list: the low word holds the row, so -1 goes as 0xFFFF. On the
  // last row the button can add a row; on an earlier one it deletes.
  LRESULT ClickLegButton(int row) { return panel_->SendMessage(kWmMmLegButton, kMmLegList, MAKELPARAM(row, 1)); }
  // Two strategies and two feeds, as the server gives them.
  void GiveLists() {
    // A feed's second number is the source sent for its name: HKF goes out as 11 and NHK as 12. A
    // strategy has its ID first and then its number of legs, so 7 uses two and 1234 one.
    panel_->ApplyFeeds({{1, 11, "HKF"}, {2, 12, "NHK"}});
    panel_->ApplyStrategies({{7, 2, "two legs"}, {1234, 1, "one leg"}});
  }

  PaneHost host_;
  std::unique_ptr<CMarketMakerOrder> panel_;
};

TEST_F(MarketMakerPanelTest, WithoutTheServersStrategiesTwoStandInAndAnEmptyListChangesNothing) {
  EXPECT_EQ((std::vector<CString>{u"Manual Order", u"Auto Order 3", u"Auto Order 12"}), Choices())
      << "the broker's strategies";
  panel_->DestroyWindow();
  ASSERT_EQ("fail-next-answer: the next MM_STRATEGY_LISTALL is answered with error 8401",
            broker_.server().RunControlLine("fail-next-answer MM_STRATEGY_LISTALL 8401"));
  // The failure is armed before this panel is made, as it is spent on the next strategy request,
  // which has to be this panel's.
  panel_.reset(static_cast<CMarketMakerOrder*>(adv_order_panels::MakePanel(9)));
  ASSERT_TRUE(panel_->CreatePanel(adv_order_panels::PanelTemplate(9), &host_));
  ASSERT_TRUE(Settled());
  EXPECT_EQ((std::vector<CString>{u"Manual Order", u"Auto Order 1", u"Auto Order 2"}), Choices());
  EXPECT_FALSE(panel_->GetDlgItem(kMmLegList)->IsWindowVisible()) << "Manual Order hides the strategy controls";
  panel_->ApplyStrategies({});
  EXPECT_EQ(3u, Choices().size());
}

TEST_F(MarketMakerPanelTest, APanelGoneBeforeItsAnswersHearsNothing) {
  panel_->DestroyWindow();
  panel_.reset(static_cast<CMarketMakerOrder*>(adv_order_panels::MakePanel(9)));
  void* visitor = Visitor();
  panel_.reset();
  // A panel made after it hears its own answers, which come after any to the first.
  panel_.reset(static_cast<CMarketMakerOrder*>(adv_order_panels::MakePanel(9)));
  ASSERT_TRUE(panel_->CreatePanel(adv_order_panels::PanelTemplate(9), &host_));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Choice(2) == u"Auto Order 12"; }));
  // The new panel may be given the old one's address. Settling its answers first keeps them from
  // being counted as the old panel's.
  ASSERT_TRUE(Settled());
  EXPECT_EQ(0u, CAPITraitManage::GetInstance()->GetPendingCountForTesting(visitor));
  EXPECT_EQ(0u, CAPITraitManage::GetInstance()->GetDeliveryCountForTesting(visitor));
}

TEST_F(MarketMakerPanelTest, APreviewAsksForTheStrategysLegsAndShowsTheFairBidAndAsk) {
  Choose(1);  // strategy 3, two legs
  SetRows({{u"HSIF4", u"HKF"}, {u"HHIF4", u"NHK"}, {u"", u""}});
  Type(kMmBidSpreadEdit, u"2");
  Type(kMmAskSpreadEdit, u"3");
  // This request carries 0.75 as 1, as the list of parts below expects, while the panel's own
  // value can hold a fraction: another test reads 0.5 back from it.
  Type(kMmThresholdEdit, u"0.75");
  panel_->SendMessage(WM_COMMAND, MAKEWPARAM(kMmPreview, BN_CLICKED),
                      reinterpret_cast<LPARAM>(panel_->GetDlgItem(kMmPreview)->GetSafeHwnd()));
  ASSERT_TRUE(WaitForSent(1, "MARKET_MAKING_PREVIEW_FAIR_BIDASK") && Settled());
  const std::string sent = LastSent("MARKET_MAKING_PREVIEW_FAIR_BIDASK");
  for (const char* part :
       {"AccountID=\"A1\"", "Symbol=\"HSIF4\"", "StrategyID=\"3\"", "Symbol_1=\"HSIF4\"", "Symbol_1_Src=\"11\"",
        "Symbol_2=\"HHIF4\"", "Symbol_2_Src=\"12\"", "BidSpread=\"2\"", "Threshold=\"1\""}) {
    EXPECT_NE(std::string::npos, sent.find(part)) << part << " in " << sent;
  }
  ASSERT_TRUE(testsupport::PumpUntil([&] { return panel_->GetAskPrice() != 0; }));
  const double bid = panel_->GetBidPrice();
  EXPECT_GT(bid, 0);
  // With a mean m and ticks of 1, the bid is m - 2 and the ask m + 3, so they lie 5 apart whatever
  // the market's prices are.
  EXPECT_DOUBLE_EQ(bid + 5, panel_->GetAskPrice()) << "two ticks below and three above the legs' mean";
  CString shown;
  panel_->GetDlgItemText(kMmAskPriceEdit, shown);
  EXPECT_EQ(-1, shown.Find(u'.')) << "shown in the symbol's decimals";
}

TEST_F(MarketMakerPanelTest, AStrategyKeepsItsLegsAndTheAddButtonOneRowMore) {
  GiveLists();
  EXPECT_EQ((std::vector<CString>{u"Manual Order", u"Auto Order 7", u"Auto Order 1,234"}), Choices());
  EXPECT_EQ(0, Strategies().GetCurSel());

  SetRows({{u"A", u"HKF"}, {u"B", u"HKF"}, {u"C", u"HKF"}, {u"D", u"HKF"}, {u"", u""}});
  Choose(1);
  EXPECT_TRUE(panel_->GetDlgItem(kMmLegList)->IsWindowVisible());
  EXPECT_EQ(7, panel_->GetStrategyID());
  EXPECT_EQ(2, panel_->GetLegsInUse());
  EXPECT_EQ((std::vector<std::string>{"A/HKF", "B/HKF", "/"}), Rows()) << "four rows cut to two and an empty one";

  // The add button adds on the last row only when both its cells are filled, up to one row
  // past the legs in use; only the legs in use are sent.
  SetRows({{u"HSIF4", u"HKF"}, {u"", u""}});
  ClickLegButton(1);
  EXPECT_EQ(2u, Rows().size()) << "an empty last row adds nothing";
  panel_->GetLegList().SetItemText(1, 2, u"HHIF4");
  ClickLegButton(1);
  EXPECT_EQ(2u, Rows().size()) << "a symbol without its source adds nothing";
  panel_->GetLegList().SetItemText(1, 3, u"NHK");
  ClickLegButton(1);
  ASSERT_EQ(3u, Rows().size());
  panel_->GetLegList().SetItemText(2, 2, u"MHIF4");
  panel_->GetLegList().SetItemText(2, 3, u"HKF");
  ClickLegButton(2);
  EXPECT_EQ(3u, Rows().size()) << "three filled rows at most with two legs in use";
  ClickLegButton(-1);
  EXPECT_EQ(3u, Rows().size());
  Type(kMmBidQtyEdit, u"1");
  Type(kMmAskQtyEdit, u"1");
  ASSERT_TRUE(panel_->CheckInput());
  // MHIF4 stands filled in the third row but is left out, since strategy 7 uses two legs.
  EXPECT_EQ((std::vector<std::string>{"HSIF4", "HHIF4"}), panel_->GetLegSymbols());
  EXPECT_EQ((std::vector<int>{11, 12}), panel_->GetLegSources());
}

TEST_F(MarketMakerPanelTest, ADeletedLegIsConfirmedFirst) {
  GiveLists();
  Choose(1);
  SetRows({{u"HSIF4", u"HKF"}, {u"HHIF4", u"HKF"}, {u"", u""}});
  order_ticket_test::ModalScript script;
  // The replies are taken in order: 2 is IDCANCEL, which keeps the row, and 1 is IDOK, which
  // deletes it.
  script.End(2).End(1);
  ClickLegButton(0);
  EXPECT_EQ(3u, Rows().size()) << "kept when not confirmed";
  ClickLegButton(0);
  EXPECT_EQ(0u, script.remaining());
  ASSERT_EQ(2u, script.seen().size());
  EXPECT_NE(std::u16string::npos, script.seen()[0].find(u"Are you sure to delete this item ?"));
  EXPECT_EQ((std::vector<std::string>{"HHIF4/HKF", "/"}), Rows()) << "deleted once confirmed";
}

TEST_F(MarketMakerPanelTest, TheCheckAsksForQuantitiesAndKnownLegs) {
  GiveLists();
  struct Case {
    int strategy_index;
    const char16_t* bid_qty;
    const char16_t* ask_qty;
    std::vector<std::pair<const char16_t*, const char16_t*>> rows;
    bool passes;
    const char16_t* message;  // a part of the one message shown; null for none
  };
  // Manual Order needs a quantity on one side only, so 5 and 0 pass; a strategy needs both, so the
  // same pair fails. With the quantities in order the legs are looked up: NOSUCH is named in the
  // message, an empty symbol leaves nothing after the colon, and small letters are accepted.
  const Case cases[] = {
      {0, u"5", u"0", {}, true, nullptr},
      {0, u"0", u"0", {}, false, u"cover quantity"},
      {1, u"5", u"0", {{u"HSIF4", u"HKF"}, {u"HHIF4", u"HKF"}, {u"", u""}}, false, u"cover quantity"},
      {1, u"5", u"5", {{u"HSIF4", u"HKF"}, {u"NOSUCH", u"HKF"}, {u"", u""}}, false, u"Invalid Symbol! : NOSUCH"},
      {1, u"5", u"5", {{u"", u"HKF"}, {u"HHIF4", u"HKF"}, {u"", u""}}, false, u"Invalid Symbol! : "},
      {1, u"5", u"5", {{u"hsif4", u"HKF"}, {u"HHIF4", u"HKF"}, {u"", u""}}, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    Choose(c.strategy_index);
    if (c.strategy_index != 0) SetRows(c.rows);
    Type(kMmBidPriceEdit, u"25000");
    Type(kMmAskPriceEdit, u"25010");
    Type(kMmBidQtyEdit, c.bid_qty);
    Type(kMmAskQtyEdit, c.ask_qty);
    std::vector<std::u16string> told;
    // Answers every box and keeps its text, so an unexpected second message fails the count
    // instead of waiting for a reply.
    ScopedModalResponder responder([&](const ModalRequest& request) {
      told.push_back(request.text);
      return ModalReply::End(IDOK);
    });
    EXPECT_EQ(c.passes, panel_->CheckInput());
    if (c.message == nullptr) {
      EXPECT_TRUE(told.empty());
    } else {
      ASSERT_EQ(1u, told.size());
      EXPECT_NE(std::u16string::npos, told[0].find(c.message)) << std::string(told[0].begin(), told[0].end());
    }
  }
  EXPECT_EQ("HSIF4/HKF", Rows()[0]) << "a known leg is written as its details' code";
}

TEST_F(MarketMakerPanelTest, TheRecordsValuesFollowTheControlsAndAutoSettleOffClearsTheSettleFields) {
  GiveLists();
  Choose(1);
  SetRows({{u"HSIF4", u"HKF"}, {u"HHIF4", u"NOFEED"}, {u"", u""}});
  // Turned on before the settle fields are filled, since they can be used only while it is on.
  ClickSettle(true);
  EXPECT_TRUE(panel_->GetDlgItem(kMmSettleSymbolEdit)->IsWindowEnabled());
  Type(kMmSettleSymbolEdit, u"HSIF4");
  Type(kMmSettleSpreadEdit, u"3");
  Type(kMmBoundSpreadEdit, u"4");
  static_cast<CComboBox*>(panel_->GetDlgItem(kMmSettleSource1List))->SetCurSel(2);
  Type(kMmAdjustmentEdit, u"0.125");
  Type(kMmBidSpreadEdit, u"-2");
  Type(kMmAskSpread1Edit, u"6");
  Type(kMmMinFairBidEdit, u"1,000");
  Type(kMmThreshold1Edit, u"0.000001");
  Type(kMmExeQtyEdit, u"8");
  Type(kMmAutoRegenEdit, u"9");
  Type(kMmBidQtyEdit, u"1");
  Type(kMmAskQtyEdit, u"2");
  // The check passes with NOFEED in a row, as it does not refuse an unknown source, only an
  // unknown symbol.
  ASSERT_TRUE(panel_->CheckInput());
  EXPECT_EQ((std::vector<int>{11, -1}), panel_->GetLegSources()) << "an unknown source is sent as -1";
  EXPECT_EQ(1, panel_->GetAutoSettle());
  EXPECT_EQ("HSIF4", panel_->GetSettleSymbol());
  // The source is the list position plus one: the first list was left on position 0 and gives 1,
  // the second was put on 2 and gives 3.
  EXPECT_EQ(1, panel_->GetSettleSymbolSrc());
  EXPECT_EQ(3, panel_->GetSettleSymbol1Src());
  EXPECT_EQ(3, panel_->GetSettleSpread());
  EXPECT_EQ(4, panel_->GetSettleBoundSpread());
  EXPECT_DOUBLE_EQ(0.125, panel_->GetAdjustment());
  EXPECT_EQ(-2, panel_->GetBidSpread());
  EXPECT_EQ(6, panel_->GetAskSpread1());
  EXPECT_DOUBLE_EQ(1000, panel_->GetMinFairBid());
  EXPECT_DOUBLE_EQ(0.000001, panel_->GetThreshold1());
  EXPECT_EQ(8, panel_->GetExeQty2Cancel());
  EXPECT_EQ(9, panel_->GetAutoRegen());
  IConditionPanel::FeedNames feeds;
  panel_->FillLegDetails(feeds);
  // Both known feeds are given by source number, although no leg here uses NHK.
  EXPECT_EQ((IConditionPanel::FeedNames{{11, "HKF"}, {12, "NHK"}}), feeds);

  ClickSettle(false);
  EXPECT_FALSE(panel_->GetDlgItem(kMmSettleSymbolEdit)->IsWindowEnabled());
  // The getters follow the box with no new CheckInput: the sources fall to -1, the spreads to 0
  // and the symbol to empty.
  EXPECT_EQ(0, panel_->GetAutoSettle());
  EXPECT_EQ("", panel_->GetSettleSymbol());
  EXPECT_EQ(-1, panel_->GetSettleSymbolSrc());
  EXPECT_EQ(-1, panel_->GetSettleSymbol1Src());
  EXPECT_EQ(0, panel_->GetSettleSpread());
  EXPECT_EQ(0, panel_->GetSettleBoundSpread());

  panel_->ResetPanel();
  EXPECT_EQ(0, panel_->GetStrategyID());
  EXPECT_EQ(0, panel_->GetLegsInUse());
  EXPECT_EQ(0, panel_->GetBidQty());
  EXPECT_TRUE(panel_->GetLegSymbols().empty());
  EXPECT_EQ((std::vector<std::string>{"/"}), Rows());
}

// Runs the save and load paths on files in a temporary folder, with the file dialog answered by a
// path in place of a user.
class MarketMakerFileTest : public MarketMakerPanelTest {
 protected:
  std::string Path(const char* name) { return folder_.path() + "/" + name; }
  static std::u16string Wide(const std::string& text) { return std::u16string(text.begin(), text.end()); }
  // The save or open dialog answers `path`; any other box is told to go and kept.
  void Run(bool save, const std::string& path, std::vector<std::u16string>* told = nullptr) {
    ScopedModalResponder responder([&](const ModalRequest& request) {
      if (request.kind == ModalKind::kSaveFile || request.kind == ModalKind::kOpenFile) {
        return ModalReply::File(Wide(path));
      }
      if (told != nullptr) told->push_back(request.text);
      return ModalReply::End(IDOK);
    });
    if (save) {
      panel_->SaveSetting();
    } else {
      panel_->LoadSetting();
    }
    win32::PumpUntilIdleForTesting();
  }
  static std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  static void Write(const std::string& path, const std::string& bytes) {
    // Binary mode keeps the byte count exact, which the length test depends on. The unnamed stream
    // closes at the end of the statement, so the file is complete before it is loaded.
    std::ofstream(path, std::ios::binary) << bytes;
  }

  testsupport::TempFolderForTesting folder_;
};

TEST_F(MarketMakerFileTest, AManualSetUpWritesItsTenFields) {
  panel_->SetBidPrice(25000);
  Type(kMmBidQtyEdit, u"5");
  Run(true, Path("manual.csv"));
  // Each field is name|value with commas between and none at the end. Prices are written with 15
  // decimals and quantities as whole numbers; strategy 0 has no leg or spread fields.
  EXPECT_EQ(
      "ClientSymbol|HSIF4,ClientSymbolExchange|HKF,DecInPremium|0,TicksPerPoint|1,TickSize|1.000000000000000,"
      "StrategyID|0,BidPrice|25000.000000000000000,BidQty|5,AskPrice|0.000000000000000,AskQty|0",
      Contents(Path("manual.csv")));
}

TEST_F(MarketMakerFileTest, ASetUpSavedWhereNoFileCanBeMadeIsTold) {
  panel_->SetBidPrice(25000);
  testsupport::RefusedExportForTesting refused;
  panel_->SaveSetting();
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(refused.ToldOnce());
}

TEST_F(MarketMakerFileTest, AStrategySetUpComesBackWhole) {
  GiveLists();
  Choose(1);
  SetRows({{u"ABC", u"HKF"}, {u"DEF", u"NHK"}, {u"", u""}});
  Type(kMmBidQtyEdit, u"3");
  Type(kMmAskQtyEdit, u"4");
  Type(kMmBidSpreadEdit, u"2");
  Type(kMmThresholdEdit, u"0.5");
  Type(kMmAutoRegenEdit, u"6");
  Run(true, Path("strategy.csv"));
  const std::string text = Contents(Path("strategy.csv"));
  // Each row's cell is followed by a space, the empty third one too: ABC, space, DEF, space, then
  // one more space for the empty row.
  EXPECT_NE(std::string::npos, text.find(",Symbol|ABC DEF  ,SymbolSource|HKF NHK  ,")) << text;
  EXPECT_NE(std::string::npos, text.find(",SettleSymbol|,SettleSymbolSource|Unknown,")) << text;

  // The panel is emptied and given another symbol first, so the values found afterwards can only
  // have come from the file.
  panel_->ResetPanel();
  panel_->SetSymbolAndExchange(u"HHIF4", u"HKF");
  Type(kMmSettleSymbolEdit, u"KEPT");
  Run(false, Path("strategy.csv"));
  EXPECT_EQ(7, panel_->GetStrategyID());
  EXPECT_EQ((std::vector<std::string>{"ABC/HKF", "DEF/NHK", "/"}), Rows());
  EXPECT_EQ(3, panel_->GetBidQty());
  EXPECT_EQ(4, panel_->GetAskQty());
  EXPECT_EQ(2, panel_->GetBidSpread());
  EXPECT_DOUBLE_EQ(0.5, panel_->GetThreshold());
  EXPECT_EQ(6, panel_->GetAutoRegen());
  ASSERT_EQ(1u, host_.loaded.size());
  EXPECT_EQ(CString(u"HSIF4"), host_.loaded[0].first);
  EXPECT_EQ(CString(u"HKF"), host_.loaded[0].second);
  // The file holds SettleSymbol with no value, and loading it leaves KEPT in the edit. The lambda
  // is run on the spot; without the control the comparison is against an empty text and fails.
  EXPECT_EQ(CString(u"KEPT"), panel_->GetDlgItem(kMmSettleSymbolEdit) ? [&] {
    CString kept;
    panel_->GetDlgItemText(kMmSettleSymbolEdit, kept);
    return kept;
  }() : CString()) << "an empty settle symbol field changes nothing";
}

TEST_F(MarketMakerFileTest, TooLongAFileIsRefusedAndAnUnknownStrategyKeepsTheLegsInUse) {
  GiveLists();
  Choose(2);  // strategy 1,234: one leg
  const std::string fields = "ClientSymbol|HHIF4,StrategyID|99,Symbol|ABC DEF ,BidQty|7";
  // The comma closes BidQty, so the padding spaces do not become part of its value.
  std::string refused = fields + ",";
  // 10240 bytes is the first length refused; the same text one byte shorter, 10239, is read
  // further down.
  refused.resize(10240, ' ');
  Write(Path("long.csv"), refused);
  std::vector<std::u16string> told;
  Run(false, Path("long.csv"), &told);
  ASSERT_EQ(1u, told.size());
  EXPECT_EQ(u"Invalid Market Maker Setting file!", told[0]);
  EXPECT_EQ(0, panel_->GetBidQty());
  EXPECT_TRUE(host_.loaded.empty());

  std::string read = refused;
  read.resize(10239);
  Write(Path("read.csv"), read);
  told.clear();
  Run(false, Path("read.csv"), &told);
  EXPECT_TRUE(told.empty());
  EXPECT_EQ(7, panel_->GetBidQty());
  EXPECT_EQ(1234, panel_->GetStrategyID()) << "strategy 99 is not in the list";
  // The unknown 99 leaves strategy 1,234 chosen with its single leg, so ABC is taken and DEF
  // dropped. The file has no SymbolSource, yet the row has HKF.
  EXPECT_EQ((std::vector<std::string>{"ABC/HKF", "/"}), Rows()) << "one leg in use, one row filled";
  EXPECT_EQ(CString(u"HHIF4"), panel_->GetSymbolText());
}

TEST_F(MarketMakerFileTest, ALoadedFileTakesTheSymbolsOwnPriceGrid) {
  // The file claims 40 decimals and a tick of 0. Were those used, the bid would show more than a
  // bare 1; HSIF4's own details bring 1.23456 down to 1.
  Write(Path("grid.csv"), "ClientSymbol|HSIF4,DecInPremium|40,TicksPerPoint|0,TickSize|0,BidPrice|1.23456");
  Run(false, Path("grid.csv"));
  CString shown;
  panel_->GetDlgItemText(kMmBidPriceEdit, shown);
  EXPECT_EQ(CString(u"1"), shown) << "the symbol's details give no decimals, whatever the file says";
}

}  // namespace
