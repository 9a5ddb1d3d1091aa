// How the report parameter dialogs and the parameter panel scroll their content.

#ifndef TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_PARAM_SCROLL_H_
#define TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_PARAM_SCROLL_H_

#include "win32/types.h"

class CWnd;

namespace report_desk {

// The vertical scrolling of the parameter dialogs and the parameter panel, read from and
// written to a window's scroll bar: line steps of 1 pixel, page steps of 5 (never past either
// end of the range), thumb tracking, top and bottom. The content moves with ScrollWindow by
// the step, and the bar takes the position as far as its page lets it; Home moves the content
// back by as far as it went.
class ParamScroll {
 public:
  void Step(CWnd& wnd, UINT code, int track);
  void Home(CWnd& wnd);
  int Scrolled() const { return m_nScrolled; }

 private:
  // How far the content is moved up.
  int m_nScrolled = 0;
};

}  // namespace report_desk

#endif  // TORVI_REPORT_DESK_INCLUDE_REPORT_DESK_PARAM_SCROLL_H_
