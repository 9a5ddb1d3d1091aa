// The modules the framework reads its resources from.
//
// The resource handle is the module whose string table CString::LoadString and the framework's
// messages read first; until it is set it is the instance handle. The instance handle is the
// program's own module, null (the program itself) until the application sets it. Both are
// process-wide values that any thread may read.
//
// The resource chain: the resource handle, then every extension library that joined it
// (a CDynLinkLibrary, newest first), then the instance handle. A resource is taken from the
// first module of the chain that has it (AfxFindResourceHandle in mfc/ui; strings here).

#ifndef PLATFORM_MFC_INCLUDE_MFC_RESOURCE_HANDLE_H_
#define PLATFORM_MFC_INCLUDE_MFC_RESOURCE_HANDLE_H_

#include <vector>

#include "win32/types.h"

HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resource);
HINSTANCE AfxGetInstanceHandle();
// The module of the chain whose string table has string `id`; the resource handle when
// none has it.
HINSTANCE AfxFindStringResourceHandle(UINT id);

// An extension library's record. AfxInitExtensionModule fills it at load time (FALSE for
// a null module); AfxTermExtensionModule takes the library out of the chain again.
struct AFX_EXTENSION_MODULE {
  BOOL bInitialized;
  HMODULE hModule;
  HMODULE hResource;
};
BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);

// Joins the library's module to the resource chain while the object lives. A system
// library (`system` TRUE) is searched after the others. Objects are made with new at load
// time and freed by AfxTermExtensionModule.
class CDynLinkLibrary {
 public:
  explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system = FALSE);
  CDynLinkLibrary(HINSTANCE module, HINSTANCE resource);
  CDynLinkLibrary(const CDynLinkLibrary&) = delete;
  CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;
  virtual ~CDynLinkLibrary();

  HMODULE m_hModule;
  HMODULE m_hResource;
  BOOL m_bSystem;
};

namespace mfc {

// Set once by the application object at start-up.
void SetInstanceHandle(HINSTANCE instance);

// The chain, in search order (see above), without repeats. Any thread.
std::vector<HINSTANCE> ResourceChain();

}  // namespace mfc

#endif  // PLATFORM_MFC_INCLUDE_MFC_RESOURCE_HANDLE_H_
