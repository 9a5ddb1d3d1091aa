/*
 * Draws a push button or check box entirely in its own code, with colours and an icon that depend
 * on its state. BecomeOwnerDrawn turns an ordinary button into an owner-drawn one and remembers
 * whether it was a check box, since the new style no longer says so. WindowProc and OnChildNotify
 * then keep the hover and check state and invalidate the window. DrawItem turns that state into
 * colours and paints background, edge, icon and caption, in that order. Setters store their value
 * and repaint through Repaint, so most can run before the window exists.
 */
#include "buttonst/button_st.h"

#include "win32/cursor.h"
#include "win32/gdi_icon.h"
#include "win32/image_loader.h"
#include "win32/input.h"
#include "win32/system_metrics.h"

IMPLEMENT_DYNAMIC(CButtonST, CButton)

namespace {

constexpr UINT_PTR kToolId = 1;
// Pixels left of the icon and between icon and caption: in a rectangle starting at 0, a 16-pixel
// icon sits at 3 and the caption's space starts at 22.
constexpr int kIconMargin = 3;
// The predefined cursors' numbers (IDC_ARROW .. IDC_HELP).
constexpr int kFirstSystemCursor = 32512;
constexpr int kLastSystemCursor = 32651;

// Null means either id 0 or a failed load, so callers compare the id to tell them apart. The icon
// is loaded unshared, at its own size, and must be destroyed by its owner.
HICON LoadIconResource(int id) {
  if (id == 0) return nullptr;
  const LPCWSTR name = MAKEINTRESOURCEW(id);
  HINSTANCE module = AfxFindResourceHandle(name, RT_GROUP_ICON);
  return static_cast<HICON>(LoadImageW(module, name, IMAGE_ICON, 0, 0, 0));
}

CSize IconSize(HICON icon) {
  SIZE size{0, 0};
  ICONINFO info{};
  if (icon == nullptr || !GetIconInfo(icon, &info)) return CSize(0, 0);
  BITMAP bitmap{};
  if (GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap) != 0) {
    // An icon without a colour bitmap keeps two masks stacked in one, so a 32 by 64 mask means a
    // 32 by 32 icon.
    size = {bitmap.bmWidth, info.hbmColor != nullptr ? bitmap.bmHeight : bitmap.bmHeight / 2};
  }
  // GetIconInfo creates both bitmaps for the caller; keeping them would leak GDI objects on each
  // paint.
  if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
  if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
  return CSize(size);
}

}  // namespace

CButtonST::CButtonST() {
  m_colours[BTNST_COLOR_BK_IN] = GetSysColor(COLOR_BTNFACE);
  m_colours[BTNST_COLOR_FG_IN] = GetSysColor(COLOR_BTNTEXT);
  m_colours[BTNST_COLOR_BK_OUT] = GetSysColor(COLOR_BTNFACE);
  m_colours[BTNST_COLOR_FG_OUT] = GetSysColor(COLOR_BTNTEXT);
  m_colours[BTNST_COLOR_BK_FOCUS] = GetSysColor(COLOR_BTNFACE);
}

CButtonST::~CButtonST() { FreeIcons(); }

BOOL CButtonST::CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, int x, int y,
                         int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam) {
  // MFC calls PreSubclassWindow from inside the creation call; the flag makes it leave the style
  // alone until the window is complete.
  m_bCreating = TRUE;
  const BOOL created = CButton::CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, x, y, nWidth, nHeight,
                                         hWndParent, nIDorHMenu, lpParam);
  m_bCreating = FALSE;
  if (created) BecomeOwnerDrawn();
  return created;
}

void CButtonST::PreSubclassWindow() {
  CButton::PreSubclassWindow();
  // During creation the window is not made yet; CreateEx changes its style afterwards.
  if (!m_bCreating) BecomeOwnerDrawn();
}

void CButtonST::BecomeOwnerDrawn() {
  const UINT type = GetButtonStyle() & BS_TYPEMASK;
  if (type == BS_OWNERDRAW) return;
  // Must be read before the next statement, which overwrites the type bits. An already owner-drawn
  // button returns above and leaves the flag unchanged.
  m_bCheckBox = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX;
  SetButtonStyle((GetButtonStyle() & ~BS_TYPEMASK) | BS_OWNERDRAW, FALSE);
}

DWORD CButtonST::SetColor(BYTE byColorIndex, COLORREF crColor, BOOL bRepaint) {
  if (byColorIndex >= BTNST_MAX_COLORS) return BTNST_INVALIDINDEX;
  m_colours[byColorIndex] = crColor;
  Repaint(bRepaint);
  return BTNST_OK;
}

