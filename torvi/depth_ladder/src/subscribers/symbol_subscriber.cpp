/*
 * Keeps one symbol registered for depth, price and exchange status, and delivers its updates to
 * three callbacks. SetSymbol drops the old registrations, then registers at once from cached
 * details or waits for a requested reply. Depth and price are registered with an empty handler;
 * their records come in through UpdatePriceDepth and UpdatePriceInfo, while status has a handler
 * of its own. Each delivery step checks that the data still belongs to the held symbol, and copies
 * the callback under lock_ but runs it after release, so a callback may call back into this
 * object.
 */
#include "depth_ladder/symbol_subscriber.h"

#include <cmath>
#include <cstring>

#include <boost/bind/bind.hpp>
#include <boost/pointer_cast.hpp>

#include "common_api/broadcast_manage2.h"
#include "common_api/comm_data.h"
#include "common_api/price_depth_data.h"
#include "depth_ladder/depth_records.h"
#include "module/quote_request.h"
#include "torviapi/api_handles.h"
#include "torviapi/df_push_records.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "win32/code_page.h"

namespace {

std::string SubscriberField(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

// Fills the handler argument for depth and price registrations, whose records are not processed
// through the handler.
void DoNothing(const boost::shared_ptr<BasePushRespond>&, boost::function<void()>*) {}

// Copies the needed fields into owned values, so RegSymbol and the status binding do not depend on
// how long the details record lives.
CSymbolSubscriber::SymbolValues ValuesOf(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& details) {
  CSymbolSubscriber::SymbolValues values;
  values.symbol = SubscriberField(details.Symbol, sizeof(details.Symbol));
  values.decimals = details.DecInPremium;
  values.ticks_per_point = details.TicksPerPoint;
  values.tick_size = details.TickSize;
  values.ats_code = SubscriberField(details.ATSCode, sizeof(details.ATSCode));
  return values;
}

IBroadcastManage* Manager() { return IBroadcastManage2::Manager(); }

}  // namespace

CSymbolSubscriber::~CSymbolSubscriber() {
  std::lock_guard<std::mutex> hold(lock_);
  depth_callback_.clear();
  price_callback_.clear();
  status_callback_.clear();
  symbol_.clear();
}

void CSymbolSubscriber::SetSymbol(const std::string& symbol) {
  // Must come before the new symbol is stored: UnRegSymbol clears symbol_, and RegSymbol refuses
  // to act while an older registration stands.
  if (!GetSymbol().empty()) UnRegSymbol();
  {
    std::lock_guard<std::mutex> hold(lock_);
    symbol_ = symbol;
  }
  // Details already at hand allow registration right away. The lock has been released by now
  // because RegSymbol takes it again.
  if (const auto details = CCommData::GetInstance()->GetSymboldetailDB(symbol.c_str())) {
    RegSymbol(ValuesOf(*details));
    return;
  }
  auto request = CAPI_exchange_symboldetails_list_field::CreateInstance();
  // Copies at most one byte less than the field holds, so the last byte is left as the instance
  // was created.
  std::strncpy(request->GetData().Symbol, symbol.c_str(), sizeof(request->GetData().Symbol) - 1);
  request->m_pVistor = this;
  request->m_fnCallback =
      boost::bind(&CSymbolSubscriber::OnSymbolDetailsRsp, this, boost::placeholders::_1, boost::placeholders::_2);
  request->Request();
}

// Ignores a reply of another type or one without items. The details go to CCommData before
// registering, because the update methods look them up there and drop records for which none are
// found.
void CSymbolSubscriber::OnSymbolDetailsRsp(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>*) {
  const auto* reply = dynamic_cast<const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP*>(handle->m_pAPIStruct);
  if (reply == nullptr || reply->TotalItem < 1) return;
  CCommData::GetInstance()->AddSymbol(reply);
  RegSymbol(ValuesOf(*reply));
}

void CSymbolSubscriber::RegSymbol(const SymbolValues& values) {
  std::lock_guard<std::mutex> hold(lock_);
  // A reply for a symbol the pane has left registers nothing; neither does a second one.
  if (values.symbol != symbol_ || registered_call_ != DepthCall::kNone) return;
  const RegSymbolInfoWarp key(values.symbol, true);
  // Plain price depth is the default. An NHK symbol uses long depth instead, in its V2 form when
  // the depth type is 1.
  DepthCall call = DepthCall::kPriceDepth;
  if (std::strcmp(key.exchange(), "NHK") == 0) {
    call =
        CCommData::GetInstance()->GetPriceDepthType() == 1 ? DepthCall::kLongPriceDepthV2 : DepthCall::kLongPriceDepth;
  }
  const PushCallback nothing(&DoNothing);
  switch (call) {
    case DepthCall::kLongPriceDepthV2:
      Manager()->RegSymbolLongPriceDepthV2(key, this, nothing);
      break;
    case DepthCall::kLongPriceDepth:
      Manager()->RegSymbolLongPriceDepth(key, this, nothing);
      break;
    default:
      Manager()->RegSymbolPriceDepth(key, this, nothing);
      break;
  }
  Manager()->RegSymbolPriceInfoPrice(key, this, nothing);
  // The symbol is bound in so that DeliverExchangeStatus can tell whether a status was meant for a
  // symbol that has since been left.
  Manager()->RegSymbolExchangeStatus(
      this, boost::bind(&CSymbolSubscriber::OnExchangeStatusPush, this, boost::placeholders::_1,
                        boost::placeholders::_2, values.symbol, values.ats_code));
  // Remembers what was registered, and by which call, because UnRegSymbol has to undo exactly
  // that.
  registered_symbol_ = values.symbol;
  registered_call_ = call;
}

// Mirrors RegSymbol: the depth call is undone by its own counterpart, then price and status. If
// details are still pending there is nothing to undo, but clearing symbol_ makes RegSymbol turn
// the late reply away.
void CSymbolSubscriber::UnRegSymbol() {
  std::lock_guard<std::mutex> hold(lock_);
  if (symbol_.empty()) return;
  if (registered_call_ != DepthCall::kNone) {
    const RegSymbolInfoWarp key(registered_symbol_, true);
    switch (registered_call_) {
      case DepthCall::kLongPriceDepthV2:
        Manager()->UnRegSymbolLongPriceDepthV2(key, this);
        break;
      case DepthCall::kLongPriceDepth:
        Manager()->UnRegSymbolLongPriceDepth(key, this);
        break;
      default:
        Manager()->UnRegSymbolPriceDepth(key, this);
        break;
    }
    Manager()->UnRegSymbolPriceInfoPrice(key, this);
    Manager()->UnRegSymbolExchangeStatus(this);
  }
  registered_symbol_.clear();
  registered_call_ = DepthCall::kNone;
  symbol_.clear();
}

CSymbolSubscriber::DepthCall CSymbolSubscriber::GetRegisteredDepthCall() const {
  std::lock_guard<std::mutex> hold(lock_);
  return registered_call_;
}

std::string CSymbolSubscriber::GetSymbol() const {
  std::lock_guard<std::mutex> hold(lock_);
  return symbol_;
}

CStringW CSymbolSubscriber::GetSymbolText() const {
  return CStringW(win32::MultiByteToWide(GetSymbol(), CP_ACP).c_str());
}

void CSymbolSubscriber::SetDetailCallback(DepthCallback callback) {
  std::lock_guard<std::mutex> hold(lock_);
  depth_callback_ = std::move(callback);
}

void CSymbolSubscriber::SetUpdateCallback(PriceCallback callback) {
  std::lock_guard<std::mutex> hold(lock_);
  price_callback_ = std::move(callback);
}

void CSymbolSubscriber::SetStatusCallback(StatusCallback callback) {
  std::lock_guard<std::mutex> hold(lock_);
  status_callback_ = std::move(callback);
}

// The push serves only as a signal; the text itself is looked up by ats_code. Delivery is left in
// out for the caller, with symbol and text stored as copies.
void CSymbolSubscriber::OnExchangeStatusPush(const boost::shared_ptr<BasePushRespond>& push,
                                             boost::function<void()>* out, const std::string& symbol,
                                             const std::string& ats_code) {
  if (!push || out == nullptr) return;
  const CStringW text = CCommData::GetInstance()->GetExchangeStatusData().GetExchangeStatus(ats_code.c_str());
  *out = boost::bind(&CSymbolSubscriber::DeliverExchangeStatus, this, symbol, text);
}

void CSymbolSubscriber::DeliverExchangeStatus(const std::string& symbol, const CStringW& text) {
  StatusCallback callback;
  {
    std::lock_guard<std::mutex> hold(lock_);
    // The symbol may have changed between the push and this call, and a status for the old one is
    // dropped.
    if (symbol_ != symbol) return;
    callback = status_callback_;
  }
  if (callback) callback(text);
}

void CSymbolSubscriber::RequestQuote(int qty) {
  const std::string symbol = GetSymbol();
  if (symbol.empty()) return;
  depth_ladder::SendQuoteRequest(this, symbol, qty);
}

// Takes the price format from the details of the record's own symbol, not the held one. A record
// for another symbol is therefore built correctly and then dropped in DeliverPriceDepth.
void CSymbolSubscriber::UpdatePriceDepth(const boost::shared_ptr<tagSYMBOL_PRICEDEPTH_RSP>& record) {
  if (!record) return;
  const std::string symbol = SubscriberField(record->BroadcastSymbol, sizeof(record->BroadcastSymbol));
  const auto details = CCommData::GetInstance()->GetSymboldetailDB(symbol.c_str());
  if (!details) return;
  auto data = boost::shared_ptr<CPriceDepth_Data>(new CPriceDepth_Data);
  data->SetDecimals(details->DecInPremium);
  data->SetTicksPerPoint(details->TicksPerPoint);
  data->SetPriceStep(details->TickSize);
  data->SetDepth(record.get());
  DeliverPriceDepth(data);
}

void CSymbolSubscriber::DeliverPriceDepth(const boost::shared_ptr<CPriceDepth_Data>& data) {
  DepthCallback callback;
  {
    std::lock_guard<std::mutex> hold(lock_);
    // The code in the data is wide text, so the held symbol is converted through the system ANSI
    // code page before comparing.
    if (CStringW(win32::MultiByteToWide(symbol_, CP_ACP).c_str()) != data->code) return;
    callback = depth_callback_;
  }
  if (callback) callback(data);
}

// Looks up the format by the held symbol. The record's own symbol is stored by UpdateByPricePush
// and compared in DeliverPriceInfo, so a record for another symbol is not delivered.
void CSymbolSubscriber::UpdatePriceInfo(const boost::shared_ptr<tagSYMBOL_PRICEINFO_PRICE_RSP>& record) {
  if (!record) return;
  const std::string symbol = GetSymbol();
  const auto details = CCommData::GetInstance()->GetSymboldetailDB(symbol.c_str());
  if (!details) return;
  auto info = boost::shared_ptr<CPriceInfo>(new CPriceInfo);
  info->SetStatusText(CCommData::GetInstance()->GetExchangeStatusData().GetExchangeStatus(details->ATSCode));
  info->SetDecimals(details->DecInPremium);
  info->SetTicksPerPoint(details->TicksPerPoint);
  // Comes after the decimals and ticks are set, because this call formats all the texts
  // immediately.
  info->UpdateByPricePush(*record);
  DeliverPriceInfo(info);
}

void CSymbolSubscriber::DeliverPriceInfo(const boost::shared_ptr<CPriceInfo>& info) {
  PriceCallback callback;
  {
    std::lock_guard<std::mutex> hold(lock_);
    if (symbol_ != info->GetSymbol()) return;
    callback = price_callback_;
  }
  if (callback) callback(info);
}
