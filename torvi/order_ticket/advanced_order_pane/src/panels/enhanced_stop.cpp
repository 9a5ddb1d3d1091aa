/*
 * Keeps the trigger price, the toler and the trailing step in members and moves them to and from
 * the controls through UpdateData. The getters read the controls before they answer, so a caller
 * gets what is typed at that moment; before the window exists they return the members as they
 * stand. Edits of the two prices go up to the parent once OnInitDialog has finished, and
 * CheckInput judges the values as a whole.
 */
#include "panels/enhanced_stop.h"

#include "adv_order_pane_ids.h"
#include "config_store/config_data.h"
#include "dialogs/numeric_exchange.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "order_ticket/price_text.h"
#include "panels/panel_frame.h"
#include "panels/panel_ids.h"
#include "win32/commctrl.h"
#include "win32/message.h"

using namespace panel_ids;

IMPLEMENT_DYNAMIC(CEnhancedStop, CPricePanelDlg)

BEGIN_MESSAGE_MAP(CEnhancedStop, CPricePanelDlg)
  ON_WM_CTLCOLOR()
  ON_EN_CHANGE(kEnhancedTriggerEdit, &CEnhancedStop::OnPriceChange)
  ON_EN_CHANGE(kEnhancedTolerEdit, &CEnhancedStop::OnPriceChange)
  ON_BN_CLICKED(kEnhancedTrailingCheck, &CEnhancedStop::OnTrailingCheck)
  ON_NOTIFY(UDN_DELTAPOS, kEnhancedTriggerSpin, &CEnhancedStop::OnDeltaposTriggerSpin)
  ON_NOTIFY(UDN_DELTAPOS, kEnhancedTolerSpin, &CEnhancedStop::OnDeltaposTolerSpin)
  ON_NOTIFY(UDN_DELTAPOS, kEnhancedStepSpin, &CEnhancedStop::OnDeltaposStepSpin)
END_MESSAGE_MAP()

CEnhancedStop::CEnhancedStop() : CPricePanelDlg(Colours::kTransparentButtons) {}
CEnhancedStop::~CEnhancedStop() = default;

// The controls are attached before any value moves, because ExchangeValue works on the edit
// objects and not on their ids.
void CEnhancedStop::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kEnhancedTriggerEdit, m_TriggerEdit);
  DDX_Control(pDX, kEnhancedTolerEdit, m_TolerEdit);
  DDX_Control(pDX, kEnhancedStepEdit, m_StepEdit);
  DDX_Control(pDX, kEnhancedTriggerSpin, m_TriggerSpin);
  DDX_Control(pDX, kEnhancedTolerSpin, m_TolerSpin);
  DDX_Control(pDX, kEnhancedStepSpin, m_StepSpin);
  order_ticket::ExchangeValue(pDX, m_TriggerEdit, m_dTriggerPrice);
  order_ticket::ExchangeValue(pDX, m_TolerEdit, m_dToler);
  order_ticket::ExchangeValue(pDX, m_StepEdit, m_nStep);
  DDX_Check(pDX, kEnhancedTrailingCheck, m_nTrailing);
  DDX_Text(pDX, kEnhancedLabel, m_strLabel);
}

BOOL CEnhancedStop::OnInitDialog() {
  CDialog::OnInitDialog();
  m_TriggerSpin.SetRange32(0, 10000000);
  m_TolerSpin.SetRange32(0, 10000000);
  m_StepSpin.SetRange32(0, 1000000);
  m_StepEdit.SetFractionalDigitCount(0);
  SetLang(CConfigData::GetInstance()->GetLangue());
  EnableTrailing();
  // Set last: setting up the edits can raise EN_CHANGE, and OnPriceChange ignores that until the
  // panel is complete.
  m_bInitialised = true;
  return TRUE;
}

void CEnhancedStop::EnableTrailing() {
  m_StepEdit.EnableWindow(m_nTrailing != 0);
  m_StepSpin.EnableWindow(m_nTrailing != 0);
}

void CEnhancedStop::SetPriceProperty(int decimals, int ticks_per_point, double tick) {
  m_nDecimals = decimals;
  m_nTicksPerPoint = ticks_per_point;
  m_dTickSize = tick;
  if (GetSafeHwnd() == nullptr) return;
  m_TriggerEdit.SetPriceProperty(decimals, ticks_per_point, tick);
  m_TolerEdit.SetPriceProperty(decimals, ticks_per_point, tick);
}

