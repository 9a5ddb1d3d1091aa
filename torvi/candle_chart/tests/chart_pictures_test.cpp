// What a person sees, in English and in simplified Chinese: the live chart with its MACD and
// PSY panes under the cross-hair, the empty-chart notice and the open context menu, written
// as PNG files (also to $TORVI_TEST_PICTURES when set) and checked for ink where it belongs.
#include <gtest/gtest.h>

#include <string>

#include "chart_test_support.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "testsupport/ink_for_testing.h"
#include "torviapi/context/kline_result.h"
#include "win32/input.h"
#include "win32/modal_responder.h"
#include "win32/timer.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace chart_testing {
namespace {

using namespace candle_chart;

// The pixels of the rectangle that are not the colour.
int NotOf(const win32::WindowImageForTesting& image, const CRect& rect, COLORREF colour) {
  int count = 0;
  for (int y = rect.top; y < rect.bottom; ++y)
    for (int x = rect.left; x < rect.right; ++x) count += image.PixelAt(x, y) != colour;
  return count;
}

class ChartPicturesTest : public ChartTest, public ::testing::WithParamInterface<int> {
 protected:
  ChartPicturesTest() {
    CConfigData::GetInstance()->SetLangue(GetParam());
    CResMgr::GetInstance()->SwitchLang(GetParam());
  }
  ~ChartPicturesTest() override {
    CConfigData::GetInstance()->SetLangue(0);
    CResMgr::GetInstance()->SwitchLang(0);
  }
  std::string Name(const char* what) { return std::string(what) + (GetParam() == 0 ? "_en" : "_zh_CN"); }
};

TEST_P(ChartPicturesTest, TheLiveChartWithTwoPanesAndTheCrossHair) {
  feed_.exchanges["HSIF4"] = "HKF";
  ShowDays(u"HSIF4", 300);
  const double close = Closes().back();
  std::vector<_RVK_KLineData> today = Walk(At(2026, 12, 14, 9, 15), 20, 60, close);
  for (auto& bar : today) bar.Volume /= 20;
  feed_.Answer(feed_.sent.size() - 1, Result(10, "HSIF4", today, 20261214));
  Send(WM_CHART_PRICE_FORMAT, 2, 0);
  Send(WM_COMMAND, 12342);
  Send(WM_COMMAND, 12343);
  ::InvalidateRect(host(), nullptr, TRUE);
  win32::PumpUntilIdleForTesting();
  win32::MouseMoveForTesting(host(), POINT{400, 120});
  win32::PumpUntilIdleForTesting();
  // The cross-hair is drawn into each frame while the mouse is over the chart.
  ::InvalidateRect(host(), nullptr, FALSE);
  WritePicture(host(), Name("live"));
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(host());
  const CRect main = graph().GetMainRect();
  // Candles in the main panel, lines in both panes, labels on the scale and the time axis.
  EXPECT_GT(NotOf(image, CRect(main.left, main.top + 20, main.right, main.bottom), RGB(0, 0, 0)), 2000);
  for (int i = 0; i < 2; ++i) {
    const CRect pane = graph().GetPaneRect(i);
    EXPECT_GT(testsupport::InkInForTesting(image, CRect(pane.left + 40, pane.top + 20, pane.right, pane.bottom)), 0);
    EXPECT_GT(NotOf(image, CRect(pane.right + 1, pane.top, pane.right + 79, pane.bottom), RGB(32, 32, 32)), 50) << i;
  }
  EXPECT_GT(NotOf(image, CRect(0, 501, 600, 520), RGB(32, 32, 32)), 100) << "time labels";
  // The cross-hair: a white line across the chart at the mouse's height.
  int white = 0;
  for (int x = 0; x < 600; ++x) white += image.PixelAt(x, 120) != image.PixelAt(x, 121);
  EXPECT_GT(white, 300);
}

TEST_P(ChartPicturesTest, TheEmptyChartNotice) {
  SetSymbol(u"HSIF4", CKData::ktypeDay);
  feed_.Answer(0, Result(7, "HSIF4", {}));
  ::InvalidateRect(host(), nullptr, TRUE);
  WritePicture(host(), Name("empty"));
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(host());
  EXPECT_GT(NotOf(image, CRect(20, 20, 300, 36), image.PixelAt(10, 10)), 30) << "the notice's text";
}

HWND g_host_for_menu = nullptr;
std::string g_menu_name;
bool g_menu_written = false;

// The chart under its open menu once the mouse is on the menu: no cross-hair is left on it.
void CALLBACK WriteChartUnderMenu(HWND host, UINT, UINT_PTR id, DWORD) {
  ::KillTimer(host, id);
  WritePicture(host, g_menu_name + "_chart");
  win32::KeyPressForTesting(VK_ESCAPE);
  win32::KeyPressForTesting(VK_ESCAPE);
}

void CALLBACK WriteOpenMenu(HWND host, UINT, UINT_PTR id, DWORD) {
  ::KillTimer(host, id);
  HWND menu = OpenMenuOrEscape();
  if (menu == nullptr) return;
  WritePicture(menu, g_menu_name);
  g_menu_written = true;
  // The mouse goes onto the menu; the chart is written after its leave was handled.
  win32::MouseMoveForTesting(menu, POINT{20, 8});
  ::SetTimer(host, 78, 10, &WriteChartUnderMenu);
}

TEST_P(ChartPicturesTest, TheOpenContextMenu) {
  ShowDays(u"HSIF4", 100);
  g_host_for_menu = host();
  g_menu_name = Name("menu");
  g_menu_written = false;
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    if (request.kind != win32::ModalKind::kPopupMenu) return win32::ModalReply::End(0);
    ::SetTimer(g_host_for_menu, 77, 10, &WriteOpenMenu);
    return win32::ModalReply::Drive();
  });
  win32::ClickForTesting(host(), POINT{300, 200}, win32::MouseButtonForTesting::kRight);
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(g_menu_written);
  EXPECT_EQ(graph().GetKType(), CKData::ktypeDay) << "Escape chose nothing";
}

INSTANTIATE_TEST_SUITE_P(Languages, ChartPicturesTest, ::testing::Values(0, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == 0 ? std::string("English") : std::string("SimplifiedChinese");
                         });

}  // namespace
}  // namespace chart_testing
