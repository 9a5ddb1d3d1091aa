// What the quote board's and the option chain's dock panes share around the MDI frame each
// hosts: the frame made as the pane's child, the profile sections of its tabs, and the walk
// over the documents of the frame's template. UI thread.

#ifndef TORVI_QUOTEBOARD_SRC_MODULE_DOCK_PANE_FRAMES_H_
#define TORVI_QUOTEBOARD_SRC_MODULE_DOCK_PANE_FRAMES_H_

#include <functional>

#include "mfc/c_string.h"
#include "win32/types.h"

class CDockablePane;
class CDocTemplate;
class CDocument;
class CFrameWnd;
class CWnd;

namespace quoteboard {

// Within the module's resources: the pane floats in the popup caption frame, and the frame
// `make` gives is made as the pane's child over its client area, without a client edge.
// Null when the frame could not be made, as it has deleted itself then.
CFrameWnd* MakePaneMainFrame(CDockablePane& pane, CFrameWnd* (*make)());
// The section of tab `index` within a pane's `section`.
CString TabSection(const CString& section, int index);
// Each document of `templ`; nothing without a template.
void ForEachDocument(const CDocTemplate* templ, const std::function<void(CDocument& document)>& each);
// `message` sent to each view of `document` that has its window.
void SendToViews(CDocument& document, UINT message, WPARAM wParam);

}  // namespace quoteboard

#endif  // TORVI_QUOTEBOARD_SRC_MODULE_DOCK_PANE_FRAMES_H_
