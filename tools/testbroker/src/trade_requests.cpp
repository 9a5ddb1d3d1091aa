// The trade port's requests, one row per message name. Reference data comes from the seed;
// Chinese texts travel in GBK, as the terminal reads them. The market and class lists carry
// the simplified name in CDesc and the traditional one in GBDesc, the other way round from
// the currency and service-type lists: every reader of a market or class record takes
// GBDesc for traditional Chinese.
#include "testbroker/trade_requests.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "korvane/packet_option.h"
#include "testbroker/broker_clock.h"
#include "testbroker/broker_context.h"
#include "testbroker/symbol_file.h"
#include "testbroker/symbol_terms.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

namespace {

// LoadAllSymbolsList uses this as the name given to the file transfer packets, while the constant
// below names the single entry inside the zip.
constexpr char kSymbolArchive[] = "symbols.zip";
constexpr char kSymbolFile[] = "symbols.dat";

// Reference data ------------------------------------------------------------------------

// The currencies the margins of an exchange are kept in; none for another exchange.
std::vector<std::string> ExchangeCurrencies(const std::string& exchange) {
  // The order here is the order of the rows in the answer: AccountCurrencyList walks these codes
  // one by one and leaves out a code the seed has no currency for. An empty result makes it fall
  // through to its other cases.
  if (exchange == "HKF") return {"HKD", "USD", "CNY"};
  if (exchange == "NHK") return {"USD", "HKD", "JPY"};
  return {};
}

// Answers with one row, either for the session's AE or for an account. The AE case is tried first,
// because RequestedAccount accepts only an account the session owns and would answer the AE's code
// with an error.
void AccountDetailsList(TradeRequest& request) {
  if (AsksForSessionAe(request)) {
    AnswerElement answer = List(request, 1);
    AddAeRow(answer, request.context.seed(), *request.context.seed().FindUser(request.session.logon_id()));
    Answer(request, answer);
    return;
  }
  const SeedAccount* account = RequestedAccount(request);
  // RequestedAccount has already sent the error reply when it returns null, so the handler must
  // only leave; a second reply would answer the same request twice.
  if (!account) return;
  AnswerElement answer = List(request, 1);
  AddAccountRow(answer, *account);
  Answer(request, answer);
}

// Gives a row for each class of the seed, unfiltered: the request's fields are not read. Market
// repeats the exchange code of the class, and AllowStatusFlag is the same for all rows, so the
// rows differ in exchange, class and type only.
void SymbolClassAllowList(TradeRequest& request) {
  const SeedData& seed = request.context.seed();
  AnswerElement answer = List(request, seed.classes.size());
  for (const SeedClass& symbol_class : seed.classes) {
    answer.AddChild()
        .Set("Exchange", symbol_class.exchange)
        .Set("Market", symbol_class.exchange)
        .Set("SymbolClass", symbol_class.code)
        .Set("SymbolType", ClassAllowType(symbol_class))
        .Set("AllowStatusFlag", "1");
  }
  Answer(request, answer);
}

// The whole list travels as a file transfer ahead of the reply, and only when the
// terminal's local copy has another version.
void LoadAllSymbolsList(TradeRequest& request) {
  const SeedData& seed = request.context.seed();
  // The terminal sends the version it holds in DateTime. Without the field the default of -1
  // applies, which differs from a seed version of zero or more, so a terminal with no local copy
  // gets the file.
  const bool current = request.message.GetInt("DateTime", -1) == seed.symbol_version;
  if (!current) {
    FaultSwitches& faults = request.context.faults();
    std::string file = BuildSymbolsFile(seed);
    // This cut comes before zipping, so the archive itself stays whole and unpacks, but the last
    // symbol record is only about half there. It tests the terminal's reading of records, not its
    // unpacking.
    if (faults.symbols_fault == SymbolsFault::kTruncatedFile) file.resize(file.size() - kSymbolRecordSize / 2);
    std::string archive = BuildSingleEntryZip(kSymbolFile, file);
    // This cut comes after zipping and before the packets are built, so the transfer carries only
    // the first half of the archive and the zip is damaged. Unlike the byte cut below, neither of
    // these two switches is cleared here, so they also act on later requests.
    if (faults.symbols_fault == SymbolsFault::kFailedTransfer) archive.resize(archive.size() / 2);
    const std::vector<std::string> packets = FileTransferPackets(kSymbolArchive, archive);
    // std::exchange reads the switch and sets it to zero in one step, so the cut hits one transfer
    // and the terminal's next attempt goes through. After a cut the handler returns without a
    // reply, as the list never arrived in full.
    if (const std::size_t cut = std::exchange(faults.cut_symbol_list_after_bytes, 0); cut > 0) {
      request.session.SendStreamCut(korvane_common::PACKET_OPTION_FILE_TRANSFER, packets, cut);
      return;
    }
    for (const std::string& packet : packets) {
      request.session.SendStream(korvane_common::PACKET_OPTION_FILE_TRANSFER, packet);
    }
  }
  AnswerElement answer = Single(request);
  // Sent in both cases, so a terminal with a current copy still gets an answer, with NewSymbols 0.
  // SymbolSize and SymbolAddress give the record and header sizes of the layout: record n, counted
  // from 0, starts at SymbolAddress + n * SymbolSize in the unpacked file.
  answer.Set("DateTime", seed.symbol_version)
      .Set("Version", seed.symbol_version)
      .Set("SymbolCount", static_cast<int>(seed.symbols.size()))
      .Set("SymbolSize", static_cast<int>(kSymbolRecordSize))
      .Set("SymbolAddress", static_cast<int>(kSymbolsHeaderSize))
      .Set("NewSymbols", current ? 0 : 1);
  Answer(request, answer);
}

// The account's own currencies; without an account, every currency the broker knows, which
// is what the terminal's currency model asks for.
void AccountCurrencyList(TradeRequest& request) {
  const SeedData& seed = request.context.seed();
  std::vector<const SeedCurrency*> currencies;
  // Without an account but with an exchange: the currencies its margins are kept in.
  const std::vector<std::string> exchange_currencies = ExchangeCurrencies(request.message.Get("Exchange"));
  // The exchange counts only when no account is named. With an empty AccountID, HKF gives up to
  // three currencies, while an exchange ExchangeCurrencies does not know goes on to the full list
  // below. With an account named, the exchange is ignored and the account decides.
  if (request.message.Get("AccountID").empty() && !exchange_currencies.empty()) {
    for (const std::string& code : exchange_currencies) {
      if (const SeedCurrency* currency = seed.FindCurrency(code)) currencies.push_back(currency);
    }
  } else if (AsksForSessionAe(request)) {
    // An AE's own code holds no money: no currency.
  } else if (request.message.Get("AccountID").empty()) {
    for (const SeedCurrency& currency : seed.currencies) currencies.push_back(&currency);
  } else {
    // Reached only with an AccountID that is not the session's AE code, so the fallback of
    // RequestedAccount to the session's own account plays no part here. A refused account has had
    // its error reply when this returns.
    const SeedAccount* account = RequestedAccount(request);
    if (!account) return;
    for (const std::string& code : account->currencies) currencies.push_back(seed.FindCurrency(code));
  }
  // The currencies are gathered before the answer is built because the count goes into the head
  // element. For an AE it is 0, and the terminal gets an empty list rather than an error.
  AnswerElement answer = List(request, currencies.size(), "ANSWER");
  for (const SeedCurrency* currency : currencies) {
    answer.AddChild()
        .Set("Currency", currency->code)
        .Set("EDesc", currency->names.english)
        .Set("GBDesc", Gbk(currency->names.simplified))
        .Set("CDesc", Gbk(currency->names.traditional));
  }
  Answer(request, answer);
}

// Reports the two notice choices kept with the account. LastUpdate is the time of this answer, not
// the time at which the choices were last changed.
void ClientNoticeList(TradeRequest& request) {
  const SeedAccount* account = RequestedAccount(request);
  if (!account) return;
  AnswerElement answer = Single(request);
  answer.Set("AccountID", account->id)
      .Set("ExeNotReceive", account->exe_not_receive)
      .Set("LogonNotReceive", account->logon_not_receive)
      .Set("LastUpdate", TimeStampText());
  Answer(request, answer);
}

// The classes whose contracts settle into another class's (CLASS/@SettlesInto).
void PhysicalSettleList(TradeRequest& request) {
  // A first pass picks the classes, so that TotalItem counts the rows sent and not all the classes
  // of the seed. The pointers lead into the seed's own list and are used only within this call.
  std::vector<const SeedClass*> settling;
  for (const SeedClass& symbol_class : request.context.seed().classes) {
    if (!symbol_class.settles_into.empty()) settling.push_back(&symbol_class);
  }
  AnswerElement answer = List(request, settling.size());
  for (const SeedClass* symbol_class : settling) {
    answer.AddChild().Set("SymbolClass", symbol_class->code).Set("Settle_SymbolClass", symbol_class->settles_into);
  }
  Answer(request, answer);
}

// The display choices the signed-on user made, in order number order.
void UserOrdersShowHideList(TradeRequest& request) {
  // The choices are kept by logon ID in the broker context, not in the session, so they outlast a
  // connection and are shared by the sessions of one user. A UserID in the request plays no part.
  const BrokerContext::OrderDisplayChoices& choices = request.context.order_display(request.session.logon_id());
  AnswerElement answer = List(request, choices.size());
  for (const auto& [order_no, status] : choices) answer.AddChild().Set("OrderNo", order_no).Set("StatusFlag", status);
  Answer(request, answer);
}

// Kept for the signed-on user, whoever the record names, and pushed to that user's sessions
// that follow the choices, this one too.
void UserOrdersShowHideUpdate(TradeRequest& request) {
  const std::string order_no = request.message.Get("OrderNo");
  // An empty order number is refused before anything is stored; otherwise the choice would be kept
  // under an empty key and turn up as a row of the user's list.
  if (order_no.empty()) {
    request.session.ReplyError(request.message, ERR_MALFORMED_REQUEST);
    return;
  }
  const std::string login = request.session.logon_id();
  const std::string status = request.message.Get("StatusFlag");
  // Adds the choice or overwrites an earlier one for the same order, so the list holds at most one
  // row for each order number. The status is kept as the text received, without a check of its
  // value.
  request.context.order_display(login)[order_no] = status;
  AnswerElement answer = Single(request);
  // UserID is echoed from the request, although the choice was stored under the logon ID of the
  // session. The two can differ, and the pushes below carry the logon ID.
  answer.Set("UserID", request.message.Get("UserID")).Set("OrderNo", order_no).Set("Result", 1);
  Answer(request, answer);
  // The loop offers the choice to every attached session, and DeliverOrderDisplayChoice drops it
  // for other users and for sessions without a registration. It runs after the answer, so the
  // sender sees its own request confirmed before the push.
  for (TradeSession* session : request.context.trade_sessions())
    session->DeliverOrderDisplayChoice(login, order_no, status);
}

// Here market and exchange are separate values from the seed, unlike the class lists, which put
// the exchange code into both fields.
void ExchangeMarketList(TradeRequest& request) {
  const SeedData& seed = request.context.seed();
  AnswerElement answer = List(request, seed.exchanges.size(), "ANSWER");
  for (const SeedExchange& exchange : seed.exchanges) {
    answer.AddChild()
        .Set("Exchange", exchange.code)
        .Set("Market", exchange.market)
        .Set("EDesc", exchange.names.english)
        .Set("CDesc", Gbk(exchange.names.simplified))
        .Set("GBDesc", Gbk(exchange.names.traditional));
  }
  Answer(request, answer);
}

void ExchangeSymbolUnderlyingList(TradeRequest& request) {
  const std::string exchange = request.message.Get("Exchange");
  std::vector<const SeedUnderlying*> found;
  for (const SeedUnderlying& underlying : request.context.seed().underlyings) {
    // An empty Exchange means no filter. An exchange the seed has no underlyings for is no error:
    // the answer is a list with TotalItem 0.
    if (exchange.empty() || underlying.exchange == exchange) found.push_back(&underlying);
  }
  AnswerElement answer = List(request, found.size());
  for (const SeedUnderlying* underlying : found) {
    // Only exchange, code and price come from the seed, and the code fills both Underlying and
    // SymbolNo. The other fields are the same for every underlying.
    answer.AddChild()
        .Set("Exchange", underlying->exchange)
        .Set("Underlying", underlying->code)
        .Set("StockUnderlying", 0)
        .Set("ATSCode", 0)
        .Set("DecInPremium", 0)
        .Set("Active", 1)
        .Set("LastPrice", underlying->price)
        .Set("SymbolNo", underlying->code)
        .Set("DefaultValue", 1);
  }
  Answer(request, answer);
}

// The rows come from the table that ErrorDescription searches for the text of an error reply, so a
// code added to the seed shows up in both places. The English text goes out as it is; the Chinese
// ones are converted to GBK.
void ErrorCodeList(TradeRequest& request) {
  const SeedData& seed = request.context.seed();
  AnswerElement answer = List(request, seed.errors.size());
  for (const SeedError& error : seed.errors) {
    answer.AddChild()
        .Set("ErrorCode", error.code)
        .Set("ErrorCategory", error.category)
        .Set("ErrorDesc", error.names.english)
        .Set("SCErrorDesc", Gbk(error.names.simplified))
        .Set("TCErrorDesc", Gbk(error.names.traditional));
  }
  Answer(request, answer);
}

// The settings travel as attributes of a single element, not as rows, so the answer carries no
// TotalItem.
void SystemGeneralSettingsList(TradeRequest& request) {
  const SeedSettings& settings = request.context.seed().settings;
  AnswerElement answer = Single(request);
  answer.Set("MaintainMarginPercent", settings.maintain_margin_percent)
      .Set("MaintainMarginPercent_EO", settings.maintain_margin_percent_eo)
      .Set("MaintainMarginPercent_GFIO", settings.maintain_margin_percent_gfio)
      .Set("TORVIClnt_ForceUpgrade", settings.force_upgrade)
      .Set("TORVIClnt_ForceVersion", settings.force_version);
  Answer(request, answer);
}

// One row for each broker ID, with the colour split into its red, green and blue parts, in seed
// order.
void OthersOrderColorList(TradeRequest& request) {
  const SeedData& seed = request.context.seed();
  AnswerElement answer = List(request, seed.order_colors.size());
  for (const SeedOrderColor& color : seed.order_colors) {
    answer.AddChild()
        .Set("BrokerID", color.broker_id)
        .Set("Color_R", color.red)
        .Set("Color_G", color.green)
        .Set("Color_B", color.blue);
  }
  Answer(request, answer);
}

void ExchangeSymbolClassList(TradeRequest& request) {
  const SeedData& seed = request.context.seed();
  // An option class gives two rows, calls first (true) and then the other side (false); any other
  // class gives one row with false. With three classes, one of them an option class, the list has
  // four rows and TotalItem is 4, not 3.
  std::vector<std::pair<const SeedClass*, bool>> rows;
  for (const SeedClass& symbol_class : seed.classes) {
    if (IsOptionClass(symbol_class)) rows.emplace_back(&symbol_class, true);
    rows.emplace_back(&symbol_class, false);
  }
  AnswerElement answer = List(request, rows.size());
  for (const auto& [symbol_class, calls] : rows) {
    // The two rows of an option class are alike except for StatusFlag, which ClassStatusFlag works
    // out from the class and the side. ATSCode falls back to the class code when the seed gives
    // none, so the field is filled whenever the class has a code.
    answer.AddChild()
        .Set("Class", symbol_class->code)
        .Set("Exchange", symbol_class->exchange)
        .Set("ContractSize", symbol_class->contract_size)
        .Set("DecInPremium", symbol_class->dec_in_premium)
        .Set("SymbolClassDesc", symbol_class->names.english)
        .Set("SymbolClassName", symbol_class->code)
        .Set("ATSCode", symbol_class->ats_code.empty() ? symbol_class->code : symbol_class->ats_code)
        .Set("CCY", symbol_class->currency)
        .Set("StatusFlag", ClassStatusFlag(*symbol_class, calls))
        .Set("SymbolNo", symbol_class->code)
        .Set("EDesc", symbol_class->names.english)
        .Set("CDesc", Gbk(symbol_class->names.simplified))
        .Set("GBDesc", Gbk(symbol_class->names.traditional))
        .Set("Market", symbol_class->exchange);
  }
  Answer(request, answer);
}

// The setting of a server service: its version and database, as "Version: ..., DB: ...".
std::string EnvSettingText(const std::string& server, const std::string& exchange) {
  // For the server "OM" and the exchange "HKF" the service is "HKF_OM" and the text "Version:
  // 3.8.1, DB: TESTBROKER_HKF_OM". Without an exchange it is "Version: 3.8.3, DB: TESTBROKER_OM",
  // since the last number is 3 for anything but HKF and NHK.
  const std::string service = exchange.empty() ? server : exchange + "_" + server;
  const int release = exchange == "HKF" ? 1 : exchange == "NHK" ? 2 : 3;
  return "Version: 3.8." + std::to_string(release) + ", DB: TESTBROKER_" + service;
}

// Two query names are known, Env_Setting and Clock. Env_Setting is handled first and returns, so
// the clock switches do not touch it.
void SystemSettingRequestQuery(TradeRequest& request) {
  const std::string name = request.message.Get("QueryName");
  const FaultSwitches& faults = request.context.faults();
  if (name == "Env_Setting") {
    AnswerElement answer = Single(request);
    answer.Set("QueryName", name)
        .Set("Env_Setting", EnvSettingText(request.message.Get("Server"), request.message.Get("Exchange")));
    Answer(request, answer);
    return;
  }
  // An unknown query name and a clock switched to fail get the same error, so a terminal cannot
  // tell one from the other.
  if (name != "Clock" || faults.clock_error) {
    request.session.ReplyError(request.message, ERR_MALFORMED_REQUEST);
    return;
  }
  AnswerElement answer = Single(request);
  // A clock text set in the switches replaces the real time word for word, which lets a test send
  // a time of its choice or one that cannot be read.
  answer.Set("QueryName", name).Set("Clock", faults.clock_text.empty() ? ClockQueryText() : faults.clock_text);
  Answer(request, answer);
}

// Orders --------------------------------------------------------------------------------

void OrderCreate(TradeRequest& request) {
  // A new order needs an account of the session's own. OrderAmend and OrderCancel use the wider
  // ActsOnAccount, which also lets in a user who handles the account. An empty AccountID is
  // refused, as there is no fallback to the session's account here.
  if (!OwnAccount(request, request.message.Get("AccountID"))) return;
  const IncomingMessage& message = request.message;
  if (RefusedByCreditCheck(request, message.Get("AccountID"), message.GetInt("Qty"), CreditWarning::kNewOrder)) {
    return;
  }
  NewOrder order{message.Get("AccountID"), message.Get("Symbol"), message.GetInt("BuySell"),
                 message.GetInt("Qty"),    message.Get("Price"),  message.Get("RequestBy")};
  order.entry = EntryFieldsOf(message);
  // Must come before CreateOrder, as it works on the order through the pointer and the model takes
  // the order as it stands at that call.
  TakeNewOrderSwitches(request.context, &order);
  const SeedCreditRule* credit_hold = CreditHoldRule(request, message.Get("AccountID"), message.GetInt("Qty"));
  // The hold takes two steps. The order is marked as waiting before it is booked, and the hold
  // itself is recorded by HoldForCredit afterwards, because it needs the order number that
  // CreateOrder hands out. Without the mark the model would book it as an ordinary order.
  if (credit_hold) order.waits = true;
  std::string order_no;
  std::vector<OrderEvent> events;
  const int error = request.context.model().CreateOrder(order, &order_no, &events);
  if (error != ORDER_OK) {
    request.session.ReplyError(message, error);
    return;
  }
  if (credit_hold) HoldForCredit(request, order_no, *credit_hold, &events);
  // Reached only for an order the model accepted, so a refused one does not count as booked.
  NewOrderBooked(request.context);
  AnswerElement answer = Single(request);
  // The status is read back from the model after the hold, so the answer shows the state the order
  // is in now and not the one it was created with.
  answer.Set("OrderNo", order_no).Set("OrderStatus", request.context.model().FindOrder(order_no)->status);
  Answer(request, answer);
  LogAudit(request.context, request.session, "ORDER", "Create Order", order.account, order_no,
           order.symbol + " " + std::to_string(order.qty) + " @ " + order.price);
  // The events wait until the answer is out. The terminal learns its order number from the answer
  // first, and the pushes that name the order follow. Publishing earlier would send pushes for an
  // order the terminal does not know yet.
  request.context.PublishOrderEvents(events);
}

void OrderAmend(TradeRequest& request) {
  // Checked against the account the request names; the model is then given the same account
  // together with the order number.
  if (!ActsOnAccount(request, request.message.Get("AccountID"))) return;
  // Placed after the account check and before the credit check and the model, so a switched
  // failure leaves the order unchanged.
  if (FailAmendmentIfSwitched(request)) return;
  const IncomingMessage& message = request.message;
  OrderAmendment amendment{message.Get("OrderNo"),  message.Get("AccountID"), message.GetInt("Status"),
                           message.GetInt("ToQty"), message.Get("ToPrice"),   message.GetInt("ToStatus")};
  // The Status field says what is amended, and 1 and 3 are the values that touch the quantity.
  // Only these go through the credit check, with the new total quantity and not the difference:
  // from 5 to 8 lots, the check is given 8.
  const bool changes_qty = amendment.what == 1 || amendment.what == 3;
  if (changes_qty &&
      RefusedByCreditCheck(request, amendment.account, amendment.to_qty, CreditWarning::kClientAmendment)) {
    return;
  }
  std::vector<OrderEvent> events;
  const int error = request.context.model().AmendOrder(amendment, &events);
  if (error != ORDER_OK) {
    request.session.ReplyError(message, error);
    return;
  }
  // Looked up after the amendment, so the sequence number and status in the answer are the new
  // ones.
  const Order* order = request.context.model().FindOrder(amendment.order_no);
  AnswerElement answer = Single(request);
  answer.Set("AmendSeqNo", order->amend_seq).Set("OrderNo", order->order_no).Set("OrderStatus", order->status);
  Answer(request, answer);
  LogAudit(request.context, request.session, "ORDER", "Amend Order", order->account, order->order_no,
           "to " + std::to_string(amendment.to_qty) + " @ " + amendment.to_price);
  // As with a new order, the pushes follow the answer and the audit entry; an amendment the model
  // refused has returned above and publishes nothing.
  request.context.PublishOrderEvents(events);
}

void OrderCancel(TradeRequest& request) {
  if (!ActsOnAccount(request, request.message.Get("AccountID"))) return;
  const std::string order_no = request.message.Get("OrderNo");
  std::vector<OrderEvent> events;
  // The model gets the account along with the order number and decides whether the order can be
  // cancelled; its error code goes to the terminal unchanged.
  const int error = request.context.model().CancelOrder(order_no, request.message.Get("AccountID"), &events);
  if (error != ORDER_OK) {
    request.session.ReplyError(request.message, error);
    return;
  }
  AnswerElement answer = Single(request);
  // The order is still found in the model after the cancel, which is why its sequence number and
  // account can be read here and for the audit entry.
  answer.Set("OrderNo", order_no)
      .Set("AmendSeqNo", request.context.model().FindOrder(order_no)->amend_seq)
      .Set("RetStatus", 1);
  Answer(request, answer);
  LogAudit(request.context, request.session, "ORDER", "Cancel Order",
           request.context.model().FindOrder(order_no)->account, order_no, "");
  request.context.PublishOrderEvents(events);
}

// A new request needs a handler above and a row here. The row is reached only if the three finders
// that FindRequestHandler asks before this table do not know the name, and a row here wins over
// the finders asked after it.
constexpr RequestHandlerEntry kRequests[] = {
    {"ACCOUNT_DETAILS_LIST", &AccountDetailsList},
    {"SYMBOL_CLASS_ALLOW_LIST", &SymbolClassAllowList},
    {"LOAD_ALL_SYMBOLS_LIST", &LoadAllSymbolsList},
    {"ACCOUNT_CURRENCY_LIST", &AccountCurrencyList},
    {"CLIENT_NOTICE_LIST", &ClientNoticeList},
    {"USER_ORDERS_SHOWHIDE_LIST", &UserOrdersShowHideList},
    {"USER_ORDERS_SHOWHIDE_UPDATE", &UserOrdersShowHideUpdate},
    {"EXCHANGE_MARKET_LIST", &ExchangeMarketList},
    {"EXCHANGE_SYMBOLUNDERLYING_LIST", &ExchangeSymbolUnderlyingList},
    {"ERROR_CODE_LIST", &ErrorCodeList},
    {"SYSTEM_GENERAL_SETTINGS_LIST", &SystemGeneralSettingsList},
    {"OTHERS_ORDER_COLOR_LIST", &OthersOrderColorList},
    {"EXCHANGE_SYMBOLCLASS_LIST", &ExchangeSymbolClassList},
    {"SYMBOLCLASS_PHYSICALSETTLE_LISTALL", &PhysicalSettleList},
    {"SYSTEM_SETTING_REQUESTQUERY", &SystemSettingRequestQuery},
    {"CLIENT_ORDER_REQUESTCREATE", &OrderCreate},
    {"CLIENT_ORDER_REQUESTAMEND", &OrderAmend},
    {"CLIENT_ORDER_REQUESTCANCEL", &OrderCancel},
};

}  // namespace

