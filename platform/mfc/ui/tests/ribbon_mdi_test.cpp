// The ribbon and the status bar of an MDI frame: built in the frame's OnCreate, laid out
// around the MDI client, their commands routed to the active child's view and document,
// their states taken from the active view in the application's idle pass; and a
// screenshot of the frame with two documents in MDI tabs.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "frame_test_support.h"
#include "mfc/afxcontrolbars.h"
#include "mfc/feature_pack.h"
#include "win32/system_metrics.h"

namespace mfc_test {
namespace {

using testing::ElementsAre;

class RibbonMainFrame : public CMDIFrameWndEx {
  DECLARE_DYNCREATE(RibbonMainFrame)

 public:
  CMFCRibbonBar m_wndRibbonBar;
  CMFCRibbonStatusBar m_wndStatusBar;
  CMFCRibbonApplicationButton m_MainButton;
  CMFCRibbonButton* m_pViewButton = nullptr;
  CMFCRibbonCheckBox* m_pGridBox = nullptr;

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CMDIFrameWndEx::OnCreate(lpCreateStruct) == -1) return -1;
    if (!m_wndRibbonBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_RIBBON_BAR)) return 0;
    m_wndRibbonBar.SetApplicationButton(&m_MainButton, CSize(45, 45));
    m_wndRibbonBar.AddMainCategory(u"   ", 0, 0)->Add(new CMFCRibbonButton(kAppCommand, u"&Login"));
    CMFCRibbonPanel* panel = m_wndRibbonBar.AddCategory(u"View\nV", 0, 0)->AddPanel(u"Orders\no");
    m_pViewButton = new CMFCRibbonButton(kViewCommand, u"Order &History");
    m_pViewButton->SetAlwaysLargeImage();
    panel->Add(m_pViewButton);
    panel->Add(new CMFCRibbonButton(kDocumentCommand, u"Save Orders"));
    m_pGridBox = new CMFCRibbonCheckBox(kShowGridCommand, u"Grid lines");
    panel->Add(m_pGridBox);
    m_wndRibbonBar.AddCategory(u"Preference\nP", 0, 0);
    m_wndRibbonBar.AddToTabs(new CMFCRibbonLabel(u"Trade       "));
    if (m_wndStatusBar.Create(this)) {
      m_wndStatusBar.AddElement(new CMFCRibbonStatusBarPane(0, u"Ready", TRUE), u"Status");
      m_wndStatusBar.AddExtendedElement(new CMFCRibbonStatusBarPane(0, u"Server: connected", TRUE), u"Server");
    }
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(RibbonMainFrame, CMDIFrameWndEx)
BEGIN_MESSAGE_MAP(RibbonMainFrame, CMDIFrameWndEx)
  ON_WM_CREATE()
END_MESSAGE_MAP()

class RibbonOrdersChild : public CMDIChildWndEx {
  DECLARE_DYNCREATE(RibbonOrdersChild)
};
IMPLEMENT_DYNCREATE(RibbonOrdersChild, CMDIChildWndEx)

class RibbonMdiTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    CMFCVisualManagerOffice2007::SetStyle(CMFCVisualManagerOffice2007::Office2007_LunaBlue);
    CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerOffice2007));
    main_ = new RibbonMainFrame;
    app_.m_pMainWnd = main_;
    ASSERT_TRUE(main_->LoadFrame(kMainFrameResource));
    main_->EnableMDITabs();
    main_->SetWindowPos(nullptr, 0, 0, 900, 600, SWP_NOZORDER);
    main_->ShowWindow(SW_SHOW);
    orders_ = new CMultiDocTemplate(kOrdersResource, RUNTIME_CLASS(OrdersDoc), RUNTIME_CLASS(RibbonOrdersChild),
                                    RUNTIME_CLASS(OrdersView));
    app_.AddDocTemplate(orders_);
    CommandLog().clear();
  }
  void TearDown() override {
    if (::IsWindow(main_->m_hWnd)) main_->DestroyWindow();
    CMFCVisualManager::DestroyInstance();
    FrameTest::TearDown();
  }

  OrdersView* OpenOrders() {
    auto* document = static_cast<OrdersDoc*>(orders_->OpenDocumentFile(nullptr));
    if (document == nullptr) return nullptr;
    POSITION pos = document->GetFirstViewPosition();
    return static_cast<OrdersView*>(document->GetNextView(pos));
  }

  void Click(CMFCRibbonBaseElement* element) {
    win32::ClickForTesting(main_->m_wndRibbonBar.GetSafeHwnd(), element->GetRect().CenterPoint());
    win32::PumpUntilIdleForTesting();
  }

  CWinAppEx app_;
  RibbonMainFrame* main_ = nullptr;
  CMultiDocTemplate* orders_ = nullptr;
};

