// The margin requests of the trade port: an account's margin values by market type and its
// margin figures in one currency. A Hong Kong market's currency the account does not trade is
// answered with zero figures, as the server keeps every HKF currency of an account; any other
// currency the account does not trade is refused.
#include <algorithm>
#include <string>
#include <vector>

#include "control_command_kit.h"
#include "testbroker/broker_context.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

// The margin account type the futures USD part and the global futures currencies use.
constexpr int kSingleCurrencyFutures = 2;

// The currencies a market's balances are kept in: HK futures (0) in HKD, USD and CNY, stock
// options (1) in HKD and CNY, global futures (2) in every currency of the account.
std::vector<std::string> MarketCurrencies(const SeedAccount& account, int market) {
  if (market == 2) return account.currencies;
  std::vector<std::string> kept;
  const std::vector<std::string> market_currencies =
      market == 1 ? std::vector<std::string>{"HKD", "CNY"} : std::vector<std::string>{"HKD", "USD", "CNY"};
  for (const std::string& currency : account.currencies) {
    if (std::find(market_currencies.begin(), market_currencies.end(), currency) != market_currencies.end()) {
      kept.push_back(currency);
    }
  }
  return kept;
}

// One item per currency the market's balances are kept in, each of the market asked; the
// account's own currency alone when it trades none of them.
void ClientMarginValuesList(TradeRequest& request) {
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return;
  const int market = request.message.GetInt("MarginAccountType");
  std::vector<std::string> currencies = MarketCurrencies(*account, market);
  if (currencies.empty()) currencies.push_back(account->currency);
  AnswerElement answer = List(request, currencies.size());
  for (const std::string& currency : currencies) {
    answer.AddChild()
        .Set("AccountID", account->id)
        .Set("MarginAccountType", market)
        .Set("Currency", currency)
        .Set("AccountControl", 0)
        .Set("CreditLimit", account->credit_limit)
        .Set("HandlingAE", account->handling_ae)
        .Set("MarginClassID", "STD")
        .Set("MaintainMarginPercent", 80.0);
  }
  Answer(request, answer);
}

// The figures of a Hong Kong market's currency the account does not trade: all zero.
void AnswerUntradedCurrency(TradeRequest& request, int margin_type) {
  AnswerElement answer = Single(request);
  answer.Set("MarginAccountType", margin_type);
  for (const char* figure :
       {"ClientMargin", "OpenBal", "MarginPercent", "MaintainPercent", "Levy", "ExchangeFee", "Commission", "PL", "FPL",
        "MaxMargin", "CashIO", "CreditLimit", "TransactionAmount", "EqtHKD_MaxMargin", "PossibleWithdrawAmount"}) {
    answer.Set(figure, 0.0);
  }
  answer.Set("Period", 1);
  Answer(request, answer);
}

void ClientMarginQueryValue(TradeRequest& request) {
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return;
  const std::string currency = request.message.Get("Currency");
  const int margin_type = request.message.GetInt("MarginAccountType");
  const bool traded = currency.empty() || std::find(account->currencies.begin(), account->currencies.end(), currency) !=
                                              account->currencies.end();
  if (!traded) {
    const std::vector<std::string> hong_kong = {"HKD", "USD", "CNY"};
    if (request.message.Get("Exchange") == "HKF" &&
        std::find(hong_kong.begin(), hong_kong.end(), currency) != hong_kong.end()) {
      AnswerUntradedCurrency(request, margin_type);
    } else {
      request.session.ReplyError(request.message, ORDER_ERR_NOT_ALLOWED);
    }
    return;
  }
  const AccountBook* book = request.context.model().FindAccount(account->id);
  const bool base = currency.empty() ? false : currency == account->currency;
  const double open_balance = base ? account->cash : 10000.0;
  AnswerElement answer = Single(request);
  answer.Set("MarginAccountType", margin_type)
      .Set("ClientMargin", 1000.0)
      .Set("OpenBal", open_balance)
      .Set("Period", 1)
      .Set("MarginPercent", 1.0)
      .Set("MaintainPercent", 0.8)
      .Set("Levy", 0.0)
      .Set("ExchangeFee", 0.0)
      .Set("Commission", 0.0)
      .Set("PL", 0.0)
      .Set("FPL", 0.0)
      .Set("MaxMargin", 1000.0)
      .Set("CashIO", book ? book->CashMoved(margin_type, currency) : 0.0)
      .Set("CreditLimit", account->credit_limit)
      .Set("TransactionAmount", 0.0)
      .Set("EqtHKD_MaxMargin", 1000.0)
      // What a withdrawal may take: the open balance less the margin in use.
      .Set("PossibleWithdrawAmount", open_balance - 1000.0);
  if (margin_type == kSingleCurrencyFutures) {
    answer.Set("Currency", currency).Set("Exchange", request.message.Get("Exchange"));
  }
  Answer(request, answer);
}

