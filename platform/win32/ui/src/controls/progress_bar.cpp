// "msctls_progress32": a bar filled to its position within its range.
#include <algorithm>

#include "control.h"
#include "control_classes.h"
#include "control_drawing.h"
#include "win32/commctrl.h"
#include "win32/dc_draw.h"
#include "win32/rect.h"
#include "win32/system_metrics.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace win32::internal {
namespace {

// The top byte is set, which an RGB value leaves zero, so this marker can't be mistaken for a real
// colour.
constexpr COLORREF kDefaultColour = 0xFF000000;  // CLR_DEFAULT

class ProgressBar : public Control {
 public:
  using Control::Control;

  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam) override {
    switch (message) {
      case PBM_SETRANGE:
        // Both limits are unsigned 16-bit halves of lparam here; PBM_SETRANGE32 carries signed
        // 32-bit limits in separate parameters.
        return SetRange(LOWORD(lparam), HIWORD(lparam));
      case PBM_SETRANGE32:
        return SetRange(static_cast<int>(wparam), static_cast<int>(lparam));
      case PBM_GETRANGE:
        // The record is optional; the return value is the low limit for a nonzero wparam and the
        // high one otherwise.
        if (auto* range = reinterpret_cast<PBRANGE*>(lparam)) *range = {low_, high_};
        return wparam ? low_ : high_;
      case PBM_SETPOS:
        return SetPos(static_cast<int>(wparam));
      case PBM_DELTAPOS:
        return SetPos(pos_ + static_cast<int>(wparam));
      case PBM_GETPOS:
        return pos_;
      case PBM_SETSTEP: {
        const int previous = step_;
        step_ = static_cast<int>(wparam);
        return previous;
      }
      case PBM_STEPIT: {
        // Past the end the bar starts over from the beginning.
        int next = pos_ + step_;
        // With range 0 to 100 and step 10, position 95 goes to 105 and wraps to 5; with step -10,
        // position 5 goes to -5 and wraps to 95. A step longer than the range can still land
        // outside after one wrap, and SetPos then clamps it.
        if (next > high_) next = low_ + (next - high_);
        if (next < low_) next = high_ - (low_ - next);
        return SetPos(next);
      }
      case PBM_SETBARCOLOR:
        return Swap(&bar_colour_, static_cast<COLORREF>(lparam));
      case PBM_SETBKCOLOR:
        return Swap(&back_colour_, static_cast<COLORREF>(lparam));
      default:
        return Default(message, wparam, lparam);
    }
  }

 private:
  LRESULT SetRange(int low, int high) {
    // The old limits are packed before they are overwritten, and just their low 16 bits fit the
    // result.
    const LRESULT previous = MAKELRESULT(static_cast<WORD>(low_), static_cast<WORD>(high_));
    low_ = low;
    // A reversed range collapses to its low end, so 50 to 10 becomes 50 to 50. std::clamp needs
    // low not above high, here and in SetPos.
    high_ = std::max(low, high);
    pos_ = std::clamp(pos_, low_, high_);
    Redraw();
    return previous;
  }

  // Returns the position before the change, and repaints when clamping leaves a different one.
  LRESULT SetPos(int pos) {
    const int previous = pos_;
    pos_ = std::clamp(pos, low_, high_);
    if (pos_ != previous) Redraw();
    return previous;
  }

  // Returns the old colour, which may be the default marker; passing that back restores the system
  // colour.
  LRESULT Swap(COLORREF* slot, COLORREF colour) {
    const COLORREF previous = *slot;
    *slot = colour;
    Redraw();
    return static_cast<LRESULT>(previous);
  }

  void Paint(HDC dc) override {
    RECT client;
    GetClientRect(window(), &client);
    if (back_colour_ == kDefaultColour) {
      FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    } else {
      FillSolid(dc, client, back_colour_);
    }
    const int span = high_ - low_;
    // An empty range shows just the background and must not reach the divisions below.
    if (span <= 0) return;
    RECT bar = client;
    InflateRect(&bar, -1, -1);
    const bool vertical = (style() & PBS_VERTICAL) != 0;
    // The 64-bit type keeps the multiplication by the bar's length from overflowing. Multiplying
    // before dividing keeps the fraction: 100 pixels at 50 of 200 gives 25, where 50 / 200 first
    // would give 0.
    const long long done = pos_ - low_;
    if (vertical) {
      // A vertical bar grows upwards from the bottom edge, so its top moves.
      bar.top = bar.bottom - static_cast<LONG>((bar.bottom - bar.top) * done / span);
    } else {
      bar.right = bar.left + static_cast<LONG>((bar.right - bar.left) * done / span);
    }
    if (bar.right <= bar.left || bar.bottom <= bar.top) return;
    FillSolid(dc, bar, bar_colour_ == kDefaultColour ? GetSysColor(COLOR_HIGHLIGHT) : bar_colour_);
  }

  int low_ = 0;
  int high_ = 100;
  int pos_ = 0;
  int step_ = 10;
  COLORREF bar_colour_ = kDefaultColour;
  COLORREF back_colour_ = kDefaultColour;
};

}  // namespace

void RegisterProgressClass() { RegisterSystemClass(PROGRESS_CLASSW, &ControlProc<ProgressBar>, 0, nullptr, 0); }

}  // namespace win32::internal