TEST_F(RibbonMdiTest, TheBarsSurroundTheMdiClient) {
  CRect client;
  main_->GetClientRect(&client);
  const CRect ribbon = ChildRect(main_->m_wndRibbonBar.GetSafeHwnd());
  const CRect status = ChildRect(main_->m_wndStatusBar.GetSafeHwnd());
  EXPECT_EQ(ribbon, CRect(0, 0, client.right, main_->m_wndRibbonBar.CalcFixedLayout(FALSE, TRUE).cy));
  EXPECT_EQ(status.bottom, client.bottom);
  EXPECT_EQ(ChildRect(main_->m_hWndMDIClient), CRect(0, ribbon.bottom, client.right, status.top));
  EXPECT_EQ(main_->GetPane(AFX_IDW_RIBBON_BAR), &main_->m_wndRibbonBar);

  // Minimised, the ribbon gives its panels' room to the client.
  main_->m_wndRibbonBar.ToggleMimimizeState();
  EXPECT_LT(ChildRect(main_->m_hWndMDIClient).top, ribbon.bottom);
}

TEST_F(RibbonMdiTest, CommandsReachTheActiveChildsViewAndDocument) {
  OrdersView* first = OpenOrders();
  OrdersView* second = OpenOrders();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  const std::string secondTitle = CStringA(second->GetDocument()->GetTitle()).GetString();
  Click(main_->m_pViewButton);
  Click(main_->m_wndRibbonBar.FindByID(kDocumentCommand));
  EXPECT_THAT(CommandLog(), ElementsAre("view:" + secondTitle, "document:" + secondTitle));
}

TEST_F(RibbonMdiTest, TheIdlePassTakesTheActiveViewsStateAndDisablesUnhandledCommands) {
  CMFCRibbonCheckBox* grid = main_->m_pGridBox;
  app_.OnIdle(0);
  EXPECT_TRUE(main_->m_pViewButton->IsDisabled()) << "no view handles the command yet";
  EXPECT_TRUE(grid->IsDisabled());
  OrdersView* first = OpenOrders();
  OrdersView* second = OpenOrders();
  ASSERT_NE(second, nullptr);
  second->showGrid = true;
  app_.OnIdle(0);
  EXPECT_FALSE(main_->m_pViewButton->IsDisabled());
  EXPECT_FALSE(grid->IsDisabled()) << "its update handler only checks it, and it has a handler";
  EXPECT_TRUE(grid->IsChecked());
  main_->MDIActivate(first->GetParentFrame());
  app_.OnIdle(0);
  EXPECT_FALSE(grid->IsChecked()) << "the state follows the active child";
  // A click toggles the active view's state, which the next pass shows.
  Click(grid);
  app_.OnIdle(0);
  EXPECT_TRUE(first->showGrid);
  EXPECT_TRUE(grid->IsChecked());
}