DWORD CButtonST::GetColor(BYTE byColorIndex, COLORREF* crpColor) const {
  if (byColorIndex >= BTNST_MAX_COLORS || crpColor == nullptr) return BTNST_INVALIDINDEX;
  *crpColor = m_colours[byColorIndex];
  return BTNST_OK;
}

// Loads both icons before touching the current ones, so a failure leaves the button as it was. Id
// 0 asks for no icon in that state.
DWORD CButtonST::SetIcon(int nIconIn, int nIconOut) {
  HICON in = LoadIconResource(nIconIn);
  HICON out = LoadIconResource(nIconOut);
  if ((nIconIn != 0 && in == nullptr) || (nIconOut != 0 && out == nullptr)) {
    if (in != nullptr) DestroyIcon(in);
    if (out != nullptr) DestroyIcon(out);
    return BTNST_INVALIDRESOURCE;
  }
  return SetIcon(in, out);
}

// The button takes ownership of both handles and destroys them when they are replaced or when it
// ends.
DWORD CButtonST::SetIcon(HICON hIconIn, HICON hIconOut) {
  FreeIcons();
  m_hIconIn = hIconIn;
  m_hIconOut = hIconOut;
  Repaint(TRUE);
  return BTNST_OK;
}

void CButtonST::FreeIcons() {
  // One handle may serve both states and must then be destroyed once.
  if (m_hIconOut != nullptr && m_hIconOut != m_hIconIn) DestroyIcon(m_hIconOut);
  if (m_hIconIn != nullptr) DestroyIcon(m_hIconIn);
  m_hIconIn = m_hIconOut = nullptr;
}

DWORD CButtonST::SetTooltipText(LPCWSTR lpszText, BOOL bActivate) {
  if (m_hWnd == nullptr) return BTNST_INVALIDRESOURCE;
  if (m_toolTip.m_hWnd == nullptr && !m_toolTip.Create(this)) return BTNST_INVALIDRESOURCE;
  const bool empty = lpszText == nullptr || lpszText[0] == 0;
  CRect client;
  GetClientRect(&client);
  // The tool count records whether a text is set: the first text adds the tool, later ones update
  // it, and a null or empty text removes it.
  if (m_toolTip.GetToolCount() == 0) {
    if (!empty) m_toolTip.AddTool(this, lpszText, &client, kToolId);
  } else if (empty) {
    m_toolTip.DelTool(this, kToolId);
  } else {
    m_toolTip.UpdateTipText(lpszText, this, kToolId);
  }
  m_toolTip.Activate(bActivate);
  return BTNST_OK;
}

DWORD CButtonST::SetBtnCursor(int nCursorId) {
  if (nCursorId == 0) {
    m_hCursor = nullptr;
    return BTNST_OK;
  }
  const LPCWSTR name = MAKEINTRESOURCEW(nCursorId);
  // 32649 falls in the range and is loaded from the system with a null module; 500 would be looked
  // up in the program's resources. A failed load keeps the previous cursor.
  const bool system = nCursorId >= kFirstSystemCursor && nCursorId <= kLastSystemCursor;
  HCURSOR cursor = LoadCursorW(system ? nullptr : AfxFindResourceHandle(name, RT_GROUP_CURSOR), name);
  if (cursor == nullptr) return BTNST_INVALIDRESOURCE;
  m_hCursor = cursor;
  return BTNST_OK;
}

DWORD CButtonST::DrawTransparent(BOOL bRepaint) {
  m_bTransparent = TRUE;
  // Dropping the saved background makes the next paint capture a new one.
  m_background.DeleteObject();
  Repaint(bRepaint);
  return BTNST_OK;
}

void CButtonST::SetCheck(int nCheck, BOOL bRepaint) {
  if (!m_bCheckBox) return;
  // Any nonzero value counts as checked, so an indeterminate 2 is stored as 1.
  m_nCheck = nCheck != 0 ? 1 : 0;
  Repaint(bRepaint);
}

void CButtonST::Repaint(BOOL bRepaint) {
  if (bRepaint && m_hWnd != nullptr) Invalidate();
}

BOOL CButtonST::PreTranslateMessage(MSG* pMsg) {
  if (m_toolTip.m_hWnd != nullptr) m_toolTip.RelayEvent(pMsg);
  return CButton::PreTranslateMessage(pMsg);
}

