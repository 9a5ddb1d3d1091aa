#include "module/chart_caption.h"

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
  CWnd* grandparent = parent != nullptr ? parent->GetParent() : nullptr;
  if (grandparent != nullptr) {
    grandparent->SetWindowText(caption);
    // The pane's own frame when it floats or is an MDI child; a pane docked in the main
    // window leaves the program's title alone.
    CWnd* next = grandparent->GetParent();
    if (next != nullptr && next != AfxGetMainWnd()) next->SetWindowText(caption);
  } else if (CDocument* document = view.GetDocument()) {
    document->SetTitle(caption);
  }
  if (CWnd* main = AfxGetMainWnd(); main != nullptr && main->GetSafeHwnd()) {
    main->PostMessage(kPaneNotify, kPaneCaptionChanged, 0);
  }
}

}  // namespace quoteboard
