// CSplittChildFrameWnd: a frame showing two views side by side in a CSHSplitter whose
// left column can be hidden and shown again. The frame does not delete itself when its
// window goes: its owner deletes it (and with it the splitter).
//
// CSHSplitter: a splitter with 10-pixel bars between its columns, whose rows and columns
// hide and show again. Pane numbers 0 and 1 are rows 0 and 1, 2 and 3 columns 0 and 1.
// Hiding collapses the row or column and both gaps and keeps what it had; showing
// restores what the last hide kept (the rows share one record, the columns another), or
// for a column the width SetRowPos gave since. Showing before anything was hidden
// changes nothing. On the UI thread.

#ifndef TORVI_UI_INCLUDE_UI_PANES_SPLIT_CHILD_FRAME_H_
#define TORVI_UI_INCLUDE_UI_PANES_SPLIT_CHILD_FRAME_H_

#include <memory>

#include "mfc/frame_wnd.h"
#include "mfc/splitter.h"

class CView;

class CSHSplitter : public CSplitterWnd {
  DECLARE_DYNAMIC(CSHSplitter)

 public:
  CSHSplitter();
  ~CSHSplitter() override;

  BOOL HidePane(const int& nPane);
  BOOL ShowPane(const int& nPane);
  // Whether the row or column is wider than 0; false for any other number.
  BOOL IsPaneVisible(const int& nPane) const;
  // The column gap the last HidePane kept (0 before any).
  int GetSpWidth() const { return m_nSavedColGap; }
  // The width the next ShowPane of a column restores.
  void SetRowPos(int nWidth) { m_nHiddenColWidth = nWidth; }

 private:
  int m_nSavedColGap = 0;
  int m_nSavedRowGap = 0;
  int m_nHiddenRowHeight = 0;
  int m_nHiddenRowMin = 0;
  int m_nHiddenColWidth = 0;
  int m_nHiddenColMin = 0;
  bool m_bSomethingHidden = false;
};

class CSplittChildFrameWnd : public CFrameWnd {
  DECLARE_DYNAMIC(CSplittChildFrameWnd)

 public:
  CSplittChildFrameWnd(CRuntimeClass* pLeftView, CRuntimeClass* pRightView);
  ~CSplittChildFrameWnd() override;

  CWnd* GetLeftPane() const;
  CWnd* GetRightPane() const;
  // Shows or hides the left column.
  void ShowPane(BOOL bShow);
  BOOL IsPaneVisible() const;
  CSHSplitter* GetSplitter() const { return m_pSplitter.get(); }

 protected:
  BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
  void PostNcDestroy() override {}

 private:
  static constexpr int kLeftColumn = 2;
  static constexpr int kLeftViewWidth = 160;

  CRuntimeClass* m_pLeftView;
  CRuntimeClass* m_pRightView;
  std::unique_ptr<CSHSplitter> m_pSplitter;
};

#endif  // TORVI_UI_INCLUDE_UI_PANES_SPLIT_CHILD_FRAME_H_
