/*
 * Follows one symbol for a quick order pane and turns a click into an order request. SetSymbol
 * takes the details from the local store or asks the server, and both ways meet in
 * OnSymbolDetails, which tells the pane and then subscribes to price, bid/ask and exchange status
 * pushes. Push and reply handlers leave a closure for the UI thread, which runs only while the
 * token m_pAlive lives; the symbol is compared again there, because it may have changed meanwhile.
 * ResetSymbol withdraws the subscriptions and has to run before another symbol is taken.
 */
#include "order_ticket/quick_order_mode.h"

#include <cfloat>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "amendment/dialog_answers.h"
#include "base/logging.h"
#include "common_api/broadcast_manage2.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/c_time.h"
#include "mfc/win_app.h"
#include "module/order_ticket_module.h"
#include "order_ticket/adv_order_obj.h"
#include "order_ticket/price_text.h"
#include "quick/quick_ids.h"
#include "texts/text_fields.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_trait_manage.h"
#include "torviapi/df_push_records.h"
#include "torviapi/error_rsp.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "torviapi/reg_symbol_info_warp.h"
#include "torviapi/requests/order_entry_requests.h"
#include "win32/code_page.h"
#include "win32/locale.h"
#include "win32/message_box.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

using Details = tagEXCHANGE_SYMBOLDETAILS_LIST_RSP;

IBroadcastManage* Manager() { return IBroadcastManage2::Manager(); }

// A record field may fill its whole width without a terminating null. strnlen stops at width, so
// an 8-byte field holding eight characters yields all eight and reads nothing beyond.
std::string Field(const char* field, std::size_t width) { return std::string(field, strnlen(field, width)); }

// Returns false so that BuildQuickOrderRequest can leave with one statement, before anything has
// been handed on for sending.
bool Refuse(const char* what) {
  LOG(WARNING) << "quick order: " << what << " does not fit its field; no order sent";
  AfxMessageBox(order_ticket::LoadOrderTicketString(quick_ids::kFieldTooLongText), MB_OK);
  return false;
}

}  // namespace

// A closure for the UI thread that runs only while the mode lives: a delivery already on its
// way when the mode goes (outside its pane's safe close) is dropped.
template <typename Call>
boost::function<void()> CQuickOrderMode::WhileAlive(const std::weak_ptr<int>& alive, Call call) {
  // Both are captured by value, since the closure runs after the handler that made it has
  // returned. The token is tested when the closure runs, not when it is made.
  return [alive, call]() {
    if (!alive.expired()) call();
  };
}

template <typename Call>
boost::function<void()> CQuickOrderMode::WhileAlive(Call call) const {
  // For callers that hold a live mode. The push handlers use the static form, because they must
  // not read m_pAlive through a mode that may be gone.
  return WhileAlive(std::weak_ptr<int>(m_pAlive), std::move(call));
}

CLastPrice::CLastPrice() : price(DBL_MAX) {}

// DBL_MAX marks a price not filled in; the pane's ButtonPrice tests a market price against it.
CPriceInfoBidAsk::CPriceInfoBidAsk() : bid_price(DBL_MAX), ask_price(DBL_MAX) {}

CQuickOrderMode::CQuickOrderMode()
    : m_pAlive(std::make_shared<int>(0)), m_pAnswers(std::make_unique<order_amendment::DialogAnswers>(this)) {}

// A mode that goes outside its pane's safe close (or after it) still hears nothing more: its
// push subscriptions go at once, waiting for a call under way, and so does its pending
// details request, waiting for its handler under way. Subscriptions still queued on the
// REQUEST thread are made after it went and heard until their withdrawal, queued behind them,
// runs: their handlers hold the mode's token and never touch the mode itself.
CQuickOrderMode::~CQuickOrderMode() {
  m_pAnswers->Drop();
  ResetSymbol();
  // ResetSymbol withdraws by symbol, and only if m_bRegistered is set; this withdraws by the
  // mode's address, and only while the API context and its manager exist.
  if (ContextAPIDelegate::s_ptr != nullptr) {
    if (IBroadcastManage* broadcasts = Manager()) broadcasts->UnregisterVistorBroadcast(this);
  }
  CAPITraitManage::GetInstance()->RemoveAPIReq(this);
  m_pAlive.reset();
}

