/*
 * Passes a show or hide request to the view first, then to the frame's split pane, skipping
 * whichever is null.
 */
#include "quoteboard/tree_selection_link.h"

#include "quoteboard/quote_board_frame.h"
#include "quoteboard/quote_board_view.h"

int CTreeSelectionLink::IsTreeShown() const { return m_pView ? m_pView->IsTreeShown() : 0; }

void CTreeSelectionLink::ShowTree(bool show) {
  if (m_pView) m_pView->ToggleTreeSelection(show);
  if (m_pFrame) m_pFrame->ShowSplitPane(show ? TRUE : FALSE);
}
