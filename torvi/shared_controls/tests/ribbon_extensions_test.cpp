// The ribbon extensions of the main frame: the status bar's customisation menu with its
// caption, its lines and their cut texts, the renamable panel and the button whose tooltip
// shows no image.
#include <gtest/gtest.h>

#include "config_store/res_mgr.h"

#include "mfc/exception.h"
#include "mfc/ribbon/ribbon_elements.h"
#include "shared_controls/ribbon_panel_ex.h"
#include "shared_controls/torvi_ribbon_status_bar.h"
#include "shared_controls_test_support.h"
#include "win32/input.h"
#include "win32/modal_responder.h"

namespace shared_controls_test {
namespace {

// Builds a status bar holding two main elements with a separator between them and one extended
// element, then inspects the customisation lines that a right click or an explicit rebuild leaves
// in the bar. RightClick answers menus through a modal responder, so a test never waits for a
// person, and its count tells whether a menu came up at all. The lines stay linked to their panes:
// choosing a line or changing a pane's text shows through the other. The panel and button tests at
// the end need no window and do without the fixture.
class RibbonExtensionsTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // The resource manager is a singleton, so a language chosen by an earlier test would carry
    // over; the expected caption is the one of language 0.
    CResMgr::GetInstance()->SwitchLang(0);
    ASSERT_TRUE(bar_.Create(&host_));
    time_ = new CMFCRibbonStatusBarPane(101, u"09:30:00", TRUE);
    bar_.AddElement(time_, u"Time");
    bar_.AddSeparator();
    bar_.AddElement(new CMFCRibbonStatusBarPane(102, u"Connected", TRUE), u"Server");
    bar_.AddExtendedElement(new CMFCRibbonStatusBarPane(103, u"A1", TRUE), u"Account");
    bar_.RecalcLayout();
  }
  // Right-clicks the bar, answering every menu it shows with Escape; the menus counted.
  int RightClick() {
    int menus = 0;
    // The responder must exist before the click and outlive the Pump, since it answers only while
    // in scope. Ending with 0 chooses nothing, so the elements stay as they were.
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest&) {
      ++menus;
      return win32::ModalReply::End(0);
    });
    CRect client;
    bar_.GetClientRect(&client);
    win32::ClickForTesting(bar_.m_hWnd, client.CenterPoint(), win32::MouseButtonForTesting::kRight);
    Pump();
    return menus;
  }

  CTorviMFCRibbonStatusBar bar_;
  // Borrowed: as usual in MFC, the bar takes over the elements added to it, so nothing here
  // deletes the pane.
  CMFCRibbonStatusBarPane* time_ = nullptr;
};

TEST_F(RibbonExtensionsTest, TheMenuHasTheCaptionALinePerElementAndSeparators) {
  EXPECT_EQ(RightClick(), 1);
  const CMFCRibbonElementArray& items = bar_.GetCustomizeItems();
  // One caption, Time, the added separator, Server, the separator before the extended group and
  // Account make six.
  ASSERT_EQ(items.GetSize(), 6);
  EXPECT_EQ(CString(items[0]->GetText()), CString(u"Customize Status Bar"));
  EXPECT_EQ(CString(items[1]->GetText()), CString(u"Time"));
  // This link is what lets the clicks at the end of the test reach the pane itself.
  EXPECT_EQ(items[1]->GetOriginal(), time_);
  EXPECT_TRUE(items[2]->IsSeparator());
  EXPECT_EQ(CString(items[3]->GetText()), CString(u"Server"));
  EXPECT_TRUE(items[4]->IsSeparator()) << "between the main and the extended elements";
  EXPECT_EQ(CString(items[5]->GetText()), CString(u"Account"));

  // A second right click keeps the lines; a language change only reaches them by hand.
  RightClick();
  bar_.SetLang(2);
  EXPECT_EQ(bar_.GetCustomizeItems().GetSize(), 6);
  bar_.SetCaption(u"Status");
  // Indexes count the caption as 0, so 1 is the line for Time.
  bar_.SetCustomContentMenuItemText(1, u"Clock");
  EXPECT_EQ(CString(bar_.GetCustomizeItems()[0]->GetText()), CString(u"Status"));
  EXPECT_EQ(CString(bar_.GetCustomizeItems()[1]->GetText()), CString(u"Clock"));

  // Choosing a line hides its element, choosing it again shows it.
  items[1]->OnClick(CPoint());
  EXPECT_FALSE(time_->IsVisible());
  items[1]->OnClick(CPoint());
  EXPECT_TRUE(time_->IsVisible());
}

