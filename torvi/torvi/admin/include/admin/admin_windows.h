// What the administration panes' windows share. UI thread.
#pragma once

class CGridListCtrlEx;
class CWnd;

namespace admin {

// The lists' font: Arial 8.5 points.
void SetArialListFont(CGridListCtrlEx& grid);
// Repaints the window's rectangle in its parent.
void InvalidateInParent(CWnd& window);

}  // namespace admin