// An empty or unchanged symbol returns at once, so the subscriptions stay as they are. With
// details in the store, OnSymbolDetails and the pane's callback run before this returns; otherwise
// they run later, from the reply. The request carries the symbol so that a late refusal can be
// matched.
void CQuickOrderMode::SetSymbol(const std::string& symbol) {
  if (symbol.empty() || symbol == m_strSymbol) return;
  if (!m_strSymbol.empty()) ResetSymbol();
  // Set before the lookup, since OnSymbolDetails drops details whose symbol is not m_strSymbol.
  m_strSymbol = symbol;
  if (const auto details = CCommData::GetInstance()->GetSymboldetailDB(symbol.c_str())) {
    OnSymbolDetails(details);
    return;
  }
  auto request = CAPI_exchange_symboldetails_list_field::CreateInstance();
  // A code too long for the field would ask for another symbol: the server is not asked, and
  // the symbol stays without details.
  if (!order_ticket::PutWhole(request->GetData().Symbol, symbol)) return;
  m_pAnswers->Send(request, boost::bind(&CQuickOrderMode::OnSymbolDetailsReply, this, _1, _2, symbol));
}

// The key has to match the one RegSymbolPush built, so it is made before m_strSymbol is cleared.
// Details may not have come yet, in which case m_bRegistered is false and there is nothing to
// withdraw. Once m_strSymbol is empty, price and status closures still queued for the old symbol
// fail their comparison.
void CQuickOrderMode::ResetSymbol() {
  if (m_strSymbol.empty()) return;
  if (m_bRegistered) {
    const RegSymbolInfoWarp key(m_strSymbol, true);
    Manager()->UnRegSymbolExchangeStatus(this);
    Manager()->UnRegSymbolPriceInfoBidask(key, this);
    Manager()->UnRegSymbolPriceInfoPrice(key, this);
    m_bRegistered = false;
  }
  m_nTicksPerPoint.store(0);
  m_strSymbol.clear();
}

void CQuickOrderMode::OnSymbolDetailsReply(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure,
                                           const std::string& symbol) {
  if (!handle || closure == nullptr) return;
  // The server's refusal (an unknown symbol) tells the pane as an empty answer does, while
  // the symbol is still the one asked for.
  if (handle->m_pRspError != nullptr) {
    *closure = WhileAlive(boost::bind(&CQuickOrderMode::OnSymbolRefused, this, symbol));
    return;
  }
  const auto* reply = dynamic_cast<const Details*>(handle->m_pAPIStruct);
  if (reply == nullptr) return;
  // An empty answer is kept out of the store but still goes on, as OnSymbolDetails turns a
  // TotalItem of 0 into the invalid-symbol callback. The closure gets its own copy of the reply,
  // because it runs after this handler has ended.
  if (reply->TotalItem > 0) CCommData::GetInstance()->AddSymbol(reply);
  *closure = WhileAlive(boost::bind(&CQuickOrderMode::OnSymbolDetails, this, boost::make_shared<Details>(*reply)));
}

void CQuickOrderMode::OnSymbolDetails(const boost::shared_ptr<Details>& details) {
  if (!details) return;
  if (details->TotalItem <= 0) {
    if (m_fnInvalid) m_fnInvalid();
    return;
  }
  // The user may have moved to another symbol while the request was out.
  if (Field(details->Symbol, sizeof(details->Symbol)) != m_strSymbol) return;
  // The pane learns the decimals and ticks before the subscriptions exist, so it can format the
  // first quote. m_nTicksPerPoint is stored before RegSymbolPush, which loads it for the handlers.
  if (m_fnDetails) m_fnDetails(details.get());
  m_nTicksPerPoint.store(details->TicksPerPoint);
  m_strExchange = Field(details->Exchange, sizeof(details->Exchange));
  const std::string ats_code = Field(details->ATSCode, sizeof(details->ATSCode));
  RegSymbolPush(m_strSymbol, details->DecInPremium, ats_code);
  m_nDecimals = details->DecInPremium;
  // Shows the present status at once, without waiting for a status push.
  UpdateExchangeStatus(m_strSymbol,
                       CCommData::GetInstance()->GetExchangeStatusData().GetExchangeStatus(ats_code.c_str()));
}

