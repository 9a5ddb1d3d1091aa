// CMFCAutoHideBar: the strip along one side of a frame that holds a button for each pane
// hidden there automatically (mfc/docking/dockable_pane.h). A click on a button slides
// its pane out, or back in when it is out. On the UI thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_DOCKING_AUTO_HIDE_BAR_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_DOCKING_AUTO_HIDE_BAR_H_

#include <vector>

#include "mfc/docking/base_pane.h"

class CDockablePane;

class CMFCAutoHideBar : public CBasePane {
  DECLARE_DYNAMIC(CMFCAutoHideBar)

 public:
  static constexpr int kThickness = 22;

  explicit CMFCAutoHideBar(DWORD dwAlignment);
  ~CMFCAutoHideBar() override;

  BOOL CreateBar(CWnd* pFrame);
  DWORD GetCurrentAlignment() const override { return m_dwAlignment; }
  void SetPanes(std::vector<CDockablePane*> panes);
  const std::vector<CDockablePane*>& GetPanes() const { return m_panes; }
  // The button of the pane in the strip's client coordinates; empty when it has none.
  CRect GetButtonRect(const CDockablePane* pBar) const;
  CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

 protected:
  void OnPaint();
  void OnLButtonDown(UINT nFlags, CPoint point);

  DWORD m_dwAlignment;
  std::vector<CDockablePane*> m_panes;

  DECLARE_MESSAGE_MAP()
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_DOCKING_AUTO_HIDE_BAR_H_
