/*
 * Decides which modules are searched for resources and in what order. Libraries join a
 * mutex-guarded chain when a CDynLinkLibrary is constructed and leave it when that object is
 * destroyed. ResourceChain merges the chain with two process-wide atomic handles, and the string
 * lookup walks the merged list. An extension module's state has to be initialised before a library
 * is built from it, because the constructor copies the handles.
 */
#include "mfc/resource_handle.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "win32/string_table.h"

namespace {

std::atomic<HINSTANCE> g_resourceHandle{nullptr};
std::atomic<HINSTANCE> g_instanceHandle{nullptr};

// Kept for the life of the process: libraries unloaded at exit may still leave the chain
// after other statics are gone.
struct LibraryChain {
  std::mutex mutex;
  std::vector<CDynLinkLibrary*> libraries;  // oldest first
};

LibraryChain& Chain() {
  static auto* chain = new LibraryChain;
  return *chain;
}

// A module that is already listed keeps its earlier place, so its highest priority counts.
void AddUnique(std::vector<HINSTANCE>& modules, HINSTANCE module) {
  if (std::find(modules.begin(), modules.end(), module) == modules.end()) {
    modules.push_back(module);
  }
}

}  // namespace

// As long as no resource handle is set, or after it was set to null, the instance handle takes its
// place.
HINSTANCE AfxGetResourceHandle() {
  HINSTANCE resource = g_resourceHandle.load(std::memory_order_acquire);
  return resource != nullptr ? resource : AfxGetInstanceHandle();
}

void AfxSetResourceHandle(HINSTANCE resource) { g_resourceHandle.store(resource, std::memory_order_release); }

HINSTANCE AfxGetInstanceHandle() { return g_instanceHandle.load(std::memory_order_acquire); }

HINSTANCE AfxFindStringResourceHandle(UINT id) {
  for (HINSTANCE module : mfc::ResourceChain()) {
    if (!win32::FindStringResource(module, id).empty()) return module;
  }
  // This handle is also returned when no module has the string, so the result does not prove that
  // the id exists.
  return AfxGetResourceHandle();
}

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module) {
  if (module == nullptr) return FALSE;
  state.hModule = module;
  state.hResource = module;
  state.bInitialized = TRUE;
  return TRUE;
}

// The state is matched by module handle, and a second call does nothing. Matching libraries are
// deleted here, so they must have been created with new.
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL /*all*/) {
  if (!state.bInitialized) return;
  std::vector<CDynLinkLibrary*> mine;
  {
    std::lock_guard<std::mutex> lock(Chain().mutex);
    for (CDynLinkLibrary* library : Chain().libraries) {
      if (library->m_hModule == state.hModule) mine.push_back(library);
    }
  }
  // Deletion waits until the lock is released, because the destructor takes the same non-recursive
  // mutex and also changes the vector that was being walked.
  for (CDynLinkLibrary* library : mine) delete library;
  state.bInitialized = FALSE;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(system) {
  std::lock_guard<std::mutex> lock(Chain().mutex);
  // The chain stores the object's address, so the object has to stay in place until its destructor
  // removes it.
  Chain().libraries.push_back(this);
}

CDynLinkLibrary::CDynLinkLibrary(HINSTANCE module, HINSTANCE resource)
    : m_hModule(module), m_hResource(resource), m_bSystem(FALSE) {
  std::lock_guard<std::mutex> lock(Chain().mutex);
  Chain().libraries.push_back(this);
}

CDynLinkLibrary::~CDynLinkLibrary() {
  std::lock_guard<std::mutex> lock(Chain().mutex);
  auto& libraries = Chain().libraries;
  libraries.erase(std::remove(libraries.begin(), libraries.end(), this), libraries.end());
}

namespace mfc {

void SetInstanceHandle(HINSTANCE instance) { g_instanceHandle.store(instance, std::memory_order_release); }

std::vector<HINSTANCE> ResourceChain() {
  std::vector<HINSTANCE> modules;
  AddUnique(modules, AfxGetResourceHandle());
  {
    std::lock_guard<std::mutex> lock(Chain().mutex);
    const auto& libraries = Chain().libraries;
    // Ordinary libraries come before system ones, each group newest first. If A, then system
    // library S, then B were added, the order is resource handle, B, A, S, instance handle.
    for (bool system : {false, true}) {
      for (auto it = libraries.rbegin(); it != libraries.rend(); ++it) {
        if (((*it)->m_bSystem != FALSE) == system) AddUnique(modules, (*it)->m_hResource);
      }
    }
  }
  AddUnique(modules, AfxGetInstanceHandle());
  return modules;
}

}  // namespace mfc