void CQuickOrderMode::OnSymbolRefused(const std::string& symbol) {
  if (symbol == m_strSymbol && m_fnInvalid) m_fnInvalid();
}

// m_bRegistered stays set until ResetSymbol, so details arriving twice for one symbol do not add a
// second set of handlers.
void CQuickOrderMode::RegSymbolPush(const std::string& symbol, int decimals, const std::string& ats_code) {
  if (symbol != m_strSymbol || m_bRegistered) return;
  const RegSymbolInfoWarp key(symbol, true);
  // Ticks per point travel with the handlers: the worker threads never read what
  // ResetSymbol writes.
  const int ticks_per_point = m_nTicksPerPoint.load();
  const std::weak_ptr<int> alive = m_pAlive;
  Manager()->RegSymbolExchangeStatus(
      this, boost::bind(&CQuickOrderMode::OnExchangeStatusPush, this, alive, _1, _2, symbol, ats_code));
  Manager()->RegSymbolPriceInfoPrice(
      key, this, boost::bind(&CQuickOrderMode::OnPriceInfoPricePush, this, alive, _1, _2, decimals, ticks_per_point));
  Manager()->RegSymbolPriceInfoBidask(
      key, this, boost::bind(&CQuickOrderMode::OnPriceInfoBidAskPush, this, alive, _1, _2, decimals));
  m_bRegistered = true;
}

// Works from its arguments alone and never follows mode, which may be gone by now; the closure
// does that after testing the token. A record of another type is dropped.
void CQuickOrderMode::OnPriceInfoPricePush(CQuickOrderMode* mode, const std::weak_ptr<int>& alive,
                                           const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* out,
                                           int decimals, int ticks_per_point) {
  const auto* record = dynamic_cast<const tagSYMBOL_PRICEINFO_PRICE_RSP*>(push.get());
  if (record == nullptr || out == nullptr) return;
  auto price = boost::make_shared<CLastPrice>();
  price->decimals = decimals;
  price->ticks_per_point = ticks_per_point;
  price->symbol = Field(record->BroadcastSymbol, sizeof(record->BroadcastSymbol));
  price->price = record->LastPrice;
  price->flags = record->AOFlags;
  price->price_text = CString(
      CConfigData::GetInstance()->DoubleToFraction(record->LastPrice, ticks_per_point, decimals, false).c_str());
  *out = WhileAlive(alive, boost::bind(&CQuickOrderMode::UpdateLastPrice, mode, price));
}

// Goes the same way as the last-price push but passes raw numbers on, which the pane formats with
// its own ticks per point.
void CQuickOrderMode::OnPriceInfoBidAskPush(CQuickOrderMode* mode, const std::weak_ptr<int>& alive,
                                            const boost::shared_ptr<BasePushRespond>& push,
                                            boost::function<void()>* out, int decimals) {
  const auto* record = dynamic_cast<const tagSYMBOL_PRICEINFO_BIDASK_RSP*>(push.get());
  if (record == nullptr || out == nullptr) return;
  auto bid_ask = boost::make_shared<CPriceInfoBidAsk>();
  bid_ask->symbol = Field(record->BroadcastSymbol, sizeof(record->BroadcastSymbol));
  bid_ask->decimals = decimals;
  bid_ask->flags = record->AOFlags;
  bid_ask->bid_price = record->BidPremium;
  bid_ask->ask_price = record->AskPremium;
  bid_ask->bid_qty = record->BidDemand;
  bid_ask->ask_qty = record->AskDemand;
  *out = WhileAlive(alive, boost::bind(&CQuickOrderMode::UpdateBidAsk, mode, bid_ask));
}

