/*
 * Answers fixed questions about features and rights with constants, and builds the common resource
 * folder's path from the installation folder and the company folder.
 */
#include "config_store/support_feature_base.h"

#include <algorithm>

#include "config_store/installation_folder.h"
#include "config_store/res_mgr.h"

namespace {

constexpr int kOrderHistoryRight = 24;
constexpr int kCashVoucherApprovalRight = 32;
constexpr int kCashVoucherExportRight = 40;

}  // namespace

bool CSupportFeatureBase::SupportAutoFillAccountID() { return true; }

int CSupportFeatureBase::GetOrderHistoryRightID() { return kOrderHistoryRight; }

int CSupportFeatureBase::GetCashVoucherApprovalRightsID() { return kCashVoucherApprovalRight; }

int CSupportFeatureBase::GetCashVoucherExportRightsID() { return kCashVoucherExportRight; }

bool CSupportFeatureBase::GetCommonResPath(WCHAR* path) {
  WCHAR company_folder[MAX_PATH] = {};
  CResMgr::GetInstance()->GetCompanyResPath(company_folder);
  CString result;
  result.Format(u"%s\\%s\\", config_store::InstallationFolder().GetString(), company_folder);
  // A path that does not fit the caller's room is no path at all.
  if (result.GetLength() >= MAX_PATH) result.Empty();
  // The extra one is the terminating null. The longest text let through has MAX_PATH - 1
  // characters, 259, so the caller's array needs MAX_PATH elements.
  std::copy_n(result.GetString(), result.GetLength() + 1, path);
  return result.IsEmpty();
}
