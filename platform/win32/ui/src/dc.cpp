/*
 * Keeps the live device contexts behind HDC values and implements the calls that create, delete,
 * save, restore and query them. A DC is built by NewDC with stock defaults, gets its handle in
 * AddDC, and is then looked up by FindDC at the start of nearly every public call. Attributes live
 * in one DcState, so saving and restoring is a copy of that struct, and most getters and setters
 * share a few templates that take a member pointer. Bitmaps need extra care: a non-stock one
 * records the memory DC holding it, and selection, restore and destruction keep that mark in step.
 */
#include "dc.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>

#include "font_face.h"
#include "gdi_colour.h"
#include "handle_table.h"
#include "win32/dc.h"
#include "win32/dc_clip.h"
#include "win32/gdi_object.h"

namespace win32::internal {
namespace {

// Allocated once and never deleted, so DCs can still be looked up or removed while other static
// objects are being destroyed.
HandleTable<std::unique_ptr<DeviceContext>>& Dcs() {
  static auto* table = new HandleTable<std::unique_ptr<DeviceContext>>;
  return *table;
}

// Guards the lazily filled face of every font object that passes through FaceOf; never deleted,
// like the DC table.
std::mutex& FaceLock() {
  static auto* lock = new std::mutex;
  return *lock;
}

// Marks which DC a bitmap is selected into. A bitmap is selected and deselected on the
// thread of the DC that holds it.
void SetSelectedInto(BitmapObject* bitmap, HDC dc) {
  // Stock bitmaps carry no mark because many DCs may hold the same one at once.
  if (bitmap == nullptr || bitmap->stock) return;
  bitmap->selected_into = dc;
}

}  // namespace

DeviceContext::DeviceContext(Kind k) : kind(k) {}

DeviceContext::~DeviceContext() {
  // Runs before the members are destroyed, so the state still keeps the bitmap alive here. Without
  // this the bitmap would name a dead DC and SelectBitmap would refuse it everywhere else.
  if (kind == Kind::kMemory) SetSelectedInto(bitmap(), nullptr);
}

// The result is in device coordinates, so a surface's area is shifted back by its origin. With
// surface_origin (10,20) and a system clip of 100x50 at (10,20), the area is 100x50 at (0,0). A
// memory DC without a bitmap has an empty area.
QRect DeviceContext::DeviceArea() const {
  switch (kind) {
    case Kind::kMemory:
      return bitmap() ? QRect(0, 0, bitmap()->width(), bitmap()->height()) : QRect();
    case Kind::kSurface:
      // With no surface there is nothing to intersect with, so the nominal device size stands in.
      if (surface == nullptr) return QRect(QPoint(0, 0), device_size);
      return system_clip.intersected(surface->rect()).translated(-surface_origin);
    case Kind::kInformation:
      return QRect(QPoint(0, 0), device_size);
  }
  return QRect();
}

// Resolves where a drawing call lands. Unlike DeviceArea, the clip is in picture coordinates, and
// the call marks the DC as targeted even when the result turns out empty; code that only measures
// should not call it.
PixelTarget DeviceContext::Target() const {
  targeted = true;
  PixelTarget target;
  QRect area;
  if (kind == Kind::kMemory && bitmap() != nullptr) {
    target.bitmap = bitmap();
    target.view = ViewOf(target.bitmap);
    area = QRect(0, 0, target.bitmap->width(), target.bitmap->height());
  } else if (kind == Kind::kSurface && surface != nullptr) {
    target.view = PixelView(surface, false);
    target.offset = surface_origin;
    area = system_clip.intersected(surface->rect());
  } else {
    // The default clip is an empty region, so empty() is true for this target and callers can skip
    // drawing.
    return target;
  }
  // The DC's clip is held in device coordinates and must be shifted before it meets the picture's
  // area: with offset (10,20), a clip starting at (5,5) starts at (15,25) in the picture. The
  // intersection keeps drawing inside the picture even if the program selected a larger region.
  target.clip = state.has_clip ? state.clip.translated(target.offset).intersected(area) : QRegion(area);
  return target;
}

// Only the corner is converted, since the mapping is a pure shift and sizes do not change. With
// viewport origin (3,4) and window origin (0,0), the rectangle 10,10,30,20 becomes 20x10 at
// (13,14). Reversed edges are not swapped; they count as empty.
QRect DeviceContext::ToDeviceRect(int left, int top, int right, int bottom) const {
  if (right <= left || bottom <= top) return QRect();
  const QPoint origin = ToDevice(left, top);
  return QRect(origin, QSize(right - left, bottom - top));
}

const FontFace& DeviceContext::face() const { return FaceOf(font()); }

COLORREF DeviceContext::PenColour() const {
  const PenObject* p = pen();
  if (p == nullptr) return RGB(0, 0, 0);
  // A DC pen takes its colour from the DC's state, so SetDCPenColor takes effect without selecting
  // the pen again.
  return p->dc_pen ? state.dc_pen_color : p->color;
}

// The face is looked up on first use and kept in the font object, so later calls for the same
// font, from whichever DC, skip the lookup. A null font gets the fallback face.
const FontFace& FaceOf(FontObject* font) {
  if (font == nullptr) return *FontFace::Fallback();
  // Checking and filling must be one step, or two threads could both resolve the face and one
  // would replace the object the other had just returned a reference to.
  std::lock_guard guard(FaceLock());
  if (!font->face) font->face = FontFace::ForLogFont(font->lf);
  return *font->face;
}

DeviceContext* FindDC(HDC hdc) { return Dcs().Get(reinterpret_cast<std::uintptr_t>(hdc)); }

// Takes ownership and makes the DC visible to FindDC.
HDC AddDC(std::unique_ptr<DeviceContext> dc) {
  const auto value = NewHandleValue();
  dc->handle = reinterpret_cast<HDC>(value);
  // The mark needs the handle set just above, and has to be made before the move below leaves `dc`
  // null.
  if (dc->kind == DeviceContext::Kind::kMemory) SetSelectedInto(dc->bitmap(), dc->handle);
  Dcs().Add(value, std::move(dc));
  return reinterpret_cast<HDC>(value);
}

bool RemoveDC(HDC hdc) {
  // Destroyed here, outside the table's lock.
  return Dcs().Take(reinterpret_cast<std::uintptr_t>(hdc)) != nullptr;
}

// The result has no handle and is unknown to FindDC until it is passed to AddDC, so a caller can
// still adjust its fields first.
std::unique_ptr<DeviceContext> NewDC(DeviceContext::Kind kind) {
  auto dc = std::make_unique<DeviceContext>(kind);
  dc->state.pen = ObjectRef(StockObject(BLACK_PEN));
  dc->state.brush = ObjectRef(StockObject(WHITE_BRUSH));
  dc->state.font = ObjectRef(StockObject(SYSTEM_FONT));
  // A memory DC starts with a bitmap, so a later SelectObject has a previous one to return. Other
  // kinds hold none, and SelectBitmap refuses them.
  if (kind == DeviceContext::Kind::kMemory) dc->state.bitmap = ObjectRef(DefaultBitmap());
  return dc;
}

}  // namespace win32::internal

