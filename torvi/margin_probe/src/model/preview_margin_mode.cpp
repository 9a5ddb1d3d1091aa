/*
 * Previews the margin of the checked orders, starting with PreviewPortFolio, which subscribes to
 * the exchange rates and waits for OnForexRatePush to collect them. ReqPreviewPortFolio then packs
 * one request for each margin account type it needs, and OnPreviewPortFolioReply adds the answers
 * up in HKD until none is pending. The rates and totals of a preview travel in shared pointers
 * bound into its callbacks, not in members, so two previews do not mix their sums. Work for the UI
 * thread is left in a closure that tests Life before it touches the model.
 */
#include "margin_probe/preview_margin_mode.h"

#include <cstring>
#include <new>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "base/logging.h"
#include "common_api/broadcast_manage2.h"
#include "common_api/comm_data.h"
#include "common_api/module_exports.h"
#include "common_api/symbol_detail_from_db_provider.h"
#include "model/preview_margin_mode_state.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handle_record.h"
#include "torviapi/api_handles.h"
#include "torviapi/context/symbol_detail.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/replies/order_request_replies.h"
#include "torviapi/trade_push_records.h"
#include "ui/widget_module.h"
#include "ui/widgets/format_double_string.h"

using boost::placeholders::_1;
using boost::placeholders::_2;
using margin_probe::Narrow;

namespace {

constexpr const char* kRateExchange = "HKF";
// The length of this list is also the number of rates a preview waits for, so a currency added
// here holds every preview back until its rate arrives.
constexpr const char* kRateCurrencies[] = {"CNY", "USD"};

// An unknown type gives an empty code, for which ConvertToHKD is meant to find no rate and leave
// the amount as it is.
const char* CurrencyOfMarginType(int type) {
  switch (type) {
    case 0:
    case 1:
      return "HKD";
    case 2:
      return "USD";
    case 3:
    case 4:
      return "CNY";
    default:
      return "";
  }
}

CString AmountText(double amount) { return CString(FormatDoubleString(amount, 2, true, true).c_str()); }

using Result = boost::shared_ptr<CPreviewMarginMode::PreviewPortFolioResult>;

// Runs once for each answer and delivers only on the last. With types 1 and 4 pending, a margin of
// 1000 HKD and then one of 500 CNY at a rate of 1.1 add up to 1550, shown after the second answer.
void OnPreviewPortFolioReply(
    const boost::shared_ptr<CAPITrait>& handle, CString account, Result result,
    boost::function<void(CString, korvane_common::MarketMarginAccountType, CString, CString, boost::function<void()>*)>
        deliver,
    boost::function<void()>* closure) {
  if (!handle) return;
  if (handle->m_pRspError != nullptr) {
    // The preview ends here: its result texts are emptied, and the main frame shows the error.
    if (!result->ended) {
      // Set before delivering, so that a second error answer does not empty the texts again; it
      // still throws below.
      result->ended = true;
      deliver(account, result->market, CString(), CString(), closure);
    }
    // The exception is thrown as a pointer, so a handler has to catch CAPIException*. The closure
    // is filled before this, as nothing after the throw runs.
    throw new CAPIException(handle->m_pRspError->ErrNo);
  }
  const auto* reply = dynamic_cast<const tagCLIENT_TRADE_PREVIEWPORTFOLIO_RSP*>(handle->m_pAPIStruct);
  if (reply == nullptr || result->ended || result->pending.empty()) return;
  // The list serves as a count: the type removed need not be the one answered.
  result->pending.pop_back();
  result->margin += result->ConvertToHKD(reply->ClientMargin, reply->MarginAccountType);
  result->options += result->ConvertToHKD(reply->TransactionAmount, reply->MarginAccountType);
  // Assigned, not added: the total of type 0, which is asked for in a single request, comes ready
  // from the answer.
  result->max_margin = reply->EqtHKD_MaxMargin;
  if (!result->pending.empty()) return;
  // Type 0 shows that total without conversion; the other types show the converted sum.
  const CString margin = AmountText(reply->MarginAccountType == 0 ? result->max_margin : result->margin);
  const CString options = AmountText(result->options);
  const auto market = reply->MarginAccountType == 1 || reply->MarginAccountType == 4
                          ? korvane_common::MARKET_HK_STOCK_OPTIONS
                          : korvane_common::MARKET_HK_FUTURES;
  deliver(account, market, margin, options, closure);
}

}  // namespace

