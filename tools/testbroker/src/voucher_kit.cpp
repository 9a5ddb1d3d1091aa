/*
 * Cuts date texts down to their day digits, which order correctly as plain strings, and hands a
 * changed voucher to the trade sessions registered for its pushes.
 */
#include "voucher_kit.h"

#include "testbroker/broker_context.h"
#include "testbroker/trade_session.h"

namespace testbroker {

std::string VoucherDayOf(const std::string& text) {
  std::string digits;
  for (char c : text) {
    // "YYYY-MM-DD" loses its dashes and a digit date-time stops after its eighth digit, so both
    // compare alike.
    if (c >= '0' && c <= '9' && digits.size() < 8) digits.push_back(c);
  }
  return digits;
}

bool WithinVoucherDays(const std::string& when, const std::string& from, const std::string& to) {
  const std::string day = VoucherDayOf(when);
  const std::string first = VoucherDayOf(from);
  const std::string last = VoucherDayOf(to);
  return (first.empty() || day >= first) && (last.empty() || day <= last);
}

void PublishVoucherPushes(BrokerContext& context, const std::string& account, const VoucherPushNames& names,
                          const VoucherPushBuilder& build) {
  AnswerElement client = build(names.client);
  client.Set("BroadcastSymbol", account);
  for (TradeSession* session : context.trade_sessions()) {
    // A session registered for both names gets both pushes; the AE's carries no BroadcastSymbol.
    if (session->OwnsAccount(account) && session->IsRegisteredFor(names.ae, "")) session->SendPush(build(names.ae));
    if (session->IsRegisteredFor(names.client, account)) session->SendPush(client);
  }
}

}  // namespace testbroker