using namespace win32::internal;

namespace {

// While this is null, a request for anything but the display fails with ERROR_INVALID_PARAMETER.
win32::PrinterDCFactory g_printer_factory = nullptr;

// Compares the whole name, ignoring ASCII case.
bool IsDisplay(LPCWSTR name) {
  if (name == nullptr) return false;
  static const char16_t kDisplay[] = u"display";
  int i = 0;
  for (; name[i] != 0 && i < 7; ++i) {
    char16_t c = name[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c != kDisplay[i]) return false;
  }
  // Both ends are checked: "disp" stops with i at 4, and "DISPLAY1" reaches 7 but has a further
  // character. name[7] is read only after seven non-zero characters have matched.
  return i == 7 && name[7] == 0;
}

HDC CreateDisplayOrPrinterDC(LPCWSTR driver, LPCWSTR device, const void* devmode, bool information_only) {
  // The device name counts only when no driver is given; a driver with another name goes to the
  // printer factory even if the device is "display".
  const bool display = IsDisplay(driver) || (driver == nullptr && IsDisplay(device));
  // Display DCs are of the information kind for CreateDCW and CreateICW alike, so Target() gives
  // them no pixels. `information_only` matters just to the printer factory.
  if (display) return AddDC(NewDC(DeviceContext::Kind::kInformation));
  if (g_printer_factory != nullptr) return g_printer_factory(driver, device, devmode, information_only);
  SetLastError(ERROR_INVALID_PARAMETER);
  return nullptr;
}

// The previous value of an attribute after storing the new one.
template <class T, class U>
T Exchange(T& slot, U value) {
  T previous = slot;
  slot = static_cast<T>(value);
  return previous;
}

const char* BkModeText(int mode) { return mode == TRANSPARENT ? "TRANSPARENT" : mode == OPAQUE ? "OPAQUE" : "?"; }

}  // namespace

