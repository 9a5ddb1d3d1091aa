// The whole main frame as a person sees it, written as a PNG file to look at: an MDI frame
// with its ribbon and status bar, a pane docked on the left, a pane dialog docked at the
// bottom and two vertical groups of tabbed order documents.
#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "docking_test_support.h"
#include "mfc/ctrl_view.h"
#include "mfc/feature_pack.h"

namespace mfc_test {
namespace {

class FullMainFrame : public CMDIFrameWndEx {
  DECLARE_DYNCREATE(FullMainFrame)

 public:
  CMFCRibbonBar m_wndRibbonBar;
  CMFCRibbonStatusBar m_wndStatusBar;
  CMFCRibbonApplicationButton m_MainButton;

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // Each -1 in this method makes the window creation fail, which the test sees as LoadFrame
    // returning FALSE.
    if (CMDIFrameWndEx::OnCreate(lpCreateStruct) == -1) return -1;
    if (!m_wndRibbonBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_RIBBON_BAR)) return -1;
    m_wndRibbonBar.SetApplicationButton(&m_MainButton, CSize(45, 45));
    m_wndRibbonBar.AddMainCategory(u"   ", 0, 0)->Add(new CMFCRibbonButton(kAppCommand, u"&Login"));
    // The part after the newline is the key tip, not shown as part of the name. The ribbon takes
    // over the elements created with new here, so nobody else may delete them.
    CMFCRibbonPanel* panel = m_wndRibbonBar.AddCategory(u"Trade\nT", 0, 0)->AddPanel(u"Orders\no");
    panel->Add(new CMFCRibbonButton(kViewCommand, u"Order History"));
    panel->Add(new CMFCRibbonCheckBox(kShowGridCommand, u"Grid lines"));
    m_wndRibbonBar.AddCategory(u"Market\nM", 0, 0);
    if (!m_wndStatusBar.Create(this)) return -1;
    m_wndStatusBar.AddElement(new CMFCRibbonStatusBarPane(0, u"Ready", TRUE), u"Status");
    m_wndStatusBar.AddExtendedElement(new CMFCRibbonStatusBarPane(0, u"Server: connected", TRUE), u"Server");
    // Has to come before any DockPane call, as it creates the dock sites on all four sides.
    EnableDocking(CBRS_ALIGN_ANY);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(FullMainFrame, CMDIFrameWndEx)
BEGIN_MESSAGE_MAP(FullMainFrame, CMDIFrameWndEx)
  ON_WM_CREATE()
END_MESSAGE_MAP()

class QuoteListView : public CListView {
  DECLARE_DYNCREATE(QuoteListView)

 public:
  void OnInitialUpdate() override {
    CListView::OnInitialUpdate();
    CListCtrl& list = GetListCtrl();
    // Columns show only in report view, so the style is set before they are inserted.
    list.ModifyStyle(0, LVS_REPORT);
    const LPCWSTR columns[] = {u"Symbol", u"Bid", u"Ask", u"Last"};
    for (int i = 0; i < 4; ++i) list.InsertColumn(i, columns[i], LVCFMT_LEFT, 80);
    const LPCWSTR rows[][4] = {{u"HSIZ4", u"19849", u"19851", u"19850"}, {u"0700.HK", u"318.00", u"318.20", u"318.20"}};
    for (int row = 0; row < 2; ++row) {
      list.InsertItem(row, rows[row][0]);
      // Starts at 1 because InsertItem has already set the text of column 0.
      for (int col = 1; col < 4; ++col) list.SetItemText(row, col, rows[row][col]);
    }
  }
};
IMPLEMENT_DYNCREATE(QuoteListView, CListView)

class QuoteChildFrame : public CMDIChildWndEx {
  DECLARE_DYNCREATE(QuoteChildFrame)
};
IMPLEMENT_DYNCREATE(QuoteChildFrame, CMDIChildWndEx)

class MainFrameScreenshotTest : public FrameTest {
 protected:
  void TearDown() override {
    // The frame may be missing or without a window if the test stopped early. DestroyWindow also
    // deletes the frame object, so frame_ must not be used after it.
    if (frame_ != nullptr && ::IsWindow(frame_->m_hWnd)) frame_->DestroyWindow();
    // Comes after the frame, whose windows draw through the visual manager while they exist.
    CMFCVisualManager::DestroyInstance();
    FrameTest::TearDown();
  }