// One item of the margin call query: an account's figures in one margin account type.
void AddMarginCallItem(AnswerElement& answer, const SeedAccount& account, int margin_type, double open_balance) {
  answer.AddChild()
      .Set("AccountID", account.id)
      .Set("AccountName", Gbk(account.name))
      .Set("HandlingAE", account.handling_ae)
      .Set("MarginAccountType", margin_type)
      .Set("OpenBal", open_balance)
      .Set("CashIO", 0.0)
      .Set("ClientMargin", 1000.0)
      .Set("MarginPercent", 1.0)
      .Set("MaintainPercent", 0.8)
      .Set("Levy", 0.0)
      .Set("ExchangeFee", 0.0)
      .Set("Commission", 0.0)
      .Set("PL", 0.0)
      .Set("FPL", 0.0)
      .Set("CreditLimit", account.credit_limit)
      .Set("TransactionAmount", 0.0)
      .Set("Period", 1);
}

// The margin figures of the user's accounts on an exchange: on "HKF" each futures account's
// futures in HKD and USD, and its stock options when it may trade them; on "NHK" the global futures
// of the accounts that may trade them.
void ClientMarginCallQueryValue(TradeRequest& request) {
  const SeedData& seed = request.context.seed();
  const SeedUser* user = seed.FindUser(request.session.logon_id());
  const std::string exchange = request.message.Get("Exchange");
  struct Item {
    const SeedAccount* account;
    int margin_type;
    double open_balance;
  };
  std::vector<Item> items;
  for (const std::string& id : user ? user->accounts : std::vector<std::string>()) {
    const SeedAccount* account = seed.FindAccount(id);
    if (!account) continue;
    if (exchange == "HKF") {
      // An account of stock options alone keeps no futures margin.
      if (account->entitlements & 1) {
        items.push_back({account, 0, account->cash});
        items.push_back({account, kSingleCurrencyFutures, 1000.0});
      }
      if (account->entitlements & 2) items.push_back({account, 1, account->cash / 2});
    } else if (exchange == "NHK" && (account->entitlements & 4)) {
      items.push_back({account, kSingleCurrencyFutures, account->cash / 4});
    }
  }
  AnswerElement answer = List(request, items.size());
  for (const Item& item : items) AddMarginCallItem(answer, *item.account, item.margin_type, item.open_balance);
  Answer(request, answer);
}

// Files an account of the user into the margin call report.
void ClientMarginCallReportAddNew(TradeRequest& request) {
  const std::string id = request.message.Get("AccountID");
  if (!OwnAccount(request, id)) return;
  request.context.margin_call_report().push_back(id);
  AnswerResult(request, 1);
}

constexpr RequestHandlerEntry kMarginRequests[] = {
    {"CLIENT_MARGINVALUES_LIST", &ClientMarginValuesList},
    {"CLIENT_MARGIN_QUERYVALUE", &ClientMarginQueryValue},
    {"CLIENT_MARGINCALL_QUERYVALUE", &ClientMarginCallQueryValue},
    {"CLIENT_MARGINCALLREPORT_ADDNEW", &ClientMarginCallReportAddNew},
};

}  // namespace

std::string MarginCallReport(ControlRequest& request) {
  std::string text = request.name + ":";
  for (const std::string& id : request.context.margin_call_report()) text += " " + id;
  return text;
}

std::string PushRatesOnRegistration(ControlRequest& request) {
  const std::string value(Trimmed(request.arguments));
  if (value != "on" && value != "off") return Error(request, "expected on or off");
  request.context.push_rates_on_registration() = value == "on";
  return request.name + ": " + value;
}

RequestHandler FindMarginRequestHandler(const std::string& name) {
  if (RequestHandler handler = FindRequestHandlerIn(kMarginRequests, name)) return handler;
  return FindOpenPositionRequestHandler(name);
}

}  // namespace testbroker
