// The request handle classes: every class of the generated list is made by its factory,
// sends its record through its own API object on the REQUEST thread and is called back typed
// with its answer; copies own their records' rows.
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <boost/make_shared.hpp>

#include "base/waitable_event.h"
#include "df_recording_spi_for_testing.h"
#include "recording_spi_for_testing.h"
#include "test_context_delegate.h"
#include "test_handles.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/api_trait_manage.h"
#include "torviapi/df_api.h"
#include "torviapi/packed_fields_for_testing.h"
#include "torviapi/replies/symbol_reference_replies.h"
#include "torviapi/report_api.h"
#include "torviapi/report_spi.h"
#include "torviapi/torvi_api.h"

namespace {

using torviapi_test::g_live_replies;
using torviapi_test::TestContextDelegate;
using torviapi_test::TestReply;

// Says which of the three API objects a text went out through. The case tables hold the value a
// class should use and each recording SPI stamps its own value on what it logs, so a request sent
// through the wrong session shows up as a mismatch.
enum class Api { kTrade, kDataFeed, kReport };

// One text a session was handed, with the thread that handed it.
struct Sent {
  Api api;
  std::string xml;
  // Compared with the delegate's REQUEST thread, which shows that the text was sent there and not
  // inside the test's own call to Request().
  std::thread::id thread;
};

// One log serves all three SPIs of a fixture, so a single Take() shows what was sent whichever
// session carried it. Add() runs on the sending thread and Take() on the test's thread, which is
// why both lock the mutex.
class SentLog {
 public:
  void Add(Api api, const std::string& xml) {
    std::lock_guard<std::mutex> hold(mutex_);
    // The thread id has to be read here, while the call is still on the thread that called
    // SendXml; Take() runs on another one.
    sent_.push_back({api, xml, std::this_thread::get_id()});
  }
  std::vector<Sent> Take() {
    std::lock_guard<std::mutex> hold(mutex_);
    // Moving from the member leaves it empty, as the move constructor of std::vector guarantees,
    // so the next Take() returns just what was sent since this one. The result is built before the
    // lock is let go.
    return std::move(sent_);
  }

 private:
  std::mutex mutex_;
  std::vector<Sent> sent_;
};

// Takes the place of a real session behind the trade API. The text ends in the log, so no server
// answers and a test has to feed in the reply itself. The log is held by reference and must
// outlive the SPI.
class TradeSpi : public RecordingSpi {
 public:
  explicit TradeSpi(SentLog& log) : log_(log) {}
  void SendXml(const std::string& xml) override { log_.Add(Api::kTrade, xml); }

 private:
  SentLog& log_;
};

class DataFeedSpi : public df_test::RecordingDFSpi {
 public:
  explicit DataFeedSpi(SentLog& log) : log_(log) {}
  void SendXml(const std::string& xml) override { log_.Add(Api::kDataFeed, xml); }

 private:
  SentLog& log_;
};

// The tests hand their replies to CAPITraitManage or to the trade API, so anything that arrives on
// the report session is a routing error and fails the test at once.
class ReportSpi : public CTorviReportSpi {
 public:
  explicit ReportSpi(SentLog& log) : log_(log) {}
  void SendXml(const std::string& xml) override { log_.Add(Api::kReport, xml); }
  void OnRspHandle(_ReferenceNoType*, error_rsp*) override { ADD_FAILURE() << "no reply expected"; }
  void OnPushHandle(unsigned char, BasePushRespond*) override { ADD_FAILURE() << "no push expected"; }

