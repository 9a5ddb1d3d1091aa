/*
 * Passes replies to the API trait manager and pushes to the broadcast manager; DeliverPush may run
 * only while the context API delegate exists.
 */
#include "sessions/secondary_session_links.h"

#include "torviapi/api_trait_manage.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"

namespace common_api {

void DeliverReply(_ReferenceNoType* rsp, error_rsp* error) {
  CAPITraitManage::GetInstance()->OnRspAPIHelper(rsp, error);
}

void DeliverPush(unsigned char type, BasePushRespond* push) {
  ContextAPIDelegate::s_ptr->GetBroadcastManageInstance()->Notify(type, push);
}

}  // namespace common_api
