// The feature pack's tab control: tabs as embedded windows, activation with its notices,
// locations, automatic colours, the single-tab rule, the close button and swapping.
#include <gmock/gmock.h>

#include <vector>

#include "frame_test_support.h"
#include "mfc/afxcontrolbars.h"

namespace mfc_test {
namespace {

// The control's parent: writes down the activations and may refuse one.
class TabHost : public CWnd {
 public:
  // Tab indexes in the order the notices come. The first AddTab in SetUp already leaves a 0 here,
  // so no test starts with an empty list.
  std::vector<int> changes;
  // -1 equals no tab index, so by default no activation is refused.
  int refuse = -1;

 protected:
  // Sent once the change is made, so an activation that OnChanging refused leaves no entry in
  // changes.
  LRESULT OnChange(WPARAM tab, LPARAM) {
    changes.push_back(static_cast<int>(tab));
    return 0;
  }
  // A nonzero answer stops the activation, and 0 lets it go ahead. With refuse at 1, a request for
  // tab 1 gets 1 and one for tab 2 gets 0.
  LRESULT OnChanging(WPARAM tab, LPARAM) { return static_cast<int>(tab) == refuse ? 1 : 0; }
  DECLARE_MESSAGE_MAP()
};

// Both notices are registered window messages, whose numbers are known only at run time, so they
// need ON_REGISTERED_MESSAGE rather than ON_MESSAGE with a constant.
BEGIN_MESSAGE_MAP(TabHost, CWnd)
  ON_REGISTERED_MESSAGE(AFX_WM_CHANGE_ACTIVE_TAB, &TabHost::OnChange)
  ON_REGISTERED_MESSAGE(AFX_WM_CHANGING_ACTIVE_TAB, &TabHost::OnChanging)
END_MESSAGE_MAP()

// A tab window that counts the close requests it gets.
class Sheet : public CWnd {
 public:
  int closes = 0;

 protected:
  // The base handler is not called, because it would destroy the window. The sheet therefore
  // outlives a close request, and a test can still look at it and its tab afterwards.
  void OnClose() { ++closes; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Sheet, CWnd)
  ON_WM_CLOSE()
END_MESSAGE_MAP()

class TabCtrlTest : public FrameTest {
 protected:
  // The sheets are created as children of the host with a token 10 x 10 size. AddTab then makes
  // the control their parent and gives them the size of its window area. The three labels differ
  // in length, which the width and ink tests rely on.
  void SetUp() override {
    FrameTest::SetUp();
    ASSERT_TRUE(host_.CreateEx(0, nullptr, u"host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 420, 300), nullptr, 0));
    // 7 is the control's child id in the host, and the last argument asks for a close button on
    // the active tab.
    ASSERT_TRUE(
        tabs_.Create(CMFCTabCtrl::STYLE_3D, CRect(0, 0, 400, 280), &host_, 7, CMFCBaseTabCtrl::LOCATION_TOP, TRUE));
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(
          sheets_[i].CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &host_, 100 + i));
    }
    // Adding the first tab to an empty control also activates it and tells the host. The two after
    // it leave the active tab alone.
    tabs_.AddTab(&sheets_[0], u"Orders");
    tabs_.AddTab(&sheets_[1], u"Trades");
    tabs_.AddTab(&sheets_[2], u"Positions");
  }

