#include "win32/resource_table.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "win32/image_loader.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/module.h"
#include "win32/system_metrics.h"

namespace {

bool NameIsId(LPCWSTR name, UINT id) {
  return IS_INTRESOURCE(name) && id != 0 && reinterpret_cast<ULONG_PTR>(name) == id;
}

bool NameMatches(LPCWSTR name, UINT id, const char16_t* own_name) {
  if (IS_INTRESOURCE(name)) return NameIsId(name, id);
  if (own_name == nullptr || name == nullptr) return false;
  return std::u16string_view(name) == std::u16string_view(own_name);
}

template <typename T>
const T* FindById(const T* items, std::size_t count, LPCWSTR name) {
  if (items == nullptr) return nullptr;
  const T* end = items + count;
  const T* found = std::find_if(items, end, [name](const T& item) { return NameIsId(name, item.id); });
  return found != end ? found : nullptr;
}

// Picture files are read once and kept for the life of the process, so that the bytes
// handed out stay valid as the contract of the image finder asks.
class PictureFileCache {
 public:
  static PictureFileCache& Get() {
    static auto* cache = new PictureFileCache;
    return *cache;
  }

  const std::string* Read(const char* relative) {
    std::string path = win32::GetProgramFolder() + "/" + relative;
    std::replace(path.begin(), path.end(), '\\', '/');
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = files_.find(path);
    if (it != files_.end()) return it->second.get();
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    auto bytes = std::make_unique<std::string>(std::istreambuf_iterator<char>(in),
                                               std::istreambuf_iterator<char>());
    return files_.emplace(path, std::move(bytes)).first->second.get();
  }

 private:
  std::mutex mutex_;
  std::map<std::string, std::unique_ptr<std::string>> files_;
};

bool TypeServes(UINT stored, UINT wanted) {
  if (stored == wanted) return true;
  // Any picture can become an icon, and an icon is drawn as a cursor.
  return wanted == IMAGE_ICON || wanted == IMAGE_CURSOR;
}

bool FinderForImageLoader(HINSTANCE module, LPCWSTR name, UINT type, const void** data,
                          size_t* size) {
  return win32::FindImageResource(module, name, type, data, size);
}

const bool g_finder_installed = [] {
  win32::SetImageResourceFinder(&FinderForImageLoader);
  return true;
}();

// Accelerator tables are this layer's own objects; a handle is the table's address,
// checked against the live ones.
std::mutex g_accel_mutex;
std::map<HACCEL, std::unique_ptr<std::vector<ACCEL>>> g_accel_tables;

HACCEL MakeAcceleratorTable(const ACCEL* entries, std::size_t count) {
  auto table = std::make_unique<std::vector<ACCEL>>(entries, entries + count);
  auto handle = reinterpret_cast<HACCEL>(table.get());
  std::lock_guard<std::mutex> lock(g_accel_mutex);
  g_accel_tables.emplace(handle, std::move(table));
  return handle;
}

BYTE ModifiersDown() {
  BYTE state = 0;
  if (GetKeyState(VK_SHIFT) < 0) state |= FSHIFT;
  if (GetKeyState(VK_CONTROL) < 0) state |= FCONTROL;
  if (GetKeyState(VK_MENU) < 0) state |= FALT;
  return state;
}

}  // namespace

