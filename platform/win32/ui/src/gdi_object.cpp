/*
 * Maps GDI handles to shared objects and settles when a deleted object really goes. DeleteObject
 * on an object that a DC state still holds only marks it, and the ObjectRef that drops the last
 * reference then takes it out of the table. Count and mark change under the table's one lock, so
 * the two sides cannot miss each other. GetObjectW and GetObjectA describe an object by copying
 * the Win32 record of its kind into the caller's buffer.
 */
#include "gdi_object.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "bitmap_object.h"
#include "win32/code_page.h"
#include "win32/gdi_object.h"

namespace win32::internal {
namespace {

struct ObjectTable {
  std::mutex lock;
  std::unordered_map<std::uintptr_t, std::shared_ptr<GdiObject>> objects;
};

// Never freed, so an ObjectRef destroyed late during exit still has a lock to take.
ObjectTable& Table() {
  static auto* table = new ObjectTable;
  return *table;
}

std::uintptr_t Key(HGDIOBJ handle) { return reinterpret_cast<std::uintptr_t>(handle); }

}  // namespace

std::uintptr_t NewHandleValue() {
  // Windows handles are multiples of four and never small; this range keeps them apart
  // from the kernel handles and windows of the other tables, which helps when a handle of
  // one kind is passed for another.
  static std::atomic<std::uintptr_t> next{0x00210000};
  // The atomic add lets callers draw values without holding any table's lock: 0x00210000 first,
  // then 0x00210004.
  return next.fetch_add(4);
}

HGDIOBJ AddObject(std::shared_ptr<GdiObject> object) {
  auto& table = Table();
  const std::uintptr_t value = NewHandleValue();
  // Set before the object enters the table, so a thread that finds it there sees its handle
  // already filled in.
  object->handle = reinterpret_cast<HGDIOBJ>(value);
  std::lock_guard guard(table.lock);
  table.objects.emplace(value, std::move(object));
  return reinterpret_cast<HGDIOBJ>(value);
}

// A null handle finds nothing, as values start well above zero.
std::shared_ptr<GdiObject> FindObject(HGDIOBJ handle) {
  auto& table = Table();
  std::lock_guard guard(table.lock);
  auto it = table.objects.find(Key(handle));
  return it == table.objects.end() ? nullptr : it->second;
}

bool DeleteGdiObject(HGDIOBJ handle) {
  auto& table = Table();
  // Must stay declared before the guard: locals are destroyed in reverse order, so the lock is
  // released before the object's destructor runs.
  std::shared_ptr<GdiObject> doomed;  // freed outside the lock
  std::lock_guard guard(table.lock);
  auto it = table.objects.find(Key(handle));
  if (it == table.objects.end()) return false;
  GdiObject& object = *it->second;
  // Reported as success although nothing happens, so programs may call DeleteObject on stock
  // objects.
  if (object.stock) return true;
  if (object.dc_references > 0) {
    // The handle stays in the table and can still be found until the last reference goes.
    object.delete_pending = true;
    return true;
  }
  doomed = std::move(it->second);
  table.objects.erase(it);
  return true;
}

ObjectRef::ObjectRef(std::shared_ptr<GdiObject> object) : object_(std::move(object)) {
  if (!object_) return;
  std::lock_guard guard(Table().lock);
  ++object_->dc_references;
}

ObjectRef::ObjectRef(const ObjectRef& other) : ObjectRef(other.object_) {}

ObjectRef& ObjectRef::operator=(const ObjectRef& other) {
  // When both already hold the same object its count is right as it stands, so the lock is not
  // needed.
  if (this == &other || object_ == other.object_) return *this;
  Replace(other.object_, false);
  return *this;
}

ObjectRef& ObjectRef::operator=(ObjectRef&& other) noexcept {
  // The source's reference moves along with the pointer, so the count of the object taken over
  // does not rise.
  if (this != &other) Replace(std::move(other.object_), true);
  return *this;
}

ObjectRef::~ObjectRef() { Release(); }

void ObjectRef::Release() { Replace(nullptr, true); }

void ObjectRef::Replace(std::shared_ptr<GdiObject> next, bool counted) {
  // Both are freed outside the lock, `doomed` first.
  std::shared_ptr<GdiObject> old = std::move(object_);
  std::shared_ptr<GdiObject> doomed;
  if (old || (next && !counted)) {
    auto& table = Table();
    std::lock_guard guard(table.lock);
    if (next && !counted) ++next->dc_references;
    // If a DC state is the last holder of a pen already passed to DeleteObject, the count falls
    // from 1 to 0 here and the pen leaves the table. When one reference is moved onto another to
    // the same object, `next` equals `old` and the count falls from 2 to 1, which matches the one
    // holder left.
    if (old && --old->dc_references == 0 && old->delete_pending) {
      auto it = table.objects.find(Key(old->handle));
      if (it != table.objects.end() && it->second == old) {
        doomed = std::move(it->second);
        table.objects.erase(it);
      }
    }
  }
  object_ = std::move(next);
}

}  // namespace win32::internal

using namespace win32::internal;

// Null for an index out of range and for one inside it that has no object, such as
// DEFAULT_PALETTE.
HGDIOBJ GetStockObject(int i) {
  auto object = StockObject(i);
  return object ? object->handle : nullptr;
}

