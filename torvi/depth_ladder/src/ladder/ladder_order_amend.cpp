/*
 * Cancels and amends the working orders held in the price column's data. The public calls choose
 * orders by side and price, ask for confirmation where the caller wants it, and send one request
 * per order through CancelOrder or AmendOrder. Their results count the requests sent, not the ones
 * accepted; a refusal comes back later through the static reply callbacks. IgnoreOrder stands in
 * front of both kinds of request, so an order it names is never sent.
 */
#include "depth_ladder/ladder_order_amend.h"

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <boost/pointer_cast.hpp>

#include "base/logging.h"
#include "common_api/comm_data.h"
#include "depth_ladder/ladder_price_column.h"
#include "ladder/ladder_record_fields.h"
#include "order_ticket/price_text.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "win32/code_page.h"

namespace {

constexpr unsigned kCancelTitle = 1506;
constexpr unsigned kToggleTitle = 8206;

// The length is bounded by the field's width, since a full field may have no terminator.
std::string AmendField(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

// Side is used when it is set, and BuySell stands in when it is 0.
int AmendSideOf(const COrderItem::Record& record) { return record.Side != 0 ? record.Side : record.BuySell; }

template <size_t N>
bool CopyAmendField(char (&field)[N], const std::string& text, const char* name) {
  // The result has to be checked: on false the callers give up the whole request.
  return depth_ladder::CopyRecordField(field, text, name, "The ladder sent no amendment or cancel");
}

std::string SignedOnUser() {
  const auto& login = CCommData::GetInstance()->GetUserLogin();
  return AmendField(login.AccountID, sizeof(login.AccountID));
}

std::u16string SideWord(int side) { return side == LadderOrderAmend::kBuy ? u"BUY" : u"SELL"; }

// Widens byte by byte, which is right for ASCII only, such as the digits of a quantity.
std::u16string Utf16(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// The order key: the digits of the input date and time, which sort as the times do whatever
// separators the server wrote.
std::string InputTimeDigits(const COrderItem::Record& record) {
  std::string digits;
  for (const char c : AmendField(record.InputDateTime, sizeof(record.InputDateTime))) {
    // 09:30:15 becomes 093015. Comparing such strings as text gives time order only when the
    // fields have the same width and part order.
    if (c >= '0' && c <= '9') digits.push_back(c);
  }
  return digits;
}

// Keyed by input time and then order number, so that orders entered in the same second stay apart.
using OrdersByKey = std::map<std::pair<std::string, std::string>, COrderItem>;

// Both cancel records carry the same fields.
template <class Handle, class Field>
bool SendCancel(const boost::shared_ptr<Handle>& request, Field& field, const std::string& order_no,
                const std::string& account, const std::string& exchange, const std::string& user, void* visitor) {
  // The fields are filled before anything is sent, and the first that fails ends the call, so no
  // request goes out with an incomplete key.
  if (!CopyAmendField(field.AccountID, account, "account") ||
      !CopyAmendField(field.OrderNo, order_no, "order number") || !CopyAmendField(field.RequestBy, user, "user ID") ||
      !CopyAmendField(field.Exchange, exchange, "exchange")) {
    return false;
  }
  field.From = 1;
  // The visitor and callback are set before Request(), so they are in place whenever the reply
  // comes.
  request->m_pVistor = visitor;
  request->m_fnCallback = &LadderOrderAmend::CancelOrderRsp;
  request->Request();
  return true;
}

}  // namespace

// Tells which orders must be left alone: those marked as someone else's and those in one of the
// listed states. CollectAt uses it too, so such orders do not use up the quantity that
// CancelOrderBy is to remove.
bool LadderOrderAmend::IgnoreOrder(const COrderItem& item) {
  const COrderItem::Record& record = item.GetRecord();
  if (record.OthersOrder == 1) return true;
  switch (record.Status) {
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
    case 8:
    case 15:
      return true;
    default:
      return false;
  }
}

// When a question is wanted but no confirm callback is set, the answer is no, so nothing is sent
// unasked.
bool LadderOrderAmend::Confirmed(bool ask, unsigned title_id, const std::u16string& text) const {
  if (!ask) return true;
  return confirm && confirm(title_id, text);
}

bool LadderOrderAmend::CancelOrder(const COrderItem& item) {
  if (IgnoreOrder(item)) return false;
  const COrderItem::Record& record = item.GetRecord();
  const std::string order_no = AmendField(record.OrderNo, sizeof(record.OrderNo));
  const std::string account = AmendField(record.AccountID, sizeof(record.AccountID));
  const std::string exchange = AmendField(record.Exchange, sizeof(record.Exchange));
  const std::string user = SignedOnUser();
  // An order in inner state 2 is cancelled with the trigger order request, the others with the
  // client order request. SendCancel is a template because the two records are different types
  // with the same field names.
  if (item.GetInerOrderState() == 2) {
    auto request = CAPI_req_trigger_order_requestcancel::CreateInstance();
    return SendCancel(request, request->GetData(), order_no, account, exchange, user, visitor);
  }
  auto request = CAPI_client_order_requestcancelField::CreateInstance();
  return SendCancel(request, request->GetData(), order_no, account, exchange, user, visitor);
}

// kind decides which argument counts: kAmendQty uses qty and ignores price, kAmendPrice the
// reverse. Callers pass 0 for the other one.
bool LadderOrderAmend::AmendOrder(const COrderItem& item, int kind, int qty, double price) {
  if (IgnoreOrder(item)) return false;
  const COrderItem::Record& record = item.GetRecord();
  ClientOrderRequestAmendField field;
  if (!CopyAmendField(field.OrderNo, AmendField(record.OrderNo, sizeof(record.OrderNo)), "order number") ||
      !CopyAmendField(field.AccountID, AmendField(record.AccountID, sizeof(record.AccountID)), "account") ||
      !CopyAmendField(field.Exchange, AmendField(record.Exchange, sizeof(record.Exchange)), "exchange") ||
      !CopyAmendField(field.RequestBy, SignedOnUser(), "user ID")) {
    return false;
  }
  field.Status = kind;
  if (kind == kAmendQty) {
    field.FromQty = record.Qty;
    field.ToQty = qty;
  } else if (kind == kAmendPrice) {
    // Prices travel as text. The old and the new one are formatted with the same decimals, taken
    // from the order, so they differ only in value.
    const int decimals = item.GetPriceDecimals();
    const std::string from = win32::WideToMultiByte(FormatPriceText(record.Price, decimals, false, false), CP_ACP);
    const std::string to = win32::WideToMultiByte(FormatPriceText(price, decimals, false, false), CP_ACP);
    if (!CopyAmendField(field.FromPrice, from, "old price") || !CopyAmendField(field.ToPrice, to, "new price")) {
      return false;
    }
  }
  field.Warning = 3;
  field.From = 1;
  auto request = CAPI_client_order_requestamendField::CreateInstance(field);
  request->m_pVistor = visitor;
  request->m_fnCallback = &LadderOrderAmend::AmendOrderRsp;
  request->Request();
  return true;
}

// Side 0 matches both sides. Neither this nor CancelSide asks for confirmation.
int LadderOrderAmend::CancelAll() { return CancelSide(0); }

int LadderOrderAmend::CancelSide(int side) {
  // Holding the shared pointer keeps this data alive through the loop, even if the column takes up
  // other data meanwhile.
  const std::shared_ptr<LadderSymbolData> data = column_.Data();
  int sent = 0;
  for (const auto& [order_no, item] : data->working_orders) {
    if (side != 0 && AmendSideOf(item.GetRecord()) != side) continue;
    if (CancelOrder(item)) ++sent;
  }
  return sent;
}

// Returns 0 for a side other than buy or sell, since there is no "both" here as in CancelSide.
int LadderOrderAmend::CancelAtPrice(double price, const std::u16string& price_text, int side, bool ask) {
  if (side != kBuy && side != kSell) return 0;
  if (!Confirmed(ask, kCancelTitle, u"Are you sure to cancel this order (price = " + price_text + u") ?")) return 0;
  // The orders are read after the question is answered, so changes made while it was open are
  // taken into account.
  const std::shared_ptr<LadderSymbolData> data = column_.Data();
  int sent = 0;
  for (const auto& [order_no, item] : data->working_orders) {
    const COrderItem::Record& record = item.GetRecord();
    // Prices are compared exactly, so the caller has to pass the value as the orders hold it.
    if (AmendSideOf(record) != side || record.Price != price) continue;
    if (CancelOrder(item)) ++sent;
  }
  return sent;
}

namespace {

// Copies the matching orders into a map sorted by input time, oldest first. The callers then loop
// over copies, and sending does not depend on entries of working_orders staying as they are.
OrdersByKey CollectAt(const LadderSymbolData& data, double price, int side) {
  OrdersByKey orders;
  for (const auto& [order_no, item] : data.working_orders) {
    const COrderItem::Record& record = item.GetRecord();
    if (LadderOrderAmend::IgnoreOrder(item) || AmendSideOf(record) != side || record.Price != price) continue;
    orders.emplace(std::make_pair(InputTimeDigits(record), order_no), item);
  }
  return orders;
}

}  // namespace

// Takes qty off the orders at one price, newest first, so the oldest keep their place longest.
// With qty 5, a newest order with 3 left is cancelled and 2 remain; the next, with Qty 10 and 8
// left, is amended to 10 - 2 = 8, and the loop ends. The result is 2 requests.
int LadderOrderAmend::CancelOrderBy(double price, const std::u16string& price_text, int qty, int side, bool ask) {
  if (side != kBuy && side != kSell) return 0;
  const std::u16string text = u"Are you sure to cancel " + SideWord(side) + u" order (price = " + price_text +
                              u" , qty = " + Utf16(std::to_string(qty)) + u") ?";
  if (!Confirmed(ask, kCancelTitle, text)) return 0;
  const OrdersByKey orders = CollectAt(*column_.Data(), price, side);
  int remaining = qty;
  int sent = 0;
  for (auto it = orders.rbegin(); it != orders.rend(); ++it) {
    if (remaining <= 0) break;
    const COrderItem& item = it->second;
    const COrderItem::Record& record = item.GetRecord();
    // The new quantity is counted from Qty, because the total includes what is already filled.
    // With Qty 10 and 6 left, taking off 2 gives a total of 8, of which 4 are left. An order whose
    // rest equals the remaining amount is cancelled outright.
    const bool done =
        record.LeavesQty > remaining ? AmendOrder(item, kAmendQty, record.Qty - remaining, 0) : CancelOrder(item);
    if (done) ++sent;
    remaining -= record.LeavesQty;
  }
  return sent;
}

int LadderOrderAmend::TogglePlacedOrder(double old_price, const std::u16string& old_text, double new_price,
                                        const std::u16string& new_text, int side, bool ask) {
  if (side != kBuy && side != kSell) return 0;
  const std::u16string text =
      u"Toggle " + SideWord(side) + u" order from price = " + old_text + u" to price = " + new_text + u" ?   ";
  if (!Confirmed(ask, kToggleTitle, text)) return 0;
  const OrdersByKey orders = CollectAt(*column_.Data(), old_price, side);
  int sent = 0;
  // Runs from the oldest order to the newest, so the amendments are sent in the order in which the
  // orders were entered.
  for (const auto& [key, item] : orders) {
    if (AmendOrder(item, kAmendPrice, 0, new_price)) ++sent;
  }
  return sent;
}

// Handles of another type are ignored. An error is thrown as a pointer, so only a handler for
// CAPIException* or a catch-all receives it.
void LadderOrderAmend::AmendOrderRsp(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>*) {
  if (!boost::dynamic_pointer_cast<CAPI_client_order_requestamendField>(handle)) return;
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
}

void LadderOrderAmend::CancelOrderRsp(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>*) {
  // Both cancel requests share this callback, so either handle type is accepted.
  if (!boost::dynamic_pointer_cast<CAPI_client_order_requestcancelField>(handle) &&
      !boost::dynamic_pointer_cast<CAPI_req_trigger_order_requestcancel>(handle)) {
    return;
  }
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
}
