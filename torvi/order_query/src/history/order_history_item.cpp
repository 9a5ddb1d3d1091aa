/*
 * Turns one order history record into the texts and values its list row shows. The constructor
 * copies the record and parses its two dates once; GetColumnText then builds a cell's text
 * whenever it is asked. Prices depend on a format that SetPriceFormat supplies later, when the
 * symbol's detail arrives, so the same cell can read differently before and after.
 */
#include "order_query/order_history_item.h"

#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common_api/comm_data.h"
#include "common_api/order_row/order_item.h"
#include "config_store/config_data.h"
#include "order_query_text.h"

namespace {

// A compact date-time text (YYYYMMDDhhmmss, padded with "0" or cut to 14 digits) as a
// date-time value; a text that reads as 0, or that does not convert, is not valid.
template <std::size_t N>
COleDateTime CompactValue(const char (&field)[N], DWORD flags) {
  COleDateTime value;
  value.SetStatus(COleDateTime::invalid);
  std::string digits(field, strnlen(field, N));
  if (digits.empty() || std::strtoll(digits.c_str(), nullptr, 10) == 0) return value;
  // The field "20240305" grows to "20240305000000" here, and the text to parse becomes "2024-03-05
  // 00:00:00".
  digits.resize(14, '0');
  auto at = [&digits](std::size_t from, std::size_t count) { return std::atoi(digits.substr(from, count).c_str()); };
  char text[32] = {};
  std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d", at(0, 4), at(4, 2), at(6, 2), at(8, 2), at(10, 2),
                at(12, 2));
  if (!value.ParseDateTime(CString(text), flags, LOCALE_USER_DEFAULT)) value.SetStatus(COleDateTime::invalid);
  return value;
}

CString Number(int value) {
  CString text;
  text.Format(u"%d", value);
  return text;
}

CString Grouped(int value) { return CString(COrderItem::FormatNumber(value, 0, true, true).c_str()); }

// `extra_decimals` beyond the symbol's: an average of fills at several prices needs more
// places than any one price, as the day's order rows show it.
CString Price(double value, const COrderHistoryItem& item, bool show_zero, int extra_decimals = 0) {
  // A symbol with 2 decimals and 2 extra ones is formatted with 4.
  return CString(
      CConfigData::GetInstance()
          ->DoubleToFraction(value, item.GetTicksPerPoint(), item.GetDecInPremium() + extra_decimals, show_zero)
          .c_str());
}

}  // namespace

COrderHistoryItem::COrderHistoryItem(const Record& record) : m_Record(record) {
  m_bMultiFillDifPrice = m_Record.MutlFillDifPri == 1;
  m_dtInput = CompactValue(m_Record.InputDateTime, 0);
  // VAR_DATEVALUEONLY drops the time of day, so orders of the same day hold equal values.
  m_dtOrder = CompactValue(m_Record.OrderDateTime, VAR_DATEVALUEONLY);
}

// The stores are atomic because a detail may arrive while cells are being drawn. They are two
// separate steps, not one joint update.
void COrderHistoryItem::SetPriceFormat(int decimals, int ticks_per_point) {
  m_nDecInPremium.store(decimals, std::memory_order_relaxed);
  m_nTicksPerPoint.store(ticks_per_point, std::memory_order_relaxed);
}

// The numbers 106 and 107 are derived here, and other statuses pass unchanged: status 4 with 3
// filled gives 106, with none filled it stays 4. 107 changes the cell value only, as StatusText
// still looks up the text of 8.
int COrderHistoryItem::GetStatusCellValue() const {
  if (m_Record.Status == 4 && FilledQty() > 0) return 106;
  if (m_Record.Status == 8 && m_bMultiFillDifPrice) return 107;
  return m_Record.Status;
}

CString COrderHistoryItem::StatusText() const {
  // "Partially Filled" in the language of the texts, as every other status is.
  if (m_Record.Status == 4 && FilledQty() > 0) {
    const CString text =
        CConfigData::GetInstance()->GetMulitPartiallyString(static_cast<CConfigData::MulitPartiallyFilled>(1));
    // The English words are the fallback when the configured text is empty.
    return text.IsEmpty() ? CString(u"Partially Filled") : text;
  }
  return CCommData::GetInstance()->GetOrderStatusStr(static_cast<korvane_common::OrderStatusType>(m_Record.Status));
}

CString COrderHistoryItem::FillPriceText() const {
  if (m_Record.MMOrder == 0) return Price(m_Record.FillPrice, *this, false, m_bMultiFillDifPrice ? 2 : 0);
  CString text;
  // DBL_MAX marks a side with no average price. A bid alone is shown without a bar, while an ask
  // alone starts with " | ", which tells the two apart. Unlike the single price above, a zero is
  // asked to be shown.
  if (m_Record.BidAveFillPrice != DBL_MAX) text = Price(m_Record.BidAveFillPrice, *this, true);
  if (m_Record.AskAveFillPrice != DBL_MAX) text += u" | " + Price(m_Record.AskAveFillPrice, *this, true);
  return text;
}

CString COrderHistoryItem::FilledQtyText() const {
  if (m_Record.MMOrder == 0) return Number(FilledQty());
  // Filled is the ordered quantity less what is left: a bid of 10 with 4 left puts 6 before the
  // bar.
  return Grouped(m_Record.BidQty - m_Record.BidLeavesQty) + u" | " + Grouped(m_Record.AskQty - m_Record.AskLeavesQty);
}

CString COrderHistoryItem::GetColumnText(int column) const {
  using order_query::WideOf;
  CCommData* data = CCommData::GetInstance();
  // The case numbers are the grid's column numbers and follow the order of kColumns in the view,
  // so a column moved in one place must be moved in the other.
  switch (column) {
    case 1:
      return WideOf(m_Record.OrderNo);
    case 2:
      return StatusText();
    case 3:
      return WideOf(m_Record.AccountID);
    case 4:
      return WideOf(m_Record.AccountName);
    case 5:
      return WideOf(m_Record.Symbol);
    case 6:
      return data->GetBuyOrSellStr(static_cast<korvane_common::BuySellType>(m_Record.Side));
    case 7:
      return Price(m_Record.Price, *this, false);
    case 8:
      return Number(m_Record.Qty);
    case 9:
      return FillPriceText();
    case 10:
      return FilledQtyText();
    case 11:
      return data->GetOVTypeString(static_cast<korvane_common::OVType>(m_Record.OV), 0);
    case 12:
      return WideOf(m_Record.HandlingAE);
    case 13:
      return m_dtInput.GetStatus() == COleDateTime::valid ? CConfigData::GetInstance()->GetDateTimeStr(m_dtInput)
                                                          : CString();
    case 14:
      return m_dtOrder.GetStatus() == COleDateTime::valid ? CConfigData::GetInstance()->GetDateStr(m_dtOrder)
                                                          : CString();
    default:
      return CString();
  }
}
