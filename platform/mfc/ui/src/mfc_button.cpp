/*
 * Implements an owner-drawn button with icons or bitmaps, colours, a tooltip and hover tracking,
 * plus a menu button and a link built on it. The window is forced to the owner-draw style, so
 * painting arrives in DrawItem, which runs background, border, content and focus rectangle in that
 * order. The mouse handlers record hover and pushed flags, and the drawing methods read these to
 * pick colours, edges and images. The two derived classes supply their own OnDraw and handle their
 * own click, and the handler's result decides whether the parent hears of it.
 */
#include "mfc/mfc_button.h"

#include <algorithm>

#include "mfc/dc.h"
#include "mfc/exception.h"
#include "mfc/resources.h"
#include "mfc/visual_manager.h"
#include "ribbon/ribbon_metrics.h"
#include "win32/bitmap.h"
#include "win32/cursor.h"
#include "win32/gdi_icon.h"
#include "win32/gdi_object.h"
#include "win32/image_loader.h"
#include "win32/input.h"
#include "win32/menu.h"
#include "win32/shell.h"

IMPLEMENT_DYNCREATE(CMFCButton, CButton)
IMPLEMENT_DYNCREATE(CMFCMenuButton, CMFCButton)
IMPLEMENT_DYNCREATE(CMFCLinkCtrl, CMFCButton)

BEGIN_MESSAGE_MAP(CMFCButton, CButton)
  ON_WM_MOUSEMOVE()
  ON_WM_MOUSELEAVE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_SETCURSOR()
  ON_WM_ERASEBKGND()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CMFCMenuButton, CMFCButton)
  ON_CONTROL_REFLECT_EX(BN_CLICKED, &CMFCMenuButton::OnClicked)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CMFCLinkCtrl, CMFCButton)
  ON_CONTROL_REFLECT_EX(BN_CLICKED, &CMFCLinkCtrl::OnClicked)
END_MESSAGE_MAP()

namespace {

constexpr int kImageTextGap = 4;
constexpr int kContentMargin = 6;
// The low four bits hold the button type as a number, not as separate flags, so they must be
// cleared before a new type is set: type 4 combined with BS_OWNERDRAW (0xB) would give 0xF.
constexpr UINT kButtonTypeMask = 0x000F;

// Gives 0 x 0 for a null handle or one that is not a bitmap, so layout code needs no special case.
CSize BitmapSize(HBITMAP bitmap) {
  BITMAP info{};
  if (bitmap == nullptr || GetObjectW(bitmap, sizeof(info), &info) == 0) return CSize(0, 0);
  return CSize(info.bmWidth, info.bmHeight);
}

void DrawBitmap(CDC* pDC, HBITMAP bitmap, CPoint point) {
  BITMAP info{};
  if (GetObjectW(bitmap, sizeof(info), &info) == 0) return;
  CDC memory;
  memory.CreateCompatibleDC(pDC);
  HGDIOBJ old = SelectObject(memory.GetSafeHdc(), bitmap);
  // 32-bit bitmaps are blended by their own alpha, which AlphaBlend expects to be premultiplied
  // into the colours. Other depths are copied opaque.
  if (info.bmBitsPixel == 32) {
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(pDC->GetSafeHdc(), point.x, point.y, info.bmWidth, info.bmHeight, memory.GetSafeHdc(), 0, 0,
               info.bmWidth, info.bmHeight, blend);
  } else {
    BitBlt(pDC->GetSafeHdc(), point.x, point.y, info.bmWidth, info.bmHeight, memory.GetSafeHdc(), 0, 0, SRCCOPY);
  }
  // A bitmap can be selected into one DC at a time and cannot be deleted while selected, so it is
  // released before the memory DC goes.
  SelectObject(memory.GetSafeHdc(), old);
}

HBITMAP LoadResourceBitmap(UINT id) {
  // Id 0 stands for no image; the null handle later makes DrawImage fall back to the normal
  // picture.
  if (id == 0) return nullptr;
  LPCWSTR name = MAKEINTRESOURCEW(id);
  return LoadBitmapW(AfxFindResourceHandle(name, RT_BITMAP), name);
}

}  // namespace

CMFCButton::CMFCButton() = default;