  // Members are destroyed in reverse order, so the sheets go before the control and the control
  // before its parent. Keep the order of these three.
  TabHost host_;
  CMFCTabCtrl tabs_;
  Sheet sheets_[3];
};

TEST_F(TabCtrlTest, TabWindowsLiveInTheControlAndOnlyTheActiveOneShowsInTheWindowArea) {
  EXPECT_EQ(tabs_.GetTabsNum(), 3);
  EXPECT_EQ(sheets_[1].GetParent(), &tabs_);
  EXPECT_EQ(tabs_.GetActiveTab(), 0);
  EXPECT_THAT(host_.changes, ::testing::ElementsAre(0));
  CRect area;
  tabs_.GetWndArea(area);
  CRect top_row;
  CRect bottom_row;
  tabs_.GetTabArea(top_row, bottom_row);
  // With the tabs on top, GetTabArea fills the first rectangle and leaves the second empty.
  // LOCATION_BOTTOM turns this round further down.
  EXPECT_TRUE(bottom_row.IsRectEmpty());
  EXPECT_EQ(top_row.top, 0);
  EXPECT_GE(area.top, top_row.bottom);
  EXPECT_EQ(ChildRect(sheets_[0].m_hWnd), area);
  EXPECT_TRUE(sheets_[0].IsWindowVisible());
  EXPECT_FALSE(sheets_[1].IsWindowVisible());
  // The hidden tabs' windows have the area's size too, and keep it through a resize.
  EXPECT_EQ(ChildRect(sheets_[1].m_hWnd), area);
  EXPECT_EQ(ChildRect(sheets_[2].m_hWnd), area);
  // The window area changes with the control, so it is read again after each move. Sheet 2 is
  // hidden at this point and must still be resized, or it would show with a stale size once
  // activated.
  tabs_.MoveWindow(0, 0, 380, 260);
  tabs_.GetWndArea(area);
  EXPECT_EQ(ChildRect(sheets_[2].m_hWnd), area);
  EXPECT_FALSE(sheets_[2].IsWindowVisible());
  tabs_.MoveWindow(0, 0, 400, 280);
  tabs_.GetWndArea(area);

  EXPECT_TRUE(tabs_.SetActiveTab(2));
  EXPECT_TRUE(sheets_[2].IsWindowVisible());
  EXPECT_FALSE(sheets_[0].IsWindowVisible());
  EXPECT_EQ(tabs_.GetActiveWnd(), &sheets_[2]);
  // From here the host answers 1 when asked about tab 1, so the request fails and tab 2 stays
  // active.
  host_.refuse = 1;
  EXPECT_FALSE(tabs_.SetActiveTab(1));
  EXPECT_EQ(tabs_.GetActiveTab(), 2);
  // The valid indexes are 0 to 2. One beyond them fails and leaves no entry in changes either.
  EXPECT_FALSE(tabs_.SetActiveTab(7));

  // A click on a tab activates it.
  CRect first;
  tabs_.GetTabRect(0, first);
  win32::ClickForTesting(tabs_.m_hWnd, first.CenterPoint());
  PumpWithPreTranslate();
  EXPECT_EQ(tabs_.GetActiveTab(), 0);
  // 0 comes from the first AddTab, 2 from SetActiveTab and the last 0 from the click. The refused
  // tab 1 and the missing tab 7 added nothing.
  EXPECT_THAT(host_.changes, ::testing::ElementsAre(0, 2, 0));
  EXPECT_EQ(tabs_.GetTabFromHwnd(sheets_[1].m_hWnd), 1);

  // At the bottom the row is below the window area.
  tabs_.SetLocation(CMFCBaseTabCtrl::LOCATION_BOTTOM);
  // All rectangles read before SetLocation are out of date now and have to be fetched again.
  tabs_.GetTabArea(top_row, bottom_row);
  tabs_.GetWndArea(area);
  EXPECT_TRUE(top_row.IsRectEmpty());
  CRect client;
  tabs_.GetClientRect(&client);
  EXPECT_EQ(bottom_row.bottom, client.bottom);
  EXPECT_LE(area.bottom, bottom_row.top);
}

TEST_F(TabCtrlTest, WithActivationOffATabIsMadeActiveWithoutNoticesToTheParent) {
  ASSERT_THAT(host_.changes, ::testing::ElementsAre(0));
  EXPECT_TRUE(tabs_.IsActivateEnabled());
  tabs_.EnableActivate(FALSE);
  // The host would refuse tab 2 if it were asked, so success below shows that the question was not
  // sent.
  host_.refuse = 2;
  EXPECT_TRUE(tabs_.SetActiveTab(2)) << "nobody is asked, so nobody refuses";
  EXPECT_EQ(tabs_.GetActiveTab(), 2);
  EXPECT_EQ(tabs_.GetActiveWnd(), &sheets_[2]);
  EXPECT_TRUE(sheets_[2].IsWindowVisible());
  EXPECT_FALSE(sheets_[0].IsWindowVisible());
  // The tab and its window did change, yet the list still holds just the entry from SetUp.
  EXPECT_THAT(host_.changes, ::testing::ElementsAre(0));
  tabs_.EnableActivate(TRUE);
  host_.refuse = -1;
  EXPECT_TRUE(tabs_.SetActiveTab(1));
  // With activation back on, the notice is sent again, and nothing is made up for the silent
  // change to tab 2.
  EXPECT_THAT(host_.changes, ::testing::ElementsAre(0, 1));
}

TEST_F(TabCtrlTest, RemovingTabsActivatesANeighbourDestroysTheirWindowsAndHidesASingleTabRow) {
  tabs_.SetActiveTab(1);
  // Detaching gives the window back alive, where RemoveTab destroys it. "Positions" moves from
  // index 2 to 1 and becomes active, so the active index stays 1 while the active window changes.
  CWnd* detached = tabs_.DetachTab(1);
  EXPECT_EQ(detached, &sheets_[1]);
  EXPECT_TRUE(::IsWindow(sheets_[1].m_hWnd));
  EXPECT_EQ(tabs_.GetActiveTab(), 1);
  EXPECT_EQ(tabs_.GetActiveWnd(), &sheets_[2]);
  // Index 1 now means sheets_[2]. It was the last tab, so activation falls back to index 0.
  EXPECT_TRUE(tabs_.RemoveTab(1));
  EXPECT_FALSE(::IsWindow(sheets_[2].m_hWnd));
  EXPECT_EQ(tabs_.GetActiveTab(), 0);
  EXPECT_FALSE(tabs_.RemoveTab(5));

  // One tab is left by now, which is the case this setting acts on: the row becomes empty and the
  // window area moves up to just inside the border.
  tabs_.HideSingleTab(TRUE);
  CRect top_row;
  CRect bottom_row;
  tabs_.GetTabArea(top_row, bottom_row);
  EXPECT_TRUE(top_row.IsRectEmpty());
  CRect area;
  tabs_.GetWndArea(area);
  CRect client;
  tabs_.GetClientRect(&client);
  EXPECT_EQ(area.top, client.top + tabs_.GetTabBorderSize());
}

TEST_F(TabCtrlTest, AFlaggedTabDrawsItsLabelBoldAndWider) {
  CRect plain;
  tabs_.GetTabRect(1, plain);
  // Renders the control anew on each call, so the result belongs to the state at that moment. A
  // pixel counts as dark when its three channels add up to less than 330 of 765: grey 100 gives
  // 300 and counts, grey 128 gives 384 and does not.
  const auto ink = [this](const CRect& rect) {
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(tabs_.m_hWnd);
    int dark = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
      for (int x = rect.left; x < rect.right; ++x) {
        const COLORREF pixel = image.PixelAt(x, y);
        dark += GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 330;
      }
    }
    return dark;
  };
  // Has to be taken before the flag is set, since the lambda draws whatever state the control is
  // in.
  const int plain_ink = ink(plain);
  EXPECT_TRUE(tabs_.SetTabFlag(1, TRUE));
  EXPECT_TRUE(tabs_.GetTabFlag(1));
  EXPECT_FALSE(tabs_.GetTabFlag(0));
  CRect flagged;
  tabs_.GetTabRect(1, flagged);
  EXPECT_GT(flagged.Width(), plain.Width()) << "measured bold";
  EXPECT_GT(ink(flagged), plain_ink) << "drawn bold";
  EXPECT_TRUE(tabs_.SetTabFlag(1, FALSE));
  tabs_.GetTabRect(1, flagged);
  EXPECT_EQ(plain.Width(), flagged.Width());
  // 3 is one past the last tab and -1 lies before the first. Both calls answer FALSE.
  EXPECT_FALSE(tabs_.SetTabFlag(3, TRUE));
  EXPECT_FALSE(tabs_.GetTabFlag(-1));
}

TEST_F(TabCtrlTest, AutomaticColoursPaintTheTabsInTurnAndTheCloseButtonAsksTheActiveWindowToClose) {
  // Two colours for three tabs, so they repeat: tab 0 takes the first, tab 1 the second and tab 2
  // the first again (2 % 2 = 0).
  CArray<COLORREF, COLORREF> colours;
  colours.Add(RGB(200, 10, 10));
  colours.Add(RGB(10, 200, 10));
  tabs_.SetAutoColors(colours);
  tabs_.EnableAutoColor(TRUE);
  EXPECT_EQ(tabs_.GetAutoColor(0), RGB(200, 10, 10));
  EXPECT_EQ(tabs_.GetAutoColor(2), RGB(200, 10, 10));
  // A colour set for one tab wins over the automatic one, which would have been the first in the
  // list.
  tabs_.SetTabBkColor(2, RGB(1, 2, 250));
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(tabs_.m_hWnd);
  CRect second;
  tabs_.GetTabRect(1, second);
  CRect third;
  tabs_.GetTabRect(2, third);
  // The sample point has to fall on plain tab background, past the border and clear of the label.
  EXPECT_EQ(image.PixelAt(second.left + 3, second.top + 4), RGB(10, 200, 10));
  EXPECT_EQ(image.PixelAt(third.left + 3, third.top + 4), RGB(1, 2, 250));

  CRect active;
  tabs_.GetTabRect(0, active);
  // Half the tab's height in from its right edge is the middle of a square at that end, where the
  // close button sits. For a tab 20 high that ends at x = 100, the click lands at x = 90.
  win32::ClickForTesting(tabs_.m_hWnd, CPoint(active.right - active.Height() / 2, active.CenterPoint().y));
  PumpWithPreTranslate();
  // The sheet received the request and merely counted it, so its tab is still there and still
  // active.
  EXPECT_EQ(sheets_[0].closes, 1);
  EXPECT_EQ(tabs_.GetActiveTab(), 0);
}

TEST_F(TabCtrlTest, TabsShareTheRowWhenTheyDoNotFitAndADragSwapsThem) {
  // 150 pixels are too few for the three labels, so the tabs get equal widths and lie edge to edge
  // instead of keeping their measured sizes.
  tabs_.SetWindowPos(nullptr, 0, 0, 150, 200, SWP_NOMOVE | SWP_NOZORDER);
  CRect widths[3];
  for (int i = 0; i < 3; ++i) tabs_.GetTabRect(i, widths[i]);
  EXPECT_EQ(widths[0].Width(), widths[1].Width());
  EXPECT_EQ(widths[1].Width(), widths[2].Width());
  EXPECT_EQ(widths[0].right, widths[1].left);

  // Wide enough again for every tab at its own width. The rectangles must be read afresh, as those
  // above describe the narrow row.
  tabs_.SetWindowPos(nullptr, 0, 0, 400, 280, SWP_NOMOVE | SWP_NOZORDER);
  CRect first;
  CRect last;
  tabs_.GetTabRect(0, first);
  tabs_.GetTabRect(2, last);
  win32::DragForTesting(tabs_.m_hWnd, first.CenterPoint(), last.CenterPoint());
  PumpWithPreTranslate();
  CString label;
  tabs_.GetTabLabel(2, label);
  // The dragged tab takes its label and window along. It stays the active one, so the active index
  // follows it from 0 to 2.
  EXPECT_EQ(label, CString(u"Orders"));
  EXPECT_EQ(tabs_.GetActiveWnd(), &sheets_[0]);
  EXPECT_EQ(tabs_.GetActiveTab(), 2);
}

// The dark pixels inside a tab, its edges left out: the ink of its label.
int LabelInk(CMFCTabCtrl& tabs, int tab) {
  // Rendered on every call, so a caller may change the style or a label in between and simply call
  // again.
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(tabs.m_hWnd);
  CRect rect;
  tabs.GetTabRect(tab, rect);
  // Two pixels off each side keep dark border lines out of the count. They differ between styles
  // and would spoil a comparison.
  rect.DeflateRect(2, 2);
  int ink = 0;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) {
      const COLORREF pixel = image.PixelAt(x, y);
      if (pixel != CLR_INVALID && GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 330) ++ink;
    }
  }
  return ink;
}

