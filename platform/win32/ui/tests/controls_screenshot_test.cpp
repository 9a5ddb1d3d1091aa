// One of each control in a window, rendered to a PNG in the test program's temporary folder.
#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>

#include "control_test_support.h"
#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/gdi_object.h"
#include "win32/richedit.h"
#include "win32/scroll_bar.h"
#include "win32/system_metrics.h"

namespace win32_test {
namespace {

// Checks drawing by counting pixels of one exact colour inside a control's rectangle. Smoothed
// edges of text have blended colours and do not count, so the limits used for text are low.
class ControlsScreenshotTest : public ControlTest {
 protected:
  // The number of pixels of `colour` inside `rect` (the parent's client coordinates).
  static int Count(const win32::WindowImageForTesting& image, HWND parent, HWND control, COLORREF colour) {
    RECT rect;
    GetWindowRect(control, &rect);
    POINT corner{0, 0};
    ClientToScreen(parent, &corner);
    RECT parent_rect;
    GetWindowRect(parent, &parent_rect);
    // The image is of the whole window: the client area starts at the frame's inside.
    const int dx = corner.x - parent_rect.left;
    const int dy = corner.y - parent_rect.top;
    // Moves the control from screen to image coordinates. With the window at (100,100) and its
    // client area starting at (103,125), dx is 3 and dy 25, so a control at (113,135) on the
    // screen is at (13,35) in the image.
    OffsetRect(&rect, -corner.x + dx, -corner.y + dy);
    int count = 0;
    // The right and bottom edges of a RECT are exclusive, so neighbouring controls do not share
    // pixels.
    for (int y = rect.top; y < rect.bottom; ++y) {
      for (int x = rect.left; x < rect.right; ++x) count += image.PixelAt(x, y) == colour;
    }
    return count;
  }
};

TEST_F(ControlsScreenshotTest, EveryControlDrawsItself) {
  // A stock font belongs to the system and needs no deletion.
  HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  auto make = [&](LPCWSTR cls, LPCWSTR text, DWORD style, RECT rect, int id) {
    HWND control = Make(cls, text, style, rect, id);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    return control;
  };
  make(u"STATIC", u"Account:", SS_LEFT, {10, 12, 80, 28}, 1);
  HWND edit = make(u"EDIT", u"HK00001", ES_AUTOHSCROLL | WS_BORDER, {84, 10, 200, 30}, 2);
  HWND button = make(u"BUTTON", u"Submit", BS_DEFPUSHBUTTON, {210, 8, 290, 32}, 3);
  HWND check = make(u"BUTTON", u"Confirm", BS_AUTOCHECKBOX, {10, 40, 120, 60}, 4);
  SendMessageW(check, BM_SETCHECK, BST_CHECKED, 0);
  make(u"BUTTON", u"Side", BS_GROUPBOX, {130, 36, 290, 90}, 5);
  // WS_GROUP starts the radio group that the next button belongs to.
  HWND buy = make(u"BUTTON", u"Buy", BS_AUTORADIOBUTTON | WS_GROUP, {140, 56, 200, 76}, 6);
  make(u"BUTTON", u"Sell", BS_AUTORADIOBUTTON, {210, 56, 280, 76}, 7);
  SendMessageW(buy, BM_SETCHECK, BST_CHECKED, 0);
  HWND combo = make(u"COMBOBOX", u"", CBS_DROPDOWNLIST | WS_VSCROLL, {10, 100, 140, 220}, 8);
  SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"Limit"));
  SendMessageW(combo, CB_SETCURSEL, 0, 0);
  HWND list = make(u"LISTBOX", u"", WS_BORDER | WS_VSCROLL, {150, 100, 290, 160}, 9);
  for (LPCWSTR item : {u"00700 腾讯", u"00005 汇丰", u"02800 盈富"}) {
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  }
  SendMessageW(list, LB_SETCURSEL, 1, 0);
  HWND progress = make(PROGRESS_CLASSW, u"", 0, {10, 170, 140, 186}, 10);
  // On the default range of 0 to 100 this fills about 60 percent of the bar. At 130 by 16 pixels
  // that is roughly 1200 highlighted ones, well over the 500 asked for below.
  SendMessageW(progress, PBM_SETPOS, 60, 0);
  HWND quantity = make(u"EDIT", u"", ES_NUMBER | WS_BORDER, {150, 168, 230, 190}, 11);
  HWND spin = make(UPDOWN_CLASSW, u"", UDS_SETBUDDYINT | UDS_ALIGNRIGHT, {0, 0, 16, 0}, 12);
  // With UDS_SETBUDDYINT the control writes its position into the buddy, so the link has to exist
  // before the position is set. The final check reads the "100" back from the edit.
  SendMessageW(spin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(quantity), 0);
  SendMessageW(spin, UDM_SETRANGE32, 0, 10000);
  SendMessageW(spin, UDM_SETPOS32, 0, 100);
  HWND date = make(DATETIMEPICK_CLASSW, u"", 0, {10, 200, 140, 222}, 13);
  SendMessageW(date, DTM_SETFORMATW, 0, reinterpret_cast<LPARAM>(u"yyyy-MM-dd"));
  HWND link = make(WC_LINK, u"<a>Terms</a>", 0, {150, 200, 290, 218}, 14);
  HWND rich = make(RICHEDIT_CLASSW, u"Filled", ES_MULTILINE | WS_BORDER, {10, 230, 140, 260}, 15);
  CHARFORMAT2W red{};
  red.cbSize = sizeof(red);
  // The mask limits the change to the colour; the other fields of the structure are ignored.
  red.dwMask = CFM_COLOR;
  red.crTextColor = RGB(255, 0, 0);
  // Selecting from 0 to -1 takes in the whole text, so SCF_SELECTION colours all of it. The
  // selection is removed afterwards, so that no highlight is drawn over the red.
  SendMessageW(rich, EM_SETSEL, 0, -1);
  SendMessageW(rich, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&red));
  SendMessageW(rich, EM_SETSEL, static_cast<WPARAM>(-1), 0);
  HWND bar = make(u"SCROLLBAR", u"", SBS_HORZ, {150, 236, 290, 254}, 16);
  // Range 0 to 100, page 20, position 30, in the order of the structure's fields.
  SCROLLINFO info{sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 100, 20, 30, 0};
  SetScrollInfo(bar, SB_CTL, &info, TRUE);
  Pump();

  const std::string png = testing::TempDir() + "controls.png";
  // Stops the test when no file was written, since file_size throws for a missing one.
  ASSERT_TRUE(win32::RenderWindowToPngForTesting(parent_, png));
  EXPECT_GT(std::filesystem::file_size(png), 1000u);
  std::printf("controls: %s\n", png.c_str());
  // The PNG is for people to look at; the counts below use this second rendering, held in memory.
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(parent_);

  // Asking the system for its colours keeps the counts independent of the colour scheme.
  const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  EXPECT_GT(Count(image, parent_, progress, highlight), 500) << "the filled part of the bar";
  EXPECT_GT(Count(image, parent_, list, highlight), 100) << "the chosen row";
  // The edit covers 116 by 20 pixels, 2320 in all, so 1000 leaves ample room for text and border.
  EXPECT_GT(Count(image, parent_, edit, GetSysColor(COLOR_WINDOW)), 1000);
  EXPECT_GT(Count(image, parent_, button, GetSysColor(COLOR_BTNFACE)), 1000);
  EXPECT_GT(Count(image, parent_, button, GetSysColor(COLOR_BTNTEXT)), 20) << "its caption";
  EXPECT_GT(Count(image, parent_, check, GetSysColor(COLOR_WINDOWTEXT)), 15) << "the tick";
  EXPECT_GT(Count(image, parent_, link, GetSysColor(COLOR_HOTLIGHT)), 20);
  EXPECT_GT(Count(image, parent_, rich, RGB(255, 0, 0)), 20);
  EXPECT_GT(Count(image, parent_, date, GetSysColor(COLOR_WINDOWTEXT)), 40) << "the date";
  EXPECT_GT(Count(image, parent_, combo, GetSysColor(COLOR_WINDOWTEXT)), 20) << "its choice";
  EXPECT_EQ(std::u16string(TextOf(quantity)), u"100");
}

}  // namespace
}  // namespace win32_test