CMFCButton::~CMFCButton() {
  // The window must go while the members still exist, because OnDestroy uses the tooltip.
  // OnDestroy also nulls the pointer, which makes the delete below harmless after it.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
  ClearImages();
  delete m_pToolTip;
}

// The ownership flag describes the set held now, so the SetImage overloads call this before they
// store a new flag. Handles the button does not own are merely forgotten.
void CMFCButton::ClearImages() {
  if (m_bAutoDestroyImage) {
    for (HICON icon : {m_hIcon, m_hIconHot, m_hIconDisabled}) {
      if (icon != nullptr) DestroyIcon(icon);
    }
    for (HBITMAP bitmap : {m_hBitmap, m_hBitmapHot, m_hBitmapDisabled}) {
      if (bitmap != nullptr) DeleteObject(bitmap);
    }
  }
  m_hIcon = m_hIconHot = m_hIconDisabled = nullptr;
  m_hBitmap = m_hBitmapHot = m_hBitmapDisabled = nullptr;
  m_sizeImage = CSize(0, 0);
}

void CMFCButton::SetImage(HICON hIcon, BOOL bAutoDestroy, HICON hIconHot, HICON hIconDisabled, BOOL) {
  ClearImages();
  m_hIcon = hIcon;
  m_hIconHot = hIconHot;
  m_hIconDisabled = hIconDisabled;
  m_bAutoDestroyImage = bAutoDestroy;
  ICONINFO info{};
  if (hIcon != nullptr && GetIconInfo(hIcon, &info)) {
    // The normal icon sets the size for layout, and DrawImage stretches the hot and disabled icons
    // to it.
    m_sizeImage = BitmapSize(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask);
    // An icon without a colour bitmap keeps two masks stacked in one bitmap, so a 32 x 64 mask
    // means a 32 x 32 icon.
    if (info.hbmColor == nullptr) m_sizeImage.cy /= 2;
    // GetIconInfo creates new bitmaps for its caller, so they must be deleted here whoever owns
    // the icon.
    if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
    if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
  }
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CMFCButton::SetImage(HBITMAP hBitmap, BOOL bAutoDestroy, HBITMAP hBitmapHot, BOOL, HBITMAP hBitmapDisabled) {
  ClearImages();
  m_hBitmap = hBitmap;
  m_hBitmapHot = hBitmapHot;
  m_hBitmapDisabled = hBitmapDisabled;
  m_bAutoDestroyImage = bAutoDestroy;
  // Layout uses the normal bitmap's size, but DrawBitmap paints each bitmap at its own size, so
  // the three stay aligned only when their sizes match.
  m_sizeImage = BitmapSize(hBitmap);
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CMFCButton::SetImage(UINT uiBmpResId, UINT uiBmpHotResId, UINT uiBmpDsblResID) {
  // The bitmaps are loaded here, so the button takes ownership of them.
  SetImage(LoadResourceBitmap(uiBmpResId), TRUE, LoadResourceBitmap(uiBmpHotResId), TRUE,
           LoadResourceBitmap(uiBmpDsblResID));
}

// A face colour of -1 returns to the system colour and lets the hover highlight show again, as
// OnFillBackground tests for it.
void CMFCButton::SetFaceColor(COLORREF crFace, BOOL bRedraw) {
  m_clrFace = crFace;
  if (bRedraw && GetSafeHwnd() != nullptr) Invalidate();
}

// These two setters do not repaint; a new colour shows at the next paint. A value of -1 means no
// own colour.
void CMFCButton::SetTextColor(COLORREF clrText) { m_clrRegular = clrText; }
void CMFCButton::SetTextHotColor(COLORREF clrTextHot) { m_clrHover = clrTextHot; }

// Null counts as empty text. Without a window the text is just stored, and PreSubclassWindow calls
// again later. Empty text switches an existing tooltip off but keeps it for reuse.
void CMFCButton::SetTooltip(LPCWSTR lpszToolTipText) {
  m_strToolTip = lpszToolTipText != nullptr ? lpszToolTipText : u"";
  if (GetSafeHwnd() == nullptr) return;
  if (m_pToolTip == nullptr) {
    m_pToolTip = new CToolTipCtrl;
    if (!m_pToolTip->Create(this)) {
      delete m_pToolTip;
      // Back to null, so that a later call tries to create the tooltip again.
      m_pToolTip = nullptr;
      return;
    }
    m_pToolTip->AddTool(this, m_strToolTip);
  } else {
    m_pToolTip->UpdateTipText(m_strToolTip, this);
  }
  m_pToolTip->Activate(!m_strToolTip.IsEmpty());
}

void CMFCButton::SetMouseCursorHand() { m_hCursor = LoadCursorW(nullptr, IDC_HAND); }

// The size is text plus image plus margins. With 40 x 13 text and a 16 x 16 image beside it, the
// width is 40 + 16 + 4 + 12 = 72 and the height 16 + 12 = 28; with the image on top it is 52 x 45.
// With bCalcOnly set the window is left as it is.
CSize CMFCButton::SizeToContent(BOOL bCalcOnly) {
  CClientDC dc(this);
  CFont* old = dc.SelectObject(GetFont());
  CString text;
  GetWindowText(text);
  const CSize extent = text.IsEmpty() ? CSize(0, 0) : dc.GetTextExtent(text);
  dc.SelectObject(old);
  const bool both = !text.IsEmpty() && HasImage();
  CSize size =
      m_bTopImage ? CSize(std::max(extent.cx, m_sizeImage.cx), extent.cy + m_sizeImage.cy + (both ? kImageTextGap : 0))
                  : CSize(extent.cx + m_sizeImage.cx + (both ? kImageTextGap : 0), std::max(extent.cy, m_sizeImage.cy));
  size.cx += 2 * kContentMargin;
  size.cy += 2 * kContentMargin;
  if (!bCalcOnly) SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  return size;
}

BOOL CMFCButton::PreTranslateMessage(MSG* pMsg) {
  // The tooltip control learns of mouse movement over the button through these relayed messages;
  // without them it would not pop up.
  if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr && pMsg->message >= WM_MOUSEFIRST &&
      pMsg->message <= WM_MOUSELAST) {
    m_pToolTip->RelayEvent(pMsg);
  }
  return CButton::PreTranslateMessage(pMsg);
}

BOOL CMFCButton::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style = (cs.style & ~kButtonTypeMask) | BS_OWNERDRAW;
  return CButton::PreCreateWindow(cs);
}

