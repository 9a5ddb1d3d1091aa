/*
 * Gathers the HKF and NHK exchange rates into one table and answers requests once it is complete.
 * The first request registers the HKF rates and asks for the account currencies, which decide the
 * NHK rates to register. Updates are made on a clone, so tables already handed out do not change.
 */
#include "torviapi/context/fx_rate_model.h"

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "base/bind.h"
#include "base/logging.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context/context_api.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/trade_push_records.h"

void FxRateModel::Request(int, const tracked_objects::Location&, const scoped_refptr<Reply>& reply) {
  // Kept even if answered at once below, so that later pushes reach this caller too.
  replies_.push_back(reply);
  if (current_) {
    if (current_->HasBeenReady()) reply->Run(current_);
    return;
  }
  if (requested_) return;
  requested_ = true;
  auto table = boost::make_shared<FxRateResult>();
  // Must match the number of HKF registrations below, or the table never counts as complete.
  table->SetHKFForexNumber(2);
  // Set before registering, because a push handler clones current_.
  current_ = table;
  RegisterForexRate("HKF", "CNY");
  RegisterForexRate("HKF", "USD");
  ContextAPI::Get()->RequestAccountCurrencyList(
      own_session().AsWeakPtr(), tracked_objects::Location("FxRateModel::Request", __FILE__, __LINE__),
      base::Bind(&FxRateModel::HandleAccountCurrencyList, base::Unretained(this)));
}

void FxRateModel::RegisterForexRate(const std::string& exchange, const std::string& currency) {
  ContextAPIDelegate::s_ptr->GetBroadcastManageInstance()->RegForexRatePush(
      currency, exchange, this,
      MakePushCallback(boost::bind(&FxRateModel::HandleForexRatePush, this, boost::placeholders::_1)));
}

void FxRateModel::HandleAccountCurrencyList(boost::shared_ptr<const std::vector<std::string>> currencies) {
  // The NHK count then stays unset, so ReplyAllIfReady runs no reply.
  if (!currencies || currencies->empty()) {
    LOG(ERROR) << "No account currencies: the NHK rates stay unknown";
    return;
  }
  // USD is the NHK base and has no rate of its own; every other currency is expected.
  int expected = 0;
  for (const std::string& currency : *currencies) expected += currency != "USD";
  auto table = current_->Clone();
  // Set before the registrations, so pushes are counted against the right total: HKD, CNY and USD
  // give 2.
  table->SetNHKForexNumber(expected);
  current_ = table;
  for (const std::string& currency : *currencies) {
    if (currency != "USD") RegisterForexRate("NHK", currency);
  }
  // A list of only USD expects no NHK push, so this call may be the one that completes the table.
  ReplyAllIfReady();
}

void FxRateModel::HandleForexRatePush(const boost::shared_ptr<BasePushRespond>& push) {
  auto table = current_->Clone();
  table->HandleForexRate(dynamic_cast<const tagFOREX_RATE_PUSH_RSP*>(push.get()));
  current_ = table;
  ReplyAllIfReady();
}

void FxRateModel::ReplyAllIfReady() {
  if (!current_->HasBeenReady()) return;
  for (const scoped_refptr<Reply>& reply : replies_) reply->Run(current_);
}