void win32::SetPrinterDCFactory(PrinterDCFactory factory) { g_printer_factory = factory; }

// The given DC is only checked for being live; none of its attributes are copied. Null is
// accepted.
HDC CreateCompatibleDC(HDC hdc) {
  if (hdc != nullptr && FindDC(hdc) == nullptr) return nullptr;
  return AddDC(NewDC(DeviceContext::Kind::kMemory));
}

BOOL DeleteDC(HDC hdc) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return FALSE;
  // A DC owned by the window system stays in the table, as deleting it here would leave its owner
  // with a dead handle.
  if (dc->owned_by_window_system) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return RemoveDC(hdc) ? TRUE : FALSE;
}

HDC CreateDCW(LPCWSTR pwszDriver, LPCWSTR pwszDevice, LPCWSTR, const void* pdm) {
  return CreateDisplayOrPrinterDC(pwszDriver, pwszDevice, pdm, false);
}

HDC CreateICW(LPCWSTR pszDriver, LPCWSTR pszDevice, LPCWSTR, const void* pdm) {
  return CreateDisplayOrPrinterDC(pszDriver, pszDevice, pdm, true);
}

int SaveDC(HDC hdc) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return 0;
  // The copy holds its own references to the selected objects, so they outlive a later selection
  // of others.
  dc->saved.push_back(dc->state);
  if (dc->recording()) dc->Record("SaveDC()");
  // The new depth is also the level RestoreDC accepts: the first save answers 1.
  return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC hdc, int nSavedDC) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return FALSE;
  const int depth = static_cast<int>(dc->saved.size());
  // A negative number counts back from the newest save. At depth 3, -1 gives level 3 and -3 gives
  // level 1, while -4 gives 0 and is refused below.
  const int level = nSavedDC < 0 ? depth + 1 + nSavedDC : nSavedDC;
  if (level < 1 || level > depth) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // Holds the outgoing bitmap across the assignment, which may drop the DC's last reference to it;
  // its mark still has to be cleared afterwards.
  const std::shared_ptr<GdiObject> before = dc->state.bitmap.shared();
  dc->state = dc->saved[static_cast<size_t>(level - 1)];
  // The restored level goes too, along with those saved after it: restoring level 2 of 3 leaves a
  // depth of 1.
  dc->saved.resize(static_cast<size_t>(level - 1));
  // The saved state brings back a bitmap without passing through SelectBitmap, so the marks are
  // moved here. If the bitmap did not change, its mark is already right.
  if (dc->kind == DeviceContext::Kind::kMemory && dc->bitmap() != before.get()) {
    SetSelectedInto(static_cast<BitmapObject*>(before.get()), nullptr);
    SetSelectedInto(dc->bitmap(), hdc);
  }
  if (dc->recording()) dc->Record(Printf("RestoreDC(%d)", nSavedDC));
  return TRUE;
}