TEST_F(RibbonExtensionsTest, NothingShowsWhileTheLeftButtonIsHeld) {
  // The press goes to the host and not to the bar: a button held anywhere else is enough to keep
  // the menu away.
  win32::MouseDownForTesting(host_.m_hWnd, CPoint(5, 5));
  Pump();
  EXPECT_EQ(RightClick(), 0);
  // The lines were not built either, so the held button is noticed before the menu is put
  // together.
  EXPECT_EQ(bar_.GetCustomizeItems().GetSize(), 0);
  // Releasing undoes the simulated press, so no held button is left behind for later clicks.
  win32::MouseUpForTesting(host_.m_hWnd, CPoint(5, 5));
  Pump();
}

TEST_F(RibbonExtensionsTest, ALineShowsAtMostFortyNineCharactersOfALongText) {
  // 60 characters are cut to 49, yet 50 are kept whole: the length that triggers the cut and the
  // length it leaves are different numbers.
  EXPECT_EQ(CMFCRibbonStatusBarCustomizeButton::ShownText(CString(u'x', 60)), CString(u'x', 49));
  EXPECT_EQ(CMFCRibbonStatusBarCustomizeButton::ShownText(CString(u'x', 50)), CString(u'x', 50));
  // The line's width follows the cut text.
  bar_.RebuildContextMenu();
  // The cast is unchecked and relies on index 1 being the line for Time, right after the caption.
  auto* line = static_cast<CMFCRibbonStatusBarCustomizeButton*>(bar_.GetCustomizeItems()[1]);
  line->SetMenuMode(TRUE);
  CClientDC dc(&bar_);
  const auto widthFor = [&](int characters) {
    // Only the pane's text changes and the menu is not rebuilt, so the line has to read its pane's
    // text each time it is measured.
    time_->SetText(CString(u'x', characters));
    return line->GetRegularSize(&dc).cx;
  };
  // 60 characters measure like 49 because both show 49; 50 are shown uncut and so come out wider.
  EXPECT_EQ(widthFor(60), widthFor(49));
  EXPECT_GT(widthFor(50), widthFor(49));
}

TEST_F(RibbonExtensionsTest, SettingALineBeforeTheMenuExistsIsAnInvalidArgument) {
  bool thrown = false;
  try {
    bar_.SetCustomContentMenuItemText(0, u"Early");
  } catch (CInvalidArgException* e) {
    thrown = true;
    // MFC exceptions are thrown as pointers and released with Delete, which is why the test
    // catches by hand and keeps a flag.
    e->Delete();
  }
  EXPECT_TRUE(thrown);
  // Unlike setting a line's text, setting the caption without lines neither throws nor creates
  // any.
  bar_.SetCaption(u"ignored while there are no lines");
  EXPECT_EQ(bar_.GetCustomizeItems().GetSize(), 0);
}

TEST(RibbonPanelExTest, SetNameRenamesThePanelAndItsDefaultButton) {
  CMFCRibbonPanelEx panel;
  panel.SetName(u"Orders");
  EXPECT_EQ(CString(panel.GetName()), CString(u"Orders"));
  EXPECT_EQ(CString(panel.GetDefaultButton().GetText()), CString(u"Orders"));
  // These two checks depend on the class's runtime information naming CMFCRibbonPanel as its base;
  // MFC's dynamic casts depend on the same.
  EXPECT_TRUE(panel.IsKindOf(RUNTIME_CLASS(CMFCRibbonPanel)));
  EXPECT_TRUE(RUNTIME_CLASS(CMFCRibbonPanelEx)->IsDerivedFrom(RUNTIME_CLASS(CMFCRibbonPanel)));
}

TEST(RibbonButtonNoIconTipTest, ItsTooltipShowsNoImage) {
  CMFCRibbonButtonNoIconTip button(200, u"Quote", 1, 2);
  // A plain button with the same arguments is the control: the difference in the tooltip comes
  // from the class, not from the image indexes.
  CMFCRibbonButton plain(200, u"Quote", 1, 2);
  EXPECT_FALSE(button.IsDrawTooltipImage());
  EXPECT_TRUE(plain.IsDrawTooltipImage());
  EXPECT_EQ(CString(button.GetText()), CString(u"Quote"));
  // The button keeps its image index, so only the tooltip goes without the image.
  EXPECT_EQ(button.GetImageIndex(FALSE), 1);
}

}  // namespace
}  // namespace shared_controls_test
