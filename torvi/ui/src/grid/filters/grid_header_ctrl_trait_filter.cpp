/*
 * Draws and hit-tests a filter button at the right end of a header item. The answer of IsFiltered
 * steers the drawing, the icon and the automatic width, OnClickEditStart tells whether a click
 * falls on the button, and NotifyFilterChange informs the header's parent of a change.
 */
#include "ui/grid/filters/grid_header_ctrl_trait_filter.h"

#include "mfc/afxwin.h"
#include "mfc/image_list.h"
#include "mfc/menu_images.h"
#include "mfc/visual_manager.h"
#include "ui/grid/grid_header_ctrl.h"
#include "ui/resource_ids.h"
#include "win32/cursor.h"

namespace {

constexpr int kFilteredIconSize = 12;
constexpr int kMenuImageSize = 7;
// The framework's bold down arrow.
constexpr auto kDropDownImage = static_cast<CMenuImages::IMAGES_IDS>(33);

CRect ButtonArea(const CRect& rect) {
  return CRect(rect.right - CGridHeaderCtrlTraitFilter::kButtonWidth, rect.top, rect.right, rect.bottom);
}

}  // namespace

// Only the button strip starts the filter; a click on the rest of the item does not. The point
// must be in the header's client coordinates, like the rectangle from GetItemRect.
BOOL CGridHeaderCtrlTraitFilter::OnClickEditStart(CGridHeaderCtrl& header, int nCol, CPoint point) {
  CRect item;
  if (!header.GetItemRect(nCol, &item)) return FALSE;
  return ButtonArea(item).PtInRect(point);
}

// Adds room for the button only while the column is filtered, when OnDrawItem shows it even
// without a highlight.
int CGridHeaderCtrlTraitFilter::GetColumnWidthAuto(CGridHeaderCtrl& header, int nCol) const {
  const int width = CGridHeaderCtrlTraitText::GetColumnWidthAuto(header, nCol);
  return IsFiltered() ? width + kButtonWidth : width;
}

void CGridHeaderCtrlTraitFilter::DrawFilteredIcon(CDC* pDC, const CRect& rect) const {
  CBitmap bitmap;
  if (!bitmap.LoadBitmap(widget_ids::kHeaderFilteredPicture)) return;
  CImageList images;
  images.Create(kFilteredIconSize, kFilteredIconSize, ILC_COLOR32 | ILC_MASK, 1, 0);
  images.Add(&bitmap, RGB(255, 255, 255));
  // Centres the icon: in a button 20 wide it starts (20 - 12) / 2 = 4 from the left.
  const CPoint corner(rect.left + (rect.Width() - kFilteredIconSize) / 2,
                      rect.top + (rect.Height() - kFilteredIconSize) / 2);
  images.Draw(pDC, 0, corner, ILD_MASK);
}

void CGridHeaderCtrlTraitFilter::OnDrawItem(CGridHeaderCtrl& header, CDC* pDC, int nCol, CRect rect, BOOL bPressed,
                                            BOOL bHighlighted) {
  const bool filtered = IsFiltered() != FALSE;
  // An item that is neither highlighted nor filtered has no button, so its label takes the full
  // width.
  if (!bHighlighted && !filtered) {
    header.DefaultOnDrawItem(pDC, nCol, rect, bPressed, FALSE);
    return;
  }
  CRect label = rect;
  label.right -= kButtonWidth;
  CRect button = ButtonArea(rect);
  CPoint mouse;
  GetCursorPos(&mouse);
  header.ScreenToClient(&mouse);
  CMFCVisualManager* look = CMFCVisualManager::GetInstance();
  // bPressed speaks for the whole item, so the mouse position decides which part is drawn as
  // pressed, the label or the button.
  if (bPressed && label.PtInRect(mouse)) {
    header.DefaultOnDrawItem(pDC, nCol, label, bPressed, bHighlighted);
    look->OnDrawHeaderCtrlBorder(&header, pDC, button, FALSE, bHighlighted);
  } else if (bPressed) {
    look->OnDrawHeaderCtrlBorder(&header, pDC, button, TRUE, bHighlighted);
    header.DefaultOnDrawItem(pDC, nCol, label, FALSE, bHighlighted);
  } else {
    header.DefaultOnDrawItem(pDC, nCol, label, FALSE, bHighlighted);
    look->OnDrawHeaderCtrlBorder(&header, pDC, button, FALSE, bHighlighted);
  }
  if (filtered) {
    DrawFilteredIcon(pDC, button);
  } else {
    CMenuImages::Draw(pDC, kDropDownImage, button, CMenuImages::ImageBlack, CSize(kMenuImageSize, kMenuImageSize));
  }
}

void CGridHeaderCtrlTraitFilter::NotifyFilterChange(CGridHeaderCtrl& header, int nCol) {
  CWnd* parent = header.GetParent();
  if (parent == nullptr) return;
  NMHEADERW notice{};
  notice.hdr.hwndFrom = header.m_hWnd;
  notice.hdr.idFrom = static_cast<UINT_PTR>(header.GetDlgCtrlID());
  notice.hdr.code = HDN_FILTERCHANGE;
  // The column goes into iItem, and SendMessage returns only after the parent has handled the
  // notice.
  notice.iItem = nCol;
  parent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(header.GetDlgCtrlID()), reinterpret_cast<LPARAM>(&notice));
}
