#include "ui/grid/grid_header_ctrl.h"

#include <algorithm>

#include "base/logging.h"
#include "config_store/config_data.h"
#include "grid/owned_traits.h"
#include "mfc/afxwin.h"
#include "mfc/visual_manager.h"
#include "ui/grid/grid_header_ctrl_trait.h"
#include "ui/grid/grid_header_ctrl_trait_text.h"
#include "win32/bitmap.h"

IMPLEMENT_DYNAMIC(CGridHeaderCtrl, CMFCHeaderCtrl)

BEGIN_MESSAGE_MAP(CGridHeaderCtrl, CMFCHeaderCtrl)
  ON_WM_LBUTTONDOWN()
  ON_WM_DESTROY()
  ON_NOTIFY_REFLECT_EX(HDN_FILTERCHANGE, &CGridHeaderCtrl::OnHdnFilterChangeListDemo)
  ON_MESSAGE(HDM_LAYOUT, &CGridHeaderCtrl::OnLayout)
  ON_MESSAGE(HDM_DELETEITEM, &CGridHeaderCtrl::OnDeleteItem)
END_MESSAGE_MAP()

namespace {

constexpr int kHeaderHeight = 24;

}  // namespace

CGridHeaderCtrl::CGridHeaderCtrl() = default;

CGridHeaderCtrl::~CGridHeaderCtrl() { DeleteTraitsLastFirst(m_HeaderTraits); }

void CGridHeaderCtrl::OnDestroy() {
  DeleteTraitsLastFirst(m_HeaderTraits);
  CMFCHeaderCtrl::OnDestroy();
}

void CGridHeaderCtrl::InsertHeaderCtrlTrait(int nCol, CGridHeaderCtrlTrait* pTrait) {
  const int count = GetHeaderCtrlTraitSize();
  DCHECK(pTrait != nullptr);
  DCHECK(!HoldsTrait(m_HeaderTraits, pTrait)) << "a header trait is handed over once";
  DCHECK_GE(nCol, 0);
  DCHECK_LE(nCol, count);
  nCol = std::clamp(nCol, 0, count);
  m_HeaderTraits.emplace(m_HeaderTraits.begin() + nCol, pTrait);
}

CGridHeaderCtrlTrait* CGridHeaderCtrl::GetHearderCtrlTrait(int nCol) const {
  DCHECK_GE(nCol, 0);
  DCHECK_LT(nCol, GetHeaderCtrlTraitSize());
  if (nCol < 0 || nCol >= GetHeaderCtrlTraitSize()) return nullptr;
  return m_HeaderTraits[static_cast<size_t>(nCol)].get();
}

void CGridHeaderCtrl::OnInsertItem(int nCol) {
  if (GetHeaderCtrlTraitSize() < GetItemCount()) {
    InsertHeaderCtrlTrait(nCol, CGridHeaderCtrlTraitText::CreateInstance());
  }
}

void CGridHeaderCtrl::DeleteHeaderCtrlTrait(int nCol) {
  if (nCol < 0 || nCol >= GetHeaderCtrlTraitSize()) return;
  m_HeaderTraits.erase(m_HeaderTraits.begin() + nCol);
}

LRESULT CGridHeaderCtrl::OnDeleteItem(WPARAM wParam, LPARAM /*lParam*/) {
  const LRESULT deleted = Default();
  if (deleted) DeleteHeaderCtrlTrait(static_cast<int>(wParam));
  return deleted;
}

void CGridHeaderCtrl::OnDrawItem(CDC* pDC, int nCol, CRect rect, BOOL bPressed, BOOL bHighlighted) {
  if (nCol < 0) {
    CMFCVisualManager::GetInstance()->OnDrawHeaderCtrlBorder(this, pDC, rect, FALSE, FALSE);
    return;
  }
  if (CGridHeaderCtrlTrait* trait = GetHearderCtrlTrait(nCol)) {
    trait->OnDrawItem(*this, pDC, nCol, rect, bPressed, bHighlighted);
  }
}

