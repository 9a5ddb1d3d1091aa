/*
 * Runs the panel where a stop price and a toler are typed or stepped, and shows beside them a
 * reference price and the price the two combine to. DoDataExchange moves the numbers between the
 * edits and two doubles, so code that reads them pulls with UpdateData(TRUE) first and code that
 * sets them pushes with UpdateData(FALSE). SetReferencePrice derives the add mode from the side,
 * and UpdateTolerPrice applies it after an edit change or a spin step. Zooming goes through the
 * shared helpers, which come back into OnSize for the large layout.
 */
#include "panels/oco_ctl.h"

#include "adv_order_pane_ids.h"
#include "config_store/config_data.h"
#include "dialogs/numeric_exchange.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "order_ticket/price_text.h"
#include "panels/panel_ids.h"
#include "win32/commctrl.h"
#include "win32/message.h"

using namespace panel_ids;

namespace {

// The two spins are left out: they carry no text for a font to change, and OnSize brings them
// along through their buddy edits.
constexpr std::initializer_list<UINT> kZoomedControls = {kOcoGroup,      kOcoStopLabel, kOcoStopEdit,  kOcoReference,
                                                         kOcoTolerLabel, kOcoTolerEdit, kOcoTolerPrice};

CString Fraction(double price, int ticks_per_point, int decimals, bool show_zero) {
  return CString(CConfigData::GetInstance()->DoubleToFraction(price, ticks_per_point, decimals, show_zero));
}

}  // namespace

IMPLEMENT_DYNAMIC(COcoCtl, CPricePanelDlg)

BEGIN_MESSAGE_MAP(COcoCtl, CPricePanelDlg)
  ON_WM_CTLCOLOR()
  ON_WM_SIZE()
  ON_EN_CHANGE(kOcoStopEdit, &COcoCtl::OnPriceChange)
  ON_EN_CHANGE(kOcoTolerEdit, &COcoCtl::OnPriceChange)
  ON_NOTIFY(UDN_DELTAPOS, kOcoStopSpin, &COcoCtl::OnDeltaposStopSpin)
  ON_NOTIFY(UDN_DELTAPOS, kOcoTolerSpin, &COcoCtl::OnDeltaposTolerSpin)
END_MESSAGE_MAP()

COcoCtl::COcoCtl() : CPricePanelDlg(Colours::kHollowStatics) {}
COcoCtl::~COcoCtl() = default;

void COcoCtl::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kOcoStopEdit, m_StopEdit);
  DDX_Control(pDX, kOcoTolerEdit, m_TolerEdit);
  DDX_Control(pDX, kOcoStopSpin, m_StopSpin);
  DDX_Control(pDX, kOcoTolerSpin, m_TolerSpin);
  // The exchanges work on the edit objects, so the DDX_Control calls above have to bind those to
  // their windows first.
  order_ticket::ExchangeValue(pDX, m_StopEdit, m_dStopPrice);
  order_ticket::ExchangeValue(pDX, m_TolerEdit, m_dToler);
}

BOOL COcoCtl::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Brush.CreateSolidBrush(adv_order_panels::PanelBackground());
  m_StopSpin.SetRange32(-100000, 1000000);
  m_TolerSpin.SetRange32(-100000, 1000000);
  m_StopEdit.Reset();
  m_TolerEdit.Reset();
  // Recorded before a zoom can move the children, so these are the normal positions that
  // SetZoom(FALSE) goes back to.
  m_mapRects = adv_order_panels::RecordChildRects(this);
  SetLang(CConfigData::GetInstance()->GetLangue());
  // Set last, so that OnPriceChange ignores change notifications raised while the edits are still
  // being prepared.
  m_bInitialised = true;
  return TRUE;
}

// Without a window only the decimals and ticks per point are kept, which Fraction needs for the
// labels; the tick is not stored and reaches the edits only through a call made once the window
// exists.
void COcoCtl::SetPriceProperty(int decimals, int ticks_per_point, double tick) {
  m_nDecimals = decimals;
  m_nTicksPerPoint = ticks_per_point;
  if (GetSafeHwnd() == nullptr) return;
  m_StopEdit.SetPriceProperty(decimals, ticks_per_point, tick);
  m_TolerEdit.SetPriceProperty(decimals, ticks_per_point, tick);
}

void COcoCtl::SetZoomFonts(CFont* large, CFont* normal) {
  m_pLargeFont = large;
  m_pNormalFont = normal;
}

void COcoCtl::SetZoom(BOOL zoomed_out) {
  // The flag has to change before the switch: SwitchPanelZoom sends WM_SIZE at once, and OnSize
  // does nothing while the flag is false.
  m_bZoomedOut = zoomed_out != FALSE;
  adv_order_panels::SwitchPanelZoom(this, m_bZoomedOut, kZoomedControls, m_pLargeFont, m_pNormalFont, m_mapRects);
}

// The values are cleared even without a window, while m_nAddMode stays as it is until
// SetReferencePrice picks it again.
void COcoCtl::ResetPanel() {
  m_nSide = 0;
  m_dStopPrice = 0;
  m_dToler = 0;
  if (GetSafeHwnd() == nullptr) return;
  SetDlgItemText(kOcoReference, u"");
  SetDlgItemText(kOcoTolerPrice, u"");
  UpdateData(FALSE);
}

