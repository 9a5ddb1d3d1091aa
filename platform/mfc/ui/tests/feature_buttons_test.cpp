// The feature pack's buttons on a plain parent: owner drawing in their colours and
// styles, images, size and tooltip; the menu button's choice; the link opening its
// address through the shell or leaving the click to the parent.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "mfc/mfc_button.h"
#include "mfc/visual_manager.h"
#include "mfc_test_support.h"
#include "ribbon_host.h"
#include "win32/shell.h"

namespace mfc_test {
namespace {

using testing::ElementsAre;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

// Creates the feature pack's buttons on a parent that records click notifications, next to a shell
// sink that records opened targets. Each test acts on a control and then reads those two records,
// the control's own state or pixels of the rendered parent. Comparing the records shows who
// handled a click: the parent, the shell, or neither. The three ids also bound the parent's
// message map range, so kButton must stay the lowest and kLink the highest.
constexpr UINT kButton = 3001;
constexpr UINT kMenuButton = 3002;
constexpr UINT kLink = 3003;

// The handler takes the control id, so one list shows both which controls notified the parent and
// in what order.
class ClickParent : public CWnd {
 public:
  std::vector<UINT> clicks;

 protected:
  void OnClicked(UINT nID) { clicks.push_back(nID); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ClickParent, CWnd)
  ON_CONTROL_RANGE(BN_CLICKED, kButton, kLink, &ClickParent::OnClicked)
END_MESSAGE_MAP()

class RecordingShell : public win32::ShellSink {
 public:
  win32::ShellOutcome Open(const win32::ShellRequest& request) override {
    targets.push_back(request.target);
    return {};
  }
  std::vector<std::string> targets;
};

class FeatureButtonsTest : public MfcTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent.CreateEx(0, nullptr, u"parent", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 200), nullptr, 0));
    parent.ShowWindow(SW_SHOW);
    win32::SetShellSinkForTesting(&shell);
  }
  // The sink is a member of this fixture, so it is unregistered before the fixture goes; otherwise
  // the global pointer would outlive the object.
  void TearDown() override {
    win32::SetShellSinkForTesting(nullptr);
    MfcTest::TearDown();
  }

  // The colour at a point of a child, in the rendered parent.
  COLORREF PixelOf(CWnd& child, CPoint point) {
    // The image covers the whole parent window, frame and caption included. The point therefore
    // goes from child client to screen coordinates, and then the window's top left corner is
    // subtracted.
    CRect window;
    parent.GetWindowRect(&window);
    child.ClientToScreen(&point);
    return win32::RenderWindowToImageForTesting(parent.GetSafeHwnd())
        .PixelAt(point.x - window.left, point.y - window.top);
  }

  void Click(CWnd& child) {
    CRect client;
    child.GetClientRect(&client);
    win32::ClickForTesting(child.GetSafeHwnd(), client.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }

  ClickParent parent;
  RecordingShell shell;
};

TEST_F(FeatureButtonsTest, AButtonDrawsItselfInItsColoursAndStyleAndClicksAsAnyButton) {
  CMFCButton button;
  ASSERT_TRUE(button.Create(u"Send", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 110, 40), &parent, kButton));
  // The low four bits hold the button type. The button was created as BS_PUSHBUTTON, so reading
  // BS_OWNERDRAW shows that the control changed its own type.
  EXPECT_EQ(button.GetStyle() & 0xF, static_cast<DWORD>(BS_OWNERDRAW));
  button.SetFaceColor(RGB(85, 101, 127));
  button.SetTextColor(RGB(255, 255, 255));
  EXPECT_EQ(PixelOf(button, CPoint(0, 0)), afxGlobalData.clrBtnHilite) << "the 3-D border";
  EXPECT_EQ(PixelOf(button, CPoint(4, 4)), RGB(85, 101, 127));
  button.m_nFlatStyle = CMFCButton::BUTTONSTYLE_FLAT;
  // The flat style is set by writing a field, which by itself repaints nothing, so the redraw is
  // requested here.
  button.Invalidate();
  EXPECT_EQ(PixelOf(button, CPoint(0, 0)), RGB(85, 101, 127)) << "flat: no border while the mouse is away";

  Click(button);
  EXPECT_THAT(parent.clicks, ElementsAre(kButton));
}