void CMFCButton::PreSubclassWindow() {
  // Covers a control that was created elsewhere, such as from a dialog template, and so did not
  // pass through PreCreateWindow.
  if ((GetStyle() & kButtonTypeMask) != BS_OWNERDRAW) ModifyStyle(kButtonTypeMask, BS_OWNERDRAW);
  CButton::PreSubclassWindow();
  // A tooltip set before the window existed is made now.
  if (!m_strToolTip.IsEmpty() && m_pToolTip == nullptr) SetTooltip(m_strToolTip);
}

// The order sets the priority: disabled grey beats the hover colour, which beats the regular one.
// With m_bGrayDisabled off, a disabled button keeps its normal colours.
COLORREF CMFCButton::TextColour(UINT uiState) const {
  if ((uiState & ODS_DISABLED) != 0 && m_bGrayDisabled) return afxGlobalData.clrGrayedText;
  if (m_bHover && m_clrHover != static_cast<COLORREF>(-1)) return m_clrHover;
  if (m_clrRegular != static_cast<COLORREF>(-1)) return m_clrRegular;
  return afxGlobalData.clrBtnText;
}

void CMFCButton::OnFillBackground(CDC* pDC, const CRect& rectClient) {
  if (m_bTransparent) return;
  COLORREF face = m_clrFace != static_cast<COLORREF>(-1) ? m_clrFace : afxGlobalData.clrBtnFace;
  // The highlight applies to the non-3D styles, and a face colour set by the caller takes
  // precedence over it.
  if (m_nFlatStyle != BUTTONSTYLE_3D && (m_bHover || m_bPushed) && m_clrFace == static_cast<COLORREF>(-1)) {
    face = CMFCVisualManager::GetInstance()->GetLookColors().clrHighlight;
  }
  pDC->FillSolidRect(&rectClient, face);
}