// Multiplies by the rate of the type's currency: 500 of type 3 at a CNY rate of 1.1 gives 550.
// Without a list or a matching rate the amount comes back unchanged.
double CPreviewMarginMode::PreviewPortFolioResult::ConvertToHKD(double amount, int type) const {
  if (!rates) return amount;
  const std::string currency = CurrencyOfMarginType(type);
  for (const auto& [code, rate] : *rates) {
    if (code == currency) return amount * rate;
  }
  return amount;
}

CPreviewMarginMode::CPreviewMarginMode()
    : m_Sender([](const Handle& handle) { handle->Request(); }),
      m_UiRunner([](Closure closure) { WidgetModule::SendFuncToMainThread(closure); }),
      m_pLife(boost::make_shared<Life>()) {}

CPreviewMarginMode::~CPreviewMarginMode() {
  // Cleared first: closures still queued share this Life and return without using the deleted
  // model.
  m_pLife->alive = false;
  CCommData::GetInstance()->RemoveGetSymbolDetailFinal(this);
  // Every preview subscribed the rates anew: all of the object's subscriptions go.
  if (ContextAPIDelegate::s_ptr != nullptr) {
    for (const char* currency : kRateCurrencies) {
      GetBroadcastManageInstance2()->UnRegForexRatePush(currency, kRateExchange, this);
    }
    GetBroadcastManageInstance2()->UnregisterVistorBroadcast(this);
  }
}

// Gives the margin account type of an HKF symbol, or -1 when it has none. A CNY future gives 3,
// another CNY product that is no index option gives 4, and a USD index option gives -1.
int CPreviewMarginMode::MarginTypeOfSymbol(const CString& symbol) {
  if (symbol.IsEmpty()) return -1;
  const auto detail = SymbolDetailFromDBProvider::CreateInstance()->GetSymbolDetail(Narrow(symbol));
  if (!detail || detail->exchange() != kRateExchange) return -1;
  const bool future_or_index = detail->IsFuture() || detail->IsIndexOption();
  if (detail->currency() == "HKD") return future_or_index ? 0 : 1;
  if (detail->currency() == "CNY") return future_or_index ? 3 : 4;
  if (detail->currency() == "USD") return detail->IsFuture() ? 2 : -1;
  return -1;
}

bool CPreviewMarginMode::IsOrderOfMarginType(const CString& symbol, int type) {
  const int own = MarginTypeOfSymbol(symbol);
  // The test for a negative value keeps an unknown symbol from matching a type of -1.
  return own >= 0 && own == type;
}

void CPreviewMarginMode::PreviewPortFolio(const CString& account, MarketMarginAccountType market, const Orders& rows) {
  if (account.IsEmpty()) return;
  if (account.GetLength() > kMaxAccountLength) {
    LOG(WARNING) << "margin preview not sent: the account ID is longer than " << kMaxAccountLength << " characters";
    return;
  }
  Orders selected;
  // The last row is left out even when checked: of three rows, only the first two are looked at.
  // Writing i + 1 also keeps an empty list from wrapping below zero.
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    if (rows[i] && rows[i]->IsChecked()) selected.push_back(rows[i]);
  }
  if (selected.empty()) return;
  // Each call has its own list, bound into both subscriptions, so its rates are counted apart from
  // an earlier preview's.
  auto rates = boost::make_shared<FxRates>();
  const size_t expected = std::size(kRateCurrencies);
  for (const char* currency : kRateCurrencies) {
    GetBroadcastManageInstance2()->RegForexRatePush(
        currency, kRateExchange, this,
        boost::bind(&CPreviewMarginMode::OnForexRatePush, this, _1, account, market, selected, expected, rates, _2));
  }
}

