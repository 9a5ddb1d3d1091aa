/*
 * Answers what programs ask about sizes, colours and user settings from fixed tables, so results
 * hardly depend on the host desktop. The exceptions are the screen size and the work area, which
 * are cut down to a smaller real display. SystemParametersInfoW first handles the actions that
 * fill a structure, then looks in the on/off table and the number table. System colour brushes are
 * created on first request and kept, and MessageBeep only counts its calls.
 */
#include "win32/system_metrics.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>

#include "dc_surface.h"
#include "gdi_object.h"
#include "gdi_screen.h"
#include "qt_ui.h"
#include "win32/gdi_object.h"
#include "win32/rect.h"
#include "window_state.h"

using namespace win32::internal;

namespace {

// Taken off the screen height for the work area and for the full-screen and maximized heights, so
// these agree with each other.
constexpr int kTaskBarHeight = 40;
constexpr int kCaption = 19;
constexpr int kSmallCaption = 17;
constexpr int kFrame = 4;
constexpr int kDialogFrame = 3;
constexpr int kScrollBar = 17;
constexpr int kMenu = 19;

// Found by a linear search on the index, so the order of the table carries no meaning.
struct Metric {
  int index;
  int value;
};

// Several values are derived and follow the constants above. The full-screen client height is the
// screen height less 40 and 19, that is 59 less. A maximized window is 8 wider than the screen, a
// frame of 4 on each side, and 32 lower: 40 less for the task bar, 8 more for the frames. The
// virtual screen equals the single monitor and starts at 0,0.
constexpr Metric kMetrics[] = {
    {SM_CXSCREEN, kScreenWidth},
    {SM_CYSCREEN, kScreenHeight},
    {SM_CXVSCROLL, kScrollBar},
    {SM_CYHSCROLL, kScrollBar},
    {SM_CYCAPTION, kCaption},
    {SM_CXBORDER, 1},
    {SM_CYBORDER, 1},
    {SM_CXDLGFRAME, kDialogFrame},
    {SM_CYDLGFRAME, kDialogFrame},
    {SM_CYVTHUMB, kScrollBar},
    {SM_CXHTHUMB, kScrollBar},
    {SM_CXICON, 32},
    {SM_CYICON, 32},
    {SM_CXCURSOR, 32},
    {SM_CYCURSOR, 32},
    {SM_CYMENU, kMenu},
    {SM_CXFULLSCREEN, kScreenWidth},
    {SM_CYFULLSCREEN, kScreenHeight - kTaskBarHeight - kCaption},
    {SM_MOUSEPRESENT, 1},
    {SM_CYVSCROLL, kScrollBar},
    {SM_CXHSCROLL, kScrollBar},
    {SM_CXMIN, 112},
    {SM_CYMIN, 27},
    {SM_CXSIZE, kCaption},
    {SM_CYSIZE, kCaption - 1},
    {SM_CXFRAME, kFrame},
    {SM_CYFRAME, kFrame},
    {SM_CXMINTRACK, 112},
    {SM_CYMINTRACK, 27},
    {SM_CXDOUBLECLK, 4},
    {SM_CYDOUBLECLK, 4},
    {SM_CXICONSPACING, 75},
    {SM_CYICONSPACING, 75},
    {SM_CMOUSEBUTTONS, 3},
    {SM_CXEDGE, 2},
    {SM_CYEDGE, 2},
    {SM_CXMINSPACING, 160},
    {SM_CYMINSPACING, 28},
    {SM_CXSMICON, 16},
    {SM_CYSMICON, 16},
    {SM_CYSMCAPTION, kSmallCaption},
    {SM_CXSMSIZE, kSmallCaption},
    {SM_CYSMSIZE, kSmallCaption - 1},
    {SM_CXMENUSIZE, kMenu},
    {SM_CYMENUSIZE, kMenu},
    {SM_CXMINIMIZED, 160},
    {SM_CYMINIMIZED, 28},
    {SM_CXMAXTRACK, kScreenWidth + 12},
    {SM_CYMAXTRACK, kScreenHeight + 12},
    {SM_CXMAXIMIZED, kScreenWidth + 2 * kFrame},
    {SM_CYMAXIMIZED, kScreenHeight - kTaskBarHeight + 2 * kFrame},
    {SM_NETWORK, 1},
    {SM_CXDRAG, 4},
    {SM_CYDRAG, 4},
    {SM_CXMENUCHECK, 13},
    {SM_CYMENUCHECK, 13},
    {SM_MOUSEWHEELPRESENT, 1},
    {SM_XVIRTUALSCREEN, 0},
    {SM_YVIRTUALSCREEN, 0},
    {SM_CXVIRTUALSCREEN, kScreenWidth},
    {SM_CYVIRTUALSCREEN, kScreenHeight},
    {SM_CMONITORS, 1},
    {SM_SAMEDISPLAYFORMAT, 1},
    {SM_CXFOCUSBORDER, 1},
    {SM_CYFOCUSBORDER, 1},
    {SM_CXPADDEDBORDER, 0},
};

// The standard colour scheme, COLOR_SCROLLBAR to COLOR_MENUBAR.
constexpr std::array<COLORREF, COLOR_MENUBAR + 1> kColors{
    RGB(200, 200, 200), RGB(0, 0, 0),       RGB(153, 180, 209), RGB(191, 205, 219), RGB(240, 240, 240),
    RGB(255, 255, 255), RGB(100, 100, 100), RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(0, 0, 0),
    RGB(180, 180, 180), RGB(244, 247, 252), RGB(171, 171, 171), RGB(0, 120, 215),   RGB(255, 255, 255),
    RGB(240, 240, 240), RGB(160, 160, 160), RGB(109, 109, 109), RGB(0, 0, 0),       RGB(0, 0, 0),
    RGB(255, 255, 255), RGB(105, 105, 105), RGB(227, 227, 227), RGB(0, 0, 0),       RGB(255, 255, 225),
    RGB(180, 180, 180), RGB(0, 102, 204),   RGB(185, 209, 234), RGB(215, 228, 242), RGB(0, 120, 215),
    RGB(240, 240, 240)};

// Settings that are handed out as a BOOL; kept apart from Number because the caller's buffer has
// another type.
struct Flag {
  UINT action;
  BOOL value;
};

// Menu, tooltip and list animations, fades and shadows are reported as off, so programs that ask
// first can skip them. SPI_SET actions are in neither this table nor the next, and end as an
// invalid parameter.
constexpr Flag kFlags[] = {
    {SPI_GETBEEP, TRUE},
    {SPI_GETSCREENSAVEACTIVE, FALSE},
    {SPI_GETICONTITLEWRAP, TRUE},
    {SPI_GETMENUDROPALIGNMENT, FALSE},
    {SPI_GETFASTTASKSWITCH, TRUE},
    {SPI_GETDRAGFULLWINDOWS, TRUE},
    {SPI_GETKEYBOARDPREF, FALSE},
    {SPI_GETSCREENREADER, FALSE},
    {SPI_GETFONTSMOOTHING, TRUE},
    {SPI_GETSHOWSOUNDS, FALSE},
    {SPI_GETSNAPTODEFBUTTON, FALSE},
    {SPI_GETSHOWIMEUI, TRUE},
    {SPI_GETSCREENSAVERRUNNING, FALSE},
    {SPI_GETACTIVEWINDOWTRACKING, FALSE},
    {SPI_GETMENUANIMATION, FALSE},
    {SPI_GETCOMBOBOXANIMATION, FALSE},
    {SPI_GETLISTBOXSMOOTHSCROLLING, FALSE},
    {SPI_GETGRADIENTCAPTIONS, TRUE},
    {SPI_GETKEYBOARDCUES, FALSE},
    {SPI_GETACTIVEWNDTRKZORDER, FALSE},
    {SPI_GETHOTTRACKING, TRUE},
    {SPI_GETMENUFADE, FALSE},
    {SPI_GETSELECTIONFADE, FALSE},
    {SPI_GETTOOLTIPANIMATION, FALSE},
    {SPI_GETTOOLTIPFADE, FALSE},
    {SPI_GETCURSORSHADOW, FALSE},
    {SPI_GETMOUSESONAR, FALSE},
    {SPI_GETMOUSECLICKLOCK, FALSE},
    {SPI_GETMOUSEVANISH, FALSE},
    {SPI_GETFLATMENU, FALSE},
    {SPI_GETDROPSHADOW, FALSE},
    {SPI_GETBLOCKSENDINPUTRESETS, FALSE},
    {SPI_GETUIEFFECTS, FALSE},
    {SPI_GETCLIENTAREAANIMATION, FALSE},
};

struct Number {
  UINT action;
  int value;
};

// Hover time and menu delay are in milliseconds, wheel steps in lines and characters, and the
// others in the units of their own SPI action. No action appears in both tables, so searching
// kFlags first does not hide an entry here.
constexpr Number kNumbers[] = {
    {SPI_GETBORDER, 1},
    {SPI_GETKEYBOARDSPEED, 31},
    {SPI_ICONHORIZONTALSPACING, 75},
    {SPI_GETSCREENSAVETIMEOUT, 0},
    {SPI_GETKEYBOARDDELAY, 1},
    {SPI_ICONVERTICALSPACING, 75},
    {SPI_GETMOUSEHOVERWIDTH, 4},
    {SPI_GETMOUSEHOVERHEIGHT, 4},
    {SPI_GETMOUSEHOVERTIME, 400},
    {SPI_GETWHEELSCROLLLINES, 3},
    {SPI_GETMENUSHOWDELAY, 400},
    {SPI_GETWHEELSCROLLCHARS, 3},
    {SPI_GETMOUSESPEED, 10},
    {SPI_GETFOREGROUNDLOCKTIMEOUT, 0},
    {SPI_GETCARETWIDTH, 1},
    {SPI_GETFOCUSBORDERWIDTH, 1},
    {SPI_GETFOCUSBORDERHEIGHT, 1},
};

// Caption, small caption, menu, status and message texts share the default GUI font, read once.
// The bar sizes come from the constants that also feed kMetrics, so both calls report the same
// ones.
void FillNonClientMetrics(NONCLIENTMETRICSW* metrics) {
  LOGFONTW font{};
  GetObjectW(DefaultGuiFont(), sizeof(font), &font);
  // The size field is the caller's input, so it is saved before the structure is cleared and then
  // put back.
  const UINT size = metrics->cbSize;
  std::memset(metrics, 0, sizeof(*metrics));
  metrics->cbSize = size;
  metrics->iBorderWidth = 1;
  metrics->iScrollWidth = kScrollBar;
  metrics->iScrollHeight = kScrollBar;
  metrics->iCaptionWidth = kCaption;
  metrics->iCaptionHeight = kCaption - 1;
  metrics->lfCaptionFont = font;
  metrics->iSmCaptionWidth = kSmallCaption;
  metrics->iSmCaptionHeight = kSmallCaption - 1;
  metrics->lfSmCaptionFont = font;
  metrics->iMenuWidth = kMenu;
  metrics->iMenuHeight = kMenu;
  metrics->lfMenuFont = font;
  metrics->lfStatusFont = font;
  metrics->lfMessageFont = font;
}

// The brushes are shared by every caller, so, as on Windows, they are stock objects: a
// DeleteObject on one succeeds and leaves it alive.
HBRUSH MakeSysColorBrush(COLORREF colour) {
  auto brush = std::make_shared<BrushObject>();
  brush->style = BS_SOLID;
  brush->color = colour;
  // Marks the brush as stock, which is what keeps it alive when one of its many users deletes it.
  brush->stock = true;
  return static_cast<HBRUSH>(AddObject(std::move(brush)));
}

}  // namespace