// Compares whole names, with case, from the first row on, so of two rows with the same name only
// the first is ever used. The null result lets FindRequestHandler go on to the next finder.
RequestHandler FindRequestHandlerIn(std::span<const RequestHandlerEntry> table, const std::string& name) {
  for (const RequestHandlerEntry& entry : table) {
    if (name == entry.name) return entry.handler;
  }
  return nullptr;
}

// Goes through TradeSession::Reply, which adds the session code and the request's reference, and
// which may hold the answer back when its step is switched to wait.
void Answer(TradeRequest& request, const AnswerElement& answer) { request.session.Reply(request.message, answer); }

void AnswerResult(TradeRequest& request, int result) {
  AnswerElement answer = Single(request);
  answer.Set("Result", result);
  Answer(request, answer);
}

// The element carries the step of the request, so the answer bears the name the terminal asked
// with.
AnswerElement Single(TradeRequest& request) { return AnswerElement("ANSWER", request.message.step); }

// TotalItem is set from count before any row exists, and nothing compares it with the rows added
// later. The caller must add exactly count children.
AnswerElement List(TradeRequest& request, std::size_t count, const char* tag) {
  AnswerElement answer(tag, request.message.step);
  answer.Set("TotalItem", static_cast<int>(count));
  return answer;
}

