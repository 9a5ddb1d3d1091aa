// The floating frames the pane libraries name, as a person uses them and as the docking
// manager saves and restores them; and the split frame whose left view hides.
#include <cstring>
#include <functional>
#include <vector>

#include "mfc/archive.h"
#include "mfc/mem_file.h"
#include "pane_test_support.h"
#include "ui/panes/base_views.h"
#include "ui/panes/popup_frames.h"
#include "ui/panes/rc_pane_dialog.h"
#include "ui/panes/simple_dockpane.h"
#include "ui/panes/split_child_frame.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/system_metrics.h"
#include "win32/thread.h"
#include "win32/ui_test_hooks.h"

namespace pane_test {
namespace {

// The same ID is used before and after a frame is rebuilt, so a saved layout can be matched to the
// newly made pane.
constexpr UINT kPopupPaneID = 41300;
// Index under which the docking manager's state is stored; SaveState and LoadState must be given
// the same one.
constexpr UINT kManagerID = 300;

class FloatingPane : public CSimpleDockpane {
 public:
  // The pane deletes itself with its window, so it must come from new, and its pointer is dead
  // after DestroyWindow.
  void PostNcDestroy() override { delete this; }
};

class EntryDialog : public CRCPaneDialog {
 public:
  explicit EntryDialog(UINT template_id) : template_(template_id) {}
  UINT GetDlgTemplateID() const override { return template_; }

 private:
  UINT template_;
};

class PopupFramesTest : public FrameTest {
 protected:
  // Creates a pane and floats it in a frame of the given class. An empty rectangle leaves it
  // created but not floated, which the layout test needs; null means that creating or floating
  // failed.
  FloatingPane* Float(CRuntimeClass* frame_class, const CRect& where, MainFrame* frame = nullptr) {
    auto* pane = new FloatingPane;
    if (!pane->Create(u"Quotes", frame != nullptr ? frame : frame_, CRect(0, 0, 240, 200), TRUE, kPopupPaneID,
                      kPaneStyle, AFX_CBRS_REGULAR_TABS, kPaneBarStyle)) {
      return nullptr;
    }
    // Has to precede FloatPane, which creates the frame from this class.
    pane->SetMiniFrameRTC(frame_class);
    if (!where.IsRectEmpty() && !pane->FloatPane(where)) return nullptr;
    return pane;
  }

  // The floating frames of this thread, made by the docking manager or not.
  static std::vector<CPopupPaneCaptionFrameWnd*> ThreadFrames() {
    std::vector<CPopupPaneCaptionFrameWnd*> frames;
    // Walks the top-level windows of the thread. The callback captures nothing, so the list
    // reaches it through the LPARAM.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM list) -> BOOL {
          // FromHandlePermanent gives null for a window without a C++ object instead of making a
          // temporary one, and DYNAMIC_DOWNCAST passes null through.
          if (auto* frame = DYNAMIC_DOWNCAST(CPopupPaneCaptionFrameWnd, CWnd::FromHandlePermanent(window))) {
            reinterpret_cast<std::vector<CPopupPaneCaptionFrameWnd*>*>(list)->push_back(frame);
          }
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&frames));
    return frames;
  }

  static CRect WindowRect(CWnd* window) {
    CRect rect;
    window->GetWindowRect(&rect);
    return rect;
  }
};

