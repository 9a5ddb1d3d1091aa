// The ribbon's elements draw their texts through the virtual DrawRibbonText, so that an
// element of a derived class (a window list's item that shows "&" as it stands, say) draws
// them its own way: a button, a status bar pane and an edit's label each reach the override
// with their own text.
#include <gmock/gmock.h>

#include <vector>

#include "ribbon_host.h"

namespace mfc_test {
namespace {

using testing::Contains;

template <class Element>
class TextRecording : public Element {
 public:
  using Element::Element;

  int DrawRibbonText(CDC* pDC, const CString& strText, CRect rectText, UINT uiDTFlags,
                     COLORREF clrText = static_cast<COLORREF>(-1)) override {
    drawn.push_back(strText);
    return Element::DrawRibbonText(pDC, strText, rectText, uiDTFlags | DT_NOPREFIX, clrText);
  }

  std::vector<CString> drawn;
};

class RibbonDrawTextTest : public MfcTest {
 protected:
  void TearDown() override {
    if (host.GetSafeHwnd()) host.DestroyWindow();
    CMFCVisualManager::DestroyInstance();
    MfcTest::TearDown();
  }

  RibbonHost& host = *new RibbonHost;
};

TEST_F(RibbonDrawTextTest, ButtonsStatusPanesAndEditLabelsDrawTheirTextsThroughTheOverride) {
  host.Create(true);
  ASSERT_FALSE(HasFatalFailure());
  CMFCRibbonPanel* panel = host.ribbon.AddCategory(u"View", 0, 0)->AddPanel(u"Windows");
  auto* button = new TextRecording<CMFCRibbonButton>(kCmdOrders, u"1 A&B Orders");
  panel->Add(button);
  auto* edit = new TextRecording<CMFCRibbonEdit>(kCmdQty, 60, u"Qty: ");
  panel->Add(edit);
  auto* pane = new TextRecording<CMFCRibbonStatusBarPane>(kCmdNotice, u"Server: connected", TRUE);
  host.status.AddElement(pane, u"Server");
  host.ribbon.RecalcLayout();
  host.RecalcLayout();

  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  CBitmap bitmap;
  bitmap.CreateBitmap(800, 400, 1, 32, nullptr);
  CBitmap* old = dc.SelectObject(&bitmap);
  for (CMFCRibbonBaseElement* element :
       {static_cast<CMFCRibbonBaseElement*>(button), static_cast<CMFCRibbonBaseElement*>(edit),
        static_cast<CMFCRibbonBaseElement*>(pane)}) {
    ASSERT_FALSE(element->GetRect().IsRectEmpty());
    element->OnDraw(&dc);
  }
  dc.SelectObject(old);

  EXPECT_THAT(button->drawn, Contains(CString(u"1 A&B Orders")));
  EXPECT_THAT(edit->drawn, Contains(CString(u"Qty: ")));
  EXPECT_THAT(pane->drawn, Contains(CString(u"Server: connected")));
}

// A checked line of a pop-up menu (a Windows menu item whose pane shows) draws a tick where
// an unchecked one draws its image: a few dark strokes, never a filled square.
TEST(RibbonMenuCheckTest, ACheckedMenuLineDrawsATickInItsImagePlace) {
  CMFCRibbonButton line(kCmdOrders, u"Order History");
  line.SetMenuMode(TRUE);
  line.SetRect(CRect(0, 0, 200, 22));
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  CBitmap bitmap;
  bitmap.CreateBitmap(200, 22, 1, 32, nullptr);
  CBitmap* old = dc.SelectObject(&bitmap);
  const auto dark_pixels = [&] {
    int dark = 0;
    for (int y = 0; y < 22; ++y) {
      for (int x = 0; x < 24; ++x) {
        const COLORREF pixel = dc.GetPixel(x, y);
        dark += GetRValue(pixel) < 80 && GetGValue(pixel) < 80 && GetBValue(pixel) < 80;
      }
    }
    return dark;
  };
  line.OnDraw(&dc);
  EXPECT_EQ(dark_pixels(), 0) << "an unchecked line without an image draws nothing there";
  // As the frame's update handler checks it.
  CMFCRibbonCmdUI update;
  update.m_pUpdated = &line;
  update.SetCheck(1);
  line.OnDraw(&dc);
  const int tick = dark_pixels();
  EXPECT_GT(tick, 8) << "no check mark";
  EXPECT_LT(tick, 60) << "a filled square, not a tick";
  dc.SelectObject(old);
  CMFCVisualManager::DestroyInstance();
}

}  // namespace
}  // namespace mfc_test