 private:
  SentLog& log_;
};

// What the message list says each class sends: its element, or for the requests
// without one, the type of its envelope.
const std::map<std::string, std::string>& ExpectedMessages() {
  // The keys must equal the class names as AllHandles() turns them into text. A value that begins
  // with '<' is matched as a whole element name, any other as plain text. The values are compared
  // letter by letter with what is sent, so a changed spelling fails its case. Values may repeat:
  // CAPI_team_master_field and CAPI_team_members_list_Field both expect TEAM_MEMBERS_LIST. A
  // repeated key would be dropped by the map and show as a wrong size.
  static const std::map<std::string, std::string> messages = {
      {"CAPI_account_associated_client_deleteField", "<ACCOUNT_ASSOCIATED_CLIENT_DELETE"},
      {"CAPI_account_associated_client_insertField", "<ACCOUNT_ASSOCIATED_CLIENT_INSERT"},
      {"CAPI_account_associated_client_listField", "<ACCOUNT_ASSOCIATED_CLIENT_LIST"},
      {"CAPI_account_associated_client_updateField", "<ACCOUNT_ASSOCIATED_CLINET_UPDATE"},
      {"CAPI_account_bank_deleteField", "<ACCOUNT_BANK_DELETE"},
      {"CAPI_account_bank_insertField", "<ACCOUNT_BANK_INSERT"},
      {"CAPI_account_bank_listField", "<ACCOUNT_BANK_LIST"},
      {"CAPI_account_bank_updateField", "<ACCOUNT_BANK_UPDATE"},
      {"CAPI_account_commission_listField", "<ACCOUNT_COMMISSION_LIST"},
      {"CAPI_account_commission_updateField", "<ACCOUNT_COMMISSION_UPDATE"},
      {"CAPI_account_contact_listField", "<ACCOUNT_CONTACT_LIST"},
      {"CAPI_account_contact_updateField", "<ACCOUNT_CONTACT_UPDATE"},
      {"CAPI_account_covered_call_list_field", "<ACCOUNT_COVERED_CALL_LIST"},
      {"CAPI_account_details_list", "<ACCOUNT_DETAILS_LIST"},
      {"CAPI_account_information_listField", "<ACCOUNT_INFORMATION_LIST"},
      {"CAPI_account_information_updateField", "<ACCOUNT_INFORMATION_UPDATE"},
      {"CAPI_account_login_channel_add", "<ACCOUNT_LOGIN_CHANNEL_ADD"},
      {"CAPI_account_login_channel_deleteField", "<ACCOUNT_LOGIN_CHANNEL_DELETE"},
      {"CAPI_account_login_channelField", "<ACCOUNT_LOGIN_CHANNEL_LIST"},
      {"CAPI_account_noticesetting_list", "<ACCOUNT_NOTICESETTING_LIST"},
      {"CAPI_account_noticesetting_update", "<ACCOUNT_NOTICESETTING_UPDATE"},
      {"CAPI_account_phoneinpin_isnull", "<ACCOUNT_PHONEINPIN_ISNULL"},
      {"CAPI_account_pricealert_ament_field", "<ACCOUNT_PRICEALERT_AMEND"},
      {"CAPI_account_pricealert_create_field", "<ACCOUNT_PRICEALERT_CREATE"},
      {"CAPI_account_pricealert_delete_field", "<ACCOUNT_PRICEALERT_DELETE"},
      {"CAPI_account_pricealert_list_field", "<ACCOUNT_PRICEALERT_LIST"},
      {"CAPI_account_search_list", "<ACCOUNT_SEARCH_LIST"},
      {"CAPI_account_setting_list", "<ACCOUNT_SETTING_LIST"},
      {"CAPI_account_setting_update", "<ACCOUNT_SETTING_UPDATE"},
      {"CAPI_account_signup_field", "<ACCOUNT_SIGNUP"},
      {"CAPI_account_stockholding_list_field", "<ACCOUNT_STOCKHOLDING_LIST"},
      {"CAPI_account_type_listField", "<ACCOUNT_TYPE_LIST"},
      {"CAPI_account_type_update_field", "<ACCOUNT_TYPE_UPDATE"},
      {"CAPI_AccountExtListField", "<ACCOUNT_EXT_LIST"},
      {"CAPI_AccountPhoneInPinVerifyField", "<ACCOUNT_PHONE_IN_PIN_VERIFY"},
      {"CAPI_ae_associated_account_list_field", "<ASSOCIATED_ACCOUNT_LIST"},
      {"CAPI_ae_authorize_requesthandle_field", "<AE_AUTHORIZE_REQUESTHANDLE"},
      {"CAPI_ae_multi_associated_account_update_field", "<AE_MULTI_ASSOCIATED_ACCOUNT_UPDATE"},
      {"CAPI_ae_order_push_field", "<AE_ORDER_PUSH"},
      {"CAPI_ae_orders_listfillField", "<AE_ORDERS_LISTFILL"},
      {"CAPI_ae_orders_listunfillField", "<AE_ORDERS_LISTUNFILL"},
      {"CAPI_ae_trigger_orders_listField", "<AE_TRIGGER_ORDERS_LIST"},
      {"CAPI_audit_trail_list", "<AUDIT_TRAIL_LIST"},
      {"CAPI_bank_listField", "<BANK_LIST"},
      {"CAPI_cashbalance_list_field", "<CLIENT_CASHBALANCE_LIST"},
      {"CAPI_cashvoucher_list_field", "<CLIENT_CASHVOUCHER_LIST"},
      {"CAPI_cashvoucher_request", "<CLIENT_VOUCHER_REQUESTHANDLE"},
      {"CAPI_client_automargincut_preview", "<CLIENT_AUTOMARGINCUT_PREVIEW"},
      {"CAPI_client_autoreverse_list", "<CLIENT_AUTOREVERSE_LIST"},
      {"CAPI_client_autoreverse_update", "<CLIENT_AUTOREVERSE_UPDATE"},
      {"CAPI_client_cashvoucher_markexport", "<CLIENT_CASHVOUCHER_MARKEXPORT"},
      {"CAPI_client_cashvoucher_resetexportcount", "<CLIENT_CASHVOUCHER_RESETEXPORTCOUNT"},
      {"CAPI_client_collateral_account_listall_field", "<CLIENT_COLLATERAL_ACCOUNT_LISTALL"},
      {"CAPI_client_covercall_queryavailable", "<CLIENT_COVERCALL_QUERYAVAILABLE"},
      {"CAPI_client_covercall_queryvalue_field", "<CLIENT_COVERCALL_QUERYVALUE"},
      {"CAPI_client_covercall_request_amend_field", "<CLIENT_COVERCALL_REQUESTAMEND"},
      {"CAPI_client_covercall_requestcancel_field", "<CLIENT_COVERCALL_REQUESTCANCEL"},
      {"CAPI_client_covercall_requestcreate_field", "<CLIENT_COVERCALL_REQUESTCREATE"},
      {"CAPI_client_eossymboldetail_queryvalue", "<CLIENT_EOSSYMBOLDETAIL_QUERYVALUE"},
      {"CAPI_client_exerciseposition_queryvalue_field", "<CLIENT_EXERCISEPOSITION_QUERYVALUE"},
      {"CAPI_client_instrument_internal_queryavailable_field", "<CLIENT_INSTRUMENT_INTERNAL_QUERYAVAILABLE"},
      {"CAPI_client_instrument_internal_transfer_field", "<CLIENT_INSTRUMENT_INTERNAL_TRANSFER"},
      {"CAPI_client_instrument_transfer_history_list_field", "<CLIENT_INSTRUMENT_TRANSFER_HISTORY_LIST"},
      {"CAPI_client_instrument_voucher_requesthandle", "<CLIENT_INSTRUMENTVOUCHER_REQUESTHANDLE"},
      {"CAPI_client_instrumentvoucher_list", "<CLIENT_INSTRUMENTVOUCHER_LIST"},
      {"CAPI_client_margin_queryvalue", "<CLIENT_MARGIN_QUERYVALUE"},
      {"CAPI_client_margincall_queryvalue", "<CLIENT_MARGINCALL_QUERYVALUE"},
      {"CAPI_client_margincallmonitor_queryvalue", "<CLIENT_MARGINCALLMONITOR_QUERYVALUE"},
      {"CAPI_client_margincallreport_addnew", "<CLIENT_MARGINCALLREPORT_ADDNEW"},
      {"CAPI_client_margincallreport_listall", "<CLIENT_MARGINCALLREPORT_LISTALL"},
      {"CAPI_client_margincallreport_listdetail", "<CLIENT_MARGINCALLREPORT_LISTDETAIL"},
      {"CAPI_client_margincallreport_listhistory", "<CLIENT_MARGINCALLREPORT_LISTHISTORY"},
      {"CAPI_client_margincallreport_update", "<CLIENT_MARGINCALLREPORT_UPDATE"},
      {"CAPI_client_marginposition_push_field", "<CLIENT_MARGINPOSITION_PUSH"},
      {"CAPI_client_marginvalues_list_field", "<CLIENT_MARGINVALUES_LIST"},
      {"CAPI_client_marketmaker_orders_listField", "<CLIENT_MARKETMAKER_ORDERS_LIST"},
      {"CAPI_client_notice_list", "<CLIENT_NOTICE_LIST"},
      {"CAPI_client_notice_update", "<CLIENT_NOTICE_UPDATE"},
      {"CAPI_client_online_query", "<CLIENT_ONLINE_QUERY"},
      {"CAPI_client_online_update", "<CLIENT_ONLINE_UPDATE"},
      {"CAPI_client_order_abortamendField", "<CLIENT_ORDER_ABORTAMEND"},
      {"CAPI_client_order_getrejreasonField", "Type=\"client_order_getrejreason\""},
      {"CAPI_client_order_listamendment_field", "<CLIENT_ORDER_LISTAMENDMENT"},
      {"CAPI_client_order_listexecutions_field", "<CLIENT_ORDER_LISTEXECUTIONS"},
      {"CAPI_client_order_listhistory_field", "<CLIENT_ORDER_LISTHISTORY"},
      {"CAPI_client_order_listinstructionsField", "Type=\"client_order_listinstructions\""},
      {"CAPI_client_order_listmm", "<CLIENT_ORDER_LISTMM"},
      {"CAPI_client_order_listvaliditiesField", "Type=\"client_order_listvalidities\""},
      {"CAPI_client_order_previewamend_field", "<CLIENT_ORDER_PREVIEWAMEND"},
      {"CAPI_client_order_previewcreateField", "<CLIENT_ORDER_PREVIEWCREATE"},
      {"CAPI_client_order_push_field", "<CLIENT_ORDER_PUSH"},
      {"CAPI_client_order_requestamendField", "<CLIENT_ORDER_REQUESTAMEND"},
      {"CAPI_client_order_requestcancelall", "<CLIENT_ORDER_REQUESTCANCELALL"},
      {"CAPI_client_order_requestcancelField", "<CLIENT_ORDER_REQUESTCANCEL"},
      {"CAPI_client_order_requestcreate_field", "<CLIENT_ORDER_REQUESTCREATE"},
      {"CAPI_client_orderfill_requestsplit", "<CLIENT_ORDERFILL_REQUESTSPLIT"},
      {"CAPI_client_orderfill_split_list", "<CLIENT_ORDERFILL_SPLIT_LIST"},
      {"CAPI_client_orders_listfill_field", "<CLIENT_ORDERS_LISTFILL"},
      {"CAPI_client_orders_listunfill_field", "<CLIENT_ORDERS_LISTUNFILL"},
      {"CAPI_client_orderunfill_requestack_field", "<CLIENT_ORDERUNFILL_REQUESTACK"},
      {"CAPI_client_password_changeField", "<CLIENT_PASSWORD_CHANGE"},
      {"CAPI_client_password_chgverifyField", "<CLIENT_PASSWORD_CHGVERIFY"},
      {"CAPI_client_position_forcesettle", "<CLIENT_POSITION_FORCESETTLE"},
      {"CAPI_client_position_queryvalue", "<CLIENT_POSITION_QUERYVALUE"},
      {"CAPI_client_status_updateField", "<CLIENT_STATUS_UPDATE"},
      {"CAPI_client_stockholding_queryvalue_field", "<CLIENT_STOCKHOLDING_QUERYVALUE"},
      {"CAPI_client_strategy_requestsplit", "<CLIENT_STRATEGY_REQUESTSPLIT"},
      {"CAPI_client_strategy_requestupdate", "<CLIENT_STRATEGY_REQUESTUPDATE"},
      {"CAPI_client_strategyposition_queryvalue", "<CLIENT_STRATEGYPOSITION_QUERYVALUE"},
      {"CAPI_client_symbol_orderdepth_field", "<CLIENT_SYMBOL_ORDERDEPTH"},
      {"CAPI_client_symbol_queryoptionsstat", "<CLIENT_SYMBOL_QUERYOPTIONSSTAT"},
      {"CAPI_client_symbol_queryprice_field", "<CLIENT_SYMBOL_QUERYPRICE"},
      {"CAPI_client_symbol_quoterequestField", "<CLIENT_SYMBOL_QUOTEREQUEST"},
      {"CAPI_client_trade_previewportfolio", "<CLIENT_TRADE_PREVIEWPORTFOLIO"},
      {"CAPI_client_trade_requestamend_field", "<CLIENT_TRADE_REQUESTAMEND"},
      {"CAPI_client_trade_requestcreate_field", "<CLIENT_TRADE_REQUESTCREATE"},
      {"CAPI_client_trigger_orders_listField", "<CLIENT_TRIGGER_ORDERS_LIST"},
      {"CAPI_client_values_list", "<CLIENT_VALUES_LIST"},
      {"CAPI_clients_listField", "<CLIENTS_LIST"},
      {"CAPI_commissionclass_listField", "<COMMISSIONCLASS_LIST"},
      {"CAPI_company_eopercentage_queryvalue", "<COMPANY_EOPERCENTAGE_QUERYVALUE"},
      {"CAPI_company_eosymbolsummary_queryvalue", "<COMPANY_EOSYMBOLSUMMARY_QUERYVALUE"},
      {"CAPI_company_position_queryvalue", "<COMPANY_POSITION_QUERYVALUE"},
      {"CAPI_credit_orderdetails_list_field", "<CREDIT_ORDERDETAILS_LIST"},
      {"CAPI_email_config_update_field", "<EMAIL_CONFIG_UPDATE"},
      {"CAPI_eossymbolprice_history_query", "<EOSSYMBOLPRICE_HISTORY_QUERY"},
      {"CAPI_eossymbolprice_history_querytradedate", "<EOSSYMBOLPRICE_HISTORY_QUERYTRADEDATE"},
      {"CAPI_error_code_list_field", "<ERROR_CODE_LIST"},
      {"CAPI_exchange_symbolclass_list_field", "<EXCHANGE_SYMBOLCLASS_LIST"},
      {"CAPI_exchange_symboldetails_list_field", "<EXCHANGE_SYMBOLDETAILS_LIST"},
      {"CAPI_exchange_symbols_batchlist_field", "<EXCHANGE_SYMBOLS_BATCHLIST"},
      {"CAPI_ExchangeMarketListField", "<EXCHANGE_MARKET_LIST"},
      {"CAPI_fairprice_load_parameter", "<FAIRPRICE_LOAD_PARAMETER"},
      {"CAPI_fairprice_template_list", "<FAIRPRICE_TEMPLATE_LIST"},
      {"CAPI_generate_password_reset_field", "<REQUEST_RESET_PASSWORD_AND_SEND_EMAIL"},
      {"CAPI_generate_report_task_delete_field", "<GENERATE_REPORT_TASK_DELETE"},
      {"CAPI_generate_report_task_insert_field", "<GENERATE_REPORT_TASK_INSERT"},
      {"CAPI_generate_report_task_list_field", "<GENERATE_REPORT_TASK_LIST"},
      {"CAPI_generate_report_task_update_field", "<GENERATE_REPORT_TASK_UPDATE"},
      {"CAPI_HandleFundQueryCashBalanceField", "<HANDLEFUND_QUERY_CASHBALANCE"},
      {"CAPI_handling_ae_listField", "<HANDLING_AE_LIST"},
      {"CAPI_instrument_voucher_request_create", "<CLIENT_INSTRUMENTVOUCHER_REQUESTCREATE"},
      {"CAPI_instrumentvoucher_history_list", "<INSTRUMENTVOUCHER_HISTORY_LIST"},
      {"CAPI_instrumentvoucher_list", "<INSTRUMENTVOUCHER_LIST"},
      {"CAPI_leader_associated_userid_list", "<LEADER_ASSOCIATED_USERID_LIST"},
      {"CAPI_load_all_symbols_list_field", "<LOAD_ALL_SYMBOLS_LIST"},
      {"CAPI_marginclass_listField", "<MARGINCLASS_LIST"},
      {"CAPI_market_making_exchangereq_list", "<MARKET_MAKING_EXCHANGEREQ_LIST"},
      {"CAPI_market_making_preview_fair_bidask", "<MARKET_MAKING_PREVIEW_FAIR_BIDASK"},
      {"CAPI_market_making_requestamend", "<MARKET_MAKING_REQUESTAMEND"},
      {"CAPI_market_making_requestcancel", "<MARKET_MAKING_REQUESTCANCEL"},
      {"CAPI_market_making_requestcreate", "<MARKET_MAKING_REQUESTCREATE"},
      {"CAPI_mm_exchreq_history_list", "<MM_EXCHREQ_HISTORY_LIST"},
      {"CAPI_mm_pricefeed_listall", "<MM_PRICEFEED_LISTALL"},
      {"CAPI_mm_strategy_listall", "<MM_STRATEGY_LISTALL"},
      {"CAPI_others_order_color_list", "<OTHERS_ORDER_COLOR_LIST"},
      {"CAPI_position_class_listField", "<POSITION_CLASS_LIST"},
      {"CAPI_report_archive_request_create", "<REPORT_ARCHIVE_REQUEST_CREATE"},
      {"CAPI_report_pdf_request_create", "<REPORT_PDF_REQUEST_CREATE"},
      {"CAPI_report_task_delete_field", "<REPORT_TASK_DELETE"},
      {"CAPI_report_task_insert_field", "<REPORT_TASK_INSERT"},
      {"CAPI_report_task_list_field", "<REPORT_TASK_LIST"},
      {"CAPI_report_task_update_field", "<REPORT_TASK_UPDATE"},
      {"CAPI_Req_Exchange_symbolunderlying_list", "<EXCHANGE_SYMBOLUNDERLYING_LIST"},
      {"CAPI_req_symbol_underlying_lastprice_list", "<SYMBOL_UNDERLYING_LASTPRICE_LIST"},
      {"CAPI_req_trigger_order_requestcancel", "<TRIGGER_ORDER_REQUESTCANCEL"},
      {"CAPI_request_download_report_pdf", "<REQUEST_DWONLOAD_REPORT_PDF"},
      {"CAPI_request_logoffField", "Type=\"LogoffReq\""},
      {"CAPI_request_report_list_update", "<REPORT_LIST_UPDATE"},
      {"CAPI_request_ticker_data", "<CLIENT_SYMBOL_QUOTETICK"},
      {"CAPI_reset_userlogon_failcountField", "<RESET_USERLOGON_FAILCOUNT"},
      {"CAPI_rights_settings_list_Field", "<RIGHTS_SETTINGS_LIST"},
      {"CAPI_shortkey_search_account_list", "<SHORTKEY_SEARCH_ACCOUNT_LIST"},
      {"CAPI_split_order_requesthandle", "<SPLIT_ORDER_REQUESTHANDLE"},
      {"CAPI_sso_change_id", "<SSO_CHANGE_LOGONID"},
      {"CAPI_sso_change_pin", "<SSO_CHANGE_PIN"},
      {"CAPI_sso_request_change_pin", "<SSO_REQUEST_CHANGE_PIN"},
      {"CAPI_super_orders_listfill_field", "<SUPER_ORDERS_LISTFILL"},
      {"CAPI_super_orders_listunfill_field", "<SUPER_ORDERS_LISTUNFILL"},
      {"CAPI_super_trigger_orders_list_field", "<SUPER_TRIGGER_ORDERS_LIST"},
      {"CAPI_symbol_options_underlyingfutures", "<SYMBOL_OPTIONS_UNDERLYINGFUTURES"},
      {"CAPI_symbol_request_contract_size_field", "<SYMBOL_CLASS_QUERY"},
      {"CAPI_symbolclass_allowID_listField", "<SYMBOLCLASS_ALLOWID_LIST"},
      {"CAPI_symbolclass_eas_listallindex", "<SYMBOLCLASS_EAS_LISTALLINDEX"},
      {"CAPI_symbolclass_physicalsettle_listall", "<SYMBOLCLASS_PHYSICALSETTLE_LISTALL"},
      {"CAPI_system_setting_requestqueryField", "<SYSTEM_SETTING_REQUESTQUERY"},
      {"CAPI_team_associated_account_field", "<TEAM_ASSOCIATED_ACCOUNT_LIST"},
      {"CAPI_team_list_delete_field", "<TEAM_LIST_DELETE"},
      {"CAPI_team_list_field", "<TEAM_LIST"},
      {"CAPI_team_list_insert_field", "<TEAM_LIST_INSERT"},
      {"CAPI_team_list_update_field", "<TEAM_LIST_UPDATE"},
      {"CAPI_team_master_field", "<TEAM_MEMBERS_LIST"},
      {"CAPI_team_members_delete_Field", "<TEAM_MEMBERS_DELETE"},
      {"CAPI_team_members_insert_Field", "<TEAM_MEMBERS_INSERT"},
      {"CAPI_team_members_list_Field", "<TEAM_MEMBERS_LIST"},
      {"CAPI_team_multimembers_insert_field", "<TEAM_MULTIMEMBERS_INSERT"},
      {"CAPI_title_master_delete_Field", "<TITLE_MASTER_DELETE"},
      {"CAPI_title_master_insert_Field", "<TITLE_MASTER_INSERT"},
      {"CAPI_title_master_list_Field", "<TITLE_MASTER_LIST"},
      {"CAPI_title_settings_delete_Field", "<TITLE_SETTINGS_DELETE"},
      {"CAPI_title_settings_insert_Field", "<TITLE_SETTINGS_INSERT"},
      {"CAPI_TradeRouting_class_listField", "<TRADEROUTING_CLASS_LIST"},
      {"CAPI_trigger_order_requestamend", "<TRIGGER_ORDER_REQUESTAMEND"},
      {"CAPI_trigger_order_requestcreateField", "<TRIGGER_ORDER_REQUESTCREATE"},
      {"CAPI_trv_client_order_requestcancelall", "<TRV_CLIENT_ORDER_REQUESTCANCELALL"},
      {"CAPI_trv_client_position_forcesettle", "<TRV_CLIENT_POSITION_FORCESETTLE"},
      {"CAPI_ui_setting_field", "<UI_SETTING"},
      {"CAPI_unassociated_account_field", "<UNASSOCIATED_ACCOUNT_LIST"},
      {"CAPI_user_authorize_req_list_field", "<USER_AUTHORIZE_REQ_LIST"},
      {"CAPI_user_master_list_field", "<USER_MASTER_LIST"},
      {"CAPI_user_master_update_field", "<USER_MASTER_UPDATE"},
      {"CAPI_user_multiteam_list_filed", "<USER_MULTITEAM_LIST"},
      {"CAPI_user_orders_showhide_list", "<USER_ORDERS_SHOWHIDE_LIST"},
      {"CAPI_user_orders_showhide_update", "<USER_ORDERS_SHOWHIDE_UPDATE"},
      {"CAPI_UserPinVerifyField", "<USER_PIN_VERIFY"},
      {"CAPI_volatility_execute_riskfile", "<VOLATILITY_EXECUTE_RISKFILE"},
      {"CAPI_volatility_inuse_riskfile", "<VOLATILITY_INUSE_RISKFILE"},
      {"CAPI_volatility_query", "<VOLATILITY_QUERY"},
      {"CAPI_volatility_riskfile_list", "<VOLATILITY_RISKFILE_LIST"},
      {"CAPI_voucher_request_create", "<CLIENT_VOUCHER_REQUESTCREATE"},
      {"CAPI_audit_trail_action_list", "<AUDIT_TRAIL_ACTION_LIST"},
      {"CAPI_client_password_policy_field", "<CLIENT_PASSWORD_POLICY"},
      {"CAPI_password_policy_list_field", "<PASSWORD_POLICY_LIST"},
      {"CAPI_report_class_list", "<REPORT_CLASS_LIST"},
      {"CAPI_report_list", "<REPORT_LIST"},
      {"CAPI_report_settings_list", "<REPORT_SETTINGS_LIST"},
      {"CAPI_service_type_list", "<SERVICE_TYPE_LIST"},
      {"CAPI_SymbolClassAllowList", "<SYMBOL_CLASS_ALLOW_LIST"},
      {"CAPI_system_general_settings_list", "<SYSTEM_GENERAL_SETTINGS_LIST"},
  };
  return messages;
}

// Tells whether a text holds the expected message. Many element names are the beginning of longer
// ones, so finding the characters is not enough: "<TEAM_LIST" also occurs in "<TEAM_LIST_DELETE",
// but there the next character is '_', and that hit is passed over.
bool SentMessage(const std::string& xml, const std::string& expected) {
  // For the requests without an element the expected text is a Type attribute with its closing
  // quote. The quote already ends the name, so a plain search cannot match a longer one.
  if (expected[0] != '<') return xml.find(expected) != std::string::npos;
  // A hit that turns out to be a longer name does not end the search; it goes on one character
  // later, since the wanted element may still follow.
  for (size_t at = xml.find(expected); at != std::string::npos; at = xml.find(expected, at + 1)) {
    // A hit at the very end of the text has no next character. It is given '\0', which is not
    // among the accepted ends, so a text cut off after the name does not count as sent.
    const char next = at + expected.size() < xml.size() ? xml[at + expected.size()] : '\0';
    if (next == ' ' || next == '/' || next == '>' || next == '\r' || next == '\n') return true;
  }
  return false;
}

// Reads the first Reference attribute as a number: Reference="12" gives 12, because atoi stops at
// the closing quote. Without the attribute the result is -1, which differs from every positive
// reference; a value that does not start with a number gives 0.
int ReferenceOf(const std::string& xml) {
  const std::string key = "Reference=\"";
  const size_t at = xml.find(key);
  return at == std::string::npos ? -1 : std::atoi(xml.c_str() + at + key.size());
}

// Makes a handle through whichever CreateInstance form its class offers, chosen at compile time.
// The branches not taken are not instantiated, so one template serves classes whose factories take
// nothing, a record or a pointer to a record.
template <class Handle>
boost::shared_ptr<Handle> MakeByForm(int form) {
  // The form without arguments is tried first. A class that also takes a record, such as
  // CAPI_client_order_requestcreate_field, is therefore made empty here, and RecordType is needed
  // only where this form is missing.
  if constexpr (requires { Handle::CreateInstance(); }) {
    (void)form;
    return Handle::CreateInstance();
  } else {
    using Record = typename Handle::RecordType;
    // The braces matter: a record type without constructors starts as zeros instead of
    // indeterminate values, which would otherwise end up in the text sent.
    Record record{};
    // The record itself is tried before its address. A class that accepts neither does not
    // compile, so a new kind of factory in the list is noticed at build time.
    if constexpr (requires { Handle::CreateInstance(record); })
      return Handle::CreateInstance(record);
    else
      return Handle::CreateInstance(&record);
  }
}

// One entry of the generated list, with the class reduced to a name and two function pointers.
// This lets a single loop run over classes that have just CAPITrait in common.
struct HandleCase {
  const char* name;
  Api api;
  boost::shared_ptr<CAPITrait> (*make)();
  // Tests the dynamic type of a handle. The callback receives a plain CAPITrait pointer, so this
  // is how a test sees that it was given the class that sent the request.
  bool (*is_class)(const boost::shared_ptr<CAPITrait>&);
};

// Gives every class the same signature, so that its address fits HandleCase::make. The conversion
// to CAPITrait keeps the shared ownership that the factory set up.
template <class Handle>
boost::shared_ptr<CAPITrait> Make() {
  return MakeByForm<Handle>(0);
}
// The cast yields an empty pointer for an unrelated class and also for an empty handle, so both
// give false. A class derived from Handle would pass.
template <class Handle>
bool IsClass(const boost::shared_ptr<CAPITrait>& handle) {
  return boost::dynamic_pointer_cast<Handle>(handle) != nullptr;
}

// The entries of api_handles.inc name their API as TRADE, DF or REPORT, and the macros in
// AllHandles() paste that word onto "kApi_". These three names must stay in step with those words,
// or the list does not compile.
constexpr Api kApi_TRADE = Api::kTrade;
constexpr Api kApi_DF = Api::kDataFeed;
constexpr Api kApi_REPORT = Api::kReport;

// The table is made by including the generated list with both entry macros defined to produce a
// HandleCase. A class added to the list is thus tested without a change here, but it needs its
// message in ExpectedMessages(), or the first test fails on the sizes. The macros are undefined
// again after the include so that they do not leak into later code.
const std::vector<HandleCase>& AllHandles() {
  static const std::vector<HandleCase> cases = {
#define TORVI_HANDLE(Class, Record, ApiName, Operation, Access, Form) \
  {#Class, kApi_##ApiName, &Make<Class>, &IsClass<Class>},
#define TORVI_HANDLE_NO_RECORD(Class, ApiName, Operation) {#Class, kApi_##ApiName, &Make<Class>, &IsClass<Class>},
#include "torviapi/api_handles.inc"
#undef TORVI_HANDLE
#undef TORVI_HANDLE_NO_RECORD
  };
  return cases;
}

// Sets up the three real API objects with recording SPIs behind them. The usual order in a test
// is: Request(), flush REQUEST so that the text is in the log, feed in an answer under the
// handle's reference, then flush API so that the callback has run before anything is checked.
class ApiHandlesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    delegate_ = std::make_unique<TestContextDelegate>();
    trade_ = CTorviApi::CreateTorviApi();
    trade_->RegisterTorviSpi(&trade_spi_);
    df_ = CTorviDFApi::CreateTorviApi();
    df_->RegisterTorviSpi(&df_spi_);
    report_ = CTorviReportApi::CreateTorviApi();
    report_->RegisterTorviSpi(&report_spi_);
    // Done last, when each API object already has its SPI, so a request that the delegate passes
    // on finds a session to send through.
    delegate_->set_api_objects(trade_, df_, report_);
  }
  void TearDown() override {
    // The delegate was given raw pointers to the API objects, so it has to go before they are
    // released below.
    delegate_.reset();
    // The manager is a singleton that outlives the fixture. Requests a test left in it are removed
    // here, before the live replies are counted and before the next test starts with the same
    // manager.
    CAPITraitManage::GetInstance()->RemvoeAllAPIReq();
    trade_->Release();
    df_->Release();
    report_->Release();
    // The counter is global, so it is checked once the delegate, the manager's requests and the
    // API objects are gone. A reply that is still alive at this point has lost its owner, and the
    // test that caused it is the one that fails.
    EXPECT_EQ(g_live_replies, 0);
  }

