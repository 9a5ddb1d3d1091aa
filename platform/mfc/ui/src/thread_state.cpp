/*
 * Empties the calling thread's temporary wrapper maps, on request through AfxDeleteTempMap or when
 * the thread's state is destroyed.
 */
#include "thread_state.h"

#include "mfc/wnd.h"

namespace mfc::detail {

ThreadState& CurrentThreadState() {
  thread_local ThreadState state;
  return state;
}

void ThreadState::DeleteTemporaries() {
  // Moved out first, so a destructor that touches the map cannot disturb the loop.
  auto windows = std::move(temporaryWindows);
  temporaryWindows.clear();
  for (auto& [handle, window] : windows) {
    window->m_hWnd = nullptr;
    delete window;
  }
  auto objects = std::move(temporaryObjects);
  temporaryObjects.clear();
  for (auto& [key, entry] : objects) {
    entry.second();
    delete entry.first;
  }
}

}  // namespace mfc::detail

void AfxDeleteTempMap() { mfc::detail::CurrentThreadState().DeleteTemporaries(); }
