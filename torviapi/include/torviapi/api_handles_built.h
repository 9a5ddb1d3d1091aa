// The request handles that keep what their setters were given and build the request record
// only when they send, on the REQUEST thread, plus the few whose DoRequest does more than
// hand over their record. A text longer than its field is cut to the field's width less its
// terminator.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_API_HANDLES_BUILT_H_
#define TORVIAPI_INCLUDE_TORVIAPI_API_HANDLES_BUILT_H_

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "torviapi/api_handle_record.h"
#include "torviapi/api_trait.h"

// What every class below declares alike: its factory, copying and destructor, DoRequest.
#define TORVI_BUILT_HANDLE_COMMON(Class)            \
 public:                                            \
  static boost::shared_ptr<Class> CreateInstance(); \
  Class(const Class& other) = default;              \
  Class& operator=(const Class& other) = default;   \
  ~Class() override;                                \
                                                    \
 protected:                                         \
  Class() = default;                                \
                                                    \
 private:                                           \
  int DoRequest() override;                         \
                                                    \
 public:

// ACCOUNT_CURRENCY_LIST for an account and an exchange.
class CAPI_account_currency_list : public CAPITrait {
  TORVI_BUILT_HANDLE_COMMON(CAPI_account_currency_list)
  void SetData(const std::string& account_id, const std::string& exchange);

 private:
  std::string account_id_;
  std::string exchange_;
};

// CASHVOUCHER_HISTORY_LIST of a user over a date range.
class CAPI_cashvoucher_history_list : public CAPITrait {
  TORVI_BUILT_HANDLE_COMMON(CAPI_cashvoucher_history_list)
  void SetRequestBy(const std::string& request_by);
  void SetDateTimeRange(const std::string& from, const std::string& to);

 private:
  std::string request_by_;
  std::string from_;
  std::string to_;
};

// SPLIT_ORDER_HISTROY_LIST of a user over a date range.
class CAPI_split_order_history_list : public CAPITrait {
  TORVI_BUILT_HANDLE_COMMON(CAPI_split_order_history_list)
  void SetRequestBy(const std::string& request_by);
  void SetDateTimeRange(const std::string& from, const std::string& to);

 private:
  std::string request_by_;
  std::string from_;
  std::string to_;
};

// CREDIT_ORDERS_HISTORY_LIST of a user over a date range.
class CAPI_credit_orders_history_list : public CAPITrait {
  TORVI_BUILT_HANDLE_COMMON(CAPI_credit_orders_history_list)
  void SetRequestBy(const char* request_by);
  void SetDateTimeRange(const std::string& from, const std::string& to);

 private:
  std::string request_by_;
  std::string from_;
  std::string to_;
};

// CLIENT_ALLPOSITION_QUERYVALUE of an exchange.
class CAPI_client_allposition_queryvalue : public CAPITrait {
  TORVI_BUILT_HANDLE_COMMON(CAPI_client_allposition_queryvalue)
  void SetExchange(const std::string& exchange);

 private:
  std::string exchange_;
};

// CLIENT_CREDIT_ORDERS_LIST of an account.
class CAPI_client_credit_orders_list : public CAPITrait {
  TORVI_BUILT_HANDLE_COMMON(CAPI_client_credit_orders_list)
  void SetAccountID(const std::string& account_id);

 private:
  std::string account_id_;
};

// CLIENT_ORDERDETAILS_LIST of an order.
class CAPI_client_orderdetails_list : public CAPITrait {
  TORVI_BUILT_HANDLE_COMMON(CAPI_client_orderdetails_list)
  void SetOrderNo(const std::string& order_no);

 private:
  std::string order_no_;
};

// AE_ORDERFILL_SPLIT_LIST of the fills in one split status (korvane_common::SplitStatusType,
// passed as its number).
class CAPI_ae_orderfill_split_list : public CAPITrait {
  TORVI_BUILT_HANDLE_COMMON(CAPI_ae_orderfill_split_list)
  void SetSplitStatusType(int split_status) { split_status_ = split_status; }

 private:
  int split_status_ = 0;
};

// SYMBOL_CLEARINGTRADE_LIST of one trade date.
class CAPI_symbol_clearingtrade_list : public CAPITrait {
  TORVI_BUILT_HANDLE_COMMON(CAPI_symbol_clearingtrade_list)
  void SetDate(int year, int month, int day);

 private:
  int year_ = 0;
  int month_ = 0;
  int day_ = 0;
};