  TestContextDelegate& delegate() { return *delegate_; }

  // Must stay declared before the SPIs: their initialisers bind a reference to it, and members are
  // destroyed in reverse order, so the log also outlives them.
  SentLog log_;
  TradeSpi trade_spi_{log_};
  DataFeedSpi df_spi_{log_};
  ReportSpi report_spi_{log_};
  // Plain pointers because the API objects are given back through Release() in TearDown() and not
  // deleted.
  CTorviApi* trade_ = nullptr;
  CTorviDFApi* df_ = nullptr;
  CTorviReportApi* report_ = nullptr;
  std::unique_ptr<TestContextDelegate> delegate_;
};

// Runs the whole round trip for each class of the list: make, send, check session, thread, message
// and reference, answer under that reference, and check that the callback got the right class with
// the right reply on the API thread.
TEST_F(ApiHandlesTest, EveryHandleSendsItsMessageOnTheRequestThreadAndGetsItsReplyTyped) {
  // The sizes and the lookup in the loop work together. The lookup finds a class of the list
  // without a message, while the size finds a message whose class has left the list.
  ASSERT_EQ(AllHandles().size(), ExpectedMessages().size());
  int visitor = 0;
  for (const HandleCase& c : AllHandles()) {
    SCOPED_TRACE(c.name);
    const auto expected = ExpectedMessages().find(c.name);
    ASSERT_NE(expected, ExpectedMessages().end()) << "no expected message";

    boost::shared_ptr<CAPITrait> handle = c.make();
    ASSERT_TRUE(handle);
    EXPECT_TRUE(c.is_class(handle));
    // -1 marks a handle that has not been sent. Request() replaces it with the number under which
    // the answer is awaited.
    EXPECT_EQ(handle->GetReference(), -1);
    EXPECT_EQ(handle->GetVistorPtr(), nullptr);

    std::atomic<int> calls{0};
    bool typed = false;
    bool got_reply = false;
    std::thread::id callback_thread;
    TestReply* reply_seen = nullptr;
    // Any address that is not null will do as the visitor; nothing in this test reads the int
    // behind it.
    handle->m_pVistor = &visitor;
    // Captures variables of this loop turn by reference. That holds because the API thread is
    // flushed and the callback cleared before the turn ends.
    handle->m_fnCallback = [&](const boost::shared_ptr<CAPITrait>& answered, boost::function<void()>*) {
      typed = c.is_class(answered);
      // An ordinary answer leaves the reply set and the error null. Both are checked, since a
      // handle has a separate pointer for each outcome.
      got_reply = answered->m_pAPIStruct != nullptr && answered->m_pRspError == nullptr;
      reply_seen = static_cast<TestReply*>(answered->m_pAPIStruct);
      callback_thread = std::this_thread::get_id();
      ++calls;
    };
    handle->Request();
    // The sending is done on the REQUEST thread, so the log may be read only after that thread has
    // worked off its queue.
    delegate().Flush(TorviProcessThread::REQUEST);

    const std::vector<Sent> sent = log_.Take();
    // An assertion rather than an expectation, because the following lines read sent[0]. It also
    // catches a request that goes out twice or through two sessions.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].api, c.api);
    EXPECT_EQ(sent[0].thread, delegate().thread_of(TorviProcessThread::REQUEST));
    EXPECT_TRUE(SentMessage(sent[0].xml, expected->second)) << sent[0].xml;
    // The reference is what leads an answer back to its handle, so the number kept in the handle
    // and the one written into the text have to be the same.
    const int reference = handle->GetReference();
    EXPECT_GT(reference, 0);
    EXPECT_EQ(ReferenceOf(sent[0].xml), reference) << sent[0].xml;

    // Passed on as a raw pointer and not deleted here: the handle becomes the owner, as the count
    // after handle.reset() confirms.
    auto* reply = new TestReply(reference, 1);
    CAPITraitManage::GetInstance()->OnRspAPIHelper(reply, nullptr);
    delegate().Flush(TorviProcessThread::API);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(typed);
    EXPECT_TRUE(got_reply);
    // Compares addresses: the callback has to see the very object that was delivered, not a copy
    // of it.
    EXPECT_EQ(reply_seen, reply);
    EXPECT_EQ(callback_thread, delegate().thread_of(TorviProcessThread::API));

    // The callback refers to variables of this turn. It is cleared before the handle is let go, so
    // that another holder of the handle could not call into a scope that has ended.
    handle->m_fnCallback.clear();
    handle.reset();
    // Checked in each turn and not left to TearDown(), so the trace names the class whose reply
    // was kept.
    EXPECT_EQ(g_live_replies, 0) << "the reply dies with its handle";
  }
}