bool COcoCtl::CheckInput() {
  UpdateData(TRUE);
  // A wrong sign has already shown its message when this returns, so the edit's own test runs only
  // for a price that passed.
  if (!adv_order_panels::CheckPriceSign(this, m_strSymbol, m_dStopPrice)) return false;
  return m_StopEdit.IsTriggerPriceValid(m_dStopPrice) != FALSE;
}

void COcoCtl::SetLang(int /*language*/) {
  if (GetSafeHwnd() == nullptr) return;
  adv_order_panels::ApplyWalkingTexts(this);
  Invalidate();
}

void COcoCtl::SetReferencePrice(double price, int side) {
  if (GetSafeHwnd() == nullptr) return;
  // Saves the stop price typed so far; without this read, the UpdateData(FALSE) below would
  // overwrite the edit with an older member value.
  UpdateData(TRUE);
  m_nSide = side;
  m_dToler = 0;
  UpdateData(FALSE);
  const CString reference = Fraction(price, m_nTicksPerPoint, m_nDecimals, true);
  // The toler is 0 here, so both sides show the stop price, with two places.
  const CString stop_text(FormatPriceText(m_dStopPrice, 2, false, false));
  // Sides -1 and 0 add the toler and side 1 subtracts it. Side -1 leaves the toler price blank
  // until the next edit or step. Another side keeps both the labels and the mode, though the toler
  // is already back to 0.
  switch (side) {
    case -1:
      m_nAddMode = 1;
      SetDlgItemText(kOcoReference, reference);
      SetDlgItemText(kOcoTolerPrice, u"");
      break;
    case 0:
      m_nAddMode = 1;
      SetDlgItemText(kOcoReference, CString(u">") + reference);
      SetDlgItemText(kOcoTolerPrice, stop_text);
      break;
    case 1:
      m_nAddMode = 0;
      SetDlgItemText(kOcoReference, CString(u"<") + reference);
      SetDlgItemText(kOcoTolerPrice, stop_text);
      break;
    default:
      break;
  }
  for (UINT id : {kOcoReference, kOcoTolerPrice}) {
    if (CWnd* label = GetDlgItem(id)) label->Invalidate();
  }
}

double COcoCtl::GetTriggerToler() {
  if (GetSafeHwnd() != nullptr) UpdateData(TRUE);
  return m_dToler;
}

// Gives the stop price as entered, not the combined price that the kOcoTolerPrice label shows.
double COcoCtl::GetTriggerTolerPrice() {
  if (GetSafeHwnd() != nullptr) UpdateData(TRUE);
  return m_dStopPrice;
}

void COcoCtl::UpdateTolerPrice() {
  // A stop of 100 with a toler of 2 gives 102 in mode 1 and 98 in mode 0.
  const double price = m_nAddMode == 1 ? m_dStopPrice + m_dToler : m_dStopPrice - m_dToler;
  SetDlgItemText(kOcoTolerPrice, Fraction(price, m_nTicksPerPoint, m_nDecimals, false));
  if (CWnd* label = GetDlgItem(kOcoTolerPrice)) label->Invalidate();
}

void COcoCtl::OnPriceChange() {
  if (!m_bInitialised) return;
  UpdateData(TRUE);
  UpdateTolerPrice();
}

// The edit makes the step in its own text, which UpdateData then reads back for the label. The
// nonzero result keeps the up-down control from applying the change to its own position as well.
void COcoCtl::OnDeltaposStopSpin(NMHDR* pNMHDR, LRESULT* pResult) {
  m_StopEdit.HandleDeltaposSpinCtrlEvent(pNMHDR);
  UpdateData(TRUE);
  UpdateTolerPrice();
  *pResult = 1;
}

void COcoCtl::OnDeltaposTolerSpin(NMHDR* pNMHDR, LRESULT* pResult) {
  m_TolerEdit.HandleDeltaposSpinCtrlEvent(pNMHDR);
  UpdateData(TRUE);
  UpdateTolerPrice();
  *pResult = 1;
}

BOOL COcoCtl::PreTranslateMessage(MSG* pMsg) {
  if (adv_order_panels::HandlePanelKey(this, pMsg, adv_order_ids::kWmOcoCancel)) return TRUE;
  return CDialog::PreTranslateMessage(pMsg);
}

void COcoCtl::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  // WM_SIZE can arrive during creation, before the edits are bound; in the normal layout the
  // children keep their recorded places.
  if (!m_bZoomedOut || m_StopEdit.GetSafeHwnd() == nullptr) return;
  adv_order_panels::PlaceChild(this, kOcoGroup, 0, 0, cx, cy);
  adv_order_panels::PlaceChild(this, kOcoStopLabel, 5, 25, 100, 30);
  adv_order_panels::PlaceChild(this, kOcoStopEdit, 105, 25, 120, 30);
  // Setting the buddy again after the edit has moved lets an aligned up-down control place itself
  // at the edit's new edge.
  m_StopSpin.SetBuddy(&m_StopEdit);
  adv_order_panels::PlaceChild(this, kOcoReference, 230, 25, 100, 30);
  adv_order_panels::PlaceChild(this, kOcoTolerLabel, 5, 60, 100, 30);
  adv_order_panels::PlaceChild(this, kOcoTolerEdit, 105, 60, 120, 30);
  m_TolerSpin.SetBuddy(&m_TolerEdit);
  adv_order_panels::PlaceChild(this, kOcoTolerPrice, 230, 60, 100, 30);
}
