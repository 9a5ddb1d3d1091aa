/*
 * Paints one skinned control per call: the control's pixels are copied into a memory bitmap, a
 * drawer chosen by kind draws over them, and the bitmap goes back to the window in one blit when
 * the buffer is destroyed. The drawers work in window coordinates, so a client position is shifted
 * by the border first, and the dialog's picture is lined up through the control's offset in its
 * parent. Nothing is kept between calls; the pictures belong to the cache and are fetched again
 * for each draw.
 */
#include "skin/skin_draw.h"

#include "skin/skin.h"
#include "skin/skin_pictures.h"
#include "win32/bitmap.h"
#include "win32/brush.h"
#include "win32/dc.h"
#include "win32/dc_draw.h"
#include "win32/font.h"
#include "win32/gdi.h"
#include "win32/gdi_object.h"
#include "win32/gdiplus.h"
#include "win32/message.h"
#include "win32/message_queue.h"
#include "win32/pen.h"
#include "win32/rect.h"
#include "win32/system_metrics.h"
#include "win32/text_draw.h"
#include "win32/window.h"
#include "win32/window_paint.h"
#include "win32/window_position.h"

namespace sign_on {
namespace {

constexpr int kTextChars = 260;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGold = RGB(255, 215, 0);
constexpr COLORREF kDisabledText = RGB(153, 153, 153);
constexpr int kBoxSize = 12;

// A memory copy of the whole window rectangle; what is drawn into it reaches the window
// when it goes.
class SkinPaintBuffer {
 public:
  explicit SkinPaintBuffer(HWND window) : window_(window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    width_ = rect.right - rect.left;
    height_ = rect.bottom - rect.top;
    window_dc_ = ::GetWindowDC(window);
    dc_ = ::CreateCompatibleDC(window_dc_);
    // Made from the window's context, not from dc_: a new memory context holds a one-pixel
    // monochrome bitmap, and a bitmap compatible with that would have no colours.
    bitmap_ = ::CreateCompatibleBitmap(window_dc_, width_, height_);
    previous_ = ::SelectObject(dc_, bitmap_);
    ::BitBlt(dc_, 0, 0, width_, height_, window_dc_, 0, 0, SRCCOPY);
    ::SetBkMode(dc_, TRANSPARENT);
  }
  SkinPaintBuffer(const SkinPaintBuffer&) = delete;
  SkinPaintBuffer& operator=(const SkinPaintBuffer&) = delete;
  // The blit comes first, while the bitmap is still selected. The old bitmap then goes back in,
  // because a bitmap cannot be deleted while a context holds it.
  ~SkinPaintBuffer() {
    ::BitBlt(window_dc_, 0, 0, width_, height_, dc_, 0, 0, SRCCOPY);
    ::SelectObject(dc_, previous_);
    ::DeleteObject(bitmap_);
    ::DeleteDC(dc_);
    ::ReleaseDC(window_, window_dc_);
  }
  HDC dc() const { return dc_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  HWND window_;
  HDC window_dc_ = nullptr;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

// The window's offset from its parent's top-left corner, and its client rectangle in
// window coordinates.
POINT OffsetInParent(HWND window) {
  // Both rectangles are in screen coordinates: a control at 340, 250 in a parent at 300, 200 gives
  // 40, 50. The parent's border and caption count, and without a parent the result is the screen
  // position.
  RECT own{};
  ::GetWindowRect(window, &own);
  RECT parent{};
  if (HWND owner = ::GetParent(window)) ::GetWindowRect(owner, &parent);
  return POINT{own.left - parent.left, own.top - parent.top};
}

SIZE ParentSize(HWND window) {
  RECT parent{};
  if (HWND owner = ::GetParent(window)) ::GetWindowRect(owner, &parent);
  return SIZE{parent.right - parent.left, parent.bottom - parent.top};
}

// The shift is the width of the border: a 100 by 20 client area inside a 2-pixel border gives 2,
// 2, 102, 22.
RECT ClientInWindow(HWND window) {
  RECT own{};
  ::GetWindowRect(window, &own);
  RECT client{};
  ::GetClientRect(window, &client);
  POINT origin{0, 0};
  ::ClientToScreen(window, &origin);
  ::OffsetRect(&client, origin.x - own.left, origin.y - own.top);
  return client;
}

// Draws with the control's own font, or with the context's when WM_GETFONT gives none. The font
// belongs to the control, so it is only deselected. None of the callers passes DT_NOPREFIX, so an
// ampersand underlines the character after it instead of showing.
void DrawWindowText(HWND window, HDC dc, RECT rect, COLORREF color, UINT format) {
  WCHAR text[kTextChars] = {};
  const int length = ::GetWindowTextW(window, text, kTextChars - 1);
  const auto font = reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0));
  const HGDIOBJ previous = font != nullptr ? ::SelectObject(dc, font) : nullptr;
  ::SetTextColor(dc, color);
  ::DrawTextW(dc, text, length, &rect, format);
  if (previous != nullptr) ::SelectObject(dc, previous);
}

void FrameIn(HDC dc, RECT rect, COLORREF color) {
  const HBRUSH brush = ::CreateSolidBrush(color);
  ::FrameRect(dc, &rect, brush);
  ::DeleteObject(brush);
}

void FillIn(HDC dc, RECT rect, COLORREF color) {
  const HBRUSH brush = ::CreateSolidBrush(color);
  ::FillRect(dc, &rect, brush);
  ::DeleteObject(brush);
}

void DrawPushButton(HWND window, unsigned state, const SkinPaintBuffer& buffer) {
  const POINT offset = OffsetInParent(window);
  const RECT client = ClientInWindow(window);
  const bool pressed = (state & kSkinPressed) != 0;
  {
    Gdiplus::Graphics graphics(buffer.dc());
    if (Gdiplus::Bitmap* background = SignOnPicture(u"login.png")) {
      graphics.DrawImage(background, 0, 0, offset.x, offset.y, buffer.width(), buffer.height(), Gdiplus::UnitPixel);
    } else {
      FillIn(buffer.dc(), RECT{0, 0, buffer.width(), buffer.height()}, kPlainBackground);
    }
    if (Gdiplus::Bitmap* face = SignOnPicture(pressed ? u"btn_submit_down.png" : u"btn_submit.png")) {
      graphics.DrawImage(face, client.left, client.top);
    } else {
      FillIn(buffer.dc(), client, pressed ? kPlainPressedFace : kPlainFace);
    }
  }
  RECT text = client;
  if (pressed) ::OffsetRect(&text, 1, 1);
  DrawWindowText(window, buffer.dc(), text, (state & kSkinHot) != 0 ? kGold : kWhite,
                 DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}

void DrawCheckBox(HWND window, unsigned state, const SkinPaintBuffer& buffer) {
  const POINT offset = OffsetInParent(window);
  const SIZE parent = ParentSize(window);
  if (Gdiplus::Bitmap* background = SignOnPicture(u"login.png")) {
    Gdiplus::Graphics graphics(buffer.dc());
    // The whole picture is stretched to the parent's size and shifted back by the offset; the
    // bitmap clips the rest. For a control at 40, 50 the point 40, 50 of the stretched picture
    // lands on 0, 0.
    graphics.DrawImage(background, -offset.x, -offset.y, parent.cx, parent.cy);
  } else {
    FillIn(buffer.dc(), RECT{0, 0, buffer.width(), buffer.height()}, kPlainBackground);
  }
  const RECT client = ClientInWindow(window);
  const bool hot = (state & kSkinHot) != 0;
  // Centres the box: a client area 17 high puts it 2 below the top, on rows 2 to 13.
  const int top = client.top + (client.bottom - client.top - 13) / 2;
  const RECT box{client.left, top, client.left + kBoxSize, top + kBoxSize};
  FrameIn(buffer.dc(), box, RGB(160, 160, 160));
  const RECT inner{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
  FrameIn(buffer.dc(), inner, hot ? RGB(250, 250, 250) : RGB(145, 160, 177));
  FillIn(buffer.dc(), RECT{inner.left + 1, inner.top + 1, inner.right - 1, inner.bottom - 1},
         hot ? RGB(240, 240, 240) : RGB(212, 212, 212));
  if ((state & kSkinCheckedOrBuddyRight) != 0) {
    const HPEN pen = ::CreatePen(PS_SOLID, 1, (state & kSkinDisabled) != 0 ? RGB(206, 203, 189) : RGB(40, 61, 93));
    const HGDIOBJ previous = ::SelectObject(buffer.dc(), pen);
    // One stroke per column, on columns 3 to 9 of the box. LineTo leaves out its end point, so
    // each is 3 pixels high; the lowest, at i = 2, covers rows 6 to 8, and the tick stays inside
    // the filled middle, 2 to 9.
    constexpr int kTickTops[] = {2, 3, 4, 3, 2, 1, 0};
    for (int i = 0; i < 7; ++i) {
      const int x = box.left + 3 + i;
      const int y = box.top + 2 + kTickTops[i];
      ::MoveToEx(buffer.dc(), x, y, nullptr);
      ::LineTo(buffer.dc(), x, y + 3);
    }
    ::SelectObject(buffer.dc(), previous);
    ::DeleteObject(pen);
  }
  TEXTMETRICW metrics{};
  const auto font = reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0));
  const HGDIOBJ previous = font != nullptr ? ::SelectObject(buffer.dc(), font) : nullptr;
  ::GetTextMetricsW(buffer.dc(), &metrics);
  if (previous != nullptr) ::SelectObject(buffer.dc(), previous);
  const RECT text{client.left + 16, box.top - 4, client.right, box.top - 4 + metrics.tmHeight + 1};
  DrawWindowText(window, buffer.dc(), text, (state & kSkinDisabled) != 0 ? kDisabledText : kWhite,
                 DT_SINGLELINE | DT_VCENTER);
}

// Draws over the edges alone; the inside keeps the pixels the control painted itself, which the
// buffer started with.
void DrawFrames(unsigned state, const SkinPaintBuffer& buffer, bool combo) {
  const bool disabled = (state & kSkinDisabled) != 0;
  const RECT outer{0, 0, buffer.width(), buffer.height()};
  FrameIn(buffer.dc(), outer, disabled ? RGB(223, 223, 223) : RGB(123, 158, 189));
  const bool white_inside = disabled || (!combo && (state & kSkinReadOnly) != 0);
  const COLORREF inner_color = white_inside ? kWhite : ::GetSysColor(COLOR_WINDOW);
  const RECT inner{1, 1, buffer.width() - 1, buffer.height() - 1};
  FrameIn(buffer.dc(), inner, inner_color);
  if (combo) {
    const int arrow = ::GetSystemMetrics(SM_CYVTHUMB);
    FrameIn(buffer.dc(), RECT{inner.right - 1 - arrow, 2, inner.right - 1, inner.bottom - 1}, inner_color);
    return;
  }
  const bool right = (state & kSkinCheckedOrBuddyRight) != 0;
  const bool left = (state & kSkinDefaultOrFirstHalf) != 0;
  if (!right && !left) return;
  // Whitens the frame's column on the side of the up-down control, so the two look joined; with
  // both bits set the right side wins. The corner pixels keep the frame's colour.
  const int x = right ? buffer.width() - 1 : 0;
  FillIn(buffer.dc(), RECT{x, 1, x + 1, buffer.height() - 1}, kWhite);
}

void DrawStatic(HWND window, unsigned state, const SkinPaintBuffer& buffer) {
  const POINT offset = OffsetInParent(window);
  // White is the transparent colour of the blit, so where the picture is white the control's
  // earlier pixels show through.
  if (const HBITMAP picture = SignOnPictureOverWhite(u"login.png")) {
    const HDC source = ::CreateCompatibleDC(buffer.dc());
    // The bitmap belongs to the cache: it is taken out of the context again, as it can be selected
    // into one context at a time, and it is not deleted.
    const HGDIOBJ previous = ::SelectObject(source, picture);
    ::TransparentBlt(buffer.dc(), 0, 0, buffer.width(), buffer.height(), source, offset.x, offset.y, buffer.width(),
                     buffer.height(), kWhite);
    ::SelectObject(source, previous);
    ::DeleteDC(source);
  } else {
    FillIn(buffer.dc(), RECT{0, 0, buffer.width(), buffer.height()}, kPlainBackground);
  }
  DrawWindowText(window, buffer.dc(), ClientInWindow(window), (state & kSkinDisabled) != 0 ? kDisabledText : kWhite,
                 DT_SINGLELINE | DT_VCENTER | DT_LEFT);
}

}  // namespace

void DrawSkin(HWND window, int kind, unsigned state) {
  // Also false when a parent is hidden.
  if (!::IsWindowVisible(window)) return;
  const SkinPaintBuffer buffer(window);
  switch (kind) {
    case kSkinPushButton:
      DrawPushButton(window, state, buffer);
      break;
    case kSkinCheckBox:
      DrawCheckBox(window, state, buffer);
      break;
    case kSkinBordered:
      DrawFrames(state, buffer, false);
      break;
    case kSkinCombo:
      DrawFrames(state, buffer, true);
      break;
    case kSkinStatic:
      DrawStatic(window, state, buffer);
      break;
    default:
      break;
  }
}

}  // namespace sign_on
