// CGridHeaderCtrlTrait: how one column heading behaves. It draws the heading, may claim a
// click (a filter popup opens instead of sorting), and creates the column's sorter and
// filter for a grid whose rows live in a mode. The base draws nothing, claims no click,
// sorts as text and filters nothing. Owned by the grid's header. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_GRID_HEADER_CTRL_TRAIT_H_
#define TORVI_UI_INCLUDE_UI_GRID_GRID_HEADER_CTRL_TRAIT_H_

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "mfc/geometry.h"
#include "win32/types.h"

class CDC;
class CWnd;
class CGridHeaderCtrl;
class CGridSorter;
class CGridFilter;

class CGridHeaderCtrlTrait {
 public:
  CGridHeaderCtrlTrait() = default;
  CGridHeaderCtrlTrait(const CGridHeaderCtrlTrait&) = default;
  CGridHeaderCtrlTrait& operator=(const CGridHeaderCtrlTrait&) = default;
  virtual ~CGridHeaderCtrlTrait() = default;

  static CGridHeaderCtrlTrait* CreateInstance() { return new CGridHeaderCtrlTrait; }

  bool IsSortable() const { return sortable; }

  virtual void OnDrawItem(CGridHeaderCtrl& header, CDC* pDC, int nCol, CRect rect, BOOL bPressed, BOOL bHighlighted);
  // Whether the click opens the trait's editor rather than reaching the header.
  virtual BOOL OnClickEditStart(CGridHeaderCtrl& header, int nCol, CPoint point);
  // The editor window to show, or null.
  virtual CWnd* OnEditBegin(CGridHeaderCtrl& header, int nCol);
  virtual void OnEndEdit();
  virtual boost::shared_ptr<CGridSorter> CreateSorter() const;
  virtual boost::shared_ptr<CGridFilter> CreateFilter() const;
  // TRUE when the trait's current settings reject the text.
  virtual BOOL Filter(const CString& cellText);
  virtual BOOL IsFiltered() const;
  virtual void OnListCtrlItemChange(CGridHeaderCtrl& header, int nRow, int nCol);
  virtual void OnResetListCtrl();
  // The heading's text width and 10 pixels.
  virtual int GetColumnWidthAuto(CGridHeaderCtrl& header, int nCol) const;
  virtual void OnDrawHeaderCtrlBorder(CGridHeaderCtrl& header, CDC* pDC, CRect& rect, BOOL bPressed,
                                      BOOL bHighlighted) const;
  virtual void OnDrawLableText(CGridHeaderCtrl& header, CDC* pDC, const CString& text, CRect& rect) const;

  bool sortable = true;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_GRID_HEADER_CTRL_TRAIT_H_