int GetSystemMetrics(int index) {
  // The screen's size is what a real display shows where that is smaller than the window
  // system's own screen, so that windows laid out over the whole screen stay on the display.
  if (index == SM_CXSCREEN || index == SM_CYSCREEN) {
    const bool across = index == SM_CXSCREEN;
    const int own = across ? kScreenWidth : kScreenHeight;
    SIZE shown{};
    // The smaller value wins. If the own width were 1920, a display of 1366 would give 1366 and
    // one of 2560 would give 1920. Without a real display the own size stands.
    if (DisplayScreenSize(&shown)) return std::min<int>(own, across ? shown.cx : shown.cy);
    return own;
  }
  for (const Metric& metric : kMetrics) {
    if (metric.index == index) return metric.value;
  }
  // An index missing from the table gives 0, which a caller cannot tell from a true zero such as
  // SM_XVIRTUALSCREEN.
  return 0;
}

DWORD GetSysColor(int index) {
  // Negative values are refused before the cast to size_t, which would turn them into huge
  // indexes. The 0 returned is also the colour black, so it does not signal an error clearly.
  if (index < 0 || index >= static_cast<int>(kColors.size())) return 0;
  return kColors[static_cast<size_t>(index)];
}

// Repeated calls with one index return the same handle, and an index outside the colour table
// gives null.
HBRUSH GetSysColorBrush(int index) {
  if (index < 0 || index >= static_cast<int>(kColors.size())) return nullptr;
  static std::array<HBRUSH, kColors.size()> brushes{};
  // A lock of its own: GDI may be asked for the brush while it holds its own lock.
  static std::mutex lock;
  std::lock_guard guard(lock);
  // A reference to the slot, so the assignment below stores the brush for later calls. A slot
  // still null after a failed creation is tried again next time.
  HBRUSH& brush = brushes[static_cast<size_t>(index)];
  if (!brush) brush = MakeSysColorBrush(kColors[static_cast<size_t>(index)]);
  return brush;
}