// The push is only a signal: its content is not read, and the text comes from the shared status
// data for ats_code. The symbol was bound at registration, so UpdateExchangeStatus can drop a
// status meant for an earlier one.
void CQuickOrderMode::OnExchangeStatusPush(CQuickOrderMode* mode, const std::weak_ptr<int>& alive,
                                           const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* out,
                                           const std::string& symbol, const std::string& ats_code) {
  if (!push || out == nullptr) return;
  const CString text = CCommData::GetInstance()->GetExchangeStatusData().GetExchangeStatus(ats_code.c_str());
  *out = WhileAlive(alive, boost::bind(&CQuickOrderMode::UpdateExchangeStatus, mode, symbol, text));
}

// Calls the callback directly instead of queueing a closure, and reads m_strSymbol and m_nDecimals
// without a lock, so it belongs on the UI thread after OnSymbolDetails has run.
void CQuickOrderMode::UpdateBidAskFromRecord(const tagSYMBOL_PRICEINFO_BIDASK_RSP& record) {
  auto bid_ask = boost::make_shared<CPriceInfoBidAsk>();
  bid_ask->symbol = Field(record.BroadcastSymbol, sizeof(record.BroadcastSymbol));
  bid_ask->decimals = m_nDecimals;
  bid_ask->flags = record.AOFlags;
  bid_ask->bid_price = record.BidPremium;
  bid_ask->ask_price = record.AskPremium;
  bid_ask->bid_qty = record.BidDemand;
  bid_ask->ask_qty = record.AskDemand;
  UpdateBidAsk(bid_ask);
}

void CQuickOrderMode::UpdateLastPrice(const boost::shared_ptr<CLastPrice>& price) {
  if (price->symbol != m_strSymbol || !m_fnLastPrice) return;
  m_fnLastPrice(price);
}

void CQuickOrderMode::UpdateBidAsk(const boost::shared_ptr<CPriceInfoBidAsk>& bid_ask) {
  if (bid_ask->symbol != m_strSymbol || !m_fnBidAsk) return;
  m_fnBidAsk(bid_ask);
}

void CQuickOrderMode::UpdateExchangeStatus(const std::string& symbol, const CString& text) {
  if (symbol != m_strSymbol || !m_fnStatus) return;
  m_fnStatus(text);
}

std::string CQuickOrderMode::QuickOrderPriceText(double price) {
  // Holds even the largest double: 309 digits, the point, ten decimals, a sign and the terminator.
  char buffer[400];
  std::snprintf(buffer, sizeof(buffer), "%.10f", price);
  std::string text(buffer);
  const std::size_t point = text.find('.');
  int decimals = 0;
  if (point != std::string::npos) {
    // Trailing zeros go while more than one digit follows the point.
    while (text.size() > point + 2 && text.back() == '0') text.pop_back();
    decimals = static_cast<int>(text.size() - point - 1);
  }
  return win32::WideToMultiByte(FormatPriceText(price, decimals, false, false), CP_THREAD_ACP);
}