TEST_F(RibbonMdiTest, AnMdiFrameWithRibbonAndStatusBarRendersToPng) {
  ASSERT_NE(OpenOrders(), nullptr);
  ASSERT_NE(OpenOrders(), nullptr);
  app_.OnIdle(0);
  main_->RecalcLayout();
  win32::PumpUntilIdleForTesting();
  const std::string path = testing::TempDir() + "mfc_ribbon_mdi_frame.png";
  ASSERT_TRUE(win32::RenderWindowToPngForTesting(main_->GetSafeHwnd(), path));
  std::printf("MDI frame with ribbon: %s\n", path.c_str());

  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(main_->GetSafeHwnd());
  CRect window;
  main_->GetWindowRect(&window);
  CPoint origin(0, 0);
  main_->ClientToScreen(&origin);
  origin.Offset(-window.left, -window.top);
  const AFX_LOOK_COLORS& colours = CMFCVisualManager::GetInstance()->GetLookColors();
  const CRect status = ChildRect(main_->m_wndStatusBar.GetSafeHwnd());
  EXPECT_EQ(image.PixelAt(origin.x + 500, origin.y + 20), colours.clrCaption) << "the tab row";
  EXPECT_EQ(image.PixelAt(origin.x + 500, origin.y + 60), colours.clrTabActive) << "the panel area";
  EXPECT_EQ(image.PixelAt(origin.x + 400, origin.y + status.top + 3), colours.clrStatusBar);
}

// A person points at a ribbon button and moves on to a document: the button lights up, and
// goes out again once the mouse has left the bar, on the screen too.
TEST_F(RibbonMdiTest, AButtonLitUnderTheMouseGoesOutWhenTheMouseLeavesTheBar) {
  ASSERT_NE(OpenOrders(), nullptr);
  win32::PumpUntilIdleForTesting();
  CMFCRibbonBar& ribbon = main_->m_wndRibbonBar;
  CMFCRibbonBaseElement* button = main_->m_pViewButton;
  const HWND bar = ribbon.GetSafeHwnd();
  const CPoint inside(button->GetRect().left + 3, button->GetRect().top + 3);
  const auto pixel = [bar, inside] { return win32::RenderWindowToImageForTesting(bar).PixelAt(inside.x, inside.y); };
  const COLORREF unlit = pixel();
  win32::MouseMoveForTesting(bar, button->GetRect().CenterPoint());
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(button->IsHighlighted());
  ASSERT_NE(pixel(), unlit);
  win32::MouseMoveForTesting(main_->m_hWndMDIClient, CPoint(200, 150));
  win32::PumpUntilIdleForTesting();
  EXPECT_FALSE(button->IsHighlighted());
  EXPECT_EQ(pixel(), unlit);
}

// Classic MDI windows under the same ribbon: a maximised child has no caption, so its
// buttons show at the right of the ribbon's tab row.
class RibbonMdiMaximizeTest : public RibbonMdiTest {
 protected:
  void SetUp() override {
    RibbonMdiTest::SetUp();
    main_->EnableMDITabs(FALSE);
  }

  CFrameWnd* OpenChild() {
    OrdersView* view = OpenOrders();
    return view != nullptr ? view->GetParentFrame() : nullptr;
  }

  // A person's double click on the child's caption, given in the MDI client's coordinates.
  void DoubleClickCaption(CWnd* child) {
    CRect rect;
    child->GetWindowRect(&rect);
    CPoint point(rect.left + rect.Width() / 2, rect.top + ::GetSystemMetrics(SM_CYFRAME) + 4);
    ::ScreenToClient(main_->m_hWndMDIClient, &point);
    win32::DoubleClickForTesting(main_->m_hWndMDIClient, point);
    win32::PumpUntilIdleForTesting();
  }

  // The buttons from the right of the tab row: close, restore, minimise.
  void ClickCaptionButton(int fromRight) {
    CRect bar;
    main_->m_wndRibbonBar.GetClientRect(&bar);
    win32::ClickForTesting(main_->m_wndRibbonBar.GetSafeHwnd(), CPoint(bar.right - 11 - 22 * fromRight, 12));
    win32::PumpUntilIdleForTesting();
  }

  CWnd* ShownOnRibbon() {
    CMFCRibbonBar& ribbon = main_->m_wndRibbonBar;
    return ribbon.GetMaximizeMode() ? ribbon.GetMaximizedWnd() : nullptr;
  }
};

