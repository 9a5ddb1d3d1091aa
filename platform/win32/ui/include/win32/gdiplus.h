// The part of GDI+ the system's code uses: pictures loaded from files (PNG and the other
// formats of the image loader) and drawn on a DC, whole, scaled or by a source rectangle,
// blended with their alpha.
//
// The shapes are GDI+'s (namespace Gdiplus, Image, Bitmap, Graphics, Status, Rect), so the
// system's code reads as it is written. Underneath, an Image holds a 32-bit bitmap of the
// image loader and Graphics draws on the DC with the DC's clipping and origins. A failed
// load leaves an Image whose GetLastStatus() tells why (FileNotFound,
// UnknownImageFormat) and whose size is 0 x 0; drawing it fails and draws nothing.
// GdiplusStartup and GdiplusShutdown are counted but not required: pictures load and draw
// either way. Scaled drawing is bilinear unless InterpolationModeNearestNeighbor is set.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_GDIPLUS_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_GDIPLUS_H_

#include "win32/gdi.h"

namespace Gdiplus {

using ARGB = DWORD;
using REAL = float;
using UINT32 = std::uint32_t;

enum Status {
  Ok = 0,
  GenericError = 1,
  InvalidParameter = 2,
  OutOfMemory = 3,
  ObjectBusy = 4,
  InsufficientBuffer = 5,
  NotImplemented = 6,
  Win32Error = 7,
  WrongState = 8,
  Aborted = 9,
  FileNotFound = 10,
  ValueOverflow = 11,
  AccessDenied = 12,
  UnknownImageFormat = 13,
  FontFamilyNotFound = 14,
  FontStyleNotFound = 15,
  NotTrueTypeFont = 16,
  UnsupportedGdiplusVersion = 17,
  GdiplusNotInitialized = 18,
  PropertyNotFound = 19,
  PropertyNotSupported = 20,
};

enum Unit {
  UnitWorld = 0,
  UnitDisplay = 1,
  UnitPixel = 2,
  UnitPoint = 3,
  UnitInch = 4,
  UnitDocument = 5,
  UnitMillimeter = 6,
};

enum InterpolationMode {
  InterpolationModeInvalid = -1,
  InterpolationModeDefault = 0,
  InterpolationModeLowQuality = 1,
  InterpolationModeHighQuality = 2,
  InterpolationModeBilinear = 3,
  InterpolationModeBicubic = 4,
  InterpolationModeNearestNeighbor = 5,
  InterpolationModeHighQualityBilinear = 6,
  InterpolationModeHighQualityBicubic = 7,
};

struct GdiplusStartupInput {
  UINT32 GdiplusVersion = 1;
  void* DebugEventCallback = nullptr;
  BOOL SuppressBackgroundThread = FALSE;
  BOOL SuppressExternalCodecs = FALSE;
};

struct GdiplusStartupOutput {
  void* NotificationHook = nullptr;
  void* NotificationUnhook = nullptr;
};

// *token receives a value for GdiplusShutdown; output may be null.
Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, GdiplusStartupOutput* output);
void GdiplusShutdown(ULONG_PTR token);

class Rect {
 public:
  Rect() = default;
  Rect(INT x, INT y, INT width, INT height) : X(x), Y(y), Width(width), Height(height) {}
  INT X = 0;
  INT Y = 0;
  INT Width = 0;
  INT Height = 0;
};

class Color {
 public:
  Color() = default;
  Color(BYTE r, BYTE g, BYTE b) : argb_(MakeARGB(255, r, g, b)) {}
  Color(BYTE a, BYTE r, BYTE g, BYTE b) : argb_(MakeARGB(a, r, g, b)) {}
  explicit Color(ARGB argb) : argb_(argb) {}
  ARGB GetValue() const { return argb_; }
  BYTE GetA() const { return static_cast<BYTE>(argb_ >> 24); }
  BYTE GetR() const { return static_cast<BYTE>(argb_ >> 16); }
  BYTE GetG() const { return static_cast<BYTE>(argb_ >> 8); }
  BYTE GetB() const { return static_cast<BYTE>(argb_); }
  COLORREF ToCOLORREF() const { return RGB(GetR(), GetG(), GetB()); }
  static ARGB MakeARGB(BYTE a, BYTE r, BYTE g, BYTE b) {
    return (static_cast<ARGB>(a) << 24) | (static_cast<ARGB>(r) << 16) | (static_cast<ARGB>(g) << 8) | b;
  }

 private:
  ARGB argb_ = 0xFF000000u;
};

// A picture. Not copyable; Clone makes an independent copy.
class Image {
 public:
  explicit Image(const WCHAR* filename, BOOL useEmbeddedColorManagement = FALSE);
  virtual ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  // Never null: a failed load gives an Image with a failing status, as GDI+ does.
  static Image* FromFile(const WCHAR* filename, BOOL useEmbeddedColorManagement = FALSE);

  UINT GetWidth() const;
  UINT GetHeight() const;
  Status GetLastStatus() const;
  Image* Clone() const;

 protected:
  Image(HBITMAP pixels, Status status);
  // The 32-bit premultiplied bitmap holding the pixels (null after a failed load); owned.
  HBITMAP pixels_ = nullptr;
  mutable Status last_status_ = Ok;

  friend class Graphics;
};

class Bitmap : public Image {
 public:
  explicit Bitmap(const WCHAR* filename, BOOL useEmbeddedColorManagement = FALSE);
  // A transparent picture of that size.
  Bitmap(INT width, INT height);
  // A copy of the bitmap's pixels (opaque unless it is a 32-bit bitmap with alpha).
  Bitmap(HBITMAP hbm, HPALETTE hpal);

  static Bitmap* FromFile(const WCHAR* filename, BOOL useEmbeddedColorManagement = FALSE);
  static Bitmap* FromHBITMAP(HBITMAP hbm, HPALETTE hpal);

  // A new 32-bit bitmap with the picture blended over colorBackground; the caller deletes it.
  Status GetHBITMAP(const Color& colorBackground, HBITMAP* hbmReturn) const;
  Status GetPixel(INT x, INT y, Color* color) const;
};

// Drawing on a DC; the DC must outlive the Graphics.
class Graphics {
 public:
  explicit Graphics(HDC hdc);
  ~Graphics() = default;
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  static Graphics* FromHDC(HDC hdc);

  // At (x, y) in the picture's own size.
  Status DrawImage(Image* image, INT x, INT y);
  // Scaled into the rectangle.
  Status DrawImage(Image* image, INT x, INT y, INT width, INT height);
  Status DrawImage(Image* image, const Rect& destRect);
  // The source rectangle (in pixels) at (x, y), unscaled.
  Status DrawImage(Image* image, INT x, INT y, INT srcx, INT srcy, INT srcwidth, INT srcheight, Unit srcUnit);
  // The source rectangle scaled into destRect; image attributes and callbacks are not
  // supported and must be null.
  Status DrawImage(Image* image, const Rect& destRect, INT srcx, INT srcy, INT srcwidth, INT srcheight, Unit srcUnit,
                   const void* imageAttributes = nullptr, void* callback = nullptr, void* callbackData = nullptr);

  Status SetInterpolationMode(InterpolationMode mode);
  InterpolationMode GetInterpolationMode() const;
  Status GetLastStatus() const;

 private:
  Status Draw(Image* image, const Rect& dest, const Rect& source);

  HDC hdc_;
  InterpolationMode interpolation_ = InterpolationModeBilinear;
  Status last_status_ = Ok;
};

}  // namespace Gdiplus

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_GDIPLUS_H_
