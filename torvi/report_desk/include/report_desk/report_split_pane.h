// CReportSplitPane: what the generator, viewer and schedule panes share. An inner frame
// fills the pane and carries a static splitter of one row and two columns, whose views are
// made by their run-time classes while the pane is created. At dialog initialisation the
// derived pane links the views (LinkViews), the views get their initial updates with the
// library's templates, and then the pane starts them (StartViews). UI thread.

#ifndef TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_SPLIT_PANE_H_
#define TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_SPLIT_PANE_H_

#include "mfc/splitter.h"
#include "ui/panes/rc_pane_dialog.h"

class CFrameWnd;
class CView;

class CReportSplitPane : public CRCPaneDialog {
  DECLARE_DYNAMIC(CReportSplitPane)

 public:
  ~CReportSplitPane() override;

 protected:
  CReportSplitPane(CRuntimeClass* left, CRuntimeClass* right);

  void DoDataExchange(CDataExchange*) override {}
  // The view of the splitter's column; null before it was made.
  CWnd* ViewAt(int column);
  virtual void LinkViews(CWnd* left, CWnd* right) = 0;
  virtual void StartViews() = 0;

  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  void OnSize(UINT nType, int cx, int cy);
  DECLARE_MESSAGE_MAP()

 private:
  CRuntimeClass* m_pLeftClass;
  CRuntimeClass* m_pRightClass;
  CFrameWnd* m_pFrame = nullptr;
  CSplitterWnd m_wndSplitter;
};

#endif  // TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_REPORT_SPLIT_PANE_H_
