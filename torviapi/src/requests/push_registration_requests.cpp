// The push registration messages.
#include "torviapi/requests/push_registration_requests.h"

#include <string>

#include "requests/request_table.h"
#include "torviapi/request_envelope.h"
#include "torviapi/torvi_api.h"

namespace {

// Registers and withdraws server pushes: each table names one push, the fields that narrow it and
// an Action, and one CTorviApi operation sends it in an envelope of the push type. The same
// operation serves both directions, since the Action value alone decides which is asked for. Most
// tables reduce Action to "1" or "0", while three pass it on as given. Pushes that need nothing
// but the action take a plain int, which the operation wraps in an ActionArgument so that the same
// writer can read it.
constexpr const char* kPush = kPushRequestType;

using ::torviapi::requests::ActionArgument;

// Registration is a truth value for most pushes: 1 registers, 0 withdraws.
#define ACTION F(Action).Value(VALUE(r.Action != 0 ? std::string("1") : std::string("0")))
// Sends Action as the caller set it. An int of 2 goes out as "2" here, while ACTION would turn it
// into "1", so swapping the two macros changes the message for every value other than 0 and 1.
#define ACTION_UNCHANGED F(Action)

// The record is ActionArgument, so the int given to the operation reaches the server unreduced.
TORVI_REQUEST_MESSAGE(ExchangeTradeDate, ActionArgument, kPush, "EXCHANGE_TRADEDATE_PUSH", ACTION_UNCHANGED);
TORVI_REQUEST_MESSAGE(AccountLoginChannel, tagACCOUNT_LOGINCHANNEL_PUSH, kPush, "ACCOUNT_LOGINCHANNEL_PUSH",
                      F(AccountID), ACTION_UNCHANGED);
// Any nonzero Action registers: 5 and -1 are both sent as "1".
TORVI_REQUEST_MESSAGE(AeOrder, AEOrderPushField, kPush, "AE_ORDER_PUSH", F(AECode), ACTION);
TORVI_REQUEST_MESSAGE(AeStatus, tagAE_STATUS_PUSH, kPush, "AE_STATUS_PUSH", F(UserID), ACTION);
// The record type and the element are spelt differently. Only the element text and the field names
// reach the wire, so the type's spelling has no effect on the message.
TORVI_REQUEST_MESSAGE(ClientCoverCall, tagCLIENT_SCOVERCALL_PUSH, kPush, "CLIENT_COVERCALL_PUSH", F(AccountID), ACTION);
TORVI_REQUEST_MESSAGE(ClientInstrumentVoucher, tagCLIENT_INSTRUMENTVOUCHER_PUSH, kPush, "CLIENT_INSTRUMENTVOUCHER_PUSH",
                      F(AccountID), ACTION);
TORVI_REQUEST_MESSAGE(ClientMarginCall, ActionArgument, kPush, "CLIENT_MARGINCALL_PUSH", ACTION);
// MarginAccountType is sent whatever its value, and no other field depends on it, unlike in
// ClientMarginPosition.
TORVI_REQUEST_MESSAGE(ClientMarginDelta, tagCLIENT_MARGINDELTA_PUSH, kPush, "CLIENT_MARGINDELTA_PUSH", F(AccountID),
                      F(MarginAccountType), ACTION);
TORVI_REQUEST_MESSAGE(ClientMarginMonitor, ActionArgument, kPush, "CLIENT_MARGINMONITOR_PUSH", ACTION);
// For MarginAccountType 2 the element also gets Exchange="NHK" and the record's Currency, both
// placed before Action; for any other type neither attribute is written. Exchange is a Computed
// entry because its value is a fixed text and not read from the record, so the value hook is its
// sole source.
TORVI_REQUEST_MESSAGE(
    ClientMarginPosition, ClientMarginPositionPushField, kPush, "CLIENT_MARGINPOSITION_PUSH", F(AccountID),
    F(MarginAccountType),
    ::torviapi::requests::Computed("Exchange", VALUE(std::string("NHK"))).When(WHEN(r.MarginAccountType == 2)),
    F(Currency).When(WHEN(r.MarginAccountType == 2)), ACTION);
// Differs from ClientMarginPosition in two ways: Currency is sent for every account type, and it
// comes after Action. No Exchange is written.
TORVI_REQUEST_MESSAGE(ClientMarginValues, ClientMarginValuesPushField, kPush, "CLIENT_MARGINVALUES_PUSH", F(AccountID),
                      F(MarginAccountType), ACTION, F(Currency));
// One of the three pushes whose Action is not reduced to 1 or 0.
TORVI_REQUEST_MESSAGE(ClientOnline, tagCLIENT_ONLINE_PUSH, kPush, "CLIENT_ONLINE_PUSH", F(AccountID), ACTION_UNCHANGED);
TORVI_REQUEST_MESSAGE(ClientOrder, ClientOrderPushField, kPush, "CLIENT_ORDER_PUSH", F(AccountID), ACTION);
TORVI_REQUEST_MESSAGE(ClientStatus, tagCLIENT_STATUS_PUSH, kPush, "CLIENT_STATUS_PUSH", F(AccountID), ACTION);
TORVI_REQUEST_MESSAGE(ClientStockHolding, ClientStockHoldingPushField, kPush, "CLIENT_STOCKHOLDING_PUSH", F(AccountID),
                      ACTION);
TORVI_REQUEST_MESSAGE(ClientVoucher, tagCLIENT_VOUCHER_PUSH, kPush, "CLIENT_VOUCHER_PUSH", F(AccountID), ACTION);
TORVI_REQUEST_MESSAGE(CompanySymbolPosition, ActionArgument, kPush, "COMPANY_SYMBOLPOSITION_PUSH", ACTION);
// Sends nothing but Action, yet has a record of its own, so its operation takes a record pointer
// and not an int. InstrumentVoucher and Voucher follow the same pattern.
TORVI_REQUEST_MESSAGE(CreditOrder, tagCREDIT_ORDER_PUSH, kPush, "CREDIT_ORDER_PUSH", ACTION);
// Exchange and Currency are both sent even when empty; no condition drops them.
TORVI_REQUEST_MESSAGE(ForexRate, tagFOREX_RATE_PUSH, kPush, "FOREX_RATE_PUSH", F(Exchange), F(Currency), ACTION);
TORVI_REQUEST_MESSAGE(InstrumentVoucher, tagINSTRUMENTVOUCHER_PUSH, kPush, "INSTRUMENTVOUCHER_PUSH", ACTION);
TORVI_REQUEST_MESSAGE(MarketMakingStatistics, MarketMakingStatisticsPushField, kPush, "MARKETMAKING_STATISTICS_PUSH",
                      F(AccountID), F(Symbol), ACTION);
TORVI_REQUEST_MESSAGE(NewVersionUpgrade, ActionArgument, kPush, "NEW_VERSION_UPGRADE_PUSH", ACTION);
TORVI_REQUEST_MESSAGE(OrderShowHide, ActionArgument, kPush, "ORDER_SHOWHIDE_PUSH", ACTION);
// The one element here whose name does not end in _PUSH, although its operation's name does. It is
// keyed by OrderNo, not by symbol.
TORVI_REQUEST_MESSAGE(SymbolMMFairValue, SymbolMMFairValuePushField, kPush, "SYMBOL_MM_FAIRVALUE", F(OrderNo), ACTION);
TORVI_REQUEST_MESSAGE(SystemMessage, ActionArgument, kPush, "SYSTEM_MESSAGE_PUSH", ACTION);
TORVI_REQUEST_MESSAGE(SystemStatus, ActionArgument, kPush, "SYSTEM_STATUS_PUSH", ACTION);
TORVI_REQUEST_MESSAGE(UserStatus, tagUSER_STATUS_PUSH, kPush, "USER_STATUS_PUSH", F(UserID), ACTION);
TORVI_REQUEST_MESSAGE(Voucher, tagVOUCHER_PUSH, kPush, "VOUCHER_PUSH", ACTION);

}  // namespace

