// What the cash and instrument voucher requests share: the days a voucher list is bounded by
// and the pushes that follow a voucher's change. Called on the broker's thread only.

#ifndef TOOLS_TESTBROKER_SRC_VOUCHER_KIT_H_
#define TOOLS_TESTBROKER_SRC_VOUCHER_KIT_H_

#include <functional>
#include <string>
#include <vector>

#include "testbroker/reply_document.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

class BrokerContext;

// "YYYYMMDD" of a digit date-time or of "YYYY-MM-DD".
std::string VoucherDayOf(const std::string& text);
// Whether the day of `when` lies between the days of `from` and `to`; an empty bound holds
// every day.
bool WithinVoucherDays(const std::string& when, const std::string& from, const std::string& to);

// The list answer of the vouchers of the session's own accounts that `keep` takes, a row each
// as `add_row` writes it.
template <class Voucher, class Keep, class AddRow>
void AnswerOwnVouchers(TradeRequest& request, const std::vector<Voucher>& vouchers, Keep keep, AddRow add_row) {
  std::vector<const Voucher*> found;
  for (const Voucher& voucher : vouchers) {
    if (request.session.OwnsAccount(voucher.account) && keep(voucher)) found.push_back(&voucher);
  }
  AnswerElement answer = List(request, found.size());
  for (const Voucher* voucher : found) add_row(answer, *voucher);
  Answer(request, answer);
}

// The two pushes of one kind of voucher: the AEs' and the account's subscribers'.
struct VoucherPushNames {
  const char* ae;
  const char* client;
};
// The push of a voucher under the name given.
using VoucherPushBuilder = std::function<AnswerElement(const char* name)>;
// The voucher as it now stands, to the AEs who hold its account and to its account's own
// subscribers, whose push is broadcast under the account.
void PublishVoucherPushes(BrokerContext& context, const std::string& account, const VoucherPushNames& names,
                          const VoucherPushBuilder& build);

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_SRC_VOUCHER_KIT_H_
