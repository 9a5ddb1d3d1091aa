#include "thread_state.h"

#include "mfc/wnd.h"

namespace mfc::detail {

ThreadState& CurrentThreadState() {
  thread_local ThreadState state;
  return state;
}

}  // namespace mfc::detail

void AfxDeleteTempMap() {
  auto& state = mfc::detail::CurrentThreadState();
  auto windows = std::move(state.temporaryWindows);
  state.temporaryWindows.clear();
  for (auto& [handle, window] : windows) {
    window->m_hWnd = nullptr;
    delete window;
  }
  auto objects = std::move(state.temporaryObjects);
  state.temporaryObjects.clear();
  for (auto& [key, entry] : objects) {
    entry.second();
    delete entry.first;
  }
}
