#include "depth_ladder/ladder_order_entry.h"

#include <cfloat>
#include <cstdlib>
#include <cstring>
#include <string>

#include <boost/pointer_cast.hpp>

#include "base/logging.h"
#include "common_api/comm_data.h"
#include "depth_ladder/ladder_market_data.h"
#include "depth_ladder/ladder_price_column.h"
#include "ladder/ladder_record_fields.h"
#include "order_ticket/price_text.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "win32/code_page.h"

namespace {

constexpr char16_t kComment[] = u"torvi";

template <size_t N>
bool CopyField(char (&field)[N], const std::string& text, const char* name) {
  return depth_ladder::CopyRecordField(field, text, name, "The ladder refused an order");
}

template <size_t N>
void CopyWide(char16_t (&field)[N], const char16_t* text) {
  size_t i = 0;
  for (; text[i] != 0 && i + 1 < N; ++i) field[i] = text[i];
  field[i] = 0;
}

std::u16string EntryWide(const std::string& text) { return win32::MultiByteToWide(text, CP_ACP); }

int ParseLeadingInt(const std::u16string& text) {
  std::string narrow;
  for (char16_t c : text) narrow.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  size_t start = narrow.find_first_not_of(" \t");
  if (start == std::string::npos) return 0;
  return std::atoi(narrow.c_str() + start);
}

// The fields both kinds of order share.
template <class Record>
bool FillCommon(const LadderOrderContext& context, Record& record, int side, int qty, int ov) {
  CCommData* data = CCommData::GetInstance();
  const std::string& account = data->GetCurAccountID();
  const std::string user(data->GetUserLogin().AccountID,
                         strnlen(data->GetUserLogin().AccountID, sizeof(data->GetUserLogin().AccountID)));
  if (!CopyField(record.AccountID, account, "account") || !CopyField(record.Symbol, context.symbol, "symbol") ||
      !CopyField(record.RequestBy, user, "user ID")) {
    return false;
  }
  record.BuySell = side;
  record.Status = 1;
  record.Qty = qty;
  std::strcpy(record.Exchange, context.hkf ? "HKF" : "NHK");
  CopyWide(record.Comment, kComment);
  record.FIFO = 1;
  record.From = 1;
  record.ClientInfo = data->GetClientInfoType(EntryWide(context.symbol).c_str(), EntryWide(account).c_str());
  record.OI = 2;
  record.OV = ov;
  const std::string expiry = LadderOrderEntry::GetOrderRequestExpiryDate(context.symbol, ov);
  std::strncpy(record.ExpiryDate, expiry.c_str(), sizeof(record.ExpiryDate) - 1);
  record.OpenClose = 1;
  record.Warning = 0;
  const auto details = data->GetSymboldetailDB(context.symbol.c_str());
  record.T_Plus_1 = details && std::strcmp(details->Exchange, "HKF") == 0 && context.t_plus_1 != 0 ? 1 : 0;
  record.CoverQty = 0;
  return true;
}

bool CheckContext(const LadderOrderContext& context) {
  if (context.symbol.empty()) return false;
  if (!context.has_details) {
    LOG(WARNING) << "The ladder refused an order of " << context.symbol << ": the symbol has no details";
    return false;
  }
  return true;
}

}  // namespace

std::string LadderOrderEntry::PriceText(double price) {
  if (price == DBL_MAX) return std::string();
  return win32::WideToMultiByte(FormatPriceText(price, DecimalCount(price), false, false), CP_ACP);
}

std::string LadderOrderEntry::GetOrderRequestExpiryDate(const std::string& symbol, int ov) {
  if (ov < 1 || ov > 3) return std::string();
  const auto details = CCommData::GetInstance()->GetSymboldetailDB(symbol.c_str());
  if (!details) return std::string();
  std::string date;
  CCommData::GetInstance()->GetTradeDate(
      std::string(details->Exchange, strnlen(details->Exchange, sizeof(details->Exchange))), date);
  return date;
}

double LadderOrderEntry::BasePrice(double price, int base) const {
  switch (base) {
    case kBestBid:
      return column_.BestBid().load();
    case kBestAsk:
      return column_.BestAsk().load();
    case kLastPrice:
      return market_.GetLast();
    default:
      return price;
  }
}

double LadderOrderEntry::MovePriceByRows(double price, int side, int base, int toler) const {
  const double start = BasePrice(price, base);
  if (toler == 0) return start;
  return column_.GetTolerPrice(start, toler, side);
}

bool LadderOrderEntry::PrepareOrderRequestField(const LadderOrderContext& context,
                                                tagCLIENT_ORDER_REQUESTCREATE& record, int side, int qty,
                                                double price) const {
  record = tagCLIENT_ORDER_REQUESTCREATE();
  if (!CheckContext(context) || !FillCommon(context, record, side, qty, 3)) return false;
  record.SettlePosition = 0;
  return CopyField(record.Price, PriceText(price), "price");
}

bool LadderOrderEntry::PrepareLimitOrderRequestField(const LadderOrderContext& context,
                                                     tagCLIENT_ORDER_REQUESTCREATE& record, int side, int qty,
                                                     double price, int base, int toler, bool fak) const {
  record = tagCLIENT_ORDER_REQUESTCREATE();
  const int ov = fak && context.hkf ? 1 : 3;
  if (!CheckContext(context) || !FillCommon(context, record, side, qty, ov)) return false;
  record.SettlePosition = 0;
  return CopyField(record.Price, PriceText(MovePriceByRows(price, side, base, toler)), "price");
}

