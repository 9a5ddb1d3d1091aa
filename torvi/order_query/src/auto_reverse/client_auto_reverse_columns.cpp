#include "auto_reverse/client_auto_reverse_columns.h"

#include "mfc/dc.h"
#include "mfc/gdi_objects.h"
#include "order_query/client_auto_reverse_pane.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "win32/gdi.h"
#include "win32/listview.h"

int CGridColumnTraitClientAutoReverseCheckBox::GetImageIndex(CGridListCtrlEx&, const int& nRow) {
  if (!m_bAttached || m_pPane == nullptr) return 0;
  return m_pPane->GetEnableAt(nRow) == 1 ? 1 : 0;
}

CGridColumnTraitClientAutoReverseAccountID::~CGridColumnTraitClientAutoReverseAccountID() {
  if (m_hFont != nullptr) DeleteObject(m_hFont);
}

void CGridColumnTraitClientAutoReverseAccountID::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD,
                                                              LRESULT* pResult) {
  if (pLVCD->nmcd.dwDrawStage != (CDDS_ITEMPREPAINT | CDDS_SUBITEM)) return;
  CDC* dc = CDC::FromHandle(pLVCD->nmcd.hdc);
  const int nRow = static_cast<int>(pLVCD->nmcd.dwItemSpec);
  const int nCol = pLVCD->iSubItem;
  if (m_hFont == nullptr) {
    LOGFONTW font{};
    font.lfHeight = -MulDiv(9, dc->GetDeviceCaps(LOGPIXELSY), 72);
    font.lfWeight = FW_BOLD;
    font.lfCharSet = DEFAULT_CHARSET;
    std::char_traits<char16_t>::copy(font.lfFaceName, u"Arial", 6);
    m_hFont = CreateFontIndirectW(&font);
  }
  CRect cell;
  owner.GetCellRect(nRow, nCol, LVIR_BOUNDS, cell);
  CFont* old_font = dc->SelectObject(CFont::FromHandle(m_hFont));
  const COLORREF old_color = dc->SetTextColor(RGB(255, 255, 255));
  dc->FillSolidRect(&cell, RGB(55, 106, 4));
  CRect text = cell;
  dc->DrawText(owner.GetItemText(nRow, nCol), &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  dc->SelectObject(old_font);
  dc->SetTextColor(old_color);
  dc->Draw3dRect(&cell, RGB(249, 249, 229), RGB(172, 172, 185));
  cell.DeflateRect(1, 1);
  dc->Draw3dRect(&cell, RGB(249, 249, 229), RGB(172, 172, 185));
  *pResult = CDRF_SKIPDEFAULT;
}
