// "Static": text, frames, rectangles, bitmaps and icons.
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
#include "win32/message_queue.h"
#include "win32/owner_draw.h"
#include "win32/system_metrics.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace win32::internal {
namespace {

// Draws a passive label whose style picks one of several looks, and reports clicks to the parent
// only with SS_NOTIFY. Paint chooses by type(): lines, rectangles, frames and owner drawing finish
// at once, while text, bitmaps and icons first get their background from ColourBrush. New images
// come in through SetImage, which stores the handle, fits the window to the image and repaints.
// ImageSize serves both the fitting and the painting, so the two agree on the size.
class StaticControl : public Control {
 public:
  using Control::Control;

  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override {
    switch (message) {
      case WM_NCHITTEST:
        // Labels let the mouse through to what is under them unless asked to notify.
        return (style() & SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
      case WM_LBUTTONDOWN:
        if (style() & SS_NOTIFY) Command(STN_CLICKED);
        return 0;
      case WM_LBUTTONDBLCLK:
        if (style() & SS_NOTIFY) Command(STN_DBLCLK);
        return 0;
      case WM_ENABLE:
        // Sent only on request, and before the default handling of the change.
        if (style() & SS_NOTIFY) Command(wparam ? STN_ENABLE : STN_DISABLE);
        return Default(message, wparam, lparam);
      case STM_SETIMAGE:
        return SetImage(static_cast<UINT>(wparam), reinterpret_cast<HANDLE>(lparam));
      case STM_GETIMAGE:
        // Any kind other than IMAGE_BITMAP answers the icon, so cursors, which share that slot,
        // are covered.
        return wparam == IMAGE_BITMAP ? reinterpret_cast<LRESULT>(bitmap_) : reinterpret_cast<LRESULT>(icon_);
      case STM_SETICON:
        return SetImage(IMAGE_ICON, reinterpret_cast<HANDLE>(wparam));
      case STM_GETICON:
        return reinterpret_cast<LRESULT>(icon_);
      case WM_GETDLGCODE:
        return DLGC_STATIC;
      default:
        return Default(message, wparam, lparam);
    }
  }

 private:
  // The type is a number held in the low style bits, not a set of flags, so it is compared with ==
  // and never tested with a single bit.
  DWORD type() const { return style() & SS_TYPEMASK; }

  // Hands the previous image back to the caller and deletes neither; the control only borrows its
  // images. An unknown kind changes nothing and answers 0.
  LRESULT SetImage(UINT kind, HANDLE image) {
    HANDLE previous = nullptr;
    if (kind == IMAGE_BITMAP) {
      previous = bitmap_;
      bitmap_ = static_cast<HBITMAP>(image);
    } else if (kind == IMAGE_ICON || kind == IMAGE_CURSOR) {
      previous = icon_;
      icon_ = static_cast<HICON>(image);
    } else {
      return 0;
    }
    FitToImage();
    Redraw();
    return reinterpret_cast<LRESULT>(previous);
  }

  SIZE ImageSize() const {
    // Both the type and the handle must fit: a bitmap stored in an icon static has no effect on
    // the size.
    if (type() == SS_BITMAP && bitmap_) {
      BITMAP info{};
      if (GetObjectW(bitmap_, sizeof(info), &info)) return {info.bmWidth, info.bmHeight};
    }
    if (type() == SS_ICON && icon_) {
      ICONINFO info{};
      // GetIconInfo makes new bitmaps for the caller, so both must be deleted here or each call
      // would leak them.
      if (GetIconInfo(icon_, &info)) {
        BITMAP colour{};
        GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(colour), &colour);
        if (info.hbmColor) DeleteObject(info.hbmColor);
        if (info.hbmMask) DeleteObject(info.hbmMask);
        // An icon without a colour bitmap stacks its two masks in one bitmap of double height, so
        // 32 by 64 means a 32 by 32 icon. hbmColor is only compared with null here, not used as a
        // bitmap after its deletion.
        return {colour.bmWidth, info.hbmColor ? colour.bmHeight : colour.bmHeight / 2};
      }
    }
    return {0, 0};
  }

