// Small helpers the GDI tests share: a memory DC over a white bitmap, fonts by face and
// height, and a temporary folder of the test's own.

#ifndef PLATFORM_WIN32_UI_TESTS_GDI_TEST_SUPPORT_H_
#define PLATFORM_WIN32_UI_TESTS_GDI_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "win32/bitmap.h"
#include "win32/dc.h"
#include "win32/dc_draw.h"
#include "win32/font.h"
#include "win32/gdi_object.h"
#include "win32/gdi_testing.h"

// The plain colours the GDI tests paint and read back.
namespace gdi_colours {

inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kGreen = RGB(0, 255, 0);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);
inline constexpr COLORREF kMagenta = RGB(255, 0, 255);

}  // namespace gdi_colours

namespace win32_test {

// A memory DC with a white 32-bit bitmap selected.
class Canvas {
 public:
  Canvas(int width, int height) : dc_(CreateCompatibleDC(nullptr)) {
    bitmap_ = CreateCompatibleBitmap(nullptr, width, height);
    previous_ = SelectObject(dc_, bitmap_);
    RECT all{0, 0, width, height};
    FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
  ~Canvas() {
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
    DeleteObject(bitmap_);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  HDC dc() const { return dc_; }
  HBITMAP bitmap() const { return bitmap_; }
  COLORREF pixel(int x, int y) const { return win32::GetBitmapPixelForTesting(bitmap_, x, y); }
  // How many pixels of the rectangle have the colour.
  int Count(COLORREF colour, int left, int top, int right, int bottom) const {
    int count = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) count += pixel(x, y) == colour;
    return count;
  }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ previous_;
};

// A DIB section (by default top-down, 32-bit) and its bits.
struct Dib {
  explicit Dib(int width, int height, int bits = 32, bool top_down = true) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = top_down ? -height : height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = static_cast<WORD>(bits);
    bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
  }
  ~Dib() { DeleteObject(bitmap); }
  DWORD* row32(int y, int width) const { return static_cast<DWORD*>(pixels) + y * width; }
  HBITMAP bitmap = nullptr;
  void* pixels = nullptr;
};

// A memory DC over a bitmap it does not own.
class Over {
 public:
  explicit Over(HBITMAP bitmap) : dc_(CreateCompatibleDC(nullptr)), previous_(SelectObject(dc_, bitmap)) {}
  ~Over() {
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
  }
  Over(const Over&) = delete;
  Over& operator=(const Over&) = delete;
  HDC dc() const { return dc_; }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

inline LOGFONTW Face(const std::u16string& face, LONG height, LONG weight = FW_NORMAL, BYTE charset = DEFAULT_CHARSET) {
  LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfCharSet = charset;
  for (size_t i = 0; i < face.size() && i < LF_FACESIZE - 1; ++i) lf.lfFaceName[i] = face[i];
  return lf;
}

// Selects a font for the lifetime of the object and deletes it afterwards.
class SelectedFont {
 public:
  SelectedFont(HDC dc, const LOGFONTW& lf) : dc_(dc), font_(CreateFontIndirectW(&lf)) {
    previous_ = SelectObject(dc_, font_);
  }
  ~SelectedFont() {
    SelectObject(dc_, previous_);
    DeleteObject(font_);
  }
  SelectedFont(const SelectedFont&) = delete;
  SelectedFont& operator=(const SelectedFont&) = delete;
  HFONT font() const { return font_; }

 private:
  HDC dc_;
  HFONT font_;
  HGDIOBJ previous_;
};

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gdi_test_XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace win32_test

#endif  // PLATFORM_WIN32_UI_TESTS_GDI_TEST_SUPPORT_H_
