// The advanced order pane as its host drives it: fills under the keep boxes, the clearing
// after an order reply, the saved state, cover-call mode and the zoom commands.
#include <gtest/gtest.h>

#include <map>

#include "adv_order_pane_ids.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "order_ticket_test_support.h"
#include "pane_test_support.h"
#include "win32/ui_test_hooks.h"

namespace pane_test {
namespace {

using namespace adv_order_ids;

constexpr UINT kWmOrderReply = 6357;

class HostTest : public PaneTest {
 protected:
  std::map<UINT, CRect> ChildRects() const {
    std::map<UINT, CRect> rects;
    for (CWnd* child = pane_->GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
      CRect rect;
      child->GetWindowRect(&rect);
      pane_->ScreenToClient(&rect);
      rects[static_cast<UINT>(child->GetDlgCtrlID())] = rect;
    }
    return rects;
  }
  CRect PaneRect() const {
    CRect rect;
    pane_->GetWindowRect(&rect);
    return rect;
  }
};

TEST_F(HostTest, AFillUnderKeepSymbolTakesOnlyThePriceOfTheKeptSymbol) {
  ASSERT_TRUE(MakePane());
  pane_->SetAccountSymbolPrice(u"A1", u"HSIF4", 25000);
  EXPECT_EQ(CString(u"HSIF4"), Text(kSymbolEdit));
  EXPECT_EQ(25000, pane_->GetPrice());
  EXPECT_TRUE(pane_->IsFilledByHost());
  EXPECT_TRUE(pane_->IsDetailsRequested());
  pane_->ResetExternalSetFlags();
  EXPECT_FALSE(pane_->IsFilledByHost());

  Click(kKeepSymbol);
  ASSERT_TRUE(Checked(kKeepSymbol));
  pane_->SetAccountSymbolPrice(u"A1", u"HHIF4", 9800);
  EXPECT_EQ(CString(u"HSIF4"), Text(kSymbolEdit)) << "the kept symbol stays";
  EXPECT_EQ(25000, pane_->GetPrice()) << "another symbol's price is not taken";
  pane_->SetAccountSymbolPrice(u"A1", u"HSIF4", 25010);
  EXPECT_EQ(25010, pane_->GetPrice()) << "the kept symbol's new price is";
  EXPECT_EQ(CString(u"HSIF4"), pane_->GetSymbolText());
}

TEST_F(HostTest, ThePlaceholderAccountLeavesTheAccountText) {
  ASSERT_TRUE(MakePane());
  pane_->SetAccountSymbol(u"A2", u"HSIF4");
  const CString account = Text(kAccountEdit);
  EXPECT_NE(CString(), account);
  pane_->SetAccountSymbol(u"ACCOUNNT ID", u"HHIF4");
  EXPECT_EQ(CString(), Text(kAccountEdit)) << "cleared by the fill, not replaced by the placeholder";
  EXPECT_EQ(CString(u"HHIF4"), Text(kSymbolEdit)) << "the rest of the fill is taken";
}

TEST_F(HostTest, AnOrderReplyClearsTheTicketButWhatTheKeepBoxesHold) {
  ASSERT_TRUE(MakePane());
  pane_->SetAccountSymbolPrice(u"A1", u"HSIF4", 25000);
  pane_->SetQuantity(7);
  EXPECT_EQ(7, pane_->GetQty());
  Click(kKeepQty);
  pane_->SendMessage(kWmOrderReply, 0, 0);
  EXPECT_EQ(7, pane_->GetQty()) << "kept";
  EXPECT_EQ(CString(), Text(kSymbolEdit));
  EXPECT_EQ(0, pane_->GetPrice());
  Click(kKeepQty);
  pane_->SendMessage(kWmOrderReply, 0, 0);
  EXPECT_EQ(CConfigData::GetInstance()->GetMinQty(), pane_->GetQty());
}

TEST_F(HostTest, TheSavedStateComesBackWithItsSymbolKeepBoxAndZoom) {
  ASSERT_TRUE(MakePane(40002));
  Type(kSymbolEdit, u"HSIF4");
  Click(kKeepSymbol);
  pane_->SetSeedDialogBind("seed-7");
  pane_->SendMessage(WM_COMMAND, kZoomOut, 0);
  ASSERT_TRUE(pane_->IsZoomedOut());
  ASSERT_TRUE(pane_->SaveState());
  pane_->DestroyWindow();
  pane_ = nullptr;

  ASSERT_TRUE(MakePane(40002));
  pane_->LoadState();
  EXPECT_EQ(CString(u"HSIF4"), Text(kSymbolEdit));
  EXPECT_TRUE(Checked(kKeepSymbol));
  EXPECT_FALSE(Enabled(kSymbolEdit));
  EXPECT_TRUE(pane_->IsZoomedOut());
  EXPECT_TRUE(pane_->IsSeedDialogBind("seed-7"));
  EXPECT_FALSE(pane_->IsSeedDialogBind("seed-8"));
}

TEST_F(HostTest, ASavedSymbolNoLongerKnownIsRefusedAtRestore) {
  ASSERT_TRUE(MakePane(40003));
  // A symbol of an earlier day, in the edit as the pane saves it.
  pane_->GetDlgItem(kSymbolEdit)->SetWindowText(u"OLDF4");
  ASSERT_TRUE(pane_->SaveState());
  pane_->DestroyWindow();
  pane_ = nullptr;

  ASSERT_TRUE(MakePane(40003));
  order_ticket_test::ModalScript script;
  script.End(IDOK);
  pane_->LoadState();
  EXPECT_EQ(0u, script.remaining());
  ASSERT_EQ(1u, script.seen().size());
  EXPECT_NE(std::u16string::npos, script.seen()[0].find(u"Invalid Symbol!"));
  EXPECT_EQ(CString(), Text(kSymbolEdit));
}

TEST_F(HostTest, APaneAboveId41549ComesBackInCoverCallModeWithoutBuy) {
  ASSERT_TRUE(MakePane(41550));
  pane_->LoadState();
  EXPECT_TRUE(pane_->IsCoverCallMode());
  EXPECT_FALSE(Visible(kBuyButton));
  EXPECT_TRUE(Visible(kSellButton));
  EXPECT_FALSE(Visible(kKeepKind));
  ASSERT_NE(nullptr, ScopedFakePanels::Made(adv_order_panels::kCoverCallPanel));
  EXPECT_TRUE(ScopedFakePanels::Made(adv_order_panels::kCoverCallPanel)->IsWindowVisible());
  EXPECT_EQ(IAdvOrderPane::kOptionsType, pane_->GetFuturesOptionsType());

  order_ticket_test::ModalScript script;
  script.End(IDOK);
  Type(kSymbolEdit, u"HSIF4");
  EXPECT_EQ(0u, script.remaining()) << "a future is no covered call";
  EXPECT_EQ(CString(), Text(kSymbolEdit));
  Type(kSymbolEdit, u"HCC400C4");
  EXPECT_EQ(CString(u"HCC400C4"), Text(kSymbolEdit));

  pane_->DestroyWindow();
  ASSERT_TRUE(MakePane(41549));
  pane_->LoadState();
  EXPECT_FALSE(pane_->IsCoverCallMode()) << "41549 is a plain pane";
}

TEST_F(HostTest, ZoomingOutAndBackRestoresTheRecordedLayout) {
  ASSERT_TRUE(MakePane());
  Type(kSymbolEdit, u"HSIF4");
  const std::map<UINT, CRect> before = ChildRects();
  const CRect frame = PaneRect();
  pane_->SendMessage(WM_COMMAND, kZoomOut, 0);
  EXPECT_TRUE(pane_->IsZoomedOut());
  EXPECT_EQ(CSize(396, 305), PaneRect().Size());
  EXPECT_EQ(frame.TopLeft(), PaneRect().TopLeft());
  EXPECT_NE(before, ChildRects());
  pane_->SendMessage(WM_COMMAND, kZoomOut, 0);
  EXPECT_TRUE(pane_->IsZoomedOut()) << "the current state again does nothing";
  pane_->SendMessage(WM_COMMAND, kZoomNormal, 0);
  EXPECT_FALSE(pane_->IsZoomedOut());
  EXPECT_EQ(before, ChildRects());
  EXPECT_EQ(frame, PaneRect());
}

}  // namespace
}  // namespace pane_test

