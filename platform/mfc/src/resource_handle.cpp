#include "mfc/resource_handle.h"

#include <atomic>

namespace {

std::atomic<HINSTANCE> g_resourceHandle{nullptr};
std::atomic<HINSTANCE> g_instanceHandle{nullptr};

}  // namespace

HINSTANCE AfxGetResourceHandle() {
  HINSTANCE resource = g_resourceHandle.load(std::memory_order_acquire);
  return resource != nullptr ? resource : AfxGetInstanceHandle();
}

void AfxSetResourceHandle(HINSTANCE resource) {
  g_resourceHandle.store(resource, std::memory_order_release);
}

HINSTANCE AfxGetInstanceHandle() { return g_instanceHandle.load(std::memory_order_acquire); }

namespace mfc {

void SetInstanceHandle(HINSTANCE instance) {
  g_instanceHandle.store(instance, std::memory_order_release);
}

}  // namespace mfc
