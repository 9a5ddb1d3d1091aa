// What the trade port's request handlers share: the handler tables, answering, list answers,
// and the account a request may name with the refusal of one it may not. Called on the
// broker's thread only.

#ifndef TOOLS_TESTBROKER_SRC_TRADE_REQUEST_KIT_H_
#define TOOLS_TESTBROKER_SRC_TRADE_REQUEST_KIT_H_

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "testbroker/broker_model.h"
#include "testbroker/reply_document.h"
#include "testbroker/seed_data.h"
#include "testbroker/trade_requests.h"

namespace testbroker {

// One message of a handler table and the handler that answers it.
struct RequestHandlerEntry {
  const char* name;
  RequestHandler handler;
};
// The handler the table gives the message `name`; null when the table does not name it.
RequestHandler FindRequestHandlerIn(std::span<const RequestHandlerEntry> table, const std::string& name);

void Answer(TradeRequest& request, const AnswerElement& answer);
// The single answer that holds only the request's Result.
void AnswerResult(TradeRequest& request, int result);
// A decimal number as a request's attribute writes it; 0 when empty, not a number or not
// finite (order_entry_requests.cpp).
double ReadNumber(const std::string& text);
AnswerElement Single(TradeRequest& request);
// A list answer; some lists of the protocol come in an ANSWER element, most in ANSWERS.
AnswerElement List(TradeRequest& request, std::size_t count, const char* tag = "ANSWERS");
// One page of `count` matches as the request's StartItem (from 0) and TotalItem ask: the
// list answer, with StartItem and TableTotalItem (every match) set, and the matches
// [first, last) it is to hold.
struct AnswerPage {
  AnswerElement answer;
  std::size_t first;
  std::size_t last;
};
AnswerPage ListPage(TradeRequest& request, std::size_t count);
// The account the request names, or, when it names none, the one logged on to; null (and
// the request refused) for an account of another user.
const SeedAccount* RequestedAccount(TradeRequest& request);
// The same seed account, to change: the broker's own seed, which the request's account lies in.
SeedAccount* ChangedAccount(TradeRequest& request);
// Whether the request's AccountID is the session's own AE code: an AE's logon answers its
// AE code where a client's answers the account, and the terminal then asks the account
// lists of that code, which are answered rather than refused: the details with the AE's
// own row, the others empty.
bool AsksForSessionAe(TradeRequest& request);

// Whether the session's user holds the account or handles it as the account's AE: the
// accounts whose orders the user may act on.
bool OwnsOrHandles(TradeRequest& request, const std::string& account);

// Whether the session's user holds `account`; when not, the request is refused (8003).
bool OwnAccount(TradeRequest& request, const std::string& account);
// Whether the session's user may act on `account`'s orders: its own, or one it handles as the
// account's AE; when not, the request is refused (8003).
bool ActsOnAccount(TradeRequest& request, const std::string& account);

// The row of an account in the account details and associated account lists.
void AddAccountRow(AnswerElement& answer, const SeedAccount& account);
// The account details row of an AE's own code, which its logon answers: its AccountTypeFlag
// the markets of the accounts it handles, which the terminal takes as the AE's rights (the
// symbols its charts and searches take).
void AddAeRow(AnswerElement& answer, const SeedData& seed, const SeedUser& ae);

// The handlers of the reference data that lists titles, associated accounts and one
// symbol's details (reference_requests.cpp); null for another message.
RequestHandler FindReferenceRequestHandler(const std::string& name);
// The staff users' list and changes (user_master_requests.cpp); null for another message.
RequestHandler FindUserMasterRequestHandler(const std::string& name);
// Whether the signed-on user holds rights 3 and 6, which the staff's teams and titles need to
// change; the request is refused (8003) when not (title_requests.cpp).
bool MayAdminister(TradeRequest& request);
// The rights list and the titles' changes (title_requests.cpp); null for another message.
RequestHandler FindTitleRequestHandler(const std::string& name);
// The teams and their members (team_requests.cpp); null for another message.
RequestHandler FindTeamRequestHandler(const std::string& name);
// The teams' accounts (team_account_requests.cpp); null for another message.
RequestHandler FindTeamAccountRequestHandler(const std::string& name);
// The margin requests (margin_requests.cpp); null for another message.
RequestHandler FindMarginRequestHandler(const std::string& name);
// An account's stock holdings and the covers made of them (stock_holding_requests.cpp); null
// for another message.
RequestHandler FindStockHoldingRequestHandler(const std::string& name);
RequestHandler FindStrategyPositionRequestHandler(const std::string& name);
// The market-making feeds, strategies and fair price preview (market_maker_requests.cpp); null
// for another message.
RequestHandler FindMarketMakerRequestHandler(const std::string& name);
// Every account's open positions on an exchange (open_position_requests.cpp).
RequestHandler FindOpenPositionRequestHandler(const std::string& name);
// An account's positions of one margin account type and a portfolio's margin preview
// (margin_preview_requests.cpp); null for another message.
RequestHandler FindMarginPreviewRequestHandler(const std::string& name);
// The order lists and one order's detail (order_list_requests.cpp); null for another message.
RequestHandler FindOrderListRequestHandler(const std::string& name);
// A row of the working or filled list (order_list_requests.cpp), which it returns.
AnswerElement& AddOrderListRow(AnswerElement& answer, const SeedData& seed, const SeedAccount& account,
                               const Order& order);
// Whether the order's fills came at more than one price (order_list_requests.cpp).
bool FilledAtSeveralPrices(const Order& order);
// "YYYYMMDD" of the broker clock's day less `days` (order_list_requests.cpp).
std::string DayBefore(TradeRequest& request, int days);
// "YYYYMMDDhhmmss" of a past order's day and time, midnight when the seed gives no time.
std::string PastOrderDateTime(TradeRequest& request, const SeedPastOrder& order);
// The seed's order of an earlier day that a request of the order history (HistoryOrdersFlag
// 1) names, of an account the session's user holds or handles; null otherwise
// (order_list_requests.cpp).
const SeedPastOrder* RequestedPastOrder(TradeRequest& request);
// Answers the fills of the past order a request of the order history names, true when it
// did (order_record_requests.cpp).
bool AnswerPastOrderFills(TradeRequest& request);
// Answers an order list, or holds the answer while the switch holds the order lists.
void AnswerOrHold(TradeRequest& request, const AnswerElement& answer);
// The account executive's order lists (ae_order_list_requests.cpp); null for another message.
RequestHandler FindAeOrderListRequestHandler(const std::string& name);
// Whether the order was entered by the AE or by an AE it leads (ae_order_list_requests.cpp).
bool EnteredUnder(const SeedData& seed, const Order& order, const SeedUser& ae);
// The master order lists of an AE's book, paged (super_order_list_requests.cpp); null for
// another message.
RequestHandler FindSuperOrderListRequestHandler(const std::string& name);

// The split requests: a fill's splits, the split request and the AE's list and handling of
// it (split_requests.cpp); null for another message. An order's fills are its records
// (order_record_requests.cpp).
RequestHandler FindSplitRequestHandler(const std::string& name);
// The audit trail's lists.
RequestHandler FindAuditRequestHandler(const std::string& name);
// The user whose AE code is `ae`, or null; the AE code of the session's user, empty for a
// client (split_requests.cpp).
const SeedUser* HandlingUser(const SeedData& seed, const std::string& ae);
std::string SessionAe(TradeRequest& request);

// The order switches (order_request_switches.cpp): the next order's rejection and part
// size, given up once an order is booked; and the next amendment's failure, true when the
// request was answered so.
void TakeNewOrderSwitches(BrokerContext& context, NewOrder* order);
void NewOrderBooked(BrokerContext& context);
bool FailAmendmentIfSwitched(TradeRequest& request);
// An account's information list (account_information_requests.cpp); null for another message.
RequestHandler FindAccountInformationRequestHandler(const std::string& name);
// The client information tab's account kinds, client values and class lists
// (client_info_requests.cpp); null for another message.
RequestHandler FindClientInfoRequestHandler(const std::string& name);
// The client information tab's lists of an account and the directories it picks from.
RequestHandler FindClientInfoListRequestHandler(const std::string& name);
// The client information's changes of an account's information and contacts
// (client_info_update_requests.cpp); null for another message.
RequestHandler FindClientInfoUpdateRequestHandler(const std::string& name);
// The account's bank accounts and associated clients changed (client_info_row_requests.cpp),
// and the bank accounts the list answers (client_info_list_requests.cpp).
RequestHandler FindClientInfoRowRequestHandler(const std::string& name);
std::vector<SeedAccount::BankAccount> BankAccountsOf(const SeedAccount& account);
// The account's login channels as the list answers them, and whether a number is one of the
// service types SERVICE_TYPE_LIST names (client_info_list_requests.cpp); the channel adds,
// deletes, online states and password mails (client_info_channel_requests.cpp).
std::vector<SeedAccount::LoginChannel> LoginChannelsOf(const SeedAccount& account);
bool IsServiceType(int number);
RequestHandler FindClientInfoChannelRequestHandler(const std::string& name);
// CLIENT_ONLINE_UPDATE's Action 3, the sign-off of a login channel's logon.
void ClientOnlineSignOff(TradeRequest& request);
// The order entry requests beyond the plain order's (order_entry_requests.cpp): previews,
// trigger and market-making orders, trades and amendment withdrawals; null for another.
RequestHandler FindOrderEntryRequestHandler(const std::string& name);
// The margin preview of an amendment (amendment_preview_requests.cpp); null for another.
RequestHandler FindAmendmentPreviewRequestHandler(const std::string& name);
// The phone-in password and dealer checks (validation_requests.cpp); null for another.
RequestHandler FindValidationRequestHandler(const std::string& name);

// The quote request of a symbol (quote_requests.cpp); null for another message.
RequestHandler FindQuoteRequestHandler(const std::string& name);
RequestHandler FindUiSettingRequestHandler(const std::string& name);
// A symbol class's contract size (symbol_class_requests.cpp); null for another message.
RequestHandler FindSymbolClassRequestHandler(const std::string& name);
// The cash voucher lists, decisions and export marks and the handling AEs
// (cash_voucher_requests.cpp); null for another message.
RequestHandler FindCashVoucherRequestHandler(const std::string& name);
// The bank balance and the instrument transfers between collateral accounts
// (fund_transfer_requests.cpp); null for another message.
RequestHandler FindFundTransferRequestHandler(const std::string& name);
// The instrument vouchers' creation, lists, decisions and history
// (instrument_voucher_requests.cpp); null for another message.
RequestHandler FindInstrumentVoucherRequestHandler(const std::string& name);
// The future an option chain follows (option_underlying_requests.cpp); null for another.
RequestHandler FindOptionUnderlyingRequestHandler(const std::string& name);

// The price alerts' list, create, amend and delete (price_alert_requests.cpp); null for
// another message.
RequestHandler FindPriceAlertRequestHandler(const std::string& name);

// The clearing trades of a day (clearing_trade_requests.cpp); null for another message.
RequestHandler FindClearingTradeRequestHandler(const std::string& name);
// The broker's own positions per exchange (company_position_requests.cpp); null for another
// message.
RequestHandler FindCompanyPositionRequestHandler(const std::string& name);
// The auto-reverse settings and the market-making exchange requests with their history
// (market_making_statistics_requests.cpp); null for another message.
RequestHandler FindMarketMakingStatisticsRequestHandler(const std::string& name);
// Pushes the pair's market-making time to the sessions registered for the pair; how many.
int PushMarketMakingStatistics(BrokerContext& context, const std::string& account, const std::string& symbol,
                               int total_second);

// What marks a request as one the user confirmed after a credit refusal: Warning 3 (or 7)
// for a new order, Warning 7 for a client order's amendment (its first sending carries 3),
// a Comment for a trigger order's amendment (the order module sends Warning 3 both times
// and adds the user's remark when it resends).
enum class CreditWarning { kNewOrder, kClientAmendment, kTriggerAmendment };

// The seed's credit check of an order or amendment of the account for `qty`: true, with
// the request refused by the rule's error and reason, when a rule of the account covers the
// quantity and the request does not come warned as `kind` asks.
bool RefusedByCreditCheck(TradeRequest& request, const std::string& account, int qty, CreditWarning kind);

// The credit holds (credit_order_requests.cpp): the rule that holds a new order of the
// account for `qty`, or null; the hold of a booked order (status 9, the events changed to
// it) pushed to the handling AE; and the AE's lists and decisions; null for another message.
const SeedCreditRule* CreditHoldRule(TradeRequest& request, const std::string& account, int qty);
void HoldForCredit(TradeRequest& request, const std::string& order_no, const SeedCreditRule& rule,
                   std::vector<OrderEvent>* events);
RequestHandler FindCreditOrderRequestHandler(const std::string& name);

// One order's fills, amendments, market-making quote and credit decisions
// (order_record_requests.cpp); null for another message.
RequestHandler FindOrderRecordRequestHandler(const std::string& name);

// The client option positions: the percentages, the accounts' summary and one account's
// option trades (option_position_requests.cpp); null for another message.
RequestHandler FindOptionPositionRequestHandler(const std::string& name);

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_SRC_TRADE_REQUEST_KIT_H_
