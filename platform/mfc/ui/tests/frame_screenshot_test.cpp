// The main frame as a person sees it, written as a PNG file to look at: an MDI frame with
// a pane docked on the left, a pane dialog docked at the bottom and two vertical groups of
// tabbed order documents whose list views show rows.
#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

#include "docking_test_support.h"
#include "mfc/ctrl_view.h"

namespace mfc_test {
namespace {

class OrderListView : public CListView {
  DECLARE_DYNCREATE(OrderListView)

 public:
  void OnInitialUpdate() override {
    CListView::OnInitialUpdate();
    CListCtrl& list = GetListCtrl();
    list.ModifyStyle(0, LVS_REPORT);
    const LPCWSTR columns[] = {u"Symbol", u"Side", u"Quantity", u"Price"};
    for (int i = 0; i < 4; ++i) list.InsertColumn(i, columns[i], LVCFMT_LEFT, 90);
    const LPCWSTR rows[][4] = {{u"0005.HK", u"Buy", u"400", u"62.35"},
                               {u"0700.HK", u"Sell", u"100", u"318.20"},
                               {u"HSIZ4", u"Buy", u"2", u"19850"}};
    for (int row = 0; row < 3; ++row) {
      list.InsertItem(row, rows[row][0]);
      for (int col = 1; col < 4; ++col) list.SetItemText(row, col, rows[row][col]);
    }
  }
};
IMPLEMENT_DYNCREATE(OrderListView, CListView)

class OrdersChildFrame : public CMDIChildWndEx {
  DECLARE_DYNCREATE(OrdersChildFrame)
};
IMPLEMENT_DYNCREATE(OrdersChildFrame, CMDIChildWndEx)

// Pixels of the rectangle (frame client coordinates) unlike its most common colour.
int Ink(const win32::WindowImageForTesting& image, const CRect& rect, POINT origin) {
  std::map<COLORREF, int> counts;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) ++counts[image.PixelAt(origin.x + x, origin.y + y)];
  }
  int most = 0;
  int total = 0;
  for (const auto& [colour, count] : counts) {
    most = std::max(most, count);
    total += count;
  }
  return total - most;
}

using FrameScreenshotTest = DockingTest;

TEST_F(FrameScreenshotTest, AnMdiFrameWithTwoDockedPanesAndTwoTabGroupsRendersToPng) {
  auto* orders = new CMultiDocTemplate(kOrdersResource, RUNTIME_CLASS(OrdersDoc), RUNTIME_CLASS(OrdersChildFrame),
                                       RUNTIME_CLASS(OrderListView));
  app_.AddDocTemplate(orders);
  frame_->EnableMDITabbedGroups(TRUE, CMDITabInfo());

  OrdersPane* accounts = MakePane(41100, u"Accounts");
  ASSERT_NE(accounts, nullptr);
  frame_->DockPane(accounts, AFX_IDW_DOCKBAR_LEFT);
  CTreeCtrl tree;
  CRect inside;
  accounts->GetClientRect(&inside);
  ASSERT_TRUE(
      tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT, inside, accounts, 1));
  HTREEITEM client = tree.InsertItem(u"Client 100231");
  tree.InsertItem(u"Cash account", client);
  tree.InsertItem(u"Margin account", client);
  tree.Expand(client, TVE_EXPAND);

  // Goes before the frame, at the end of the test, as a pane object may.
  auto entry = std::make_unique<CPaneDialog>();
  ASSERT_TRUE(
      entry->Create(u"Order entry", frame_, TRUE, kOrderFormDialog, kPaneStyle, 41101, kPaneTabStyle, kPaneBarStyle));
  frame_->DockPane(entry.get(), AFX_IDW_DOCKBAR_BOTTOM);

  for (int i = 0; i < 3; ++i) ASSERT_NE(orders->OpenDocumentFile(nullptr), nullptr);
  frame_->MDITabNewGroup(TRUE);
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(frame_->GetMDITabGroups().GetCount(), 2);

  const std::string path = testing::TempDir() + "mfc_mdi_frame.png";
  ASSERT_TRUE(win32::RenderWindowToPngForTesting(frame_->m_hWnd, path));
  std::printf("MDI frame: %s\n", path.c_str());
  EXPECT_GT(std::filesystem::file_size(path), 0u);

  // Each pane and each group shows something of its own: captions, the tree's items, the
  // form's controls, the tabs and the rows.
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(frame_->m_hWnd);
  CRect window;
  frame_->GetWindowRect(&window);
  ASSERT_EQ(image.width, window.Width());
  POINT origin{0, 0};
  frame_->ClientToScreen(&origin);
  origin.x -= window.left;
  origin.y -= window.top;
  EXPECT_GT(Ink(image, InFrame(accounts), origin), 200);
  EXPECT_GT(Ink(image, InFrame(entry.get()), origin), 200);
  POSITION pos = frame_->GetMDITabGroups().GetHeadPosition();
  while (pos != nullptr) {
    auto* group = static_cast<CMFCTabCtrl*>(frame_->GetMDITabGroups().GetNext(pos));
    EXPECT_GT(Ink(image, InFrame(group), origin), 200);
    CWnd* child = group->GetActiveWnd();
    ASSERT_NE(child, nullptr);
    EXPECT_GT(Ink(image, InFrame(child), origin), 200);
  }
}

}  // namespace
}  // namespace mfc_test
