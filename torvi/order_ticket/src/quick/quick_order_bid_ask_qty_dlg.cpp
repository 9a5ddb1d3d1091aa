/*
 * Lets the user enter a price offset and accepts it only when it is a whole number of ticks.
 * SetPriceGrid has to be called before the dialog opens, because OnInitDialog derives the tick
 * units from it. The value lives in m_dValue and passes to and from the edit through ReadValue and
 * ShowValue. It is a whole count in fraction display and a decimal price otherwise, and
 * GetOffsetTicks turns either form into ticks.
 */
#include <string>

#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "module/order_ticket_module.h"
#include "order_ticket/bid_ask_button.h"
#include "order_ticket/price_text.h"
#include "quick/quick_grid.h"
#include "quick/quick_ids.h"
#include "win32/commctrl.h"

using namespace quick_ids;

IMPLEMENT_DYNAMIC(CQuickOrderBidAskQtyDlg, CDialog)

BEGIN_MESSAGE_MAP(CQuickOrderBidAskQtyDlg, CDialog)
  ON_BN_CLICKED(kOffsetOk, &CQuickOrderBidAskQtyDlg::OnConfirm)
  ON_BN_CLICKED(kOffsetCancel, &CQuickOrderBidAskQtyDlg::OnCancel)
  ON_NOTIFY(UDN_DELTAPOS, kOffsetSpin, &CQuickOrderBidAskQtyDlg::OnDeltaposSpin)
END_MESSAGE_MAP()

namespace {

constexpr int kSpinLow = -10000;
constexpr int kSpinHigh = 10000;

}  // namespace

CQuickOrderBidAskQtyDlg::CQuickOrderBidAskQtyDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

CQuickOrderBidAskQtyDlg::~CQuickOrderBidAskQtyDlg() = default;

void CQuickOrderBidAskQtyDlg::SetPriceGrid(int ticks_per_point, double tick_size, int decimals) {
  m_nTicksPerPoint = ticks_per_point;
  m_dTickSize = tick_size;
  // The same 0 to 15 clamp as in CutScaled, so text, scaling and rounding agree on the decimals.
  m_nDecimals = decimals < 0 ? 0 : (decimals > 15 ? 15 : decimals);
}

bool CQuickOrderBidAskQtyDlg::FractionDisplay() const { return CConfigData::GetInstance()->GetPriceShowType() != 0; }

void CQuickOrderBidAskQtyDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  if (pDX->m_bSaveAndValidate) {
    ReadValue();
  } else {
    ShowValue();
  }
}

void CQuickOrderBidAskQtyDlg::ReadValue() {
  CString text;
  GetDlgItemText(kOffsetEdit, text);
  m_dValue = WStringToDoubleNoCommas(std::u16string(text.GetString()));
}

void CQuickOrderBidAskQtyDlg::ShowValue() {
  // In fraction display the value is the numerator over the "/n" label, so it has no decimals.
  const int digits = FractionDisplay() ? 0 : m_nDecimals;
  SetDlgItemText(kOffsetEdit, CString(FormatPriceText(m_dValue, digits, true, false).c_str()).GetString());
}

BOOL CQuickOrderBidAskQtyDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SendDlgItemMessage(kOffsetSpin, UDM_SETRANGE32, static_cast<WPARAM>(kSpinLow), kSpinHigh);
  m_nTickUnits = order_ticket::TickUnits(m_dTickSize, m_nDecimals);
  if (FractionDisplay()) {
    CString denominator;
    denominator.Format(u"/%d", m_nTicksPerPoint);
    SetDlgItemText(kOffsetDenominator, denominator.GetString());
  } else if (CWnd* label = GetDlgItem(kOffsetDenominator)) {
    label->ShowWindow(SW_HIDE);
  }
  const CString caption = order_ticket::LoadOrderTicketString(kSetTolerText);
  if (!caption.IsEmpty()) SetWindowText(caption);
  const CString ok = order_ticket::LoadLanguageString(kOkText);
  const CString cancel = order_ticket::LoadLanguageString(kCancelText);
  if (!ok.IsEmpty()) SetDlgItemText(kOffsetOk, ok.GetString());
  if (!cancel.IsEmpty()) SetDlgItemText(kOffsetCancel, cancel.GetString());
  ShowValue();
  return TRUE;
}

// A result of 1 refuses the control's own move; the position is set at the end from the new value.
// The edit is read first, so a step starts from what the user typed.
void CQuickOrderBidAskQtyDlg::OnDeltaposSpin(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 1;
  const auto* updown = reinterpret_cast<NMUPDOWN*>(pNMHDR);
  ReadValue();
  const int step = updown->iDelta;
  const bool moves = (step < 0 && updown->iPos > kSpinLow && m_dValue > kSpinLow) ||
                     (step > 0 && updown->iPos < kSpinHigh && m_dValue < kSpinHigh);
  if (!moves) return;
  if (FractionDisplay()) {
    // With 25 units to a tick, 30 and one step up give 55, which is cut to 50. The remainder has
    // the sign of the value, so negative values are also cut toward zero.
    const long long value = static_cast<long long>(m_dValue) + static_cast<long long>(step) * m_nTickUnits;
    m_dValue = static_cast<double>(value - value % m_nTickUnits);
  } else {
    m_dValue += step * m_dTickSize;
  }
  ShowValue();
  SendDlgItemMessage(kOffsetSpin, UDM_SETPOS32, 0, static_cast<short>(static_cast<long long>(m_dValue)));
}

void CQuickOrderBidAskQtyDlg::OnOK() { OnConfirm(); }

// A value off the grid does not close the dialog: it is cut to a tick and shown, and the user has
// to confirm again.
void CQuickOrderBidAskQtyDlg::OnConfirm() {
  ReadValue();
  if (FractionDisplay()) {
    const long long value = static_cast<long long>(m_dValue);
    const long long remainder = value % m_nTickUnits;
    if (remainder == 0) {
      EndDialog(IDOK);
      return;
    }
    m_dValue = static_cast<double>(value - remainder);
  } else {
    // With two decimals and a tick of 0.05, 0.37 becomes 37 units against 5; the remainder 2
    // leaves 35.
    const long long value = order_ticket::CutScaled(m_dValue, m_nDecimals);
    const long long units = order_ticket::TickUnits(m_dTickSize, m_nDecimals);
    const long long remainder = value % units;
    if (remainder == 0) {
      EndDialog(IDOK);
      return;
    }
    m_dValue = static_cast<double>(value - remainder) * IntPow(10.0, -m_nDecimals);
  }
  ShowValue();
}

int CQuickOrderBidAskQtyDlg::GetOffsetTicks() const {
  // Guards the division in case the tick units are below 1. An accepted value divides evenly: 35
  // units at 5 per tick are 7 ticks, and a negative offset gives a negative count.
  const int units = m_nTickUnits < 1 ? 1 : m_nTickUnits;
  if (FractionDisplay()) return static_cast<int>(static_cast<long long>(m_dValue) / units);
  return static_cast<int>(order_ticket::CutScaled(m_dValue, m_nDecimals) / units);
}
