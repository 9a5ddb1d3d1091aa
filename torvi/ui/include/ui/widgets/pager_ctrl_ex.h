// CPagerCtrlEx: a compact page navigator: first, previous, the page number to type, "n/m",
// next, last. Page changes the user makes reach the owner's CPagerNotify with the new
// 0-based page. 172 x 22 pixels. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_WIDGETS_PAGER_CTRL_EX_H_
#define TORVI_UI_INCLUDE_UI_WIDGETS_PAGER_CTRL_EX_H_

#include "mfc/afxwin.h"
#include "ui/widgets/img_button.h"
#include "ui/widgets/label.h"

class CPagerNotify {
 public:
  virtual ~CPagerNotify() = default;
  virtual void OnPageChanged(int nPage) = 0;
};

class CPagerCtrlEx : public CWnd {
 public:
  explicit CPagerCtrlEx(CPagerNotify* pNotify);

  // A visible child of pParent at pt with the parent's font; whether the pager was created.
  BOOL Create(const CPoint& pt, CWnd* pParent);
  void SetBitmaps();
  // Counts of 0 or less become 1. The owner is not told.
  void SetProperty(int nPageCount, int nCurrentPage);
  void SetBorderColor(COLORREF color) { m_BorderColor = color; }

  int GetCurrentPage() const { return m_nCurrentPage; }
  int GetLastPage() const { return m_nLastPage; }
  CEdit& GetPageEdit() { return m_PageEdit; }
  CLabel& GetCountText() { return m_CountText; }

 protected:
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  void GotoPager(int nPage);
  void GoTo(int nIndex);
  void RefreshTexts();

  CWnd* m_pParent = nullptr;
  CImgButton m_First;
  CImgButton m_Previous;
  CImgButton m_Next;
  CImgButton m_Last;
  CLabel m_PageBox;
  CEdit m_PageEdit;
  CLabel m_CountText;
  CPagerNotify* m_pNotify;
  int m_nLastPage = 0;
  int m_nCurrentPage = 0;
  COLORREF m_BorderColor = RGB(41, 101, 153);
};

#endif  // TORVI_UI_INCLUDE_UI_WIDGETS_PAGER_CTRL_EX_H_
