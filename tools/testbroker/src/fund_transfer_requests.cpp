// The fund and instrument transfers of the trade port: a bank account's cash balance, the
// client's collateral accounts (each account of the user as its type-7 account, with its stock
// holdings, and a type-1 cash account numbered with "C" after it), the shares of a collateral
// account that may move, a move of shares between two of them, and the history of the moves
// asked for. A move the broker refuses is answered with Result 2 (too few shares) or 3 (no
// such target account) and a Chinese reason in UTF-8, and kept in the history with status 15.
#include <string>
#include <vector>

#include "testbroker/broker_clock.h"
#include "testbroker/broker_context.h"
#include "testbroker/instrument_transfer_book.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

constexpr const char* kCollateralType = "7";
constexpr const char* kCashType = "1";
constexpr int kTransferDone = 4;
constexpr int kTransferRefused = 15;
// What a bank account holds for the balance query: the same for every bank account.
constexpr double kBankAvailable = 88000.0;

// "YYYY-MM-DD hh:mm:ss" of the broker's time stamp.
std::string HistoryTime() {
  const std::string digits = TimeStampText();
  if (digits.size() < 14) return digits;
  return digits.substr(0, 4) + "-" + digits.substr(4, 2) + "-" + digits.substr(6, 2) + " " + digits.substr(8, 2) + ":" +
         digits.substr(10, 2) + ":" + digits.substr(12, 2);
}

// The seed accounts of the session's user.
std::vector<std::string> UserAccounts(TradeRequest& request) {
  const SeedUser* user = request.context.seed().FindUser(request.session.logon_id());
  return user != nullptr ? user->accounts : std::vector<std::string>();
}

// What a collateral account number is: its type ("7" or "1") and the seed account it
// belongs to; empty type for a number that is none of the user's.
struct CollateralAccount {
  std::string type;
  std::string owner;
};

CollateralAccount FindCollateral(TradeRequest& request, const std::string& number) {
  for (const std::string& account : UserAccounts(request)) {
    if (number == account) return {kCollateralType, account};
    if (number == account + "C") return {kCashType, account};
  }
  return {};
}

SeedStockHolding* HoldingOf(BrokerContext& context, const std::string& account, const std::string& symbol) {
  for (SeedStockHolding& holding : context.stock_holdings()) {
    if (holding.account == account && holding.symbol_class == symbol) return &holding;
  }
  return nullptr;
}

// The shares of `symbol` that may leave the account.
int AvailableShares(BrokerContext& context, const std::string& number, const CollateralAccount& account,
                    const std::string& symbol) {
  if (account.type == kCollateralType) {
    const SeedStockHolding* holding = HoldingOf(context, account.owner, symbol);
    return holding != nullptr && holding->hold > holding->cover ? holding->hold - holding->cover : 0;
  }
  auto& shares = context.instrument_transfers().cash_shares[number];
  auto found = shares.find(symbol);
  return found != shares.end() ? found->second : 0;
}

void AddShares(BrokerContext& context, const std::string& number, const CollateralAccount& account,
               const std::string& symbol, int quantity) {
  if (account.type == kCollateralType) {
    SeedStockHolding* holding = HoldingOf(context, account.owner, symbol);
    if (holding == nullptr) {
      context.stock_holdings().push_back(SeedStockHolding{account.owner, symbol});
      holding = &context.stock_holdings().back();
    }
    holding->hold += quantity;
    holding->ledger += quantity;
    holding->on_hand += quantity;
    return;
  }
  context.instrument_transfers().cash_shares[number][symbol] += quantity;
}

void HandleFundQueryCashBalance(TradeRequest& request) {
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return;
  AnswerElement answer = Single(request);
  answer.Set("AccountID", account->id)
      .Set("Currency", request.message.Get("Currency"))
      .Set("BankAccountNo", request.message.Get("BankAccountNo"))
      .Set("AvailBal", kBankAvailable)
      .Set("LedgerBal", kBankAvailable);
  Answer(request, answer);
}

void CollateralAccountListAll(TradeRequest& request) {
  const std::vector<std::string> accounts = UserAccounts(request);
  AnswerElement answer = List(request, accounts.size() * 2);
  for (const std::string& account : accounts) {
    answer.AddChild().Set("AccountNo", account).Set("AccountType", kCollateralType);
    answer.AddChild().Set("AccountNo", account + "C").Set("AccountType", kCashType);
  }
  Answer(request, answer);
}

