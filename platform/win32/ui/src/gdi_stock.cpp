// The stock objects: made once, on first use, and never freed.
#include <array>
#include <cstring>
#include <mutex>
#include <string_view>

#include "bitmap_object.h"
#include "gdi_object.h"

namespace win32::internal {
namespace {

// DC_PEN is the highest index in use, so the array can be indexed directly by the Win32 constants.
constexpr int kStockCount = DC_PEN + 1;

// Heights follow LOGFONT: positive is the cell height, negative the character height, so -11 at 96
// DPI is about 8 points. A face must be shorter than LF_FACESIZE to leave room for its terminator.
struct StockFontSpec {
  int index;
  LONG height;
  LONG weight;
  BYTE charset;
  BYTE pitch_and_family;
  std::u16string_view face;
};

// The faces and sizes Windows gives its stock fonts at 96 DPI.
constexpr StockFontSpec kStockFonts[] = {
    {OEM_FIXED_FONT, 12, FW_NORMAL, OEM_CHARSET, FIXED_PITCH | FF_MODERN, u"Terminal"},
    {ANSI_FIXED_FONT, 13, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN, u"Courier"},
    {ANSI_VAR_FONT, 13, FW_NORMAL, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, u"MS Sans Serif"},
    {SYSTEM_FONT, 16, FW_BOLD, DEFAULT_CHARSET, VARIABLE_PITCH | FF_SWISS, u"System"},
    {DEVICE_DEFAULT_FONT, 16, FW_BOLD, DEFAULT_CHARSET, VARIABLE_PITCH | FF_SWISS, u"System"},
    {SYSTEM_FIXED_FONT, 15, FW_NORMAL, DEFAULT_CHARSET, FIXED_PITCH | FF_MODERN, u"Fixedsys"},
    {DEFAULT_GUI_FONT, -11, FW_NORMAL, DEFAULT_CHARSET, VARIABLE_PITCH | FF_SWISS, u"MS Shell Dlg"},
};

std::shared_ptr<GdiObject> StockBrush(COLORREF colour, UINT style) {
  auto brush = std::make_shared<BrushObject>();
  brush->style = style;
  brush->color = colour;
  return brush;
}

// The width stays 0, which makes these pens cosmetic.
std::shared_ptr<GdiObject> StockPen(COLORREF colour, int style) {
  auto pen = std::make_shared<PenObject>();
  pen->style = static_cast<DWORD>(style);
  pen->color = colour;
  return pen;
}

// The default bitmap is kept apart because no stock index leads to it.
struct StockObjects {
  std::array<std::shared_ptr<GdiObject>, kStockCount> objects;
  std::shared_ptr<GdiObject> default_bitmap;
};

// The mark comes before AddObject: once in the table the object can be found by handle, and an
// unmarked one could be deleted.
void Register(const std::shared_ptr<GdiObject>& object) {
  object->stock = true;
  AddObject(object);
}

// The static's initialiser runs once, with other threads waiting for it, and the set is not
// changed afterwards, so readers take no lock. Nothing called from it may call Stock() again, as
// that would re-enter the initialisation; StockLogFont reads only the constant table for this
// reason too.
StockObjects& Stock() {
  static StockObjects* stock = [] {
    auto* s = new StockObjects;
    s->objects[WHITE_BRUSH] = StockBrush(RGB(255, 255, 255), BS_SOLID);
    s->objects[LTGRAY_BRUSH] = StockBrush(RGB(192, 192, 192), BS_SOLID);
    s->objects[GRAY_BRUSH] = StockBrush(RGB(128, 128, 128), BS_SOLID);
    s->objects[DKGRAY_BRUSH] = StockBrush(RGB(64, 64, 64), BS_SOLID);
    s->objects[BLACK_BRUSH] = StockBrush(RGB(0, 0, 0), BS_SOLID);
    s->objects[NULL_BRUSH] = StockBrush(0, BS_NULL);
    s->objects[WHITE_PEN] = StockPen(RGB(255, 255, 255), PS_SOLID);
    s->objects[BLACK_PEN] = StockPen(RGB(0, 0, 0), PS_SOLID);
    s->objects[NULL_PEN] = StockPen(0, PS_NULL);
    auto dc_brush = std::make_shared<BrushObject>();
    dc_brush->dc_brush = true;
    // The starting colour is white for the DC brush, while the DC pen below keeps PenObject's
    // default of black.
    dc_brush->color = RGB(255, 255, 255);
    s->objects[DC_BRUSH] = dc_brush;
    auto dc_pen = std::make_shared<PenObject>();
    dc_pen->dc_pen = true;
    s->objects[DC_PEN] = dc_pen;
    for (const StockFontSpec& entry : kStockFonts) {
      auto font = std::make_shared<FontObject>();
      font->lf = StockLogFont(entry.index);
      s->objects[static_cast<size_t>(entry.index)] = font;
    }
    // Indexes without an object, such as DEFAULT_PALETTE, stay null and are skipped.
    for (auto& object : s->objects)
      if (object) Register(object);
    // Registered as stock too, so a program that gets its handle from a memory DC and deletes it
    // does no harm to other DCs.
    s->default_bitmap = MakeMonoBitmap(1, 1);
    Register(s->default_bitmap);
    return s;
  }();
  return *stock;
}

}  // namespace

LOGFONTW StockLogFont(int index) {
  LOGFONTW lf{};
  for (const StockFontSpec& entry : kStockFonts) {
    if (entry.index != index) continue;
    lf.lfHeight = entry.height;
    lf.lfWeight = entry.weight;
    lf.lfCharSet = entry.charset;
    lf.lfPitchAndFamily = entry.pitch_and_family;
    // Copies no terminator; the zeroed structure supplies it.
    std::memcpy(lf.lfFaceName, entry.face.data(), entry.face.size() * sizeof(char16_t));
    return lf;
  }
  // An index that is not a font gets the SYSTEM_FONT description. The call ends only because
  // kStockFonts has that entry; without it the recursion would not stop.
  return StockLogFont(SYSTEM_FONT);
}

// The index comes straight from the program, so it is checked before it reaches the array. An
// index in range can still give null.
std::shared_ptr<GdiObject> StockObject(int index) {
  if (index < 0 || index >= kStockCount) return nullptr;
  return Stock().objects[static_cast<size_t>(index)];
}

std::shared_ptr<GdiObject> DefaultBitmap() { return Stock().default_bitmap; }

}  // namespace win32::internal
