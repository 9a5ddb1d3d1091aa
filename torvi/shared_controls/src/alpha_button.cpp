#include "shared_controls/alpha_button.h"

#include "mfc/dc.h"
#include "mfc/exception.h"
#include "mfc/message_map.h"
#include "mfc/png_image.h"
#include "mfc/resources.h"
#include "mfc/toolbar_images.h"
#include "win32/bitmap.h"
#include "win32/image_loader.h"
#include "win32/system_metrics.h"

namespace {

// A PNG picture, else a bitmap resource as a DIB section of the module that holds it (a
// null module is the program); null when neither is found.
HBITMAP LoadPicture(UINT id) {
  CPngImage png;
  if (png.Load(id)) return static_cast<HBITMAP>(png.Detach());
  HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEW(id), RT_BITMAP);
  return static_cast<HBITMAP>(
      ::LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION | LR_LOADMAP3DCOLORS));
}

}  // namespace

IMPLEMENT_DYNAMIC(CAlphaButton, CButton)

BEGIN_MESSAGE_MAP(CAlphaButton, CButton)
END_MESSAGE_MAP()

CAlphaButton::CAlphaButton() = default;
CAlphaButton::~CAlphaButton() = default;

void CAlphaButton::PreSubclassWindow() {
  ModifyStyle(0, BS_OWNERDRAW);
  CButton::PreSubclassWindow();
}

BOOL CAlphaButton::PreCreateWindow(CREATESTRUCT& cs) {
  cs.dwExStyle |= WS_EX_LAYERED;
  return CButton::PreCreateWindow(cs);
}

BOOL CAlphaButton::LoadBitmaps(UINT normal_id, UINT pressed_id) {
  m_bmpNormal.DeleteObject();
  m_bmpPressed.DeleteObject();
  HBITMAP normal = LoadPicture(normal_id);
  if (normal == nullptr) return FALSE;
  m_bmpNormal.Attach(normal);
  CMFCToolBarImages::PreMultiplyAlpha(normal, TRUE);
  HBITMAP pressed = LoadPicture(pressed_id);
  if (pressed == nullptr) return FALSE;
  m_bmpPressed.Attach(pressed);
  CMFCToolBarImages::PreMultiplyAlpha(pressed, TRUE);
  return TRUE;
}

void CAlphaButton::SizeToBitmap() {
  BITMAP info{};
  if (m_bmpNormal.GetSafeHandle() == nullptr || m_bmpNormal.GetBitmap(&info) == 0) return;
  SetWindowPos(nullptr, 0, 0, info.bmWidth, info.bmHeight, SWP_NOMOVE | SWP_NOREDRAW | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CAlphaButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  if (lpDrawItemStruct == nullptr || lpDrawItemStruct->CtlType != ODT_BUTTON) AfxThrowInvalidArgException();
  const CRect item(lpDrawItemStruct->rcItem);
  const bool pressed = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
  CMemDC memory(CDC::FromHandle(lpDrawItemStruct->hDC), &item);
  CDC& dc = memory.GetDC();
  dc.SetTextColor(pressed ? RGB(255, 0, 0) : RGB(255, 255, 255));
  dc.SetBkMode(TRANSPARENT);
  dc.FillSolidRect(&item, ::GetSysColor(COLOR_BTNFACE));
  CBitmap* picture = pressed && m_bmpPressed.GetSafeHandle() != nullptr ? &m_bmpPressed : &m_bmpNormal;
  if (picture->GetSafeHandle() != nullptr) {
    BITMAP info{};
    picture->GetBitmap(&info);
    CDC source;
    source.CreateCompatibleDC(&dc);
    CBitmap* previous = source.SelectObject(picture);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    ::AlphaBlend(dc.GetSafeHdc(), 0, 0, info.bmWidth, info.bmHeight, source.GetSafeHdc(), 0, 0, info.bmWidth,
                 info.bmHeight, blend);
    source.SelectObject(previous);
  }
  if (!m_bFontBold) {
    if (HFONT window_font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT, 0, 0))) {
      LOGFONTW font{};
      if (::GetObjectW(window_font, sizeof(font), &font) != 0) {
        font.lfWeight = FW_BOLD;
        m_bFontBold = m_fontBold.CreateFontIndirect(&font);
      }
    }
  }
  CFont* previous_font = m_bFontBold ? dc.SelectObject(&m_fontBold) : nullptr;
  CString caption;
  GetWindowText(caption);
  CRect text(item);
  dc.DrawText(caption, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (previous_font != nullptr) dc.SelectObject(previous_font);
}
