/*
 * Turns one field number into the text of a split request, so that two lists with different
 * leading columns can share one mapping; the caller subtracts its own status column first.
 */
#include "approval/split_approval_columns.h"

#include "child_order/split_order_approval_item.h"
#include "config_store/config_data.h"

namespace split_columns {

// The approval list's symbol column is 10 and its status column 3, so it asks for field 7; the
// history list gets the same 7 from 8 - 1. A case moved here moves the cell in both lists.
CString RequestFieldText(const CSplitOrderApprovalItem& row, int field) {
  CConfigData* config = CConfigData::GetInstance();
  switch (field) {
    case 0:
      return row.GetStatusText();
    case 1:
      return row.m_strFromOrderNo;
    case 2:
      return row.m_strFromTradeNo;
    case 3:
      return row.m_strFromAccountID;
    case 4:
      return row.m_strFromAccountName;
    case 5:
      return row.m_strToAccountID;
    case 6:
      return row.m_strToAccountName;
    case 7:
      return row.m_strSymbol;
    case 8:
      return row.GetBuySellText();
    case 9:
      return row.m_strFillPrice;
    case 10:
      return row.m_strFillQty;
    case 11:
      return row.m_strSplitQty;
    case 12:
      return row.m_strSalesRep;
    case 13:
      return row.m_strFromDealNo;
    case 14:
      return row.m_strRequestBy;
    case 15:
      return row.m_strHandlingAE;
    case 16:
      return config->GetDateTimeStr(row.m_RequestDateTime);
    case 17:
      return row.m_strComment;
    case 18:
      return row.m_strAppRejBy;
    case 19:
      return config->GetDateTimeStr(row.m_AppRejDateTime);
    default:
      return CString();
  }
}

}  // namespace split_columns