void CMFCButton::OnDrawBorder(CDC* pDC, CRect& rectClient, UINT uiState) {
  const bool pressed = (uiState & ODS_SELECTED) != 0 || m_bPushed;
  switch (m_nFlatStyle) {
    case BUTTONSTYLE_3D:
      // Swapping the light and dark edges when pressed makes the button look sunken.
      pDC->Draw3dRect(&rectClient, pressed ? afxGlobalData.clrBtnDkShadow : afxGlobalData.clrBtnHilite,
                      pressed ? afxGlobalData.clrBtnHilite : afxGlobalData.clrBtnDkShadow);
      break;
    case BUTTONSTYLE_FLAT:
      // A flat button shows an edge only while hovered or pressed.
      if (m_bHover || pressed) {
        pDC->Draw3dRect(&rectClient, pressed ? afxGlobalData.clrBtnShadow : afxGlobalData.clrBtnHilite,
                        pressed ? afxGlobalData.clrBtnHilite : afxGlobalData.clrBtnShadow);
      }
      break;
    case BUTTONSTYLE_SEMIFLAT:
      pDC->Draw3dRect(&rectClient, afxGlobalData.clrBtnShadow, afxGlobalData.clrBtnShadow);
      break;
    case BUTTONSTYLE_NOBORDERS:
      break;
  }
  // The rectangle is the caller's, and it shrinks by the same 2 pixels for every style, borderless
  // included, so content does not shift when the style changes.
  rectClient.DeflateRect(2, 2);
}

BOOL CMFCButton::DrawImage(CDC* pDC, CPoint point, UINT uiState) {
  const bool disabled = (uiState & ODS_DISABLED) != 0;
  if (m_hIcon != nullptr) {
    // A missing disabled or hot image falls through to the next choice and ends at the normal one.
    HICON icon = disabled && m_hIconDisabled != nullptr ? m_hIconDisabled
                 : m_bHover && m_hIconHot != nullptr    ? m_hIconHot
                                                        : m_hIcon;
    return DrawIconEx(pDC->GetSafeHdc(), point.x, point.y, icon, m_sizeImage.cx, m_sizeImage.cy, 0, nullptr, DI_NORMAL);
  }
  if (m_hBitmap == nullptr) return FALSE;
  HBITMAP bitmap = disabled && m_hBitmapDisabled != nullptr ? m_hBitmapDisabled
                   : m_bHover && m_hBitmapHot != nullptr    ? m_hBitmapHot
                                                            : m_hBitmap;
  DrawBitmap(pDC, bitmap, point);
  return TRUE;
}

void CMFCButton::OnDraw(CDC* pDC, const CRect& rect, UINT uiState) {
  CString text;
  GetWindowText(text);
  const CSize extent = text.IsEmpty() ? CSize(0, 0) : pDC->GetTextExtent(text);
  const bool image = HasImage();
  const int gap = image && !text.IsEmpty() ? kImageTextGap : 0;
  CRect rectText = rect;
  if (image && m_bTopImage) {
    // Image, gap and text are centred as one block, and the text then starts right below the
    // image.
    const int top = rect.CenterPoint().y - (m_sizeImage.cy + gap + extent.cy) / 2;
    DrawImage(pDC, CPoint(rect.CenterPoint().x - m_sizeImage.cx / 2, top), uiState);
    rectText.top = top + m_sizeImage.cy + gap;
    OnDrawText(pDC, rectText, text, DT_CENTER | DT_TOP | DT_SINGLELINE, uiState);
    return;
  }
  // Traced for a rect from 0 to 100, a 16 pixel image and 40 pixel text, centred: content is 16 +
  // 4 + 40 = 60 and left is 50 - 30 = 20. The image takes 20 to 36 and the text runs from 40 to
  // 81. With the image on the right, the text runs from 20 to 61 and the image starts at 65.
  const int content = m_sizeImage.cx * (image ? 1 : 0) + gap + extent.cx;
  int left = m_nAlignStyle == ALIGN_LEFT    ? rect.left + kContentMargin
             : m_nAlignStyle == ALIGN_RIGHT ? rect.right - kContentMargin - content
                                            : rect.CenterPoint().x - content / 2;
  const int imageTop = rect.CenterPoint().y - m_sizeImage.cy / 2;
  if (image && !m_bRightImage) {
    DrawImage(pDC, CPoint(left, imageTop), uiState);
    left += m_sizeImage.cx + gap;
  }
  rectText.left = left;
  // One pixel more than the measured width.
  rectText.right = left + extent.cx + 1;
  OnDrawText(pDC, rectText, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE, uiState);
  if (image && m_bRightImage) DrawImage(pDC, CPoint(rectText.right + gap, imageTop), uiState);
}

