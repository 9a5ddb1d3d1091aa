// Every request record a handle carries: the trade session's, the data feed's and the
// report session's.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_API_HANDLE_RECORDS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_API_HANDLE_RECORDS_H_

#include "torviapi/df_requests.h"
#include "torviapi/envelope_request_records.h"
#include "torviapi/report_records.h"
#include "torviapi/requests/account_maintenance_requests.h"
#include "torviapi/requests/account_setting_requests.h"
#include "torviapi/requests/ae_cash_voucher_requests.h"
#include "torviapi/requests/client_account_requests.h"
#include "torviapi/requests/client_position_requests.h"
#include "torviapi/requests/margin_notice_requests.h"
#include "torviapi/requests/market_making_requests.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/order_list_requests.h"
#include "torviapi/requests/push_registration_requests.h"
#include "torviapi/requests/reference_list_requests.h"
#include "torviapi/requests/sso_pin_requests.h"
#include "torviapi/requests/symbol_setting_requests.h"
#include "torviapi/requests/team_user_requests.h"
#include "torviapi/requests/trigger_split_requests.h"
#include "torviapi/requests/voucher_credit_requests.h"

#endif  // TORVIAPI_INCLUDE_TORVIAPI_API_HANDLE_RECORDS_H_