TEST_F(PopupFramesTest, EachFrameClassMakesItsWindowWithItsOwnStyle) {
  // All bits in has must be set and none of those in lacks.
  struct Case {
    CRuntimeClass* frame_class;
    DWORD has;
    DWORD lacks;
  };
  const Case cases[] = {
      {RUNTIME_CLASS(CPopupPaneCaptionFrameWnd), WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX,
       WS_DISABLED},
      {RUNTIME_CLASS(CPopupPaneCaptionNoResizeableSizeFrameWnd), WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
       WS_THICKFRAME | WS_MAXIMIZEBOX},
      {RUNTIME_CLASS(CPopupPaneCaptionStableSizeFrameWnd), WS_CAPTION | WS_MINIMIZEBOX, WS_THICKFRAME},
      {RUNTIME_CLASS(CPopupPaneCaptionNotReSizeFrameWnd), WS_CAPTION | WS_MINIMIZEBOX, WS_THICKFRAME},
      {RUNTIME_CLASS(CPopupPaneNotCaptionFrameWnd), 0, WS_CAPTION | WS_THICKFRAME},
      {RUNTIME_CLASS(CPopupPaneCloseIsHidenFrameWnd), WS_CAPTION | WS_THICKFRAME, 0},
      {RUNTIME_CLASS(CPopupPaneCaptionV2FrameWnd), WS_CAPTION | WS_THICKFRAME, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame_class->m_lpszClassName);
    FloatingPane* pane = Float(c.frame_class, CRect(300, 200, 620, 480));
    ASSERT_NE(pane, nullptr);
    CPaneFrameWnd* frame = pane->GetParentMiniFrame();
    ASSERT_TRUE(frame->IsKindOf(c.frame_class));
    // Compared with the whole mask, not with zero: WS_CAPTION is two bits, and a plain border
    // would already set one of them.
    EXPECT_EQ(frame->GetStyle() & c.has, c.has);
    EXPECT_EQ(frame->GetStyle() & c.lacks, 0u);
    EXPECT_EQ(frame->GetExStyle() & WS_EX_TOOLWINDOW, 0u);
    // The height of a caption drawn by the feature pack, which is 0 because these frames have the
    // system's caption or none.
    EXPECT_EQ(frame->GetCaptionHeight(), 0);
    pane->DestroyWindow();
  }
}

TEST_F(PopupFramesTest, ABorderDragLeavesTheFrameAsItIsUntilTheMouseIsReleased) {
  FloatingPane* pane = Float(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd), CRect(200, 150, 600, 450));
  ASSERT_NE(pane, nullptr);
  CPaneFrameWnd* frame = pane->GetParentMiniFrame();
  const CRect start = WindowRect(frame);
  win32::MessageSpyForTesting spy(frame->m_hWnd);
  spy.KeepOnly({WM_ENTERSIZEMOVE, WM_SIZING, WM_SIZE, WM_EXITSIZEMOVE});
  // Two pixels inside the right edge at half height, which grabs the right border and no corner.
  // The point lies outside the client area even in client coordinates.
  CPoint border(start.right - 2, start.CenterPoint().y);
  frame->ScreenToClient(&border);
  // Moves 80 right and 30 down in four steps; a right border follows only the horizontal part.
  win32::DragForTesting(frame->m_hWnd, border, CPoint(border.x + 80, border.y + 30), 4);
  win32::PumpUntilIdleForTesting();

  const std::vector<win32::SpiedMessage> seen = spy.messages();
  ASSERT_FALSE(seen.empty()) << spy.Trace();
  EXPECT_EQ(seen.front().message, static_cast<UINT>(WM_ENTERSIZEMOVE)) << spy.Trace();
  bool released = false;
  int sizings = 0;
  for (const win32::SpiedMessage& m : seen) {
    if (m.message == WM_SIZING) ++sizings;
    if (m.message == WM_EXITSIZEMOVE) released = true;
    if (m.message == WM_SIZE) {
      // WM_SIZE may come only after WM_EXITSIZEMOVE; one that comes earlier means the frame was
      // resized live.
      EXPECT_TRUE(released) << "resized during the drag: " << spy.Trace();
    }
  }
  // At least one WM_SIZING for each of the four steps, so the drag was really tracked and not
  // skipped.
  EXPECT_GE(sizings, 4);
  EXPECT_TRUE(released);
  // The whole change arrives on release: a frame at (200, 150, 600, 450) ends at (200, 150, 680,
  // 450).
  EXPECT_EQ(WindowRect(frame), CRect(start.left, start.top, start.right + 80, start.bottom));
}