// The row arrays of a test: those it allocates itself and hands to handles, and those
// handles allocate and free meanwhile. Every array must be freed exactly once, so a missed
// free or a double one shows in the count, with or without a sanitizer.
class RowArrays {
 public:
  // The row counters run on through the whole process. The snapshot makes every later figure
  // relative to this object's creation, so earlier tests do not disturb the count.
  RowArrays() : before_(HandleRowCountsForTesting()) {}

  // Makes an array that a handle will own and free. The memory comes from malloc, which gives raw
  // bytes, so each row is constructed in place before the array is handed out. The caller has to
  // give it to a handle, or Held() never returns to zero.
  template <class Row>
  Row* Allocate(int count) {
    // Counted here because the handles' own counter sees just the arrays they allocate themselves,
    // while their count of frees also includes the arrays handed to them.
    ++handed_over_;
    auto* rows = static_cast<Row*>(std::malloc(count * sizeof(Row)));
    for (int i = 0; i < count; ++i) new (&rows[i]) Row();
    return rows;
  }
  // Arrays not freed yet.
  long Held() const {
    const HandleRowCounts now = HandleRowCountsForTesting();
    // Arrays handed over plus arrays the handles allocated, minus arrays they freed. With one
    // array handed in and one copy made this is 1 + 1 - 0 = 2; once the source is gone it is 1,
    // and after the copy 0. A leak leaves the figure above the expected one, a second free below
    // it.
    return handed_over_ + (now.allocated - before_.allocated) - (now.freed - before_.freed);
  }
  long Freed() const { return HandleRowCountsForTesting().freed - before_.freed; }

