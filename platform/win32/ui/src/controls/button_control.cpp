// "Button": push buttons, check boxes, radio buttons, group boxes and owner-drawn buttons.
#include <algorithm>

#include "control.h"
#include "control_classes.h"
#include "control_drawing.h"
#include "win32/bitmap.h"
#include "win32/controls.h"
#include "win32/dc.h"
#include "win32/dc_draw.h"
#include "win32/dialog_message.h"
#include "win32/gdi_icon.h"
#include "win32/gdi_object.h"
#include "win32/image_loader.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/owner_draw.h"
#include "win32/rect.h"
#include "win32/system_metrics.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace win32::internal {
namespace {

enum class Kind { kPush, kCheck, kRadio, kGroup, kOwnerDraw };

// BS_PUSHBUTTON, BS_DEFPUSHBUTTON and any type not listed count as push buttons.
Kind KindOf(DWORD style) {
  switch (style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
      return Kind::kCheck;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return Kind::kRadio;
    case BS_GROUPBOX:
      return Kind::kGroup;
    case BS_OWNERDRAW:
      return Kind::kOwnerDraw;
    default:
      return Kind::kPush;
  }
}

// One class serves all button types; the style is read afresh at each use, so BM_SETSTYLE can turn
// one type into another. Mouse and space bar both go through SetPushed for the look and end in
// Clicked, which updates the check mark and then tells the parent. Since a notice to the parent
// can lead to the button's destruction, Clicked comes last in the handlers that call it.
class ButtonControl : public Control {
 public:
  using Control::Control;

  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override {
    switch (message) {
      case WM_NCHITTEST:
        // A group box is a frame only: clicks reach the controls it frames.
        return kind() == Kind::kGroup ? HTTRANSPARENT : HTCLIENT;
      case WM_GETDLGCODE:
        return DialogCode();
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
        OnPress(message == WM_LBUTTONDBLCLK);
        return 0;
      case WM_MOUSEMOVE:
        // Dragging off the button lifts it and dragging back presses it again, so the release can
        // tell from pushed_ whether to click.
        if (GetCapture() == window() && tracking_) SetPushed(Inside(lparam));
        return 0;
      case WM_LBUTTONUP:
        OnRelease(Inside(lparam));
        return 0;
      case WM_CAPTURECHANGED:
        // Another window took the capture: the press is dropped without a click. A normal release
        // has cleared tracking_ already and skips this.
        if (tracking_ && reinterpret_cast<HWND>(lparam) != window()) {
          tracking_ = false;
          SetPushed(false);
        }
        return 0;
      case WM_KEYDOWN:
        return OnKeyDown(static_cast<UINT>(wparam));
      case WM_KEYUP:
        // The space bar clicks on release, and only if the button still looks pressed by then.
        if (wparam == VK_SPACE && space_down_) {
          space_down_ = false;
          const bool was_pushed = pushed_;
          SetPushed(false);
          if (was_pushed) Clicked();
        }
        return 0;
      case WM_CHAR:
        return 0;
      case WM_SETFOCUS:
        focused_ = true;
        if (style() & BS_NOTIFY) Command(BN_SETFOCUS);
        Redraw();
        return 0;
      case WM_KILLFOCUS:
        focused_ = false;
        // A space bar held while the focus leaves must not click when it comes up later.
        space_down_ = false;
        // A mouse press is left alone here; its end comes with the release or the loss of the
        // capture.
        if (pushed_ && !tracking_) SetPushed(false);
        if (style() & BS_NOTIFY) Command(BN_KILLFOCUS);
        Redraw();
        return 0;
      case BM_GETCHECK:
        return check_;
      case BM_SETCHECK:
        SetCheck(static_cast<UINT>(wparam));
        return 0;
      case BM_GETSTATE:
        // The check state takes the low bits and the flags lie above it: checked (1), pushed (4)
        // and focused (8) together give 13.
        return check_ | (pushed_ ? BST_PUSHED : 0) | (focused_ ? BST_FOCUS : 0);
      case BM_SETSTATE:
        SetPushed(wparam != 0);
        return 0;
      case BM_SETSTYLE:
        // The BS_ styles live in the low 16 bits and the WS_ styles above them: 0x50010000 with a
        // new style of 1 becomes 0x50010001, still visible and a tab stop.
        SetWindowLongW(window(), GWL_STYLE, static_cast<LONG>((style() & 0xFFFF0000u) | (wparam & 0xFFFFu)));
        if (lparam) Redraw();
        return 0;
      case WM_SETTEXT:
      case WM_SETFONT:
        // Marked before the new caption or font is stored, so that the next paint erases what the
        // old one left.
        if (kind() == Kind::kGroup) band_stale_ = true;
        return Default(message, wparam, lparam);
      case BM_CLICK:
        Click();
        return 0;
      case BM_GETIMAGE:
        return wparam == IMAGE_BITMAP ? reinterpret_cast<LRESULT>(bitmap_) : reinterpret_cast<LRESULT>(icon_);
      case BM_SETIMAGE:
        return SetImage(static_cast<UINT>(wparam), lparam);
      default:
        return Default(message, wparam, lparam);
    }
  }

