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
  for (CMFCRibbonBaseElement* element : {static_cast<CMFCRibbonBaseElement*>(button),
                                         static_cast<CMFCRibbonBaseElement*>(edit),
                                         static_cast<CMFCRibbonBaseElement*>(pane)}) {
    ASSERT_FALSE(element->GetRect().IsRectEmpty());
    element->OnDraw(&dc);
  }
  dc.SelectObject(old);

  EXPECT_THAT(button->drawn, Contains(CString(u"1 A&B Orders")));
  EXPECT_THAT(edit->drawn, Contains(CString(u"Qty: ")));
  EXPECT_THAT(pane->drawn, Contains(CString(u"Server: connected")));
}

}  // namespace
}  // namespace mfc_test