// Turns StartItem and TotalItem into a range [first, last) that stays within the list, and the
// caller adds just those rows. With 10 rows, StartItem 8 and TotalItem 5, first is 8 and last is
// 10, so the answer says TotalItem 2 and TableTotalItem 10.
AnswerPage ListPage(TradeRequest& request, std::size_t count) {
  // Negative values become 0 before the cast; cast directly, -1 would turn into a huge unsigned
  // number.
  const std::size_t start = static_cast<std::size_t>(std::max(0, request.message.GetInt("StartItem")));
  const std::size_t wanted = static_cast<std::size_t>(std::max(0, request.message.GetInt("TotalItem")));
  const std::size_t first = std::min(start, count);
  const std::size_t last = std::min(count, first + wanted);
  AnswerElement answer = List(request, last - first);
  // StartItem repeats what was asked, not the limited value. Asked to start at 12 in a list of 10,
  // the page is empty and still says 12.
  answer.Set("StartItem", static_cast<int>(start)).Set("TableTotalItem", static_cast<int>(count));
  return {std::move(answer), first, last};
}

const SeedAccount* RequestedAccount(TradeRequest& request) {
  std::string id = request.message.Get("AccountID");
  // Only an empty AccountID falls back to the session's account. One that is unknown or belongs to
  // someone else is refused, and both get the same error.
  if (id.empty()) id = request.session.account();
  const SeedAccount* account = request.context.seed().FindAccount(id);
  if (account && request.session.OwnsAccount(id)) return account;
  request.session.ReplyError(request.message, ORDER_ERR_NOT_ALLOWED);
  return nullptr;
}

