// The caption of a chart view hosted in a pane's frame or a document's frame.

#ifndef TORVI_QUOTEBOARD_SRC_MODULE_CHART_CAPTION_H_
#define TORVI_QUOTEBOARD_SRC_MODULE_CHART_CAPTION_H_

#include "mfc/c_string.h"

class CView;

namespace quoteboard {

// Sets `caption` on the view and on the pane above its frame, or the pane it fills without a
// frame (and that pane's own floating or MDI frame, never the main window), or on the view's
// document when it has no such pane;
// then tells the main window that a caption changed (3125, 3137).
void ShowChartCaption(CView& view, const CString& caption);

}  // namespace quoteboard

#endif  // TORVI_QUOTEBOARD_SRC_MODULE_CHART_CAPTION_H_
