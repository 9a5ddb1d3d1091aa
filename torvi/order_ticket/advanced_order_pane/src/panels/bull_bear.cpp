/*
 * Binds three price edits, each with a spin, to three numbers through DoDataExchange.
 * SetPriceProperty hands the price grid to the edits, CheckInput tests them against it, and the
 * getters supply the numbers for the order request. Each getter reloads from the edits first while
 * the window exists, so the values are those on screen; without a window it returns the last ones
 * kept.
 */
#include "panels/bull_bear.h"

#include "config_store/config_data.h"
#include "dialogs/numeric_exchange.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "panels/panel_frame.h"
#include "panels/panel_ids.h"
#include "win32/commctrl.h"
#include "win32/message.h"

using namespace panel_ids;

IMPLEMENT_DYNAMIC(CBullBear, CPricePanelDlg)

BEGIN_MESSAGE_MAP(CBullBear, CPricePanelDlg)
  ON_WM_CTLCOLOR()
  ON_NOTIFY(UDN_DELTAPOS, kBullBearGainSpin, &CBullBear::OnDeltaposGainSpin)
  ON_NOTIFY(UDN_DELTAPOS, kBullBearLossSpin, &CBullBear::OnDeltaposLossSpin)
  ON_NOTIFY(UDN_DELTAPOS, kBullBearTolerSpin, &CBullBear::OnDeltaposTolerSpin)
END_MESSAGE_MAP()

CBullBear::CBullBear() : CPricePanelDlg(Colours::kTransparentButtons) {}
CBullBear::~CBullBear() = default;

void CBullBear::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kBullBearGainEdit, m_GainEdit);
  DDX_Control(pDX, kBullBearLossEdit, m_LossEdit);
  DDX_Control(pDX, kBullBearTolerEdit, m_TolerEdit);
  DDX_Control(pDX, kBullBearGainSpin, m_GainSpin);
  DDX_Control(pDX, kBullBearLossSpin, m_LossSpin);
  DDX_Control(pDX, kBullBearTolerSpin, m_TolerSpin);
  // The values are exchanged through the edit objects, so DDX_Control must have attached these to
  // their windows first.
  order_ticket::ExchangeValue(pDX, m_GainEdit, m_dGain);
  order_ticket::ExchangeValue(pDX, m_LossEdit, m_dLoss);
  order_ticket::ExchangeValue(pDX, m_TolerEdit, m_dToler);
}

BOOL CBullBear::OnInitDialog() {
  // The base call runs the first data exchange, which attaches the edits and spins used below.
  CDialog::OnInitDialog();
  for (CSpinButtonCtrl* spin : {&m_GainSpin, &m_LossSpin, &m_TolerSpin}) spin->SetRange32(-100000, 100000);
  m_GainEdit.Reset();
  m_LossEdit.Reset();
  m_TolerEdit.Reset();
  SetLang(CConfigData::GetInstance()->GetLangue());
  return TRUE;
}

void CBullBear::SetPriceProperty(int decimals, int ticks_per_point, double tick) {
  m_nDecimals = decimals;
  m_nTicksPerPoint = ticks_per_point;
  m_dTickSize = tick;
  // Before the window exists only the members take the grid.
  if (GetSafeHwnd() == nullptr) return;
  for (CGlobalFuturesPriceEdit* edit : {&m_GainEdit, &m_LossEdit, &m_TolerEdit}) {
    edit->SetPriceProperty(decimals, ticks_per_point, tick);
  }
}

void CBullBear::InitPanel() {
  if (GetSafeHwnd() != nullptr) UpdateData(FALSE);
}

void CBullBear::ResetPanel() {
  m_dGain = 0;
  m_dLoss = 0;
  m_dToler = 0;
  if (GetSafeHwnd() != nullptr) UpdateData(FALSE);
}

bool CBullBear::CheckInput() {
  // Brings the typed texts into the members before the edits are judged.
  UpdateData(TRUE);
  // The first price off the grid stops the check with its own message.
  return m_GainEdit.IsPriceValid() && m_LossEdit.IsPriceValid() && m_TolerEdit.IsPriceValid();
}

void CBullBear::SetLang(int /*language*/) {
  if (GetSafeHwnd() == nullptr) return;
  adv_order_panels::ApplyFixedTexts(this, {{kBullBearGroup, kBullBearGroup},
                                           {kBullBearTolerLabel, kBullBearTolerLabel},
                                           {kBullBearGainLabel, kBullBearGainLabel},
                                           {kBullBearLossLabel, kBullBearLossLabel}});
  Invalidate();
}

double CBullBear::GetTolerGain() {
  if (GetSafeHwnd() != nullptr) UpdateData(TRUE);
  return m_dGain;
}

double CBullBear::GetTolerLoss() {
  if (GetSafeHwnd() != nullptr) UpdateData(TRUE);
  return m_dLoss;
}

double CBullBear::GetTriggerToler() {
  if (GetSafeHwnd() != nullptr) UpdateData(TRUE);
  return m_dToler;
}

// The edit makes the price step itself. The nonzero result tells the spin not to move its own
// position; the other two handlers work the same way.
void CBullBear::OnDeltaposGainSpin(NMHDR* pNMHDR, LRESULT* pResult) {
  m_GainEdit.HandleDeltaposSpinCtrlEvent(pNMHDR);
  *pResult = 1;
}

void CBullBear::OnDeltaposLossSpin(NMHDR* pNMHDR, LRESULT* pResult) {
  m_LossEdit.HandleDeltaposSpinCtrlEvent(pNMHDR);
  *pResult = 1;
}

void CBullBear::OnDeltaposTolerSpin(NMHDR* pNMHDR, LRESULT* pResult) {
  m_TolerEdit.HandleDeltaposSpinCtrlEvent(pNMHDR);
  *pResult = 1;
}

BOOL CBullBear::PreTranslateMessage(MSG* pMsg) {
  // A key the shared handler takes ends here, before the dialog's own handling could treat Escape
  // as a cancel.
  if (adv_order_panels::HandlePanelKey(this, pMsg, adv_order_panels::kEscapeSwallowed)) return TRUE;
  return CDialog::PreTranslateMessage(pMsg);
}