void CMFCButton::OnDrawText(CDC* pDC, const CRect& rect, const CString& strText, UINT uiDTFlags, UINT uiState) {
  CRect rectText = rect;
  pDC->SetTextColor(TextColour(uiState));
  pDC->SetBkMode(TRANSPARENT);
  pDC->DrawText(strText, &rectText, uiDTFlags);
}

// DrawFocusRect inverts pixels, so a second call on the same rectangle would erase it; it
// therefore runs once per paint, after the background and content.
void CMFCButton::OnDrawFocusRect(CDC* pDC, const CRect& rectClient) {
  CRect focus = rectClient;
  focus.DeflateRect(1, 1);
  pDC->DrawFocusRect(&focus);
}

void CMFCButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
  CRect rect(lpDrawItemStruct->rcItem);
  const UINT state = lpDrawItemStruct->itemState;
  // The DC belongs to the sender of the message, so the font, colours and modes changed below are
  // put back at the end.
  const int saved = pDC->SaveDC();
  if (CFont* font = GetFont()) pDC->SelectObject(font);
  OnFillBackground(pDC, rect);
  // The fill covers the full item, while OnDrawBorder shrinks this copy to the area left for the
  // content.
  CRect inside = rect;
  OnDrawBorder(pDC, inside, state);
  OnDraw(pDC, inside, state);
  if (m_bDrawFocus && (state & ODS_FOCUS) != 0) OnDrawFocusRect(pDC, inside);
  pDC->RestoreDC(saved);
}

void CMFCButton::OnMouseMove(UINT nFlags, CPoint point) {
  if (!m_bTracking) {
    // A leave request is used up once it fires, so it is made again after OnMouseLeave clears the
    // flag. If the request fails, the flag stays false and the next move retries.
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
    m_bTracking = TrackMouseEvent(&track);
  }
  CRect client;
  GetClientRect(&client);
  // While the button holds the mouse capture, moves also arrive from outside the client area, so
  // the position has to be tested.
  const BOOL hover = client.PtInRect(point);
  if (hover != m_bHover) {
    m_bHover = m_bHighlighted = hover;
    Invalidate();
  }
  CButton::OnMouseMove(nFlags, point);
}

void CMFCButton::OnMouseLeave() {
  m_bTracking = FALSE;
  if (m_bHover) {
    m_bHover = m_bHighlighted = FALSE;
    Invalidate();
  }
  CButton::OnMouseLeave();
}

void CMFCButton::OnLButtonDown(UINT nFlags, CPoint point) {
  // Set before the base handler, which may repaint the button while it runs.
  m_bPushed = TRUE;
  CButton::OnLButtonDown(nFlags, point);
}

void CMFCButton::OnLButtonUp(UINT nFlags, CPoint point) {
  // Cleared first, because the base handler sends the click notification from inside this call.
  m_bPushed = FALSE;
  CButton::OnLButtonUp(nFlags, point);
}

BOOL CMFCButton::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  if (m_hCursor != nullptr && nHitTest == HTCLIENT) {
    ::SetCursor(m_hCursor);
    // TRUE stops further handling, which would otherwise set the default cursor again.
    return TRUE;
  }
  return CButton::OnSetCursor(pWnd, nHitTest, message);
}

// Reporting the background as erased avoids flicker, since DrawItem does the filling.
BOOL CMFCButton::OnEraseBkgnd(CDC*) { return TRUE; }

// The tooltip text is kept, so if a window is attached again PreSubclassWindow builds a new
// tooltip from it.
void CMFCButton::OnDestroy() {
  if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr) m_pToolTip->DestroyWindow();
  delete m_pToolTip;
  m_pToolTip = nullptr;
  CButton::OnDestroy();
}