// The second and fourth parameters are ignored: nothing can be changed or saved here. Every answer
// goes through pvparam, and a null one makes the call fail.
BOOL SystemParametersInfoW(UINT action, UINT, PVOID pvparam, UINT) {
  if (action == SPI_GETWORKAREA) {
    if (!pvparam) return FALSE;
    // The task bar is taken to be at the bottom, so only the height shrinks.
    RECT work{0, 0, kScreenWidth, kScreenHeight - kTaskBarHeight};
    // On a real display smaller than the fixed screen, only what it shows can be worked in:
    // pop-ups placed inside the work area are then inside the display too.
    RECT shown{};
    RECT both{};
    // IntersectRect returns false when the two areas do not overlap, and the fixed work area is
    // then kept instead of an empty one. With a fixed area of 1920 by 1040 and a display area of
    // 1366 by 728, both from 0,0, the result is 1366 by 728.
    if (DisplayWorkArea(&shown) && IntersectRect(&both, &work, &shown)) work = both;
    *static_cast<RECT*>(pvparam) = work;
    return TRUE;
  }
  if (action == SPI_GETNONCLIENTMETRICS) {
    auto* metrics = static_cast<NONCLIENTMETRICSW*>(pvparam);
    if (!metrics || metrics->cbSize < offsetof(NONCLIENTMETRICSW, iPaddedBorderWidth)) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    FillNonClientMetrics(metrics);
    return TRUE;
  }
  if (action == SPI_GETICONTITLELOGFONT) {
    if (!pvparam) return FALSE;
    // The same font that FillNonClientMetrics uses, so icon titles match captions and menus.
    GetObjectW(DefaultGuiFont(), sizeof(LOGFONTW), pvparam);
    return TRUE;
  }
  if (action == SPI_GETHIGHCONTRAST) {
    auto* contrast = static_cast<HIGHCONTRASTW*>(pvparam);
    if (!contrast) return FALSE;
    // Zero flags say that high contrast is off; the caller's size field is left as it was.
    contrast->dwFlags = 0;
    contrast->lpszDefaultScheme = nullptr;
    return TRUE;
  }
  for (const Flag& flag : kFlags) {
    if (flag.action != action) continue;
    if (!pvparam) return FALSE;
    *static_cast<BOOL*>(pvparam) = flag.value;
    return TRUE;
  }
  for (const Number& number : kNumbers) {
    if (number.action != action) continue;
    if (!pvparam) return FALSE;
    // Icon spacings are written as int, the remaining numbers as UINT.
    if (action == SPI_ICONHORIZONTALSPACING || action == SPI_ICONVERTICALSPACING) {
      *static_cast<int*>(pvparam) = number.value;
    } else {
      *static_cast<UINT*>(pvparam) = static_cast<UINT>(number.value);
    }
    return TRUE;
  }
  // Reached for an action that no case or table knows, so a program can tell an unsupported
  // setting from one that is off.
  SetLastError(ERROR_INVALID_PARAMETER);
  return FALSE;
}

BOOL MessageBeep(UINT) {
  // The counter is part of the shared window state, so the UI lock must be held before StateLocked
  // is called. The kind of sound asked for is ignored.
  UiGuard lock(UiLock());
  ++StateLocked().beep_count;
  return TRUE;
}
