// The GDI object table: pens, brushes, fonts, bitmaps and regions behind HGDIOBJ values.
// Private to win32_ui.
//
// Handle values come from one process-wide counter that never goes back, shared with the
// DCs, icons and image lists, so a stale handle of any kind finds nothing. The table is
// guarded by one lock; an object found is kept alive by its shared pointer even if
// another thread deletes its handle meanwhile.

#ifndef PLATFORM_WIN32_UI_SRC_GDI_OBJECT_H_
#define PLATFORM_WIN32_UI_SRC_GDI_OBJECT_H_

#include <QtGui/QImage>
#include <QtGui/QRegion>

#include <cstdint>
#include <memory>
#include <vector>

#include "win32/gdi.h"

namespace win32::internal {

class FontFace;

enum class GdiKind { kPen, kBrush, kFont, kBitmap, kRegion };

struct GdiObject {
  explicit GdiObject(GdiKind k) : kind(k) {}
  virtual ~GdiObject() = default;
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;

  const GdiKind kind;
  HGDIOBJ handle = nullptr;
  bool stock = false;
  // Guarded by the table lock: how many DC states hold the object, and whether
  // DeleteObject came while they did.
  int dc_references = 0;
  bool delete_pending = false;
};

struct PenObject : GdiObject {
  static constexpr GdiKind kKind = GdiKind::kPen;
  PenObject() : GdiObject(kKind) {}
  DWORD style = PS_SOLID;  // the whole style word: line style, type, end cap, join
  int width = 0;
  COLORREF color = 0;
  bool extended = false;  // made by ExtCreatePen: GetObject answers an EXTLOGPEN
  bool dc_pen = false;    // the DC_PEN stock object: the colour is the DC's
  std::vector<DWORD> user_style;

  int line_style() const { return static_cast<int>(style & PS_STYLE_MASK); }
  bool cosmetic() const { return width <= 1; }
};

struct BrushObject : GdiObject {
  static constexpr GdiKind kKind = GdiKind::kBrush;
  BrushObject() : GdiObject(kKind) {}
  UINT style = BS_SOLID;
  COLORREF color = 0;
  int hatch = 0;
  QImage pattern;         // BS_PATTERN: a copy of the bitmap, Format_Mono or 32-bit
  bool dc_brush = false;  // the DC_BRUSH stock object: the colour is the DC's
};

struct FontObject : GdiObject {
  static constexpr GdiKind kKind = GdiKind::kFont;
  FontObject() : GdiObject(kKind) {}
  LOGFONTW lf{};
  // Resolved on first use; shared between fonts of the same description.
  std::shared_ptr<const FontFace> face;
};

struct RegionObject : GdiObject {
  static constexpr GdiKind kKind = GdiKind::kRegion;
  RegionObject() : GdiObject(kKind) {}
  QRegion region;
};

// A fresh handle value for any object of this layer (GDI objects, DCs, icons, image lists).
std::uintptr_t NewHandleValue();

HGDIOBJ AddObject(std::shared_ptr<GdiObject> object);
std::shared_ptr<GdiObject> FindObject(HGDIOBJ handle);
// Null (and ERROR_INVALID_HANDLE) when the handle is not an object of that kind.
template <class T>
std::shared_ptr<T> FindObjectAs(HGDIOBJ handle) {
  auto object = FindObject(handle);
  if (!object || object->kind != T::kKind) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return std::static_pointer_cast<T>(object);
}
// DeleteObject's rule: stock objects stay, held objects go when the last DC lets go.
bool DeleteGdiObject(HGDIOBJ handle);

std::shared_ptr<GdiObject> StockObject(int index);
// The description of a stock font (SYSTEM_FONT, DEFAULT_GUI_FONT, ...).
LOGFONTW StockLogFont(int index);
// The 1 x 1 monochrome bitmap every new memory DC holds.
std::shared_ptr<GdiObject> DefaultBitmap();

// An object held by a DC state: counts as a reference for DeleteObject's rule. Each change
// of what it holds takes the table lock once (a move none).
class ObjectRef {
 public:
  ObjectRef() = default;
  explicit ObjectRef(std::shared_ptr<GdiObject> object);
  ObjectRef(const ObjectRef& other);
  ObjectRef(ObjectRef&& other) noexcept : object_(std::move(other.object_)) {}
  ObjectRef& operator=(const ObjectRef& other);
  ObjectRef& operator=(ObjectRef&& other) noexcept;
  ~ObjectRef();

  GdiObject* get() const { return object_.get(); }
  template <class T>
  T* as() const {
    return static_cast<T*>(object_.get());
  }
  const std::shared_ptr<GdiObject>& shared() const { return object_; }
  HGDIOBJ handle() const { return object_ ? object_->handle : nullptr; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  void Release();
  // Holds `next` instead, under one lock: `next` gains a reference unless `counted` (it
  // brings its own), and the object held until now loses its own.
  void Replace(std::shared_ptr<GdiObject> next, bool counted);
  std::shared_ptr<GdiObject> object_;
};

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_GDI_OBJECT_H_
