// Where the parsers' records leave the API object: replies to the request handles, pushes
// to the broadcast manager.
#include "torvi_api_impl.h"

#include <memory>

#include "base/logging.h"
#include "torviapi/api_trait_manage.h"
#include "torviapi/base_push_respond.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"

void CTorviApi::Impl::OnRspAPI(_ReferenceNoType* rsp, error_rsp* error) {
  CAPITraitManage::GetInstance()->OnRspAPIHelper(rsp, error);
}

void CTorviApi::Impl::OnPush(unsigned char type, BasePushRespond* push) {
  // Every subscription of the process lives in the one broadcast manager, which owns the
  // record from here on.
  DCHECK(ContextAPIDelegate::s_ptr) << "the delegate is registered before any request, push or task";
  IBroadcastManage* manager = ContextAPIDelegate::s_ptr->GetBroadcastManageInstance();
  if (!manager) {
    std::unique_ptr<BasePushRespond> dropped(push);
    LOG(WARNING) << "Push of broadcast type " << static_cast<int>(type) << " dropped: no broadcast manager";
    return;
  }
  manager->Notify(type, push);
}
