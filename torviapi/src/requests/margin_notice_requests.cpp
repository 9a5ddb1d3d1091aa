// The margin query, margin call report, notice and online message messages.
#include "torviapi/requests/margin_notice_requests.h"

#include "requests/request_table.h"
#include "torviapi/request_envelope.h"
#include "torviapi/torvi_api.h"

namespace {

TORVI_REQUEST_MESSAGE(MarginQueryValue, ClientMarginQueryValueField, kApi, "CLIENT_MARGIN_QUERYVALUE", F(AccountID),
                      F(MarginAccountType), F(Currency), F(Exchange));
TORVI_REQUEST_MESSAGE(MarginCallQueryValue, ClientMarginCallQueryValueField, kApi, "CLIENT_MARGINCALL_QUERYVALUE",
                      F(Exchange), F(BasicMode));
TORVI_REQUEST_BARE_MESSAGE(MarginCallQueryValueAll, kApi, "CLIENT_MARGINCALL_QUERYVALUE");
TORVI_REQUEST_MESSAGE(MarginCallMonitorQueryValue, ClientMarginCallQueryValueField, kApi,
                      "CLIENT_MARGINCALLMONITOR_QUERYVALUE", F(Exchange));
TORVI_REQUEST_MESSAGE(MarginCallReportAddNew, tagCLIENT_MARGINCALLREPORT_ADDNEW, kApi, "CLIENT_MARGINCALLREPORT_ADDNEW",
                      F(AccountID), F(AccountType));
TORVI_REQUEST_BARE_MESSAGE(MarginCallReportListAll, kApi, "CLIENT_MARGINCALLREPORT_LISTALL");
TORVI_REQUEST_MESSAGE(MarginCallReportListDetail, tagCLIENT_MARGINCALLREPORT_LISTDETAIL, kApi,
                      "CLIENT_MARGINCALLREPORT_LISTDETAIL", F(AccountID), F(AccountType), F(TradeDate));
TORVI_REQUEST_MESSAGE(MarginCallReportListHistory, tagCLIENT_MARGINCALLREPORT_LISTHISTORY, kApi,
                      "CLIENT_MARGINCALLREPORT_LISTHISTORY", F(AccountID).When(WHEN(r.QueryByAccount != 0)),
                      F(BeginTradeDate).When(WHEN(r.QueryByAccount != 0)),
                      F(EndTradeDate).When(WHEN(r.QueryByAccount != 0)),
                      F(TradeDate).When(WHEN(r.QueryByAccount == 0)));
TORVI_REQUEST_MESSAGE(MarginCallReportUpdate, tagCLIENT_MARGINCALLREPORT_UPDATE, kApi, "CLIENT_MARGINCALLREPORT_UPDATE",
                      F(AccountID), F(AccountType), F(FollowUpRemark), F(MarginCallAmount).Format("%.6f"),
                      F(SMS_Send).When(WHEN(r.RemarkOnly == 0)), F(Email_Send).When(WHEN(r.RemarkOnly == 0)),
                      F(MarginCallType).When(WHEN(r.RemarkOnly == 0)));
TORVI_REQUEST_MESSAGE(MarginValuesList, client_marginvalues_list_field, kApi, "CLIENT_MARGINVALUES_LIST", F(AccountID),
                      F(MarginAccountType));
TORVI_REQUEST_MESSAGE(MarketMakerOrdersList, tagCLIENT_MARKETMAKER_ORDERS_LIST, kApi, "CLIENT_MARKETMAKER_ORDERS_LIST",
                      F(AccountID));
TORVI_REQUEST_MESSAGE(NoticeList, client_notice_list_field, kApi, "CLIENT_NOTICE_LIST", F(AccountID).IfNotEmpty());
TORVI_REQUEST_ROWS(NoticeSettingRow, NoticeSettingItem, F(NoticeType), F(NotReceive));
// With items the record's own setting is not sent; a negative count sends neither.
TORVI_REQUEST_MESSAGE(NoticeUpdate, client_notice_update_field, kApi, "CLIENT_NOTICE_UPDATE", F(AccountID).IfNotEmpty(),
                      F(NoticeType).When(WHEN(r.NoticeCount == 0)), F(NotReceive).When(WHEN(r.NoticeCount == 0)),
                      LIST(NoticeCount, Notices, NoticeSettingRow));
TORVI_REQUEST_MESSAGE(OnlineQuery, tagCLIENT_ONLINE_QUERY, kApi, "CLIENT_ONLINE_QUERY", F(AccountID));
TORVI_REQUEST_MESSAGE(OnlineUpdate, tagCLIENT_ONLINE_UPDATE, kApi, "CLIENT_ONLINE_UPDATE", F(AccountID),
                      F(EServiceType), F(Action), F(Message2Client), F(Subject), F(RequestBy), F(PromptMsgNow));

}  // namespace

TORVI_TABLE_REQUEST(Req_client_margin_queryvalue, ClientMarginQueryValueField, MarginQueryValue)
TORVI_TABLE_REQUEST(Req_client_margincall_queryvalue, ClientMarginCallQueryValueField, MarginCallQueryValue)
TORVI_TABLE_REQUEST_NO_ARGUMENT(Req_client_margincall_queryvalue, MarginCallQueryValueAll)
TORVI_TABLE_REQUEST(Req_client_margincallmonitor_queryvalue, ClientMarginCallQueryValueField,
                    MarginCallMonitorQueryValue)
TORVI_TABLE_REQUEST(Req_client_margincallreport_addnew, tagCLIENT_MARGINCALLREPORT_ADDNEW, MarginCallReportAddNew)
TORVI_TABLE_REQUEST(Req_client_margincallreport_listall, tagCLIENT_MARGINCALLREPORT_LISTALL, MarginCallReportListAll)
TORVI_TABLE_REQUEST(Req_client_margincallreport_listdetail, tagCLIENT_MARGINCALLREPORT_LISTDETAIL,
                    MarginCallReportListDetail)
TORVI_TABLE_REQUEST(Req_client_margincallreport_listhistory, tagCLIENT_MARGINCALLREPORT_LISTHISTORY,
                    MarginCallReportListHistory)
TORVI_TABLE_REQUEST(Req_client_margincallreport_update, tagCLIENT_MARGINCALLREPORT_UPDATE, MarginCallReportUpdate)
TORVI_TABLE_REQUEST(Req_client_marginvalues_list, client_marginvalues_list_field, MarginValuesList)
TORVI_TABLE_REQUEST(Req_client_marketmaker_orders_list, tagCLIENT_MARKETMAKER_ORDERS_LIST, MarketMakerOrdersList)
TORVI_TABLE_REQUEST(Req_client_notice_list, client_notice_list_field, NoticeList)
TORVI_TABLE_REQUEST(Req_client_notice_update, client_notice_update_field, NoticeUpdate)
TORVI_TABLE_REQUEST(Req_client_online_query, tagCLIENT_ONLINE_QUERY, OnlineQuery)
TORVI_TABLE_REQUEST(Req_client_online_update, tagCLIENT_ONLINE_UPDATE, OnlineUpdate)

#include "requests/request_table_end.h"
