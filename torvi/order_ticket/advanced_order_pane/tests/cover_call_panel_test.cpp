// The cover-call panel signed on to the test broker as A1, which holds 1,000 TCH shares not
// yet covered: the available quantity it asks for, the quantity it lets the user enter, and
// the cover quantity of the order the pane then sells.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "adv_order_pane_ids.h"
#include "advanced_order_pane/adv_order_dlg.h"
#include "advanced_order_pane/condition_panel.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "kit_testing/ui_test_host.h"
#include "order_ticket_test_support.h"
#include "panels/cover_call_dlg.h"
#include "panels/panel_ids.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "win32/input.h"
#include "win32/ui_test_hooks.h"

namespace {

using namespace panel_ids;

constexpr char kQuery[] = "CLIENT_COVERCALL_QUERYAVAILABLE";

// Puts the panel straight into a bare host window, with no order pane around it, so only the
// panel's own limits and a check set by a test decide what may be entered.
class CoverCallPanelTest : public order_ticket_test::SignedOnTest {
 protected:
  // Signing on comes first because the panel's queries go out under that session. An ASSERT that
  // fails here ends SetUp and skips the test body, but TearDown still runs.
  void SetUp() override {
    SignOn("A1");
    ASSERT_TRUE(host_.CreateHost(CSize(400, 200)));
    panel_.reset(static_cast<CCoverCallDlg*>(adv_order_panels::MakePanel(adv_order_panels::kCoverCallPanel)));
    ASSERT_NE(nullptr, panel_);
    ASSERT_TRUE(panel_->CreatePanel(adv_order_panels::PanelTemplate(adv_order_panels::kCoverCallPanel), &host_));
    panel_->ShowWindow(SW_SHOW);
    win32::PumpUntilIdleForTesting();
  }
  // Takes the child window down before its object and its host. Each step is guarded because SetUp
  // may have stopped before making the panel or a window.
  void TearDown() override {
    if (panel_ && panel_->GetSafeHwnd() != nullptr) panel_->DestroyWindow();
    panel_.reset();
    if (host_.GetSafeHwnd() != nullptr) host_.DestroyWindow();
  }
  // The cast to IConditionPanel comes before the one to void*, since a base part can lie at
  // another address than the whole object and a void* is matched by address alone.
  void* Visitor() { return static_cast<IConditionPanel*>(panel_.get()); }
  // Every answer to the panel has been delivered and applied.
  ::testing::AssertionResult Settled() { return module_->SettleAnswers(Visitor()); }
  // Asks, and waits until the broker has had the `asked`th query and its answer is applied.
  bool AskAndWait(const char16_t* symbol, int asked = 1) {
    panel_->SetSymbol(symbol);
    // The count covers the whole test, not this call. Waiting for the broker to have the query
    // comes first, so that the settling which follows has its answer to deal with.
    return WaitForSent(asked, kQuery) && Settled();
  }
  // Replaces the whole text in one change, so 1001 is judged as one number and not digit by digit.
  // The pumping lets any reset of the entry happen before the caller reads it.
  void TypeQty(const char16_t* text) {
    CWnd* edit = panel_->GetDlgItem(kCoverCallQtyEdit);
    edit->SetFocus();
    edit->SetWindowText(text);
    win32::PumpUntilIdleForTesting();
  }
  CString Text(UINT id) {
    CString text;
    panel_->GetDlgItemText(id, text);
    return text;
  }
  void ClickRefresh() {
    CWnd* button = panel_->GetDlgItem(kCoverCallRefresh);
    CRect rect;
    button->GetClientRect(&rect);
    win32::ClickForTesting(button->GetSafeHwnd(), rect.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }

  kit_testing::TestHost host_;
  std::unique_ptr<CCoverCallDlg> panel_;
};

TEST_F(CoverCallPanelTest, TheAnsweredQuantityBoundsTheEntryAndAboveItTheEntryGoesBackToZero) {
  EXPECT_EQ(CString(u"0"), Text(kCoverCallQtyEdit));
  ASSERT_TRUE(AskAndWait(u"TCH300C4"));
  EXPECT_EQ(1000, panel_->GetAvailableQty());
  EXPECT_NE(-1, Text(kCoverCallLabel).Find(u"1000"));
  // No account is given to the panel in this fixture, so the A1 here comes from the sign-on.
  EXPECT_NE(std::string::npos, LastSent(kQuery).find("AccountID=\"A1\""));
  EXPECT_NE(std::string::npos, LastSent(kQuery).find("Symbol=\"TCH300C4\""));

  TypeQty(u"1000");
  // GetMaxQty gives the quantity entered and accepted, not the limit: a later test reads 40 from
  // it while 1000 are available.
  EXPECT_EQ(1000, panel_->GetMaxQty());
  {
    order_ticket_test::ModalScript script;
    script.End(IDOK);
    TypeQty(u"1001");
    // Putting the entry back to 0 changes the edit again; a single box shows that this second
    // change is not refused in its turn.
    ASSERT_EQ(1u, script.seen().size());
    EXPECT_NE(std::u16string::npos, script.seen()[0].find(u"may not exceed the available quantity"));
  }
  EXPECT_EQ(CString(u"0"), Text(kCoverCallQtyEdit));
  EXPECT_EQ(0, panel_->GetMaxQty());
}

TEST_F(CoverCallPanelTest, WithNothingAvailableAnyQuantityIsRefused) {
  ASSERT_TRUE(AskAndWait(u"HSIF4"));
  EXPECT_EQ(0, panel_->GetAvailableQty());
  order_ticket_test::ModalScript script;
  script.End(IDOK);
  TypeQty(u"1");
  EXPECT_EQ(0u, script.remaining());
  EXPECT_EQ(CString(u"0"), Text(kCoverCallQtyEdit));
}

TEST_F(CoverCallPanelTest, AnAnswerForASymbolTheUserHasLeftIsDropped) {
  ASSERT_TRUE(AskAndWait(u"TCH300C4"));
  ASSERT_EQ(1000, panel_->GetAvailableQty());
  panel_->ClearSymbol();
  EXPECT_EQ(0, panel_->GetAvailableQty());
  // Asked for, then left for a symbol of no holding before either answer is applied.
  panel_->SetSymbol(u"TCH300C4");
  // The third query: 1 was the first TCH300C4, 2 the one just asked without waiting, 3 this HSIF4.
  // Were the answer to the second applied after it, 1000 would stand against a symbol with no
  // holding.
  ASSERT_TRUE(AskAndWait(u"HSIF4", 3));
  EXPECT_EQ(0, panel_->GetAvailableQty());
  EXPECT_EQ(CString(u"HSIF4"), panel_->GetQuerySymbol());
}

TEST_F(CoverCallPanelTest, AnErrorAnswerChangesNothing) {
  ASSERT_TRUE(AskAndWait(u"TCH300C4"));
  // An applied answer sets the entry to 0, so a 40 still there at the end shows that the error
  // answer did not touch it.
  TypeQty(u"40");
  ASSERT_EQ("fail-next-answer: the next CLIENT_COVERCALL_QUERYAVAILABLE is answered with error 8401",
            broker_.server().RunControlLine("fail-next-answer CLIENT_COVERCALL_QUERYAVAILABLE 8401"));
  ClickRefresh();
  ASSERT_TRUE(WaitForSent(2, kQuery) && Settled());
  EXPECT_EQ(1000, panel_->GetAvailableQty());
  EXPECT_EQ(40, panel_->GetMaxQty());
}

TEST_F(CoverCallPanelTest, RefreshAsksAgainOnlyForAKnownSymbol) {
  ClickRefresh();
  ASSERT_TRUE(Settled());
  EXPECT_EQ(0, Sent(kQuery)) << "no symbol, nothing asked";
  ASSERT_TRUE(AskAndWait(u"TCH300C4"));
  // Without a quantity typed first, the 0 checked at the end would prove nothing.
  TypeQty(u"12");
  ClickRefresh();
  ASSERT_TRUE(WaitForSent(2, kQuery) && Settled());
  EXPECT_EQ(CString(u"0"), Text(kCoverCallQtyEdit)) << "every answer puts the entry back to 0";
}

TEST_F(CoverCallPanelTest, ASymbolTooLongForTheRecordIsNotAsked) {
  panel_->SetSymbol(CString(u'A', 50));
  // AskAndWait would not do here: it waits for a query that is not going to be sent.
  ASSERT_TRUE(Settled());
  EXPECT_EQ(0, Sent(kQuery));
  EXPECT_EQ(0, panel_->GetAvailableQty());
}

TEST_F(CoverCallPanelTest, ALanguageChangeResetsTheEntryAndAQtyCheckCanRefuse) {
  ASSERT_TRUE(AskAndWait(u"TCH300C4"));
  TypeQty(u"7");
  {
    order_ticket_test::UiLanguage language(order_ticket_test::kSimplifiedChinese);
    panel_->SetLang(order_ticket_test::kSimplifiedChinese);
    EXPECT_EQ(CString(u"0"), Text(kCoverCallQtyEdit));
    EXPECT_EQ(CString(u"数量(最多 1000):"), Text(kCoverCallLabel));
    EXPECT_EQ(CString(u"备兑认购"), Text(kCoverCallGroup));
  }
  // Starting at -1 tells a check that was never called from one that was given 0.
  int asked_available = -1;
  int asked_quantity = -1;
  // The check's limit of 10 lies far below the 1000 available, so a refusal of 11 can only be the
  // check's.
  panel_->SetQtyCheck([&](int available, int quantity) {
    asked_available = available;
    asked_quantity = quantity;
    return quantity <= 10;
  });
  order_ticket_test::ModalScript script;  // the check's refusal shows nothing of the panel's own
  TypeQty(u"10");
  EXPECT_EQ(10, panel_->GetMaxQty());
  TypeQty(u"11");
  EXPECT_EQ(1000, asked_available);
  EXPECT_EQ(0, panel_->GetMaxQty());
  // Typing 11 calls the check with 11, which it refuses; the entry then goes to 0 and the check is
  // called again with 0, which passes as 0 <= 10.
  EXPECT_EQ(0, asked_quantity) << "the entry went back to 0, which the check saw last";
}

// The pane in covered-call mode: the panel follows its symbol and the sold order carries the
// entered cover quantity.
class CoverCallPaneTest : public order_ticket_test::SignedOnTest {
 protected:
  void SetUp() override {
    SignOn("A1");
    CConfigData::GetInstance()->SetCheckConfirm(0);
    CConfigData::GetInstance()->SetOrderCom(0);
    ASSERT_TRUE(host_.CreateHost(CSize(700, 760)));
    pane_ = new CADVOrderDlg;
    ASSERT_TRUE(pane_->Create(u"", &host_, WS_CHILD | WS_VISIBLE, 41550));
    pane_->InitClientProductDialog();
    pane_->SetCoverCallMode(2);
    win32::PumpUntilIdleForTesting();
  }
  void TearDown() override {
    if (pane_ != nullptr && pane_->GetSafeHwnd() != nullptr) pane_->DestroyWindow();
    if (host_.GetSafeHwnd() != nullptr) host_.DestroyWindow();
  }