TEST_F(RibbonMdiMaximizeTest, AMaximisedChildsButtonsShowOnTheRibbonAndRestoreMinimiseAndCloseIt) {
  CFrameWnd* first = OpenChild();
  CFrameWnd* second = OpenChild();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(ShownOnRibbon(), nullptr);

  DoubleClickCaption(second);
  ASSERT_TRUE(second->IsZoomed());
  EXPECT_EQ(ShownOnRibbon(), second);
  ClickCaptionButton(1);
  EXPECT_FALSE(second->IsZoomed()) << "restored";
  EXPECT_EQ(ShownOnRibbon(), nullptr) << "its caption is back";

  DoubleClickCaption(second);
  ASSERT_EQ(ShownOnRibbon(), second);
  ClickCaptionButton(2);
  EXPECT_TRUE(second->IsIconic());
  EXPECT_EQ(ShownOnRibbon(), nullptr);
  CRect client;
  ::GetClientRect(main_->m_hWndMDIClient, &client);
  const CRect iconic = ChildRect(second->GetSafeHwnd());
  EXPECT_TRUE(client.PtInRect(iconic.TopLeft()) && iconic.bottom == client.bottom) << "its caption stays in sight";

  main_->MDIActivate(second);
  main_->MDIMaximize(second);
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(ShownOnRibbon(), second);
  const HWND closed = second->GetSafeHwnd();
  ClickCaptionButton(0);
  EXPECT_FALSE(::IsWindow(closed));
  EXPECT_EQ(main_->MDIGetActive(), first);
  EXPECT_EQ(ShownOnRibbon(), first->IsZoomed() ? first : nullptr) << "the next child's buttons, never the closed one's";

  // The last child closing leaves the tab row to itself, and its elements take their room back.
  main_->MDIMaximize(first);
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(ShownOnRibbon(), first);
  ClickCaptionButton(0);
  EXPECT_EQ(main_->MDIGetActive(), nullptr);
  EXPECT_EQ(ShownOnRibbon(), nullptr);
  CMFCRibbonBaseElement* label = main_->m_wndRibbonBar.GetTabElement(0);
  CRect bar;
  main_->m_wndRibbonBar.GetClientRect(&bar);
  EXPECT_EQ(label->GetRect().right, bar.right);
}

TEST_F(RibbonMdiMaximizeTest, TheButtonsFollowTheActiveChildAndLeaveAModeTheApplicationSet) {
  CFrameWnd* first = OpenChild();
  CFrameWnd* second = OpenChild();
  ASSERT_NE(second, nullptr);
  main_->MDIMaximize(second);
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(ShownOnRibbon(), second);
  // Activating another child maximises it in the other's place, as the MDI client does.
  main_->MDIActivate(first);
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(first->IsZoomed());
  EXPECT_EQ(ShownOnRibbon(), first);
  // Ctrl+F4 closes the active child.
  win32::KeyDownForTesting(VK_CONTROL);
  win32::KeyPressForTesting(VK_F4);
  win32::KeyUpForTesting(VK_CONTROL);
  PumpWithPreTranslate();
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(main_->MDIGetActive(), second);
  EXPECT_EQ(ShownOnRibbon(), second->IsZoomed() ? second : nullptr);
  main_->MDIRestore(second);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(ShownOnRibbon(), nullptr);

  // A maximised child hidden rather than closed takes its buttons along.
  main_->MDIMaximize(second);
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(ShownOnRibbon(), second);
  second->ShowWindow(SW_HIDE);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(ShownOnRibbon(), nullptr);
  second->ShowWindow(SW_SHOW);
  main_->MDIRestore(second);
  win32::PumpUntilIdleForTesting();

  // A mode the application gave the bar for a window of its own stays while no child is maximised.
  main_->m_wndRibbonBar.SetMaximizeMode(TRUE, main_);
  second->ShowWindow(SW_MINIMIZE);
  main_->MDIRestore(second);
  win32::PumpUntilIdleForTesting();
  ASSERT_FALSE(second->IsIconic());
  EXPECT_EQ(ShownOnRibbon(), main_);
  main_->m_wndRibbonBar.SetMaximizeMode(FALSE);
}

