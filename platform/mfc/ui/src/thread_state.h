// What the framework keeps per thread: the handle maps, the message being handled, the
// window waiting to be attached by the creation hook and the thread's CWinThread; and how a
// class that owns one handle wraps, takes and gives it up.

#ifndef PLATFORM_MFC_UI_SRC_THREAD_STATE_H_
#define PLATFORM_MFC_UI_SRC_THREAD_STATE_H_

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

#include "win32/message.h"
#include "win32/types.h"

class CObject;
class CWnd;
class CWinThread;

namespace mfc::detail {

// The key of a temporary wrapper: its kind's tag and its handle.
using TemporaryKey = std::pair<const void*, const void*>;

struct TemporaryKeyHash {
  std::size_t operator()(const TemporaryKey& key) const noexcept {
    const std::size_t kind = std::hash<const void*>()(key.first);
    return kind ^ (std::hash<const void*>()(key.second) + 0x9e3779b97f4a7c15ULL + (kind << 6) + (kind >> 2));
  }
};

struct ThreadState {
  ThreadState() = default;
  ThreadState(const ThreadState&) = delete;
  ThreadState& operator=(const ThreadState&) = delete;
  // A thread that ends between idle passes lets go of its temporary wrappers too.
  ~ThreadState() { DeleteTemporaries(); }

  // Deletes the temporary wrappers after detaching them from their handles, which they
  // never owned.
  void DeleteTemporaries();

  std::unordered_map<HWND, CWnd*> permanentWindows;
  std::unordered_map<HWND, CWnd*> temporaryWindows;
  // Temporary wrappers of other handles (DCs, GDI objects, menus), by kind and handle;
  // each with the step that lets go of the handle before the wrapper is deleted. Every
  // FromHandle of a DC or GDI object looks one up, so it is hashed.
  std::unordered_map<TemporaryKey, std::pair<CObject*, std::function<void()>>, TemporaryKeyHash> temporaryObjects;
  MSG lastSentMsg{};
  CWnd* pWndInit = nullptr;
  HHOOK cbtHook = nullptr;
  CWinThread* thread = nullptr;
  // The tooltip control of the windows with EnableToolTips, and its current tool.
  std::unique_ptr<CWnd, void (*)(CWnd*)> toolTip{nullptr, nullptr};
  HWND toolOwner = nullptr;
  INT_PTR toolHit = -1;
  UINT_PTR toolId = 0;
};

ThreadState& CurrentThreadState();

// The thread's temporary wrapper of `handle` of kind T, made by `make` and released by
// `release` when the temporary map is emptied.
template <typename T, typename Make, typename Release>
T* TemporaryObject(const void* handle, Make make, Release release) {
  static const char kind = 0;
  auto& objects = CurrentThreadState().temporaryObjects;
  const auto key = std::make_pair(static_cast<const void*>(&kind), handle);
  auto it = objects.find(key);
  if (it != objects.end()) return static_cast<T*>(it->second.first);
  T* object = make();
  objects.emplace(key, std::make_pair(object, [object, release] { release(object); }));
  return object;
}

// The temporary wrapper of kind T whose `member` holds the handle, for the FromHandle of
// classes that own one handle.
template <typename T, typename Handle>
T* TemporaryWrapper(Handle handle, Handle T::*member) {
  if (handle == nullptr) return nullptr;
  return TemporaryObject<T>(
      handle,
      [handle, member] {
        T* object = new T;
        object->*member = handle;
        return object;
      },
      [member](T* object) { object->*member = nullptr; });
}

// The Attach of a class that owns one handle in `slot`: FALSE, with nothing kept, for no
// handle or while the slot holds one.
template <typename Handle>
BOOL AttachHandle(Handle& slot, Handle handle) {
  if (handle == nullptr || slot != nullptr) return FALSE;
  slot = handle;
  return TRUE;
}

}  // namespace mfc::detail

#endif  // PLATFORM_MFC_UI_SRC_THREAD_STATE_H_