// CREDIT_ORDER_REQUESTHANDLE: the credit decision on one order, from the setters only; the
// record member is never sent. The status is a korvane_common::CreditStatusType, passed as
// its number.
class CAPI_credit_order_requesthandle : public CAPITrait {
  TORVI_BUILT_HANDLE_COMMON(CAPI_credit_order_requesthandle)
  void SetAccountID(const std::string& text) { account_id_ = text; }
  void SetOrderNo(const std::string& text) { order_no_ = text; }
  void SetExchange(const std::string& text) { exchange_ = text; }
  void SetComment(const std::string& text) { comment_ = text; }
  void SetRequestBy(const std::string& text) { request_by_ = text; }
  void SetCreditSeqNo(int credit_seq_no) { credit_seq_no_ = credit_seq_no; }
  void SetStatus(int status) { status_ = status; }

  CreditOrderRequestHandleField m_data{};

 private:
  std::string account_id_;
  std::string order_no_;
  std::string exchange_;
  int credit_seq_no_ = 0;
  int status_ = 0;
  std::string comment_;
  std::string request_by_;
};

// EXCHANGE_SYMBOLS_LONGPRICEDEPTH_LIST of an exchange: the symbols of that exchange with a
// long price depth, taken from the answer on the API thread before the callback runs.
class CAPI_exchange_symbols_longpricedepth_list : public CAPITrait {
  TORVI_BUILT_HANDLE_COMMON(CAPI_exchange_symbols_longpricedepth_list)
  void SetExchange(const char* exchange) { exchange_ = exchange ? exchange : ""; }
  // Appends the symbols of the answer, in order, without clearing `symbols` first; none
  // before the answer or after an error.
  void SymbolsToList(std::vector<std::string>& symbols) const {
    symbols.insert(symbols.end(), symbols_.begin(), symbols_.end());
  }

 private:
  void DoHandle() override;

  std::string exchange_;
  std::vector<std::string> symbols_;
};

// Sets the folder downloaded report files are written to; sends nothing, and answers 0.
class CAPI_set_download_report_file_directory : public CAPITrait {
  TORVI_BUILT_HANDLE_COMMON(CAPI_set_download_report_file_directory)
  char16_t (&GetData())[255] { return m_data; }

  char16_t m_data[255] = {};
};

// No request exists for the cash-voucher methods: sends nothing and answers 0, so it is
// registered under 0 and never answered.
class CAPI_cashvouchermethod_list : public CAPITrait {
  TORVI_BUILT_HANDLE_COMMON(CAPI_cashvouchermethod_list)
};

// CLIENT_CASHVOUCHER_MARKLIST, which has no attributes.
class CAPI_client_cashvoucher_marklist : public CAPITrait {
  TORVI_BUILT_HANDLE_COMMON(CAPI_client_cashvoucher_marklist)
};

// CLIENT_ORDERFILL_REQUESTACK, always sent as from the terminal (From 1).
class CAPI_client_orderfill_requestack_field : public CAPIRecordHandle<ClientOrderFillRequestAckField> {
  TORVI_BUILT_HANDLE_COMMON(CAPI_client_orderfill_requestack_field)
  ClientOrderFillRequestAckField& GetData() { return m_data; }
};

// USER_MASTER_INSERT of a user ID and name.
class CAPI_user_master_insert_field : public CAPIRecordHandle<tagUSER_MASTER_INSERT> {
  TORVI_BUILT_HANDLE_COMMON(CAPI_user_master_insert_field)
  tagUSER_MASTER_INSERT& GetData() { return m_data; }
  void SetData(const std::string& user_id, const std::string& user_name);
};

// SIMPLE_ORDER_DETAIL_LIST of one order.
class CAPI_simple_order_detail_list : public CAPIRecordHandle<tagSIMPLE_ORDER_DETAIL_LIST> {
  TORVI_BUILT_HANDLE_COMMON(CAPI_simple_order_detail_list)
  void ReqHistory() { m_data.HistoryOrdersFlag = 1; }
  void SetOrderNo(const std::string& order_no);
};

// REPORT_ORDERS_LIST of one report, with Status 0.
class CAPI_report_orders_list : public CAPITrait {
 public:
  static boost::shared_ptr<CAPI_report_orders_list> CreateInstance(const int& report_id);
  CAPI_report_orders_list(const CAPI_report_orders_list& other) = default;
  CAPI_report_orders_list& operator=(const CAPI_report_orders_list& other) = default;
  ~CAPI_report_orders_list() override;

  report_orders_list_field_t m_data{};

 protected:
  explicit CAPI_report_orders_list(const int& report_id) { m_data.ReportID = report_id; }

 private:
  int DoRequest() override;
};

#undef TORVI_BUILT_HANDLE_COMMON

#endif  // TORVIAPI_INCLUDE_TORVIAPI_API_HANDLES_BUILT_H_