 private:
  const HandleRowCounts before_;
  long handed_over_ = 0;
};

// Makes one row for each id. The caller has to set UserCount to the same number, since the array
// carries no length of its own.
TeamMemberUser* Users(RowArrays& arrays, std::initializer_list<const char*> ids) {
  auto* rows = arrays.Allocate<TeamMemberUser>(static_cast<int>(ids.size()));
  int i = 0;
  // An id is cut to one byte less than the field, so the last byte keeps the value it got when the
  // row was constructed.
  for (const char* id : ids) std::strncpy(rows[i++].UserID, id, sizeof(rows[0].UserID) - 1);
  return rows;
}

// Numbers the rows from 1, so that row index 1 holds SplitQty 2 and a test can tell the rows apart
// after they have been handed over.
tagCLIENT_ORDERFILL_REQUESTSPLIT_ROW* Splits(RowArrays& arrays, int count) {
  auto* rows = arrays.Allocate<tagCLIENT_ORDERFILL_REQUESTSPLIT_ROW>(count);
  for (int i = 0; i < count; ++i) rows[i].SplitQty = i + 1;
  return rows;
}

// Copies and assignments own rows of their own: each array is freed once, by its one owner.
TEST(ApiHandleRowsTest, CopyOwnsItsOwnRowsAndOutlivesItsSource) {
  // Stands outside the inner block on purpose: it has to outlive the handles so that it can count
  // the frees done by their destructors.
  RowArrays arrays;
  {
    auto source = CAPI_team_multimembers_insert_field::CreateInstance();
    source->GetData().UserCount = 2;
    source->GetData().UserList = Users(arrays, {"ALICE", "BOB"});

    // Uses the copy constructor directly and not the factory, which is enough for a handle that is
    // not sent.
    auto copy = std::make_unique<CAPI_team_multimembers_insert_field>(*source);
    ASSERT_NE(Value(copy->GetData().UserList), nullptr);
    EXPECT_NE(Value(copy->GetData().UserList), Value(source->GetData().UserList));
    // The source goes first, so the rows read below have to be the copy's own. A copy that had
    // taken over the pointer would now read freed memory and free it a second time at the end of
    // the block.
    source.reset();
    EXPECT_EQ(arrays.Held(), 1) << "the source freed its own rows, and only those";
    EXPECT_STREQ(copy->GetData().UserList[0].UserID, "ALICE");
    EXPECT_STREQ(copy->GetData().UserList[1].UserID, "BOB");
    EXPECT_EQ(Value(copy->GetData().UserCount), 2);
  }
  EXPECT_EQ(arrays.Held(), 0);
  // Two frees in all: the array handed to the source and the one the copy allocated.
  EXPECT_EQ(arrays.Freed(), 2);
}

// The target starts with three rows and the source with one, so both the count and the array have
// to change. Leaving the old array in place would leak it, and taking the source's pointer would
// give one array two owners.
TEST(ApiHandleRowsTest, AssignmentReplacesTheTargetsRowsWithACopyOfTheSources) {
  RowArrays arrays;
  {
    auto source = CAPI_team_multimembers_insert_field::CreateInstance();
    source->GetData().UserCount = 1;
    source->GetData().UserList = Users(arrays, {"CAROL"});
    auto target = CAPI_team_multimembers_insert_field::CreateInstance();
    target->GetData().UserCount = 3;
    target->GetData().UserList = Users(arrays, {"X", "Y", "Z"});

    *target = *source;
    // Two arrays were handed over; the assignment allocates one copy and frees the target's old
    // array, which makes 2 + 1 - 1 = 2 arrays held.
    EXPECT_EQ(arrays.Freed(), 1) << "the target's own rows";
    EXPECT_EQ(Value(target->GetData().UserCount), 1);
    ASSERT_NE(Value(target->GetData().UserList), nullptr);
    EXPECT_NE(Value(target->GetData().UserList), Value(source->GetData().UserList));
    EXPECT_STREQ(target->GetData().UserList[0].UserID, "CAROL");

    const TeamMemberUser* before = target->GetData().UserList;
    // Assigns the handle to itself through a second name. Source and target rows are one array
    // here, so freeing the target's rows before copying would destroy what is to be copied. The
    // unchanged address shows that the array was left alone.
    CAPI_team_multimembers_insert_field& self = *target;
    *target = self;
    EXPECT_EQ(Value(target->GetData().UserList), before);
    EXPECT_STREQ(target->GetData().UserList[0].UserID, "CAROL");
    // The source's array and the target's copy; the assignment to itself added none.
    EXPECT_EQ(arrays.Held(), 2);
  }
  EXPECT_EQ(arrays.Held(), 0);
}

// Unlike a copy, SetData() keeps the pointer it is given. The record's array belongs to the handle
// from then on, and the caller must not free it or give it to a second handle.
TEST(ApiHandleRowsTest, SetDataHandsTheRowsOverAndFreesTheOnesItReplaces) {
  RowArrays arrays;
  {
    auto handle = CAPI_client_orderfill_requestsplit::CreateInstance();
    tagCLIENT_ORDERFILL_REQUESTSPLIT record{};
    record.RowCount = 2;
    record.Rows = Splits(arrays, 2);
    handle->SetData(record);
    // The same address, so the array was taken over and not duplicated.
    EXPECT_EQ(Value(handle->GetData().Rows), Value(record.Rows));
    handle->SetData(handle->GetData());  // the same rows: kept, not freed
    EXPECT_EQ(arrays.Freed(), 0);
    EXPECT_EQ(Value(handle->GetData().Rows[1].SplitQty), 2);

    tagCLIENT_ORDERFILL_REQUESTSPLIT next{};
    next.RowCount = 1;
    next.Rows = Splits(arrays, 1);
    handle->SetData(next);
    EXPECT_EQ(arrays.Freed(), 1) << "the first rows, once";
    EXPECT_EQ(Value(handle->GetData().Rows), Value(next.Rows));
  }
  EXPECT_EQ(arrays.Held(), 0) << "the second rows go with the handle";
}

TEST(ApiHandleRowsTest, ACopyWithoutRowsOrWithACountOfZeroHoldsNone) {
  RowArrays arrays;
  {
    auto empty = CAPI_client_trade_previewportfolio::CreateInstance();
    CAPI_client_trade_previewportfolio copy(*empty);
    // A fresh handle has no rows, and its copy must stay at null instead of allocating an empty
    // array.
    EXPECT_EQ(Value(copy.GetData().Rows), nullptr);

    auto reset = CAPI_generate_password_reset_field::CreateInstance();
    EXPECT_EQ(Value(reset->GetData().TotalItem), 0);
    reset->GetData().TotalItem = 1;
    auto* rows = arrays.Allocate<generate_password_reset_row>(1);
    rows->ServiceType = 4;
    reset->GetData().Rows = rows;
    // With TotalItem 1 the row is duplicated. The count in the record decides how much is copied,
    // which the case of zero below depends on.
    CAPI_generate_password_reset_field reset_copy(*reset);
    ASSERT_NE(Value(reset_copy.GetData().Rows), nullptr);
    EXPECT_EQ(Value(reset_copy.GetData().Rows->ServiceType), 4);

    // A count of zero copies nothing, and the rows stay the source's alone.
    reset->GetData().TotalItem = 0;
    CAPI_generate_password_reset_field zero_copy(*reset);
    EXPECT_EQ(Value(zero_copy.GetData().Rows), nullptr);
    // The source's array and the one in reset_copy; zero_copy added none. The source still has to
    // free its array although its count is now 0, or the final check would find one left.
    EXPECT_EQ(arrays.Held(), 2);
  }
  EXPECT_EQ(arrays.Held(), 0);
}

// Covers the factories that take a record by reference or by pointer and the one without
// arguments. The handle must hold a full copy of the record, unaffected by what the caller does
// with its own afterwards.
TEST(ApiHandleFactoryTest, RecordFormsCopyTheWholeRecordAndStayIndependent) {
  tagCLIENT_ORDER_REQUESTCREATE order;
  std::strcpy(order.AccountID, "A1");
  order.CoverQty = 9;  // the last field
  order.Reference = 5;
  auto handle = CAPI_client_order_requestcreate_field::CreateInstance(order);
  // Changed after the handle was made: a handle that referred to the caller's record would now
  // show 1 and "B2". Checking the last field also shows that the copy reaches the end of the
  // record.
  order.CoverQty = 1;
  std::strcpy(order.AccountID, "B2");
  EXPECT_EQ(Value(handle->GetData().CoverQty), 9);
  EXPECT_STREQ(handle->GetData().AccountID, "A1");
  EXPECT_EQ(Value(handle->GetData().Reference), 5);

  auto fresh = CAPI_client_order_requestcreate_field::CreateInstance();
  EXPECT_EQ(Value(fresh->GetData().Reference), 0);
  EXPECT_EQ(Value(fresh->GetData().TotalItem), 0);
  EXPECT_EQ(Value(fresh->GetData().CoverQty), 0);
  // Two calls give two handles, so data set in one cannot show up in another.
  EXPECT_NE(fresh, CAPI_client_order_requestcreate_field::CreateInstance());

  tagTRIGGER_ORDER_REQUESTAMEND amend;
  amend.From = 0;
  // The 0 set by the caller has to arrive as it is, whatever value a fresh record starts with.
  EXPECT_EQ(Value(CAPI_trigger_order_requestamend::CreateInstance(amend)->m_data.From), 0);

  // The pointer form accepts null and then leaves AdvMode at 0, so a caller without a record needs
  // no special case.
  EXPECT_EQ(Value(CAPI_client_symbol_queryoptionsstat::CreateInstance(nullptr)->m_data.AdvMode), 0);
  tagCLIENT_SYMBOL_QUERYOPTIONSSTAT stat{};
  stat.AdvMode = 3;
  std::strcpy(stat.Exchange, "HKEX");
  auto stat_handle = CAPI_client_symbol_queryoptionsstat::CreateInstance(&stat);
  EXPECT_EQ(Value(stat_handle->m_data.AdvMode), 3);
  EXPECT_STREQ(stat_handle->m_data.Exchange, "HKEX");
}

