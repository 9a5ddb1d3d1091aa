// Device contexts: the table behind HDC values, a DC's state and where its drawing lands.
// Private to win32_ui.

#ifndef PLATFORM_WIN32_UI_SRC_DC_H_
#define PLATFORM_WIN32_UI_SRC_DC_H_

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtGui/QImage>
#include <QtGui/QRegion>

#include <memory>
#include <string>
#include <vector>

#include "bitmap_object.h"
#include "gdi_object.h"
#include "gdi_screen.h"
#include "win32/recording_dc.h"

namespace win32::internal {

class FontFace;

// Everything SaveDC saves.
struct DcState {
  ObjectRef pen;
  ObjectRef brush;
  ObjectRef font;
  ObjectRef bitmap;  // memory DCs
  COLORREF text_color = RGB(0, 0, 0);
  COLORREF bk_color = RGB(255, 255, 255);
  int bk_mode = OPAQUE;
  UINT text_align = TA_LEFT | TA_TOP | TA_NOUPDATECP;
  int rop2 = R2_COPYPEN;
  int stretch_mode = BLACKONWHITE;
  int poly_fill_mode = ALTERNATE;
  int map_mode = MM_TEXT;
  POINT viewport_org{0, 0};
  POINT window_org{0, 0};
  POINT position{0, 0};
  POINT brush_org{0, 0};
  COLORREF dc_brush_color = RGB(255, 255, 255);
  COLORREF dc_pen_color = RGB(0, 0, 0);
  int char_extra = 0;
  bool has_clip = false;
  QRegion clip;  // device coordinates
};

// Where one drawing call lands: the picture, the shift from device to picture
// coordinates, and the pixels the call may change (picture coordinates).
struct PixelTarget {
  PixelView view;
  QPoint offset;
  QRegion clip;
  BitmapObject* bitmap = nullptr;  // the memory DC's bitmap, if any

  bool empty() const { return !view.valid() || clip.isEmpty(); }
};

class DeviceContext {
 public:
  enum class Kind { kMemory, kSurface, kInformation };

  explicit DeviceContext(Kind kind);
  ~DeviceContext();
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  HDC handle = nullptr;
  const Kind kind;
  DcState state;
  std::vector<DcState> saved;

  // kSurface: a window's surface (or a recording DC's own image), null for the screen DC.
  QImage* surface = nullptr;
  QPoint surface_origin;
  QRect system_clip;  // surface coordinates
  std::unique_ptr<QImage> owned_surface;
  bool owned_by_window_system = false;
  // Set by the first call that reaches the DC's pixels: a window DC closed without it (one
  // only measured with) leaves what its window shows as it was.
  mutable bool targeted = false;

  // What GetDeviceCaps answers.
  int logpixels = kScreenDpi;
  QSize device_size{kScreenWidth, kScreenHeight};
  bool printer = false;

  // Recording DCs and DCs a test asked to record.
  std::unique_ptr<std::vector<GdiCallForTesting>> recorded;

  PixelTarget Target() const;
  // Everything the DC could paint, in device coordinates.
  QRect DeviceArea() const;

  QPoint ToDevice(int x, int y) const {
    return {x - state.window_org.x + state.viewport_org.x, y - state.window_org.y + state.viewport_org.y};
  }
  QPoint ToLogical(QPoint device) const {
    return {device.x() - state.viewport_org.x + state.window_org.x,
            device.y() - state.viewport_org.y + state.window_org.y};
  }
  // The pixels of a GDI rectangle (right and bottom excluded), in device coordinates;
  // empty when the rectangle is.
  QRect ToDeviceRect(int left, int top, int right, int bottom) const;
  QRect ToDeviceRect(const RECT& r) const { return ToDeviceRect(r.left, r.top, r.right, r.bottom); }

  PenObject* pen() const { return state.pen.as<PenObject>(); }
  BrushObject* brush() const { return state.brush.as<BrushObject>(); }
  FontObject* font() const { return state.font.as<FontObject>(); }
  BitmapObject* bitmap() const { return state.bitmap.as<BitmapObject>(); }
  // The face of the selected font.
  const FontFace& face() const;

  COLORREF PenColour() const;

  bool recording() const;
  void Record(std::string call) const;
};

// Null with ERROR_INVALID_HANDLE when the handle is not a live DC.
DeviceContext* FindDC(HDC hdc);
HDC AddDC(std::unique_ptr<DeviceContext> dc);
// Frees the DC; its objects' selections end.
bool RemoveDC(HDC hdc);

// A new DC of that kind with the stock defaults selected.
std::unique_ptr<DeviceContext> NewDC(DeviceContext::Kind kind);

// Makes sure a font object's face is resolved, and returns it.
const FontFace& FaceOf(FontObject* font);

// Text for the recording DC.
std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Utf8(std::u16string_view text);
std::string RectText(int left, int top, int right, int bottom);
std::string RectText(const RECT& r);

}  // namespace win32::internal

#endif  // PLATFORM_WIN32_UI_SRC_DC_H_
