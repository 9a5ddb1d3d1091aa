// CSplitterWnd: a static split of a frame (or any window) into rows and columns of panes
// with bars between them that the user drags.
//
// CreateStatic makes the splitter with its rows and columns (1 to 16 each); CreateView
// then makes each pane's view of a run-time class as the child IdFromRowCol(row, col),
// which asks for the size given (its width for the column, its height for the row).
//
// Layout (RecalcLayout, on every WM_SIZE): each row and column but the last gets its
// ideal size (SetRowInfo / SetColumnInfo), less when the window has no more room, and
// nothing when the ideal is below its minimum; the last takes what remains. Bars of
// m_cxSplitterGap / m_cySplitterGap pixels lie between them, and each pane sits inside a
// border of m_cxBorder / m_cyBorder. GetRowInfo / GetColumnInfo answer the current sizes,
// which a caller keeps and gives back as ideals to restore a layout; the sizes of all rows
// and columns but the last stay as they are when the splitter is resized.
//
// Dragging a bar (StartTracking, the tracker drawn by OnInvertTracker, StopTracking)
// makes the bar's position the ideal size of the row above it or the column left of it.
// The look of bars, intersections and borders is OnDrawSplitter's, which derived
// splitters replace. On the UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_SPLITTER_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_SPLITTER_H_

#include <vector>

#include "mfc/frame_wnd.h"
#include "mfc/wnd.h"

class CDC;

class CSplitterWnd : public CWnd {
  DECLARE_DYNAMIC(CSplitterWnd)

 public:
  enum ESplitType { splitBox, splitBar, splitIntersection, splitBorder };

  CSplitterWnd();
  ~CSplitterWnd() override;

  // FALSE for a count outside 1 to 16 or when the window was not made.
  virtual BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                            UINT nID = AFX_IDW_PANE_FIRST);
  // FALSE for a pane outside the split, one that has its view already, a class that is
  // not a window class, or a window that was not made.
  virtual BOOL CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext);

  int GetRowCount() const { return m_nRows; }
  int GetColumnCount() const { return m_nCols; }
  void GetRowInfo(int row, int& cyCur, int& cyMin) const;
  void SetRowInfo(int row, int cyIdeal, int cyMin);
  void GetColumnInfo(int col, int& cxCur, int& cxMin) const;
  void SetColumnInfo(int col, int cxIdeal, int cxMin);

  CWnd* GetPane(int row, int col) const;
  int IdFromRowCol(int row, int col) const { return AFX_IDW_PANE_FIRST + row * 16 + col; }
  // Whether the window is one of the panes, and where.
  BOOL IsChildPane(CWnd* pWnd, int* pRow, int* pCol);
  // The pane that is the frame's active view or has the focus; null for none.
  virtual CWnd* GetActivePane(int* pRow = nullptr, int* pCol = nullptr);
  // Makes the pane (or pWnd) the frame's active view when it is a view, else gives it the
  // focus.
  virtual void SetActivePane(int row, int col, CWnd* pWnd = nullptr);

  virtual void RecalcLayout();

  // With a null DC the rectangle is only invalidated.
  virtual void OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect);
  virtual void OnInvertTracker(const CRect& rect);

 protected:
  // Hit codes: the bar below row n is vSplitterBar1 + n, the one right of column n
  // hSplitterBar1 + n, their crossing splitterIntersection1 + row * 15 + col.
  enum HitTestValue {
    noHit = 0,
    vSplitterBox = 1,
    hSplitterBox = 2,
    bothSplitterBox = 3,
    vSplitterBar1 = 101,
    vSplitterBar15 = 115,
    hSplitterBar1 = 201,
    hSplitterBar15 = 215,
    splitterIntersection1 = 301,
    splitterIntersection225 = 525
  };

  struct CRowColInfo {
    int nMinSize;
    int nIdealSize;
    int nCurSize;
  };

  int HitTest(CPoint pt) const;
  // The rectangle of a hit code's bar (or crossing) in client coordinates.
  void GetHitRect(int ht, CRect& rect) const;
  virtual void StartTracking(int ht);
  virtual void StopTracking(BOOL bAccept);
  // Makes y (x), in client coordinates, the bottom (right) of the row (column).
  virtual void TrackRowSize(int y, int row);
  virtual void TrackColumnSize(int x, int col);
  // The top of a row and the left of a column in client coordinates.
  int RowTop(int row) const;
  int ColumnLeft(int col) const;

  void OnPaint();
  void OnSize(UINT nType, int cx, int cy);
  void OnLButtonDown(UINT nFlags, CPoint point);
  void OnLButtonUp(UINT nFlags, CPoint point);
  void OnMouseMove(UINT nFlags, CPoint point);
  BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  void OnCancelMode();
  void OnCaptureChanged(CWnd* pWnd);

  int m_nMaxRows = 16;
  int m_nMaxCols = 16;
  int m_nRows = 0;
  int m_nCols = 0;
  CRowColInfo* m_pRowInfo = nullptr;
  CRowColInfo* m_pColInfo = nullptr;
  // The drawn width of a bar and the room between panes, per direction.
  int m_cxSplitter = 7;
  int m_cySplitter = 7;
  int m_cxSplitterGap = 7;
  int m_cySplitterGap = 7;
  int m_cxBorder = 2;
  int m_cyBorder = 2;

  BOOL m_bTracking = FALSE;
  int m_htTrack = noHit;
  CRect m_rectTracker;
  // Where the tracker may go, and the mouse's offset from the tracker's corner.
  CRect m_rectLimit;
  CPoint m_ptTrackOffset;

  DECLARE_MESSAGE_MAP()

 private:
  // Sizes one direction: the cells of `count` rows or columns in `room` pixels.
  static void LayoutOne(CRowColInfo* info, int count, int room, int gap);
  static void ReadInfo(const CRowColInfo* info, int count, int index, int& cur, int& min);
  static void WriteInfo(CRowColInfo* info, int count, int index, int ideal, int min);
  void MoveTracker(CPoint point);

  std::vector<CRowColInfo> m_rows;
  std::vector<CRowColInfo> m_cols;
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_SPLITTER_H_
