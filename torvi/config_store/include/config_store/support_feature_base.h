// CSupportFeatureBase: the answers of the standard build to the questions where broker
// builds differ (a feature, or the number of a user right). Product-specific classes of the
// pane and sign-on libraries derive from it and override what differs.
//
// The five operations keep this order in the table of virtual functions; the destructor
// comes after them.

#ifndef TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_SUPPORT_FEATURE_BASE_H_
#define TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_SUPPORT_FEATURE_BASE_H_

#include "win32/types.h"

class CSupportFeatureBase {
 public:
  CSupportFeatureBase() = default;
  CSupportFeatureBase(const CSupportFeatureBase&) = default;
  CSupportFeatureBase(CSupportFeatureBase&&) = default;
  CSupportFeatureBase& operator=(const CSupportFeatureBase&) = default;
  CSupportFeatureBase& operator=(CSupportFeatureBase&&) = default;

  // True: account-ID fields fill themselves.
  virtual bool SupportAutoFillAccountID();
  // The user-right numbers of the order history, cash-voucher approval and export.
  virtual int GetOrderHistoryRightID();
  virtual int GetCashVoucherApprovalRightsID();
  virtual int GetCashVoucherExportRightsID();
  // Writes the company's resource folder into `path` (MAX_PATH units): the program folder,
  // "..\", then "\<company folder>\" (while a test has set the Config folder, the folder that
  // holds it replaces the first two). True exactly when that path is empty, which the base
  // class only answers when the path would not fit (the buffer then holds an empty text).
  virtual bool GetCommonResPath(WCHAR* path);

  virtual ~CSupportFeatureBase() = default;
};

#endif  // TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_SUPPORT_FEATURE_BASE_H_