TEST(ApiHandleFactoryTest, AFactoryHandleIsSharedAndACopyByValueCannotBeSent) {
  auto handle = CAPI_account_bank_listField::CreateInstance();
  EXPECT_EQ(handle->shared_from_this(), handle);
  CAPI_account_bank_listField copy(*handle);
  // The copy lives on the stack and no shared_ptr owns it. Copying does not pass on the ownership
  // link of enable_shared_from_this, so Request() has nothing to share and throws instead of
  // queueing a pointer to a local object.
  EXPECT_THROW(copy.Request(), boost::bad_weak_ptr);
}

// Two handles of one class, of which one is marked for history orders, show that the mark belongs
// to the handle and that the default is 0.
TEST_F(ApiHandlesTest, ReqHistoryMarksTheRequestAsOneForHistoryOrders) {
  auto plain = CAPI_client_order_listmm::CreateInstance();
  auto history = CAPI_client_order_listmm::CreateInstance();
  history->ReqHistory();
  plain->Request();
  history->Request();
  delegate().Flush(TorviProcessThread::REQUEST);
  const std::vector<Sent> sent = log_.Take();
  // Both requests are worked off by the one REQUEST thread in the order they were made, so sent[0]
  // belongs to the plain handle and sent[1] to the marked one.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_NE(sent[0].xml.find("HistoryOrdersFlag=\"0\""), std::string::npos) << sent[0].xml;
  EXPECT_NE(sent[1].xml.find("HistoryOrdersFlag=\"1\""), std::string::npos) << sent[1].xml;
}

TEST_F(ApiHandlesTest, ACopyOfAnAnsweredHandleHoldsNeitherRecordOfItsSource) {
  auto handle = CAPI_account_bank_listField::CreateInstance();
  handle->Request();
  delegate().Flush(TorviProcessThread::REQUEST);
  log_.Take();
  CAPITraitManage::GetInstance()->OnRspAPIHelper(new TestReply(handle->GetReference(), 1), nullptr);
  delegate().Flush(TorviProcessThread::API);
  ASSERT_NE(handle->m_pAPIStruct, nullptr);
  {
    CAPI_account_bank_listField copy(*handle);
    // A reply has a single owner. If the copy had taken the pointer as well, the end of this block
    // would delete the reply while the original still points at it.
    EXPECT_EQ(copy.m_pAPIStruct, nullptr);
    // The reference is plain data and is copied, so a copy shows the number of its source although
    // it holds no reply.
    EXPECT_EQ(copy.GetReference(), handle->GetReference());
  }
  // Still one after the copy has gone: its destructor did not touch the reply, which dies with the
  // original just below.
  EXPECT_EQ(g_live_replies, 1);
  handle.reset();
  EXPECT_EQ(g_live_replies, 0);
}

// The handles that build their record when they send: what their setters stored is what
// goes out, on the REQUEST thread, and the reply comes back to the handle's own class.
struct BuiltCase {
  const char* name;
  Api api;
  // Creates the handle and calls its setters. It runs when the test reaches the case, so each
  // handle is fresh and unsent at that moment.
  std::function<boost::shared_ptr<CAPITrait>()> make;
  // Each of these must occur somewhere in the text that is sent; their order is not checked.
  std::vector<std::string> expected;
  bool (*is_class)(const boost::shared_ptr<CAPITrait>&);
};

// 26 letters and 4 digits. The account id of this length has to appear whole in the message, so a
// cut to fewer characters fails the case.
const std::string kThirtyChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";

std::vector<BuiltCase> BuiltHandles() {
  return {
      {"account_currency_list",
       Api::kTrade,
       [] {
         auto h = CAPI_account_currency_list::CreateInstance();
         h->SetData(kThirtyChars, "HKEX");
         return boost::shared_ptr<CAPITrait>(h);
       },
       {"<ACCOUNT_CURRENCY_LIST", "AccountID=\"" + kThirtyChars + "\"", "Exchange=\"HKEX\""},
       &IsClass<CAPI_account_currency_list>},
      {"cashvoucher_history_list",
       Api::kTrade,
       [] {
         auto h = CAPI_cashvoucher_history_list::CreateInstance();
         h->SetRequestBy("ANN");
         h->SetDateTimeRange("20240101", "20240131");
         return boost::shared_ptr<CAPITrait>(h);
       },
       {"<CASHVOUCHER_HISTORY_LIST", "VoucherDateFrom=\"20240101\"", "VoucherDateTo=\"20240131\"", "RequestBy=\"ANN\""},
       &IsClass<CAPI_cashvoucher_history_list>},
      {"split_order_history_list",
       Api::kTrade,
       [] {
         auto h = CAPI_split_order_history_list::CreateInstance();
         h->SetRequestBy("BEN");
         h->SetDateTimeRange("20240201", "20240229");
         return boost::shared_ptr<CAPITrait>(h);
       },
       {"<SPLIT_ORDER_HISTROY_LIST", "VoucherDateFrom=\"20240201\"", "RequestBy=\"BEN\""},
       &IsClass<CAPI_split_order_history_list>},
      {"credit_orders_history_list",
       Api::kTrade,
       [] {
         auto h = CAPI_credit_orders_history_list::CreateInstance();
         h->SetRequestBy("CAT");
         h->SetDateTimeRange("20240301", "20240331");
         return boost::shared_ptr<CAPITrait>(h);
       },
       {"<CREDIT_ORDERS_HISTORY_LIST", "RequestBy=\"CAT\"", "OrderDateTo=\"20240331\""},
       &IsClass<CAPI_credit_orders_history_list>},
      {"client_allposition_queryvalue",
       Api::kTrade,
       [] {
         auto h = CAPI_client_allposition_queryvalue::CreateInstance();
         h->SetExchange("SHFE");
         return boost::shared_ptr<CAPITrait>(h);
       },
       {"<CLIENT_ALLPOSITION_QUERYVALUE", "Exchange=\"SHFE\""},
       &IsClass<CAPI_client_allposition_queryvalue>},
      {"client_credit_orders_list",
       Api::kTrade,
       [] {
         auto h = CAPI_client_credit_orders_list::CreateInstance();
         h->SetAccountID("ACC9");
         return boost::shared_ptr<CAPITrait>(h);
       },
       {"<CLIENT_CREDIT_ORDERS_LIST", "AccountID=\"ACC9\""},
       &IsClass<CAPI_client_credit_orders_list>},
      {"client_orderdetails_list",
       Api::kTrade,
       [] {
         auto h = CAPI_client_orderdetails_list::CreateInstance();
         h->SetOrderNo("ORD77");
         return boost::shared_ptr<CAPITrait>(h);
       },
       {"<CLIENT_ORDERDETAILS_LIST", "OrderNo=\"ORD77\""},
       &IsClass<CAPI_client_orderdetails_list>},
      {"ae_orderfill_split_list",
       Api::kTrade,
       [] {
         auto h = CAPI_ae_orderfill_split_list::CreateInstance();
         h->SetSplitStatusType(2);
         return boost::shared_ptr<CAPITrait>(h);
       },
       {"<AE_ORDERFILL_SPLIT_LIST", "SplitStatus=\"2\""},
       &IsClass<CAPI_ae_orderfill_split_list>},
      {"symbol_clearingtrade_list",
       Api::kTrade,
       [] {
         auto h = CAPI_symbol_clearingtrade_list::CreateInstance();
         // The parts are numbers, and the message holds them as year-month-day with two digits
         // each: 2024, 3, 5 becomes 2024-03-05.
         h->SetDate(2024, 3, 5);
         return boost::shared_ptr<CAPITrait>(h);
       },
       {"<SYMBOL_CLEARINGTRADE_LIST", "TradeDate=\"2024-03-05\""},
       &IsClass<CAPI_symbol_clearingtrade_list>},
      {"credit_order_requesthandle",
       Api::kTrade,
       [] {
         auto h = CAPI_credit_order_requesthandle::CreateInstance();
         std::strcpy(h->m_data.AccountID, "NEVER");  // the record member is not sent
         h->SetOrderNo("ORD1");
         h->SetCreditSeqNo(4);
         h->SetStatus(1);
         h->SetExchange("HKEX");
         return boost::shared_ptr<CAPITrait>(h);
       },
       {"<CREDIT_ORDER_REQUESTHANDLE", "AccountID=\"\"", "OrderNo=\"ORD1\"", "CreditSeqNo=\"4\"", "Status=\"1\"",
        "Comment=\"\"", "Exchange=\"HKEX\""},
       &IsClass<CAPI_credit_order_requesthandle>},
      {"exchange_symbols_longpricedepth_list",
       Api::kTrade,
       [] {
         auto h = CAPI_exchange_symbols_longpricedepth_list::CreateInstance();
         h->SetExchange("HKEX");
         return boost::shared_ptr<CAPITrait>(h);
       },
       {"<EXCHANGE_SYMBOLS_LONGPRICEDEPTH_LIST", "Exchange=\"HKEX\""},
       &IsClass<CAPI_exchange_symbols_longpricedepth_list>},
      {"client_cashvoucher_marklist",
       Api::kTrade,
       [] { return boost::shared_ptr<CAPITrait>(CAPI_client_cashvoucher_marklist::CreateInstance()); },
       {"<CLIENT_CASHVOUCHER_MARKLIST"},
       &IsClass<CAPI_client_cashvoucher_marklist>},
      {"client_orderfill_requestack_field",
       Api::kTrade,
       [] {
         auto h = CAPI_client_orderfill_requestack_field::CreateInstance();
         // The case expects From="1" in the message, so the 7 written here must not get through:
         // what is stored in this field of the record does not decide what is sent.
         h->GetData().From = 7;
         return boost::shared_ptr<CAPITrait>(h);
       },
       {"<CLIENT_ORDERFILL_REQUESTACK", "From=\"1\""},
       &IsClass<CAPI_client_orderfill_requestack_field>},
      {"user_master_insert_field",
       Api::kTrade,
       [] {
         auto h = CAPI_user_master_insert_field::CreateInstance();
         h->SetData("U1", "User One");
         return boost::shared_ptr<CAPITrait>(h);
       },
       {"<USER_MASTER_INSERT", "UserID=\"U1\"", "UserName=\"User One\""},
       &IsClass<CAPI_user_master_insert_field>},
      {"simple_order_detail_list",
       Api::kTrade,
       [] {
         auto h = CAPI_simple_order_detail_list::CreateInstance();
         h->SetOrderNo("ORD5");
         h->ReqHistory();
         return boost::shared_ptr<CAPITrait>(h);
       },
       {"<SIMPLE_ORDER_DETAIL_LIST", "OrderNo=\"ORD5\"", "HistoryOrdersFlag=\"1\""},
       &IsClass<CAPI_simple_order_detail_list>},
      {"report_orders_list",
       Api::kReport,
       [] { return boost::shared_ptr<CAPITrait>(CAPI_report_orders_list::CreateInstance(7)); },
       {"<REPORT_ORDERS_LIST", "ReportID=\"7\"", "Status=\"0\""},
       &IsClass<CAPI_report_orders_list>},
  };
}

