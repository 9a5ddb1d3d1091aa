#include "torvi/account_information.h"

#include <string>

#include "base/logging.h"
#include "common_api/comm_data.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "win32/file.h"
#include "win32/tchar.h"

namespace torvi {
namespace {

using Item = tagACCOUNT_INFORMATION_LIST_RSP::_ItemDataStream;

constexpr char16_t kAllRightsFile[] = u"allrights";

void ApplyFioRow(const Item& row, bool all_rights) {
  CCommData* data = CCommData::GetInstance();
  if (row.BullBearType == 1 || all_rights) data->SetBullBearType(1);
  if (row.PingPongType == 1 || all_rights) data->SetPingPongType(1);
  if (row.MMOrderType == 1 || all_rights) data->SetMMOrderType(1);
  if (row.PingPong_2Type == 1 || all_rights) data->SetPingPong2Type(1);
  if (row.AutoReverseType == 1 || all_rights) data->SetAutoReverseType(1);
}

void ApplyGfioRow(const Item& row) {
  CCommData* data = CCommData::GetInstance();
  data->SetAllInOneMarginRights(row.AllInOneMarginRights);
  data->SetAllInOneMargin(row.AllInOneMargin);
  if (row.PriceDepthType == 1) data->SetPriceDepthType(1);
}

void Request(void* owner, AccountInformationKind kind) {
  auto request = CAPI_account_information_listField::CreateInstance();
  tagACCOUNT_INFORMATION_LIST& record = request->GetData();
  strncpy_s(record.AccountID, sizeof(record.AccountID), CCommData::GetInstance()->GetCurAccountID().c_str(),
            sizeof(record.AccountID) - 1);
  strcpy_s(record.AccountType, kind == AccountInformationKind::kFio ? "FIO" : "GFIO");
  request->m_pVistor = owner;
  request->m_fnCallback = [kind](const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>*) {
    if (handle->m_pRspError) throw new CAPIException(handle->m_pRspError->ErrNo);
    const auto* reply = dynamic_cast<const tagACCOUNT_INFORMATION_LIST_RSP*>(handle->m_pAPIStruct);
    if (reply) ApplyAccountInformation(kind, *reply);
  };
  request->Request();
}

}  // namespace

void RequestAccountInformation(void* owner) {
  Request(owner, AccountInformationKind::kFio);
  Request(owner, AccountInformationKind::kGfio);
}

void ApplyAccountInformation(AccountInformationKind kind, const tagACCOUNT_INFORMATION_LIST_RSP& reply) {
  if (!reply.Items) return;
  for (int i = 0; i < reply.TotalItem; ++i) {
    if (kind == AccountInformationKind::kFio) {
      ApplyFioRow(reply.Items[i], AllRightsSwitchOn());
    } else {
      ApplyGfioRow(reply.Items[i]);
    }
  }
}

bool AllRightsSwitchOn() {
#if DCHECK_IS_ON()
  return GetFileAttributesW(kAllRightsFile) != INVALID_FILE_ATTRIBUTES;
#else
  return false;
#endif
}

}  // namespace torvi
