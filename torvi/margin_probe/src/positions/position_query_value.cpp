/*
 * Turns the items of a position reply into rows that hold mostly ready display text. SetValues
 * walks the reply and has SetValue fill one shared row per item; the open price starts as text
 * without decimals, and SetDecimals formats it again from the kept number. Readers take the cached
 * strings, while the date text is made on request from the stored date. Snapshot gives other code
 * rows of its own.
 */
#include "margin_probe/position_query_value.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "korvane/packet_option.h"
#include "mfc/string_conversion.h"
#include "ui/widgets/format_double_string.h"
#include "win32/locale.h"
#include "win32/ole_date.h"

namespace {

template <size_t N>
CString Text(const char (&field)[N]) {
  // strnlen stops at N, so a field filled to its last byte without a terminator is not read past
  // its end.
  return CString(static_cast<LPWSTR>(CA2W(std::string(field, strnlen(field, N)).c_str(), CP_THREAD_ACP)));
}

CString PriceText(double price, int decimals) {
  return CString(FormatDoubleString(price, decimals, false, false).c_str());
}

}  // namespace

CPositionQueryValue::CPositionQueryValue() : m_OpenDate(0.0), m_dOpenPrice(0), m_nBuySell(0), m_nDecimals(0) {}

void CPositionQueryValue::SetValue(const Item& item) {
  m_strSymbol = Text(item.Symbol);
  m_strType = item.OfficeType != 0 ? CString(u"Today") : CString(u"Prev.");
  m_strBuySell = CCommData::GetInstance()->GetBuyOrSellStr(static_cast<korvane_common::BuySellType>(item.BuySell));
  m_dOpenPrice = item.Price;
  m_nBuySell = item.BuySell;
  m_strOpenPrice = PriceText(item.Price, 0);
  m_strQty.Format(u"%d", item.Qty);

  // The trade date as yyyymmddhhmmss, padded with "0" or cut to 14 characters.
  std::string stamp(item.TradeDate, strnlen(item.TradeDate, sizeof(item.TradeDate)));
  CString laid_out;
  // An empty or all-zero stamp leaves laid_out empty, so no made-up date such as 0000-00-00 is
  // laid out.
  if (!stamp.empty() && std::atoll(stamp.c_str()) != 0) {
    // "20240313" becomes "20240313000000", which lays out as "2024-03-13 00:00:00"; the padding
    // also keeps every substr offset below in range.
    stamp.resize(14, '0');
    const auto field = [&stamp](size_t at, size_t length) { return std::atoi(stamp.substr(at, length).c_str()); };
    laid_out.Format(u"%04d-%02d-%02d %02d:%02d:%02d", field(0, 4), field(4, 2), field(6, 2), field(8, 2), field(10, 2),
                    field(12, 2));
  }
  m_OpenDate.ParseDateTime(laid_out.GetString(), VAR_DATEVALUEONLY, LANG_USER_DEFAULT);
}

void CPositionQueryValue::SetDecimals(int decimals) {
  m_nDecimals = decimals;
  m_strOpenPrice = PriceText(m_dOpenPrice, decimals);
}

CString CPositionQueryValue::GetOpenDateText() const { return CConfigData::GetInstance()->GetDateStr(m_OpenDate); }

// Appends to the rows already held, so a second reply adds to the first unless the caller clears
// between them.
void CPositionQueryValues::SetValues(const client_position_queryvalue_rsp* reply) {
  if (reply == nullptr || reply->Items == nullptr) return;
  for (int i = 0; i < reply->TotalItem; ++i) {
    if (reply->Items[i].Symbol[0] == '\0') continue;
    auto row = boost::make_shared<CPositionQueryValue>();
    row->SetValue(reply->Items[i]);
    push_back(row);
  }
}

int CPositionQueryValues::GetSymbolCount() const {
  int count = 0;
  for (const auto& row : *this) count += row && !row->GetSymbol().IsEmpty() ? 1 : 0;
  return count;
}

boost::shared_ptr<const CPositionQueryValues> CPositionQueryValues::Snapshot() const {
  auto copy = boost::make_shared<CPositionQueryValues>();
  copy->reserve(size());
  for (const auto& row : *this) {
    // Copies the row itself, not just the pointer, so a later SetDecimals on the original does not
    // change the snapshot.
    if (row) copy->push_back(boost::make_shared<CPositionQueryValue>(*row));
  }
  return copy;
}
