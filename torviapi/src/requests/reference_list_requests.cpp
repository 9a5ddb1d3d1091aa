// The reference list messages.
#include "torviapi/requests/reference_list_requests.h"

#include "requests/request_table.h"
#include "torviapi/request_envelope.h"
#include "torviapi/torvi_api.h"

namespace {

using ::torviapi::requests::Decimal;

// An ErrorCode of 0 is sent as an empty text, not as "0". Any other number is kept, negative ones
// included: -5 goes out as "-5".
TORVI_REQUEST_MESSAGE(ErrorCodeList, tagERROR_CODE_LIST, kApi, "ERROR_CODE_LIST",
                      F(ErrorCode).Value(VALUE(r.ErrorCode != 0 ? Decimal(r.ErrorCode) : std::string())),
                      F(ErrorCategory));
TORVI_REQUEST_MESSAGE(SymbolClassList, tagEXCHANGE_SYMBOLCLASS_LIST, kApi, "EXCHANGE_SYMBOLCLASS_LIST", F(Exchange),
                      F(Class));
// Symbol comes before Exchange here, while the other exchange lists start with Exchange; the order
// of the entries is the order on the wire.
TORVI_REQUEST_MESSAGE(SymbolDetailsList, tagEXCHANGE_SYMBOLDETAILS_LIST, kApi, "EXCHANGE_SYMBOLDETAILS_LIST", F(Symbol),
                      F(Exchange));
// FuturesOptions and GetNewSymbol are sent on every call, so a zero in either still reaches the
// server as a value.
TORVI_REQUEST_MESSAGE(SymbolsBatchList, tagEXCHANGE_SYMBOLS_BATCHLIST, kApi, "EXCHANGE_SYMBOLS_BATCHLIST", F(Exchange),
                      F(Class), F(FuturesOptions), F(GetNewSymbol));
TORVI_REQUEST_MESSAGE(SymbolsLongPriceDepthList, tagEXCHANGE_SYMBOLS_LONGPRICEDEPTH_LIST, kApi,
                      "EXCHANGE_SYMBOLS_LONGPRICEDEPTH_LIST", F(Exchange));
TORVI_REQUEST_MESSAGE(SymbolUnderlyingList, EXCHANGE_SYMBOLUNDERLYING_LIST, kApi, "EXCHANGE_SYMBOLUNDERLYING_LIST",
                      F(Exchange));
// DateTime is passed on as the record holds it, with no check or default.
TORVI_REQUEST_MESSAGE(LoadAllSymbolsList, load_all_symbols_list_field, kApi, "LOAD_ALL_SYMBOLS_LIST", F(DateTime),
                      F(Exchange));
TORVI_REQUEST_MESSAGE(MarginClassList, tagMARGINCLASS_LIST, kApi, "MARGINCLASS_LIST", F(Exchange));
// This and the four messages after it write an element with no attributes, so a caller's record
// has no influence on them.
TORVI_REQUEST_BARE_MESSAGE(CommissionClassList, kApi, "COMMISSIONCLASS_LIST");
TORVI_REQUEST_BARE_MESSAGE(ServerList, kApi, "SERVER_LIST");
// Its operation takes no argument and hands the writer a null record, which works because the
// table has no attributes to read. Giving this message a field would also mean giving the
// operation a record.
TORVI_REQUEST_BARE_MESSAGE(ServiceTypeList, kApi, "SERVICE_TYPE_LIST");
TORVI_REQUEST_BARE_MESSAGE(RightsSettingsList, kApi, "RIGHTS_SETTINGS_LIST");
TORVI_REQUEST_BARE_MESSAGE(OthersOrderColorList, kApi, "OTHERS_ORDER_COLOR_LIST");

}  // namespace

// Each record type must match its table's, since the writer casts an untyped pointer back to it.
// For the attribute-free messages the type only shapes the operation's signature.
TORVI_TABLE_REQUEST(Req_error_code_list, tagERROR_CODE_LIST, ErrorCodeList)
TORVI_TABLE_REQUEST(Req_exchange_symbolclass_list, tagEXCHANGE_SYMBOLCLASS_LIST, SymbolClassList)
TORVI_TABLE_REQUEST(Req_exchange_symboldetails_list, tagEXCHANGE_SYMBOLDETAILS_LIST, SymbolDetailsList)
TORVI_TABLE_REQUEST(Req_exchange_symbols_batchlist, tagEXCHANGE_SYMBOLS_BATCHLIST, SymbolsBatchList)
TORVI_TABLE_REQUEST(Req_exchange_symbols_longpricedepth_list, tagEXCHANGE_SYMBOLS_LONGPRICEDEPTH_LIST,
                    SymbolsLongPriceDepthList)
TORVI_TABLE_REQUEST(Req_exchange_symbolunderlying_list, EXCHANGE_SYMBOLUNDERLYING_LIST, SymbolUnderlyingList)
TORVI_TABLE_REQUEST(Req_load_all_symbols_list, load_all_symbols_list_field, LoadAllSymbolsList)
TORVI_TABLE_REQUEST(Req_marginclass_list, tagMARGINCLASS_LIST, MarginClassList)
TORVI_TABLE_REQUEST(Req_commissionclass_list, tagCOMMISSINOCLASS_LIST, CommissionClassList)
TORVI_TABLE_REQUEST(Req_server_list, tagSERVER_LIST, ServerList)
TORVI_TABLE_REQUEST_NO_ARGUMENT(Req_service_type_list, ServiceTypeList)
TORVI_TABLE_REQUEST(Req_rights_settings_list, tagRIGHTS_SETTINGS_LIST, RightsSettingsList)
TORVI_TABLE_REQUEST(Req_others_order_color_list, tagOTHERS_ORDER_COLOR_LIST, OthersOrderColorList)

#include "requests/request_table_end.h"
