/*
 * Moves a frame under a scrolling form, taking the form's own height from its total scroll size.
 */
#include "module/frame_below_form.h"

#include <algorithm>

#include "mfc/scroll_view.h"
#include "win32/scroll_bar.h"

namespace quoteboard {

void PlaceFrameBelowForm(CScrollView& form, CWnd& frame) {
  CRect client;
  form.GetClientRect(&client);
  if (::GetScrollPos(form.GetSafeHwnd(), SB_HORZ) != 0) {
    form.ScrollToPosition(CPoint(0, form.GetScrollPosition().y));
    ::SetScrollPos(form.GetSafeHwnd(), SB_HORZ, 0, TRUE);
  }
  const CSize size = form.GetTotalSize();
  // A 400 by 30 form in a 300 by 200 client gives a frame 400 wide and 170 high.
  frame.MoveWindow(0, size.cy, std::max<int>(client.Width(), size.cx), std::max<int>(client.Height() - size.cy, 0));
}

}  // namespace quoteboard
