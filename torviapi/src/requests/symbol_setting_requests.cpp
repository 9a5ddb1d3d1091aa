// The symbol, setting, volatility and position messages.
#include "torviapi/requests/symbol_setting_requests.h"

#include "requests/request_table.h"
#include "torviapi/request_envelope.h"
#include "torviapi/torvi_api.h"

namespace {

TORVI_REQUEST_MESSAGE(ClearingTradeList, tagSYMBOL_CLEARINGTRADE_LIST, kApi, "SYMBOL_CLEARINGTRADE_LIST", F(TradeDate));
TORVI_REQUEST_MESSAGE(ContractSizeRequest, symbol_request_contract_size_field, kApi, "SYMBOL_CLASS_QUERY", F(Symbol),
                      F(Exchange), F(SymbolClass), F(Action));
TORVI_REQUEST_MESSAGE(OptionsUnderlyingFutures, tagSYMBOL_OPTIONS_UNDERLYINGFUTURES, kApi,
                      "SYMBOL_OPTIONS_UNDERLYINGFUTURES", F(Exchange), F(Market), F(SymbolClass), F(Month));
TORVI_REQUEST_MESSAGE(UnderlyingLastPriceList, tagsymbol_underlying_lastprice_list_field, kApi,
                      "SYMBOL_UNDERLYING_LASTPRICE_LIST", F(Exchange), F(Underlying));
TORVI_REQUEST_BARE_MESSAGE(EasListAllIndex, kApi, "SYMBOLCLASS_EAS_LISTALLINDEX");
TORVI_REQUEST_BARE_MESSAGE(PhysicalSettleListAll, kApi, "SYMBOLCLASS_PHYSICALSETTLE_LISTALL");
TORVI_REQUEST_BARE_MESSAGE(GeneralSettingsList, kApi, "SYSTEM_GENERAL_SETTINGS_LIST");
TORVI_REQUEST_MESSAGE(SettingRequestQuery, tagSYSTEM_SETTING_REQUESTQUERY, kApi, "SYSTEM_SETTING_REQUESTQUERY",
                      F(QueryName), F(Server), F(Exchange));
TORVI_REQUEST_MESSAGE(VolatilityExecuteRiskFile, tagVOLATILITY_EXECUTE_RISKFILE, kApi, "VOLATILITY_EXECUTE_RISKFILE",
                      F(Exchange), F(File));
TORVI_REQUEST_MESSAGE(VolatilityInUseRiskFile, tagVOLATILITY_INUSE_RISKFILE, kApi, "VOLATILITY_INUSE_RISKFILE",
                      F(Exchange));
TORVI_REQUEST_MESSAGE(VolatilityQuery, tagVOLATILITY_QUERY, kApi, "VOLATILITY_QUERY", F(Exchange),
                      F(Market).IfNotEmpty(), F(SymbolClass), F(ContractExpiryDate));
TORVI_REQUEST_MESSAGE(VolatilityRiskFileList, tagVOLATILITY_RISKFILE_LIST, kApi, "VOLATILITY_RISKFILE_LIST",
                      F(Exchange), F(Date));
TORVI_REQUEST_MESSAGE(UiSetting, tagUI_SETTING, kApi, "UI_SETTING", F(OwnerID), F(ActionType), F(FormID), F(Symbol),
                      F(ParameterList));
TORVI_REQUEST_MESSAGE(PositionClassList, ts_position_class_list_field_t, kApi, "POSITION_CLASS_LIST", F(Exchange));
TORVI_REQUEST_MESSAGE(SymbolClassAllowIdList, ts_symbolclass_allowID_list_field_t, kApi, "SYMBOLCLASS_ALLOWID_LIST",
                      F(Exchange));
TORVI_REQUEST_MESSAGE(TradeRoutingClassList, ts_TradeRouting_class_list_field_t, kApi, "TRADEROUTING_CLASS_LIST",
                      F(Exchange));
TORVI_REQUEST_MESSAGE(PositionQueryValue, client_position_queryvalue_field, kApi, "CLIENT_POSITION_QUERYVALUE",
                      F(AccountID), F(MarginAccountType));
TORVI_REQUEST_ROWS(PortfolioRow, client_trade_previewportfolio_row, F(Symbol), F(Price), F(Qty), F(FIFO), F(BuySell),
                   F(OI), F(OV), F(ExpiryDate));
TORVI_REQUEST_MESSAGE(PreviewPortfolio, client_trade_previewportfolio_field, kApi, "CLIENT_TRADE_PREVIEWPORTFOLIO",
                      F(AccountID), F(MarginAccountType), LIST(RowCount, Rows, PortfolioRow));

}  // namespace

TORVI_TABLE_REQUEST(Req_symbol_clearingtrade_list, tagSYMBOL_CLEARINGTRADE_LIST, ClearingTradeList)
TORVI_TABLE_REQUEST(Req_symbol_contract_size_request, symbol_request_contract_size_field, ContractSizeRequest)
TORVI_TABLE_REQUEST(Req_symbol_options_underlyingfutures, tagSYMBOL_OPTIONS_UNDERLYINGFUTURES, OptionsUnderlyingFutures)
TORVI_TABLE_REQUEST(Req_symbol_underlying_lastprice_list, tagsymbol_underlying_lastprice_list_field,
                    UnderlyingLastPriceList)
TORVI_TABLE_REQUEST(Req_symbolclass_eas_listallindex, tagSYMBOLCLASS_EAS_LISTALLINDEX, EasListAllIndex)
TORVI_TABLE_REQUEST(Req_symbolclass_physicalsettle_listall, tagSYMBOLCLASS_PHYSICALSETTLE_LISTALL,
                    PhysicalSettleListAll)
TORVI_TABLE_REQUEST_NO_ARGUMENT(Req_system_general_settings_list, GeneralSettingsList)
TORVI_TABLE_REQUEST(Req_system_setting_requestquery, tagSYSTEM_SETTING_REQUESTQUERY, SettingRequestQuery)
TORVI_TABLE_REQUEST(Req_volatility_execute_riskfile, tagVOLATILITY_EXECUTE_RISKFILE, VolatilityExecuteRiskFile)
TORVI_TABLE_REQUEST(Req_volatility_inuse_riskfile, tagVOLATILITY_INUSE_RISKFILE, VolatilityInUseRiskFile)
TORVI_TABLE_REQUEST(Req_volatility_query, tagVOLATILITY_QUERY, VolatilityQuery)
TORVI_TABLE_REQUEST(Req_volatility_riskfile_list, tagVOLATILITY_RISKFILE_LIST, VolatilityRiskFileList)
TORVI_TABLE_REQUEST(Req_ui_setting, tagUI_SETTING, UiSetting)
TORVI_TABLE_REQUEST(request_position_class_list, ts_position_class_list_field_t, PositionClassList)
TORVI_TABLE_REQUEST(request_symbolclass_allowID_list, ts_symbolclass_allowID_list_field_t, SymbolClassAllowIdList)
TORVI_TABLE_REQUEST(request_traderouting_class_list, ts_TradeRouting_class_list_field_t, TradeRoutingClassList)
TORVI_TABLE_REQUEST(request_client_position_queryvalue, client_position_queryvalue_field, PositionQueryValue)
TORVI_TABLE_REQUEST(request_client_trade_previewportfolio, client_trade_previewportfolio_field, PreviewPortfolio)

#include "requests/request_table_end.h"