  order_ticket_test::RecordingReflector reflector_;
  kit_testing::TestHost host_;
  CADVOrderDlg* pane_ = nullptr;
};

TEST_F(CoverCallPaneTest, ASoldCallCarriesTheCoverQuantityWithinTheAvailable) {
  auto* panel = dynamic_cast<CCoverCallDlg*>(pane_->GetCoverCallPanel());
  ASSERT_NE(nullptr, panel) << "the module's own panel";
  pane_->SetAccountSymbolPrice(u"A1", u"TCH300C4", 6.4);
  // Only the pane is given the symbol, so 1000 in the panel shows that the pane passed it on.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return panel->GetAvailableQty() == 1000; }));
  win32::PumpUntilIdleForTesting();
  pane_->GetDlgItem(adv_order_ids::kQtyEdit)->SetWindowText(u"100");
  win32::PumpUntilIdleForTesting();
  CWnd* edit = panel->GetDlgItem(kCoverCallQtyEdit);
  {
    order_ticket_test::ModalScript script;
    script.End(IDOK);
    edit->SetWindowText(u"1200");
    win32::PumpUntilIdleForTesting();
    EXPECT_EQ(0u, script.remaining()) << "above the available quantity";
  }
  EXPECT_EQ(0, panel->GetMaxQty());
  // The pane's own check: no more cover than the order's quantity.
  {
    order_ticket_test::ModalScript script;
    script.End(IDOK);
    // 101 is well within the 1000 available, so only the pane's comparison with the order's 100
    // can refuse it.
    edit->SetWindowText(u"101");
    win32::PumpUntilIdleForTesting();
    EXPECT_EQ(0u, script.remaining()) << "above the order's quantity";
  }
  EXPECT_EQ(0, panel->GetMaxQty());
  edit->SetWindowText(u"80");
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(80, panel->GetMaxQty());

  // Answers a box the sale may bring up; whether one came is not checked.
  order_ticket_test::ModalScript script;
  script.End(IDOK);
  pane_->GetDlgItem(adv_order_ids::kSellButton)->SendMessage(BM_CLICK, 0, 0);
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(WaitForSent(1, "CLIENT_ORDER_REQUESTCREATE")) << "the order went";
  const std::string sent = LastSent("CLIENT_ORDER_REQUESTCREATE");
  EXPECT_NE(std::string::npos, sent.find("CoverQty=\"80\"")) << sent;
  EXPECT_NE(std::string::npos, sent.find("Symbol=\"TCH300C4\"")) << sent;
}

TEST_F(CoverCallPaneTest, PicturesOfThePanelInThePaneInEnglishAndSimplifiedChinese) {
  auto* panel = dynamic_cast<CCoverCallDlg*>(pane_->GetCoverCallPanel());
  ASSERT_NE(nullptr, panel);
  pane_->SetAccountSymbolPrice(u"A1", u"TCH300C4", 6.4);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return panel->GetAvailableQty() == 1000; }));
  struct Language {
    int number;
    const char* suffix;
    const char16_t* label;
  };
  const Language languages[] = {{order_ticket_test::kEnglish, "en", u"Qty(Max 1000):"},
                                {order_ticket_test::kSimplifiedChinese, "zh_CN", u"数量(最多 1000):"}};
  for (const Language& language : languages) {
    order_ticket_test::UiLanguage scope(language.number);
    CConfigData::GetInstance()->SetLangue(language.number);
    pane_->SetLang(language.number);
    win32::PumpUntilIdleForTesting();
    CString label;
    panel->GetDlgItemText(kCoverCallLabel, label);
    EXPECT_EQ(CString(language.label), label);
    CRect rect;
    panel->GetWindowRect(&rect);
    pane_->ScreenToClient(&rect);
    const int ink = order_ticket_test::InkPixels(pane_->GetSafeHwnd(), rect);
    // A low floor that only tells a painted panel from a blank one; the picture written next is
    // for the eye.
    EXPECT_GT(ink, 50) << language.suffix;
    order_ticket_test::WritePng(pane_->GetSafeHwnd(), std::string("cover_call_panel_") + language.suffix);
  }
  // The configuration is one shared object that outlives the test, so tests after this one would
  // otherwise start in Chinese.
  CConfigData::GetInstance()->SetLangue(order_ticket_test::kEnglish);
}

}  // namespace
