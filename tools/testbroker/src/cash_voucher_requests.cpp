// The cash vouchers of the trade port: the voucher list (all the user's vouchers, or one
// account's between two days), the history of who asked for or decided vouchers, the list of
// approved vouchers with their export marks, the export marks and their reset, the handling
// AEs, and the AE's decisions. A decision changes the voucher and is pushed as VOUCHER_PUSH to
// the sessions of users who hold the account, and as CLIENT_VOUCHER_PUSH to those registered
// for the account; a client withdraws a pending voucher of its own the same way (status 4).
// The control commands fail the next decision, answer decisions without the voucher number,
// and create a pending voucher. The cash balance list answers an account's pending amounts
// of one market by currency.
// A client's new voucher (CLIENT_VOUCHER_REQUESTCREATE, HANDLEFUND_TRANSFER_CREATE for a fund
// transfer) is a pending voucher of its own account, pushed the same way.
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>
#include <vector>

#include "control_command_kit.h"
#include "testbroker/broker_clock.h"
#include "testbroker/broker_context.h"
#include "testbroker/cash_voucher_book.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"
#include "voucher_kit.h"

namespace testbroker {

namespace {

// The error numbers of the vouchers (the seed's error list holds their texts).
constexpr int kUnknownVoucher = 8301;
constexpr int kVoucherNotPending = 8302;

constexpr int kPending = 1;
constexpr int kApproved = 2;
constexpr int kRejected = 3;
// A pending voucher its client withdrew (what the terminal's VoucherStatus 4 asks).
constexpr int kWithdrawn = 4;
constexpr int kCancelled = 5;
constexpr int kFundTransferApproved = 12;

void AddVoucherRow(AnswerElement& answer, const SeedCashVoucher& voucher, const SeedData& seed, bool marks) {
  const SeedAccount* account = seed.FindAccount(voucher.account);
  AnswerElement& row = answer.AddChild();
  row.Set("VoucherNo", voucher.voucher_no)
      .Set("VoucherDate", voucher.voucher_date)
      .Set("AccountID", voucher.account)
      .Set("AccountName", account ? Gbk(account->name) : std::string())
      .Set("AccountType", voucher.account_type)
      .Set("ToAccountType", voucher.to_account_type)
      .Set("Currency", voucher.currency)
      .Set("VoucherType", voucher.voucher_type)
      .Set("Amount", voucher.amount)
      .Set("ExceedAmount", 0.0)
      .Set("Status", voucher.status)
      .Set("InputUserID", voucher.input_user)
      .Set("InputDateTime", voucher.input_time)
      .Set("ApprovalUserID", voucher.approval_user)
      .Set("ApprovalDateTime", voucher.approval_time)
      .Set("Remark", Gbk(voucher.remark))
      .Set("RequestByFlag", voucher.request_by_flag)
      .Set("ApproveByFlag", 0)
      .Set("VoucherSrc", voucher.source);
  if (marks) {
    row.Set("ExportCount", voucher.export_count)
        .Set("MarkExport", voucher.mark_export)
        .Set("ExternalVoucherNo", voucher.external_no);
  } else {
    row.Set("Archive", 0);
  }
}

template <class Keep>
void AnswerVouchers(TradeRequest& request, bool marks, Keep keep) {
  AnswerOwnVouchers(request, request.context.cash_vouchers().vouchers(), keep,
                    [&](AnswerElement& answer, const SeedCashVoucher& voucher) {
                      AddVoucherRow(answer, voucher, request.context.seed(), marks);
                    });
}

void ClientCashVoucherList(TradeRequest& request) {
  const std::string account = request.message.Get("AccountID");
  if (!account.empty() && !request.session.OwnsAccount(account)) {
    request.session.ReplyError(request.message, ORDER_ERR_NOT_ALLOWED);
    return;
  }
  const std::string from = request.message.Get("VoucherDateFrom");
  const std::string to = request.message.Get("VoucherDateTo");
  AnswerVouchers(request, false, [&](const SeedCashVoucher& voucher) {
    return (account.empty() || voucher.account == account) && WithinVoucherDays(voucher.voucher_date, from, to);
  });
}

// The vouchers `RequestBy` asked for or decided, by the day of the decision (of the voucher
// while undecided).
void CashVoucherHistoryList(TradeRequest& request) {
  const std::string by = request.message.Get("RequestBy");
  const std::string from = request.message.Get("VoucherDateFrom");
  const std::string to = request.message.Get("VoucherDateTo");
  AnswerVouchers(request, false, [&](const SeedCashVoucher& voucher) {
    const bool theirs = by.empty() || SameLogin(voucher.approval_user, by) || SameLogin(voucher.input_user, by);
    const std::string& when = voucher.approval_time.empty() ? voucher.voucher_date : voucher.approval_time;
    return theirs && WithinVoucherDays(when, from, to);
  });
}

void ClientCashVoucherMarkList(TradeRequest& request) {
  AnswerVouchers(request, true, [](const SeedCashVoucher& voucher) { return voucher.status == kApproved; });
}

// The vouchers a mark or reset names: approved ones of the request's account type.
template <class Change>
void ChangeMarkedVouchers(TradeRequest& request, Change change) {
  const std::string type = request.message.Get("AccountType");
  for (const IncomingMessage::Attributes& row : request.message.rows) {
    SeedCashVoucher* voucher = request.context.cash_vouchers().Find(AttributeOf(row, "VoucherNo"));
    if (!voucher || !request.session.OwnsAccount(voucher->account) || voucher->status != kApproved) continue;
    if (!type.empty() && voucher->account_type != type) continue;
    change(*voucher, row);
  }
  AnswerResult(request, 1);
}

void ClientCashVoucherMarkExport(TradeRequest& request) {
  ChangeMarkedVouchers(request, [](SeedCashVoucher& voucher, const IncomingMessage::Attributes& row) {
    const std::string mark = AttributeOf(row, "Mark");
    voucher.mark_export = mark.empty() || mark == "0" ? 0 : 1;
    if (voucher.mark_export != 0) ++voucher.export_count;
  });
}

void ClientCashVoucherResetExportCount(TradeRequest& request) {
  ChangeMarkedVouchers(request, [](SeedCashVoucher& voucher, const IncomingMessage::Attributes&) {
    voucher.export_count = 0;
    voucher.mark_export = 0;
  });
}

void HandlingAeList(TradeRequest& request) {
  std::vector<const SeedUser*> aes;
  for (const SeedUser& user : request.context.seed().users) {
    if (!user.ae_id.empty()) aes.push_back(&user);
  }
  AnswerElement answer = List(request, aes.size());
  for (const SeedUser* ae : aes) answer.AddChild().Set("UserID", ae->ae_id).Set("UserName", ae->user_name);
  Answer(request, answer);
}

AnswerElement VoucherPushElement(const SeedCashVoucher& voucher, const char* api) {
  AnswerElement push("ANSWER", api);
  push.Set("RefNo", 0)
      .Set("Action", 2)
      .Set("AccountID", voucher.account)
      .Set("TimeStamp", TimeStampText())
      .Set("Currency", voucher.currency)
      .Set("VoucherNo", voucher.voucher_no)
      .Set("VoucherType", voucher.voucher_type)
      .Set("AccountType", voucher.account_type)
      .Set("ToAccountType", voucher.to_account_type)
      .Set("RequestBy", voucher.input_user)
      .Set("Amount", voucher.amount)
      .Set("ExceedAmount", 0.0)
      .Set("From", 0)
      .Set("VoucherStatus", voucher.status)
      .Set("Remark", Gbk(voucher.remark))
      .Set("VoucherSrc", voucher.source)
      .Set("FillType", 0)
      .Set("InputDateTime", voucher.input_time)
      .Set("InputDate", voucher.input_time)
      .Set("VoucherDate", voucher.voucher_date)
      .Set("ApprovalDateTime", voucher.approval_time)
      .Set("ApprovalUserID", voucher.approval_user);
  return push;
}

void PublishVoucher(BrokerContext& context, const SeedCashVoucher& voucher) {
  PublishVoucherPushes(context, voucher.account, {"VOUCHER_PUSH", "CLIENT_VOUCHER_PUSH"},
                       [&](const char* name) { return VoucherPushElement(voucher, name); });
}

// The status a decision asks for may be taken from a voucher of status `from`.
bool Decides(int from, int to) {
  if (to == kApproved || to == kRejected || to == kWithdrawn || to == kFundTransferApproved) return from == kPending;
  if (to == kCancelled) return from == kApproved;
  return false;
}

void DecideVoucher(TradeRequest& request, bool fund_transfer) {
  CashVoucherBook& book = request.context.cash_vouchers();
  SeedCashVoucher* voucher = book.Find(request.message.Get("VoucherNo"));
  if (!voucher || !request.session.OwnsAccount(voucher->account)) {
    request.session.ReplyError(request.message, kUnknownVoucher);
    return;
  }
  const int status = request.message.GetInt("VoucherStatus");
  const bool known = fund_transfer
                         ? (status == kFundTransferApproved || status == kRejected)
                         : (status == kApproved || status == kRejected || status == kWithdrawn || status == kCancelled);
  if (!known || !Decides(voucher->status, status)) {
    request.session.ReplyError(request.message, kVoucherNotPending);
    return;
  }
  if (book.fail_next_decision != 0) {
    const int error = book.fail_next_decision;
    book.fail_next_decision = 0;
    request.session.ReplyError(request.message, error);
    return;
  }
  // A fund transfer's approval is its own state on the server; the lists show it approved.
  voucher->status = status == kFundTransferApproved ? kApproved : status;
  voucher->approval_user = request.message.Get("RequestBy");
  voucher->approval_time = TimeStampText();
  AnswerElement answer = Single(request);
  answer.Set("Result", 1);
  // The switch answers as a server that names no voucher, which the terminal reports as a
  // failure although the voucher changed.
  if (!book.answer_without_voucher_no) answer.Set("VoucherNo", voucher->voucher_no);
  Answer(request, answer);
  PublishVoucher(request.context, *voucher);
}

void ClientVoucherRequestHandle(TradeRequest& request) { DecideVoucher(request, false); }
void HandleFundTransferHandle(TradeRequest& request) { DecideVoucher(request, true); }

// A client's voucher as asked: of an account the user holds, for an amount above 0.
void CreateRequestedVoucher(TradeRequest& request) {
  const std::string account = request.message.Get("AccountID");
  const double amount = std::atof(request.message.Get("Amount").c_str());
  if (!OwnAccount(request, account)) return;
  if (!(amount > 0)) {
    request.session.ReplyError(request.message, ORDER_ERR_BAD_VALUE);
    return;
  }
  SeedCashVoucher& voucher = request.context.cash_vouchers().Create(account, request.message.Get("AccountType"),
                                                                    request.message.GetInt("VoucherType"), amount,
                                                                    request.message.Get("RequestBy"));
  voucher.to_account_type = request.message.Get("ToAccountType");
  if (!request.message.Get("Currency").empty()) voucher.currency = request.message.Get("Currency");
  voucher.source = request.message.GetInt("VoucherSrc", 1);
  voucher.remark = Utf8FromGbk(request.message.Get("Remark"));
  voucher.request_by_flag = 1;
  const SeedCashVoucher made = voucher;
  AnswerElement answer = Single(request);
  answer.Set("Result", 1).Set("VoucherNo", made.voucher_no);
  Answer(request, answer);
  PublishVoucher(request.context, made);
}

// The markets' currencies: HK futures (FIO) in HKD, USD and CNY, stock options (EO) in HKD
// and CNY, global futures (GFIO) in every currency of the account.
std::vector<std::string> CashCurrencies(const SeedAccount& account, const std::string& type) {
  if (type == "GFIO") return account.currencies;
  const std::vector<std::string> market =
      type == "EO" ? std::vector<std::string>{"HKD", "CNY"} : std::vector<std::string>{"HKD", "USD", "CNY"};
  std::vector<std::string> kept;
  for (const std::string& currency : account.currencies) {
    if (std::find(market.begin(), market.end(), currency) != market.end()) kept.push_back(currency);
  }
  return kept;
}

// An account's cash of one market (AccountType FIO, EO or GFIO) by currency, or of the one
// Currency names: the pending withdrawals not yet settled and the pending deposits not yet
// presented, from its vouchers.
void ClientCashBalanceList(TradeRequest& request) {
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return;
  const std::string type = request.message.Get("AccountType");
  if (type != "FIO" && type != "EO" && type != "GFIO") {
    request.session.ReplyError(request.message, ORDER_ERR_BAD_VALUE);
    return;
  }
  const std::string asked = request.message.Get("Currency");
  std::vector<std::string> currencies;
  for (const std::string& currency : CashCurrencies(*account, type)) {
    if (asked.empty() || currency == asked) currencies.push_back(currency);
  }
  AnswerElement answer = List(request, currencies.size());
  for (const std::string& currency : currencies) {
    double unsettled = 0;
    double unpresented = 0;
    for (const SeedCashVoucher& voucher : request.context.cash_vouchers().vouchers()) {
      if (voucher.account != account->id || voucher.account_type != type || voucher.currency != currency ||
          voucher.status != kPending) {
        continue;
      }
      if (voucher.voucher_type == 1 || voucher.voucher_type == 11) unpresented += voucher.amount;
      if (voucher.voucher_type == 2 || voucher.voucher_type == 12) unsettled += voucher.amount;
    }
    answer.AddChild()
        .Set("AccountID", account->id)
        .Set("AccountType", type)
        .Set("Currency", currency)
        .Set("Unsettled", unsettled)
        .Set("Unpresented", unpresented);
  }
  Answer(request, answer);
}

constexpr RequestHandlerEntry kCashVoucherRequests[] = {
    {"CLIENT_CASHVOUCHER_LIST", &ClientCashVoucherList},
    {"CASHVOUCHER_HISTORY_LIST", &CashVoucherHistoryList},
    {"CLIENT_CASHVOUCHER_MARKLIST", &ClientCashVoucherMarkList},
    {"CLIENT_CASHVOUCHER_MARKEXPORT", &ClientCashVoucherMarkExport},
    {"CLIENT_CASHVOUCHER_RESETEXPORTCOUNT", &ClientCashVoucherResetExportCount},
    {"HANDLING_AE_LIST", &HandlingAeList},
    {"CLIENT_VOUCHER_REQUESTHANDLE", &ClientVoucherRequestHandle},
    {"CLIENT_CASHBALANCE_LIST", &ClientCashBalanceList},
    {"HANDLEFUND_TRANSFER_HANDLE", &HandleFundTransferHandle},
    {"CLIENT_VOUCHER_REQUESTCREATE", &CreateRequestedVoucher},
    {"HANDLEFUND_TRANSFER_CREATE", &CreateRequestedVoucher},
};

bool ReadNumber(const std::string& word, double* value) {
  const auto result = std::from_chars(word.data(), word.data() + word.size(), *value);
  return !word.empty() && result.ec == std::errc() && result.ptr == word.data() + word.size();
}

}  // namespace

RequestHandler FindCashVoucherRequestHandler(const std::string& name) {
  return FindRequestHandlerIn(kCashVoucherRequests, name);
}

std::string FailNextVoucherDecision(ControlRequest& request) {
  double number = 0;
  const std::string word = TakeWord(&request.arguments);
  if (!ReadNumber(word, &number) || number < 1 || number != static_cast<int>(number) ||
      !Trimmed(request.arguments).empty()) {
    return Error(request, "expected an error number");
  }
  request.context.cash_vouchers().fail_next_decision = static_cast<int>(number);
  return request.name + ": the next voucher decision fails with " + word;
}

std::string VoucherHandleWithoutNumber(ControlRequest& request) {
  const std::string value(Trimmed(request.arguments));
  if (value != "on" && value != "off") return Error(request, "expected on or off");
  request.context.cash_vouchers().answer_without_voucher_no = value == "on";
  return request.name + ": " + value;
}

std::string CreateVoucher(ControlRequest& request) {
  const std::string account = TakeWord(&request.arguments);
  const std::string type = TakeWord(&request.arguments);
  const std::string voucher_type = TakeWord(&request.arguments);
  const std::string amount_text = TakeWord(&request.arguments);
  double kind = 0;
  double amount = 0;
  if (!request.context.seed().FindAccount(account) || type.empty() || !ReadNumber(voucher_type, &kind) ||
      !ReadNumber(amount_text, &amount) || amount <= 0 || !Trimmed(request.arguments).empty()) {
    return Error(request, "expected a seed account, its type (FIO, EO, GFIO), a voucher type and an amount");
  }
  std::string ae;
  for (const SeedAccount& seed_account : request.context.seed().accounts) {
    if (seed_account.id == account) ae = seed_account.handling_ae;
  }
  const SeedCashVoucher& voucher =
      request.context.cash_vouchers().Create(account, type, static_cast<int>(kind), amount, ae);
  PublishVoucher(request.context, voucher);
  return request.name + ": " + voucher.voucher_no + " pending and pushed";
}

}  // namespace testbroker