// For a reflected notification, FALSE passes the click on to the parent and TRUE ends it here.
// Without a menu the button therefore acts as a plain one.
BOOL CMFCMenuButton::OnClicked() {
  if (m_hMenu == nullptr) return FALSE;
  CRect window;
  GetWindowRect(&window);
  m_bStayPressed = TRUE;
  // TPM_RETURNCMD makes the call wait and return the chosen command, or 0 when the menu is
  // dismissed, instead of sending WM_COMMAND.
  const int chosen = static_cast<int>(TrackPopupMenu(m_hMenu, TPM_RETURNCMD | TPM_LEFTBUTTON,
                                                     m_bRightArrow ? window.right : window.left,
                                                     m_bRightArrow ? window.top : window.bottom, 0, m_hWnd, nullptr));
  m_bStayPressed = FALSE;
  // Stored before returning, so the parent can read the choice when the click reaches it: command
  // 101 makes the function return FALSE, a dismissed menu TRUE.
  m_nMenuResult = chosen;
  Invalidate();
  // Only a choice is the parent's business.
  return chosen == 0;
}

void CMFCMenuButton::OnDraw(CDC* pDC, const CRect& rect, UINT uiState) {
  CRect content = rect;
  // Reserves a 12 pixel strip for the arrow, which is placed 7 pixels from the right edge.
  content.right -= 12;
  CMFCButton::OnDraw(pDC, content, uiState);
  ribbon::DrawDropArrow(pDC, CPoint(rect.right - 7, rect.CenterPoint().y), TextColour(uiState));
}

CMFCLinkCtrl::CMFCLinkCtrl() { m_nFlatStyle = BUTTONSTYLE_NOBORDERS; }

// Unlike the base version, the arguments choose whether the link keeps its centre or its top left
// corner. Text 52 wide gives 52 + 8 = 60; centred in a window from 10 to 110, it starts at 60 - 30
// = 30.
CSize CMFCLinkCtrl::SizeToContent(BOOL bVCenter, BOOL bHCenter) {
  CClientDC dc(this);
  CFont* old = dc.SelectObject(m_bAlwaysUnderlineText ? &afxGlobalData.fontDefaultGUIUnderline : GetFont());
  CString text;
  GetWindowText(text);
  // Empty text is measured as a space, so the link keeps the height of a line.
  const CSize extent = dc.GetTextExtent(text.IsEmpty() ? CString(u" ") : text);
  dc.SelectObject(old);
  const CSize size(extent.cx + 2 * kImageTextGap, extent.cy + 2 * kImageTextGap);
  CRect window;
  GetWindowRect(&window);
  // SetWindowPos places a child in its parent's client coordinates, while GetWindowRect returns
  // screen coordinates.
  if (CWnd* parent = GetParent()) parent->ScreenToClient(&window);
  const int x = bHCenter ? window.CenterPoint().x - size.cx / 2 : window.left;
  const int y = bVCenter ? window.CenterPoint().y - size.cy / 2 : window.top;
  SetWindowPos(nullptr, x, y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  return size;
}

void CMFCLinkCtrl::OnDraw(CDC* pDC, const CRect& rect, UINT) {
  CFont* font = m_bAlwaysUnderlineText || m_bHover ? &afxGlobalData.fontDefaultGUIUnderline : GetFont();
  if (font == nullptr) AfxThrowInvalidArgException();
  CFont* old = pDC->SelectObject(font);
  // Hover takes precedence over visited.
  pDC->SetTextColor(m_bHover     ? afxGlobalData.clrHotLinkHoveredText
                    : m_bVisited ? afxGlobalData.clrHotLinkVisitedText
                                 : afxGlobalData.clrHotLinkNormalText);
  pDC->SetBkMode(TRANSPARENT);
  CString text;
  GetWindowText(text);
  CRect rectText = rect;
  // DT_VCENTER works only together with DT_SINGLELINE, so wrapped text starts at the top.
  pDC->DrawText(text, &rectText, m_bMultilineText ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER);
  pDC->SelectObject(old);
}

BOOL CMFCLinkCtrl::OnClicked() {
  // Leaves the click to the parent instead of opening the address.
  if (m_bDefaultClickProcess) return FALSE;
  CString address = m_strURL;
  // The window text serves as the address when no URL is set. The prefix is put before either one,
  // and with both empty the click ends here.
  if (address.IsEmpty()) GetWindowText(address);
  if (address.IsEmpty()) return TRUE;
  ShellExecuteW(nullptr, u"open", m_strPrefix + address, nullptr, nullptr, SW_SHOWNORMAL);
  m_bVisited = TRUE;
  Invalidate();
  return TRUE;
}
