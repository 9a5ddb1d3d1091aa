#include "ui/widgets/global_futures_price_edit.h"

#include <cmath>
#include <cstdint>

#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mfc/message_map.h"
#include "ui/widgets/symbol_price_delta.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/commctrl.h"

namespace {

constexpr int kMaxPriceChars = 21;
constexpr UINT kPriceNotOnTickText = 9078;
constexpr UINT kTriggerPriceNotOnTickText = 9085;
constexpr double kEpsilon = 1e-7;
// 2^64: magnitudes from here on have no tick count.
constexpr double kTickCountLimit = 18446744073709551616.0;

BOOL FractionDisplayChosen() { return CConfigData::GetInstance()->GetPriceShowType() == 1; }

WCHAR SeparatorFor(BOOL bFraction) { return bFraction ? u' ' : u'.'; }

}  // namespace

IMPLEMENT_DYNAMIC(CGlobalFuturesPriceEdit, COXNumericEdit)

BEGIN_MESSAGE_MAP(CGlobalFuturesPriceEdit, COXNumericEdit)
END_MESSAGE_MAP()

CGlobalFuturesPriceEdit::CGlobalFuturesPriceEdit() : m_bFractionDisplay(FractionDisplayChosen()) {}

CGlobalFuturesPriceEdit::~CGlobalFuturesPriceEdit() = default;

void CGlobalFuturesPriceEdit::SetPriceProperty(int nDecimalPlaces, int nTicksPerPoint, double dTick) {
  m_nDecimalPlaces = nDecimalPlaces;
  m_nTicksPerPoint = nTicksPerPoint;
  if (nDecimalPlaces == 0) {
    m_dTickSize = dTick;
    m_nTickUnits = static_cast<int>(dTick);
  } else {
    m_nTickUnits = static_cast<int>(dTick * std::pow(10.0, nDecimalPlaces));
    if (m_nTickUnits != 0) m_dTickSize = m_nTickUnits * std::pow(0.1, nDecimalPlaces);
  }
  SetCtrlStyle();
}

void CGlobalFuturesPriceEdit::SetCtrlStyle() {
  if (m_nTicksPerPoint > 0 && m_bFractionDisplay) {
    CString mask;
    mask.Format(u"#/%d", m_nTicksPerPoint);
    SetMask(mask.GetString());
  }
  SetFractionalDigitCount(m_nDecimalPlaces);
}

void CGlobalFuturesPriceEdit::Reset() {
  SendMessage(EM_LIMITTEXT, kMaxPriceChars);
  SetFractionalDigitCount(0);
  SetDecimalSeparator(SeparatorFor(m_bFractionDisplay));
  SetShowLeadingZero(TRUE);
}

void CGlobalFuturesPriceEdit::OnCustomSettingChange() {
  const BOOL fraction = FractionDisplayChosen();
  if (fraction == m_bFractionDisplay) return;
  m_bFractionDisplay = fraction;
  SetMask(u"#");
  SetDecimalSeparator(SeparatorFor(fraction));
  SetCtrlStyle();
}

void CGlobalFuturesPriceEdit::StepBy(int nCount, double dStep) {
  double price = GetValue();
  for (int i = 0; i < std::abs(nCount); ++i) {
    SymbolPriceDelta delta(price, m_nTicksPerPoint, dStep, m_nDecimalPlaces);
    price = nCount > 0 ? delta.NextPrice() : delta.PrevPrice();
    SetValue(price);
  }
}

void CGlobalFuturesPriceEdit::AddTicks(int nCount) {
  if (std::fabs(m_dTickSize) < kEpsilon) m_dTickSize = std::pow(0.1, m_nDecimalPlaces);
  SetValue(nCount * m_dTickSize + GetValue());
}

void CGlobalFuturesPriceEdit::HandleDeltaposSpinCtrlEvent(NMHDR* pNMHDR) {
  const int count = reinterpret_cast<NMUPDOWN*>(pNMHDR)->iDelta;
  if (m_nTicksPerPoint == 0) {
    AddTicks(count);
    return;
  }
  StepBy(count, m_dTickSize);
}

void CGlobalFuturesPriceEdit::HandleDeltaposSpinCtrlEventEx(int nCount) {
  if (m_nTicksPerPoint == 0) {
    AddTicks(nCount);
    return;
  }
  StepBy(nCount, std::fabs((m_nTickUnits % m_nTicksPerPoint) * std::pow(0.1, m_nDecimalPlaces)));
}

BOOL CGlobalFuturesPriceEdit::IsPriceValid() { return CheckPrice(GetValue(), kPriceNotOnTickText); }

BOOL CGlobalFuturesPriceEdit::IsTriggerPriceValid(double dPrice) {
  return CheckPrice(dPrice, kTriggerPriceNotOnTickText);
}

BOOL CGlobalFuturesPriceEdit::CheckPrice(double dPrice, UINT nMessageID) {
  if (m_nTickUnits == 0) m_nTickUnits = 1;
  const double half_unit = 5 * std::pow(0.1, m_nDecimalPlaces + 1);
  const double magnitude = (std::fabs(dPrice) + half_unit) * std::pow(10.0, m_nDecimalPlaces);
  // The edit takes 21 characters: more than a tick count can hold.
  const bool countable = std::isfinite(magnitude) && magnitude < kTickCountLimit;
  const std::uint64_t units = countable ? static_cast<std::uint64_t>(magnitude) : 0;
  const auto tick = static_cast<std::uint64_t>(static_cast<std::int64_t>(m_nTickUnits));
  const auto scale = static_cast<std::uint64_t>(std::pow(10.0, m_nDecimalPlaces));
  const std::uint64_t numerator = scale != 0 ? units - (units / scale) * scale : units;
  const bool valid =
      countable && units % tick == 0 &&
      (m_nTicksPerPoint == 0 || numerator < static_cast<std::uint64_t>(static_cast<std::int64_t>(m_nTicksPerPoint)));
  if (valid) return TRUE;
  if (countable) {
    const double corrected = static_cast<double>(units - units % tick) * std::pow(0.1, m_nDecimalPlaces);
    // Spreads trade at negative prices: the correction keeps the sign.
    SetValue(dPrice < 0 ? -corrected : corrected);
  }
  SetFocus();
  WCHAR text[CResMgr::kResStringBufferChars] = {};
  CResMgr::GetInstance()->LoadResString(nMessageID, text);
  TrvMessageBox(GetParent(), nullptr, text, IDI_EXCLAMATION, CSize(0, 0), kTrvMessageBoxOk, TRUE);
  return FALSE;
}
