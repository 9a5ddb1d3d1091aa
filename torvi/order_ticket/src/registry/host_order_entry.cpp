// The host's order entries: a client order or a position's closing order built from the
// caller's values and the symbol cache and sent through the client-order road. A value that
// does not fit its field is refused, never cut: a shortened symbol, account or exchange
// could be another one, and a shortened price another price.
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "base/logging.h"
#include "common_api/comm_data.h"
#include "mfc/c_time.h"
#include "mfc/win_app.h"
#include "module/order_ticket_ids.h"
#include "module/order_ticket_module.h"
#include "order_ticket/adv_order_obj.h"
#include "order_ticket/price_text.h"
#include "texts/text_fields.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/reference_list_requests.h"
#include "win32/code_page.h"
#include "win32/message_box.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

using Order = tagCLIENT_ORDER_REQUESTCREATE;

// The caller picks the code page: accounts and symbols go through CP_ACP, price text and exchanges
// through CP_THREAD_ACP. The length is passed explicitly, so the conversion does not depend on
// finding a terminator.
std::string Ansi(const CString& text, UINT code_page) {
  return win32::WideToMultiByte(std::u16string_view(text.GetString(), static_cast<std::size_t>(text.GetLength())),
                                code_page);
}

// Returns false in every case so that BuildOrder can log and fail in one statement. The refusal
// goes to the log only; unlike a missing price, it shows the user no message box.
bool Refuse(const char* entry, const char* what) {
  LOG(WARNING) << entry << ": " << what << " does not fit its field; no order sent";
  return false;
}

void ShowPriceError() { AfxMessageBox(order_ticket::LoadOrderTicketString(order_ticket_ids::kPriceErrorText), MB_OK); }

// The fields both entries set, from the caller's values; false when one does not fit.
bool BuildOrder(Order& order, const char* entry, const CString& account, const CString& symbol, double price,
                unsigned quantity, int buy) {
  // Each check returns at once, so a false result leaves the record partly filled and the caller
  // has to drop it.
  if (!order_ticket::PutWhole(order.AccountID, Ansi(account, CP_ACP))) return Refuse(entry, "the account");
  if (!order_ticket::PutWhole(order.Symbol, Ansi(symbol, CP_ACP))) return Refuse(entry, "the symbol");
  // The price travels as text, and it is the converted text that must fit whole, not the number.
  if (!order_ticket::PutWhole(order.Price,
                              win32::WideToMultiByte(FormatShortestPriceText(price).c_str(), CP_THREAD_ACP))) {
    return Refuse(entry, "the price text");
  }
  // Any nonzero `buy` is sent as 1, and zero as 2.
  order.BuySell = buy != 0 ? 1 : 2;
  order.Status = 1;
  order.Qty = static_cast<int>(quantity);
  // RequestBy names the logged-in user, while AccountID above is the account the caller chose; the
  // two may differ.
  const logon_rsp& user = CCommData::GetInstance()->GetUserLogin();
  order_ticket::CopyNarrowField(order.RequestBy, order_ticket::FieldText(user.AccountID));
  order_ticket::CopyWideField(order.Comment, CString(u"torvi"));
  order.FIFO = 1;
  order.From = 1;
  order.OpenClose = 1;
  order.OI = 2;
  order.OV = 3;
  order.Warning = 0;
  // The order date is the machine's local date, zero-padded to eight digits: month 3 and day 7 end
  // the text with 0307. The digits and their terminator fit well inside the 16 characters.
  const CTime today = CTime::GetCurrentTime();
  char date[16] = {};
  std::snprintf(date, sizeof(date), "%04d%02d%02d", today.GetYear(), today.GetMonth(), today.GetDay());
  order_ticket::CopyNarrowField(order.OrderDate, date);
  return true;
}

// Reads the symbol and account back out of the record, so it has to run after BuildOrder has
// filled both.
void SetClientInfo(Order& order) {
  order.ClientInfo = CCommData::GetInstance()->GetClientInfoType(
      order_ticket::WideFieldText(order.Symbol).GetString(), order_ticket::WideFieldText(order.AccountID).GetString());
}

// The option value the confirmation shows: multiplier, price and value each kept at
// `decimals` places after adding half a unit of the last place.
CString OptionValueText(const Order& order, int decimals, const CString& multiplier) {
  // Half a unit of the last kept place. With `decimals` 2 this is 5 * 10^-3 = 0.005, so a price of
  // 1.236 becomes 1.241 and is cut to 1.24; with 0 it is 0.5.
  const double half = 5 * std::pow(10.0, -(decimals + 1));
  const double size =
      TruncateToDecimals(WStringToDoubleNoCommas(
                             std::u16string(multiplier.GetString(), static_cast<std::size_t>(multiplier.GetLength()))) +
                             half,
                         decimals);
  const CString price_text = order_ticket::WideFieldText(order.Price);
  const double price =
      TruncateToDecimals(WStringToDoubleNoCommas(
                             std::u16string(price_text.GetString(), static_cast<std::size_t>(price_text.GetLength()))) +
                             half,
                         decimals);
  // Built from the two rounded factors, not the raw ones, and cut without a further half: 1.25 *
  // 0.35 * 1 at 2 places is 0.4375 and gives 0.43.
  const double value = TruncateToDecimals(size * price * order.Qty, decimals);
  const std::u16string text = FormatPriceText(value, decimals, true, true);
  // Formatting may yield no text at all; the confirmation then shows 0 instead of a blank.
  return text.empty() ? CString(u"0") : CString(text.c_str());
}

bool IsOption(const SymbolCache::Record& detail) {
  return CCommData::judgeFutureOrOption(detail.StatusFlag) == korvane_common::FUTURES_OPTIONS_OPTIONS;
}

}  // namespace