TEST_F(PopupFramesTest, ABaseFrameHearsOneCloseRequestAndACloseIsHiddenFrameEveryOne) {
  struct Case {
    CRuntimeClass* frame_class;
    bool second_close_hides;
  };
  for (const Case& c : {Case{RUNTIME_CLASS(CPopupPaneCaptionFrameWnd), false},
                        Case{RUNTIME_CLASS(CPopupPaneCloseIsHidenFrameWnd), true}}) {
    SCOPED_TRACE(c.frame_class->m_lpszClassName);
    FloatingPane* pane = Float(c.frame_class, CRect(300, 200, 620, 480));
    ASSERT_NE(pane, nullptr);
    CPaneFrameWnd* frame = pane->GetParentMiniFrame();
    // Escape must not act as a close request, so the pane is still visible before the first
    // WM_CLOSE.
    frame->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(pane->IsVisible());
    frame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(pane->IsVisible());
    EXPECT_FALSE(frame->IsWindowVisible());
    // Brings the pane back in the same frame, so the second WM_CLOSE meets a frame that has
    // already handled one.
    pane->ShowPane(TRUE, FALSE, FALSE);
    ASSERT_TRUE(frame->IsWindowVisible());
    frame->SendMessage(WM_CLOSE);
    // The base frame ignores the second request and its pane stays visible; the other class hides
    // it again.
    EXPECT_EQ(pane->IsVisible() == FALSE, c.second_close_hides);
    pane->DestroyWindow();
  }
}

TEST_F(PopupFramesTest, AFrameRestoredFromALayoutIsMadeHiddenAtItsSavedPlacement) {
  const CRect floated(250, 160, 650, 460);
  FloatingPane* pane = Float(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd), floated);
  ASSERT_NE(pane, nullptr);
  // Taken before minimising; this is the rectangle the layout has to bring back.
  const CRect normal = WindowRect(pane->GetParentMiniFrame());
  pane->GetParentMiniFrame()->ShowWindow(SW_MINIMIZE);
  ASSERT_TRUE(frame_->GetDockingManager()->SaveState(nullptr, kManagerID));
  // Destroyed before the new frame is built, so ThreadFrames below cannot find the old floating
  // frame.
  frame_->DestroyWindow();

  frame_ = NewFrame();
  ASSERT_NE(frame_, nullptr);
  // The empty rectangle keeps the pane from floating, so the single frame found after LoadState is
  // the one the docking manager made.
  FloatingPane* again = Float(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd), CRect(), frame_);
  ASSERT_NE(again, nullptr);
  frame_->DockPane(again, AFX_IDW_DOCKBAR_LEFT);
  CDockingManager* manager = frame_->GetDockingManager();
  ASSERT_TRUE(manager->LoadState(nullptr, kManagerID));
  std::vector<CPopupPaneCaptionFrameWnd*> made = ThreadFrames();
  ASSERT_EQ(made.size(), 1u);
  CPopupPaneCaptionFrameWnd* restored = made.front();
  // LoadState only creates the frame: hidden, and not iconic although it was saved minimised.
  // These checks must stand before SetDockState, which puts the pane into it and shows it.
  EXPECT_FALSE(restored->IsWindowVisible());
  EXPECT_FALSE(restored->IsIconic());
  EXPECT_EQ(WindowRect(restored), normal);

  manager->SetDockState();
  EXPECT_EQ(again->GetParentMiniFrame(), restored);
  EXPECT_TRUE(restored->IsWindowVisible());
}

