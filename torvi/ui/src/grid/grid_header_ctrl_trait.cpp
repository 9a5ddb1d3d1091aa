#include "ui/grid/grid_header_ctrl_trait.h"

#include "mfc/afxwin.h"
#include "ui/grid/grid_filter.h"
#include "ui/grid/grid_header_ctrl.h"
#include "ui/grid/grid_sorter.h"

void CGridHeaderCtrlTrait::OnDrawItem(CGridHeaderCtrl& /*header*/, CDC* /*pDC*/, int /*nCol*/, CRect /*rect*/,
                                      BOOL /*bPressed*/, BOOL /*bHighlighted*/) {}

BOOL CGridHeaderCtrlTrait::OnClickEditStart(CGridHeaderCtrl& /*header*/, int /*nCol*/, CPoint /*point*/) {
  return FALSE;
}

CWnd* CGridHeaderCtrlTrait::OnEditBegin(CGridHeaderCtrl& /*header*/, int /*nCol*/) { return nullptr; }

void CGridHeaderCtrlTrait::OnEndEdit() {}

boost::shared_ptr<CGridSorter> CGridHeaderCtrlTrait::CreateSorter() const {
  return boost::shared_ptr<CGridSorter>(CGridSorter::CreateInstance());
}

boost::shared_ptr<CGridFilter> CGridHeaderCtrlTrait::CreateFilter() const {
  return boost::shared_ptr<CGridFilter>(new CGridFilter);
}

BOOL CGridHeaderCtrlTrait::Filter(const CString& /*cellText*/) { return FALSE; }

BOOL CGridHeaderCtrlTrait::IsFiltered() const { return FALSE; }

void CGridHeaderCtrlTrait::OnListCtrlItemChange(CGridHeaderCtrl& /*header*/, int /*nRow*/, int /*nCol*/) {}

void CGridHeaderCtrlTrait::OnResetListCtrl() {}

int CGridHeaderCtrlTrait::GetColumnWidthAuto(CGridHeaderCtrl& header, int nCol) const {
  WCHAR text[256] = {};
  HDITEMW item{};
  item.mask = HDI_TEXT;
  item.pszText = text;
  item.cchTextMax = 255;
  header.GetItem(nCol, &item);
  CClientDC dc(&header);
  CFont* previous = dc.SelectObject(header.GetFont());
  const CSize extent = dc.GetTextExtent(text, static_cast<int>(CString(text).GetLength()));
  dc.SelectObject(previous);
  return extent.cx + 10;
}

void CGridHeaderCtrlTrait::OnDrawHeaderCtrlBorder(CGridHeaderCtrl& /*header*/, CDC* /*pDC*/, CRect& /*rect*/,
                                                  BOOL /*bPressed*/, BOOL /*bHighlighted*/) const {}

void CGridHeaderCtrlTrait::OnDrawLableText(CGridHeaderCtrl& /*header*/, CDC* /*pDC*/, const CString& /*text*/,
                                           CRect& /*rect*/) const {}
