// The API objects of the process's context delegate, which the request handles and the push
// registrations send through.

#ifndef TORVIAPI_SRC_CONTEXT_APIS_H_
#define TORVIAPI_SRC_CONTEXT_APIS_H_

#include "torviapi/context_api_delegate.h"
#include "torviapi/df_api.h"
#include "torviapi/report_api.h"
#include "torviapi/torvi_api.h"

inline CTorviApi* TradeApi() { return ContextAPIDelegate::s_ptr->GetTorviApiPtr(); }
inline CTorviDFApi* DataFeedApi() { return ContextAPIDelegate::s_ptr->GetDFApiPtr(); }
inline CTorviReportApi* ReportApi() { return ContextAPIDelegate::s_ptr->GetReportApiPtr(); }

#endif  // TORVIAPI_SRC_CONTEXT_APIS_H_
