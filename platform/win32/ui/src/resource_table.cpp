/*
 * Answers the Win32 resource calls and the win32:: finders from a table that a module exports
 * under one symbol. A lookup goes from module to table to the first entry whose name and type fit,
 * then to the entry's own bytes or to a file read through a cache. FindResourceW turns the result
 * into an HRSRC record, which LoadResource and SizeofResource read back. Cached files and records
 * stay until the process ends, while accelerator tables are copies that live until
 * DestroyAcceleratorTable.
 */
#include "win32/resource_table.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "system_icons.h"
#include "win32/image_loader.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/module.h"
#include "win32/system_metrics.h"

namespace {

// A MAKEINTRESOURCE name carries its number in the pointer itself, so it is compared as an integer
// and not dereferenced. ID 0 matches nothing, which also makes a null name find nothing.
bool NameIsId(LPCWSTR name, UINT id) {
  return IS_INTRESOURCE(name) && id != 0 && reinterpret_cast<ULONG_PTR>(name) == id;
}

bool NameMatches(LPCWSTR name, UINT id, const char16_t* own_name) {
  // This test has to come before the text comparison: the number 101 cast to a pointer is not
  // readable memory.
  if (IS_INTRESOURCE(name)) return NameIsId(name, id);
  if (own_name == nullptr || name == nullptr) return false;
  // Texts must agree exactly here, case included, unlike in NameOrNumberMatches.
  return std::u16string_view(name) == std::u16string_view(own_name);
}

// Takes the first entry with the wanted ID. Text names find nothing in these tables, because
// NameIsId refuses them.
template <typename T>
const T* FindById(const T* items, std::size_t count, LPCWSTR name) {
  if (items == nullptr) return nullptr;
  const T* end = items + count;
  const T* found = std::find_if(items, end, [name](const T& item) { return NameIsId(name, item.id); });
  return found != end ? found : nullptr;
}

// Files of pictures and custom resources are read once and kept for the life of the
// process, so that the bytes handed out stay valid as the contract of the finders asks.
class PictureFileCache {
 public:
  static PictureFileCache& Get() {
    // Allocated and not deleted, so bytes handed out outlast the destruction of static objects at
    // exit.
    static auto* cache = new PictureFileCache;
    return *cache;
  }

  const std::string* Read(const char* relative) {
    std::string path = win32::GetProgramFolder() + "/" + relative;
    // Table entries may use backslashes, which are ordinary file name characters on the host, so
    // they become slashes before the path serves as key.
    std::replace(path.begin(), path.end(), '\\', '/');
    // Held through the read as well, so two threads asking for one file cannot both load it.
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = files_.find(path);
    if (it != files_.end()) return it->second.get();
    std::ifstream in(path, std::ios::binary);
    // A failure is not remembered; the next request tries the file again.
    if (!in) return nullptr;
    auto bytes = std::make_unique<std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The map holds pointers to the strings, and no entry is replaced or erased, so the returned
    // address stays good while other files are added.
    return files_.emplace(path, std::move(bytes)).first->second.get();
  }

 private:
  std::mutex mutex_;
  std::map<std::string, std::unique_ptr<std::string>> files_;
};

// A request for a bitmap is met by a stored bitmap alone, but one for an icon or cursor takes
// whatever picture has the name.
bool TypeServes(UINT stored, UINT wanted) {
  if (stored == wanted) return true;
  // Any picture can become an icon, and an icon is drawn as a cursor.
  return wanted == IMAGE_ICON || wanted == IMAGE_CURSOR;
}

bool FinderForImageLoader(HINSTANCE module, LPCWSTR name, UINT type, const void** data, size_t* size) {
  return win32::FindImageResource(module, name, type, data, size);
}

// Runs during static initialisation, so the image loader can reach module resources without anyone
// calling a setup function.
const bool g_finder_installed = [] {
  win32::SetImageResourceFinder(&FinderForImageLoader);
  return true;
}();

// What FindResource found: one record per resource, kept for the life of the process (a
// resource outlives every handle to it, as the module's own bytes do).
struct FoundResource {
  const void* data;
  std::size_t size;
};

class FoundResources {
 public:
  static FoundResources& Get() {
    static auto* found = new FoundResources;
    return *found;
  }

  // Gives the same handle for the same address and size, so repeated FindResource calls for one
  // resource do not pile up records.
  HRSRC Intern(const void* data, std::size_t size) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto& record = records_[{data, size}];
    if (!record) record = std::make_unique<FoundResource>(FoundResource{data, size});
    return reinterpret_cast<HRSRC>(record.get());
  }

 private:
  std::mutex mutex_;
  std::map<std::pair<const void*, std::size_t>, std::unique_ptr<FoundResource>> records_;
};