namespace win32 {

const TorviResourceTable* FindResourceTable(HINSTANCE module) {
  const DWORD saved = GetLastError();
  FARPROC symbol = GetProcAddress(module, TORVI_RESOURCE_TABLE_SYMBOL);
  SetLastError(saved);
  return reinterpret_cast<const TorviResourceTable*>(symbol);
}

const TorviDialogTemplate* FindDialogTemplate(HINSTANCE module, LPCWSTR name) {
  const TorviResourceTable* table = FindResourceTable(module);
  return table ? FindById(table->dialogs, table->dialogCount, name) : nullptr;
}

const TorviMenuResource* FindMenuResource(HINSTANCE module, LPCWSTR name) {
  const TorviResourceTable* table = FindResourceTable(module);
  return table ? FindById(table->menus, table->menuCount, name) : nullptr;
}

const TorviAcceleratorResource* FindAcceleratorResource(HINSTANCE module, LPCWSTR name) {
  const TorviResourceTable* table = FindResourceTable(module);
  return table ? FindById(table->accelerators, table->acceleratorCount, name) : nullptr;
}

bool FindImageResource(HINSTANCE module, LPCWSTR name, UINT type, const void** data,
                       std::size_t* size) {
  const TorviResourceTable* table = FindResourceTable(module);
  if (table == nullptr || table->images == nullptr) return false;
  for (std::size_t i = 0; i < table->imageCount; ++i) {
    const TorviImageResource& image = table->images[i];
    if (!TypeServes(image.type, type) || !NameMatches(name, image.id, image.name)) continue;
    if (image.file == nullptr) {
      *data = image.data;
      *size = image.size;
      return image.data != nullptr;
    }
    const std::string* bytes = PictureFileCache::Get().Read(image.file);
    if (bytes == nullptr) return false;
    *data = bytes->data();
    *size = bytes->size();
    return true;
  }
  return false;
}

}  // namespace win32

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type) {
  const void* found = nullptr;
  const void* data = nullptr;
  std::size_t size = 0;
  if (type == RT_DIALOG) {
    found = win32::FindDialogTemplate(module, name);
  } else if (type == RT_MENU) {
    found = win32::FindMenuResource(module, name);
  } else if (type == RT_ACCELERATOR) {
    found = win32::FindAcceleratorResource(module, name);
  } else if (type == RT_BITMAP) {
    if (win32::FindImageResource(module, name, IMAGE_BITMAP, &data, &size)) found = data;
  } else if (type == RT_ICON || type == RT_GROUP_ICON) {
    if (win32::FindImageResource(module, name, IMAGE_ICON, &data, &size)) found = data;
  } else if (type == RT_CURSOR || type == RT_GROUP_CURSOR) {
    if (win32::FindImageResource(module, name, IMAGE_CURSOR, &data, &size)) found = data;
  }
  if (found == nullptr) SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
  return reinterpret_cast<HRSRC>(const_cast<void*>(found));
}

HICON LoadIconW(HINSTANCE instance, LPCWSTR name) {
  const void* data = nullptr;
  std::size_t size = 0;
  if (!win32::FindImageResource(instance, name, IMAGE_ICON, &data, &size)) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  return win32::CreateIconFromImageBytes(data, size, GetSystemMetrics(SM_CXICON),
                                         GetSystemMetrics(SM_CYICON));
}

HACCEL LoadAcceleratorsW(HINSTANCE instance, LPCWSTR name) {
  const TorviAcceleratorResource* resource = win32::FindAcceleratorResource(instance, name);
  if (resource == nullptr) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  return MakeAcceleratorTable(resource->entries, resource->count);
}

HACCEL CreateAcceleratorTableW(LPACCEL entries, int count) {
  if (entries == nullptr || count <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return MakeAcceleratorTable(entries, static_cast<std::size_t>(count));
}

BOOL DestroyAcceleratorTable(HACCEL table) {
  std::lock_guard<std::mutex> lock(g_accel_mutex);
  return g_accel_tables.erase(table) != 0 ? TRUE : FALSE;
}

int CopyAcceleratorTableW(HACCEL table, LPACCEL entries, int count) {
  std::lock_guard<std::mutex> lock(g_accel_mutex);
  auto it = g_accel_tables.find(table);
  if (it == g_accel_tables.end()) return 0;
  const std::vector<ACCEL>& stored = *it->second;
  if (entries == nullptr) return static_cast<int>(stored.size());
  const int copied = std::min(count, static_cast<int>(stored.size()));
  std::copy_n(stored.begin(), std::max(copied, 0), entries);
  return copied;
}

int TranslateAcceleratorW(HWND window, HACCEL table, LPMSG msg) {
  if (msg == nullptr || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN &&
                         msg->message != WM_CHAR && msg->message != WM_SYSCHAR)) {
    return 0;
  }
  std::vector<ACCEL> entries;
  {
    std::lock_guard<std::mutex> lock(g_accel_mutex);
    auto it = g_accel_tables.find(table);
    if (it == g_accel_tables.end()) return 0;
    entries = *it->second;
  }
  const bool is_key = msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN;
  const BYTE modifiers = ModifiersDown();
  for (const ACCEL& entry : entries) {
    const bool virtual_key = (entry.fVirt & FVIRTKEY) != 0;
    if (virtual_key != is_key || entry.key != static_cast<WORD>(msg->wParam)) continue;
    // Character entries take the character as typed; virtual keys match modifiers exactly.
    if (virtual_key && (entry.fVirt & (FSHIFT | FCONTROL | FALT)) != modifiers) continue;
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(entry.cmd, 1), 0);
    return 1;
  }
  return 0;
}
