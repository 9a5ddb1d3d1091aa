/*
 * Holds the broker's shared state and joins the model to the connected sessions. Model calls hand
 * back order events, which PublishOrderEvents passes to the trade sessions, while moved quotes and
 * exchange states go to the data feed sessions. With a state folder set, the constructor reloads
 * the devices and the book from it, and KeepDevices and KeepBook write them out again; without
 * one, both do nothing. Sessions are held as plain pointers, so each has to be detached before it
 * is destroyed.
 */
#include "testbroker/broker_context.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "base/logging.h"
#include "testbroker/book_file.h"
#include "testbroker/device_file.h"
#include "testbroker/state_file.h"

#include "testbroker/cash_voucher_book.h"
#include "testbroker/data_feed_session.h"
#include "testbroker/report_desk.h"
#include "testbroker/trade_session.h"
#include "testbroker/upgrade_catalogue.h"

namespace testbroker {

// Throws std::runtime_error when the state folder cannot be made or a load from it fails, so no
// context exists on half-read state.
BrokerContext::BrokerContext(const SeedData& seed, const BrokerOptions& options)
    : seed_(seed),
      options_(options),
      model_(seed, options.random_seed, options.hold_amendments),
      faults_(options),
      reports_(std::make_unique<ReportDesk>()),
      cash_vouchers_(std::make_unique<CashVoucherBook>(seed.cash_vouchers)),
      upgrade_(std::make_unique<UpgradeCatalogue>(options)) {
  stock_holdings_ = seed.stock_holdings;
  cover_calls_ = seed.cover_calls;
  push_rates_on_registration_ = options.push_rates_on_registration;
  strategy_positions_ = seed.strategy_positions;
  if (options.state_folder.empty()) return;
  std::error_code failure;
  std::filesystem::create_directories(options.state_folder, failure);
  if (failure) {
    throw std::runtime_error("cannot make the state folder " + options.state_folder + ": " + failure.message());
  }
  std::string error;
  if (!LoadDeviceFile(DeviceFilePath(options.state_folder), &seed_, &error)) throw std::runtime_error(error);
  KeptBook book;
  // The book starts out as the model's present state, so whatever the load leaves alone goes back
  // through TakeBack unchanged.
  book.model = model_.Keep();
  if (!LoadBookFile(BookFilePath(options.state_folder), &book, &error)) throw std::runtime_error(error);
  model_.TakeBack(book.model);
  credit_holds_ = std::move(book.credit_holds);
  for (auto& [login, choices] : book.order_display) order_display_[login] = std::move(choices);
  // Taken after the restore, so the first KeepBook writes only if something has changed since.
  kept_book_ = BookTextNow();
}

// Defaulted here, where the types the unique_ptr members own are complete, as deleting them
// requires.
BrokerContext::~BrokerContext() = default;

void BrokerContext::KeepDevices() {
  if (options_.state_folder.empty()) return;
  std::string error;
  if (!WriteDeviceFile(DeviceFilePath(options_.state_folder), seed_, &error)) {
    LOG(ERROR) << "the registered devices are not kept: " << error;
  }
}

void BrokerContext::KeepBook() {
  if (options_.state_folder.empty()) return;
  std::string text = BookTextNow();
  if (text == kept_book_) return;
  std::string error;
  if (!ReplaceStateFile(BookFilePath(options_.state_folder), text, &error)) {
    LOG(ERROR) << "the book is not kept: " << error;
    return;
  }
  // Set only after a successful write: after a failure the texts still differ, so the next
  // KeepBook tries again.
  kept_book_ = std::move(text);
}

std::string BrokerContext::BookTextNow() const {
  KeptBook book;
  book.model = model_.Keep();
  book.credit_holds = credit_holds_;
  for (const auto& [login, choices] : order_display_) {
    // A login with no choices is left out, so an emptied entry gives the same text as one never
    // made and causes no write.
    if (!choices.empty()) book.order_display[login] = choices;
  }
  return BookText(book);
}

void BrokerContext::AdmitSessionCode(const std::string& code, const std::string& login) {
  admitted_codes_[code] = login;
}

void BrokerContext::RevokeSessionCode(const std::string& code) { admitted_codes_.erase(code); }

bool BrokerContext::IsAdmitted(const std::string& code) const {
  return !code.empty() && admitted_codes_.count(code) != 0;
}

std::string BrokerContext::LoginOf(const std::string& code) const {
  const auto found = admitted_codes_.find(code);
  return found == admitted_codes_.end() ? std::string() : found->second;
}

void BrokerContext::Attach(TradeSession* session) { trade_sessions_.insert(session); }
void BrokerContext::Detach(TradeSession* session) {
  trade_sessions_.erase(session);
  // Held lists and answers are keyed to the session, so they have to let go of it together with
  // the set.
  held_order_lists_.Forget(session);
  held_answers_.Forget(session);
}
void BrokerContext::Attach(DataFeedSession* session) { data_feed_sessions_.insert(session); }
void BrokerContext::Detach(DataFeedSession* session) { data_feed_sessions_.erase(session); }

void BrokerContext::PublishOrderEvents(const std::vector<OrderEvent>& events) {
  for (const OrderEvent& event : events) {
    for (TradeSession* session : trade_sessions_) session->DeliverOrderEvent(event);
  }
}

void BrokerContext::StepPrices() {
  std::vector<OrderEvent> fills;
  const std::vector<std::size_t> moved = model_.StepPrices(&fills);
  for (std::size_t index : moved) {
    const Quote& quote = model_.prices().quotes()[index];
    for (DataFeedSession* session : data_feed_sessions_) session->DeliverQuote(quote);
  }
  // Fills go out after the quotes that caused them, and the book is written only on a step that
  // filled something.
  PublishOrderEvents(fills);
  if (!fills.empty()) KeepBook();
  reports_->Step();
}

void BrokerContext::SetExchangeStatus(const std::string& ats_code, int state) {
  std::vector<SeedExchangeState>& states = seed_.exchange_states;
  auto known = std::find_if(states.begin(), states.end(),
                            [&](const SeedExchangeState& entry) { return entry.ats_code == ats_code; });
  // An unknown code is appended first, so `known` points at a stored entry either way and the
  // sessions get the updated state.
  if (known == states.end()) known = states.insert(states.end(), SeedExchangeState{ats_code, state});
  known->state = state;
  for (DataFeedSession* session : data_feed_sessions_) session->DeliverExchangeStatus(*known);
}

void BrokerContext::SetHoldAmendments(bool hold) {
  std::vector<OrderEvent> released;
  model_.SetHoldAmendments(hold, &released);
  PublishOrderEvents(released);
}

}  // namespace testbroker