BOOL DeleteObject(HGDIOBJ ho) {
  if (ho == nullptr || !DeleteGdiObject(ho)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}

namespace {

// The size rule shared by all records: no buffer asks for the size needed, a buffer too small gets
// 0 and no partial copy.
int CopyRecord(const void* record, int size, int c, LPVOID pv) {
  if (pv == nullptr) return size;
  if (c < size) return 0;
  std::memcpy(pv, record, static_cast<size_t>(size));
  return size;
}

int PenRecord(const PenObject& pen, int c, LPVOID pv) {
  if (!pen.extended) {
    LOGPEN record{static_cast<UINT>(pen.style), {pen.width, 0}, pen.color};
    return CopyRecord(&record, sizeof record, c, pv);
  }
  const size_t entries = pen.user_style.size();
  // EXTLOGPEN already contains one style entry, so only those past the first need room: three
  // entries add 8 bytes, none or one add nothing.
  std::vector<unsigned char> buffer(sizeof(EXTLOGPEN) + (entries > 1 ? (entries - 1) * sizeof(DWORD) : 0));
  auto* record = reinterpret_cast<EXTLOGPEN*>(buffer.data());
  record->elpPenStyle = pen.style;
  record->elpWidth = static_cast<DWORD>(pen.width);
  record->elpBrushStyle = BS_SOLID;
  record->elpColor = pen.color;
  record->elpHatch = 0;
  record->elpNumEntries = static_cast<DWORD>(entries);
  for (size_t i = 0; i < entries; ++i) record->elpStyleEntry[i] = pen.user_style[i];
  return CopyRecord(buffer.data(), static_cast<int>(buffer.size()), c, pv);
}

int BitmapRecord(const BitmapObject& bitmap, int c, LPVOID pv) {
  BITMAP bm{};
  bm.bmType = 0;
  bm.bmWidth = bitmap.width();
  bm.bmHeight = bitmap.height();
  const int row_bits = bitmap.width() * bitmap.bits_pixel;
  // DIB section rows are padded to 4 bytes, other bitmaps' rows to 2. Ten pixels of 24 bits are
  // 240 bits: 32 bytes in the first case, 30 in the second.
  bm.bmWidthBytes = bitmap.dib_section ? ((row_bits + 31) / 32) * 4 : ((row_bits + 15) / 16) * 2;
  bm.bmPlanes = 1;
  bm.bmBitsPixel = static_cast<WORD>(bitmap.bits_pixel);
  bm.bmBits = bitmap.dib_section ? bitmap.dib_bits : nullptr;
  // For a DIB section, a buffer too small for a DIBSECTION still gets the plain BITMAP part, which
  // callers that only know BITMAP rely on. A null buffer asks for the larger size.
  if (!bitmap.dib_section || (pv != nullptr && c < static_cast<int>(sizeof(DIBSECTION))))
    return CopyRecord(&bm, sizeof bm, c, pv);
  DIBSECTION ds{};
  ds.dsBm = bm;
  ds.dsBmih = bitmap.dib_header;
  // The masks are filled in only for BI_BITFIELDS and stay zero otherwise: 5-6-5 for 16 bits,
  // 8-8-8 for the rest.
  if (ds.dsBmih.biCompression == BI_BITFIELDS) {
    if (bitmap.bits_pixel == 16) {
      ds.dsBitfields[0] = 0xF800;
      ds.dsBitfields[1] = 0x07E0;
      ds.dsBitfields[2] = 0x001F;
    } else {
      ds.dsBitfields[0] = 0x00FF0000;
      ds.dsBitfields[1] = 0x0000FF00;
      ds.dsBitfields[2] = 0x000000FF;
    }
  }
  return CopyRecord(&ds, sizeof ds, c, pv);
}

}  // namespace

int GetObjectW(HANDLE h, int c, LPVOID pv) {
  auto object = FindObject(h);
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  switch (object->kind) {
    case GdiKind::kPen:
      return PenRecord(static_cast<const PenObject&>(*object), c, pv);
    case GdiKind::kBrush: {
      const auto& brush = static_cast<const BrushObject&>(*object);
      LOGBRUSH record{brush.style, brush.color, static_cast<ULONG_PTR>(brush.hatch)};
      return CopyRecord(&record, sizeof record, c, pv);
    }
    case GdiKind::kFont:
      return CopyRecord(&static_cast<const FontObject&>(*object).lf, sizeof(LOGFONTW), c, pv);
    case GdiKind::kBitmap:
      return BitmapRecord(static_cast<const BitmapObject&>(*object), c, pv);
    case GdiKind::kRegion:
      // Regions have no record to copy, so they end as an invalid handle below.
      break;
  }
  SetLastError(ERROR_INVALID_HANDLE);
  return 0;
}

// Only a font's record contains text, so every other kind, and a dead handle, goes to GetObjectW.
int GetObjectA(HANDLE h, int c, LPVOID pv) {
  auto font = FindObject(h);
  if (!font || font->kind != GdiKind::kFont) return GetObjectW(h, c, pv);
  const LOGFONTW& lf = static_cast<const FontObject&>(*font).lf;
  LOGFONTA record{};
  // The two structures have the same layout up to the face name, so one copy covers all the
  // numeric fields.
  std::memcpy(&record, &lf, offsetof(LOGFONTW, lfFaceName));
  size_t length = 0;
  while (length < LF_FACESIZE && lf.lfFaceName[length] != 0) ++length;
  const std::u16string_view face(lf.lfFaceName, length);
  const std::string narrow = win32::WideToMultiByte(face, CP_ACP);
  // The narrow name can have more bytes than the wide one had characters. Stopping at LF_FACESIZE
  // - 1 in a zeroed record keeps the terminator.
  std::memcpy(record.lfFaceName, narrow.data(), std::min<size_t>(narrow.size(), LF_FACESIZE - 1));
  return CopyRecord(&record, sizeof record, c, pv);
}
