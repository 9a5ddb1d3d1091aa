/*
 * Turns clearing trade records from the API into rows for the settle pane. The container's two
 * fill methods, one for the day's list and one for a push, make a row per record through
 * SetFromRecord and append it; they neither remove earlier rows nor look for a trade already
 * present. Most fields become display text at once. The price and the three times are also kept as
 * values, so the price text can be made again with other decimals and the times are worded only
 * when asked for.
 */
#include "settle_pane/ae_clear_trade_data.h"

#include <cfloat>
#include <cstring>
#include <iterator>
#include <string>

#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "korvane/packet_option.h"
#include "mfc/string_conversion.h"
#include "torviapi/format_date_time_by_type.h"
#include "torviapi/replies/symbol_system_replies.h"
#include "ui/widgets/format_double_string.h"
#include "win32/locale.h"
#include "win32/ole_date.h"

namespace {

// Indexed by the record's trade type less one, so the order is fixed: type 1 is Standard and type
// 10 is New_Contract.
constexpr const char16_t* kTradeTypes[] = {
    u"Standard", u"Transitory", u"Overtaking",  u"Reversing",    u"Transfer", u"Exercise",
    u"Assign",   u"Closing",    u"Issue",       u"New_Contract", u"Delivery", u"Dummy_Trade",
    u"Alias",    u"Offsetting", u"Superseding", u"State_Change",
};

// A fixed text field of the record, which may fill its whole width without a terminator.
template <std::size_t N>
std::string Field(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

// Goes through Field first, because CA2W needs a terminator that a full field lacks.
template <std::size_t N>
CString Text(const char (&field)[N]) {
  return CString(static_cast<LPWSTR>(CA2W(Field(field).c_str(), CP_THREAD_ACP)));
}

CString Number(int value) {
  CString text;
  text.Format(u"%d", value);
  return text;
}

}  // namespace

COleDateTime ParseRawDateTime(const char* text) {
  const CString wide = text == nullptr ? CString() : CString(static_cast<LPWSTR>(CA2W(text, CP_THREAD_ACP)));
  const CString form = FormatDateTimeByType(wide.GetString(), kDateTimeFull);
  COleDateTime value;
  DATE date = 0.0;
  // LOCALE_NOUSEROVERRIDE ignores the user's own changes to the locale's date format, so they
  // cannot alter how the text is read.
  const HRESULT result = VarDateFromStr(form.GetString(), LOCALE_USER_DEFAULT, LOCALE_NOUSEROVERRIDE, &date);
  if (SUCCEEDED(result)) {
    value.m_dt = date;
    value.SetStatus(COleDateTime::valid);
  } else {
    // Both failures are marked invalid. Callers must go by the status, since 0.0 is also a real
    // date, 30 December 1899.
    value.m_dt = result == DISP_E_TYPEMISMATCH ? 0.0 : -1.0;
    value.SetStatus(COleDateTime::invalid);
  }
  return value;
}

CAEClearTradeData::CAEClearTradeData() : m_dPrice(DBL_MAX) {}

CString CAEClearTradeData::GetTradeTypeText(int type) {
  // Types 1 to 16 have a text; 0, 17 or a negative type gives an empty one instead of reading
  // outside the table.
  if (type < 1 || type > static_cast<int>(std::size(kTradeTypes))) return CString();
  return CString(kTradeTypes[type - 1]);
}

void CAEClearTradeData::SetFromRecord(tagSYMBOL_CLEARINGTRADE_ITEM item) {
  CCommData* comm = CCommData::GetInstance();
  m_strRefNo = Number(item.RefNo);
  m_strTradeNo = Text(item.TradeNo);
  m_strTradeType = GetTradeTypeText(item.TradeType);
  m_strDealQty = Number(item.DealQty);
  m_strBuySell = comm->GetBuyOrSellStr(static_cast<korvane_common::BuySellType>(item.BuySell));
  // The price must be set before SetPriceText, which formats m_dPrice and not the record.
  m_dPrice = item.Price;
  SetPriceText(item.DecInPremium);
  m_strOpenClose = comm->GetOpenCloseStr(static_cast<korvane_common::OpenCloseType>(item.OpenClose));
  m_strTrader = Text(item.Trader);
  m_strSymbol = Text(item.Symbol);
  m_strCompany = Text(item.Company);
  m_strClientInfo = Text(item.ClientInfo);
  m_strCustomerInfo = Text(item.CustomerInfo);
  m_CreateTime = ParseRawDateTime(Field(item.CreateTime).c_str());
  m_AsOf = ParseRawDateTime(Field(item.ASOF).c_str());
  m_Modified = ParseRawDateTime(Field(item.Modified).c_str());
  m_strExchangeOrderNo = Text(item.ExchangeOrderNo);
  m_strDealSrc = Text(item.DealSrcText);
  m_strWhose = Text(item.Whose);
  m_strOrigTradeNo = Text(item.OrigTradeNo);
  m_strOrigTradeType = GetTradeTypeText(item.OrigTradeType);
  m_strDealNo = Number(item.DealNo);
}

// Can be called again once better decimals are known: 12.5 reads 12.50 with two and 12.500 with
// three.
void CAEClearTradeData::SetPriceText(int decimals) {
  m_strPrice = CString(FormatDoubleString(m_dPrice, decimals, false, false));
}

CString CAEClearTradeData::GetCreateTimeText() const { return CConfigData::GetInstance()->GetTimeStr(m_CreateTime); }
CString CAEClearTradeData::GetAsOfTimeText() const { return CConfigData::GetInstance()->GetTimeStr(m_AsOf); }
CString CAEClearTradeData::GetModifiedTimeText() const { return CConfigData::GetInstance()->GetTimeStr(m_Modified); }

void CAEClearTradeContainer::FillFromList(const tagSYMBOL_CLEARINGTRADE_LIST_RSP* reply) {
  if (reply == nullptr || reply->Items == nullptr) return;
  for (int i = 0; i < reply->TotalItem; ++i) {
    auto row = boost::make_shared<CAEClearTradeData>();
    row->SetFromRecord(reply->Items[i]);
    push_back(row);
  }
}

void CAEClearTradeContainer::FillFromPush(const tagSYMBOL_CLEARINGTRADE_RSP* push) {
  if (push == nullptr || push->Count <= 0 || push->Items == nullptr) return;
  for (int i = 0; i < push->Count; ++i) {
    auto row = boost::make_shared<CAEClearTradeData>();
    // Action and time stamp belong to the whole push, so each of its rows repeats them.
    // SetFromRecord leaves both alone.
    row->m_strAction = Number(push->Action);
    row->m_strTimeStamp = Text(push->TimeStamp);
    row->SetFromRecord(push->Items[i]);
    push_back(row);
  }
}

int CAEClearTradeContainer::CountRowsWithSymbol() const {
  int count = 0;
  for (const auto& row : *this) {
    if (row && !row->m_strSymbol.IsEmpty()) ++count;
  }
  return count;
}
