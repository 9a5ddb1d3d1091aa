// Where the parsers' records leave the API object: replies to the request handles, pushes
// to the broadcast manager.
#include "torvi_api_impl.h"

#include <memory>

#include "base/logging.h"
#include "torviapi/api_trait_manage.h"
#include "torviapi/base_push_respond.h"

void CTorviApi::Impl::OnRspAPI(_ReferenceNoType* rsp, error_rsp* error) {
  CAPITraitManage::GetInstance()->OnRspAPIHelper(rsp, error);
}

void CTorviApi::Impl::OnPush(unsigned char type, BasePushRespond* push) {
  // The broadcast manager (IBroadcastManage::Notify, reached through
  // ContextAPIDelegate::s_ptr->GetBroadcastManageInstance()) is not part of this library
  // yet; until it is, a push has no subscriber to reach and is freed here.
  std::unique_ptr<BasePushRespond> dropped(push);
  LOG(WARNING) << "Push of broadcast type " << static_cast<int>(type)
               << " dropped: no broadcast manager";
}