TEST_F(RibbonMdiMaximizeTest, ARibbonWithAMaximisedChildRendersToPng) {
  ASSERT_NE(OpenChild(), nullptr);
  CFrameWnd* child = OpenChild();
  ASSERT_NE(child, nullptr);
  DoubleClickCaption(child);
  ASSERT_EQ(ShownOnRibbon(), child);
  app_.OnIdle(0);
  // The button under the mouse lights up, and goes dark again when the mouse leaves it.
  CRect bar;
  main_->m_wndRibbonBar.GetClientRect(&bar);
  const HWND ribbon = main_->m_wndRibbonBar.GetSafeHwnd();
  const AFX_LOOK_COLORS& colours = CMFCVisualManager::GetInstance()->GetLookColors();
  const auto pixelAt = [ribbon](CPoint point) {
    return win32::RenderWindowToImageForTesting(ribbon).PixelAt(point.x, point.y);
  };
  const CPoint closeCorner(bar.right - 20, 3);
  EXPECT_EQ(pixelAt(closeCorner), colours.clrCaption);
  win32::MouseMoveForTesting(ribbon, CPoint(bar.right - 11, 12));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(pixelAt(closeCorner), colours.clrHighlight);
  win32::MouseMoveForTesting(ribbon, CPoint(bar.right - 200, 12));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(pixelAt(closeCorner), colours.clrCaption);
  win32::MouseMoveForTesting(ribbon, CPoint(bar.right - 33, 12));
  win32::PumpUntilIdleForTesting();
  const std::string path = testing::TempDir() + "mfc_ribbon_maximized_child.png";
  ASSERT_TRUE(win32::RenderWindowToPngForTesting(main_->GetSafeHwnd(), path));
  std::printf("Ribbon with a maximised child: %s\n", path.c_str());
  const CRect label = main_->m_wndRibbonBar.GetTabElement(0)->GetRect();
  EXPECT_LE(label.right, bar.right - 3 * 22) << "the tab row's elements make room for the three buttons";
}

// A frame just wide enough for the tab row: the maximised child's buttons take room from the
// row's elements, never from the category tabs.
TEST_F(RibbonMdiMaximizeTest, TheCategoryTabsKeepTheirRoomBesideAMaximisedChildsButtons) {
  CMFCRibbonBar& ribbon = main_->m_wndRibbonBar;
  CMFCRibbonCategory* preference = ribbon.GetCategory(ribbon.GetCategoryCount() - 1);
  ASSERT_STREQ(CStringA(preference->GetName()).GetString(), "Preference");
  CMFCRibbonBaseElement* label = ribbon.GetTabElement(0);
  CRect frame;
  main_->GetWindowRect(&frame);
  const int room = label->GetRect().left - preference->GetTabRect().right;
  ASSERT_GT(room, 20);
  main_->SetWindowPos(nullptr, 0, 0, frame.Width() - (room - 20), frame.Height(), SWP_NOZORDER | SWP_NOMOVE);
  win32::PumpUntilIdleForTesting();
  const CRect shown = label->GetRect();
  ASSERT_FALSE(shown.IsRectEmpty()) << "the element fits beside the tabs";
  ASSERT_GE(shown.left, preference->GetTabRect().right);

  CFrameWnd* child = OpenChild();
  ASSERT_NE(child, nullptr);
  DoubleClickCaption(child);
  ASSERT_EQ(ShownOnRibbon(), child);
  const CRect tab = preference->GetTabRect();
  CRect bar;
  ribbon.GetClientRect(&bar);
  EXPECT_TRUE(label->GetRect().IsRectEmpty()) << "the element leaves the row rather than cover the tab";
  EXPECT_LE(tab.right, bar.right - 3 * 22) << "the buttons do not cover the tab either";
  const std::string path = testing::TempDir() + "mfc_ribbon_maximized_child_narrow.png";
  ASSERT_TRUE(win32::RenderWindowToPngForTesting(main_->GetSafeHwnd(), path));
  std::printf("Narrow ribbon with a maximised child: %s\n", path.c_str());
  // The tab takes a person's click.
  win32::ClickForTesting(ribbon.GetSafeHwnd(), tab.CenterPoint());
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(ribbon.GetActiveCategory(), preference);

  // Restored, the child gives the room back, and the element shows where it was.
  ClickCaptionButton(1);
  ASSERT_EQ(ShownOnRibbon(), nullptr);
  EXPECT_EQ(label->GetRect(), shown);
}

