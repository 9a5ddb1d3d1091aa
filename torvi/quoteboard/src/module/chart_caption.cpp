#include "module/chart_caption.h"

#include "mfc/docking/base_pane.h"
#include "mfc/view.h"

namespace quoteboard {

namespace {

// To the main window: a caption changed, rebuild the list of open windows.
constexpr UINT kPaneNotify = 3125;
constexpr WPARAM kPaneCaptionChanged = 3137;

}  // namespace

void ShowChartCaption(CView& view, const CString& caption) {
  view.SetWindowText(caption);
  CWnd* parent = view.GetParent();
  // The pane above the view's own frame window; or the view's parent itself when that is a
  // pane the view fills without a frame of its own, as the chart pane library's panes hold
  // their charts.
  CWnd* pane = parent != nullptr && parent->IsKindOf(RUNTIME_CLASS(CBasePane)) ? parent
               : parent != nullptr                                             ? parent->GetParent()
                                                                               : nullptr;
  if (pane != nullptr) {
    pane->SetWindowText(caption);
    // The pane's own frame when it floats or is an MDI child; a pane docked in the main
    // window leaves the program's title alone.
    CWnd* next = pane->GetParent();
    if (next != nullptr && next != AfxGetMainWnd()) next->SetWindowText(caption);
  } else if (CDocument* document = view.GetDocument()) {
    document->SetTitle(caption);
  }
  if (CWnd* main = AfxGetMainWnd(); main != nullptr && main->GetSafeHwnd()) {
    main->PostMessage(kPaneNotify, kPaneCaptionChanged, 0);
  }
}

}  // namespace quoteboard
