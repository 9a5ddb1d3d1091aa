#include "ui/widgets/keep_press_button.h"

#include "mfc/message_map.h"

namespace {

constexpr UINT_PTR kRepeatTimer = 103;
constexpr UINT kRepeatPeriod = 200;

}  // namespace

IMPLEMENT_DYNAMIC(CKeepPressButton, CButton)

BEGIN_MESSAGE_MAP(CKeepPressButton, CButton)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_TIMER()
END_MESSAGE_MAP()

CKeepPressButton::CKeepPressButton() = default;
CKeepPressButton::~CKeepPressButton() = default;

void CKeepPressButton::Reset() { KillTimer(kRepeatTimer); }

void CKeepPressButton::OnLButtonDown(UINT nFlags, CPoint point) {
  KillTimer(kRepeatTimer);
  SetTimer(kRepeatTimer, kRepeatPeriod, nullptr);
  CButton::OnLButtonDown(nFlags, point);
}

void CKeepPressButton::OnLButtonUp(UINT nFlags, CPoint point) {
  KillTimer(kRepeatTimer);
  CButton::OnLButtonUp(nFlags, point);
}

void CKeepPressButton::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == kRepeatTimer) {
    if (CWnd* parent = GetParent()) {
      parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), KPBN_REPEAT), reinterpret_cast<LPARAM>(m_hWnd));
    }
  }
  CButton::OnTimer(nIDEvent);
}
