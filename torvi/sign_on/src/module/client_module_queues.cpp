/*
 * Withdraws an owner's requests from two places: the client module's queue, if that module is
 * loaded and exports the getter, and then the API trait manager.
 */
#include "module/client_module_queues.h"

#include "torvi_core/taskmanage.h"
#include "torviapi/api_trait_manage.h"
#include "win32/module.h"

namespace sign_on {

void WithdrawRequestsOf(void* owner) {
  using QueueGetter = ITaskManage* (*)();
  if (HMODULE module = GetModuleHandleW(u"TORVIAPIClientModule")) {
    if (auto getter = reinterpret_cast<QueueGetter>(GetProcAddress(module, "GetReqTaskManageInstance"))) {
      if (ITaskManage* queue = getter()) queue->RemoveTask(owner);
    }
  }
  CAPITraitManage::GetInstance()->RemoveAPIReq(owner);
}

}  // namespace sign_on