  CWinAppEx app_;
  // Created with new in the test and not deleted here: an MDI frame deletes itself when its window
  // is destroyed.
  FullMainFrame* frame_ = nullptr;
};

TEST_F(MainFrameScreenshotTest, AnMdiFrameWithRibbonTwoDockedPanesAndTwoTabGroupsRendersToPng) {
  // Chosen before the frame exists, so its bars are created and drawn with this look from the
  // start.
  CMFCVisualManager::SetDefaultManager(RUNTIME_CLASS(CMFCVisualManagerOffice2007));
  frame_ = new FullMainFrame;
  app_.m_pMainWnd = frame_;
  ASSERT_TRUE(frame_->LoadFrame(kMainFrameResource));
  // Tabbed groups are on before any document opens, so the documents below become tabs, and
  // MDITabNewGroup has a group to split.
  frame_->EnableMDITabbedGroups(TRUE, CMDITabInfo());
  frame_->SetWindowPos(nullptr, 0, 0, 1000, 700, SWP_NOZORDER);
  frame_->ShowWindow(SW_SHOW);
  auto* quotes = new CMultiDocTemplate(kOrdersResource, RUNTIME_CLASS(OrdersDoc), RUNTIME_CLASS(QuoteChildFrame),
                                       RUNTIME_CLASS(QuoteListView));
  // The application takes over the template and deletes it with its document manager.
  app_.AddDocTemplate(quotes);

  auto* accounts = new OrdersPane;
  ASSERT_TRUE(accounts->Create(u"Accounts", frame_, CRect(0, 0, 200, 200), TRUE, 41100, kPaneStyle, kPaneTabStyle,
                               kPaneBarStyle));
  frame_->DockPane(accounts, AFX_IDW_DOCKBAR_LEFT);
  // Goes before the frame, at the end of the test, as a pane object may.
  auto entry = std::make_unique<CPaneDialog>();
  ASSERT_TRUE(
      entry->Create(u"Order entry", frame_, TRUE, kOrderFormDialog, kPaneStyle, 41101, kPaneTabStyle, kPaneBarStyle));
  frame_->DockPane(entry.get(), AFX_IDW_DOCKBAR_BOTTOM);
  // More than one document is needed: a new group takes the active tab and must leave at least one
  // behind in the old group.
  for (int i = 0; i < 3; ++i) ASSERT_NE(quotes->OpenDocumentFile(nullptr), nullptr);
  frame_->MDITabNewGroup(TRUE);
  // Idle processing, the new layout and the pending paint messages are run through by hand, since
  // no message loop runs in the test; the picture would otherwise show a half arranged frame.
  app_.OnIdle(0);
  frame_->RecalcLayout();
  win32::PumpUntilIdleForTesting();

  // The name is fixed, so another run with the same temporary folder overwrites the picture.
  const std::string path = testing::TempDir() + "mfc_main_frame.png";
  ASSERT_TRUE(win32::RenderWindowToPngForTesting(frame_->m_hWnd, path));
  std::printf("Main frame: %s\n", path.c_str());
  EXPECT_GT(std::filesystem::file_size(path), 0u);

  EXPECT_EQ(frame_->GetMDITabGroups().GetCount(), 2);
  EXPECT_TRUE(accounts->IsDocked());
  EXPECT_TRUE(entry->IsDocked());
  // The ribbon above the panes and the documents, the status bar below them.
  CRect ribbon, status, left, bottom;
  frame_->m_wndRibbonBar.GetWindowRect(&ribbon);
  frame_->m_wndStatusBar.GetWindowRect(&status);
  accounts->GetWindowRect(&left);
  entry->GetWindowRect(&bottom);
  // Edges may touch, hence "less or equal": a pane may start on the very line where the ribbon
  // ends.
  EXPECT_LE(ribbon.bottom, left.top);
  EXPECT_LE(left.bottom, status.top);
  EXPECT_LE(bottom.bottom, status.top);
  // Strictly greater, so a bottom pane that ran under the left one from the frame's edge would
  // fail.
  EXPECT_GT(bottom.left, left.left) << "the bottom pane stands beside the left one";
}

}  // namespace
}  // namespace mfc_test
