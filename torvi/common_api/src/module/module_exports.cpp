/*
 * Forwards the module's exported calls to the objects that do the work: the broadcast managers,
 * the sign-on module, the trait manager and the configuration. The one value kept here is the main
 * window handle, which SetMainHWND stores and ModuleMainHWND reads; it is atomic, so the two may
 * run on different threads.
 */
#include "common_api/module_exports.h"

#include <atomic>

#include "base/logging.h"
#include "common_api/broadcast_manage2.h"
#include "config_store/cfg_manager.h"
#include "module/main_window.h"
#include "module/publish_once.h"
#include "sign_on/sign_on_module.h"
#include "sign_on_event/sign_on_module_objects.h"
#include "torviapi/api_trait_manage.h"
#include "win32/tchar.h"
#include "win32/thread.h"
#include "win32/window.h"

namespace common_api {

namespace {

std::atomic<HWND> g_main_window{nullptr};

// Copies the terminated text of `from` into `to`, the caller's buffer.
void CopyHost(const WCHAR* from, WCHAR* to) {
  // The loop tests the unit it has just written, so the terminator is copied too. The buffer must
  // have room for the whole text and that terminator.
  while ((*to++ = *from++) != 0) {
  }
}

}  // namespace

HWND ModuleMainHWND() { return g_main_window.load(); }

}  // namespace common_api

IBroadcastManage* GetBroadcastManageInstance() { return ContextAPIDelegate::s_ptr->GetBroadcastManageInstance(); }

IBroadcastManage2* GetBroadcastManageInstance2() {
  static std::atomic<IBroadcastManage2*> published{nullptr};
  // Each lambda has a type of its own, so this call gets its own PublishOnce instance and with it
  // its own lock.
  return common_api::PublishOnce(published, [] {
    static IBroadcastManage2 facade;
    return &facade;
  });
}

int Logon(int show_disclaimer) { return common_api::SignOnModuleObject().SignOnModuleRun(show_disclaimer); }

int PreTranslateDllMessage(MSG* message) { return common_api::SignOnModuleObject().FilterDllMsg(message); }

void RemoveApiVistor(void* visitor) { CAPITraitManage::GetInstance()->RemoveAPIReq(visitor); }

HWND SetMainHWND(HWND window) {
  // The frame gives its own window, from its thread; null takes it back.
  DCHECK(window == nullptr || GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId());
  // Setting the same window again passes; a different one needs a null call in between.
  DCHECK(window == nullptr || common_api::g_main_window.load() == nullptr || common_api::g_main_window.load() == window)
      << "one main window at a time";
  common_api::g_main_window.store(window);
  return window;
}

void GetDFServer(WCHAR* host, unsigned int* port) {
  const sNetworkInfo& network = CCfgManager::Instance()->GetNetWorkInfo();
  common_api::CopyHost(network.DFIP, host);
  *port = static_cast<unsigned int>(_wtoi(network.DFPort));
}

void GetUpgradeServer(WCHAR* host, unsigned int* port) {
  CString server;
  CCfgManager::Instance()->LoadUpgradeServer(server, port);
  common_api::CopyHost(server.GetString(), host);
}
