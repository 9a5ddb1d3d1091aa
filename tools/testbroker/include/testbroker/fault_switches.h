// The fault switches of a running broker that control commands turn on and off; the
// options give their first state. A plain value on the broker's thread.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_FAULT_SWITCHES_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_FAULT_SWITCHES_H_

#include <atomic>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "testbroker/broker_options.h"

namespace testbroker {

struct FaultSwitches {
  explicit FaultSwitches(const BrokerOptions& options)
      : refuse_trade_connections(options.refuse_trade_connections),
        symbols_fault(options.symbols_fault),
        clock_error(options.clock_error),
        clock_text(options.clock_text) {}

  // New trade connections are closed as soon as they are accepted.
  bool refuse_trade_connections = false;
  // So are new connections of the data-feed (upgrade ones too) and market-data ports.
  bool refuse_feed_connections = false;
  // The symbol list sent after logon is broken so.
  SymbolsFault symbols_fault = SymbolsFault::kNone;
  // One-shot: the next symbol list whose archive is sent breaks off after this many bytes of
  // its stream and its connection closes, unanswered (when not 0).
  std::size_t cut_symbol_list_after_bytes = 0;
  // The "Clock" query is answered with an error.
  bool clock_error = false;
  // The "Clock" query's answer; empty for the real clock's. When it names a moment, in the
  // exchange's time, it is the broker's clock for the K-line history (MarketNow) and the
  // book's day for the order lists (BrokerNow).
  std::string clock_text;
  // One-shot: the next SSO_FORCE_CHANGE_PIN is answered with this result (0 or 9) whatever
  // it carries; -1 for none.
  std::atomic<int> next_force_pin_result{-1};
  // The answers of the three order lists are held until the switch goes off.
  bool hold_order_lists = false;
  // The answers (errors included) to the requests of these step names are held until the
  // switch goes off.
  std::set<std::string> held_answer_steps;
  // CLIENT_ORDERS_LISTFILL is answered with this error number; 0 for none.
  int fill_list_error = 0;
  // The master order lists' pages come without rows, TableTotalItem counting every match.
  bool empty_super_pages = false;
  // One-shots for the next order booked: rejected at once for this reason (when not
  // empty); filled in parts of this quantity (when not 0).
  std::string next_order_rejection;
  int next_fill_part = 0;
  // One-shot: the next amendment fails with this error number (when not 0).
  int next_amendment_error = 0;
  // One-shots by step name: the next request of the step is answered with this error
  // number, and changes nothing.
  std::map<std::string, int> next_answer_errors;
  // One-shot: the next verification answer (SSO_REGISTRATION_VERIFY or SSO_PIN_VERIFY)
  // says the login was renamed (RenameID 1).
  std::atomic<bool> rename_next_verification{false};
  // One-shot: the next ACCOUNT_PRICEALERT_CREATE or _AMEND answers Result 0 and changes
  // nothing.
  bool next_price_alert_result_zero = false;
  // One-shot: the next UI_SETTING update answers Result 0 and stores nothing.
  bool next_ui_setting_result_zero = false;
  // One-shot: the next change of an account's bank accounts or associated clients answers
  // this result (an update: an UpdateFlag without the bits) and changes nothing.
  std::optional<int> next_client_change_result;
  // One-shot: the next SSO_CHANGE_LOGONID answers this result and renames nothing.
  std::optional<int> next_change_logon_id_result;
};

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_FAULT_SWITCHES_H_