namespace {

// Describes an object for the call log. Casting on `kind` is what makes the static casts valid, so
// a new kind needs its own case.
std::string ObjectText(const GdiObject& object) {
  switch (object.kind) {
    case GdiKind::kPen: {
      const auto& pen = static_cast<const PenObject&>(object);
      static const char* const kStyles[] = {"PS_SOLID",       "PS_DASH",       "PS_DOT",
                                            "PS_DASHDOT",     "PS_DASHDOTDOT", "PS_NULL",
                                            "PS_INSIDEFRAME", "PS_USERSTYLE",  "PS_ALTERNATE"};
      const int style = pen.line_style();
      // kStyles is indexed by the style value, so its order must follow the PS_ constants up to
      // PS_ALTERNATE; a larger value prints "?".
      return Printf("pen %s %d %s", style <= PS_ALTERNATE ? kStyles[style] : "?", pen.width,
                    pen.dc_pen ? "DC" : ColourText(pen.color).c_str());
    }
    case GdiKind::kBrush: {
      const auto& brush = static_cast<const BrushObject&>(object);
      // The special brushes are tested before the plain colour: a null brush paints nothing, and a
      // DC brush's colour lives in the DC, not in the object.
      if (brush.style == BS_NULL) return "brush NULL";
      if (brush.dc_brush) return "brush DC";
      if (brush.style == BS_HATCHED) return Printf("brush hatch %d %s", brush.hatch, ColourText(brush.color).c_str());
      if (brush.style == BS_PATTERN) return "brush pattern";
      return Printf("brush %s", ColourText(brush.color).c_str());
    }
    case GdiKind::kFont: {
      const auto& lf = static_cast<const FontObject&>(object).lf;
      // A face name may fill the whole array with no terminator, so the scan is bounded by
      // LF_FACESIZE.
      size_t length = 0;
      while (length < LF_FACESIZE && lf.lfFaceName[length] != 0) ++length;
      return Printf("font '%s' %d %d", Utf8(std::u16string_view(lf.lfFaceName, length)).c_str(), lf.lfHeight,
                    lf.lfWeight);
    }
    case GdiKind::kBitmap: {
      const auto& bitmap = static_cast<const BitmapObject&>(object);
      return Printf("bitmap %dx%d", bitmap.width(), bitmap.height());
    }
    case GdiKind::kRegion:
      return "region";
  }
  return "?";
}

// Puts a bitmap into a memory DC and answers the handle of the one it replaces, or null with the
// last error set, in which case the DC is unchanged.
HGDIOBJ SelectBitmap(DeviceContext* dc, const std::shared_ptr<GdiObject>& object) {
  auto* bitmap = static_cast<BitmapObject*>(object.get());
  if (dc->kind != DeviceContext::Kind::kMemory) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // One DC at a time, as Windows has it: the same bitmap in two DCs would let one DC
  // paint under the other's feet.
  if (!bitmap->stock && bitmap->selected_into != nullptr && bitmap->selected_into != dc->handle) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // Kept until the end: deselecting may free a bitmap whose deletion was put off.
  const std::shared_ptr<GdiObject> previous = dc->state.bitmap.shared();
  // Reselecting the current bitmap skips the clearing. For a different one, the old mark goes
  // first, freeing that bitmap for use in another DC.
  if (previous.get() != bitmap) SetSelectedInto(static_cast<BitmapObject*>(previous.get()), nullptr);
  SetSelectedInto(bitmap, dc->handle);
  dc->state.bitmap = ObjectRef(object);
  return previous ? previous->handle : nullptr;
}

}  // namespace

// Pens, brushes and fonts share one path through `slot`; bitmaps and regions leave the switch
// early because each has rules of its own.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ h) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return nullptr;
  auto object = FindObject(h);
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  if (dc->recording()) dc->Record(Printf("SelectObject(%s)", ObjectText(*object).c_str()));
  ObjectRef* slot = nullptr;
  switch (object->kind) {
    case GdiKind::kPen:
      slot = &dc->state.pen;
      break;
    case GdiKind::kBrush:
      slot = &dc->state.brush;
      break;
    case GdiKind::kFont:
      slot = &dc->state.font;
      break;
    case GdiKind::kBitmap:
      return SelectBitmap(dc, object);
    case GdiKind::kRegion:
      // A region is not held as a selected object. It is copied into the clip, and the answer is
      // the region type cast to a handle, not a previous object.
      return reinterpret_cast<HGDIOBJ>(static_cast<LONG_PTR>(SelectClipRgn(hdc, static_cast<HRGN>(h))));
  }
  // Read before the assignment, which replaces the reference the handle comes from.
  const HGDIOBJ previous = slot->handle();
  *slot = ObjectRef(object);
  return previous;
}