void CPreviewMarginMode::OnForexRatePush(const boost::shared_ptr<BasePushRespond>& push, CString account,
                                         MarketMarginAccountType market, Orders rows, size_t expected,
                                         boost::shared_ptr<FxRates> rates, Closure* closure) {
  const auto* record = dynamic_cast<const tagFOREX_RATE_PUSH_RSP*>(push.get());
  // A full list ignores further pushes; otherwise every later rate change would send the preview
  // again.
  if (record == nullptr || rates->size() >= expected) return;
  const std::string currency(record->BroadcastSymbol,
                             strnlen(record->BroadcastSymbol, sizeof(record->BroadcastSymbol)));
  bool found = false;
  // A repeated currency replaces its rate without adding to the count: two CNY pushes leave the
  // size at 1, still waiting for USD.
  for (auto& [code, rate] : *rates) {
    if (code == currency) {
      rate = record->CurrencyRate;
      found = true;
      break;
    }
  }
  if (!found) rates->emplace_back(currency, record->CurrencyRate);
  if (rates->size() < expected || closure == nullptr) return;
  // The orders are read where they are edited, on the UI thread.
  const boost::shared_ptr<Life> life = m_pLife;
  *closure = [this, life, rates, market, rows, account] {
    if (life->alive) ReqPreviewPortFolio(rates, market, rows, account);
  };
}

void CPreviewMarginMode::ReqPreviewPortFolio(boost::shared_ptr<FxRates> rates, MarketMarginAccountType market,
                                             const Orders& rows, const CString& account) {
  // Futures send all rows in one request of type 0. Stock options are split into types 1 and 4; a
  // row of neither type is left out, and a type without rows sends no request.
  std::vector<std::pair<int, Orders>> requests;
  if (market == korvane_common::MARKET_HK_FUTURES) {
    requests.emplace_back(0, rows);
  } else if (market == korvane_common::MARKET_HK_STOCK_OPTIONS) {
    for (int type : {1, 4}) {
      Orders of_type;
      for (const Order& row : rows) {
        if (IsOrderOfMarginType(row->GetSymbol(), type)) of_type.push_back(row);
      }
      if (!of_type.empty()) requests.emplace_back(type, std::move(of_type));
    }
  }
  if (requests.empty()) return;

  auto result = boost::make_shared<PreviewPortFolioResult>(rates, market);
  std::vector<Handle> handles;
  for (const auto& [type, orders] : requests) {
    auto handle = CAPI_client_trade_previewportfolio::CreateInstance();
    client_trade_previewportfolio_field& record = handle->GetData();
    std::strncpy(record.AccountID, Narrow(account).c_str(), sizeof(record.AccountID) - 1);
    record.MarginAccountType = type;
    auto* packed = static_cast<client_trade_previewportfolio_row*>(
        AllocateHandleRows(orders.size() * sizeof(client_trade_previewportfolio_row)));
    if (packed == nullptr) throw std::bad_alloc();
    // The allocated memory is raw, so each row is constructed before PackPreviewRow fills it.
    for (size_t i = 0; i < orders.size(); ++i) new (&packed[i]) client_trade_previewportfolio_row();
    record.Rows = packed;
    record.RowCount = static_cast<int>(orders.size());
    for (size_t i = 0; i < orders.size(); ++i) {
      // Sending starts only after this loop, so a failure in the second type's rows also drops the
      // first type's finished request.
      if (!orders[i]->PackPreviewRow(&packed[i])) {
        // A text the request cannot hold whole is never sent cut: the preview shows nothing.
        LOG(WARNING) << "margin preview not sent: an order's symbol or price is too long for the request";
        DeliverPreview(account, market, CString(), CString(), nullptr);
        return;
      }
    }
    const boost::shared_ptr<Life> life = m_pLife;
    handle->m_pVistor = this;
    // Every request's callback shares the same result, which keeps the running sums alive until
    // the answers are in.
    handle->m_fnCallback = boost::bind(
        &OnPreviewPortFolioReply, _1, account, result,
        boost::function<void(CString, MarketMarginAccountType, CString, CString, Closure*)>(
            [this, life](CString id, MarketMarginAccountType shown, CString margin, CString options, Closure* out) {
              if (out == nullptr) return;
              *out = [this, life, id, shown, margin, options] {
                if (life->alive) DeliverPreview(id, shown, margin, options, nullptr);
              };
            }),
        _2);
    handles.push_back(handle);
    result->pending.push_back(type);
  }
  // Every request is counted before the first can be answered.
  for (const Handle& handle : handles) {
    if (m_Sender) m_Sender(handle);
  }
}

// Calls the handler directly, so it has to run on the UI thread; the reply path gets here through
// its closure.
void CPreviewMarginMode::DeliverPreview(const CString& account, MarketMarginAccountType market, const CString& margin,
                                        const CString& options, Closure*) {
  if (m_fnPreviewResult) m_fnPreviewResult(account, market, margin, options);
}