TEST_F(PopupFramesTest, TheNoResizeFramesRecordLeavesOutBorderAndCaption) {
  for (CRuntimeClass* frame_class :
       {RUNTIME_CLASS(CPopupPaneCaptionFrameWnd), RUNTIME_CLASS(CPopupPaneCaptionNoResizeableSizeFrameWnd)}) {
    SCOPED_TRACE(frame_class->m_lpszClassName);
    FloatingPane* pane = Float(frame_class, CRect(300, 200, 620, 480));
    ASSERT_NE(pane, nullptr);
    CPaneFrameWnd* frame = pane->GetParentMiniFrame();
    CRect expected = WindowRect(frame);
    const bool no_resize = frame->IsKindOf(RUNTIME_CLASS(CPopupPaneCaptionNoResizeableSizeFrameWnd));
    if (no_resize) {
      // Two borders come off the width, but one border and the caption off the height. With a
      // border of 1 and a caption of 19, (300, 200, 620, 480) is recorded as (300, 200, 618, 460).
      expected.right -= 2 * GetSystemMetrics(SM_CXBORDER);
      expected.bottom -= GetSystemMetrics(SM_CYBORDER) + GetSystemMetrics(SM_CYCAPTION);
      auto* fixed = static_cast<CPopupPaneCaptionNoResizeableSizeFrameWnd*>(frame);
      // Updates the pane's recent rectangle along with the frame's own, so both are compared.
      fixed->SaveRecentFloatingState();
      EXPECT_EQ(fixed->GetRecentFloatingRect(), expected);
      EXPECT_EQ(pane->m_recentDockInfo.m_rectRecentFloatingRect, expected);
    }
    CMemFile file;
    {
      // The scope closes the archive and flushes it, before the file is read from the start.
      CArchive ar(&file, CArchive::store);
      frame->Serialize(ar);
    }
    file.SeekToBegin();
    LONG sides[4] = {};
    ASSERT_EQ(file.Read(sides, sizeof(sides)), sizeof(sides));
    EXPECT_EQ(CRect(sides[0], sides[1], sides[2], sides[3]), expected);
    // The placement closes the record: length, flags, showCmd, the two points, the rectangle.
    LONG placement[11] = {};
    // Steps back 44 bytes, eleven numbers, from the end, so the check does not depend on how much
    // lies between the rectangle and the placement.
    file.Seek(-static_cast<LONGLONG>(sizeof(placement)), CFile::end);
    ASSERT_EQ(file.Read(placement, sizeof(placement)), sizeof(placement));
    EXPECT_EQ(placement[0], 44);
    // Numbers 7 to 10 hold the full window rectangle for both classes; only the leading rectangle
    // is reduced.
    EXPECT_EQ(CRect(placement[7], placement[8], placement[9], placement[10]), WindowRect(frame));
    pane->DestroyWindow();
  }
}

TEST_F(PopupFramesTest, AStableSizeFrameTakesItsDialogsTemplateSizeUnlessTheTemplateIsEmpty) {
  struct Case {
    CRuntimeClass* frame_class;
    UINT template_id;
    bool takes_template_size;
  };
  // The stable size frame follows the template of 150 x 70 units, but falls back to the saved size
  // when the template is 0 x 0. The other class keeps the saved size even with a usable template.
  const Case cases[] = {
      {RUNTIME_CLASS(CPopupPaneCaptionStableSizeFrameWnd), kEntryTemplate, true},
      {RUNTIME_CLASS(CPopupPaneCaptionStableSizeFrameWnd), kEmptyTemplate, false},
      {RUNTIME_CLASS(CPopupPaneCaptionNotReSizeFrameWnd), kEntryTemplate, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.frame_class->m_lpszClassName) + " " + std::to_string(c.template_id));
    auto* dialog = new EntryDialog(c.template_id);
    dialog->SetMiniFrameRTC(c.frame_class);
    ASSERT_TRUE(dialog->Create(u"Order entry", frame_, kPaneStyle, kPopupPaneID));
    ASSERT_TRUE(dialog->FloatPane(CRect(100, 100, 400, 300)));
    CPaneFrameWnd* frame = dialog->GetParentMiniFrame();
    // Gives the frame a size unlike the template's before saving, so the restored size tells which
    // of the two was used.
    frame->SetWindowPos(nullptr, 120, 110, 520, 430, SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(frame_->GetDockingManager()->SaveState(nullptr, kManagerID));
    frame_->DestroyWindow();

    frame_ = NewFrame();
    ASSERT_NE(frame_, nullptr);
    auto* again = new EntryDialog(c.template_id);
    again->SetMiniFrameRTC(c.frame_class);
    ASSERT_TRUE(again->Create(u"Order entry", frame_, kPaneStyle, kPopupPaneID));
    frame_->DockPane(again, AFX_IDW_DOCKBAR_LEFT);
    ASSERT_TRUE(frame_->GetDockingManager()->LoadState(nullptr, kManagerID));
    frame_->GetDockingManager()->SetDockState();
    ASSERT_NE(again->GetParentMiniFrame(), nullptr);
    if (c.takes_template_size) {
      CRect client;
      again->GetParentMiniFrame()->GetClientRect(&client);
      EXPECT_EQ(client.Size(), again->GetDialogResourceSize()) << "the whole template inside the caption and borders";
    } else {
      EXPECT_EQ(WindowRect(again->GetParentMiniFrame()).Size(), CSize(520, 430));
    }
    frame_->DestroyWindow();
    // The next case starts from a fresh main frame, with no pane of this one left under the shared
    // ID.
    frame_ = NewFrame();
    ASSERT_NE(frame_, nullptr);
  }
}

