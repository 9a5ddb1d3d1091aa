// CMultiHeadList: a multipurpose grid whose header has two rows of 24 pixels: parent
// captions in the upper row, each spanning its adjacent sub-columns exactly, and the
// sub-columns' own headings below them, drawn by their header traits (so their clicks and
// filter buttons work as in any grid header). Sub-columns are numbered 1, 2, 3 ... in the
// order they are added and cannot be reordered by dragging. The parent map and the
// sub-columns only grow. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_MULTI_HEAD_LIST_H_
#define TORVI_UI_INCLUDE_UI_GRID_MULTI_HEAD_LIST_H_

#include <map>
#include <memory>

#include "ui/grid/grid_header_ctrl.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"

class CParentHeadCtrl : public CGridHeaderCtrl {
 public:
  CParentHeadCtrl();
  ~CParentHeadCtrl() override;

  struct ParentColumn {
    int first = -1;
    int last = -1;
    CString caption;
  };
  std::map<int, ParentColumn>& Parents() { return m_Parents; }
  // The upper-row cell of the parent, empty when it spans nothing.
  CRect ParentRect(int nParentID);

 protected:
  void OnPaint();
  LRESULT OnParentLayout(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  // Each parent's upper-row cell, in ascending ID order.
  std::map<int, CRect> ParentRects();

  std::map<int, ParentColumn> m_Parents;
  std::unique_ptr<CFont> m_pParentFont;
};

class CMultiHeadList : public CMultipurposeGridListCtrl {
  DECLARE_DYNAMIC(CMultiHeadList)

 public:
  CMultiHeadList();

  // A new parent without sub-columns; an ID already there is left as it is. The number of
  // parents.
  int InsertParentColumn(int nParentID, LPCWSTR caption);
  // The next sub-column under the parent; -1 (nothing inserted, the traits deleted) for an
  // unknown parent. Takes the traits and the sorter.
  int AddSubColumn(int nParentID, LPCWSTR title, int nFormat, int nWidth, CGridColumnTrait* pColumnTrait,
                   CGridHeaderCtrlTrait* pHeaderTrait, CGridSorter* pSorter);
  // 1, or 0 for an unknown parent.
  int SetParentColumnText(const int& nParentID, const CString& caption);
  CGridHeaderCtrl* GetGridHeaderCtrl() override { return &m_ParentHeader; }

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
  void PreSubclassWindow() override;
  void OnSetFocus(CWnd* pOldWnd);
  DECLARE_MESSAGE_MAP()

 private:
  void SetUpHeader();

  CParentHeadCtrl m_ParentHeader;
  int m_nSubColumns = 0;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_MULTI_HEAD_LIST_H_