LRESULT CButtonST::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE:
      // Moves arrive continually, but leave tracking ends once WM_MOUSELEAVE is sent. The flag
      // requests tracking and a repaint once per entry.
      if (!m_bMouseOnButton) {
        m_bMouseOnButton = TRUE;
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, m_hWnd, HOVER_DEFAULT};
        TrackMouseEvent(&track);
        Invalidate();
      }
      break;
    case WM_MOUSELEAVE:
      m_bMouseOnButton = FALSE;
      Invalidate();
      break;
    case WM_SETCURSOR:
      if (m_hCursor != nullptr) {
        ::SetCursor(m_hCursor);
        // Returning TRUE ends the handling here, so the default does not put back the class
        // cursor.
        return TRUE;
      }
      break;
    // An owner-drawn button has no check state of its own, so both check messages are answered
    // from m_nCheck.
    case BM_GETCHECK:
      if (m_bCheckBox) return m_nCheck;
      break;
    case BM_SETCHECK:
      if (m_bCheckBox) {
        SetCheck(static_cast<int>(wParam));
        return 0;
      }
      break;
    case WM_SIZE:
      // The saved background has the old size.
      m_background.DeleteObject();
      break;
    default:
      break;
  }
  return CButton::WindowProc(message, wParam, lParam);
}

BOOL CButtonST::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && m_bCheckBox) {
    // MFC offers the click to the button before the parent's handler, which therefore reads the
    // new state.
    SetCheck(!m_nCheck);
    return FALSE;  // the parent hears the click too
  }
  return CButton::OnChildNotify(message, wParam, lParam, pResult);
}

void CButtonST::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  CDC& dc = *CDC::FromHandle(lpDrawItemStruct->hDC);
  const CRect rect(lpDrawItemStruct->rcItem);
  const UINT state = lpDrawItemStruct->itemState;
  // A checked box looks held down, with the sunken edge and the "in" colours and icon.
  const bool pressed = (state & ODS_SELECTED) != 0 || (m_bCheckBox && m_nCheck != 0);
  const bool disabled = (state & ODS_DISABLED) != 0;
  const bool in = pressed || m_bMouseOnButton;
  COLORREF background = m_colours[BTNST_COLOR_BK_OUT];
  COLORREF text = m_colours[BTNST_COLOR_FG_OUT];
  // Pressed or hovered wins over focus, and focus changes the background but not the text colour.
  if (in) {
    background = m_colours[BTNST_COLOR_BK_IN];
    text = m_colours[BTNST_COLOR_FG_IN];
  } else if (state & ODS_FOCUS) {
    background = m_colours[BTNST_COLOR_BK_FOCUS];
  }
  DrawBackground(dc, rect, background);
  if (pressed) {
    dc.Draw3dRect(&rect, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHILIGHT));
  } else if (m_bMouseOnButton) {
    dc.Draw3dRect(&rect, GetSysColor(COLOR_BTNHILIGHT), GetSysColor(COLOR_BTNSHADOW));
  }
  DrawFace(dc, rect, in, disabled, text);
}

void CButtonST::DrawBackground(CDC& dc, const CRect& rect, COLORREF colour) {
  if (!m_bTransparent) {
    dc.FillSolidRect(&rect, colour);
    return;
  }
  // What the parent painted under the button, taken before the button drew over it.
  CDC memory;
  memory.CreateCompatibleDC(&dc);
  // Captured at the first paint and copied back at later ones, which wipes the previous icon and
  // caption before new ones are drawn.
  if (m_background.m_hObject == nullptr) {
    m_background.CreateCompatibleBitmap(&dc, rect.Width(), rect.Height());
    CBitmap* old = memory.SelectObject(&m_background);
    memory.BitBlt(0, 0, rect.Width(), rect.Height(), &dc, rect.left, rect.top, SRCCOPY);
    // Deselected so that the bitmap can be selected again below.
    memory.SelectObject(old);
  }
  CBitmap* old = memory.SelectObject(&m_background);
  dc.BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memory, 0, 0, SRCCOPY);
  memory.SelectObject(old);
}

void CButtonST::DrawFace(CDC& dc, const CRect& rect, bool in, bool disabled, COLORREF text) {
  // Without an "out" icon, the "in" icon serves both states.
  HICON icon = (in || m_hIconOut == nullptr) ? m_hIconIn : m_hIconOut;
  CString caption;
  GetWindowText(caption);
  CRect textRect = rect;
  if (icon != nullptr) {
    const CSize size = IconSize(icon);
    // Without a caption the icon is centred: 16 pixels in a width of 40 start 12 from the left.
    const int x = caption.IsEmpty() ? rect.left + (rect.Width() - size.cx) / 2 : rect.left + kIconMargin;
    const int y = rect.top + (rect.Height() - size.cy) / 2;
    DrawIconEx(dc, x, y, icon, size.cx, size.cy, 0, nullptr, DI_NORMAL);
    textRect.left = x + size.cx + kIconMargin;
  }
  if (caption.IsEmpty()) return;
  CFont* font = GetFont();
  CFont* oldFont = font != nullptr ? dc.SelectObject(font) : nullptr;
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(disabled ? GetSysColor(COLOR_GRAYTEXT) : text);
  dc.DrawText(caption, &textRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (oldFont != nullptr) dc.SelectObject(oldFont);
}
