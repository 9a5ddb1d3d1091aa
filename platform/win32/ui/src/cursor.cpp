/*
 * Cursor handles come from two sources: predefined ids become addresses in a static table, other
 * names go to the resource tables. The current cursor is kept per thread queue, while the show
 * count and pointer position are shared, and the code here touches them under the UI lock. Moving
 * the pointer goes through input injection, not a direct write to the position.
 */
#include "win32/cursor.h"

#include <array>
#include <utility>

#include "cursor_shapes.h"
#include "input_injection.h"
#include "qt_ui.h"
#include "text_convert.h"
#include "win32/image_loader.h"
#include "win32/resource_table.h"
#include "window_state.h"

using namespace win32::internal;

namespace {

// The index ties this list to g_cursor_objects: entry i is the id of the handle at address i.
constexpr std::array<int, 16> kPredefined{32512, 32513, 32514, 32515, 32516, 32640, 32641, 32642,
                                          32643, 32644, 32645, 32646, 32648, 32649, 32650, 32651};

// The handles are addresses in this table: stable, unique and never freed.
char g_cursor_objects[kPredefined.size()];

int g_show_count = 0;

}  // namespace

namespace win32::internal {

int PredefinedCursorId(HCURSOR cursor) {
  const char* address = reinterpret_cast<const char*>(cursor);
  // Null and resource cursors fall outside the table and give 0; the address at offset 5 gives
  // 32640.
  if (address < g_cursor_objects || address >= g_cursor_objects + kPredefined.size()) return 0;
  return kPredefined[static_cast<size_t>(address - g_cursor_objects)];
}

}  // namespace win32::internal

HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name) {
  if (!instance && IsAtomName(name)) {
    const int id = static_cast<int>(reinterpret_cast<ULONG_PTR>(name));
    for (size_t i = 0; i < kPredefined.size(); ++i) {
      if (kPredefined[i] == id) return reinterpret_cast<HCURSOR>(&g_cursor_objects[i]);
    }
  }
  // A module's cursor is a picture of its resource table (win32/resource_table.h).
  const void* data = nullptr;
  // An unknown predefined id also gets here, with a null instance.
  size_t size = 0;
  if (win32::FindImageResource(instance, name, IMAGE_CURSOR, &data, &size)) {
    if (HICON cursor = win32::CreateIconFromImageBytes(data, size, 0, 0)) return cursor;
  }
  SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
  return nullptr;
}

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
  if ((reinterpret_cast<ULONG_PTR>(name) >> 16) == 0) {
    return LoadCursorW(instance, reinterpret_cast<LPCWSTR>(name));
  }
  SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
  return nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR old = nullptr;
  HWND under = nullptr;
  {
    UiGuard lock(UiLock());
    ThreadQueue* queue = CurrentQueueLocked();
    old = std::exchange(queue->cursor, cursor);
    if (Window* window = FindLocked(queue->mouse_window)) under = RootLocked(window)->handle;
  }
  // Called after the lock's scope has closed, using the root window's handle copied under it. An
  // unchanged cursor needs no update.
  if (under && old != cursor) ShowCursorOverWidget(under, cursor);
  return old;
}

HCURSOR GetCursor() {
  UiGuard lock(UiLock());
  return CurrentQueueLocked()->cursor;
}

int ShowCursor(BOOL show) {
  UiGuard lock(UiLock());
  g_show_count += show ? 1 : -1;
  return g_show_count;
}

BOOL GetCursorPos(LPPOINT point) {
  if (!point) return FALSE;
  UiGuard lock(UiLock());
  *point = StateLocked().cursor_pos;
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  RawInput move;
  move.kind = RawInput::Kind::kMouseMove;
  move.screen = {x, y};
  // Only the injected event carries the new position; nothing is stored here.
  InjectMouse(std::move(move));
  return TRUE;
}