void CEnhancedStop::ResetPanel() {
  // The trailing check stays as the user left it.
  m_dTriggerPrice = 0;
  m_strLabel.Empty();
  m_nStep = 0;
  m_dToler = 0;
  if (GetSafeHwnd() != nullptr) UpdateData(FALSE);
}

bool CEnhancedStop::CheckInput() {
  UpdateData(TRUE);
  // The step counts only while trailing is set: with the check off a step of 0 passes, with it on
  // a step of 0 is refused. A toler of 0 is accepted, a trigger price of 0 is not.
  const bool step_ok = m_nTrailing == 0 || m_nStep > 0;
  if (step_ok && m_dToler >= 0 && GetTriggerTolerPrice() > 0) {
    return m_TriggerEdit.IsTriggerPriceValid(GetTriggerTolerPrice()) != FALSE;
  }
  adv_order_panels::ShowPanelMessage(this, kEnhancedStopMessage);
  return false;
}

void CEnhancedStop::SetLang(int /*language*/) {
  if (GetSafeHwnd() == nullptr) return;
  adv_order_panels::ApplyFixedTexts(this, {{kEnhancedGroup, kEnhancedGroup},
                                           {kEnhancedTriggerLabel, kEnhancedTriggerLabel},
                                           {kEnhancedTolerLabel, kEnhancedTolerLabel},
                                           {kEnhancedTrailingCheck, kEnhancedTrailingCheck}});
  Invalidate();
}

double CEnhancedStop::GetTriggerToler() {
  if (GetSafeHwnd() != nullptr) UpdateData(TRUE);
  return m_dToler;
}

double CEnhancedStop::GetTriggerTolerPrice() {
  if (GetSafeHwnd() != nullptr) UpdateData(TRUE);
  const std::u16string text = FormatPriceText(m_dTriggerPrice, m_nDecimals, true, true);
  // The price goes through its text form and back, so the result carries no more places than
  // m_nDecimals gives that text. The member is overwritten too, and later reads start from it.
  m_dTriggerPrice = WStringToDoubleNoCommas(text);
  return m_dTriggerPrice;
}

int CEnhancedStop::IsTrailingStop() {
  if (GetSafeHwnd() != nullptr) UpdateData(TRUE);
  return m_nTrailing;
}

int CEnhancedStop::GetStepValue() {
  if (GetSafeHwnd() != nullptr) UpdateData(TRUE);
  return m_nStep;
}

void CEnhancedStop::OnPriceChange() {
  if (!m_bInitialised) return;
  UpdateData(TRUE);
  if (CWnd* pane = GetParent()) pane->SendMessage(adv_order_ids::kWmEnhancedStopPrice, 0, 0);
}

void CEnhancedStop::OnTrailingCheck() {
  // The box has already flipped; the values typed so far are kept.
  UpdateData(TRUE);
  // Needs the UpdateData(TRUE) before it, since it goes by m_nTrailing. The step then starts again
  // from 0 in both directions, so turning trailing on demands a new step before CheckInput passes.
  EnableTrailing();
  m_nStep = 0;
  UpdateData(FALSE);
}

void CEnhancedStop::OnDeltaposTriggerSpin(NMHDR* pNMHDR, LRESULT* pResult) {
  // The edit makes the step itself; the result of 1 stops the up-down control from also moving its
  // own position.
  m_TriggerEdit.HandleDeltaposSpinCtrlEvent(pNMHDR);
  *pResult = 1;
}

void CEnhancedStop::OnDeltaposTolerSpin(NMHDR* pNMHDR, LRESULT* pResult) {
  m_TolerEdit.HandleDeltaposSpinCtrlEvent(pNMHDR);
  *pResult = 1;
}

void CEnhancedStop::OnDeltaposStepSpin(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* updown = reinterpret_cast<NMUPDOWN*>(pNMHDR);
  UpdateData(TRUE);
  // One click is worth the configured quantity spread: with a spread of 5 and an iDelta of -1, a
  // step of 20 becomes 15. Reading the controls first makes the click build on a step just typed.
  m_nStep += CConfigData::GetInstance()->GetQtySpread() * updown->iDelta;
  UpdateData(FALSE);
  *pResult = 1;
}

BOOL CEnhancedStop::PreTranslateMessage(MSG* pMsg) {
  if (adv_order_panels::HandlePanelKey(this, pMsg, adv_order_ids::kWmEnhancedStopCancel)) return TRUE;
  return CDialog::PreTranslateMessage(pMsg);
}
