/*
 * Builds the frame window that fills a dock pane, and gives the helpers used around it. The two
 * walks fit together: ForEachDocument hands out a template's documents, and SendToViews passes a
 * message on to the views of one of them.
 */
#include "module/dock_pane_frames.h"

#include "mfc/doc_template.h"
#include "mfc/docking/dockable_pane.h"
#include "mfc/document.h"
#include "mfc/frame_wnd.h"
#include "mfc/settings_store.h"
#include "mfc/view.h"
#include "mfc/win_app.h"
#include "module/quoteboard_module.h"
#include "ui/panes/popup_frames.h"
#include "win32/cursor.h"
#include "win32/resource_table.h"

namespace quoteboard {

CFrameWnd* MakePaneMainFrame(CDockablePane& pane, CFrameWnd* (*make)()) {
  // Held until the return, so that what `make` and Create load by number is looked up in this
  // module first.
  ScopedQuoteBoardResources resources;
  pane.SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  const CString window_class = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursorW(nullptr, IDC_ARROW), nullptr,
                                                   ::LoadIconW(nullptr, IDI_APPLICATION));
  CRect client;
  pane.GetClientRect(&client);
  CFrameWnd* frame = make();
  // A frame that could not be made has deleted itself.
  if (!frame->Create(window_class.GetString(), nullptr, WS_CHILD | WS_VISIBLE, client, &pane)) return nullptr;
  // SWP_FRAMECHANGED has Windows work out the client area again without the edge; the layout comes
  // after it, to use the regained room.
  frame->ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
  frame->RecalcLayout();
  return frame;
}

CString TabSection(const CString& section, int index) {
  CString key;
  // Section "Board" with index 2 gives "Board\Tab_2".
  key.Format(u"%s\\Tab_%d", section.GetString(), index);
  return key;
}

void ForEachDocument(const CDocTemplate* templ, const std::function<void(CDocument& document)>& each) {
  if (templ == nullptr) return;
  for (POSITION position = templ->GetFirstDocPosition(); position != nullptr;) {
    // The position has already moved on when `each` runs, so the callback must not remove the
    // document that comes next.
    if (CDocument* document = templ->GetNextDoc(position)) each(*document);
  }
}

void SendToViews(CDocument& document, UINT message, WPARAM wParam) {
  for (POSITION at = document.GetFirstViewPosition(); at != nullptr;) {
    CView* view = document.GetNextView(at);
    if (view->GetSafeHwnd()) view->SendMessage(message, wParam, 0);
  }
}

}  // namespace quoteboard