 private:
  Kind kind() const { return KindOf(style()); }
  DWORD type() const { return style() & BS_TYPEMASK; }

  // Tells the dialog code how to treat the button: which one may become the default and which take
  // part in arrow key movement. CheckInGroup also relies on DLGC_RADIOBUTTON to recognise radio
  // buttons among its siblings.
  LRESULT DialogCode() const {
    switch (type()) {
      case BS_DEFPUSHBUTTON:
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
      case BS_PUSHBUTTON:
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
      case BS_OWNERDRAW:
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
      case BS_RADIOBUTTON:
      case BS_AUTORADIOBUTTON:
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
      case BS_GROUPBOX:
        return DLGC_STATIC;
      default:
        return DLGC_BUTTON;
    }
  }

  // The coordinates are signed, since under capture the mouse can be left of or above the button.
  // The right and bottom edges are outside: in a width of 80, x = 79 is inside and 80 is not.
  bool Inside(LPARAM lparam) const {
    RECT client;
    GetClientRect(window(), &client);
    const POINT at{static_cast<SHORT>(LOWORD(lparam)), static_cast<SHORT>(HIWORD(lparam))};
    return PtInRect(&client, at) != FALSE;
  }

  void OnPress(bool double_click) {
    if (kind() == Kind::kGroup) return;
    if (GetFocus() != window()) SetFocus(window());
    // Moving the focus runs other windows' handlers, which may have destroyed this button.
    if (!alive()) return;
    SetCapture(window());
    tracking_ = true;
    SetPushed(true);
    // Radio and owner-drawn buttons report double clicks even without BS_NOTIFY. The second press
    // still counts as a press, so its release clicks again.
    if (double_click && (style() & BS_NOTIFY || kind() == Kind::kRadio || kind() == Kind::kOwnerDraw)) {
      Command(BN_DOUBLECLICKED);
    }
  }

  // The order matters: tracking_ is cleared before ReleaseCapture, so the WM_CAPTURECHANGED it
  // causes is ignored, and pushed_ is saved before SetPushed clears it.
  void OnRelease(bool inside) {
    if (!tracking_) return;
    tracking_ = false;
    const bool was_pushed = pushed_;
    SetPushed(false);
    if (GetCapture() == window()) ReleaseCapture();
    if (was_pushed && inside) Clicked();
  }

  // Space only presses the button, and the click follows on WM_KEYUP. Return clicks at once, and
  // does nothing for check boxes and radio buttons.
  LRESULT OnKeyDown(UINT key) {
    if (kind() == Kind::kGroup) return 0;
    if (key == VK_SPACE) {
      space_down_ = true;
      SetPushed(true);
    } else if (key == VK_RETURN && (kind() == Kind::kPush || kind() == Kind::kOwnerDraw)) {
      Clicked();
    }
    return 0;
  }

