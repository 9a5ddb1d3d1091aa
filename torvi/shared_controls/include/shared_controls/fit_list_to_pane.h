// How the panes whose one list fills them size that list: the list keeps its top-left
// corner and reaches the pane's client right and bottom edges. UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_FIT_LIST_TO_PANE_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_FIT_LIST_TO_PANE_H_

class CWnd;

// Does nothing while `list` has no window.
void FitListToPane(CWnd& pane, CWnd& list);

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_FIT_LIST_TO_PANE_H_
