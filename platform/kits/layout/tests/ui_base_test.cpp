// A drawn object in a host window sees the window's messages before the window's own
// procedure, gets size, paint and mouse through its handlers, draws double-buffered, and
// lets go of the window when it is unregistered, deleted or the window ends.
#include "layout/ui_base.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "kit_testing/ui_test_host.h"
#include "layout/ui_module.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/ui_test_hooks.h"

namespace {

using testing::ElementsAre;

constexpr UINT kSetSymbol = 4027;
constexpr UINT kChartTick = 4039;
constexpr COLORREF kChartColour = RGB(32, 32, 32);

std::vector<std::string> g_log;

// A host view as the quote board has one: it logs the messages its own handlers see.
class ChartHost : public CWnd {
 public:
  BOOL CreateIn(CWnd* parent) {
    return CreateEx(0, u"KitTestHost", u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), parent, 1);
  }
  std::unique_ptr<uiLayout::IUIModule> module;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == kSetSymbol || message == kChartTick) g_log.push_back("host " + std::to_string(message));
    if (message == WM_SIZE) g_log.push_back("host size");
    if (message == WM_DESTROY) {
      g_log.push_back("host destroy");
      if (module) module->UnRegisterModule(m_hWnd);
      module.reset();
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class Chart : public uiLayout::CUiBase {
 public:
  explicit Chart(bool* destroyed = nullptr) : destroyed_(destroyed) { m_crBackground = kChartColour; }
  ~Chart() override {
    if (destroyed_ != nullptr) *destroyed_ = true;
  }

  LRESULT OnMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == kSetSymbol || message == kChartTick) g_log.push_back("chart " + std::to_string(message));
    if (message == WM_DESTROY) g_log.push_back("chart destroy");
    return CUiBase::OnMessage(hWnd, message, wParam, lParam);
  }
  int OnSize(HWND hWnd, UINT nType, LPARAM lParam) override {
    g_log.push_back("chart size " + std::to_string(LOWORD(lParam)) + "x" + std::to_string(HIWORD(lParam)));
    return CUiBase::OnSize(hWnd, nType, lParam);
  }
  int StartTrack(const CPoint* point) override {
    g_log.push_back("start " + Text(*point));
    return CUiBase::StartTrack(point);
  }
  int MouseTracking(const CPoint* point) override {
    g_log.push_back("track " + Text(*point));
    return CUiBase::MouseTracking(point);
  }
  int EndTrack(CDC* dc, const CPoint* point) override {
    g_log.push_back("end " + Text(*point) + " from " + Text(m_ptStart));
    return CUiBase::EndTrack(dc, point);
  }
  LRESULT OnMouseLeave(HWND hWnd, UINT nFlags, LPARAM point) override {
    g_log.push_back("leave");
    return CUiBase::OnMouseLeave(hWnd, nFlags, point);
  }
  HWND Registered() const { return m_hWnd; }

 private:
  static std::string Text(const CPoint& p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
  bool* destroyed_;
};

class Module : public uiLayout::IUIModule {
 public:
  explicit Module(Chart* chart) : IUIModule(chart) {}
};

class UiBaseTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    g_log.clear();
    ASSERT_TRUE(host_.CreateHost(CSize(300, 200)));
    ASSERT_TRUE(view_.CreateIn(&host_));
    g_log.clear();
  }
  kit_testing::TestHost host_;
  ChartHost view_;
};

TEST_F(UiBaseTest, TheObjectSeesEveryMessageBeforeTheWindowDoes) {
  Chart chart;
  ASSERT_EQ(chart.RegistWindow(view_.m_hWnd), 1);
  EXPECT_EQ(chart.Registered(), view_.m_hWnd);

  view_.SendMessage(kSetSymbol);
  view_.PostMessage(kChartTick);
  win32::PumpUntilIdleForTesting();
  view_.MoveWindow(0, 0, 120, 80);
  EXPECT_THAT(g_log,
              ElementsAre("chart 4027", "host 4027", "chart 4039", "host 4039", "chart size 120x80", "host size"));

  // Unregistered, the window alone gets its messages.
  g_log.clear();
  ASSERT_EQ(chart.UnregistWindow(view_.m_hWnd), 1);
  EXPECT_EQ(chart.UnregistWindow(view_.m_hWnd), 0);
  view_.SendMessage(kSetSymbol);
  EXPECT_THAT(g_log, ElementsAre("host 4027"));
}

TEST_F(UiBaseTest, PaintComposesInTheMemoryDcAndShowsIt) {
  Chart chart;
  ASSERT_EQ(chart.RegistWindow(view_.m_hWnd), 1);
  view_.Invalidate();
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(host_.m_hWnd);
  EXPECT_EQ(image.PixelAt(10, 10), kChartColour);
  EXPECT_EQ(image.PixelAt(199, 99), kChartColour);
  EXPECT_EQ(image.PixelAt(250, 150), host_.background);

  // A new size gives bitmaps of that size.
  view_.MoveWindow(0, 0, 250, 150);
  const win32::WindowImageForTesting larger = win32::RenderWindowToImageForTesting(host_.m_hWnd);
  EXPECT_EQ(larger.PixelAt(240, 140), kChartColour);
}

TEST_F(UiBaseTest, TheMouseDrivesTheTrackAndTheLeaveNotice) {
  Chart chart;
  ASSERT_EQ(chart.RegistWindow(view_.m_hWnd), 1);
  win32::DragForTesting(view_.m_hWnd, POINT{10, 10}, POINT{50, 30}, 2);
  win32::PumpUntilIdleForTesting();
  win32::MouseMoveForTesting(host_.m_hWnd, POINT{280, 180});
  win32::PumpUntilIdleForTesting();
  EXPECT_THAT(g_log, ElementsAre("start 10,10", "track 30,20", "track 50,30", "end 50,30 from 10,10", "leave"));
}

TEST_F(UiBaseTest, AHostMayDeleteTheModuleWhileItHandlesTheWindowsEnd) {
  bool destroyed = false;
  view_.module = std::make_unique<Module>(new Chart(&destroyed));
  ASSERT_EQ(view_.module->RegisterModule(view_.m_hWnd), 1);
  view_.SendMessage(kSetSymbol);
  view_.DestroyWindow();
  EXPECT_TRUE(destroyed);
  EXPECT_THAT(g_log, ElementsAre("chart 4027", "host 4027", "chart destroy", "host destroy"));
}

TEST_F(UiBaseTest, DeletingTheModuleDestroysItsObjectAndEndsTheDelivery) {
  bool destroyed = false;
  auto module = std::make_unique<Module>(new Chart(&destroyed));
  ASSERT_EQ(module->RegisterModule(view_.m_hWnd), 1);
  module.reset();
  EXPECT_TRUE(destroyed);
  view_.SendMessage(kSetSymbol);
  EXPECT_THAT(g_log, ElementsAre("host 4027"));

  // A module without an object registers nothing.
  uiLayout::IUIModule empty;
  EXPECT_EQ(empty.RegisterModule(view_.m_hWnd), 0);
}

TEST_F(UiBaseTest, AWindowThatEndsUnregistersItsObject) {
  Chart chart;
  ASSERT_EQ(chart.RegistWindow(view_.m_hWnd), 1);
  view_.DestroyWindow();
  EXPECT_EQ(chart.Registered(), nullptr);
}

}  // namespace
