// The ribbon status bar in a plain host: panes laid out from both ends, texts and clicks,
// the customisation menu that shows and hides panes, and information mode.
#include <gmock/gmock.h>

#include "ribbon_host.h"
#include "win32/menu.h"

namespace mfc_test {
namespace {

using testing::ElementsAre;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

// Builds a status bar with a static pane, a separator and a dynamic pane at one end and two
// extended panes at the other, then reads back rectangles, look-ups, issued commands and menu
// lines. Commands collect in host.commands, while a ScopedModalResponder stands in for the user
// when the customisation menu opens and gets the menu handle before it replies. Lines turns that
// handle into strings to compare. RightClick needs a responder in place first, and it pumps until
// idle so that the results are ready when it returns.
constexpr UINT kPaneTime = 42001;
constexpr UINT kPaneServer = 42002;
constexpr UINT kPaneClock = 42003;

class RibbonStatusBarTest : public MfcTest {
 protected:
  void SetUp() override {
    host.Create();
    // A fatal assertion inside Create returns only from Create, so SetUp has to ask for it here
    // before it adds panes to a host that was not made.
    ASSERT_FALSE(HasFatalFailure());
    time = new CMFCRibbonStatusBarPane(kPaneTime, u"Ready", TRUE);
    host.status.AddElement(time, u"Status");
    host.status.AddSeparator();
    // The only pane here that is not static, so a click on it issues kCmdNotice. It starts without
    // text, and a test that clicks it must set one first.
    notice = new CMFCRibbonStatusBarPane(kCmdNotice, u"", FALSE, nullptr);
    host.status.AddDynamicElement(notice);
    // The last argument is the longest text the pane must hold: 20 characters against the 17 shown
    // at first.
    server = new CMFCRibbonStatusBarPane(kPaneServer, u"Server: connected", TRUE, nullptr, u"Server: disconnected");
    host.status.AddExtendedElement(server, u"Server");
    clock = new CMFCRibbonStatusBarPane(kPaneClock, u"12:00:00", TRUE);
    host.status.AddExtendedElement(clock, u"Clock");
  }

  // The texts of the customisation menu's lines, "+" before a checked one.
  static std::vector<CString> Lines(HMENU menu) {
    std::vector<CString> lines;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      MENUITEMINFOW info{};
      info.cbSize = sizeof(info);
      // GetMenuItemInfoW fills only what the mask asks for: the item data for the element, the
      // state for the check mark and the type for separators.
      info.fMask = MIIM_DATA | MIIM_STATE | MIIM_FTYPE;
      GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
      // Separators leave the loop here, before the item data is used as an element pointer.
      if (info.fType & MFT_SEPARATOR) {
        lines.push_back(u"-");
        continue;
      }
      // The item data of a line is the element it stands for, so the text comes from the element
      // and not from the menu's own string.
      auto* element = reinterpret_cast<CMFCRibbonBaseElement*>(info.dwItemData);
      lines.push_back(CString((info.fState & MFS_CHECKED) ? u"+" : u"") + element->GetText());
    }
    return lines;
  }

  void RightClick() {
    win32::ClickForTesting(host.status.GetSafeHwnd(), CPoint(300, 10), win32::MouseButtonForTesting::kRight);
    win32::PumpUntilIdleForTesting();
  }