// Narrower still, the tabs themselves give up width beside the buttons, the widest first, and
// stay on the row whole enough to be read and clicked; the buttons keep working. In English
// and in Chinese, whose names measure differently.
TEST_F(RibbonMdiMaximizeTest, TheCategoryTabsNarrowBesideAMaximisedChildsButtonsInANarrowFrame) {
  CMFCRibbonBar& ribbon = main_->m_wndRibbonBar;
  ASSERT_EQ(ribbon.GetCategoryCount(), 2);
  CMFCRibbonCategory* view = ribbon.GetCategory(0);
  CMFCRibbonCategory* preference = ribbon.GetCategory(1);
  const int tabsLeft = view->GetTabRect().left;
  const int fullWidth = preference->GetTabRect().right - tabsLeft;
  const int viewWidth = view->GetTabRect().Width();
  CFrameWnd* child = OpenChild();
  ASSERT_NE(child, nullptr);
  DoubleClickCaption(child);
  ASSERT_EQ(ShownOnRibbon(), child);
  CRect frame;
  main_->GetWindowRect(&frame);
  CRect bar;
  ribbon.GetClientRect(&bar);
  const int chrome = frame.Width() - bar.Width();
  const struct {
    const char* name;
    const char16_t* view;
    const char16_t* preference;
  } languages[] = {{"en", u"View", u"Preference"}, {"zh", u"\u89c6\u56fe", u"\u504f\u597d\u8bbe\u7f6e"}};
  // Room for the tabs beside the buttons: all of it, less than their margins want, less than
  // the wider one's name.
  const int rooms[] = {fullWidth, fullWidth - 20, viewWidth + 30};
  for (const auto& language : languages) {
    view->SetName(language.view);
    preference->SetName(language.preference);
    for (const int room : rooms) {
      SCOPED_TRACE(std::string(language.name) + " room " + std::to_string(room));
      main_->SetWindowPos(nullptr, 0, 0, tabsLeft + room + 3 * 22 + chrome, frame.Height(), SWP_NOZORDER | SWP_NOMOVE);
      win32::PumpUntilIdleForTesting();
      ASSERT_EQ(ShownOnRibbon(), child);
      ribbon.GetClientRect(&bar);
      const CRect first = view->GetTabRect();
      const CRect second = preference->GetTabRect();
      EXPECT_EQ(first.left, tabsLeft);
      EXPECT_EQ(second.left, first.right) << "side by side";
      EXPECT_LE(second.right, bar.right - 3 * 22) << "the buttons cover no tab";
      EXPECT_GE(first.Width(), 24);
      EXPECT_GE(second.Width(), std::min(first.Width(), room / 2)) << "the wider one is cut no further than the other";
      for (CMFCRibbonCategory* category : {preference, view}) {
        win32::ClickForTesting(ribbon.GetSafeHwnd(), category->GetTabRect().CenterPoint());
        win32::PumpUntilIdleForTesting();
        EXPECT_EQ(ribbon.GetActiveCategory(), category);
      }
      if (room == rooms[2]) {
        const std::string path = testing::TempDir() + "mfc_ribbon_maximized_child_narrowest_" + language.name + ".png";
        ASSERT_TRUE(win32::RenderWindowToPngForTesting(main_->GetSafeHwnd(), path));
        std::printf("Narrowest ribbon with a maximised child (%s): %s\n", language.name, path.c_str());
      }
    }
  }
  // The buttons still restore the child, and the tabs take their full width back in a wide frame.
  ClickCaptionButton(1);
  EXPECT_FALSE(child->IsZoomed());
  EXPECT_EQ(ShownOnRibbon(), nullptr);
  view->SetName(u"View");
  preference->SetName(u"Preference");
  main_->SetWindowPos(nullptr, 0, 0, frame.Width(), frame.Height(), SWP_NOZORDER | SWP_NOMOVE);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(preference->GetTabRect().right - tabsLeft, fullWidth);
}

}  // namespace
}  // namespace mfc_test
