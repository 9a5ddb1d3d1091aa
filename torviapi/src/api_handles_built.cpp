// The handles that build their request record when they send.
#include "torviapi/api_handles_built.h"

#include <cstdio>
#include <cstring>

#include "context_apis.h"
#include "torviapi/api_helpers.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/replies/symbol_reference_replies.h"
#include "torviapi/report_api.h"
#include "torviapi/torvi_api.h"

namespace {

template <size_t N>
void Put(char (&field)[N], const std::string& text) {
  SafeStrCopy(field, N, text.c_str());
}

}  // namespace

#define TORVI_DEFINE_BUILT_HANDLE(Class)                                                             \
  boost::shared_ptr<Class> Class::CreateInstance() { return boost::shared_ptr<Class>(new Class()); } \
  Class::~Class() = default;

TORVI_DEFINE_BUILT_HANDLE(CAPI_account_currency_list)
void CAPI_account_currency_list::SetData(const std::string& account_id, const std::string& exchange) {
  account_id_ = account_id;
  exchange_ = exchange;
}
int CAPI_account_currency_list::DoRequest() {
  account_currency_list_field record{};
  Put(record.AccountID, account_id_);
  Put(record.Exchange, exchange_);
  return TradeApi()->Req_account_currency_list(&record);
}

TORVI_DEFINE_BUILT_HANDLE(CAPI_cashvoucher_history_list)
void CAPI_cashvoucher_history_list::SetRequestBy(const std::string& request_by) { request_by_ = request_by; }
void CAPI_cashvoucher_history_list::SetDateTimeRange(const std::string& from, const std::string& to) {
  from_ = from;
  to_ = to;
}
int CAPI_cashvoucher_history_list::DoRequest() {
  tagCASHVOUCHER_HISTORY_LIST record{};
  Put(record.VoucherDateFrom, from_);
  Put(record.VoucherDateTo, to_);
  Put(record.RequestBy, request_by_);
  return TradeApi()->Req_cashvoucher_history_list(&record);
}

TORVI_DEFINE_BUILT_HANDLE(CAPI_split_order_history_list)
void CAPI_split_order_history_list::SetRequestBy(const std::string& request_by) { request_by_ = request_by; }
void CAPI_split_order_history_list::SetDateTimeRange(const std::string& from, const std::string& to) {
  from_ = from;
  to_ = to;
}
int CAPI_split_order_history_list::DoRequest() {
  tagSPLIT_ORDER_HISTORY_LIST record{};
  Put(record.VoucherDateFrom, from_);
  Put(record.VoucherDateTo, to_);
  Put(record.RequestBy, request_by_);
  return TradeApi()->Req_split_order_history_list(&record);
}

TORVI_DEFINE_BUILT_HANDLE(CAPI_credit_orders_history_list)
void CAPI_credit_orders_history_list::SetRequestBy(const char* request_by) {
  request_by_ = request_by ? request_by : "";
}
void CAPI_credit_orders_history_list::SetDateTimeRange(const std::string& from, const std::string& to) {
  from_ = from;
  to_ = to;
}
int CAPI_credit_orders_history_list::DoRequest() {
  tagCREDIT_ORDERS_HISTORY_LIST record{};
  // The server takes at most 28 characters of the requesting user, whatever the field holds.
  SafeStrCopy(record.RequestBy, 29, request_by_.c_str());
  Put(record.OrderDateFrom, from_);
  Put(record.OrderDateTo, to_);
  return TradeApi()->Req_credit_orders_history_list(&record);
}

TORVI_DEFINE_BUILT_HANDLE(CAPI_client_allposition_queryvalue)
void CAPI_client_allposition_queryvalue::SetExchange(const std::string& exchange) { exchange_ = exchange; }
int CAPI_client_allposition_queryvalue::DoRequest() {
  tagCLIENT_ALLPOSITION_QUERYVALUE record{};
  Put(record.Exchange, exchange_);
  return TradeApi()->Req_client_allposition_queryvalue(&record);
}

TORVI_DEFINE_BUILT_HANDLE(CAPI_client_credit_orders_list)
void CAPI_client_credit_orders_list::SetAccountID(const std::string& account_id) { account_id_ = account_id; }
int CAPI_client_credit_orders_list::DoRequest() {
  tagCLIENT_CREDIT_ORDERS_LIST record{};
  Put(record.AccountID, account_id_);
  return TradeApi()->Req_client_credit_orders_list(&record);
}

TORVI_DEFINE_BUILT_HANDLE(CAPI_client_orderdetails_list)
void CAPI_client_orderdetails_list::SetOrderNo(const std::string& order_no) { order_no_ = order_no; }
int CAPI_client_orderdetails_list::DoRequest() {
  tagCLIENT_ORDERDETAILS_LIST record{};
  Put(record.OrderNo, order_no_);
  return TradeApi()->Req_client_orderdetails_list(&record);
}