TEST_F(FeatureButtonsTest, ImagesTooltipAndSizeToContent) {
  CMFCButton button;
  ASSERT_TRUE(button.Create(u"Amend", WS_CHILD | WS_VISIBLE, CRect(10, 10, 30, 30), &parent, kButton));
  // TRUE only calculates the size. The window keeps its 20 pixel width until the later call
  // without an argument resizes it.
  const CSize textOnly = button.SizeToContent(TRUE);
  button.SetImage(kTinyBitmapId);
  EXPECT_TRUE(button.HasImage());
  EXPECT_EQ(button.GetImageSize(), CSize(2, 2));
  // The bitmap is 2 pixels wide and the gap is 4, so the button grows by 6 over the text alone.
  EXPECT_EQ(button.SizeToContent().cx, textOnly.cx + 2 + 4) << "image, gap and text";
  EXPECT_EQ(ChildRect(button.GetSafeHwnd()).Width(), textOnly.cx + 6);
  // An id whose bitmap cannot be loaded also drops the image set before, rather than keeping it.
  button.SetImage(kMissingFileBitmapId);
  EXPECT_FALSE(button.HasImage());

  button.SetTooltip(u"Amend the order");
  ASSERT_NE(button.GetToolTipCtrl(), nullptr);
  CString tip;
  button.GetToolTipCtrl()->GetText(tip, &button);
  EXPECT_EQ(tip, CString(u"Amend the order"));
}

TEST_F(FeatureButtonsTest, AMenuButtonKeepsTheChoiceAndTellsTheParentOnlyOfAChoice) {
  CMenu menu;
  ASSERT_TRUE(menu.LoadMenu(kMainMenu));
  CMFCMenuButton button;
  ASSERT_TRUE(button.Create(u"Mode", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 40), &parent, kMenuButton));
  // The button gets the handle of a pop-up that belongs to the menu object. The menu is declared
  // first, so it is destroyed after the button.
  button.m_hMenu = menu.GetSubMenu(0)->GetSafeHmenu();
  {
    ScopedModalResponder responder([](const ModalRequest& r) { return ChooseByText(r, u"&Save"); });
    Click(button);
  }
  EXPECT_EQ(button.m_nMenuResult, static_cast<int>(kSaveCommand));
  EXPECT_THAT(parent.clicks, ElementsAre(kMenuButton));
  {
    // Ending the menu with 0 means that nothing was chosen: the result falls back to 0 and the
    // parent's list keeps its single entry from the first click.
    ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(0); });
    Click(button);
  }
  EXPECT_EQ(button.m_nMenuResult, 0);
  EXPECT_THAT(parent.clicks, ElementsAre(kMenuButton));
}

TEST_F(FeatureButtonsTest, ALinkOpensItsAddressOrLeavesTheClickToTheParent) {
  CMFCLinkCtrl link;
  ASSERT_TRUE(link.Create(u"Home page", WS_CHILD | WS_VISIBLE, CRect(10, 10, 20, 20), &parent, kLink));
  // The prefix and the address are set separately, and the shell receives the two joined.
  link.SetURLPrefix(u"https://");
  link.SetURL(u"broker.example/home");
  const CSize size = link.SizeToContent();
  EXPECT_EQ(ChildRect(link.GetSafeHwnd()).Size(), size);
  EXPECT_GT(size.cx, 20);
  Click(link);
  EXPECT_THAT(shell.targets, ElementsAre("https://broker.example/home"));
  EXPECT_TRUE(link.m_bVisited);
  EXPECT_TRUE(parent.clicks.empty());

  // With this flag the second click goes to the parent instead: the shell still has one target,
  // and the parent gets its first click.
  link.m_bDefaultClickProcess = TRUE;
  Click(link);
  EXPECT_EQ(shell.targets.size(), 1u);
  EXPECT_THAT(parent.clicks, ElementsAre(kLink));
}

}  // namespace
}  // namespace mfc_test
