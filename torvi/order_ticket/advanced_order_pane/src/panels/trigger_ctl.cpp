/*
 * Edits the target price of a trigger and shows its direction. The price passes through the dialog
 * exchange between m_PriceEdit and m_dTargetPrice; the direction is kept as a flag and as a text,
 * which SetUpTrigger sets together. PreTranslateMessage gives a minus its own handling before the
 * shared panel keys and the dialog get their turn. OnZoom switches fonts and layout with the rects
 * recorded at creation, and OnSize places the children as long as the zoom lasts.
 */
#include "panels/trigger_ctl.h"

#include "adv_order_pane_ids.h"
#include "common_api/symbol_detail_from_db_provider.h"
#include "config_store/config_data.h"
#include "dialogs/numeric_exchange.h"
#include "dialogs/typed_key.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "module/order_ticket_module.h"
#include "panels/panel_ids.h"
#include "torviapi/context/symbol_detail.h"
#include "win32/code_page.h"
#include "win32/commctrl.h"
#include "win32/message.h"

using order_ticket::kMinusMain;
using order_ticket::kMinusPad;
using namespace panel_ids;

IMPLEMENT_DYNAMIC(CTriggerCtl, CPricePanelDlg)

BEGIN_MESSAGE_MAP(CTriggerCtl, CPricePanelDlg)
  ON_WM_CTLCOLOR()
  ON_WM_SIZE()
  ON_MESSAGE(kWmPanelZoom, &CTriggerCtl::OnZoom)
  ON_NOTIFY(UDN_DELTAPOS, kTriggerSpin, &CTriggerCtl::OnDeltaposSpin)
END_MESSAGE_MAP()

CTriggerCtl::CTriggerCtl() : CPricePanelDlg(Colours::kTransparentButtons) {}
CTriggerCtl::~CTriggerCtl() = default;

void CTriggerCtl::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kTriggerPriceEdit, m_PriceEdit);
  DDX_Control(pDX, kTriggerSpin, m_Spin);
  order_ticket::ExchangeValue(pDX, m_PriceEdit, m_dTargetPrice);
  DDX_Text(pDX, kTriggerDirection, m_strDirection);
}

BOOL CTriggerCtl::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Spin.SetRange32(-100000, 1000000);
  m_PriceEdit.Reset();
  // Sizes are in tenths of a point: 85 is 8.5 points and 127 is 12.7. The panel owns both fonts,
  // and they have to exist before SetChildFonts and OnZoom hand them out.
  m_NormalFont.CreatePointFont(85, u"Arial");
  m_LargeFont.CreatePointFont(127, u"Arial");
  adv_order_panels::SetChildFonts(this, {kTriggerGroup, kTriggerPriceLabel, kTriggerDirection}, &m_NormalFont);
  m_mapRects = adv_order_panels::RecordChildRects(this);
  SetLang(CConfigData::GetInstance()->GetLangue());
  return TRUE;
}

void CTriggerCtl::SetPriceProperty(int decimals, int ticks_per_point, double tick) {
  m_nDecimals = decimals;
  m_nTicksPerPoint = ticks_per_point;
  if (m_PriceEdit.GetSafeHwnd() != nullptr) m_PriceEdit.SetPriceProperty(decimals, ticks_per_point, tick);
}

void CTriggerCtl::ResetPanel() {
  m_dTargetPrice = 0;
  m_strDirection.Empty();
  if (GetSafeHwnd() != nullptr) UpdateData(FALSE);
}

bool CTriggerCtl::CheckInput() {
  UpdateData(TRUE);
  if (!adv_order_panels::CheckPriceSign(this, m_strSymbol, m_dTargetPrice)) return false;
  return m_PriceEdit.IsTriggerPriceValid(m_dTargetPrice) != FALSE;
}

void CTriggerCtl::SetLang(int /*language*/) {
  if (GetSafeHwnd() == nullptr) return;
  adv_order_panels::ApplyWalkingTexts(this);
  // Runs after the general texts, so that the down title is the last one written to the group; a
  // title that loads empty leaves the group's text as it is.
  if (m_nTriggerKind == 2) {
    const CString title = order_ticket::LoadOrderTicketString(kDownTriggerTitleText);
    if (!title.IsEmpty()) SetDlgItemText(kTriggerGroup, title);
  }
  Invalidate();
}

