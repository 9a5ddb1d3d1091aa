// "Button" and "Static": clicks, check and radio state, keys, owner drawing, colours.
#include <gmock/gmock.h>

#include "control_test_support.h"
#include "gdi_test_support.h"
#include "win32/brush.h"
#include "win32/controls.h"
#include "win32/gdi_icon.h"
#include "win32/gdi_object.h"
#include "win32/image_loader.h"
#include "win32/owner_draw.h"

namespace win32_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ButtonTest : public ControlTest {};

// Points are relative to the button, which is 80 by 25 pixels: (20, 10) lies inside it and (200,
// 100) well outside.
TEST_F(ButtonTest, ClickGivesClickedOnlyWhenReleasedInside) {
  HWND button = Make(u"BUTTON", u"OK", BS_PUSHBUTTON, {10, 10, 90, 35}, 100);
  win32::ClickForTesting(button, {20, 10});
  Pump();
  EXPECT_THAT(CodesFrom(100), ElementsAre(BN_CLICKED));
  EXPECT_EQ(GetFocus(), button);

  // Pressed, dragged off and released outside: no click.
  commands_.clear();
  win32::DragForTesting(button, {20, 10}, {200, 100});
  Pump();
  EXPECT_THAT(CodesFrom(100), IsEmpty());
  // Leaving the button with the mouse down must also let go of the pressed look, not just suppress
  // the click.
  EXPECT_EQ(SendMessageW(button, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
}

// Uses a solid red icon, so that single pixels show where it was drawn.
TEST_F(ButtonTest, AnIconButtonCentresItsIconBySize) {
  Canvas colour(16, 16);
  const RECT all{0, 0, 16, 16};
  const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  FillRect(colour.dc(), &all, red);
  DeleteObject(red);
  const HBITMAP mask = CreateBitmap(16, 16, 1, 1, nullptr);
  ICONINFO info{TRUE, 0, 0, mask, colour.bitmap()};
  const HICON icon = CreateIconIndirect(&info);
  // CreateIconIndirect copies the bitmaps, so the mask is no longer needed.
  DeleteObject(mask);
  HWND button = Make(u"BUTTON", u"X", BS_PUSHBUTTON | BS_ICON, {10, 10, 70, 50}, 100);
  SendMessageW(button, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(button);
  // A 60 x 40 button: the icon covers 22..37 by 12..27.
  EXPECT_EQ(image.PixelAt(22, 12), RGB(255, 0, 0));
  EXPECT_EQ(image.PixelAt(37, 27), RGB(255, 0, 0));
  // Centring gives (60 - 16) / 2 = 22 across and (40 - 16) / 2 = 12 down. The two points checked
  // here lie two pixels beyond opposite corners, which catches an icon that was stretched or
  // shifted.
  EXPECT_NE(image.PixelAt(20, 10), RGB(255, 0, 0));
  EXPECT_NE(image.PixelAt(39, 29), RGB(255, 0, 0));
  // The button goes first because it still refers to the icon, which stays the test's to destroy.
  DestroyWindow(button);
  DestroyIcon(icon);
}

// Clicks each box three times and checks the state after each click, so a full cycle of the
// three-state style is seen: checked, indeterminate, unchecked.
TEST_F(ButtonTest, CheckBoxesToggleByStyle) {
  struct Case {
    DWORD style;
    std::vector<LRESULT> checks_after_clicks;
  };
  const Case cases[] = {
      {BS_AUTOCHECKBOX, {BST_CHECKED, BST_UNCHECKED, BST_CHECKED}},
      {BS_AUTO3STATE, {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED}},
      // The program checks a plain check box itself; the click is only reported.
      {BS_CHECKBOX, {BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED}},
  };
  // Each box gets its own id, from 201 on, so that CodesFrom does not mix the clicks of one case
  // with those of another.
  int id = 200;
  for (const Case& c : cases) {
    HWND box = Make(u"Button", u"Box", c.style, {10, 50, 150, 70}, ++id);
    for (LRESULT expected : c.checks_after_clicks) {
      win32::ClickForTesting(box, {5, 10});
      Pump();
      EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), expected) << "style " << c.style;
    }
    // The parent hears of every click, even for the style whose check mark does not move.
    EXPECT_THAT(CodesFrom(id), ElementsAre(BN_CLICKED, BN_CLICKED, BN_CLICKED));
    DestroyWindow(box);
  }
}

// WS_GROUP on A opens a group that B and C continue, and WS_GROUP on X opens the next one.
// Creation order matters, as the groups follow the order of the siblings.
TEST_F(ButtonTest, AutoRadioChecksOnlyWithinItsGroup) {
  HWND a = Make(u"BUTTON", u"A", BS_AUTORADIOBUTTON | WS_GROUP, {10, 10, 100, 30}, 1);
  HWND b = Make(u"BUTTON", u"B", BS_AUTORADIOBUTTON, {10, 40, 100, 60}, 2);
  HWND c = Make(u"BUTTON", u"C", BS_AUTORADIOBUTTON, {10, 70, 100, 90}, 3);
  HWND other = Make(u"BUTTON", u"X", BS_AUTORADIOBUTTON | WS_GROUP, {10, 100, 100, 120}, 4);
  SendMessageW(a, BM_SETCHECK, BST_CHECKED, 0);
  SendMessageW(other, BM_SETCHECK, BST_CHECKED, 0);

  // Clicking B has to clear A, which shares its group, and leave X alone, though X is an automatic
  // radio button under the same parent.
  win32::ClickForTesting(b, {5, 10});
  Pump();
  EXPECT_EQ(SendMessageW(a, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageW(c, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageW(other, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_THAT(CodesFrom(2), ElementsAre(BN_CLICKED));
  // The checked radio button is the group's tab stop.
  EXPECT_TRUE(GetWindowLongW(b, GWL_STYLE) & WS_TABSTOP);
  EXPECT_FALSE(GetWindowLongW(a, GWL_STYLE) & WS_TABSTOP);
}

// Each Pump has to come before the focus moves or the results are read, so that the keys are
// handled while the intended control has the focus.
TEST_F(ButtonTest, SpaceAndEnterClickTheFocusedButton) {
  HWND button = Make(u"BUTTON", u"Go", BS_PUSHBUTTON, {10, 10, 90, 35}, 5);
  HWND box = Make(u"BUTTON", u"Box", BS_AUTOCHECKBOX, {10, 50, 150, 70}, 6);
  SetFocus(button);
  win32::KeyPressForTesting(VK_SPACE);
  win32::KeyPressForTesting(VK_RETURN);
  Pump();
  SetFocus(box);
  win32::KeyPressForTesting(VK_SPACE);
  // Enter belongs to the dialog, not to a check box.
  win32::KeyPressForTesting(VK_RETURN);
  Pump();
  // The push button answers both keys, Space and Enter, hence two clicks; the check box answers
  // Space alone.
  EXPECT_THAT(CodesFrom(5), ElementsAre(BN_CLICKED, BN_CLICKED));
  EXPECT_THAT(CodesFrom(6), ElementsAre(BN_CLICKED));
  EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED);
}

// What BM_SETCHECK stores depends on the style: a push button keeps no check, a two-state box
// turns the indeterminate value into checked, and only the three-state box keeps it.
TEST_F(ButtonTest, CheckAndStateMessages) {
  HWND push = Make(u"BUTTON", u"P", BS_PUSHBUTTON, {10, 10, 90, 35}, 7);
  HWND two = Make(u"BUTTON", u"2", BS_CHECKBOX, {10, 40, 90, 60}, 8);
  HWND three = Make(u"BUTTON", u"3", BS_3STATE, {10, 70, 90, 90}, 9);
  SendMessageW(push, BM_SETCHECK, BST_CHECKED, 0);
  SendMessageW(two, BM_SETCHECK, BST_INDETERMINATE, 0);
  SendMessageW(three, BM_SETCHECK, BST_INDETERMINATE, 0);
  EXPECT_EQ(SendMessageW(push, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageW(two, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageW(three, BM_GETCHECK, 0, 0), BST_INDETERMINATE);

  // BM_SETSTATE changes the pressed look alone. That no notification follows is checked before
  // BM_CLICK below adds one.
  SendMessageW(push, BM_SETSTATE, TRUE, 0);
  EXPECT_EQ(SendMessageW(push, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED);
  SendMessageW(push, BM_SETSTATE, FALSE, 0);
  EXPECT_EQ(SendMessageW(push, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
  EXPECT_THAT(CodesFrom(7), IsEmpty());

  SendMessageW(push, BM_CLICK, 0, 0);
  // A disabled button ignores BM_CLICK, so control 8 must report nothing.
  EnableWindow(two, FALSE);
  SendMessageW(two, BM_CLICK, 0, 0);
  EXPECT_THAT(CodesFrom(7), ElementsAre(BN_CLICKED));
  EXPECT_THAT(CodesFrom(8), IsEmpty());
  // The dialog functions find the control by its id under the parent; 9 is the three-state box,
  // which was indeterminate until now.
  EXPECT_EQ(CheckDlgButton(parent_, 9, BST_UNCHECKED), TRUE);
  EXPECT_EQ(IsDlgButtonChecked(parent_, 9), BST_UNCHECKED);
}

// Records the state bits of each WM_DRAWITEM and compares the latest one before and during a
// press.
TEST_F(ButtonTest, OwnerDrawnButtonAsksItsParentToDraw) {
  std::vector<UINT> states;
  on_message_ = [&](HWND, UINT message, WPARAM, LPARAM lparam) -> std::optional<LRESULT> {
    if (message != WM_DRAWITEM) return std::nullopt;
    const auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lparam);
    EXPECT_EQ(item->CtlType, static_cast<UINT>(ODT_BUTTON));
    EXPECT_EQ(item->CtlID, 10u);
    // The item rectangle starts at the button's own corner: 90 - 10 = 80 wide, wherever the button
    // lies in its parent.
    EXPECT_EQ(item->rcItem.right, 80);
    // Other state bits are masked off, so the comparisons below depend on selection and focus
    // alone.
    states.push_back(item->itemState & (ODS_SELECTED | ODS_FOCUS));
    return TRUE;
  };
  HWND button = Make(u"BUTTON", u"", BS_OWNERDRAW, {10, 10, 90, 35}, 10);
  win32::RenderWindowToImageForTesting(parent_);
  // Has to stop the test when it fails, since back() on an empty vector is undefined.
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states.back(), 0u);
  // Press and release are sent apart, so that the button can be drawn while it is held down.
  win32::MouseDownForTesting(button, {5, 5});
  Pump();
  win32::RenderWindowToImageForTesting(parent_);
  EXPECT_EQ(states.back(), static_cast<UINT>(ODS_SELECTED | ODS_FOCUS));
  win32::MouseUpForTesting(button, {5, 5});
  Pump();
  EXPECT_THAT(CodesFrom(10), ElementsAre(BN_CLICKED));
}

// Checks both halves of the pass-through: a control under the box still gets its click, and a
// click on the box's bare inside reaches the parent.
TEST_F(ButtonTest, AGroupBoxAboveItsControlsLetsClicksThrough) {
  std::vector<POINT> parent_clicks;
  on_message_ = [&](HWND window, UINT message, WPARAM, LPARAM lparam) -> std::optional<LRESULT> {
    if (window == parent_ && message == WM_LBUTTONDOWN) {
      parent_clicks.push_back({GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
    }
    // Clicks are only noted; returning no value leaves the message to its normal handling.
    return std::nullopt;
  };
  // As a dialog template lays them out with the group box first: it lies above its controls.
  HWND group = Make(u"BUTTON", u"Conditions", BS_GROUPBOX, {10, 10, 310, 150}, 20);
  HWND box = Make(u"BUTTON", u"Stop loss", BS_AUTOCHECKBOX, {30, 40, 180, 60}, 21);
  // GW_CHILD gives the topmost child, so this confirms that the box really covers the check box.
  // Otherwise the test would prove nothing.
  ASSERT_EQ(GetWindow(parent_, GW_CHILD), group);

  win32::ClickForTesting(box, {5, 10});
  Pump();
  EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_THAT(CodesFrom(21), ElementsAre(BN_CLICKED));
  EXPECT_EQ(GetFocus(), box);

  win32::ClickForTesting(group, {200, 100});
  Pump();
  ASSERT_EQ(parent_clicks.size(), 1u);
  // The parent gets the point in its own client coordinates: (200, 100) in the box plus the box's
  // corner (10, 10) makes (210, 110).
  EXPECT_EQ(parent_clicks[0].x, 210);
  EXPECT_EQ(parent_clicks[0].y, 110);
  EXPECT_THAT(CodesFrom(20), IsEmpty());
  DestroyWindow(box);
  DestroyWindow(group);
}

// Gives the box a red background brush and the label a yellow one, so that a box that filled its
// inside would show as red.
TEST_F(ButtonTest, AGroupBoxDrawnAgainLeavesTheControlsItFramesVisible) {
  HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 0));
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  // Declared before the handler, which captures it by reference. Until Make returns it is null, so
  // a colour request made during creation gets the yellow brush.
  HWND group = nullptr;
  on_message_ = [&](HWND, UINT message, WPARAM, LPARAM lparam) -> std::optional<LRESULT> {
    if (message == WM_CTLCOLORSTATIC) {
      return reinterpret_cast<LRESULT>(reinterpret_cast<HWND>(lparam) == group ? red : yellow);
    }
    return std::nullopt;
  };
  group = Make(u"BUTTON", u"Filter", BS_GROUPBOX, {10, 10, 310, 150}, 20);
  HWND label = Make(u"STATIC", u"Price", 0, {40, 50, 140, 90}, 21);
  ASSERT_EQ(GetWindow(parent_, GW_CHILD), group) << "the group box lies above the label";
  // A new caption makes the box draw again after the label exists, which is when it could cover
  // the label.
  SetWindowTextW(group, u"Another caption");
  Pump();
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(parent_);
  // The point is near the label's lower right end, away from its short text, so the plain
  // background colour is expected there.
  EXPECT_EQ(image.PixelAt(130, 85), RGB(255, 255, 0)) << "the label shows through the box's inside";
  // This point is within the box's frame but outside the label, where only the parent's background
  // should show.
  EXPECT_NE(image.PixelAt(200, 120), RGB(255, 0, 0)) << "the box does not fill its inside";
  DestroyWindow(label);
  DestroyWindow(group);
  DeleteObject(yellow);
  DeleteObject(red);
}

// As a dialog gives its controls its font without redrawing them and later its texts in
// another language: the old font's top line and the old caption's gap must not stay behind.
TEST_F(ButtonTest, AGroupBoxWhoseFontAndCaptionChangeLooksAsOneMadeWithThem) {
  // A box is made with `before` and then changed to `after`, to be compared with one that had
  // `after` from the start.
  struct Case {
    const char16_t* before;
    const char16_t* after;
  };
  // The captions are tried in both directions, as the two fail differently: a shorter new caption
  // can leave part of the old gap open, and a longer one needs a wider gap than was there.
  const Case cases[] = {
      {u"Option", u"\u9009\u9879"},
      {u"\u9009\u9879", u"Option"},
      {u"Option", u"Order conditions"},
      {u"Order conditions", u"Option"},
  };
  // The parent answers the boxes with its own background, as a dialog does.
  on_message_ = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_CTLCOLORSTATIC) return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
    return std::nullopt;
  };
  // The image of the parent starts at its window corner, while the boxes are placed in client
  // coordinates. The difference is the frame's size: a window at (100, 100) with its client area
  // at (108, 130) gives an origin of (8, 30).
  RECT window{};
  GetWindowRect(parent_, &window);
  POINT origin{0, 0};
  ClientToScreen(parent_, &origin);
  origin.x -= window.left;
  origin.y -= window.top;
  // The negative height asks for characters 12 units high, not for a line cell of that height.
  HFONT font = CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, u"Arial");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(c.after)));
    HWND changed = Make(u"BUTTON", c.before, BS_GROUPBOX, {10, 10, 210, 80}, 20);
    HWND fresh = Make(u"BUTTON", c.after, BS_GROUPBOX, {10, 100, 210, 170}, 21);
    // Paints the old look first. Without it no stale pixels could exist, and the comparison would
    // pass for nothing.
    win32::RenderWindowToImageForTesting(parent_);
    // FALSE asks for no redraw, so the old font's pixels stay until the caption changes; the fresh
    // box is told to redraw at once.
    SendMessageW(changed, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SendMessageW(fresh, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    SetWindowTextW(changed, c.after);
    Pump();
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(parent_);
    int differing = 0;
    // Walks the 200 by 70 pixels of both boxes together. They share their x position and start at
    // y 10 and y 100, so the same x and y name the same spot in each.
    for (int y = 0; y < 70; ++y) {
      for (int x = 0; x < 200; ++x)
        differing +=
            image.PixelAt(origin.x + 10 + x, origin.y + 10 + y) != image.PixelAt(origin.x + 10 + x, origin.y + 100 + y);
    }
    EXPECT_EQ(differing, 0) << "pixels of the old caption or its gap are left";
    DestroyWindow(changed);
    DestroyWindow(fresh);
    // Lets the removal of this pair be handled before the next pair takes the same places.
    Pump();
  }
  // WM_SETFONT does not hand over ownership, so the font is deleted here, after the last box that
  // used it is gone.
  DeleteObject(font);
}

// The yellow brush marks the background, so any pixel of another colour in the label counts as
// text.
TEST_F(ButtonTest, StaticTakesItsParentsColourAndNotifiesOnlyWhenAsked) {
  HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 0));
  on_message_ = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_CTLCOLORSTATIC) return reinterpret_cast<LRESULT>(yellow);
    return std::nullopt;
  };
  HWND label = Make(u"STATIC", u"Price", SS_RIGHT, {10, 10, 110, 30}, 11);
  HWND notify = Make(u"STATIC", u"Click", SS_NOTIFY, {10, 40, 110, 60}, 12);
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(label);
  EXPECT_EQ(image.PixelAt(2, 2), RGB(255, 255, 0));
  // Right-aligned: the text's ink is at the right, the left is only background.
  bool ink_right = false;
  // The label is 100 by 20 pixels. At least one text pixel has to be in columns 60 to 99, while
  // column 5 must be background from top to bottom.
  for (int x = 60; x < 100; ++x) {
    for (int y = 0; y < 20; ++y) ink_right |= image.PixelAt(x, y) != RGB(255, 255, 0);
  }
  EXPECT_TRUE(ink_right);
  for (int y = 0; y < 20; ++y) EXPECT_EQ(image.PixelAt(5, y), RGB(255, 255, 0));

  // Both labels get the same click, so only SS_NOTIFY can account for the difference in what the
  // parent hears.
  win32::ClickForTesting(label, {5, 5});
  win32::ClickForTesting(notify, {5, 5});
  Pump();
  EXPECT_THAT(CodesFrom(11), IsEmpty());
  EXPECT_THAT(CodesFrom(12), ElementsAre(STN_CLICKED));
  DestroyWindow(label);
  DestroyWindow(notify);
  // The handler lends this brush out for painting, so it has to last until both labels are
  // destroyed.
  DeleteObject(yellow);
}

}  // namespace
}  // namespace win32_test