// A label beside a 32-pixel image makes the row high, and so the note-book styles' slanted
// edge wide; a tab with room for its label draws all of it rather than cutting it short.
TEST_F(TabCtrlTest, ATabWithRoomForItsLabelDrawsAllOfItInEveryStyle) {
  // "A1" is the short case and "Positions" at index 2 the long one.
  tabs_.SetTabLabel(1, u"A1");
  // A white image, masked out: only the labels are ink.
  const std::vector<DWORD> white(32 * 32, 0xFFFFFFu);
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateBitmap(32, 32, 1, 32, white.data()));
  CImageList images;
  ASSERT_TRUE(images.Create(32, 32, ILC_COLOR32 | ILC_MASK, 1, 1));
  // White is the mask colour, so no pixel of the image is drawn. The answer 0 is the index that
  // SetTabIcon uses for all three tabs.
  ASSERT_EQ(images.Add(&bitmap, RGB(255, 255, 255)), 0);
  tabs_.SetImageList(images.m_hImageList);
  for (int i = 0; i < 3; ++i) tabs_.SetTabIcon(i, 0);
  // The row has to be laid out with the images before anything is measured, because their height
  // sets the height of the tabs.
  tabs_.RecalcLayout();
  // The counts in STYLE_3D, taken with the images in place, are what the other styles must match
  // exactly. A label cut short would lose ink.
  const int short_label = LabelInk(tabs_, 1);
  const int long_label = LabelInk(tabs_, 2);
  // Without this, labels that are not drawn at all would pass below as 0 equal to 0.
  ASSERT_GT(short_label, 0);
  for (CMFCTabCtrl::Style style : {CMFCTabCtrl::STYLE_3D_ONENOTE, CMFCTabCtrl::STYLE_3D_VS2005}) {
    SCOPED_TRACE(static_cast<int>(style));
    tabs_.ModifyTabStyle(style);
    EXPECT_EQ(LabelInk(tabs_, 1), short_label);
    EXPECT_EQ(LabelInk(tabs_, 2), long_label);
  }
}

}  // namespace
}  // namespace mfc_test
