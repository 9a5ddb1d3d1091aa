/*
 * Sets up the terminal with hooks taken from the program and reads back what the X server shows.
 * The constructor installs the hooks before a test body starts. The test then acts, lets Settle or
 * ShowPainted bring the windows up to date, and takes its Shot after that.
 */
#include "terminal_on_screen.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "config_store/config_data.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

// The program's hidden window and named objects go by the session's name: this program's own.
const bool kOwnSession = [] {
  // The process id keeps programs running at the same time apart.
  setenv("TORVI_SESSION", ("torvi-xdisplay-tests-" + std::to_string(getpid())).c_str(), 1);
  return true;
}();

}  // namespace

std::uint32_t ScreenColourOf(COLORREF colour) {
  // COLORREF holds red in its low byte, so red and blue change places: RGB(1, 2, 3) gives
  // 0x010203.
  return (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}

int DifferingPixels(const kit_testing::XScreenImage& a, const kit_testing::XScreenImage& b) {
  // Unequal sizes count as wholly different, by the larger pixel count.
  if (a.pixels.size() != b.pixels.size()) return static_cast<int>(std::max(a.pixels.size(), b.pixels.size()));
  int differing = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) differing += a.pixels[i] != b.pixels[i];
  return differing;
}

TerminalOnScreenTest::TerminalOnScreenTest(User user) : TorviAppTest(Device::kRegistered, user) {
  UseProgramFrameHooks();
  const TorviModuleHooks program = ProgramModuleHooks();
  hooks_.bind_master_to_modules = program.bind_master_to_modules;
  hooks_.set_master_market = program.set_master_market;
  hooks_.show_quote_board_context_menu = program.show_quote_board_context_menu;
  hooks_.make_order_reflector = program.make_order_reflector;
  hooks_.create_pane_by_class = program.create_pane_by_class;
  hooks_.panes.market_price = program.panes.market_price;
  // Assigning alone would construct the new scope before destroying the old one.
  scoped_hooks_.reset();
  scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  CConfigData::GetInstance()->SetUIStyle(0);
}

void TerminalOnScreenTest::Settle() {
  int rounds = 0;
  screen_.WaitUntil([&] {
    win32::PumpUntilIdleForTesting();
    screen_.Sync();
    // Turns true on the 21st round.
    return ++rounds > 20;
  });
}

void TerminalOnScreenTest::ShowPainted() {
  // The cap of 100 rounds ends the loop even if windows keep painting.
  for (int round = 0; round < 100 && win32::SyncWithDisplayForTesting() > 0; ++round) {
  }
  screen_.Sync();
}

kit_testing::XScreenImage TerminalOnScreenTest::Shot(const CRect& rect) {
  return screen_.Capture(rect.left, rect.top, rect.Width(), rect.Height());
}

}  // namespace torvi_test
