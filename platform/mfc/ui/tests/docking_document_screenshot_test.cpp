// A pane opened as an MDI document over another, the way the terminal opens one from its
// ribbon in MDI mode: its child frame is made hidden, takes the pane and is then shown. It
// comes over the document already there with its caption and close box, stays whole while
// the document under it repaints, and is written as a PNG file in English and in Chinese.
#include <gmock/gmock.h>

#include <cstdio>
#include <string>

#include "docking_test_support.h"
#include "win32/system_metrics.h"

namespace mfc_test {
namespace {

class DockingDocumentScreenshotTest : public DockingTest {
 protected:
  // The pane as an MDI document whose child frame is shown only once it holds the pane.
  CMDIChildWndEx* OpenAsDocument(CDockablePane* pane, LPCWSTR title) {
    auto* child = new CMDIChildWndEx;
    if (!child->Create(nullptr, title, WS_CHILD | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, frame_)) return nullptr;
    child->AddTabbedPane(pane);
    child->SetWindowPos(nullptr, 120, 90, 420, 300, SWP_NOZORDER | SWP_NOACTIVATE);
    child->ShowWindow(SW_SHOW);
    return child;
  }
};

TEST_F(DockingDocumentScreenshotTest, APaneOpenedAsADocumentShowsOverTheOneThereWithItsCaption) {
  for (const LPCWSTR title : {u"Price Alert", u"价格提示"}) {
    SCOPED_TRACE(CStringA(title).GetString());
    OrdersPane* account = MakePane(41100, u"Client Account");
    ASSERT_NE(account, nullptr);
    ASSERT_TRUE(account->FloatPane(CRect(0, 0, 500, 400)));
    account->ConvertToTabbedDocument();
    auto* below = DYNAMIC_DOWNCAST(CMDIChildWndEx, account->GetParent());
    ASSERT_NE(below, nullptr);
    below->SetWindowPos(nullptr, 0, 0, 500, 400, SWP_NOZORDER | SWP_NOACTIVATE);

    OrdersPane* alert = MakePane(41101, title);
    ASSERT_NE(alert, nullptr);
    ASSERT_TRUE(alert->FloatPane(CRect(300, 200, 720, 500)));
    CMDIChildWndEx* shown = OpenAsDocument(alert, title);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(::GetWindow(frame_->m_hWndMDIClient, GW_CHILD), shown->m_hWnd);
    EXPECT_EQ(frame_->MDIGetActive(), shown);

    // The document under it repaints, as the account window does with each price.
    account->Invalidate(TRUE);
    below->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
    const std::string path =
        testing::TempDir() + "mfc_document_over_document_" + (title[0] == u'P' ? "en" : "zh") + ".png";
    ASSERT_TRUE(win32::RenderWindowToPngForTesting(frame_->m_hWnd, path));
    std::printf("A pane opened over another: %s\n", path.c_str());
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(frame_->m_hWnd);
    // The shown child's rectangle in the frame's picture.
    CRect caption;
    shown->GetWindowRect(&caption);
    CRect frame_window;
    frame_->GetWindowRect(&frame_window);
    caption.OffsetRect(-frame_window.left, -frame_window.top);
    const int frame_width = GetSystemMetrics(SM_CXFRAME);
    const COLORREF on_caption = image.PixelAt(caption.left + 60, caption.top + frame_width + 4);
    EXPECT_EQ(on_caption, GetSysColor(COLOR_ACTIVECAPTION)) << std::hex << on_caption;
    EXPECT_EQ(
        image.PixelAt(caption.right - frame_width - GetSystemMetrics(SM_CYCAPTION) + 5, caption.top + frame_width + 5),
        GetSysColor(COLOR_3DFACE))
        << "the close box";

    // The children go with their panes.
    shown->DestroyWindow();
    below->DestroyWindow();
  }
}

}  // namespace
}  // namespace mfc_test