bool EqualsNoCase(std::u16string_view a, std::u16string_view b) {
  // Folds a to z only; other letters must match exactly.
  const auto upper = [](char16_t c) { return c >= u'a' && c <= u'z' ? c - 32 : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char16_t x, char16_t y) { return upper(x) == upper(y); });
}

// "#123" names the number 123, as resource scripts allow; 0 otherwise.
UINT NumberOfName(std::u16string_view name) {
  if (name.size() < 2 || name[0] != u'#') return 0;
  UINT number = 0;
  for (char16_t c : name.substr(1)) {
    // The range test runs before the next digit is added, so the product cannot overflow: number
    // is at most 65535 there, giving at most 655359. "#70000" reaches 70000 on its last digit and
    // is refused after the loop.
    if (c < u'0' || c > u'9' || number > 0xFFFF) return 0;
    number = number * 10 + (c - u'0');
  }
  return number <= 0xFFFF ? number : 0;
}

// Names and types alike: a number (MAKEINTRESOURCE or "#n") or a text, without case.
bool NameOrNumberMatches(LPCWSTR wanted, UINT id, const char16_t* own_name) {
  if (wanted == nullptr) return false;
  if (IS_INTRESOURCE(wanted)) return NameIsId(wanted, id);
  // "#0", "#12a" and plain texts yield 0 here and go on to be compared as text.
  if (const UINT number = NumberOfName(wanted)) return number == id;
  return own_name != nullptr && EqualsNoCase(wanted, own_name);
}

// The first entry matching both type and name decides, even if its file cannot be read. type_seen
// separates an unknown type from a known type without that name, so that the caller gets the
// fitting error code.
DWORD FindCustomResource(HMODULE module, LPCWSTR name, LPCWSTR type, const void** data, std::size_t* size) {
  const TorviResourceTable* table = win32::FindResourceTable(module);
  bool type_seen = false;
  for (std::size_t i = 0; table != nullptr && table->customs != nullptr && i < table->customCount; ++i) {
    const TorviCustomResource& custom = table->customs[i];
    if (!NameOrNumberMatches(type, custom.typeId, custom.type)) continue;
    type_seen = true;
    if (!NameOrNumberMatches(name, custom.id, custom.name)) continue;
    if (custom.file == nullptr) {
      *data = custom.data;
      *size = custom.size;
    } else if (const std::string* bytes = PictureFileCache::Get().Read(custom.file)) {
      *data = bytes->data();
      *size = bytes->size();
    } else {
      return ERROR_RESOURCE_DATA_NOT_FOUND;
    }
    return ERROR_SUCCESS;
  }
  return type_seen ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND;
}

// Accelerator tables are this layer's own objects; a handle is the table's address,
// checked against the live ones.
std::mutex g_accel_mutex;
// The unique_ptr keeps each vector at a fixed address, which is what the handle consists of.
std::map<HACCEL, std::unique_ptr<std::vector<ACCEL>>> g_accel_tables;

HACCEL MakeAcceleratorTable(const ACCEL* entries, std::size_t count) {
  auto table = std::make_unique<std::vector<ACCEL>>(entries, entries + count);
  // Taken before the move below, which empties the local pointer but leaves the vector where it
  // is.
  auto handle = reinterpret_cast<HACCEL>(table.get());
  std::lock_guard<std::mutex> lock(g_accel_mutex);
  g_accel_tables.emplace(handle, std::move(table));
  return handle;
}

// GetKeyState sets the top bit of its result for a pressed key, so a negative value means down.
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
  // A module without a table is an ordinary case, so the failed symbol lookup must not disturb the
  // caller's last error.
  const DWORD saved = GetLastError();
  FARPROC symbol = GetProcAddress(module, TORVI_RESOURCE_TABLE_SYMBOL);
  SetLastError(saved);
  // The symbol's address is the table itself, not a function to call.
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

