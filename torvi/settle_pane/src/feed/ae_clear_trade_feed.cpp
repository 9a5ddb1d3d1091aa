/*
 * Turns list replies and pushes of clearing trades into row containers that both end in
 * m_UpdateHandler. A reply's rows travel in the closure handed back to the caller, while a push's
 * rows wait in a countdown until their symbols' price decimals are settled. The handler has to be
 * set before the first request or registration, since rows that find none are dropped. The
 * object's address marks everything it has outstanding, and m_pLife goes with the countdown to
 * tell it whether the object still exists.
 */
#include "settle_pane/ae_clear_trade_feed.h"

#include <ctime>
#include <string>
#include <vector>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "base/logging.h"
#include "common_api/broadcast_manage2.h"
#include "common_api/comm_data.h"
#include "common_api/module_exports.h"
#include "common_api/symbol_detail_countdown.h"
#include "common_api/symbol_detail_life.h"
#include "mfc/string_conversion.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "torviapi/replies/symbol_system_replies.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

constexpr std::int64_t kExchangeZoneOffset = 8 * 3600;

}  // namespace

CAEClearTradeFeed::CAEClearTradeFeed()
    : m_Sender([](const Handle& handle) { handle->Request(); }),
      m_Clock([] { return CCommData::GetInstance()->GetExchangeTime().GetTime(); }),
      m_pLife(boost::make_shared<CSymbolDetailLife>()) {}

// The life ends first, so that a detail or deadline arriving during the rest finds the object
// gone; then the look-ups under this address are removed, and the handler is cleared last.
CAEClearTradeFeed::~CAEClearTradeFeed() {
  m_pLife->End();
  CCommData::GetInstance()->RemoveGetSymbolDetailFinal(this);
  m_UpdateHandler.clear();
}

// Shifts the moment by eight hours and reads it as UTC, so the machine's own zone plays no part.
// 1706716800 is 16:00 UTC on 31 January 2024 and gives 1 February. On false the three outputs are
// left untouched.
bool CAEClearTradeFeed::ExchangeTradeDate(std::int64_t seconds, int* year, int* month, int* day) {
  const std::time_t local = static_cast<std::time_t>(seconds + kExchangeZoneOffset);
  std::tm fields{};
  if (gmtime_r(&local, &fields) == nullptr) return false;
  const int full_year = fields.tm_year + 1900;
  if (full_year < 1 || full_year > 9999) return false;
  *year = full_year;
  *month = fields.tm_mon + 1;
  *day = fields.tm_mday;
  return true;
}

void CAEClearTradeFeed::RequestClearingTrades() {
  int year = 0, month = 0, day = 0;
  const std::int64_t now = m_Clock ? m_Clock() : 0;
  if (!ExchangeTradeDate(now, &year, &month, &day)) {
    LOG(WARNING) << "clearing trades not asked for: the exchange time " << now << " has no calendar date";
    return;
  }
  auto handle = CAPI_symbol_clearingtrade_list::CreateInstance();
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CAEClearTradeFeed::OnClearingTradeListReply, this, _1, _2);
  handle->SetDate(year, month, day);
  if (m_Sender) m_Sender(handle);
}

void CAEClearTradeFeed::OnClearingTradeListReply(const Handle& handle, Closure* closure) {
  if (!handle) return;
  // Checked before the record is looked at, so an error reply never passes for an empty list.
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const tagSYMBOL_CLEARINGTRADE_LIST_RSP*>(handle->m_pAPIStruct);
  if (reply == nullptr) return;
  auto rows = boost::make_shared<CAEClearTradeContainer>();
  rows->FillFromList(reply);
  if (closure != nullptr) {
    *closure = [this, rows] {
      if (m_UpdateHandler) m_UpdateHandler(rows);
    };
  }
}

void CAEClearTradeFeed::RegisterClearingTradePush() {
  GetBroadcastManageInstance2()->RegSymbolClearingTrade(
      this, boost::bind(&CAEClearTradeFeed::OnClearingTradePush, this, _1, _2));
}

void CAEClearTradeFeed::OnClearingTradePush(const boost::shared_ptr<BasePushRespond>& push, Closure*) {
  const auto* record = dynamic_cast<const tagSYMBOL_CLEARINGTRADE_RSP*>(push.get());
  if (record == nullptr) return;
  auto rows = boost::make_shared<CAEClearTradeContainer>();
  rows->FillFromPush(record);
  // A push without rows ends here, whereas an empty list reply does reach the handler.
  if (rows->empty()) return;
  DeliverAfterSymbolDetails(rows);
}

// Starts one look-up for each row with a symbol, even when two rows share one, because each
// callback sets the price text of its own row. The callbacks and the delivery hold the rows by
// shared pointer, which keeps them alive while the countdown runs. Three rows of which one lacks a
// symbol make two look-ups, and all three are delivered together.
void CAEClearTradeFeed::DeliverAfterSymbolDetails(Rows rows) {
  if (!rows) return;
  std::vector<CSymbolDetailCountdown::LookUp> look_ups;
  look_ups.reserve(static_cast<std::size_t>(rows->CountRowsWithSymbol()));
  for (const auto& row : *rows) {
    if (row->m_strSymbol.IsEmpty()) continue;
    look_ups.push_back(
        {std::string(static_cast<LPSTR>(CW2A(row->m_strSymbol.GetString(), CP_THREAD_ACP))),
         [row](const CSymbolDetailCountdown::Detail& detail) { row->SetPriceText(detail.DecInPremium); }});
  }
  const Closure deliver = [this, rows] {
    if (m_UpdateHandler) m_UpdateHandler(rows);
  };
  CSymbolDetailCountdown::Start(this, look_ups, deliver, m_pLife, kSymbolDetailDeadline);
}