TORVI_DEFINE_BUILT_HANDLE(CAPI_ae_orderfill_split_list)
int CAPI_ae_orderfill_split_list::DoRequest() {
  tagAE_ORDERFILL_SPLIT_LIST record{};
  record.SplitStatus = split_status_;
  return TradeApi()->Req_ae_orderfill_split_list(&record);
}

TORVI_DEFINE_BUILT_HANDLE(CAPI_symbol_clearingtrade_list)
void CAPI_symbol_clearingtrade_list::SetDate(int year, int month, int day) {
  year_ = year;
  month_ = month;
  day_ = day;
}
int CAPI_symbol_clearingtrade_list::DoRequest() {
  tagSYMBOL_CLEARINGTRADE_LIST record{};
  // snprintf cuts a date that does not fit the field.
  std::snprintf(record.TradeDate, sizeof(record.TradeDate), "%04d-%02d-%02d", year_, month_, day_);
  return TradeApi()->Req_symbol_clearingtrade_list(&record);
}

TORVI_DEFINE_BUILT_HANDLE(CAPI_credit_order_requesthandle)
int CAPI_credit_order_requesthandle::DoRequest() {
  CreditOrderRequestHandleField record{};
  Put(record.AccountID, account_id_);
  Put(record.OrderNo, order_no_);
  record.CreditSeqNo = credit_seq_no_;
  record.Status = status_;
  Put(record.Comment, comment_);
  Put(record.RequestBy, request_by_);
  Put(record.Exchange, exchange_);
  return TradeApi()->Req_credit_order_requesthandle(&record);
}

TORVI_DEFINE_BUILT_HANDLE(CAPI_exchange_symbols_longpricedepth_list)
int CAPI_exchange_symbols_longpricedepth_list::DoRequest() {
  tagEXCHANGE_SYMBOLS_LONGPRICEDEPTH_LIST record{};
  Put(record.Exchange, exchange_);
  return TradeApi()->Req_exchange_symbols_longpricedepth_list(&record);
}
void CAPI_exchange_symbols_longpricedepth_list::DoHandle() {
  // The symbols of the latest answer alone, however often the handle was answered.
  symbols_.clear();
  const auto* reply = dynamic_cast<const tagEXCHANGE_SYMBOLS_LONGPRICEDEPTH_LIST_RSP*>(m_pAPIStruct);
  if (!reply || !reply->Items) return;
  for (int index = 0; index < reply->TotalItem; ++index) {
    const char* symbol = reply->Items[index].Symbol;
    symbols_.emplace_back(symbol, strnlen(symbol, sizeof(reply->Items[index].Symbol)));
  }
}

TORVI_DEFINE_BUILT_HANDLE(CAPI_set_download_report_file_directory)
int CAPI_set_download_report_file_directory::DoRequest() {
  // The folder must end inside its field, whatever the caller wrote into it.
  char16_t folder[255];
  SafeWcsCopy(folder, sizeof(folder), m_data);
  ReportApi()->set_download_report_file_directory(folder);
  return 0;
}

TORVI_DEFINE_BUILT_HANDLE(CAPI_cashvouchermethod_list)
int CAPI_cashvouchermethod_list::DoRequest() { return 0; }

TORVI_DEFINE_BUILT_HANDLE(CAPI_client_cashvoucher_marklist)
int CAPI_client_cashvoucher_marklist::DoRequest() {
  tagCLIENT_CASHVOUCHER_MARKLIST unread{};
  return TradeApi()->Req_client_cashvoucher_marklist(&unread);
}

TORVI_DEFINE_BUILT_HANDLE(CAPI_client_orderfill_requestack_field)
int CAPI_client_orderfill_requestack_field::DoRequest() {
  m_data.From = 1;
  return TradeApi()->Req_client_orderfill_requestack(&m_data);
}

TORVI_DEFINE_BUILT_HANDLE(CAPI_user_master_insert_field)
void CAPI_user_master_insert_field::SetData(const std::string& user_id, const std::string& user_name) {
  Put(m_data.UserID, user_id);
  Put(m_data.UserName, user_name);
}
int CAPI_user_master_insert_field::DoRequest() { return TradeApi()->Req_user_master_insert(&m_data); }

TORVI_DEFINE_BUILT_HANDLE(CAPI_simple_order_detail_list)
void CAPI_simple_order_detail_list::SetOrderNo(const std::string& order_no) { Put(m_data.OrderNo, order_no); }
int CAPI_simple_order_detail_list::DoRequest() { return TradeApi()->Req_simple_order_detail_list(&m_data); }

boost::shared_ptr<CAPI_report_orders_list> CAPI_report_orders_list::CreateInstance(const int& report_id) {
  return boost::shared_ptr<CAPI_report_orders_list>(new CAPI_report_orders_list(report_id));
}
CAPI_report_orders_list::~CAPI_report_orders_list() = default;
int CAPI_report_orders_list::DoRequest() { return ReportApi()->api_request_report_orders_list(&m_data); }
