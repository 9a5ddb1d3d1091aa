// What a person sees, in English and in simplified Chinese: the tick chart of a minute of
// trades with the cross-hair on a tick, written as PNG files (also to $TORVI_TEST_PICTURES
// when set) and checked for ink where it belongs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "tick_test_support.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace tick_testing {
namespace {

using namespace tick_chart;

// The process id in the temporary name keeps parallel runs from overwriting each other's files.
// The kept copy has a fixed name, so a new run replaces it. A failed assertion here leaves only
// this function, and the calling test goes on.
void Write(HWND window, const std::string& name) {
  const std::string path = ::testing::TempDir() + "tick_chart_" + name + "_" + std::to_string(getpid()) + ".png";
  ASSERT_TRUE(win32::RenderWindowToPngForTesting(window, path));
  std::printf("%s: %s\n", name.c_str(), path.c_str());
  if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(window, std::string(kept) + "/tick_chart_" + name + ".png"));
  }
}

// The pixels of the rectangle that are not the colour.
int NotOf(const win32::WindowImageForTesting& image, const CRect& rect, COLORREF colour) {
  // The right and bottom edges are exclusive, as in other window rectangles, so an empty rectangle
  // counts 0.
  int count = 0;
  for (int y = rect.top; y < rect.bottom; ++y)
    for (int x = rect.left; x < rect.right; ++x) count += image.PixelAt(x, y) != colour;
  return count;
}

int OfColour(const win32::WindowImageForTesting& image, const CRect& rect, COLORREF colour) {
  // The area less the pixels of other colours, so both counts use the same bounds.
  return rect.Width() * rect.Height() - NotOf(image, rect, colour);
}

class TickPicturesTest : public TickChartTest, public ::testing::WithParamInterface<int> {
 protected:
  // The base class has already built the chart in English. Switching the language here does not
  // reach the chart until the test sends it the language message.
  TickPicturesTest() : TickChartTest(CSize(655, 424)) {
    CConfigData::GetInstance()->SetLangue(GetParam());
    CResMgr::GetInstance()->SwitchLang(GetParam());
  }
  // Both singletons outlive the test, so English is restored for the tests that follow. This runs
  // before the base destructor drops the test's configuration folder.
  ~TickPicturesTest() override {
    CConfigData::GetInstance()->SetLangue(0);
    CResMgr::GetInstance()->SwitchLang(0);
  }
  std::string Name(const char* what) { return std::string(what) + (GetParam() == 0 ? "_en" : "_zh_CN"); }
};

TEST_P(TickPicturesTest, AMinuteOfTradesWithTheCrossHairOnATick) {
  Send(WM_TICK_SET_SYMBOL, reinterpret_cast<WPARAM>("HSIF4"));
  Send(WM_TICK_SET_DECIMALS, 0);
  Send(WM_TICK_SET_LANG);
  // One tick for each second from 60 to 1 seconds ago, so none merge. The rounding keeps prices
  // whole to suit the 0 decimals, and the volumes run from 1 to 13.
  for (int i = 0; i < 60; ++i) {
    const double price = 25300 + std::round(12 * std::sin(i / 7.0) + (i % 5) * 2);
    AddTick(kNow - 60 + i, price, 1 + (i * 7) % 13);
  }
  ::InvalidateRect(host(), nullptr, TRUE);
  win32::PumpUntilIdleForTesting();
  CTickerData tick;
  tick.m_tTime = kNow - 20;
  // The horizontal position comes from the chart, so the mouse meets the tick at whatever scale is
  // in use. A height of 100 is inside the price pane.
  win32::MouseMoveForTesting(host(), POINT{chart().TickX(tick, chart().GetPricePane()), 100});
  win32::PumpUntilIdleForTesting();
  ASSERT_NE(chart().GetHovered(), nullptr);
  ::InvalidateRect(host(), nullptr, FALSE);
  // The mouse still rests on the tick, so the picture includes the cross-hair.
  Write(host(), Name("live"));
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(host());
  const CRect price = chart().GetPricePane();
  const CRect volume = chart().GetVolumePane();
  // The plot starts at 0, 0, so pane rectangles serve directly as image coordinates. The limits
  // are floors, not exact counts, which leaves room for small differences in drawing.
  EXPECT_GT(OfColour(image, price, RGB(156, 198, 160)), 300) << "the price line";
  EXPECT_GT(OfColour(image, volume, RGB(139, 137, 137)), 1000) << "the volume bars";
  EXPECT_GT(
      OfColour(image, CRect(volume.left + 10, volume.top + 5, volume.left + 90, volume.top + 20), RGB(255, 255, 255)),
      20)
      << "the volume label";
  // This is the band right of the plot. Whatever differs from the background colour counts as ink,
  // since the text and the price box have colours of their own.
  EXPECT_GT(NotOf(image, CRect(price.right + 2, price.top, price.right + 55, price.bottom), RGB(32, 32, 32)), 200)
      << "the price scale and the last price";
  EXPECT_GT(NotOf(image, CRect(0, volume.bottom + 6, 655, 424), RGB(32, 32, 32)), 50) << "the time labels";
}

INSTANTIATE_TEST_SUITE_P(Languages, TickPicturesTest, ::testing::Values(0, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // languages are written as single words.
                           return info.param == 0 ? std::string("English") : std::string("SimplifiedChinese");
                         });

}  // namespace
}  // namespace tick_testing