void CTriggerCtl::SetTriggerKind(int kind) {
  m_nTriggerKind = kind;
  // The title depends on the kind, so the texts are applied again at once. Without a window only
  // the kind is kept, and OnInitDialog applies it later.
  SetLang(CConfigData::GetInstance()->GetLangue());
}

void CTriggerCtl::SetUpTrigger(bool up) {
  m_nUp = up ? 1 : 0;
  const CString text = order_ticket::LoadOrderTicketString(up ? kUpDirectionText : kDownDirectionText);
  m_strDirection = text;
  if (GetSafeHwnd() != nullptr) UpdateData(FALSE);
}

bool CTriggerCtl::IsUpTrigger() {
  if (GetSafeHwnd() != nullptr) UpdateData(TRUE);
  // The answer comes from the flag; the direction text is for display and is never parsed back.
  return m_nUp != 0;
}

double CTriggerCtl::GetTriggerPrice() {
  if (GetSafeHwnd() != nullptr) UpdateData(TRUE);
  return m_dTargetPrice;
}

BOOL CTriggerCtl::PreTranslateMessage(MSG* pMsg) {
  // HandleMinusKey is the last operand, so it runs for the two minus keys only; when it returns
  // false the key goes on to the handlers below.
  if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == kMinusMain || pMsg->wParam == kMinusPad) && HandleMinusKey()) {
    return TRUE;
  }
  if (adv_order_panels::HandlePanelKey(this, pMsg, adv_order_panels::kEscapeSwallowed)) return TRUE;
  return CDialog::PreTranslateMessage(pMsg);
}

// True when the minus is swallowed: there is no symbol in the pane to price.
bool CTriggerCtl::HandleMinusKey() {
  CString pane_symbol;
  // Without a parent the symbol stays empty, and the minus is refused as in a pane with no symbol.
  if (CWnd* pane = GetParent()) pane->GetDlgItemText(adv_order_ids::kSymbolEdit, pane_symbol);
  if (pane_symbol.IsEmpty()) {
    adv_order_panels::ShowPanelMessage(this, adv_order_ids::kMinusPriceText);
    m_bMinusArmed = false;
    return true;
  }
  const auto detail = SymbolDetailFromDBProvider::CreateInstance()->GetSymbolDetail(win32::WideToMultiByte(
      std::u16string_view(m_strSymbol.GetString(), static_cast<std::size_t>(m_strSymbol.GetLength())), CP_ACP));
  CString text;
  m_PriceEdit.GetWindowText(text);
  // Needs a spread symbol, an edit that already starts with a minus and a flag not yet set: -5
  // then becomes negative zero, and the key still goes on. A later minus finds the flag set and
  // changes nothing here.
  if (detail != nullptr && detail->IsSpreads() && !m_bMinusArmed && text.Left(1) == u"-") {
    // Negative zero keeps the sign in the edit.
    m_dTargetPrice = -0.0;
    UpdateData(FALSE);
  }
  m_bMinusArmed = true;
  return false;
}

LRESULT CTriggerCtl::OnZoom(WPARAM wParam, LPARAM) {
  m_bZoomedOut = wParam != 0;
  adv_order_panels::SwitchPanelZoom(this, m_bZoomedOut,
                                    {kTriggerGroup, kTriggerPriceLabel, kTriggerDirection, kTriggerPriceEdit},
                                    &m_LargeFont, &m_NormalFont, m_mapRects);
  Invalidate();
  return 0;
}

void CTriggerCtl::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  if (!m_bZoomedOut || m_PriceEdit.GetSafeHwnd() == nullptr) return;
  adv_order_panels::PlaceChild(this, kTriggerGroup, 0, 0, cx, cy);
  adv_order_panels::PlaceChild(this, kTriggerPriceLabel, 5, 25, 100, 30);
  adv_order_panels::PlaceChild(this, kTriggerPriceEdit, 105, 25, 120, 30);
  m_Spin.SetBuddy(&m_PriceEdit);
  // Stands in a second row: the price row ends at 25 + 30 = 55, and this one begins at 60.
  adv_order_panels::PlaceChild(this, kTriggerDirection, 5, 60, 280, 30);
}

void CTriggerCtl::OnDeltaposSpin(NMHDR* pNMHDR, LRESULT* pResult) {
  m_PriceEdit.HandleDeltaposSpinCtrlEvent(pNMHDR);
  UpdateData(TRUE);
  *pResult = 1;
}