// True means the record was handed to ConfirmAndSendOrder, whose outcome is not looked at here.
// False means that no order was tried, because there is no symbol or a text does not fit. PutWhole
// guards the fields where a shortened text would name another account, symbol, exchange or price.
bool CQuickOrderMode::BuildQuickOrderRequest(bool buy, double price, int quantity, bool at_auction, int t_plus_1,
                                             int confirm) {
  if (m_strSymbol.empty()) return false;
  tagCLIENT_ORDER_REQUESTCREATE record{};
  const logon_rsp& user = CCommData::GetInstance()->GetUserLogin();
  const std::string user_id = Field(user.AccountID, sizeof(user.AccountID));
  if (!order_ticket::PutWhole(record.AccountID, user_id)) return Refuse("the account");
  if (!order_ticket::PutWhole(record.Symbol, m_strSymbol)) return Refuse("the symbol");
  if (!order_ticket::PutWhole(record.Exchange, m_strExchange)) return Refuse("the exchange");
  if (!order_ticket::PutWhole(record.Price, QuickOrderPriceText(price))) return Refuse("the price text");
  order_ticket::CopyNarrowField(record.RequestBy, user_id);
  record.BuySell = buy ? 1 : 2;
  record.Status = 1;
  record.Qty = quantity;
  order_ticket::CopyWideField(record.Comment, CString(u"torvi"));
  record.FIFO = 1;
  record.From = 1;
  // Looks up by the record's own fields, so Symbol and AccountID have to be filled first.
  record.ClientInfo =
      CCommData::GetInstance()->GetClientInfoType(order_ticket::WideFieldText(record.Symbol).GetString(),
                                                  order_ticket::WideFieldText(record.AccountID).GetString());
  record.OI = at_auction ? 1 : 2;
  record.OV = 3;
  const CTime today = CTime::GetCurrentTime();
  char date[16] = {};
  // Local date, zero-padded to a fixed width: month 3 and day 7 end the text with "0307".
  std::snprintf(date, sizeof(date), "%04d%02d%02d", today.GetYear(), today.GetMonth(), today.GetDay());
  order_ticket::CopyNarrowField(record.OrderDate, date);
  record.OpenClose = 1;
  record.Warning = 0;
  record.T_Plus_1 = t_plus_1;
  CAdvOrderObj::Instance().ConfirmAndSendOrder(&record, static_cast<BYTE>(confirm), nullptr, CString());
  return true;
}

namespace {

// Gives an empty string if the call fails, which includes a value that does not fit 15 characters
// and the terminator.
std::u16string UserLocaleField(LCTYPE type) {
  char16_t buffer[16] = {};
  if (GetLocaleInfoW(LOCALE_USER_DEFAULT, type, buffer, 16) == 0) return {};
  return buffer;
}

// Stops at the first character that is not a digit: "3;0" gives 3, and an empty string gives 0.
UINT LeadingNumber(const std::u16string& text) {
  UINT value = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') break;
    value = value * 10 + static_cast<UINT>(c - u'0');
  }
  return value;
}

}  // namespace

// A digits of -1 keeps as many decimals as text has after the user's decimal separator: with a
// point, "1234.50" has 7 - 4 - 1 = 2. Any other negative value, or a failed format, returns text
// as it came.
std::u16string FormatLocaleNumber(const std::u16string& text, int digits) {
  std::u16string decimal = UserLocaleField(LOCALE_SDECIMAL);
  std::u16string thousand = UserLocaleField(LOCALE_STHOUSAND);
  NUMBERFMTW format{};
  format.LeadingZero = LeadingNumber(UserLocaleField(LOCALE_ILZERO));
  format.Grouping = LeadingNumber(UserLocaleField(LOCALE_SGROUPING));
  format.NegativeOrder = LeadingNumber(UserLocaleField(LOCALE_INEGNUMBER));
  // The format only points into these two strings, so they must outlive the GetNumberFormatW call.
  format.lpDecimalSep = decimal.data();
  format.lpThousandSep = thousand.data();
  if (digits == -1) {
    const std::size_t point = decimal.empty() ? std::u16string::npos : text.find(decimal);
    digits = point == std::u16string::npos ? 0 : static_cast<int>(text.size() - point - decimal.size());
  }
  if (digits < 0) return text;
  format.NumDigits = static_cast<UINT>(digits);
  std::u16string out(3 * text.size() + 99, u'\0');
  const int written =
      GetNumberFormatW(LOCALE_USER_DEFAULT, 0, text.c_str(), &format, out.data(), static_cast<int>(out.size()));
  if (written <= 0) return text;
  // written counts the terminating null, which must not become part of the string.
  out.resize(static_cast<std::size_t>(written - 1));
  return out;
}
