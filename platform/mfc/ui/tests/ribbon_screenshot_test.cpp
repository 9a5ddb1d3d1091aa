// A frame with a ribbon and a status bar, written as a PNG for a person to look at; the
// pixels show the tab row, the active category's panels and the status bar in the look.
#include <gmock/gmock.h>

#include <cstdio>

#include "ribbon_host.h"
#include "win32/bitmap.h"
#include "win32/gdi_icon.h"

namespace mfc_test {
namespace {

// A square icon of one colour with a dark frame.
HICON SolidIcon(int size, COLORREF colour) {
  CDC memory;
  memory.CreateCompatibleDC(nullptr);
  CBitmap image;
  image.CreateBitmap(size, size, 1, 32, nullptr);
  CBitmap* old = memory.SelectObject(&image);
  memory.FillSolidRect(0, 0, size, size, RGB(40, 40, 40));
  memory.FillSolidRect(2, 2, size - 4, size - 4, colour);
  memory.SelectObject(old);
  CBitmap mask;
  mask.CreateBitmap(size, size, 1, 1, nullptr);
  ICONINFO info{TRUE, 0, 0, static_cast<HBITMAP>(mask.GetSafeHandle()), static_cast<HBITMAP>(image.GetSafeHandle())};
  return CreateIconIndirect(&info);
}

class RibbonScreenshotTest : public MfcTest {
 protected:
  void TearDown() override {
    CMFCVisualManager::DestroyInstance();
    MfcTest::TearDown();
  }
};

TEST_F(RibbonScreenshotTest, AFrameWithRibbonAndStatusBarRenders) {
  CMFCVisualManagerOffice2007::SetStyle(CMFCVisualManagerOffice2007::Office2007_LunaBlue);
  CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerOffice2007));
  RibbonHost& host = *new RibbonHost;
  host.Create();
  ASSERT_FALSE(HasFatalFailure());
  host.SetWindowText(u"TORVI CLIENT");
  CMFCRibbonApplicationButton app;
  host.ribbon.SetApplicationButton(&app, CSize(45, 45));
  host.ribbon.AddMainCategory(u"   ", 0, 0)->Add(new CMFCRibbonButton(kCmdLogin, u"&Login"));
  CMFCRibbonCategory* view = host.ribbon.AddCategory(u"View\nV", 0, 0);
  host.ribbon.AddCategory(u"Preference\nP", 0, 0);
  struct Large {
    UINT id;
    const char16_t* text;
    COLORREF colour;
  };
  const Large account[] = {{kCmdOrders, u"Client Account", RGB(70, 130, 200)},
                           {kCmdQuotes, u"Order History", RGB(90, 170, 90)}};
  CMFCRibbonPanel* panel = view->AddPanel(u"Account\na");
  for (const Large& button : account) {
    auto* element = new CMFCRibbonButton(button.id, button.text, SolidIcon(32, button.colour), FALSE,
                                         SolidIcon(16, button.colour), TRUE);
    element->SetAlwaysLargeImage();
    panel->Add(element);
  }
  CMFCRibbonPanel* market = view->AddPanel(u"Market");
  auto* depth = new CMFCRibbonButton(kCmdDepth, u"Price Depth", SolidIcon(16, RGB(220, 140, 40)), FALSE, nullptr, TRUE);
  depth->SetMenu(kMainMenu);
  market->Add(depth);
  market->Add(
      new CMFCRibbonButton(kCmdDepthLong, u"System Message", SolidIcon(16, RGB(200, 60, 60)), FALSE, nullptr, TRUE));
  market->Add(new CMFCRibbonCheckBox(kCmdSound, u" Filled "));
  auto* date = new CMFCRibbonComboBox(kCmdDate, FALSE, 80, u"Date:");
  date->AddItem(u"YYYY-MM-DD");
  date->SelectItem(0);
  market->Add(date);
  host.ribbon.AddToTabs(new CMFCRibbonButton(0, u"Style"));
  host.ribbon.AddToTabs(new CMFCRibbonLabel(u"Trade       "));
  CList<UINT, UINT> quick;
  quick.AddTail(kCmdOrders);
  host.ribbon.SetQuickAccessCommands(quick);
  host.status.AddElement(new CMFCRibbonStatusBarPane(0, u"Ready", TRUE), u"Status");
  host.status.AddExtendedElement(new CMFCRibbonStatusBarPane(0, u"Server: connected", TRUE), u"Server");
  host.soundOn = true;
  host.ribbon.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
  host.ribbon.RecalcLayout();
  host.status.RecalcLayout();
  win32::PumpUntilIdleForTesting();

  const std::string path = testing::TempDir() + "mfc_ribbon_frame.png";
  ASSERT_TRUE(win32::RenderWindowToPngForTesting(host.GetSafeHwnd(), path));
  std::printf("ribbon frame: %s\n", path.c_str());
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(host.GetSafeHwnd());
  CRect window;
  host.GetWindowRect(&window);
  CPoint origin(0, 0);
  host.ClientToScreen(&origin);
  origin.Offset(-window.left, -window.top);
  const AFX_LOOK_COLORS& colours = CMFCVisualManager::GetInstance()->GetLookColors();
  // The large icon of the first button, the tab row, the panel face and the status bar.
  const CRect large = host.ribbon.FindByID(kCmdOrders, TRUE, TRUE)->GetRect();
  EXPECT_EQ(image.PixelAt(origin.x + large.CenterPoint().x, origin.y + large.top + 18), RGB(70, 130, 200));
  EXPECT_EQ(image.PixelAt(origin.x + 400, origin.y + 20), colours.clrCaption);
  const CRect status = ChildRect(host.status.GetSafeHwnd());
  EXPECT_EQ(image.PixelAt(origin.x + 300, origin.y + status.top + 3), colours.clrStatusBar);
  EXPECT_TRUE(static_cast<CMFCRibbonCheckBox*>(host.ribbon.FindByID(kCmdSound))->IsChecked());
  // The quick-access button is wide enough for its picture and its text, and the text, after
  // the picture, reaches the end of the button: dark pixels in the last quarter of it.
  const CRect button = host.ribbon.GetQuickAccessElements()[0]->GetRect();
  {
    CClientDC dc(&host.ribbon);
    CFont* previous = dc.SelectObject(host.ribbon.GetFont());
    EXPECT_GT(button.Width(), 16 + dc.GetTextExtent(CString(u"Client Account")).cx);
    dc.SelectObject(previous);
  }
  int ink = 0;
  for (int y = button.top; y < button.bottom; ++y) {
    for (int x = button.right - button.Width() / 4; x < button.right - 2; ++x) {
      const COLORREF pixel = image.PixelAt(origin.x + x, origin.y + y);
      ink += GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 330;
    }
  }
  EXPECT_GT(ink, 10) << "the quick-access text is drawn whole";
}

}  // namespace
}  // namespace mfc_test
