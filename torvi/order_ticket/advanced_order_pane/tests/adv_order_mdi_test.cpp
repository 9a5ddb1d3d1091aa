// The advanced order pane as a tabbed MDI document: once initialised, its MDI child sizes
// itself to the pane's arrangement, the lower row (Reset, BUY, SELL) stays inside it, and the
// pane follows the child as condition panels open and close.
#include <gtest/gtest.h>

#include <algorithm>

#include "adv_order_pane_ids.h"
#include "config_store/config_data.h"
#include "mfc/afxcontrolbars.h"
#include "order_ticket_test_support.h"
#include "pane_test_support.h"
#include "panels/panel_ids.h"
#include "win32/ui_test_hooks.h"

namespace pane_test {
namespace {

using namespace adv_order_ids;

// A main MDI frame with docking on every side, as the terminal's.
class MdiFrame : public CMDIFrameWndEx {
 protected:
  int OnCreate(LPCREATESTRUCT create) {
    if (CMDIFrameWndEx::OnCreate(create) == -1) return -1;
    EnableDocking(CBRS_ALIGN_ANY);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MdiFrame, CMDIFrameWndEx)
  ON_WM_CREATE()
END_MESSAGE_MAP()

class MdiTest : public PaneTest {
 protected:
  void SetUp() override {
    PaneTest::SetUp();
    CConfigData::GetInstance()->SetUIStyle(1);
    frame_ = new MdiFrame;
    app_.m_pMainWnd = frame_;
    ASSERT_TRUE(frame_->Create(nullptr, u"Frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1000, 700)));
    frame_->ShowWindow(SW_SHOW);
  }
  void TearDown() override {
    PaneTest::TearDown();
    app_.m_pMainWnd = nullptr;
    CConfigData::GetInstance()->SetUIStyle(0);
  }

  CWinAppEx app_;
  MdiFrame* frame_ = nullptr;
};

TEST_F(MdiTest, TheMdiChildSizesItselfToHoldTheLowerRow) {
  pane_ = new RecordingPane;
  ASSERT_TRUE(pane_->Create(u"Advanced Order", frame_, 0x46004141, 41501));
  pane_->InitClientProductDialog();
  pane_->ConvertToTabbedDocument(TRUE);
  auto* child = DYNAMIC_DOWNCAST(CMDIChildWndEx, pane_->GetParent());
  ASSERT_NE(nullptr, child) << "the pane became a tabbed document";
  child->MoveWindow(0, 0, 150, 120);  // smaller than the pane, so the posted sizing must grow it
  win32::PumpUntilIdleForTesting();

  CRect client;
  pane_->GetClientRect(&client);
  int lowest = 0;
  for (UINT id : {kConfirmCheck, kResetButton, kBuyButton, kSellButton, kKeepPrice}) {
    ASSERT_TRUE(Visible(id)) << id;
    CRect item;
    pane_->GetDlgItem(id)->GetWindowRect(&item);
    pane_->ScreenToClient(&item);
    EXPECT_LE(item.bottom, client.bottom) << id << " is cut off at the bottom";
    EXPECT_LE(item.right, client.right) << id << " is cut off at the right";
    lowest = std::max(lowest, static_cast<int>(item.bottom));
  }
  CRect keep;
  pane_->GetDlgItem(kKeepPrice)->GetWindowRect(&keep);
  pane_->ScreenToClient(&keep);
  EXPECT_EQ(keep.right + 10, client.right) << "10 right of the keep-price box";
  EXPECT_EQ(lowest + 20, client.bottom) << "20 below the lowest of the lower row";
}

// The coloured pixels (the faces of BUY and SELL; the pane is grey) of the control's place in
// the pane, as the screen shows them.
int FacePixels(CWnd& pane, UINT id) {
  CRect item;
  pane.GetDlgItem(id)->GetWindowRect(&item);
  pane.ScreenToClient(&item);
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(pane.GetSafeHwnd());
  int face = 0;
  for (int y = item.top; y < item.bottom; ++y) {
    for (int x = item.left; x < item.right; ++x) {
      const COLORREF pixel = image.PixelAt(x, y);
      if (pixel == CLR_INVALID) continue;
      const int red = GetRValue(pixel), green = GetGValue(pixel), blue = GetBValue(pixel);
      if (std::max({red, green, blue}) - std::min({red, green, blue}) > 60) ++face;
    }
  }
  return face;
}

TEST_F(MdiTest, ThePaneShrinksWithItsChildAndShowsTheLowerRowWhenAConditionPanelCloses) {
  for (const order_ticket_test::PictureLanguage& language : order_ticket_test::kPictureLanguages) {
    SCOPED_TRACE(language.suffix);
    order_ticket_test::UiLanguage scope(language.number);
    pane_ = new RecordingPane;
    ASSERT_TRUE(pane_->Create(u"Advanced Order", frame_, 0x46004141, 41501));
    pane_->InitClientProductDialog();
    pane_->ConvertToTabbedDocument(TRUE);
    win32::PumpUntilIdleForTesting();
    Type(kSymbolEdit, u"HSIF4");
    for (int kind : {4, 1, 3, 5}) {
      SCOPED_TRACE("kind " + std::to_string(kind));
      SelectKind(kind);
      win32::PumpUntilIdleForTesting();
      ASSERT_GT(FacePixels(*pane_, kSellButton) + FacePixels(*pane_, kBuyButton), 200) << "with the panel";
      SelectKind(0);
      win32::PumpUntilIdleForTesting();
      for (UINT id : {kBuyButton, kSellButton}) {
        ASSERT_TRUE(Visible(id)) << id;
        EXPECT_GT(FacePixels(*pane_, id), 200) << id << " lies below the pane, which shrank twice";
      }
    }
    order_ticket_test::WritePng(pane_->GetSafeHwnd(), std::string("adv_order_mdi_after_panels_") + language.suffix);
    // The child goes with the pane in it, as a closed document does.
    pane_->GetParent()->DestroyWindow();
    pane_ = nullptr;
    win32::PumpUntilIdleForTesting();
  }
}

}  // namespace
}  // namespace pane_test