bool LadderOrderEntry::PrepareTriggerOrderRequestField(const LadderOrderContext& context,
                                                       tagTRIGGER_ORDER_REQUESTCREATE& record, int side, int type,
                                                       int qty, double price, int base, int toler, bool fak) const {
  record = tagTRIGGER_ORDER_REQUESTCREATE();
  const int ov = fak && context.hkf ? 1 : 3;
  if (!CheckContext(context) || !FillCommon(context, record, side, qty, ov)) return false;
  if (type == kBullBear) {
    record.TriggerType = 14;
    return CopyField(record.Price, PriceText(price), "price") &&
           CopyField(record.TriggerTolerGain, PriceText(context.settings.BullBearStopGain), "stop gain") &&
           CopyField(record.TriggerTolerLoss, PriceText(context.settings.BullBearStopLoss), "stop loss") &&
           CopyField(record.TriggerToler, PriceText(context.settings.BullBearLossGain), "loss gain");
  }
  record.TriggerType = 11;
  const double trigger = BasePrice(price, base);
  return CopyField(record.TriggerPrice, PriceText(trigger), "trigger price") &&
         CopyField(record.Price, PriceText(toler == 0 ? trigger : column_.GetTolerPrice(trigger, toler, side)),
                   "price");
}

bool LadderOrderEntry::SendLimitOrderAt(const LadderOrderContext& context, int side, int qty, double price) {
  tagCLIENT_ORDER_REQUESTCREATE record;
  if (!PrepareOrderRequestField(context, record, side, qty, price)) return false;
  if (context.confirm != 0 && !(confirm_order && confirm_order(&record))) return false;
  SendOrder(record);
  return true;
}

bool LadderOrderEntry::CallSendOrder(const LadderOrderContext& context, double price, int side, int base, int qty,
                                     int toler, bool fak) {
  tagCLIENT_ORDER_REQUESTCREATE record;
  if (!PrepareLimitOrderRequestField(context, record, side, qty, price, base, toler, fak)) return false;
  if (context.confirm != 0 && !(confirm_order && confirm_order(&record))) return false;
  SendOrder(record);
  return true;
}

bool LadderOrderEntry::CallTriggerOrder(const LadderOrderContext& context, double price, int side, int type, int base,
                                        int qty, int toler, bool fak) {
  tagTRIGGER_ORDER_REQUESTCREATE record;
  if (!PrepareTriggerOrderRequestField(context, record, side, type, qty, price, base, toler, fak)) return false;
  if (context.confirm != 0 && !(confirm_trigger_order && confirm_trigger_order(&record))) return false;
  SendTriggerOrder(record);
  return true;
}

bool LadderOrderEntry::MarketBuy(const LadderOrderContext& context, int qty) {
  return CallSendOrder(context, 0, 1, kBestAsk, qty, context.settings.MarketBuyToler, false);
}

bool LadderOrderEntry::MarketSell(const LadderOrderContext& context, int qty) {
  return CallSendOrder(context, 0, 2, kBestBid, qty, context.settings.MarketSellToler, false);
}

bool LadderOrderEntry::MarketCloseAll(const LadderOrderContext& context, int qty, const std::u16string& position_text,
                                      const std::u16string& label) {
  if (position_text.empty()) return false;
  std::u16string rest = position_text;
  if (!label.empty()) {
    for (size_t at = rest.find(label); at != std::u16string::npos; at = rest.find(label)) rest.erase(at, label.size());
  }
  const int position = ParseLeadingInt(rest);
  if (position > 0) return CallSendOrder(context, 0, 2, kBestBid, qty, context.settings.MarketCloseAllToler, true);
  if (position < 0) return CallSendOrder(context, 0, 1, kBestAsk, qty, context.settings.MarketCloseAllToler, true);
  return false;
}

void LadderOrderEntry::SendOrder(const tagCLIENT_ORDER_REQUESTCREATE& record) {
  auto request = CAPI_client_order_requestcreate_field::CreateInstance(record);
  request->m_pVistor = visitor;
  request->m_fnCallback = &LadderOrderEntry::client_order_requestcreate_RSP;
  request->Request();
}

void LadderOrderEntry::SendTriggerOrder(const tagTRIGGER_ORDER_REQUESTCREATE& record) {
  auto request = CAPI_trigger_order_requestcreateField::CreateInstance(record);
  request->m_pVistor = visitor;
  request->m_fnCallback = &LadderOrderEntry::trigger_order_requestcreate_RSP;
  request->Request();
}

void LadderOrderEntry::client_order_requestcreate_RSP(const boost::shared_ptr<CAPITrait>& handle,
                                                      boost::function<void()>*) {
  if (!boost::dynamic_pointer_cast<CAPI_client_order_requestcreate_field>(handle)) return;
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
}

void LadderOrderEntry::trigger_order_requestcreate_RSP(const boost::shared_ptr<CAPITrait>& handle,
                                                       boost::function<void()>*) {
  if (!boost::dynamic_pointer_cast<CAPI_trigger_order_requestcreateField>(handle)) return;
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
}
