/*
 * Lets the user enter the price of the return order and shows the reference price beside it. The
 * dialog exchange ties m_PriceEdit to m_dPrice: UpdateData(TRUE) pulls the typed value in,
 * UpdateData(FALSE) writes the member out. The price format arrives through SetPriceProperty and
 * the fonts through SetZoomFonts, which has to precede SetZoom because both font pointers start
 * null. While the panel is zoomed out, OnSize places the children by fixed numbers.
 */
#include "panels/ping_pong_order.h"

#include "adv_order_pane_ids.h"
#include "config_store/config_data.h"
#include "dialogs/numeric_exchange.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "panels/panel_ids.h"
#include "win32/commctrl.h"
#include "win32/message.h"

using namespace panel_ids;

namespace {

constexpr std::initializer_list<UINT> kZoomedControls = {kPingPongGroup, kPingPongPriceLabel, kPingPongPriceEdit,
                                                         kPingPongReference};

}  // namespace

IMPLEMENT_DYNAMIC(CPingPongOrder, CPricePanelDlg)

BEGIN_MESSAGE_MAP(CPingPongOrder, CPricePanelDlg)
  ON_WM_CTLCOLOR()
  ON_WM_SIZE()
  ON_NOTIFY(UDN_DELTAPOS, kPingPongSpin, &CPingPongOrder::OnDeltaposSpin)
END_MESSAGE_MAP()

CPingPongOrder::CPingPongOrder() : CPricePanelDlg(Colours::kHollowStatics) {}
CPingPongOrder::~CPingPongOrder() = default;

void CPingPongOrder::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kPingPongPriceEdit, m_PriceEdit);
  DDX_Control(pDX, kPingPongSpin, m_Spin);
  // Comes after the DDX_Control lines, because the edit has to be attached to its window before a
  // value can pass through it.
  order_ticket::ExchangeValue(pDX, m_PriceEdit, m_dPrice);
}

BOOL CPingPongOrder::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Brush.CreateSolidBrush(adv_order_panels::PanelBackground());
  m_Spin.SetRange32(-100000, 1000000);
  m_PriceEdit.Reset();
  m_mapRects = adv_order_panels::RecordChildRects(this);
  SetLang(CConfigData::GetInstance()->GetLangue());
  return TRUE;
}

void CPingPongOrder::SetPriceProperty(int decimals, int ticks_per_point, double tick) {
  m_nDecimals = decimals;
  m_nTicksPerPoint = ticks_per_point;
  if (m_PriceEdit.GetSafeHwnd() != nullptr) m_PriceEdit.SetPriceProperty(decimals, ticks_per_point, tick);
}

void CPingPongOrder::SetZoomFonts(CFont* large, CFont* normal) {
  m_pLargeFont = large;
  m_pNormalFont = normal;
}

void CPingPongOrder::SetZoom(BOOL zoomed_out) {
  // Stored before the switch, since a resize during it reaches OnSize, which tests this flag.
  m_bZoomedOut = zoomed_out != FALSE;
  adv_order_panels::SwitchPanelZoom(this, m_bZoomedOut, kZoomedControls, m_pLargeFont, m_pNormalFont, m_mapRects);
}

void CPingPongOrder::ResetPanel() {
  m_nSide = 0;
  m_dPrice = 0;
  if (GetSafeHwnd() == nullptr) return;
  SetDlgItemText(kPingPongReference, u"");
  UpdateData(FALSE);
}

bool CPingPongOrder::CheckInput() {
  UpdateData(TRUE);
  return m_PriceEdit.IsTriggerPriceValid(m_dPrice) != FALSE;
}

void CPingPongOrder::SetLang(int /*language*/) {
  if (GetSafeHwnd() == nullptr) return;
  adv_order_panels::ApplyWalkingTexts(this);
  Invalidate();
}

void CPingPongOrder::SetReferencePrice(double price, int side) {
  if (GetSafeHwnd() == nullptr) return;
  // Reads the typed price first; otherwise the UpdateData(FALSE) below would write an older
  // m_dPrice over it.
  UpdateData(TRUE);
  m_nSide = side;
  UpdateData(FALSE);
  const CString reference(CConfigData::GetInstance()->DoubleToFraction(price, m_nTicksPerPoint, m_nDecimals, true));
  // Side -1 shows the bare price, 0 puts > before it and 1 puts <, so a reference formatted as
  // 18000 reads >18000 for side 0. Any other side leaves the old text standing.
  switch (side) {
    case -1:
      SetDlgItemText(kPingPongReference, reference);
      break;
    case 0:
      SetDlgItemText(kPingPongReference, CString(u">") + reference);
      break;
    case 1:
      SetDlgItemText(kPingPongReference, CString(u"<") + reference);
      break;
    default:
      break;
  }
  if (CWnd* label = GetDlgItem(kPingPongReference)) label->Invalidate();
}

double CPingPongOrder::GetTriggerTolerPrice() {
  if (GetSafeHwnd() != nullptr) UpdateData(TRUE);
  return m_dPrice;
}

void CPingPongOrder::OnDeltaposSpin(NMHDR* pNMHDR, LRESULT* pResult) {
  // The edit does the step itself; the result of 1 then stops the spin from moving its own
  // position as well.
  m_PriceEdit.HandleDeltaposSpinCtrlEvent(pNMHDR);
  UpdateData(TRUE);
  *pResult = 1;
}

BOOL CPingPongOrder::PreTranslateMessage(MSG* pMsg) {
  if (adv_order_panels::HandlePanelKey(this, pMsg, adv_order_ids::kWmPingPongCancel)) return TRUE;
  return CDialog::PreTranslateMessage(pMsg);
}

void CPingPongOrder::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  // WM_SIZE can arrive while the dialog is still being created, before DDX_Control has attached
  // the edit.
  if (!m_bZoomedOut || m_PriceEdit.GetSafeHwnd() == nullptr) return;
  adv_order_panels::PlaceChild(this, kPingPongGroup, 0, 0, cx, cy);
  adv_order_panels::PlaceChild(this, kPingPongPriceLabel, 5, 25, 100, 30);
  adv_order_panels::PlaceChild(this, kPingPongPriceEdit, 105, 25, 120, 30);
  m_Spin.SetBuddy(&m_PriceEdit);
  adv_order_panels::PlaceChild(this, kPingPongReference, 230, 25, 100, 30);
}