bool FindImageResource(HINSTANCE module, LPCWSTR name, UINT type, const void** data, std::size_t* size) {
  const TorviResourceTable* table = FindResourceTable(module);
  if (table == nullptr || table->images == nullptr) return false;
  for (std::size_t i = 0; i < table->imageCount; ++i) {
    const TorviImageResource& image = table->images[i];
    // Table order matters for icon and cursor requests: a bitmap and an icon that share an ID both
    // qualify, and the earlier one wins.
    if (!TypeServes(image.type, type) || !NameMatches(name, image.id, image.name)) continue;
    if (image.file == nullptr) {
      *data = image.data;
      *size = image.size;
      return image.data != nullptr;
    }
    const std::string* bytes = PictureFileCache::Get().Read(image.file);
    // An unreadable file ends the search; later entries with the same name are not tried.
    if (bytes == nullptr) return false;
    *data = bytes->data();
    *size = bytes->size();
    return true;
  }
  return false;
}

}  // namespace win32

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type) {
  const void* data = nullptr;
  std::size_t size = 0;
  // For dialogs, menus and accelerators the resource is this layer's own structure, so
  // LoadResource yields a pointer to that and the size is the size of the structure, without the
  // arrays it may point to.
  const auto entry = [&](const auto* item) {
    data = item;
    size = item != nullptr ? sizeof(*item) : 0;
  };
  bool found = false;
  // Types are told apart by pointer value, so a predefined type must be passed as its RT_
  // constant; a text such as "#5" goes to the custom resources instead.
  if (type == RT_DIALOG) {
    entry(win32::FindDialogTemplate(module, name));
  } else if (type == RT_MENU) {
    entry(win32::FindMenuResource(module, name));
  } else if (type == RT_ACCELERATOR) {
    entry(win32::FindAcceleratorResource(module, name));
  } else if (type == RT_BITMAP) {
    found = win32::FindImageResource(module, name, IMAGE_BITMAP, &data, &size);
  } else if (type == RT_ICON || type == RT_GROUP_ICON) {
    found = win32::FindImageResource(module, name, IMAGE_ICON, &data, &size);
  } else if (type == RT_CURSOR || type == RT_GROUP_CURSOR) {
    found = win32::FindImageResource(module, name, IMAGE_CURSOR, &data, &size);
  } else {
    const DWORD error = FindCustomResource(module, name, type, &data, &size);
    if (error != ERROR_SUCCESS) {
      SetLastError(error);
      return nullptr;
    }
  }
  // Also catches a custom entry that matched but has neither file nor data.
  if (!found && data == nullptr) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  return FoundResources::Get().Intern(data, size);
}

HGLOBAL LoadResource(HMODULE, HRSRC resource) {
  if (resource == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return const_cast<void*>(reinterpret_cast<const FoundResource*>(resource)->data);
}

// LoadResource already returned the address of the bytes, so there is nothing left to lock.
LPVOID LockResource(HGLOBAL data) { return data; }

DWORD SizeofResource(HMODULE, HRSRC resource) {
  if (resource == nullptr) return 0;
  return static_cast<DWORD>(reinterpret_cast<const FoundResource*>(resource)->size);
}

// FALSE is the success value of this call; nothing is released, as the bytes are shared by all
// handles.
BOOL FreeResource(HGLOBAL) { return FALSE; }

HICON LoadIconW(HINSTANCE instance, LPCWSTR name) {
  // A predefined icon needs a null instance and a number. A number PredefinedIcon does not know
  // falls through to the table lookup.
  if (instance == nullptr && IS_INTRESOURCE(name)) {
    if (HICON predefined = win32::internal::PredefinedIcon(reinterpret_cast<ULONG_PTR>(name))) {
      return predefined;
    }
  }
  const void* data = nullptr;
  std::size_t size = 0;
  if (!win32::FindImageResource(instance, name, IMAGE_ICON, &data, &size)) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  return win32::CreateIconFromImageBytes(data, size, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
}

HACCEL LoadAcceleratorsW(HINSTANCE instance, LPCWSTR name) {
  const TorviAcceleratorResource* resource = win32::FindAcceleratorResource(instance, name);
  if (resource == nullptr) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  // The entries are copied, so the new handle does not depend on the module's table, and loading
  // twice gives two handles to destroy.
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
  // A null buffer asks for the number of entries, letting the caller size one for a second call.
  if (entries == nullptr) return static_cast<int>(stored.size());
  const int copied = std::min(count, static_cast<int>(stored.size()));
  std::copy_n(stored.begin(), std::max(copied, 0), entries);
  return copied;
}

int TranslateAcceleratorW(HWND window, HACCEL table, LPMSG msg) {
  if (msg == nullptr || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN && msg->message != WM_CHAR &&
                         msg->message != WM_SYSCHAR)) {
    return 0;
  }
  // The entries are copied and the lock released before SendMessageW, because the window's handler
  // may destroy this table or call back into these functions, which would deadlock on the mutex.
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
    // Virtual-key entries answer key-down messages and character entries answer character
    // messages, so 'A' as a key is not mistaken for 'A' as a typed letter.
    if (virtual_key != is_key || entry.key != static_cast<WORD>(msg->wParam)) continue;
    // Character entries take the character as typed; virtual keys match modifiers exactly.
    if (virtual_key && (entry.fVirt & (FSHIFT | FCONTROL | FALT)) != modifiers) continue;
    // The high word 1 tells the handler that the command came from an accelerator, not a menu. For
    // Ctrl+S, an entry with FVIRTKEY | FCONTROL gets here; with Shift also down the modifiers
    // differ and the search goes on.
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(entry.cmd, 1), 0);
    return 1;
  }
  return 0;
}