void CGridHeaderCtrl::DefaultOnDrawItem(CDC* pDC, int nCol, CRect rect, BOOL bPressed, BOOL bHighlighted) {
  CGridHeaderCtrlTrait* trait = GetHearderCtrlTrait(nCol);
  if (trait == nullptr) return;
  trait->OnDrawHeaderCtrlBorder(*this, pDC, rect, bPressed, bHighlighted);

  CRect label = rect;
  const int state = GetColumnState(nCol);
  if (state != 0) {
    CRect arrow = rect;
    arrow.DeflateRect(5, 5);
    arrow.left = arrow.right - arrow.Height();
    if (bPressed) {
      arrow.right += 1;
      arrow.bottom += 1;
    }
    label.right = arrow.left - 1;
    const int shrink = static_cast<int>(0.134 * arrow.Width());
    arrow.DeflateRect(0, shrink);
    m_bAscending = state > 0;
    OnDrawSortArrow(pDC, arrow);
  }

  WCHAR text[256] = {};
  HDITEMW item{};
  item.mask = HDI_FORMAT | HDI_BITMAP | HDI_TEXT | HDI_IMAGE;
  item.pszText = text;
  item.cchTextMax = 255;
  if (!GetItem(nCol, &item)) return;

  CImageList* images = GetImageList();
  if ((item.fmt & HDF_IMAGE) && item.iImage >= 0 && images != nullptr) {
    int cx = 0;
    int cy = 0;
    images->GetIconSize(&cx, &cy);
    images->Draw(pDC, item.iImage, CPoint(label.left + 1, (label.top + label.bottom - cy) / 2), ILD_NORMAL);
    label.left += cx;
  }

  if ((item.fmt & (HDF_BITMAP | HDF_BITMAP_ON_RIGHT)) && item.hbm != nullptr) {
    CBitmap* bitmap = CBitmap::FromHandle(item.hbm);
    BITMAP info{};
    bitmap->GetBitmap(&info);
    CRect place;
    if (item.fmt & HDF_BITMAP_ON_RIGHT) {
      place.right = label.right - 1;
      place.left = place.right - info.bmWidth;
      label.right = place.left;
    } else {
      place.left = label.left + 1;
      place.right = place.left + info.bmWidth;
      label.left = place.right;
    }
    place.top = rect.top + std::max(0, (rect.Height() - static_cast<int>(info.bmHeight)) / 2);
    DrawAlphaBitmap(pDC, place.TopLeft(), CSize(info.bmWidth, info.bmHeight), bitmap);
  }

  if ((item.fmt & HDF_STRING) && text[0] != u'\0') {
    label.DeflateRect(5, 0);
    trait->OnDrawLableText(*this, pDC, CString(text), label);
  }
}

void CGridHeaderCtrl::DrawAlphaBitmap(CDC* pDC, CPoint point, CSize size, CBitmap* pBitmap) {
  CDC memory;
  memory.CreateCompatibleDC(pDC);
  CBitmap* previous = memory.SelectObject(pBitmap);
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  AlphaBlend(pDC->GetSafeHdc(), point.x, point.y, size.cx, size.cy, memory.GetSafeHdc(), 0, 0, size.cx, size.cy, blend);
  memory.SelectObject(previous);
}

int CGridHeaderCtrl::GetItemBitmapWidth(int nCol) {
  HDITEMW item{};
  item.mask = HDI_BITMAP;
  if (!GetItem(nCol, &item) || item.hbm == nullptr) return 0;
  BITMAP info{};
  if (!GetObjectW(item.hbm, sizeof(info), &info)) return 0;
  return info.bmWidth;
}

int CGridHeaderCtrl::GetColumnWidthAuto(int nCol) {
  CGridHeaderCtrlTrait* trait = GetHearderCtrlTrait(nCol);
  const int heading = trait != nullptr ? trait->GetColumnWidthAuto(*this, nCol) : 0;
  return heading + GetItemBitmapWidth(nCol);
}

int CGridHeaderCtrl::ItemHitTest(CPoint point) {
  HDHITTESTINFO hit{};
  hit.pt = point;
  return static_cast<int>(SendMessage(HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
}

void CGridHeaderCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
  if (CConfigData::GetInstance()->IsColFilter()) {
    CMFCHeaderCtrl::OnLButtonDown(nFlags, point);
    return;
  }
  const int nCol = ItemHitTest(point);
  if (nCol < 0) {
    CMFCHeaderCtrl::OnLButtonDown(nFlags, point);
    return;
  }
  CGridHeaderCtrlTrait* trait = GetHearderCtrlTrait(nCol);
  if (trait == nullptr) return;
  if (!trait->OnClickEditStart(*this, nCol, point)) {
    CMFCHeaderCtrl::OnLButtonDown(nFlags, point);
    return;
  }
  if (CWnd* editor = trait->OnEditBegin(*this, nCol)) {
    ::SetWindowPos(editor->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
  }
}

BOOL CGridHeaderCtrl::OnHdnFilterChangeListDemo(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* notice = reinterpret_cast<NMHEADERW*>(pNMHDR);
  if (CGridHeaderCtrlTrait* trait = GetHearderCtrlTrait(notice->iItem)) trait->OnEndEdit();
  *pResult = 0;
  return TRUE;
}

LRESULT CGridHeaderCtrl::OnLayout(WPARAM /*wParam*/, LPARAM lParam) {
  const LRESULT result = Default();
  auto* layout = reinterpret_cast<HDLAYOUT*>(lParam);
  layout->pwpos->cy = kHeaderHeight;
  layout->prc->top = kHeaderHeight;
  return result;
}
