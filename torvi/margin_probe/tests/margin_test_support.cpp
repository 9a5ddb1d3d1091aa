/*
 * Builds the inputs of the margin tests and plays the answering side of a sent handle. MakeSymbols
 * prepares the symbol database, PositionReply and Rate fill the records a server would send, and
 * Answer or AnswerError delivers a result through the handle. Both return 0 when the delivery
 * reports no error number.
 */
#include "margin_test_support.h"

#include <boost/make_shared.hpp>

#include "mfc/message_map.h"
#include "testbroker/seed_data.h"
#include "testsupport/handle_delivery_for_testing.h"
#include "torviapi/api_exception.h"

namespace margin_test {

BEGIN_MESSAGE_MAP(HostFrame, CFrameWndEx)
  ON_WM_CREATE()
END_MESSAGE_MAP()

int HostFrame::OnCreate(LPCREATESTRUCT create) {
  // Returning -1 from WM_CREATE makes the window's creation fail, so Create reports it to the
  // caller.
  if (CFrameWndEx::OnCreate(create) == -1) return -1;
  EnableDocking(CBRS_ALIGN_ANY);
  return 0;
}

std::unique_ptr<testsupport::SymbolDatabaseForTesting> MakeSymbols() {
  auto symbols = std::make_unique<testsupport::SymbolDatabaseForTesting>();
  auto option = symbols->Find("TCH300C4");
  // The added option takes everything but its symbol and currency from TCH300C4; without that
  // record the database is returned with no CNY option.
  if (option) {
    Put(option->Symbol, kCnyOption);
    Put(option->CCY, "CNY");
    symbols->Add(*option);
  }
  return symbols;
}

int Answer(const boost::shared_ptr<CAPITrait>& handle, _ReferenceNoType* reply) {
  // With a null reply the handle is delivered without a structure being set on it.
  if (reply != nullptr) handle->SetAPIStructPtr(reply);
  return testsupport::DeliverForTesting(handle).value_or(0);
}

int AnswerError(const boost::shared_ptr<CAPITrait>& handle, int error_number) {
  return testsupport::RefuseForTesting(handle, error_number).value_or(0);
}

client_position_queryvalue_rsp* PositionReply(const std::vector<Lot>& lots) {
  auto* reply = new client_position_queryvalue_rsp;
  reply->TotalItem = static_cast<int>(lots.size());
  // The extra element keeps the array from being empty when there are no lots, and the trailing ()
  // zeroes the fields the loop does not set.
  reply->Items = new client_position_queryvalue_rsp::_ItemDataStream[lots.size() + 1]();
  for (size_t i = 0; i < lots.size(); ++i) {
    auto& item = reply->Items[i];
    Put(item.Symbol, lots[i].symbol);
    Put(item.TradeDate, lots[i].trade_date);
    item.OfficeType = lots[i].office_type;
    item.BuySell = lots[i].buy_sell;
    item.Qty = lots[i].qty;
    item.Price = lots[i].price;
  }
  return reply;
}

boost::shared_ptr<tagFOREX_RATE_PUSH_RSP> Rate(const char* currency, double rate) {
  auto push = boost::make_shared<tagFOREX_RATE_PUSH_RSP>();
  push->BroadcastType = 35;
  Put(push->BroadcastSymbol, currency);
  Put(push->Exchange, "HKF");
  push->CurrencyRate = rate;
  return push;
}

}  // namespace margin_test
