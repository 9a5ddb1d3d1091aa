// The signed-on terminal on the program's own X server, with the program's frame, quote
// board and order module hooks, fed by the test broker in the process; and what a person
// sees of it.

#ifndef TOOLS_TERMINAL_ON_SCREEN_XDISPLAY_TESTS_TERMINAL_ON_SCREEN_H_
#define TOOLS_TERMINAL_ON_SCREEN_XDISPLAY_TESTS_TERMINAL_ON_SCREEN_H_

#include <cstdint>

#include "kit_testing/x_display_for_testing.h"
#include "testsupport/torvi_app_fixture.h"

namespace torvi_test {

inline constexpr UINT kAdvancedOrderCommand = 32885;
inline constexpr UINT kDefaultQuotePane = 41600;
inline constexpr UINT kResetButton = 3304;
inline constexpr UINT kSymbolEdit = 2035;
inline constexpr UINT kPriceEdit = 2041;
inline constexpr UINT kQtyEdit = 2043;
// The advanced order pane's face.
inline constexpr COLORREF kPaneFace = RGB(195, 193, 193);

std::uint32_t ScreenColourOf(COLORREF colour);
int DifferingPixels(const kit_testing::XScreenImage& a, const kit_testing::XScreenImage& b);

class TerminalOnScreenTest : public TorviAppTest {
 protected:
  explicit TerminalOnScreenTest(User user = User::kSecondTrader);

  // Pumps the UI thread a good while, so that what was posted or refreshed is painted.
  void Settle();
  // Handles what the UI thread has to do and has the X server show what the windows painted,
  // until nothing is left to do: what a command of the UI thread itself changed is then on
  // the screen. (What comes from elsewhere, as the broker's replies, may come later.)
  void ShowPainted();
  kit_testing::XScreenImage Shot(const CRect& rect);

  kit_testing::XScreenForTesting screen_;
};

}  // namespace torvi_test

#endif  // TOOLS_TERMINAL_ON_SCREEN_XDISPLAY_TESTS_TERMINAL_ON_SCREEN_H_