  // Made with new and not deleted by the fixture, because the host frees itself with its window.
  RibbonHost& host = *new RibbonHost;
  CMFCRibbonStatusBarPane* time = nullptr;
  CMFCRibbonStatusBarPane* notice = nullptr;
  CMFCRibbonStatusBarPane* server = nullptr;
  CMFCRibbonStatusBarPane* clock = nullptr;
};

TEST_F(RibbonStatusBarTest, PanesSitAtTheBottomFromBothEndsAndAnswerLookUps) {
  CRect bar = ChildRect(host.status.GetSafeHwnd());
  CRect client;
  host.GetClientRect(&client);
  EXPECT_EQ(bar.bottom, client.bottom);
  // The separator and the dynamic pane count too, 1 + 1 + 1 = 3; the extended panes are counted
  // apart.
  EXPECT_EQ(host.status.GetCount(), 3);
  EXPECT_EQ(host.status.GetExCount(), 2);
  EXPECT_EQ(host.status.FindElement(kPaneServer), server);
  EXPECT_TRUE(host.status.IsExtendedElement(clock));
  EXPECT_TRUE(host.status.IsDynamicElement(notice));
  EXPECT_LT(time->GetRect().right, server->GetRect().left);
  EXPECT_EQ(clock->GetRect().right, bar.Width() - 1);
  // The + 1 lets the panes touch: if server ends at 700, clock may start at 700 but not at 699.
  EXPECT_LT(server->GetRect().right, clock->GetRect().left + 1);
  // The pane is as wide as its longest text, so "disconnected" fits later.
  CClientDC dc(&host.status);
  // Text extents depend on the font selected into the DC, so the bar's own font goes in for the
  // measurement and the old one back afterwards.
  HGDIOBJ old = SelectObject(dc.GetSafeHdc(), host.status.GetBarFont());
  EXPECT_GE(server->GetRect().Width(), dc.GetTextExtent(CString(u"Server: disconnected")).cx);
  SelectObject(dc.GetSafeHdc(), old);

  EXPECT_TRUE(host.status.RemoveElement(kPaneClock));
  EXPECT_FALSE(host.status.RemoveElement(kPaneClock));
  EXPECT_EQ(host.status.GetExCount(), 1);
}

TEST_F(RibbonStatusBarTest, AClickOnANonStaticPaneIssuesItsCommandAndStaticPanesStayQuiet) {
  notice->SetText(u"2 notices");
  // The pane was laid out without text, so it needs a new rectangle before its centre can be
  // clicked.
  host.status.RecalcLayout();
  ClickElement(host.status, notice);
  ClickElement(host.status, time);
  EXPECT_THAT(host.commands, ElementsAre(kCmdNotice));
}

TEST_F(RibbonStatusBarTest, TheCustomisationMenuListsPanesAndTogglesTheChosenOne) {
  std::vector<CString> lines;
  ScopedModalResponder responder([&lines](const ModalRequest& r) {
    // The lines are read before the reply takes effect, so the first menu still shows "+Server"
    // although this choice hides the pane. The second menu shows it unchecked, and the same choice
    // brings it back.
    lines = Lines(r.menu);
    return ChooseByText(r, u"Server");
  });
  RightClick();
  // The dynamic notice pane has no line; a separator stands for the separator.
  EXPECT_THAT(lines, ElementsAre(CString(u"Customize Status Bar"), CString(u"+Status"), CString(u"-"), CString(u"-"),
                                 CString(u"+Server"), CString(u"+Clock")));
  EXPECT_FALSE(server->IsVisible());
  EXPECT_TRUE(server->GetRect().IsRectEmpty());
  RightClick();
  EXPECT_THAT(lines, ElementsAre(CString(u"Customize Status Bar"), CString(u"+Status"), CString(u"-"), CString(u"-"),
                                 CString(u"Server"), CString(u"+Clock")));
  EXPECT_TRUE(server->IsVisible());
}

TEST_F(RibbonStatusBarTest, RightClickingWithTheLeftButtonHeldShowsNothing) {
  // This reply would merely dismiss a menu; the test rests on the responder's list of requests
  // staying empty.
  ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(0); });
  win32::MouseDownForTesting(host.status.GetSafeHwnd(), CPoint(300, 10));
  win32::ClickForTesting(host.status.GetSafeHwnd(), CPoint(300, 10), win32::MouseButtonForTesting::kRight);
  win32::PumpUntilIdleForTesting();
  win32::MouseUpForTesting(host.status.GetSafeHwnd(), CPoint(300, 10));
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(responder.requests().empty());
}

TEST_F(RibbonStatusBarTest, InformationModeShowsOnlyItsText) {
  host.status.SetInformation(u"Saving layout...");
  EXPECT_TRUE(host.status.IsInformationMode());
  EXPECT_EQ(host.status.HitTest(CentreOf(time)), nullptr);
  EXPECT_TRUE(time->GetRect().IsRectEmpty());
  // A null text ends the mode. The test asks for no layout afterwards, so ending the mode must
  // itself give the panes their rectangles back.
  host.status.SetInformation(nullptr);
  EXPECT_FALSE(host.status.IsInformationMode());
  EXPECT_EQ(host.status.HitTest(CentreOf(time)), time);
}

}  // namespace
}  // namespace mfc_test