HGDIOBJ GetCurrentObject(HDC hdc, UINT type) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return nullptr;
  switch (type) {
    case OBJ_PEN:
    // Both pen types share one slot, so either query answers the current pen whichever way it was
    // created.
    case OBJ_EXTPEN:
      return dc->state.pen.handle();
    case OBJ_BRUSH:
      return dc->state.brush.handle();
    case OBJ_FONT:
      return dc->state.font.handle();
    case OBJ_BITMAP:
      return dc->state.bitmap.handle();
    default:
      break;
  }
  SetLastError(ERROR_INVALID_PARAMETER);
  return nullptr;
}

// Tries the GDI objects first and the DC table second, since a handle may belong to either. Window
// surfaces and information DCs both report OBJ_DC.
DWORD GetObjectType(HGDIOBJ h) {
  if (auto object = FindObject(h)) {
    switch (object->kind) {
      case GdiKind::kPen:
        return static_cast<const PenObject&>(*object).extended ? OBJ_EXTPEN : OBJ_PEN;
      case GdiKind::kBrush:
        return OBJ_BRUSH;
      case GdiKind::kFont:
        return OBJ_FONT;
      case GdiKind::kBitmap:
        return OBJ_BITMAP;
      case GdiKind::kRegion:
        return OBJ_REGION;
    }
  }
  if (DeviceContext* dc = FindDC(static_cast<HDC>(h)))
    return dc->kind == DeviceContext::Kind::kMemory ? OBJ_MEMDC : OBJ_DC;
  SetLastError(ERROR_INVALID_HANDLE);
  return 0;
}

namespace {

// The DC's attribute, or `failed` for an unknown DC.
template <class T>
T StateOf(HDC hdc, T DcState::*member, std::type_identity_t<T> failed) {
  DeviceContext* dc = FindDC(hdc);
  return dc ? dc->state.*member : failed;
}

// Stores `value` in the DC's attribute and answers the one it replaced: `failed` for an
// unknown DC, and for a value that is not `valid`, with `refusal` as the last error. A
// recording DC logs the call as `call` writes it; an empty text logs nothing.
template <class T, class U, class Call>
T ExchangeState(HDC hdc, T DcState::*member, U value, std::type_identity_t<T> failed, bool valid, DWORD refusal,
                Call call) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return failed;
  // Validity is tested before logging, so a refused value leaves neither a log entry nor a changed
  // attribute.
  if (!valid) {
    SetLastError(refusal);
    return failed;
  }
  if (dc->recording()) {
    // The text is built only for a recording DC, so ordinary DCs do not pay for the formatting.
    std::string text = call();
    if (!text.empty()) dc->Record(std::move(text));
  }
  return Exchange(dc->state.*member, value);
}

// Passed as `call` by setters that leave no trace in the log.
std::string Unrecorded() { return {}; }

}  // namespace

COLORREF SetTextColor(HDC hdc, COLORREF color) {
  return ExchangeState(hdc, &DcState::text_color, color, CLR_INVALID, true, 0,
                       [&] { return Printf("SetTextColor(%s)", ColourText(color).c_str()); });
}

COLORREF GetTextColor(HDC hdc) { return StateOf(hdc, &DcState::text_color, CLR_INVALID); }

COLORREF SetBkColor(HDC hdc, COLORREF color) {
  return ExchangeState(hdc, &DcState::bk_color, color, CLR_INVALID, true, 0,
                       [&] { return Printf("SetBkColor(%s)", ColourText(color).c_str()); });
}

COLORREF GetBkColor(HDC hdc) { return StateOf(hdc, &DcState::bk_color, CLR_INVALID); }

int SetBkMode(HDC hdc, int mode) {
  // 0 can signal failure because neither accepted mode is 0.
  return ExchangeState(hdc, &DcState::bk_mode, mode, 0, mode == TRANSPARENT || mode == OPAQUE, ERROR_INVALID_PARAMETER,
                       [&] { return Printf("SetBkMode(%s)", BkModeText(mode)); });
}

int GetBkMode(HDC hdc) { return StateOf(hdc, &DcState::bk_mode, 0); }

UINT SetTextAlign(HDC hdc, UINT align) {
  // Alignment flags are stored unchecked. Failure is GDI_ERROR because 0 is a valid alignment:
  // TA_LEFT, TA_TOP and TA_NOUPDATECP are all 0.
  return ExchangeState(hdc, &DcState::text_align, align, GDI_ERROR, true, 0,
                       [&] { return Printf("SetTextAlign(%u)", align); });
}