// Makes the same checks and sends the same refusal as RequestedAccount, but lets the caller write
// to the record. A change goes to the shared seed data, so other sessions see it too.
SeedAccount* ChangedAccount(TradeRequest& request) { return const_cast<SeedAccount*>(RequestedAccount(request)); }

// Only tells, and sends no reply, so it suits a handler that wants to go on or answer in its own
// way. ActsOnAccount is the variant that replies.
bool OwnsOrHandles(TradeRequest& request, const std::string& account) {
  if (request.session.OwnsAccount(account)) return true;
  const SeedUser* user = request.context.seed().FindUser(request.session.logon_id());
  return user != nullptr && request.context.seed().Handles(*user, account);
}

// When this returns false the error reply is already out, so the caller must return at once.
// ActsOnAccount keeps the same rule.
bool OwnAccount(TradeRequest& request, const std::string& account) {
  if (request.session.OwnsAccount(account)) return true;
  request.session.ReplyError(request.message, ORDER_ERR_NOT_ALLOWED);
  return false;
}

bool ActsOnAccount(TradeRequest& request, const std::string& account) {
  if (OwnsOrHandles(request, account)) return true;
  request.session.ReplyError(request.message, ORDER_ERR_NOT_ALLOWED);
  return false;
}

bool AsksForSessionAe(TradeRequest& request) {
  const std::string ae = SessionAe(request);
  // The test for an empty AE code matters: without it, a user with no AE code who sends no
  // AccountID would match, empty against empty, and be taken for an AE.
  return !ae.empty() && request.message.Get("AccountID") == ae;
}

