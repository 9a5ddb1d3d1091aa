/*
 * Lets the user enter or step three whole numbers: an ask spread, a bid spread and a loop count.
 * The getters pull the edits into the members before they answer, so a caller gets what is on
 * screen and not an older value. The three spin handlers share Step, which reads the edits,
 * changes one number within the spin's range and writes all of them back. Without a window the
 * getters return the stored members.
 */
#include "panels/ping_pong2_order.h"

#include "adv_order_pane_ids.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "panels/panel_ids.h"
#include "win32/commctrl.h"
#include "win32/message.h"

using namespace panel_ids;

IMPLEMENT_DYNAMIC(CPingPong2Order, CPricePanelDlg)

BEGIN_MESSAGE_MAP(CPingPong2Order, CPricePanelDlg)
  ON_WM_CTLCOLOR()
  ON_NOTIFY(UDN_DELTAPOS, kAskSpreadSpin, &CPingPong2Order::OnDeltaposAskSpin)
  ON_NOTIFY(UDN_DELTAPOS, kBidSpreadSpin, &CPingPong2Order::OnDeltaposBidSpin)
  ON_NOTIFY(UDN_DELTAPOS, kTotalLoopSpin, &CPingPong2Order::OnDeltaposLoopSpin)
END_MESSAGE_MAP()

CPingPong2Order::CPingPong2Order() : CPricePanelDlg(Colours::kHollowStatics) {}
CPingPong2Order::~CPingPong2Order() = default;

void CPingPong2Order::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kAskSpreadSpin, m_AskSpin);
  DDX_Control(pDX, kBidSpreadSpin, m_BidSpin);
  DDX_Control(pDX, kTotalLoopSpin, m_LoopSpin);
  DDX_Text(pDX, kAskSpreadEdit, m_nAskSpread);
  DDX_Text(pDX, kBidSpreadEdit, m_nBidSpread);
  DDX_Text(pDX, kTotalLoopEdit, m_nTotalLoop);
}

BOOL CPingPong2Order::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Brush.CreateSolidBrush(adv_order_panels::PanelBackground());
  // Step reads these bounds back through GetRange32, so they limit the numbers as well as the spin
  // positions.
  for (CSpinButtonCtrl* spin : {&m_AskSpin, &m_BidSpin, &m_LoopSpin}) spin->SetRange32(-100000, 100000);
  m_mapRects = adv_order_panels::RecordChildRects(this);
  SetLang(CConfigData::GetInstance()->GetLangue());
  return TRUE;
}

// The edits here hold whole numbers and not prices, so the formatting is only stored and no edit
// has to be told.
void CPingPong2Order::SetPriceProperty(int decimals, int ticks_per_point, double /*tick*/) {
  m_nDecimals = decimals;
  m_nTicksPerPoint = ticks_per_point;
}

void CPingPong2Order::SetZoom(BOOL zoomed_out) {
  // No large font is given to this panel: only the way back has work to do.
  if (zoomed_out == FALSE && GetSafeHwnd() != nullptr) adv_order_panels::RestoreChildRects(this, m_mapRects);
}

void CPingPong2Order::ResetPanel() {
  m_nAskSpread = 0;
  m_nBidSpread = 0;
  m_nTotalLoop = 0;
  if (GetSafeHwnd() != nullptr) UpdateData(FALSE);
}

void CPingPong2Order::SetLang(int /*language*/) {
  if (GetSafeHwnd() == nullptr) return;
  adv_order_panels::ApplyWalkingTexts(this);
  Invalidate();
}

int CPingPong2Order::GetAskSpread() {
  if (GetSafeHwnd() != nullptr) UpdateData(TRUE);
  return m_nAskSpread;
}

int CPingPong2Order::GetBidSpread() {
  if (GetSafeHwnd() != nullptr) UpdateData(TRUE);
  return m_nBidSpread;
}

// The value returned is the loop count from kTotalLoopEdit.
int CPingPong2Order::GetAutoRegen() {
  if (GetSafeHwnd() != nullptr) UpdateData(TRUE);
  return m_nTotalLoop;
}

// The value must be one of the three exchanged members: UpdateData(TRUE) refreshes it through the
// reference, so a number typed since the last step is the starting point.
void CPingPong2Order::Step(CSpinButtonCtrl& spin, int& value, NMHDR* pNMHDR) {
  const auto* updown = reinterpret_cast<NMUPDOWN*>(pNMHDR);
  UpdateData(TRUE);
  int lower = 0;
  int upper = 0;
  spin.GetRange32(lower, upper);
  const int delta = updown->iDelta;
  // A delta of 0 passes too and simply writes the unchanged number back. With 50 typed while the
  // spin is still at 0, a delta of 1 passes both bounds and gives 51.
  if (delta == 0 || adv_order_panels::SpinStepTaken(lower, upper, updown->iPos, value, delta)) {
    value += delta;
    UpdateData(FALSE);
  }
  // Done even after a refused step, so that the position catches up with a typed number and the
  // next notification starts from it.
  spin.SetPos32(value);
}

// The nonzero result refuses the control's own move, because Step has already set the position.
void CPingPong2Order::OnDeltaposAskSpin(NMHDR* pNMHDR, LRESULT* pResult) {
  Step(m_AskSpin, m_nAskSpread, pNMHDR);
  *pResult = 1;
}

void CPingPong2Order::OnDeltaposBidSpin(NMHDR* pNMHDR, LRESULT* pResult) {
  Step(m_BidSpin, m_nBidSpread, pNMHDR);
  *pResult = 1;
}

void CPingPong2Order::OnDeltaposLoopSpin(NMHDR* pNMHDR, LRESULT* pResult) {
  Step(m_LoopSpin, m_nTotalLoop, pNMHDR);
  *pResult = 1;
}

BOOL CPingPong2Order::PreTranslateMessage(MSG* pMsg) {
  // Escape reaches the pane as kWmPingPong2Cancel, so the pane can tell which kind of panel was
  // cancelled.
  if (adv_order_panels::HandlePanelKey(this, pMsg, adv_order_ids::kWmPingPong2Cancel)) return TRUE;
  return CDialog::PreTranslateMessage(pMsg);
}
