// The sign-on dialog's look: its rounded shape, the colours its labels ask for in every
// language, and the close button that only its picture makes.
#include <gtest/gtest.h>

#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "sign_on/sign_on_messages.h"
#include "sign_on_resource_ids.h"
#include "sign_on_test_support.h"
#include "win32/dc.h"
#include "win32/font.h"
#include "win32/gdi_object.h"
#include "win32/message.h"
#include "win32/message_queue.h"
#include "win32/region.h"
#include "win32/text_draw.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"
#include "win32/window_paint.h"
#include "win32/window_position.h"

namespace sign_on_test {
namespace {

using namespace sign_on_ids;
using kit_testing::IdleSteps;

// The user and the networks are set up in the constructor, so each test can open the dialog at its
// login fields straight away.
class LoginLookTest : public SignOnTest {
 protected:
  LoginLookTest() { UseOneUserAndTwoNetworks(); }

  // The text colour the dialog gives the label.
  static COLORREF LabelColor(HWND dialog, int id) {
    // The dialog answers WM_CTLCOLORSTATIC by setting the text colour on the device context it is
    // handed. Sending the message by hand and reading the colour back tests that choice without
    // painting anything.
    const HDC dc = ::GetDC(dialog);
    ::SendMessageW(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
    // Must be read before the context is released, as the handle may not be used after that.
    const COLORREF color = ::GetTextColor(dc);
    ::ReleaseDC(dialog, dc);
    return color;
  }
};

TEST_F(LoginLookTest, TheRegionCutsTheCornersOff) {
  RunSignOn(0, [](HWND dialog, IdleSteps& steps) {
    steps.Then([dialog] {
      RECT window{};
      ::GetWindowRect(dialog, &window);
      const int width = window.right - window.left;
      const int height = window.bottom - window.top;
      // GetWindowRgn copies into a region that already exists, so an empty one is made first; this
      // copy belongs to the test, which deletes it below.
      const HRGN region = ::CreateRectRgn(0, 0, 0, 0);
      // A result of 0 means that the window has no region, in other words a plain rectangle.
      ASSERT_NE(0, ::GetWindowRgn(dialog, region));
      // Region points count from the window's top left corner, so the last pixel lies at width - 1
      // and height - 1. The point 8,6 lies further in and shows that more than the outermost pixel
      // is cut.
      for (const POINT corner :
           {POINT{0, 0}, POINT{width - 1, 0}, POINT{0, height - 1}, POINT{width - 1, height - 1}, POINT{8, 6}})
        EXPECT_FALSE(::PtInRegion(region, corner.x, corner.y)) << corner.x << "," << corner.y;
      EXPECT_TRUE(::PtInRegion(region, width / 2, height / 2));
      // A point near the left edge at half height is inside, so only the corners are cut and not
      // the whole side.
      EXPECT_TRUE(::PtInRegion(region, 20, height / 2));
      ::DeleteObject(region);
      Click(dialog, kExitButton);
    });
  });
}

TEST_F(LoginLookTest, TheMakerAndVersionLinesAreWhiteAndTheOtherLabelsLightGreyInEveryLanguage) {
  for (const int language : {0, 1, 2}) {
    SCOPED_TRACE(language);
    // The configuration and the resource manager each hold a language, and both are switched
    // before the dialog is created.
    CConfigData::GetInstance()->SetLangue(language);
    CResMgr::GetInstance()->SwitchLang(language);
    RunSignOn(0, [](HWND dialog, IdleSteps& steps) {
      steps.Then([dialog] {
        for (int id : {kMakerLabel, kVersionLabel}) EXPECT_EQ(RGB(255, 255, 255), LabelColor(dialog, id)) << id;
        for (int id : {kFuturesLabel, kPlatformLabel, kEditionLabel})
          EXPECT_EQ(RGB(204, 204, 204), LabelColor(dialog, id)) << id;
        Click(dialog, kExitButton);
      });
    });
  }
}

// The brand lines stand one under the other, each wide and tall enough for its text in its
// own font, so that none wraps, is cut off or is painted over by the next.
TEST_F(LoginLookTest, TheBrandLinesHoldTheirTextOnOneLineWithoutOverlappingInEveryLanguage) {
  for (const int language : {0, 1, 2}) {
    SCOPED_TRACE(language);
    CConfigData::GetInstance()->SetLangue(language);
    CResMgr::GetInstance()->SwitchLang(language);
    RunSignOn(0, [](HWND dialog, IdleSteps& steps) {
      steps.Then([dialog] {
        // Starts at -1 so that the first label has nothing above it to collide with.
        int previous_bottom = -1;
        for (int id : {kFuturesLabel, kPlatformLabel, kEditionLabel}) {
          const HWND label = ::GetDlgItem(dialog, id);
          ASSERT_NE(nullptr, label) << id;
          RECT rect{};
          ::GetWindowRect(label, &rect);
          char16_t text[64] = {};
          const int length = ::GetWindowTextW(label, text, 64);
          // An empty label would fit any rectangle and prove nothing.
          ASSERT_GT(length, 0) << id;
          const HDC dc = ::GetDC(label);
          // The text is measured in the label's own font; a fresh context would use its default
          // font and give a different size.
          const HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageW(label, WM_GETFONT, 0, 0)));
          SIZE extent{};
          ::GetTextExtentPoint32W(dc, text, length, &extent);
          ::SelectObject(dc, old);
          ::ReleaseDC(label, dc);
          EXPECT_GE(rect.bottom - rect.top, extent.cy) << id;
          EXPECT_GE(rect.right - rect.left, extent.cx) << id << ": on one line";
          // Equal values pass, because a rectangle's bottom edge is the first row outside it, so
          // touching lines do not overlap.
          EXPECT_LE(previous_bottom, rect.top) << id;
          previous_bottom = rect.bottom;
        }
        Click(dialog, kExitButton);
      });
    });
  }
}

TEST_F(LoginLookTest, WithoutTheClosePictureTheCornerDragsTheDialogAndClosesNothing) {
  // The picture has to go before the dialog is opened, because the dialog is meant to come up
  // without it.
  pictures_.Remove("btn_closewindow.png");
  int moves = 0;
  const int result = RunSignOn(0, [&](HWND dialog, IdleSteps& steps) {
    steps.Then([&, dialog] {
      win32::MessageSpyForTesting spy(dialog);
      // Moving a window by dragging begins with WM_SYSCOMMAND, so everything else is filtered out
      // of the count.
      spy.SetFilter([](const win32::SpiedMessage& message) { return message.message == WM_SYSCOMMAND; });
      RECT client{};
      ::GetClientRect(dialog, &client);
      // The point lies 17 pixels in from the right and top edges of the client area, the corner
      // where the close button is when it has its picture.
      win32::ClickForTesting(dialog, POINT{client.right - 17, client.top + 17});
      // Lets the messages that the click caused run through before they are counted.
      win32::PumpUntilIdleForTesting();
      moves = static_cast<int>(spy.messages().size());
      EXPECT_TRUE(::IsWindowVisible(dialog));
      Click(dialog, kExitButton);
    });
  });
  EXPECT_EQ(0, result);
  EXPECT_GE(moves, 1) << "the press starts a move";
}

}  // namespace
}  // namespace sign_on_test