void InstrumentInternalQueryAvailable(TradeRequest& request) {
  const std::string number = request.message.Get("AccountNo");
  const CollateralAccount account = FindCollateral(request, number);
  if (account.type.empty()) {
    request.session.ReplyError(request.message, ORDER_ERR_NOT_ALLOWED);
    return;
  }
  std::vector<std::pair<std::string, int>> rows;
  if (account.type == kCollateralType) {
    for (const SeedStockHolding& holding : request.context.stock_holdings()) {
      if (holding.account != account.owner) continue;
      rows.emplace_back(holding.symbol_class, AvailableShares(request.context, number, account, holding.symbol_class));
    }
  } else {
    for (const auto& [symbol, shares] : request.context.instrument_transfers().cash_shares[number]) {
      if (shares > 0) rows.emplace_back(symbol, shares);
    }
  }
  AnswerElement answer = List(request, rows.size());
  for (const auto& [symbol, shares] : rows) answer.AddChild().Set("SymbolNo", symbol).Set("Available", shares);
  Answer(request, answer);
}

void InstrumentInternalTransfer(TradeRequest& request) {
  InstrumentTransferRecord record;
  record.from_account = request.message.Get("FromAccountNo");
  record.from_type = request.message.Get("FromAccountType");
  record.to_account = request.message.Get("ToAccountNo");
  record.to_type = request.message.Get("ToAccountType");
  record.symbol = request.message.Get("SymbolNo");
  record.quantity = request.message.GetInt("Qty");
  record.input_time = HistoryTime();
  const CollateralAccount from = FindCollateral(request, record.from_account);
  const CollateralAccount to = FindCollateral(request, record.to_account);
  int result = 1;
  std::string reason = "Transfer done.";
  if (from.type.empty()) {
    request.session.ReplyError(request.message, ORDER_ERR_NOT_ALLOWED);
    return;
  }
  if (to.type.empty() || record.to_account == record.from_account) {
    result = 3;
    reason = "转入户口无效";
  } else if (record.quantity <= 0 ||
             record.quantity > AvailableShares(request.context, record.from_account, from, record.symbol)) {
    result = 2;
    reason = "可转股数不足";
  } else {
    AddShares(request.context, record.from_account, from, record.symbol, -record.quantity);
    AddShares(request.context, record.to_account, to, record.symbol, record.quantity);
  }
  record.status = result == 1 ? kTransferDone : kTransferRefused;
  request.context.instrument_transfers().history.push_back(record);
  AnswerElement answer = Single(request);
  // The reason goes out in UTF-8, as the server writes it.
  answer.Set("Result", result).Set("ErrDesc", reason);
  Answer(request, answer);
}

// "YYYYMMDD" of a history time.
std::string HistoryDay(const std::string& time) {
  std::string digits;
  for (char c : time) {
    if (c >= '0' && c <= '9' && digits.size() < 8) digits.push_back(c);
  }
  return digits;
}

void InstrumentTransferHistoryList(TradeRequest& request) {
  const std::string from = request.message.Get("StartDate");
  const std::string to = request.message.Get("EndDate");
  std::vector<const InstrumentTransferRecord*> found;
  for (const InstrumentTransferRecord& record : request.context.instrument_transfers().history) {
    if (FindCollateral(request, record.from_account).type.empty()) continue;
    const std::string day = HistoryDay(record.input_time);
    if ((from.empty() || day >= from) && (to.empty() || day <= to)) found.push_back(&record);
  }
  AnswerElement answer = List(request, found.size());
  for (const InstrumentTransferRecord* record : found) {
    answer.AddChild()
        .Set("FromAccountNo", record->from_account)
        .Set("FromAccountType", record->from_type)
        .Set("ToAccountNo", record->to_account)
        .Set("ToAccountType", record->to_type)
        .Set("InputDateTime", record->input_time)
        .Set("SymbolNo", record->symbol)
        .Set("Qty", record->quantity)
        .Set("Exchange", "HKG")
        .Set("RecordStatus", record->status);
  }
  Answer(request, answer);
}

}  // namespace

RequestHandler FindFundTransferRequestHandler(const std::string& name) {
  static constexpr RequestHandlerEntry kEntries[] = {
      {"HANDLEFUND_QUERY_CASHBALANCE", &HandleFundQueryCashBalance},
      {"CLIENT_COLLATERAL_ACCOUNT_LISTALL", &CollateralAccountListAll},
      {"CLIENT_INSTRUMENT_INTERNAL_QUERYAVAILABLE", &InstrumentInternalQueryAvailable},
      {"CLIENT_INSTRUMENT_INTERNAL_TRANSFER", &InstrumentInternalTransfer},
      {"CLIENT_INSTRUMENT_TRANSFER_HISTORY_LIST", &InstrumentTransferHistoryList},
  };
  return FindRequestHandlerIn(kEntries, name);
}

}  // namespace testbroker