namespace pane_test {
namespace {

TEST_F(HostTest, PicturesOfThePaneNormalAndZoomedOut) {
  using order_ticket_test::WritePng;
  ASSERT_TRUE(MakePane());
  pane_->SetAccountSymbolPrice(u"A1", u"HSIF4", 25012);
  pane_->SetQuantity(3);
  win32::PumpUntilIdleForTesting();
  WritePng(pane_->GetSafeHwnd(), "adv_order_pane_en");
  pane_->SendMessage(WM_COMMAND, adv_order_ids::kZoomOut, 0);
  win32::PumpUntilIdleForTesting();
  WritePng(pane_->GetSafeHwnd(), "adv_order_pane_zoomed_en");
  pane_->SendMessage(WM_COMMAND, adv_order_ids::kZoomNormal, 0);
  {
    order_ticket_test::UiLanguage traditional(order_ticket_test::kTraditionalChinese);
    CConfigData::GetInstance()->SetLangue(order_ticket_test::kTraditionalChinese);
    pane_->SetLang(order_ticket_test::kTraditionalChinese);
    win32::PumpUntilIdleForTesting();
    WritePng(pane_->GetSafeHwnd(), "adv_order_pane_zh_TW");
    EXPECT_NE(CString(u"Normal Order"), Text(adv_order_ids::kKindCombo)) << "the kind list follows the language";
    pane_->SendMessage(WM_COMMAND, adv_order_ids::kZoomOut, 0);
    win32::PumpUntilIdleForTesting();
    WritePng(pane_->GetSafeHwnd(), "adv_order_pane_zoomed_zh_TW");
    pane_->SendMessage(WM_COMMAND, adv_order_ids::kZoomNormal, 0);
  }
  CConfigData::GetInstance()->SetLangue(order_ticket_test::kEnglish);
  pane_->SetLang(order_ticket_test::kEnglish);
}

}  // namespace
}  // namespace pane_test
