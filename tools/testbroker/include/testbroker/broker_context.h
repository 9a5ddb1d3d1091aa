// What every session of one broker shares: the seed, the books, the options and fault
// switches, the price stamps, the session codes of completed logons with their logins, and
// the sessions that pushes fan out to.
//
// Single-threaded: everything runs on the broker's one I/O thread. Sessions attach when
// they are made and detach before they go.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_BROKER_CONTEXT_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_BROKER_CONTEXT_H_

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "testbroker/audit_log.h"
#include "testbroker/broker_model.h"
#include "testbroker/broker_options.h"
#include "testbroker/credit_holds.h"
#include "testbroker/fault_switches.h"
#include "testbroker/held_replies.h"
#include "testbroker/instrument_transfer_book.h"
#include "testbroker/instrument_voucher_book.h"
#include "testbroker/price_stamps.h"
#include "testbroker/seed_data.h"

namespace testbroker {

class CashVoucherBook;
class DataFeedSession;
class ReportDesk;
class TradeSession;
class UpgradeCatalogue;

class BrokerContext {
 public:
  // With a state folder in the options, the seed gains the devices kept there. Throws
  // std::runtime_error when the upgrade signing key cannot be used, or the state folder or
  // its device file cannot.
  BrokerContext(const SeedData& seed, const BrokerOptions& options);
  BrokerContext(const BrokerContext&) = delete;
  BrokerContext& operator=(const BrokerContext&) = delete;
  ~BrokerContext();

  SeedData& seed() { return seed_; }
  BrokerModel& model() { return model_; }
  const BrokerOptions& options() const { return options_; }
  ReportDesk& reports() { return *reports_; }
  CashVoucherBook& cash_vouchers() { return *cash_vouchers_; }
  const UpgradeCatalogue& upgrade() const { return *upgrade_; }
  FaultSwitches& faults() { return faults_; }
  AuditLog& audit_log() { return audit_log_; }
  PriceStamps& price_stamps() { return price_stamps_; }
  // Per login, the orders whose display status the user set: order number to status text.
  using OrderDisplayChoices = std::map<std::string, std::string>;
  OrderDisplayChoices& order_display(const std::string& login) { return order_display_[login]; }
  // The panes' settings texts (UI_SETTING), by owner, form and symbol; kept in memory only.
  std::map<std::string, std::string>& ui_settings() { return ui_settings_; }
  // The order list answers held while the switch holds them.
  HeldReplies& held_order_lists() { return held_order_lists_; }
  // The answers held for the steps the hold-answers switch names.
  HeldReplies& held_answers() { return held_answers_; }
  // The accounts filed into the margin call report, in the order filed.
  std::vector<std::string>& margin_call_report() { return margin_call_report_; }
  // The accounts' stock holdings, from the seed, with the covers created since.
  std::vector<SeedStockHolding>& stock_holdings() { return stock_holdings_; }
  // The accounts' covered calls, from the seed, as cover requests left them.
  std::vector<SeedCoverCall>& cover_calls() { return cover_calls_; }
  // The accounts' strategy positions, from the seed, as splits and strategy changes left them.
  std::vector<SeedStrategyPosition>& strategy_positions() { return strategy_positions_; }
  // The shares moved between the collateral accounts, and the transfers asked for.
  InstrumentTransferBook& instrument_transfers() { return instrument_transfers_; }
  // Whether a FOREX_RATE_PUSH registration hears its rate at once (off: only on command).
  bool& push_rates_on_registration() { return push_rates_on_registration_; }
  // A currency whose rate a registration never hears at once; empty for none.
  std::string& withheld_rate() { return withheld_rate_; }
  // Open positions the "open-position" command gave, listed by CLIENT_ALLPOSITION_QUERYVALUE
  // beside those of the book.
  struct OpenPositionEntry {
    std::string account;
    std::string symbol;
    int buy_sell = 1;
    int qty = 0;
    double price = 0;
    std::string trade_date;
  };
  std::vector<OpenPositionEntry>& open_positions() { return open_positions_; }
  // The orders held for a credit decision, with the decisions taken.
  CreditHolds& credit_holds() { return credit_holds_; }
  // The instrument vouchers raised since the broker started, with their decisions.
  InstrumentVoucherBook& instrument_vouchers() { return instrument_vouchers_; }

  // Writes the users' devices to the state folder, when the options name one; a failure is
  // logged, the devices still known to this broker.
  void KeepDevices();
  // Writes the book to the state folder (book_file.h) when the options name one and it
  // changed since it was last written; a failure is logged, the book still this broker's.
  // Called after each request, control command and market step, and before anything goes
  // out on a trade session, so that no answer or push names an order the file lacks.
  void KeepBook();

  // A session code becomes known to the data-feed port when the logon of `login` completes
  // and stays so until its logoff.
  void AdmitSessionCode(const std::string& code, const std::string& login);
  void RevokeSessionCode(const std::string& code);
  bool IsAdmitted(const std::string& code) const;
  // The login whose logon holds `code`; empty when none does.
  std::string LoginOf(const std::string& code) const;

  void Attach(TradeSession* session);
  void Detach(TradeSession* session);
  void Attach(DataFeedSession* session);
  void Detach(DataFeedSession* session);

  // Order changes go to the trade sessions registered for their accounts, and each fill
  // also updates the account's position and margin pushes.
  void PublishOrderEvents(const std::vector<OrderEvent>& events);
  // One step of the market: price pushes to the data-feed subscribers, then the fills, then
  // the report orders that were pending.
  void StepPrices();
  // The trading state of a dotted exchange code (kept in the seed's states, added when new),
  // pushed to the data-feed sessions registered for exchange states.
  void SetExchangeStatus(const std::string& ats_code, int state);
  // Holding, amendments are accepted and left pending; releasing applies the pending ones,
  // with their pushes.
  void SetHoldAmendments(bool hold);

  const std::set<TradeSession*>& trade_sessions() const { return trade_sessions_; }
  const std::set<DataFeedSession*>& data_feed_sessions() const { return data_feed_sessions_; }

 private:
  std::string BookTextNow() const;

  SeedData seed_;
  BrokerOptions options_;
  BrokerModel model_;
  FaultSwitches faults_;
  AuditLog audit_log_;
  PriceStamps price_stamps_;
  // Session code to login.
  std::map<std::string, std::string> admitted_codes_;
  std::map<std::string, OrderDisplayChoices> order_display_;
  std::map<std::string, std::string> ui_settings_;
  HeldReplies held_order_lists_;
  HeldReplies held_answers_;
  std::vector<std::string> margin_call_report_;
  std::vector<SeedStockHolding> stock_holdings_;
  std::vector<SeedCoverCall> cover_calls_;
  std::vector<SeedStrategyPosition> strategy_positions_;
  InstrumentTransferBook instrument_transfers_;
  bool push_rates_on_registration_ = false;
  std::string withheld_rate_;
  std::vector<OpenPositionEntry> open_positions_;
  CreditHolds credit_holds_;
  InstrumentVoucherBook instrument_vouchers_;
  std::set<TradeSession*> trade_sessions_;
  std::set<DataFeedSession*> data_feed_sessions_;
  std::unique_ptr<ReportDesk> reports_;
  std::unique_ptr<CashVoucherBook> cash_vouchers_;
  std::unique_ptr<const UpgradeCatalogue> upgrade_;
  // The book's text as last written to the state folder.
  std::string kept_book_;
};

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_BROKER_CONTEXT_H_