// Built on PaneTest because the split frame is a window of its own and needs no main MDI frame.
class SplitFrameTest : public PaneTest {};

TEST_F(SplitFrameTest, HidingTheLeftViewCollapsesItAndItsGapAndShowingBringsTheWidthBack) {
  CSplittChildFrameWnd frame(RUNTIME_CLASS(CBaseView), RUNTIME_CLASS(CBaseTreeView));
  ASSERT_TRUE(frame.Create(nullptr, u"Split", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400)));
  CWnd* left = frame.GetLeftPane();
  CWnd* right = frame.GetRightPane();
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  // Despite its name it answers the whole rectangle of the view, in the splitter's client
  // coordinates, so a comparison covers all four sides.
  const auto left_edge = [&frame](CWnd* view) {
    CRect rect;
    view->GetWindowRect(&rect);
    frame.GetSplitter()->ScreenToClient(&rect);
    return rect;
  };
  CSHSplitter* splitter = frame.GetSplitter();
  int width = 0;
  int minimum = 0;
  splitter->GetColumnInfo(0, width, minimum);
  EXPECT_EQ(width, 160);
  EXPECT_TRUE(frame.IsPaneVisible());
  const CRect right_before = left_edge(right);
  // The left column of 160 and the gap of 10 come before the right view.
  EXPECT_GE(right_before.left, 170);

  // Showing what was never hidden changes nothing.
  frame.ShowPane(TRUE);
  EXPECT_EQ(left_edge(right), right_before);

  frame.ShowPane(FALSE);
  EXPECT_FALSE(frame.IsPaneVisible());
  // The gap width is still reported as 10 while hidden, although the right view has moved over it
  // to the edge; showing the pane again relies on the old layout coming back.
  EXPECT_EQ(splitter->GetSpWidth(), 10);
  EXPECT_LT(left_edge(right).left, 5);

  frame.ShowPane(TRUE);
  EXPECT_TRUE(frame.IsPaneVisible());
  splitter->GetColumnInfo(0, width, minimum);
  EXPECT_EQ(width, 160);
  EXPECT_EQ(left_edge(right), right_before);

  // Pane 2 addresses the left column here. A position set while it is hidden is kept and used on
  // showing, so the column returns at 220 and not at its earlier 160.
  splitter->HidePane(2);
  splitter->SetRowPos(220);
  splitter->ShowPane(2);
  splitter->GetColumnInfo(0, width, minimum);
  EXPECT_EQ(width, 220);

  // Numbers outside 0 to 3 answer FALSE instead of failing.
  for (const int number : {4, -1, 7}) EXPECT_FALSE(splitter->IsPaneVisible(number)) << number;
  EXPECT_TRUE(splitter->IsPaneVisible(0));
  EXPECT_TRUE(splitter->IsPaneVisible(3));
}

}  // namespace
}  // namespace pane_test
