// The instrument vouchers of the trade port: a voucher raised for an account, the AE's list
// of every voucher of its accounts, one account's list between two days, the decisions
// (approve 2, reject 3, cancel 4, each of a pending voucher only) and the history of who
// raised or decided vouchers. Each new voucher and each decision is pushed as
// INSTRUMENTVOUCHER_PUSH to the sessions registered for it that hold the account, and as
// CLIENT_INSTRUMENTVOUCHER_PUSH to those registered for the account. The wire says 21 and
// 22 for a deposit and a withdrawal; requests say 1 and 2.
#include <string>
#include <vector>

#include "testbroker/broker_clock.h"
#include "testbroker/broker_context.h"
#include "testbroker/instrument_voucher_book.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"
#include "voucher_kit.h"

namespace testbroker {

namespace {

// The error numbers of the vouchers (the seed's error list holds their texts).
constexpr int kUnknownInstrumentVoucher = 8301;
// Also answers a decision whose status lies outside 2 to 4.
constexpr int kInstrumentVoucherNotPending = 8302;
// Answers a create request with no symbol, a share not above zero or a type other than 1 and 2.
constexpr int kBadInstrumentVoucher = 8102;

// Anything but 1 becomes 22. RequestCreate lets only 1 and 2 through, so for its vouchers that
// means 2.
int WireTypeOf(int voucher_type) { return voucher_type == 1 ? 21 : 22; }

// Adds one voucher to the answer as a child row. The history list uses other names for two of the
// values: status and share go out as Status and Qty there, as VoucherStatus and Share in the other
// lists.
void AddInstrumentVoucherRow(AnswerElement& answer, const InstrumentVoucherEntry& voucher, const SeedData& seed,
                             bool history) {
  // An account the seed does not hold gives a row with an empty name; the voucher is still listed.
  const SeedAccount* account = seed.FindAccount(voucher.account);
  AnswerElement& row = answer.AddChild();
  row.Set("VoucherNo", voucher.voucher_no)
      .Set(history ? "Status" : "VoucherStatus", voucher.status)
      .Set("VoucherType", WireTypeOf(voucher.voucher_type))
      .Set("AccountID", voucher.account)
      .Set("AccountName", account ? Gbk(account->name) : std::string())
      .Set("SymbolNo", voucher.symbol)
      .Set(history ? "Qty" : "Share", voucher.share)
      .Set("Amount", 0.0)
      .Set("InputUserID", voucher.input_user)
      .Set("InputDateTime", voucher.input_time)
      .Set("ApprovalUserID", voucher.approval_user)
      .Set("ApprovalDateTime", voucher.approval_time)
      .Set("Remark", Gbk(voucher.remark));
  // The voucher date repeats the input time.
  if (!history) row.Set("VoucherDate", voucher.input_time).Set("VoucherSrc", voucher.source).Set("From", 0);
}

// Shared by the three lists, which differ only in the filter `keep` and in the form of the row.
template <class Keep>
void AnswerInstrumentVouchers(TradeRequest& request, bool history, Keep keep) {
  AnswerOwnVouchers(request, request.context.instrument_vouchers().vouchers(), keep,
                    [&](AnswerElement& answer, const InstrumentVoucherEntry& voucher) {
                      AddInstrumentVoucherRow(answer, voucher, request.context.seed(), history);
                    });
}

// Takes the voucher's values as they stand at the call. The api name is set when the element is
// made, so each of the two push names needs an element of its own.
AnswerElement InstrumentVoucherPushElement(const InstrumentVoucherEntry& voucher, const char* api) {
  AnswerElement push("ANSWER", api);
  push.Set("VoucherNo", voucher.voucher_no)
      .Set("RefNo", 0)
      .Set("Action", 2)
      .Set("TimeStamp", TimeStampText())
      .Set("VoucherStatus", voucher.status)
      .Set("AccountID", voucher.account)
      .Set("SymbolNo", voucher.symbol)
      .Set("Share", voucher.share)
      .Set("Amount", 0.0)
      .Set("RequestBy", voucher.input_user)
      .Set("InputDate", voucher.input_time)
      .Set("VoucherDate", voucher.input_time)
      .Set("ApprovalUserID", voucher.approval_user)
      .Set("ApprovalDateTime", voucher.approval_time)
      .Set("FillType", 0)
      .Set("VoucherType", WireTypeOf(voucher.voucher_type))
      .Set("VoucherSrc", voucher.source)
      .Set("From", 0)
      .Set("GatewayID", "")
      .Set("Remark", Gbk(voucher.remark));
  return push;
}

// A caller must have finished changing the voucher first: the pushes carry its status, approval
// user and approval time to the other sessions.
void PublishInstrumentVoucher(BrokerContext& context, const InstrumentVoucherEntry& voucher) {
  PublishVoucherPushes(context, voucher.account, {"INSTRUMENTVOUCHER_PUSH", "CLIENT_INSTRUMENTVOUCHER_PUSH"},
                       [&](const char* name) { return InstrumentVoucherPushElement(voucher, name); });
}

// The user a request names, else the session's own: an AE by its AE code.
std::string RequesterOf(TradeRequest& request) {
  const std::string named = request.message.Get("RequestBy");
  if (!named.empty()) return named;
  const std::string ae = SessionAe(request);
  return ae.empty() ? request.session.logon_id() : ae;
}

// Nothing is stored until all checks have passed. The account is checked before the terms, so a
// request that fails both gets ORDER_ERR_NOT_ALLOWED. The answer is given before the pushes.
void RequestCreate(TradeRequest& request) {
  InstrumentVoucherEntry voucher;
  voucher.account = request.message.Get("AccountID");
  voucher.symbol = request.message.Get("SymbolNo");
  voucher.share = request.message.GetInt("Share");
  voucher.voucher_type = request.message.GetInt("VoucherType");
  voucher.source = request.message.GetInt("VoucherSrc");
  if (voucher.account.empty() || !OwnsOrHandles(request, voucher.account)) {
    request.session.ReplyError(request.message, ORDER_ERR_NOT_ALLOWED);
    return;
  }
  // The type is tested in the requests' numbering, so a 21 taken from a pushed voucher is refused.
  if (voucher.symbol.empty() || voucher.share <= 0 || (voucher.voucher_type != 1 && voucher.voucher_type != 2)) {
    request.session.ReplyError(request.message, kBadInstrumentVoucher);
    return;
  }
  voucher.input_user = RequesterOf(request);
  // The book keeps the remark in UTF-8; rows and pushes turn it back with Gbk.
  voucher.remark = Utf8FromGbk(request.message.Get("Remark"));
  // The push needs the entry that Create returns, since the local voucher was copied and has no
  // number, status or input time.
  const InstrumentVoucherEntry& created = request.context.instrument_vouchers().Create(voucher);
  AnswerResult(request, 1);
  PublishInstrumentVoucher(request.context, created);
}

void AeList(TradeRequest& request) {
  const std::string from = request.message.Get("DateFrom");
  const std::string to = request.message.Get("DateTo");
  // Goes by the day a voucher was raised, so pending and decided ones are both listed.
  AnswerInstrumentVouchers(request, false, [&](const InstrumentVoucherEntry& voucher) {
    return WithinVoucherDays(voucher.input_time, from, to);
  });
}

void ClientList(TradeRequest& request) {
  const std::string account = request.message.Get("AccountID");
  // The account must pass before the list is built; the filter below then holds the list to that
  // one account.
  if (!OwnAccount(request, account)) return;
  const std::string from = request.message.Get("DateFrom");
  const std::string to = request.message.Get("DateTo");
  AnswerInstrumentVouchers(request, false, [&](const InstrumentVoucherEntry& voucher) {
    return voucher.account == account && WithinVoucherDays(voucher.input_time, from, to);
  });
}

// The vouchers `RequestBy` raised or decided (everyone's when empty), decided between the
// two days.
void HistoryList(TradeRequest& request) {
  const std::string by = request.message.Get("RequestBy");
  const std::string from = request.message.Get("DateFrom");
  const std::string to = request.message.Get("DateTo");
  AnswerInstrumentVouchers(request, true, [&](const InstrumentVoucherEntry& voucher) {
    // Either part is enough: a voucher raised by one user and decided by another is in the history
    // of both.
    const bool theirs = by.empty() || SameLogin(voucher.approval_user, by) || SameLogin(voucher.input_user, by);
    // Pending vouchers have to be left out by status, as their approval time is still empty and
    // names no day to compare.
    return voucher.status != 1 && theirs && WithinVoucherDays(voucher.approval_time, from, to);
  });
}

// Applies a decision to a stored voucher. An unknown number, an account the session does not own
// and an AccountID that differs from the voucher's all get the same error, so the answer does not
// tell whether the number exists.
void RequestHandle(TradeRequest& request) {
  InstrumentVoucherEntry* voucher = request.context.instrument_vouchers().Find(request.message.Get("VoucherNo"));
  if (voucher == nullptr || !request.session.OwnsAccount(voucher->account) ||
      voucher->account != request.message.Get("AccountID")) {
    request.session.ReplyError(request.message, kUnknownInstrumentVoucher);
    return;
  }
  const int status = request.message.GetInt("VoucherStatus");
  // A voucher is decided once: after an approval its status is 2, so a later cancel (4) ends here,
  // as does a request for status 1 or 5.
  if (voucher->status != 1 || status < 2 || status > 4) {
    request.session.ReplyError(request.message, kInstrumentVoucherNotPending);
    return;
  }
  // The decision goes into the book's own entry before the answer and the pushes are made, because
  // both read it back from there.
  voucher->status = status;
  voucher->approval_user = RequesterOf(request);
  voucher->approval_time = TimeStampText();
  AnswerElement answer = Single(request);
  answer.Set("VoucherNo", voucher->voucher_no).Set("VoucherStatus", voucher->status);
  Answer(request, answer);
  PublishInstrumentVoucher(request.context, *voucher);
}

// Ties each request name to its handler; a new request is not found until it has a row here.
constexpr RequestHandlerEntry kInstrumentVoucherRequests[] = {
    {"CLIENT_INSTRUMENTVOUCHER_REQUESTCREATE", &RequestCreate},
    {"INSTRUMENTVOUCHER_LIST", &AeList},
    {"CLIENT_INSTRUMENTVOUCHER_LIST", &ClientList},
    {"CLIENT_INSTRUMENTVOUCHER_REQUESTHANDLE", &RequestHandle},
    {"INSTRUMENTVOUCHER_HISTORY_LIST", &HistoryList},
};

}  // namespace

RequestHandler FindInstrumentVoucherRequestHandler(const std::string& name) {
  return FindRequestHandlerIn(kInstrumentVoucherRequests, name);
}

}  // namespace testbroker
