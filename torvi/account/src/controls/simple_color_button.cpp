#include "account/simple_color_button.h"

#include "mfc/dc.h"

IMPLEMENT_DYNAMIC(CSimpleColorButton, CButton)

CSimpleColorButton::CSimpleColorButton() = default;
CSimpleColorButton::~CSimpleColorButton() = default;

void CSimpleColorButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
  CRect rect(lpDrawItemStruct->rcItem);
  const UINT state = lpDrawItemStruct->itemState;
  dc->FillSolidRect(&rect, (state & ODS_DISABLED) ? kDisabledFace : m_crFace);
  const bool pressed = (state & ODS_SELECTED) != 0;
  const COLORREF top_left = pressed ? kDarkEdge : kLightEdge;
  const COLORREF bottom_right = pressed ? kLightEdge : kDarkEdge;
  dc->Draw3dRect(&rect, top_left, bottom_right);
  rect.DeflateRect(1, 1);
  dc->Draw3dRect(&rect, top_left, bottom_right);
  CString caption;
  GetWindowText(caption);
  const int previous_mode = dc->SetBkMode(TRANSPARENT);
  dc->DrawText(caption, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  dc->SetBkMode(previous_mode);
}