UINT GetTextAlign(HDC hdc) { return StateOf(hdc, &DcState::text_align, GDI_ERROR); }

int SetROP2(HDC hdc, int rop2) {
  // The raster operations run without gaps from R2_BLACK, 1, to R2_WHITE, 16, so a range test is
  // enough and 0 remains free for failure.
  return ExchangeState(hdc, &DcState::rop2, rop2, 0, rop2 >= R2_BLACK && rop2 <= R2_WHITE, ERROR_INVALID_PARAMETER,
                       [&] { return Printf("SetROP2(%d)", rop2); });
}

int GetROP2(HDC hdc) { return StateOf(hdc, &DcState::rop2, 0); }

int SetStretchBltMode(HDC hdc, int mode) {
  return ExchangeState(hdc, &DcState::stretch_mode, mode, 0, mode >= BLACKONWHITE && mode <= HALFTONE,
                       ERROR_INVALID_PARAMETER, Unrecorded);
}

int GetStretchBltMode(HDC hdc) { return StateOf(hdc, &DcState::stretch_mode, 0); }

int SetPolyFillMode(HDC hdc, int mode) {
  return ExchangeState(hdc, &DcState::poly_fill_mode, mode, 0, mode == ALTERNATE || mode == WINDING,
                       ERROR_INVALID_PARAMETER, Unrecorded);
}

int GetPolyFillMode(HDC hdc) { return StateOf(hdc, &DcState::poly_fill_mode, 0); }

COLORREF SetDCBrushColor(HDC hdc, COLORREF color) {
  // The colour is kept whether or not a DC brush is selected.
  return ExchangeState(hdc, &DcState::dc_brush_color, color, CLR_INVALID, true, 0, Unrecorded);
}

COLORREF GetDCBrushColor(HDC hdc) { return StateOf(hdc, &DcState::dc_brush_color, CLR_INVALID); }

COLORREF SetDCPenColor(HDC hdc, COLORREF color) {
  return ExchangeState(hdc, &DcState::dc_pen_color, color, CLR_INVALID, true, 0, Unrecorded);
}

COLORREF GetDCPenColor(HDC hdc) { return StateOf(hdc, &DcState::dc_pen_color, CLR_INVALID); }

namespace {

// Shared by the origin setters. Offsetting a stored (10,5) by (3,-2) leaves (13,3) and reports
// (10,5) as the previous point.
BOOL SetPoint(HDC hdc, POINT DcState::*member, int x, int y, bool relative, LPPOINT previous) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return FALSE;
  POINT& slot = dc->state.*member;
  // Copied out first, as `slot` refers to the live attribute and is about to change.
  if (previous != nullptr) *previous = slot;
  if (relative) {
    slot.x += x;
    slot.y += y;
  } else {
    slot = {x, y};
  }
  return TRUE;
}

BOOL GetPoint(HDC hdc, POINT DcState::*member, LPPOINT out) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr || out == nullptr) return FALSE;
  *out = dc->state.*member;
  return TRUE;
}

}  // namespace

BOOL SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
  return SetPoint(hdc, &DcState::brush_org, x, y, false, lppt);
}

BOOL GetBrushOrgEx(HDC hdc, LPPOINT lppt) { return GetPoint(hdc, &DcState::brush_org, lppt); }

int SetMapMode(HDC hdc, int iMode) {
  // Only MM_TEXT is accepted, so one logical unit is one pixel. ToDevice, ToLogical and
  // ToDeviceRect depend on this, as they shift but never scale; allowing another mode means
  // changing them as well.
  return ExchangeState(hdc, &DcState::map_mode, iMode, 0, iMode == MM_TEXT, ERROR_NOT_SUPPORTED, Unrecorded);
}

int GetMapMode(HDC hdc) { return StateOf(hdc, &DcState::map_mode, 0); }

BOOL SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
  // The clip is stored in device coordinates, so moving the origin does not move it.
  return SetPoint(hdc, &DcState::viewport_org, x, y, false, lppt);
}

BOOL GetViewportOrgEx(HDC hdc, LPPOINT lppoint) { return GetPoint(hdc, &DcState::viewport_org, lppoint); }

