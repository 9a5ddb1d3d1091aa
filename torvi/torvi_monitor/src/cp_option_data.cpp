/*
 * Turns option position replies into rows of display text and converts percentages between number
 * and text. Both list Load methods append one shared item per record and clear nothing first, so a
 * second call on the same list adds to its rows. PercentageText and PercentageFromText work as a
 * pair: a fraction shown as text is later parsed back, and SamePercentage compares the result with
 * the fraction in a reply.
 */
#include "monitor/cp_option_data.h"

#include <cctype>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/string_conversion.h"
#include "monitor/monitoring_texts.h"
#include "torviapi/replies/position_value_replies.h"
#include "ui/widgets/format_double_string.h"
#include "win32/locale.h"
#include "win32/ole_date.h"

namespace {

// The length is capped at the array size, so a field filled to its last byte, with no terminator,
// is still read within its bounds.
template <std::size_t N>
CString WideFieldText(const char (&field)[N]) {
  return monitor::WideText(std::string(field, strnlen(field, N)));
}

// An amount of the lists: 2 decimals, no thousands separators, empty for zero and for the
// no-value mark.
CString AmountText(double value) { return CString(FormatDoubleToString(value, 2, false, false).c_str()); }

}  // namespace

// Trims zeros first and then a bare point: 0.125 goes from "12.50" to "12.5%", and 0.1 from
// "10.00" over "10." to "10%". The point shields the zeros before it, so the order of the two
// trims matters. Finer fractions are rounded: 0.12344 shows as "12.34%".
CString PercentageText(double fraction) {
  CString text;
  text.Format(u"%0.2f", fraction * 100);
  text.TrimRight(u'0');
  text.TrimRight(u'.');
  text += u"%";
  return text;
}

// Reverses PercentageText: "12.5%" is trimmed to "12.5" and returned as 0.125. Text that does not
// start with a number, or whose number is out of range, gives 0, just like a real 0%. from_chars
// expects a point as decimal separator whatever the locale.
double PercentageFromText(const CString& text) {
  CString number = text;
  number.Trim(u" %");
  const std::string narrow(CW2A(number.GetString(), CP_ACP));
  double value = 0;
  const auto read = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
  if (read.ec != std::errc() || !std::isfinite(value)) return 0;
  return value / 100;
}

// The tolerance absorbs the last-bit error of multiplying and dividing by 100. The plain
// comparison also lets equal infinities match, whose difference is not a number.
bool SamePercentage(double left, double right) { return left == right || std::fabs(left - right) < DBL_EPSILON; }

void CCPOptionSummary::Load(const tagCOMPANY_EOSYMBOLSUMMARY_QUERYVALUE_RSP& reply) {
  SetPercentage(reply.Percentage);
  if (reply.Items == nullptr) return;
  for (int i = 0; i < reply.TotalItem; ++i) {
    const auto& record = reply.Items[i];
    auto item = boost::shared_ptr<CCPOptionSummaryItem>(new CCPOptionSummaryItem);
    item->m_strAccountID = WideFieldText(record.AccountID);
    item->m_strShortCall = AmountText(record.TotalShortCallOptionsValue);
    item->m_strShortPut = AmountText(record.TotalShortPutOptionsValue);
    push_back(item);
  }
}

// Drops everything but digits and cuts them into fields of 4, 2, 2, 2, 2 and 2, so separators make
// no difference; eight digits fill year, month and day and leave the time at zero. Text that
// starts with no number, or with zero, leaves parsed empty and yields an invalid date.
COleDateTime TradeDateOf(const CString& text) {
  COleDateTime date;
  const std::string narrow(CW2A(text.GetString(), CP_ACP));
  CString parsed;
  if (std::atoi(narrow.c_str()) != 0) {
    std::string digits;
    for (char c : narrow) {
      if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    }
    // Year, month, day, hour, minute, second; a missing field is 0.
    int fields[6] = {};
    constexpr std::size_t kWidths[6] = {4, 2, 2, 2, 2, 2};
    std::size_t at = 0;
    for (int field = 0; field < 6 && at < digits.size(); ++field) {
      fields[field] = std::atoi(digits.substr(at, kWidths[field]).c_str());
      at += kWidths[field];
    }
    parsed.Format(u"%04d-%02d-%02d %02d:%02d:%02d", fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
  }
  // VAR_DATEVALUEONLY discards the time, so trades of the same day get equal values.
  if (parsed.IsEmpty() || !date.ParseDateTime(parsed.GetString(), VAR_DATEVALUEONLY, LOCALE_USER_DEFAULT)) {
    date.SetStatus(COleDateTime::invalid);
  }
  return date;
}

CString CEosSymbolDetailItem::GetTradeDateText() const { return CConfigData::GetInstance()->GetDateStr(m_TradeDate); }

void CEosSymbolDetailItem::Load(const Record& record) {
  m_strSymbol = WideFieldText(record.Symbol);
  m_strOrderNo = WideFieldText(record.OrderNo);
  m_strTradeNo = WideFieldText(record.TradeNo);
  m_nBuySell = record.BuySell;
  m_strBuySell = CCommData::GetInstance()->GetBuyOrSellStr(static_cast<korvane_common::BuySellType>(m_nBuySell));
  m_TradeDate = TradeDateOf(WideFieldText(record.TradeDate));
  m_strQty.Format(u"%d", record.Qty);
  m_strPrice = AmountText(record.Price);
}

void CEosSymbolDetail::Load(const tagCLIENT_EOSSYMBOLDETAIL_QUERYVALUE_RSP* reply) {
  if (reply == nullptr) return;
  m_strAccountID = WideFieldText(reply->AccountID);
  SetPercentage(reply->Percentage);
  if (reply->PositionItems == nullptr) return;
  for (int i = 0; i < reply->PositionCount; ++i) {
    auto item = boost::shared_ptr<CEosSymbolDetailItem>(new CEosSymbolDetailItem);
    item->Load(reply->PositionItems[i]);
    push_back(item);
  }
}