  // A bitmap or icon static takes its image's size unless it centres the image in the
  // size it was given.
  void FitToImage() {
    if (style() & (SS_CENTERIMAGE | SS_REALSIZEIMAGE)) return;
    const SIZE size = ImageSize();
    // No image of the right type, or one that could not be measured: the window keeps its size
    // instead of shrinking to nothing.
    if (size.cx <= 0 || size.cy <= 0) return;
    SetWindowPos(window(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  void Paint(HDC dc) override {
    RECT client;
    GetClientRect(window(), &client);
    switch (type()) {
      case SS_ETCHEDHORZ:
        DrawEdge(dc, &client, EDGE_ETCHED, BF_TOP);
        return;
      case SS_ETCHEDVERT:
        DrawEdge(dc, &client, EDGE_ETCHED, BF_LEFT);
        return;
      case SS_ETCHEDFRAME:
        DrawEdge(dc, &client, EDGE_ETCHED, BF_RECT);
        return;
      case SS_BLACKRECT:
      case SS_GRAYRECT:
      case SS_WHITERECT:
        FillRect(dc, &client, GetSysColorBrush(RectColour()));
        return;
      case SS_BLACKFRAME:
      case SS_GRAYFRAME:
      case SS_WHITEFRAME:
        FrameRect(dc, &client, GetSysColorBrush(RectColour()));
        return;
      case SS_OWNERDRAW:
        // The parent paints the whole control, so no background is filled first.
        AskParentToDraw(ODT_STATIC, 0, dc);
        return;
      default:
        break;
    }
    // Has to run before the text is drawn, because a parent answering WM_CTLCOLORSTATIC may set
    // the text colour in dc, and PaintText reads it from there.
    HBRUSH background = ColourBrush(WM_CTLCOLORSTATIC, dc);
    if (background) FillRect(dc, &client, background);
    if (type() == SS_BITMAP) {
      PaintBitmap(dc, client);
    } else if (type() == SS_ICON) {
      PaintIcon(dc, client);
    } else {
      PaintText(dc, client);
    }
  }

  // The names black, gray and white stand for system colours, so the result follows the user's
  // colour scheme.
  int RectColour() const {
    switch (type()) {
      case SS_BLACKRECT:
      case SS_BLACKFRAME:
        return COLOR_WINDOWFRAME;
      case SS_GRAYRECT:
      case SS_GRAYFRAME:
        return COLOR_BTNSHADOW;
      default:
        return COLOR_WINDOW;
    }
  }

  void PaintText(HDC dc, const RECT& client) {
    const DWORD s = style();
    UINT format = 0;
    switch (type()) {
      case SS_CENTER:
        format = DT_CENTER | DT_WORDBREAK;
        break;
      case SS_RIGHT:
        format = DT_RIGHT | DT_WORDBREAK;
        break;
      case SS_SIMPLE:
        format = DT_SINGLELINE;
        break;
      case SS_LEFTNOWORDWRAP:
        format = DT_EXPANDTABS;
        break;
      // SS_LEFT lands here, as does any type without a case of its own.
      default:
        format = DT_WORDBREAK | DT_EXPANDTABS;
        break;
    }
    if (s & SS_NOPREFIX) format |= DT_NOPREFIX;
    // DT_VCENTER works only together with DT_SINGLELINE, so vertical centring gives up word
    // wrapping.
    if (s & SS_CENTERIMAGE) format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
    switch (s & SS_ELLIPSISMASK) {
      case SS_ENDELLIPSIS:
        format |= DT_END_ELLIPSIS;
        break;
      case SS_PATHELLIPSIS:
        format |= DT_PATH_ELLIPSIS;
        break;
      case SS_WORDELLIPSIS:
        format |= DT_WORD_ELLIPSIS;
        break;
      default:
        break;
    }
    // A disabled label ignores the colour the parent chose.
    const COLORREF colour = IsWindowEnabled(window()) ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT);
    DrawControlText(dc, Font(), Text(), client, format, colour);
  }

  POINT ImageOrigin(const RECT& client, SIZE size) const {
    if (!(style() & SS_CENTERIMAGE)) return {0, 0};
    // The client area starts at 0, so right and bottom are its size. A 32 wide image in 100 starts
    // at 34; a 140 wide one starts at -20 and is cropped on both sides.
    return {(client.right - size.cx) / 2, (client.bottom - size.cy) / 2};
  }

  void PaintBitmap(HDC dc, const RECT& client) {
    if (!bitmap_) return;
    const SIZE size = ImageSize();
    const POINT at = ImageOrigin(client, size);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, bitmap_);
    BitBlt(dc, at.x, at.y, size.cx, size.cy, source, 0, 0, SRCCOPY);
    // The bitmap must leave the memory DC before that DC is deleted, because a bitmap can be
    // selected into only one DC at a time and the caller may want to use it elsewhere.
    SelectObject(source, old);
    DeleteDC(source);
  }

  void PaintIcon(HDC dc, const RECT& client) {
    if (!icon_) return;
    const SIZE size = ImageSize();
    const POINT at = ImageOrigin(client, size);
    DrawIconEx(dc, at.x, at.y, icon_, size.cx, size.cy, 0, nullptr, DI_NORMAL);
  }

  // Borrowed from whoever set them; the control does not delete them when it goes away.
  HBITMAP bitmap_ = nullptr;
  HICON icon_ = nullptr;
};

}  // namespace

// CS_DBLCLKS is what makes WM_LBUTTONDBLCLK, and so STN_DBLCLK, possible.
void RegisterStaticClass() { RegisterSystemClass(WC_STATICW, &ControlProc<StaticControl>, CS_DBLCLKS, nullptr, 0); }

}  // namespace win32::internal
