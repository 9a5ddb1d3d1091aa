#include "depth_ladder/depth_ladder_exports.h"

#include <atomic>

#include <new>

#include "depth_ladder/long_price_depth_pane.h"
#include "depth_ladder/price_depth_pane.h"
#include "mfc/resource_handle.h"
#include "mfc/win_app.h"
#include "shared_controls/depth_pane_seam.h"
#include "win32/module.h"

namespace {

HMODULE ModuleHandle() {
  static const HMODULE module = GetModuleHandleW(u"DepthLadderModule");
  return module;
}

// Joins the library to the framework's resource chain while it is loaded, so that the host
// finds its templates, pictures and run-time classes by number and name like its own.
class ResourceChainMembership {
 public:
  ResourceChainMembership() {
    if (AfxInitExtensionModule(module_, ModuleHandle())) new CDynLinkLibrary(module_);
  }
  ~ResourceChainMembership() { AfxTermExtensionModule(module_); }

 private:
  AFX_EXTENSION_MODULE module_{};
};

const ResourceChainMembership g_membership;

// The quote board's, the account window's and the order enquiry's depth clicks open the
// advanced depth pane through the host while the library is loaded.
class AdvPriceDepthOpening {
 public:
  AdvPriceDepthOpening() {
    SetAdvPriceDepthOpener(
        [](LPCWSTR symbol) { DepthLadderModule::CreateAdvPriceDepth(CString(symbol != nullptr ? symbol : u"")); });
  }
  ~AdvPriceDepthOpening() { SetAdvPriceDepthOpener(nullptr); }
};

const AdvPriceDepthOpening g_adv_price_depth_opening;

std::atomic<IMaster*>& Master() {
  static std::atomic<IMaster*> master{nullptr};
  return master;
}

// The pane the host's account changes reach; touched on the UI thread only.
CPriceDepthPane* g_price_depth = nullptr;
CLongPriceDepthPane* g_long_price_depth = nullptr;

constexpr UINT kAccountChangeMessage = 21593;
constexpr UINT kOpenAdvPriceDepth = 3254;

}  // namespace

CPriceDepthPane* CreatePriceDepth() {
  g_price_depth = new (std::nothrow) CPriceDepthPane;
  return g_price_depth;
}

void ReleasePriceDepth() { g_price_depth = nullptr; }

CPriceDepthPane* SetPriceDepth(CPriceDepthPane* pane) {
  g_price_depth = pane;
  return pane;
}

CLongPriceDepthPane* CreateLongPriceDepth() {
  g_long_price_depth = new (std::nothrow) CLongPriceDepthPane;
  return g_long_price_depth;
}

void ReleaseLongPriceDepth() { g_long_price_depth = nullptr; }

CLongPriceDepthPane* SetLongPriceDepth(CLongPriceDepthPane* pane) {
  g_long_price_depth = pane;
  return pane;
}

CLongPriceDepthPane* DepthLadderModule::GetRememberedLongPriceDepth() { return g_long_price_depth; }

CRuntimeClass* GetPriceDepthPaneRT() { return RUNTIME_CLASS(CPriceDepthPane); }

int ChangeClientAccountID(LPCWSTR account) {
  CString text(account != nullptr ? account : u"");
  if (g_price_depth != nullptr && g_price_depth->GetSafeHwnd() != nullptr) {
    g_price_depth->SendMessage(kAccountChangeMessage, reinterpret_cast<WPARAM>(&text), 0);
  }
  if (g_long_price_depth != nullptr && g_long_price_depth->GetSafeHwnd() != nullptr) {
    g_long_price_depth->SendMessage(kAccountChangeMessage, reinterpret_cast<WPARAM>(&text), 0);
  }
  return 1;
}

CPriceDepthPane* DepthLadderModule::GetRememberedPriceDepth() { return g_price_depth; }

void DepthLadderModule::CreateAdvPriceDepth(const CString& symbol) {
  CWnd* main = AfxGetMainWnd();
  if (main == nullptr || main->GetSafeHwnd() == nullptr) return;
  CString copy(symbol);
  main->SendMessage(kOpenAdvPriceDepth, 0, reinterpret_cast<LPARAM>(&copy));
}

IMaster* SetMasterDepth(IMaster* master) {
  Master().store(master);
  return master;
}

IMaster* DepthLadderModule::GetMaster() { return Master().load(); }

HINSTANCE DepthLadderModule::GetInstance() { return ModuleHandle(); }
