// The exchange of a value with a numeric edit, as the order module's dialogs and panels make
// it in their DoDataExchange: saving reads the edit's value (an integer value cut toward zero),
// loading shows the value. UI thread.

#ifndef TORVI_ORDER_TICKET_SRC_DIALOGS_NUMERIC_EXCHANGE_H_
#define TORVI_ORDER_TICKET_SRC_DIALOGS_NUMERIC_EXCHANGE_H_

#include "mfc/data_exchange.h"
#include "oxedit/ox_numeric_edit.h"

namespace order_ticket {

inline void ExchangeValue(CDataExchange* pDX, COXNumericEdit& edit, double& value) {
  if (pDX->m_bSaveAndValidate) {
    value = edit.GetValue();
  } else {
    edit.SetValue(value);
  }
}

inline void ExchangeValue(CDataExchange* pDX, COXNumericEdit& edit, int& value) {
  if (pDX->m_bSaveAndValidate) {
    value = static_cast<int>(edit.GetValue());
  } else {
    edit.SetValue(value);
  }
}

}  // namespace order_ticket

#endif  // TORVI_ORDER_TICKET_SRC_DIALOGS_NUMERIC_EXCHANGE_H_