// The INT form builds an ActionArgument on the stack, which lives until the request has been
// written and sent. It fits only tables declared over ActionArgument: with another record type the
// writer would read the int as if it were that record. The other lines pass the caller's record
// and must name the type their table uses.
TORVI_TABLE_REQUEST_INT(RegisterExchangeTradeDatePush, ExchangeTradeDate)
TORVI_TABLE_REQUEST(register_account_loginchannel_push, tagACCOUNT_LOGINCHANNEL_PUSH, AccountLoginChannel)
TORVI_TABLE_REQUEST(register_ae_order_push, AEOrderPushField, AeOrder)
TORVI_TABLE_REQUEST(register_ae_status_push, tagAE_STATUS_PUSH, AeStatus)
TORVI_TABLE_REQUEST(register_client_covercall_push, tagCLIENT_SCOVERCALL_PUSH, ClientCoverCall)
TORVI_TABLE_REQUEST(register_client_instrumentvoucher_push, tagCLIENT_INSTRUMENTVOUCHER_PUSH, ClientInstrumentVoucher)
TORVI_TABLE_REQUEST_INT(register_client_margincall_push, ClientMarginCall)
TORVI_TABLE_REQUEST(register_client_margindelta_push, tagCLIENT_MARGINDELTA_PUSH, ClientMarginDelta)
TORVI_TABLE_REQUEST_INT(register_client_marginmonitor_push, ClientMarginMonitor)
TORVI_TABLE_REQUEST(register_client_marginposition_push, ClientMarginPositionPushField, ClientMarginPosition)
TORVI_TABLE_REQUEST(register_client_marginvalues_push, ClientMarginValuesPushField, ClientMarginValues)
TORVI_TABLE_REQUEST(register_client_online_push, tagCLIENT_ONLINE_PUSH, ClientOnline)
TORVI_TABLE_REQUEST(register_client_order_push, ClientOrderPushField, ClientOrder)
TORVI_TABLE_REQUEST(register_client_status_push, tagCLIENT_STATUS_PUSH, ClientStatus)
TORVI_TABLE_REQUEST(register_client_stockholding_push, ClientStockHoldingPushField, ClientStockHolding)
TORVI_TABLE_REQUEST(register_client_voucher_push, tagCLIENT_VOUCHER_PUSH, ClientVoucher)
TORVI_TABLE_REQUEST_INT(register_company_symbolposition_push, CompanySymbolPosition)
TORVI_TABLE_REQUEST(register_credit_order_push, tagCREDIT_ORDER_PUSH, CreditOrder)
TORVI_TABLE_REQUEST(register_forex_rate_push, tagFOREX_RATE_PUSH, ForexRate)
TORVI_TABLE_REQUEST(register_instrumentvoucher_push, tagINSTRUMENTVOUCHER_PUSH, InstrumentVoucher)
TORVI_TABLE_REQUEST(register_marketmaking_statistics_push, MarketMakingStatisticsPushField, MarketMakingStatistics)
TORVI_TABLE_REQUEST_INT(register_new_version_upgrade_push, NewVersionUpgrade)
TORVI_TABLE_REQUEST_INT(register_order_showhide_push, OrderShowHide)
TORVI_TABLE_REQUEST(register_symbol_mm_fairvalue_push, SymbolMMFairValuePushField, SymbolMMFairValue)
TORVI_TABLE_REQUEST_INT(register_system_message_push, SystemMessage)
TORVI_TABLE_REQUEST_INT(register_system_status_push, SystemStatus)
TORVI_TABLE_REQUEST(register_user_status_push, tagUSER_STATUS_PUSH, UserStatus)
TORVI_TABLE_REQUEST(register_voucher_push, tagVOUCHER_PUSH, Voucher)

#undef ACTION
#undef ACTION_UNCHANGED
#include "requests/request_table_end.h"