BOOL OffsetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
  return SetPoint(hdc, &DcState::viewport_org, x, y, true, lppt);
}

BOOL SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
  return SetPoint(hdc, &DcState::window_org, x, y, false, lppt);
}

BOOL GetWindowOrgEx(HDC hdc, LPPOINT lppoint) { return GetPoint(hdc, &DcState::window_org, lppoint); }

BOOL OffsetWindowOrgEx(HDC hdc, int x, int y, LPPOINT lppt) {
  return SetPoint(hdc, &DcState::window_org, x, y, true, lppt);
}

// Converts the points in place. With window origin (10,10) and viewport origin (3,4), the point
// (15,20) becomes (8,14). A null array is accepted when there are no points to convert.
BOOL LPtoDP(HDC hdc, LPPOINT lppt, int c) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr || (lppt == nullptr && c > 0)) return FALSE;
  for (int i = 0; i < c; ++i) {
    const QPoint p = dc->ToDevice(lppt[i].x, lppt[i].y);
    lppt[i] = {p.x(), p.y()};
  }
  return TRUE;
}

// The inverse of LPtoDP under the same origins: (8,14) goes back to (15,20).
BOOL DPtoLP(HDC hdc, LPPOINT lppt, int c) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr || (lppt == nullptr && c > 0)) return FALSE;
  for (int i = 0; i < c; ++i) {
    const QPoint p = dc->ToLogical(QPoint(lppt[i].x, lppt[i].y));
    lppt[i] = {p.x(), p.y()};
  }
  return TRUE;
}

BOOL GetCurrentPositionEx(HDC hdc, LPPOINT lppt) { return GetPoint(hdc, &DcState::position, lppt); }

int GetDeviceCaps(HDC hdc, int index) {
  DeviceContext* dc = FindDC(hdc);
  if (dc == nullptr) return 0;
  // These come from the DC's device size, not from a selected bitmap, so a DC from
  // CreateCompatibleDC answers with the screen defaults.
  const int width = dc->device_size.width();
  const int height = dc->device_size.height();
  // An inch is 25.4 mm; both factors are multiplied by ten to stay in integers. At 96 pixels per
  // inch, 1920 pixels give 508 mm, and 1080 give 285.75, which MulDiv rounds to 286.
  const auto millimetres = [dc](int pixels) { return MulDiv(pixels, 254, dc->logpixels * 10); };
  switch (index) {
    case DRIVERVERSION:
      return 0x4000;
    case TECHNOLOGY:
      return dc->printer ? DT_RASPRINTER : DT_RASDISPLAY;
    case HORZSIZE:
      return millimetres(width);
    case VERTSIZE:
      return millimetres(height);
    case HORZRES:
    case DESKTOPHORZRES:
      return width;
    case VERTRES:
    case DESKTOPVERTRES:
      return height;
    case BITSPIXEL:
      return 32;
    case PLANES:
      return 1;
    case NUMBRUSHES:
    case NUMPENS:
    case NUMCOLORS:
      return -1;
    case NUMFONTS:
      return 0;
    case CURVECAPS:
    case LINECAPS:
    case POLYGONALCAPS:
      return 0xFF;
    case TEXTCAPS:
      return 0x7FFF;
    case CLIPCAPS:
      return 1;
    case RASTERCAPS:
      return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB;
    case ASPECTX:
    case ASPECTY:
      return 36;
    case ASPECTXY:
      return 51;
    case LOGPIXELSX:
    case LOGPIXELSY:
      return dc->logpixels;
    case SIZEPALETTE:
    case NUMRESERVED:
      return 0;
    case COLORRES:
      return 24;
    case PHYSICALWIDTH:
      // For a printer the physical page equals the reported resolution, consistent with the zero
      // offsets below.
      return dc->printer ? width : 0;
    case PHYSICALHEIGHT:
      return dc->printer ? height : 0;
    case PHYSICALOFFSETX:
    case PHYSICALOFFSETY:
      return 0;
    case VREFRESH:
      return dc->printer ? 0 : 60;
    case SHADEBLENDCAPS:
      return SB_CONST_ALPHA | SB_PIXEL_ALPHA;
    default:
      break;
  }
  // An unknown index answers 0 without setting an error, just like several known ones whose value
  // is 0.
  return 0;
}