// Asks one finder after another, and the first that knows the name wins, so the order counts if
// two of them ever share a name. The last one's result is returned as it is; null there means an
// unknown request, which OnRequest answers with an error.
RequestHandler FindRequestHandler(const std::string& name) {
  if (RequestHandler handler = FindPinChangeHandler(name)) return handler;
  if (RequestHandler handler = FindLogonIdChangeHandler(name)) return handler;
  if (RequestHandler handler = FindClientNoticeHandler(name)) return handler;
  if (RequestHandler handler = FindRequestHandlerIn(kRequests, name)) return handler;
  if (RequestHandler margin = FindMarginRequestHandler(name)) return margin;
  if (RequestHandler holdings = FindStockHoldingRequestHandler(name)) return holdings;
  if (RequestHandler strategy = FindStrategyPositionRequestHandler(name)) return strategy;
  if (RequestHandler market_maker = FindMarketMakerRequestHandler(name)) return market_maker;
  if (RequestHandler order_list = FindOrderListRequestHandler(name)) return order_list;
  if (RequestHandler split = FindSplitRequestHandler(name)) return split;
  if (RequestHandler audit = FindAuditRequestHandler(name)) return audit;
  if (RequestHandler ae_order_list = FindAeOrderListRequestHandler(name)) return ae_order_list;
  if (RequestHandler super_order_list = FindSuperOrderListRequestHandler(name)) return super_order_list;
  if (RequestHandler information = FindAccountInformationRequestHandler(name)) return information;
  if (RequestHandler entry = FindOrderEntryRequestHandler(name)) return entry;
  if (RequestHandler quote = FindQuoteRequestHandler(name)) return quote;
  if (RequestHandler ui_setting = FindUiSettingRequestHandler(name)) return ui_setting;
  if (RequestHandler symbol_class = FindSymbolClassRequestHandler(name)) return symbol_class;
  if (RequestHandler underlying = FindOptionUnderlyingRequestHandler(name)) return underlying;
  if (RequestHandler preview = FindAmendmentPreviewRequestHandler(name)) return preview;
  if (RequestHandler validation = FindValidationRequestHandler(name)) return validation;
  if (RequestHandler voucher = FindCashVoucherRequestHandler(name)) return voucher;
  if (RequestHandler transfer = FindFundTransferRequestHandler(name)) return transfer;
  if (RequestHandler instrument_voucher = FindInstrumentVoucherRequestHandler(name)) return instrument_voucher;
  if (RequestHandler price_alert = FindPriceAlertRequestHandler(name)) return price_alert;
  if (RequestHandler client_info = FindClientInfoRequestHandler(name)) return client_info;
  if (RequestHandler user_master = FindUserMasterRequestHandler(name)) return user_master;
  if (RequestHandler credit = FindCreditOrderRequestHandler(name)) return credit;
  if (RequestHandler title = FindTitleRequestHandler(name)) return title;
  if (RequestHandler team = FindTeamRequestHandler(name)) return team;
  if (RequestHandler clearing = FindClearingTradeRequestHandler(name)) return clearing;
  if (RequestHandler company = FindCompanyPositionRequestHandler(name)) return company;
  if (RequestHandler records = FindOrderRecordRequestHandler(name)) return records;
  if (RequestHandler option_positions = FindOptionPositionRequestHandler(name)) return option_positions;
  if (RequestHandler statistics = FindMarketMakingStatisticsRequestHandler(name)) return statistics;
  return FindReferenceRequestHandler(name);
}

}  // namespace testbroker
