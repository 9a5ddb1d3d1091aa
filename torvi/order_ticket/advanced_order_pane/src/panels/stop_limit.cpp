/*
 * Takes the stop price as free text and turns it into a number when it is needed. m_strPriceText
 * is what the user sees and m_dStopPrice follows it: CheckInput, GetStopPrice and the spin each
 * pull the control's text and parse it. The same exchange also binds m_dStopPrice to the hidden
 * price edit. SetStopPrice runs the other way and formats the text from the number.
 */
#include "panels/stop_limit.h"

#include <cmath>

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

IMPLEMENT_DYNAMIC(CStopLimit, CPricePanelDlg)

BEGIN_MESSAGE_MAP(CStopLimit, CPricePanelDlg)
  ON_WM_CTLCOLOR()
  ON_NOTIFY(UDN_DELTAPOS, kStopLimitSpin, &CStopLimit::OnDeltaposSpin)
END_MESSAGE_MAP()

CStopLimit::CStopLimit() : CPricePanelDlg(Colours::kTransparentButtons) {}
CStopLimit::~CStopLimit() = default;

void CStopLimit::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kStopLimitPriceEdit, m_PriceEdit);
  DDX_Control(pDX, kStopLimitSpin, m_Spin);
  DDX_Text(pDX, kStopLimitText, m_strPriceText);
  // A save also reads the hidden edit into m_dStopPrice, which is why CheckInput and GetStopPrice
  // assign the parsed text only after UpdateData(TRUE).
  order_ticket::ExchangeValue(pDX, m_PriceEdit, m_dStopPrice);
}

BOOL CStopLimit::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Spin.SetRange32(-100000, 1000000);
  m_PriceEdit.Reset();
  SetLang(CConfigData::GetInstance()->GetLangue());
  adv_order_panels::PlaceChild(this, kStopLimitGroup, 0, 0, 260, 49);
  adv_order_panels::PlaceChild(this, kStopLimitLabel, 5, 14, 75, 25);
  adv_order_panels::PlaceChild(this, kStopLimitPriceEdit, 70, 18, 60, 25);
  adv_order_panels::PlaceChild(this, kStopLimitSpin, 130, 18, 20, 25);
  m_PriceEdit.ShowWindow(SW_HIDE);
  // The typed text takes the hidden edit's place, the spin at its right.
  adv_order_panels::PlaceChild(this, kStopLimitText, 70, 18, 60, 25);
  m_Spin.SetBuddy(GetDlgItem(kStopLimitText));
  return TRUE;
}

void CStopLimit::SetPriceProperty(int decimals, int ticks_per_point, double tick) {
  m_nDecimals = decimals;
  m_nTicksPerPoint = ticks_per_point;
  m_dTickSize = tick;
  if (m_PriceEdit.GetSafeHwnd() != nullptr) m_PriceEdit.SetPriceProperty(decimals, ticks_per_point, tick);
}

// Clears the visible text only; m_dStopPrice keeps its value, unlike in ResetPanel, which zeroes
// it too.
void CStopLimit::InitPanel() {
  m_strPriceText.Empty();
  if (GetSafeHwnd() != nullptr) UpdateData(FALSE);
}

void CStopLimit::ResetPanel() {
  m_dStopPrice = 0;
  m_strPriceText.Empty();
  if (GetSafeHwnd() != nullptr) UpdateData(FALSE);
}

double CStopLimit::ParsedText() const { return WStringToDoubleNoCommas(std::u16string(m_strPriceText.GetString())); }

bool CStopLimit::CheckInput() {
  UpdateData(TRUE);
  m_dStopPrice = ParsedText();
  if (!adv_order_panels::CheckPriceSign(this, m_strSymbol, m_dStopPrice)) return false;
  // The hidden edit checks the grid; the text the user typed stays as it is.
  return m_PriceEdit.IsTriggerPriceValid(m_dStopPrice) != FALSE;
}

void CStopLimit::SetLang(int /*language*/) {
  if (GetSafeHwnd() == nullptr) return;
  adv_order_panels::ApplyFixedTexts(this,
                                    {{kStopLimitGroup, kStopLimitTitleText}, {kStopLimitLabel, kStopLimitLabelText}});
  Invalidate();
}

// Offers the reference price as the starting text. m_dStopPrice is not assigned here, but
// GetStopPrice parses the text, so a reference price left unedited becomes the stop price.
void CStopLimit::SetReferencePrice(double price) {
  m_dReferencePrice = price;
  m_strPriceText = CString(CConfigData::GetInstance()->DoubleToFraction(price, m_nTicksPerPoint, m_nDecimals, false));
  if (GetSafeHwnd() != nullptr) UpdateData(FALSE);
}

void CStopLimit::SetStopPrice(double price) {
  m_dStopPrice = price;
  RefreshStopText();
}

void CStopLimit::RefreshStopText() {
  m_strPriceText = CString(FormatPriceText(m_dStopPrice, m_nDecimals, false, false));
  if (GetSafeHwnd() != nullptr) UpdateData(FALSE);
}

double CStopLimit::GetStopPrice() {
  if (GetSafeHwnd() != nullptr) UpdateData(TRUE);
  m_dStopPrice = ParsedText();
  return m_dStopPrice;
}

void CStopLimit::OnDeltaposSpin(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 1;
  const auto* updown = reinterpret_cast<NMUPDOWN*>(pNMHDR);
  UpdateData(TRUE);
  double value = ParsedText();
  int lower = 0;
  int upper = 0;
  m_Spin.GetRange32(lower, upper);
  const int whole = static_cast<int>(value);
  const int delta = updown->iDelta;
  // A step down needs both the spin's position and the whole part of the typed price above the
  // lower end; a step up needs both below the upper end. With the ends at -100000 and 1000000, a
  // typed 1000000.5 has the whole part 1000000 and cannot go up. A delta of 0 passes and only
  // formats the text again.
  const bool taken = (delta < 0 && lower < updown->iPos && lower < whole) ||
                     (delta > 0 && updown->iPos < upper && whole < upper) || delta == 0;
  if (!taken) {
    m_Spin.SetPos32(static_cast<int>(m_dStopPrice));
    return;
  }
  // With no tick size given, one unit of the last decimal stands in and stays in the member: 2
  // decimals give 0.01, so 15.25 with a delta of 1 becomes 15.26.
  if (std::fabs(m_dTickSize) < 1e-7) m_dTickSize = std::pow(0.1, m_nDecimals);
  value += delta * m_dTickSize;
  m_strPriceText = CString(FormatPriceText(value, m_nDecimals, false, false));
  m_dStopPrice = value;
  // Text and number are both set by now, so one exchange brings the visible text and the hidden
  // edit into step.
  UpdateData(FALSE);
}

BOOL CStopLimit::PreTranslateMessage(MSG* pMsg) {
  if (adv_order_panels::HandlePanelKey(this, pMsg, adv_order_panels::kEscapeSwallowed)) return TRUE;
  return CDialog::PreTranslateMessage(pMsg);
}
