// Test hooks: DCs whose calls are written down, so a test can check what a paint did
// without reading pixels.
//
// Each recorded call is one readable entry, in call order, with the DC state that shaped
// it:
//   TextOut(10,20,'abc')                  ExtTextOut(2,3,ETO_OPAQUE,[0,0,50,16],'abc')
//   DrawText('abc',[0,0,100,20],DT_CENTER|DT_VCENTER|DT_SINGLELINE)
//   FillRect([0,0,10,10],#ff0000)         FrameRect([0,0,10,10],#000000)
//   Rectangle(0,0,10,10)                  MoveToEx(1,1)    LineTo(5,1)
//   SelectObject(font 'Arial' -12 700)    SelectObject(pen PS_SOLID 1 #000000)
//   SelectObject(brush #ffffff)           SetTextColor(#0000ff)   SetBkMode(TRANSPARENT)
//   BitBlt(0,0,16,16,SRCCOPY)             AlphaBlend(0,0,16,16,255,AC_SRC_ALPHA) ...
// Colours are written #rrggbb, coordinates are logical, texts UTF-8 in single quotes. A
// recording DC also paints into its own image, so pixels can be read back too
// (win32/gdi_testing.h). Not thread-safe: record on the thread that paints.

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_RECORDING_DC_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_RECORDING_DC_H_

#include <string>
#include <vector>

#include "win32/gdi.h"

namespace win32 {

struct GdiCallForTesting {
  std::string call;
  // The DC's font and colours when the call was made.
  std::u16string font_face;
  LONG font_height = 0;
  LONG font_weight = 0;
  COLORREF text_color = 0;
  COLORREF bk_color = 0;
  int bk_mode = 0;
};

// A DC over a white 32-bit image of width x height that records every call; free it with
// DeleteDC. Null for a size that is not positive.
HDC CreateRecordingDCForTesting(int width, int height);
// Starts or stops recording on any DC, e.g. the one a window's paint received.
void SetDCRecordingForTesting(HDC hdc, bool on);
std::vector<GdiCallForTesting> RecordedGdiCallsForTesting(HDC hdc);
// Just the `call` texts.
std::vector<std::string> RecordedGdiCallTextsForTesting(HDC hdc);
void ClearRecordedGdiCallsForTesting(HDC hdc);

// While it lives, the calls made on every DC of the process (window paints included) are
// recorded into it as well, in order.
class ScopedGdiTraceForTesting {
 public:
  ScopedGdiTraceForTesting();
  ~ScopedGdiTraceForTesting();
  ScopedGdiTraceForTesting(const ScopedGdiTraceForTesting&) = delete;
  ScopedGdiTraceForTesting& operator=(const ScopedGdiTraceForTesting&) = delete;

  const std::vector<GdiCallForTesting>& calls() const { return calls_; }
  std::vector<std::string> call_texts() const;
  void Clear() { calls_.clear(); }
  // Called by the layer for each call; traces nest, and each one sees every call.
  void Add(const GdiCallForTesting& call) { calls_.push_back(call); }
  ScopedGdiTraceForTesting* outer() const { return outer_; }

 private:
  std::vector<GdiCallForTesting> calls_;
  ScopedGdiTraceForTesting* outer_ = nullptr;
};

}  // namespace win32

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_RECORDING_DC_H_