// The same round trip as for the generated list, but the contents are checked too, because here a
// value passes through a setter before it becomes an attribute.
TEST_F(ApiHandlesTest, BuiltHandlesSendWhatTheirSettersStored) {
  int visitor = 0;
  for (const BuiltCase& c : BuiltHandles()) {
    SCOPED_TRACE(c.name);
    boost::shared_ptr<CAPITrait> handle = c.make();
    EXPECT_EQ(handle->GetReference(), -1);
    bool typed = false;
    std::thread::id callback_thread;
    handle->m_pVistor = &visitor;
    handle->m_fnCallback = [&](const boost::shared_ptr<CAPITrait>& answered, boost::function<void()>*) {
      typed = c.is_class(answered) && answered->m_pAPIStruct != nullptr;
      callback_thread = std::this_thread::get_id();
    };
    handle->Request();
    delegate().Flush(TorviProcessThread::REQUEST);
    const std::vector<Sent> sent = log_.Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].api, c.api);
    EXPECT_EQ(sent[0].thread, delegate().thread_of(TorviProcessThread::REQUEST));
    for (const std::string& text : c.expected)
      EXPECT_NE(sent[0].xml.find(text), std::string::npos) << text << " in " << sent[0].xml;
    // Looks for the marker that the credit order case writes into its record member. For the other
    // cases the line holds trivially.
    EXPECT_EQ(sent[0].xml.find("NEVER"), std::string::npos);
    EXPECT_EQ(ReferenceOf(sent[0].xml), handle->GetReference());

    // The handle takes over the reply and deletes it when this turn ends; TearDown() checks that
    // none is left.
    CAPITraitManage::GetInstance()->OnRspAPIHelper(new TestReply(handle->GetReference(), 1), nullptr);
    delegate().Flush(TorviProcessThread::API);
    EXPECT_TRUE(typed);
    EXPECT_EQ(callback_thread, delegate().thread_of(TorviProcessThread::API));
    handle->m_fnCallback.clear();
  }
}

// These two classes have nothing to send. Request() still moves their reference from -1 to 0, and
// since no message went out, no answer can be expected for them.
TEST_F(ApiHandlesTest, HandlesWithoutAMessageSendNothingAndWaitUnderReferenceZero) {
  int visitor = 0;
  auto method = CAPI_cashvouchermethod_list::CreateInstance();
  auto folder = CAPI_set_download_report_file_directory::CreateInstance();
  const std::u16string path = u"/tmp/reports";
  // GetData() hands out the handle's own buffer of characters, so the path is written in place and
  // has to fit into it.
  std::copy(path.begin(), path.end(), folder->GetData());
  int calls = 0;
  method->m_pVistor = &visitor;
  method->m_fnCallback = [&](const boost::shared_ptr<CAPITrait>&, boost::function<void()>*) { ++calls; };
  method->Request();
  folder->Request();
  delegate().Flush(TorviProcessThread::REQUEST);
  // The API thread is flushed as well, so that a callback wrongly queued there would have run
  // before calls is checked.
  delegate().Flush(TorviProcessThread::API);
  EXPECT_TRUE(log_.Take().empty());
  EXPECT_EQ(method->GetReference(), 0);
  EXPECT_EQ(folder->GetReference(), 0);
  EXPECT_EQ(calls, 0);
}

// A handle without a message waits under reference 0. An answer whose reference is missing or
// unusable must not be taken for an answer to 0 and delivered to that handle.
TEST_F(ApiHandlesTest, AnAnswerWithoutAReferenceReachesNoHandleWaitingUnderZero) {
  int visitor = 0;
  int calls = 0;
  auto method = CAPI_cashvouchermethod_list::CreateInstance();
  method->m_pVistor = &visitor;
  method->m_fnCallback = [&](const boost::shared_ptr<CAPITrait>&, boost::function<void()>*) { ++calls; };
  method->Request();
  delegate().Flush(TorviProcessThread::REQUEST);
  ASSERT_EQ(method->GetReference(), 0);
  // Three answers that could all end up as number 0: no attribute at all, an explicit 0 and a text
  // that is not a number.
  for (const char* reference : {"", " Reference=\"0\"", " Reference=\"none\""}) {
    SCOPED_TRACE(reference);
    trade_->HandleReadXml(std::string("<TASKREPLY><MESSAGE Type=\"APIReqReply\"") + reference +
                          "><ANSWERS API=\"ACCOUNT_BANK_LIST\" TotalItem=\"0\"/></MESSAGE></TASKREPLY>");
    // An error follows the reply for each form of reference, because the two outcomes are stored
    // in different members; both are checked to be null at the end.
    trade_->HandleReadXml(std::string("<TASKREPLY><MESSAGE Type=\"APIReqReply\"") + reference +
                          "><ERROR API=\"ACCOUNT_BANK_LIST\" ErrNo=\"7\"/></MESSAGE></TASKREPLY>");
    delegate().Flush(TorviProcessThread::API);
  }
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(method->m_pAPIStruct, nullptr);
  EXPECT_EQ(method->m_pRspError, nullptr);
}

// Passes a text from a source to a copy and on to a target, and then destroys the first two. The
// target has to send its own text, with the value from the time of the copy.
TEST_F(ApiHandlesTest, CopiesOfBuiltHandlesOwnTheirTexts) {
  auto source = CAPI_credit_order_requesthandle::CreateInstance();
  // Too long for the buffer that common string classes keep inside the object, so a copy that
  // shared memory with its source would be noticed.
  source->SetComment(std::string(200, 'c'));
  source->SetCreditSeqNo(3);
  auto copy = boost::make_shared<CAPI_credit_order_requesthandle>(*source);
  // Set after the copy was made. If both shared one text, "later" would travel on to the target
  // and show up in the message.
  source->SetComment("later");
  auto target = CAPI_credit_order_requesthandle::CreateInstance();
  target->SetComment("overwritten");
  *target = *copy;
  source.reset();
  copy.reset();
  // Sent once source and copy are gone, so nothing that belonged to either of them can still be in
  // use.
  target->Request();
  delegate().Flush(TorviProcessThread::REQUEST);
  const std::vector<Sent> sent = log_.Take();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].xml.find("Comment=\"" + std::string(200, 'c') + "\""), std::string::npos);
  EXPECT_NE(sent[0].xml.find("CreditSeqNo=\"3\""), std::string::npos);
}

// The exchange-symbol handles: the reply the server sends, parsed by the trade API, becomes
// what their accessors hand out by the time the callback runs.
class ExchangeSymbolHandlesTest : public ApiHandlesTest {
 protected:
  // Sends `handle`, answers it with `answer` (an answer element of the message) and runs the
  // delivery; `check` runs inside the callback.
  void Answer(
      const boost::shared_ptr<CAPITrait>& handle, const std::string& answer, std::function<void()> check = [] {}) {
    handle->m_pVistor = &visitor_;
    // The check is captured by value because the callback stays set in the handle after Answer()
    // returns. A further Answer() for the same handle replaces it before sending again.
    handle->m_fnCallback = [this, check](const boost::shared_ptr<CAPITrait>&, boost::function<void()>*) {
      ++calls_;
      check();
    };
    handle->Request();
    delegate().Flush(TorviProcessThread::REQUEST);
    log_.Take();
    // The envelope is put together only now because the reference is known after the request has
    // been sent. The trade API parses this text as if the server had sent it and finds the handle
    // by that number.
    trade_->HandleReadXml("<TASKREPLY><MESSAGE Type=\"APIReqReply\" Reference=\"" +
                          std::to_string(handle->GetReference()) + "\">" + answer + "</MESSAGE></TASKREPLY>");
    delegate().Flush(TorviProcessThread::API);
    EXPECT_EQ(calls_, 1);
    // Set back so that a test can call Answer() several times and each call again expects exactly
    // one delivery.
    calls_ = 0;
  }

  // Builds a list answer. The total claimed in TotalItem and the number of rows really present are
  // separate, so a test can let them disagree. Rows(name, 0, 3) claims no items but holds three,
  // with classes C0 to C2 and symbols s0 to s2.
  static std::string Rows(const std::string& name, int total, int rows) {
    std::string children;
    for (int index = 0; index < rows; ++index)
      children += "<R Class=\"C" + std::to_string(index) + "\" Symbol=\"s" + std::to_string(index) + "\"/>";
    return "<ANSWERS API=\"" + name + "\" TotalItem=\"" + std::to_string(total) + "\">" + children + "</ANSWERS>";
  }

  int visitor_ = 0;
  int calls_ = 0;
};

// The size of the list follows TotalItem and not the rows found in the message: with three rows
// each time, totals of 3, 0 and -2 give 3, 0 and 0 entries. A negative total must not turn into a
// huge size.
TEST_F(ExchangeSymbolHandlesTest, ListHandlesPointAtTheirReplysItemsInOrder) {
  for (int total : {3, 0, -2}) {
    SCOPED_TRACE(total);
    auto classes = CAPI_exchange_symbolclass_list_field::CreateInstance();
    // The size is checked inside the callback, which proves that the list is ready when the user's
    // code first sees the answer.
    Answer(classes, Rows("EXCHANGE_SYMBOLCLASS_LIST", total, 3),
           [&] { EXPECT_EQ(classes->GetReqDatas().size(), static_cast<size_t>(std::max(total, 0))); });
    const auto* reply = static_cast<ExchangeSymbolClassListRsp*>(classes->m_pAPIStruct);
    ASSERT_NE(reply, nullptr);
    // Compares addresses and not contents. The entries point into the reply's own array, so they
    // are valid just as long as the handle keeps that reply.
    for (size_t index = 0; index < classes->GetReqDatas().size(); ++index)
      EXPECT_EQ(classes->GetReqDatas()[index], &reply->Items[index]);
  }
  auto batch = CAPI_exchange_symbols_batchlist_field::CreateInstance();
  Answer(batch, Rows("EXCHANGE_SYMBOLS_BATCHLIST", 2, 2));
  ASSERT_EQ(batch->GetReqDatas().size(), 2u);
  // Sent as "s0" and expected as "S0": symbols arrive in upper case.
  EXPECT_STREQ(batch->GetReqDatas()[0]->Symbol, "S0");
  EXPECT_STREQ(batch->GetReqDatas()[1]->Class, "C1");
}

