// CRequestRest: the rest of a pane's REQUEST button after a request. Begin disables the
// button and counts ten seconds down on a one-second timer of the pane; the count's end, or
// End (the answer came), enables it again. A request during the rest counts from ten again.
// The pane hands its WM_TIMER to OnTimer and, where the framework asks, the button's state
// to Update. UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_REQUEST_REST_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_REQUEST_REST_H_

#include "win32/types.h"

class CCmdUI;
class CWnd;

class CRequestRest {
 public:
  static constexpr int kSeconds = 10;

  CRequestRest(CWnd& pane, UINT button, UINT_PTR timer);
  CRequestRest(const CRequestRest&) = delete;
  CRequestRest& operator=(const CRequestRest&) = delete;

  void Begin();
  // Also while the pane has no window, which then keeps no timer.
  void End();
  // False for another of the pane's timers.
  bool OnTimer(UINT_PTR id);
  bool IsResting() const { return m_bResting; }
  // The button enabled unless it rests.
  void Update(CCmdUI* cmd) const;

 private:
  CWnd& m_Pane;
  const UINT m_nButton;
  const UINT_PTR m_nTimer;
  bool m_bResting = false;
  int m_nLeft = 0;
};

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_REQUEST_REST_H_