// A symbol already in the cache goes on to the confirmation within this call. For an unknown one
// the details are requested first, and OnEnterOrderSymbolRsp resumes the entry, so returning from
// here does not mean that the order was sent.
void CAdvOrderObj::EnterOrder(const CString& account, const CString& symbol, int t_plus_1, double price,
                              unsigned quantity, int buy, int confirm, int decimals, const CString& multiplier) {
  if (price == DBL_MAX) {
    ShowPriceError();
    return;
  }
  // Shared because the record may have to outlive this call: the reply callback below is bound
  // with its own reference to it.
  auto order = boost::make_shared<Order>();
  if (!BuildOrder(*order, "EnterOrder", account, symbol, price, quantity, buy)) return;
  order->T_Plus_1 = t_plus_1;
  order->SettlePosition = 0;
  // The lookup uses the symbol as stored in the record, so cache, request and order all carry the
  // same converted code.
  const std::string code(order_ticket::FieldText(order->Symbol));
  if (CCommData::GetInstance()->GetSymboldetailDB(code.c_str())) {
    ContinueEnterOrder(*order, confirm, decimals, multiplier);
    return;
  }
  auto handle = CAPI_exchange_symboldetails_list_field::CreateInstance();
  order_ticket::CopyNarrowField(handle->GetData().Symbol, code);
  handle->m_pVistor = this;
  // `decimals` and `multiplier` are not bound, so an entry resumed by the reply goes on with 0 and
  // an empty text in their place.
  handle->m_fnCallback = boost::bind(&CAdvOrderObj::OnEnterOrderSymbolRsp, this, _1, order, confirm, _2);
  handle->Request();
}

// The common end of both routes. It looks the symbol up again because the reply route arrives here
// later, from a closure. Without a cached record the order still goes on, with its Exchange as it
// stands and no option value.
void CAdvOrderObj::ContinueEnterOrder(Order& order, int confirm, int decimals, const CString& multiplier) {
  const std::string code(order_ticket::FieldText(order.Symbol));
  const SymbolCache::RecordPtr detail = CCommData::GetInstance()->GetSymboldetailDB(code.c_str());
  SetClientInfo(order);
  CString option_value;
  if (detail) {
    order_ticket::CopyNarrowField(order.Exchange, order_ticket::FieldText(detail->Exchange));
    if (IsOption(*detail)) option_value = OptionValueText(order, decimals, multiplier);
  }
  // The comparison comes before the narrowing: a `confirm` of 256 cast straight to BYTE would be 0
  // and read as no confirmation.
  ConfirmAndSendOrder(&order, static_cast<BYTE>(confirm != 0), nullptr, option_value);
}

// Works in two steps: the body checks the reply and stores the details, and the closure it hands
// back carries on with the confirmation.
void CAdvOrderObj::OnEnterOrderSymbolRsp(const Handle& handle, const OrderCopy& order, int confirm,
                                         UiClosure* closure) {
  // An error leaves before the closure is set, so no order follows. The exception is thrown as a
  // pointer, and a handler has to catch it as one.
  if (const error_rsp* error = handle->m_pRspError) throw new CAPIException(error->ErrNo);
  // The cast gives null both for an absent reply and for one of another type, so the test below
  // covers the two.
  const auto* detail = dynamic_cast<const SymbolCache::Record*>(handle->m_pAPIStruct);
  // A symbol the server has no details of ends the entry: nothing is sent.
  if (detail == nullptr || detail->TotalItem <= 0 || closure == nullptr) return;
  CCommData* data = CCommData::GetInstance();
  // Cached before the closure is set, since ContinueEnterOrder finds the exchange and the option
  // status through the cache and not through this reply.
  data->AddSymbol(detail);
  data->AddToSymbolDetailTempMap(std::string(order_ticket::FieldText(order->Symbol)), detail);
  order_ticket::CopyNarrowField(order->Exchange, order_ticket::FieldText(detail->Exchange));
  // Taken out as a plain bool so that the closure holds no pointer into the reply, only a share of
  // the order.
  const bool option = IsOption(*detail);
  *closure = [this, order, confirm, option] {
    // Set ahead of the confirmation that ContinueEnterOrder leads to, and only on this route.
    if (option) SetPreviewDeliveryFlag(1);
    ContinueEnterOrder(*order, confirm, 0, CString());
  };
}

// Closing needs no symbol lookup: the caller supplies the exchange, so everything happens within
// this call and the record can live on the stack.
void CAdvOrderObj::ClosePosition(const CString& account, const CString& symbol, const CString& exchange, double price,
                                 unsigned quantity, int buy, int t_plus_1, int confirm) {
  // DBL_MAX is no price: its text would not fit the record.
  if (price == DBL_MAX) {
    ShowPriceError();
    return;
  }
  Order order;
  if (!BuildOrder(order, "ClosePosition", account, symbol, price, quantity, buy)) return;
  // Checked like the other text fields, but here and not in BuildOrder, because EnterOrder takes
  // its exchange from the symbol details.
  if (!order_ticket::PutWhole(order.Exchange, Ansi(exchange, CP_THREAD_ACP))) {
    Refuse("ClosePosition", "the exchange");
    return;
  }
  // Reduced to 0 or 1 here, whereas EnterOrder passes its value through unchanged.
  order.T_Plus_1 = t_plus_1 != 0 ? 1 : 0;
  order.SettlePosition = 1;
  SetClientInfo(order);
  // The empty text means that no option value is worked out for a closing order, even when the
  // symbol is an option.
  ConfirmAndSendOrder(&order, static_cast<BYTE>(confirm != 0), nullptr, CString());
}