  // BM_CLICK: what a press and release of the mouse do, seen by a subclass as mouse
  // messages.
  void Click() {
    if (!IsWindowEnabled(window()) || kind() == Kind::kGroup) return;
    HWND self = window();
    // An lparam of 0 is the client point (0, 0), which Inside accepts in any window that is not
    // empty, so the release below counts as a click.
    SendMessageW(self, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    // The press may have destroyed the window and this object, hence the handle kept in `self`.
    if (!IsWindow(self)) return;
    SendMessageW(self, WM_LBUTTONUP, 0, 0);
  }

  // The button's own reaction to a click, then BN_CLICKED to the parent.
  void Clicked() {
    // The types without "AUTO" change nothing themselves and leave the check mark to the parent.
    // For the others the new state is set before BN_CLICKED, so the parent's BM_GETCHECK already
    // reads it.
    switch (type()) {
      case BS_AUTOCHECKBOX:
        SetCheck(check_ == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        break;
      case BS_AUTO3STATE:
        // Cycles unchecked, checked, indeterminate and back to unchecked.
        SetCheck(check_ == BST_UNCHECKED ? BST_CHECKED : check_ == BST_CHECKED ? BST_INDETERMINATE : BST_UNCHECKED);
        break;
      case BS_AUTORADIOBUTTON:
        CheckInGroup();
        break;
      default:
        break;
    }
    Command(BN_CLICKED);
  }

  void SetCheck(UINT check) {
    if (kind() != Kind::kCheck && kind() != Kind::kRadio) return;
    const DWORD t = type();
    const bool three_state = t == BS_3STATE || t == BS_AUTO3STATE;
    // Values too large are cut to the highest state the type has: 2 becomes 1 on a two-state box
    // and stays 2 on a three-state one.
    check = std::min<UINT>(check, three_state ? BST_INDETERMINATE : BST_CHECKED);
    if (check == check_) return;
    check_ = check;
    // A checked radio button is the one the Tab key stops at within its group.
    if (kind() == Kind::kRadio) {
      const DWORD s = style();
      SetWindowLongW(window(), GWL_STYLE, static_cast<LONG>(check ? (s | WS_TABSTOP) : (s & ~WS_TABSTOP)));
    }
    Redraw();
  }

  // Checks this button and unchecks the other automatic radio buttons of its group (the
  // siblings from the WS_GROUP control before it to the next WS_GROUP control).
  void CheckInGroup() {
    SetCheck(BST_CHECKED);
    HWND first = window();
    // Walks back to the control that opens the group, or to the first sibling if none has
    // WS_GROUP.
    while (!(GetWindowLongW(first, GWL_STYLE) & WS_GROUP)) {
      HWND previous = GetWindow(first, GW_HWNDPREV);
      if (!previous) break;
      first = previous;
    }
    for (HWND sibling = first; sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
      const auto s = static_cast<DWORD>(GetWindowLongW(sibling, GWL_STYLE));
      // The first control usually has WS_GROUP itself, so only a later one ends the group.
      if (sibling != first && (s & WS_GROUP)) break;
      if (sibling == window()) continue;
      // Both tests are needed: the low style bits mean something else in other window classes, and
      // the dialog code alone would include radio buttons that are not automatic.
      if (SendMessageW(sibling, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON && (s & BS_TYPEMASK) == BS_AUTORADIOBUTTON) {
        SendMessageW(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
      }
    }
  }

  // Does nothing when the state stays the same, so a stream of mouse moves causes neither repeated
  // notices nor repaints.
  void SetPushed(bool pushed) {
    if (pushed == pushed_) return;
    pushed_ = pushed;
    if (style() & BS_NOTIFY) Command(pushed ? BN_HILITE : BN_UNHILITE);
    Redraw();
  }

  // Returns the handle it replaces. The button deletes neither the old image nor the new one; both
  // stay the caller's to free.
  LRESULT SetImage(UINT kind, LPARAM image) {
    LRESULT previous = 0;
    if (kind == IMAGE_BITMAP) {
      previous = reinterpret_cast<LRESULT>(bitmap_);
      bitmap_ = reinterpret_cast<HBITMAP>(image);
    } else if (kind == IMAGE_ICON) {
      previous = reinterpret_cast<LRESULT>(icon_);
      icon_ = reinterpret_cast<HICON>(image);
    }
    Redraw();
    return previous;
  }

  void Paint(HDC dc) override {
    RECT client;
    GetClientRect(window(), &client);
    // BS_PUSHLIKE makes a check box or radio button look like a push button while it keeps its
    // check behaviour.
    const bool push_like =
        kind() == Kind::kPush || ((style() & BS_PUSHLIKE) && kind() != Kind::kGroup && kind() != Kind::kOwnerDraw);
    if (kind() == Kind::kOwnerDraw) {
      AskParentToDraw(ODT_BUTTON, (pushed_ ? ODS_SELECTED : 0) | (focused_ ? ODS_FOCUS : 0), dc);
      return;
    }
    // A group box lies over the controls it frames: it draws its frame and caption only, and
    // leaves its inside to them and to the parent.
    if (kind() == Kind::kGroup) {
      PaintGroup(dc, client);
      return;
    }
    HBRUSH background = ColourBrush(push_like ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC, dc);
    if (background) FillRect(dc, &client, background);
    if (push_like) {
      PaintPush(dc, client);
    } else {
      PaintMarked(dc, client);
    }
  }

  // Reads the colour from the DC, where the parent's answer to a WM_CTLCOLOR message may have set
  // it, so ColourBrush has to run first.
  COLORREF TextColour(HDC dc) const {
    return IsWindowEnabled(window()) ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT);
  }

  UINT TextFormat(UINT horizontal_default) const {
    const DWORD s = style();
    UINT format = (s & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
    // BS_CENTER is the BS_LEFT and BS_RIGHT bits together, so it serves as the mask as well. With
    // neither bit set, the caller's default applies: centred on push buttons, left beside a check
    // mark.
    switch (s & BS_CENTER) {
      case BS_LEFT:
        format |= DT_LEFT;
        break;
      case BS_RIGHT:
        format |= DT_RIGHT;
        break;
      case BS_CENTER:
        format |= DT_CENTER;
        break;
      default:
        format |= horizontal_default;
        break;
    }
    // DT_VCENTER and DT_BOTTOM work only with DT_SINGLELINE, so multi-line text gets no vertical
    // flag.
    if (!(s & BS_MULTILINE)) {
      switch (s & BS_VCENTER) {
        case BS_TOP:
          format |= DT_TOP;
          break;
        case BS_BOTTOM:
          format |= DT_BOTTOM;
          break;
        default:
          format |= DT_VCENTER;
          break;
      }
    }
    return format;
  }

  // The bitmap or icon of BS_BITMAP / BS_ICON, centred; false when there is none.
  bool PaintImage(HDC dc, const RECT& area) {
    const DWORD s = style();
    if ((s & BS_BITMAP) && bitmap_) {
      BITMAP info{};
      GetObjectW(bitmap_, sizeof(info), &info);
      HDC source = CreateCompatibleDC(dc);
      HGDIOBJ old = SelectObject(source, bitmap_);
      BitBlt(dc, (area.left + area.right - info.bmWidth) / 2, (area.top + area.bottom - info.bmHeight) / 2,
             info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
      // Takes bitmap_ out of the DC, as a bitmap can be selected into just one DC at a time and
      // its owner may want to use or delete it.
      SelectObject(source, old);
      DeleteDC(source);
      return true;
    }
    if ((s & BS_ICON) && icon_) {
      // Centred by its own size, as the icon is drawn at that size.
      SIZE size{GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)};
      ICONINFO info{};
      if (GetIconInfo(icon_, &info)) {
        BITMAP bitmap{};
        if (GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap)) {
          // An icon without a colour bitmap stacks its two masks in one bitmap of double height: a
          // mask 64 high is an icon 32 high.
          size = {bitmap.bmWidth, info.hbmColor ? bitmap.bmHeight : bitmap.bmHeight / 2};
        }
        // GetIconInfo made these bitmaps for the caller, so each paint has to delete them.
        if (info.hbmColor) DeleteObject(info.hbmColor);
        if (info.hbmMask) DeleteObject(info.hbmMask);
      }
      DrawIconEx(dc, (area.left + area.right - size.cx) / 2, (area.top + area.bottom - size.cy) / 2, icon_, 0, 0, 0,
                 nullptr, DI_NORMAL);
      return true;
    }
    return false;
  }

  void PaintPush(HDC dc, const RECT& client) {
    // A checked push-like button stays down after the release; an indeterminate one does not.
    const bool down = pushed_ || (kind() != Kind::kPush && check_ == BST_CHECKED);
    DrawButtonFace(dc, client, down, type() == BS_DEFPUSHBUTTON);
    RECT content = client;
    InflateRect(&content, -4, -3);
    // The content moves with the face, which makes the button look pressed in.
    if (down) OffsetRect(&content, 1, 1);
    if (!PaintImage(dc, content)) {
      DrawControlText(dc, Font(), Text(), content, TextFormat(DT_CENTER),
                      IsWindowEnabled(window()) ? GetSysColor(COLOR_BTNTEXT) : GetSysColor(COLOR_GRAYTEXT));
    }
    if (focused_) {
      RECT focus = client;
      InflateRect(&focus, -3, -3);
      DrawFocusRect(dc, &focus);
    }
  }

  void PaintMarked(HDC dc, const RECT& client) {
    // BS_LEFTTEXT puts the text on the left and so the mark on the right.
    const bool glyph_right = (style() & BS_LEFTTEXT) != 0;
    const int top = (client.bottom - kGlyphSize) / 2;
    RECT glyph{glyph_right ? client.right - kGlyphSize : 0, top, glyph_right ? client.right : kGlyphSize,
               top + kGlyphSize};
    const bool enabled = IsWindowEnabled(window()) != FALSE;
    if (kind() == Kind::kRadio) {
      DrawRadioButton(dc, glyph, check_ == BST_CHECKED, pushed_, enabled);
    } else {
      // Gets the whole check value, not just a yes or no, because a three-state box has a third
      // look.
      DrawCheckBox(dc, glyph, check_, pushed_, enabled);
    }
    RECT text = client;
    if (glyph_right) {
      text.right -= kGlyphSize + 4;
    } else {
      text.left += kGlyphSize + 4;
    }
    if (!PaintImage(dc, text)) {
      DrawControlText(dc, Font(), Text(), text, TextFormat(DT_LEFT), TextColour(dc));
    }
    if (focused_) {
      RECT focus = text;
      InflateRect(&focus, 1, 0);
      DrawFocusRect(dc, &focus);
    }
  }

  void PaintGroup(HDC dc, const RECT& client) {
    const std::u16string text = Text();
    const SIZE extent = MeasureText(Font(), text);
    HBRUSH background = ColourBrush(WM_CTLCOLORSTATIC, dc);
    if (background == nullptr) background = GetSysColorBrush(COLOR_BTNFACE);
    // Leaves 2 pixels on each side of the text: a text 50 wide gives a caption from 8 to 62, cut
    // off 4 pixels before the right edge. Without text the width is zero.
    RECT caption{8, 0, text.empty() ? 8 : std::min<LONG>(client.right - 4, 8 + extent.cx + 4), extent.cy};
    RECT frame = client;
    // Puts the top line at half the caption's height: for text 16 high, the frame starts at 8.
    frame.top += extent.cy / 2;
    // The box is transparent: after a new caption or font, the old caption, its gap in the
    // top line and the line itself (higher or lower with another font) stay behind unless
    // the box erases the band they lay in before drawing the new ones.
    if (band_stale_) {
      const RECT band{0, 0, client.right, band_bottom_};
      FillRect(dc, &band, background);
      band_stale_ = false;
    }
    // Covers the caption and the 2 pixels of the etched line, whichever reaches lower: for text 16
    // high, max(16, 8 + 2) = 16.
    band_bottom_ = std::max<LONG>(caption.bottom, frame.top + 2);
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    if (text.empty()) return;
    // Painted over the finished frame, this cuts the gap for the caption into its top line.
    FillRect(dc, &caption, background);
    caption.left += 2;
    DrawControlText(dc, Font(), text, caption, DT_LEFT | DT_SINGLELINE, TextColour(dc));
  }

  UINT check_ = BST_UNCHECKED;
  bool pushed_ = false;
  bool focused_ = false;
  // True from a mouse press until its release or the loss of the capture; the space bar has
  // space_down_ instead.
  bool tracking_ = false;
  bool space_down_ = false;
  HBITMAP bitmap_ = nullptr;
  HICON icon_ = nullptr;
  // The bottom of the band a group box's caption and top line were drawn in, which it erases
  // once its caption or font changed.
  LONG band_bottom_ = 0;
  bool band_stale_ = false;
};

}  // namespace

// CS_DBLCLKS is what makes WM_LBUTTONDBLCLK arrive; without it a quick second press would be a
// plain WM_LBUTTONDOWN and BN_DOUBLECLICKED would not be sent.
void RegisterButtonClass() { RegisterSystemClass(WC_BUTTONW, &ControlProc<ButtonControl>, CS_DBLCLKS, nullptr, 0); }

}  // namespace win32::internal