// The entries point into a reply that just one handle owns. A copy that took them without the
// reply would be left with dangling pointers once the original goes, so it starts with an empty
// list.
TEST_F(ExchangeSymbolHandlesTest, ACopyOwnsNoReplySoItHoldsNoItems) {
  auto classes = CAPI_exchange_symbolclass_list_field::CreateInstance();
  Answer(classes, Rows("EXCHANGE_SYMBOLCLASS_LIST", 2, 2));
  ASSERT_EQ(classes->GetReqDatas().size(), 2u);
  CAPI_exchange_symbolclass_list_field copy(*classes);
  EXPECT_TRUE(copy.GetReqDatas().empty());
  auto target = CAPI_exchange_symbolclass_list_field::CreateInstance();
  *classes = *target;
  // The assignment comes from a handle that was not answered. Neither the reply nor the entries
  // that point into it may be touched by it.
  EXPECT_EQ(classes->GetReqDatas().size(), 2u) << "the target keeps its own reply and items";
}

TEST_F(ExchangeSymbolHandlesTest, LongDepthSymbolsAreAppendedAfterWhatTheListHeld) {
  auto depth = CAPI_exchange_symbols_longpricedepth_list::CreateInstance();
  depth->SetExchange("HKF");
  Answer(depth,
         "<ANSWERS API=\"EXCHANGE_SYMBOLS_LONGPRICEDEPTH_LIST\" TotalItem=\"3\">"
         "<R Symbol=\"hsiz6\"/><R Symbol=\"MHIZ6\"/><R Symbol=\"HHIF7\"/></ANSWERS>");
  // Starts with an entry of its own, to show that SymbolsToList() appends and does not clear what
  // the caller already has.
  std::vector<std::string> symbols{"OLD"};
  depth->SymbolsToList(symbols);
  EXPECT_EQ(symbols, (std::vector<std::string>{"OLD", "HSIZ6", "MHIZ6", "HHIF7"}));

  auto refused = CAPI_exchange_symbols_longpricedepth_list::CreateInstance();
  // An error answer has no symbols to hand out, so the caller's list stays as it was, here empty.
  Answer(refused, "<ERROR API=\"EXCHANGE_SYMBOLS_LONGPRICEDEPTH_LIST\" ErrNo=\"1\"/>");
  std::vector<std::string> none;
  refused->SymbolsToList(none);
  EXPECT_TRUE(none.empty());
}

// Sends one handle several times. Each answer has to replace the one before, both where the
// entries point into the reply and where the handle keeps the symbols as texts.
TEST_F(ExchangeSymbolHandlesTest, AHandleAnsweredAgainHoldsOnlyItsLatestReply) {
  auto classes = CAPI_exchange_symbolclass_list_field::CreateInstance();
  Answer(classes, Rows("EXCHANGE_SYMBOLCLASS_LIST", 3, 3));
  Answer(classes, Rows("EXCHANGE_SYMBOLCLASS_LIST", 2, 2));
  const auto* reply = static_cast<ExchangeSymbolClassListRsp*>(classes->m_pAPIStruct);
  ASSERT_NE(reply, nullptr);
  ASSERT_EQ(classes->GetReqDatas().size(), 2u);
  // Entries left over from the first answer would point into a reply that the handle no longer
  // holds, so every one has to lead into the second.
  for (size_t index = 0; index < 2; ++index) EXPECT_EQ(classes->GetReqDatas()[index], &reply->Items[index]);
  Answer(classes, "<ERROR API=\"EXCHANGE_SYMBOLCLASS_LIST\" ErrNo=\"1\"/>");
  EXPECT_TRUE(classes->GetReqDatas().empty()) << "an error answer lists nothing";

  auto depth = CAPI_exchange_symbols_longpricedepth_list::CreateInstance();
  depth->SetExchange("HKF");
  Answer(depth,
         "<ANSWERS API=\"EXCHANGE_SYMBOLS_LONGPRICEDEPTH_LIST\" TotalItem=\"2\">"
         "<R Symbol=\"A\"/><R Symbol=\"B\"/></ANSWERS>");
  Answer(depth,
         "<ANSWERS API=\"EXCHANGE_SYMBOLS_LONGPRICEDEPTH_LIST\" TotalItem=\"1\">"
         "<R Symbol=\"C\"/></ANSWERS>");
  std::vector<std::string> symbols;
  depth->SymbolsToList(symbols);
  // Just the symbol of the second answer. The appending of SymbolsToList() concerns the caller's
  // list; inside the handle the answers do not add up.
  EXPECT_EQ(symbols, std::vector<std::string>{"C"});
}

// The first delivery's closure still reads the first reply on the UI thread when the second
// answer comes in: the second is stored only once that delivery has ended.
TEST_F(ExchangeSymbolHandlesTest, ASecondAnswerWaitsForTheDeliveryOfTheFirst) {
  // Both events are manual, so they stay signalled once set. It does not matter whether a thread
  // reaches Wait() before or after the matching Signal().
  base::WaitableEvent entered(base::WaitableEvent::ResetPolicy::MANUAL,
                              base::WaitableEvent::InitialState::NOT_SIGNALED);
  base::WaitableEvent release(base::WaitableEvent::ResetPolicy::MANUAL,
                              base::WaitableEvent::InitialState::NOT_SIGNALED);
  auto classes = CAPI_exchange_symbolclass_list_field::CreateInstance();
  const _ReferenceNoType* reply_at_start = nullptr;
  const _ReferenceNoType* reply_at_end = nullptr;
  size_t items_at_end = 0;
  int deliveries = 0;
  classes->m_pVistor = &visitor_;
  classes->m_fnCallback = [&](const boost::shared_ptr<CAPITrait>&, boost::function<void()>* closure) {
    // The second delivery leaves the closure unset, so nothing further runs on the UI thread and
    // the recorded values stay those of the first one.
    if (++deliveries > 1) return;
    *closure = [&] {
      reply_at_start = classes->m_pAPIStruct;
      entered.Signal();
      release.Wait();
      // Read again after the wait. If the second answer had been stored meanwhile, the pointer
      // would differ from reply_at_start and the list would have one entry instead of three.
      reply_at_end = classes->m_pAPIStruct;
      items_at_end = classes->GetReqDatas().size();
    };
  };
  // Does not use Answer(), which flushes the API thread. The second delivery cannot be completed
  // while the first closure is held at release.Wait(), so a flush at this point could wait
  // forever.
  auto answer = [&](int total) {
    classes->Request();
    delegate().Flush(TorviProcessThread::REQUEST);
    log_.Take();
    trade_->HandleReadXml("<TASKREPLY><MESSAGE Type=\"APIReqReply\" Reference=\"" +
                          std::to_string(classes->GetReference()) + "\">" +
                          Rows("EXCHANGE_SYMBOLCLASS_LIST", total, total) + "</MESSAGE></TASKREPLY>");
  };
  answer(3);
  // From here on the UI thread is inside the closure and has already read the first reply, so the
  // second answer is certain to arrive during that delivery.
  entered.Wait();
  answer(1);
  // Has to come before the two flushes: until it is signalled, the first delivery does not end and
  // the second answer cannot be stored.
  release.Signal();
  delegate().Flush(TorviProcessThread::API);
  delegate().Flush(TorviProcessThread::UI);
  EXPECT_EQ(deliveries, 2);
  EXPECT_NE(reply_at_start, nullptr);
  EXPECT_EQ(reply_at_end, reply_at_start);
  EXPECT_EQ(items_at_end, 3u);
  // Now that the first delivery has ended, the handle holds the second answer with its single
  // item.
  EXPECT_EQ(classes->GetReqDatas().size(), 1u);
}

// Takes three outcomes apart: a symbol that was found, one that was not, and an error. The
// accessors have to give defined values in each, as a caller may use them without looking at the
// reply first.
TEST_F(ExchangeSymbolHandlesTest, SymbolDetailsKeepSymbolCodeAndDecimalsOrNothingOnAnError) {
  auto known = CAPI_exchange_symboldetails_list_field::CreateInstance();
  Answer(known,
         "<ANSWER API=\"EXCHANGE_SYMBOLDETAILS_LIST\" TotalItem=\"1\" Symbol=\"hsiz6\" "
         "Exchange=\"HKF\" ATSCode=\"A1\" DecInPremium=\"4\"/>",
         [&] { EXPECT_EQ(known->GetSymbol(), "HSIZ6"); });
  EXPECT_EQ(known->GetATSCode(), "A1");
  EXPECT_EQ(known->GetDecInPremium(), 4);

  auto unknown = CAPI_exchange_symboldetails_list_field::CreateInstance();
  Answer(unknown,
         "<ANSWER API=\"EXCHANGE_SYMBOLDETAILS_LIST\" TotalItem=\"0\" Symbol=\"zz\" "
         "DecInPremium=\"4\"/>");
  EXPECT_EQ(unknown->GetSymbol(), "ZZ");
  // The message says 4, but with TotalItem 0 it describes no symbol, so the expected value is 2.
  // The symbol itself is kept all the same, in upper case.
  EXPECT_EQ(unknown->GetDecInPremium(), 2);

  auto failed = CAPI_exchange_symboldetails_list_field::CreateInstance();
  Answer(failed, "<ERROR API=\"EXCHANGE_SYMBOLDETAILS_LIST\" ErrNo=\"3\" ErrDesc=\"no\"/>");
  EXPECT_NE(failed->m_pRspError, nullptr);
  EXPECT_EQ(failed->GetSymbol(), "");
  EXPECT_EQ(failed->GetATSCode(), "");
  // After an error the decimals are 0, unlike the 2 of an answer without items, so the two cases
  // can be told apart.
  EXPECT_EQ(failed->GetDecInPremium(), 0);
}

}  // namespace
