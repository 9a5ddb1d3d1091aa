/*
 * Puts one chart in a test window under a fixed clock, English resources and a configuration
 * folder of its own, and turns what it draws into text. Messages go to the window as a host would
 * send them, while frames are drawn directly into the chart's memory context with the GDI calls
 * traced. The folder, language and clock are set before the module registers, and the module is
 * released before the window goes.
 */
#include "tick_test_support.h"

#include <algorithm>

#include "config_store/config_folder_for_testing.h"
#include "config_store/res_mgr.h"
#include "win32/recording_dc.h"

namespace tick_testing {

TickChartTest::TickChartTest(CSize client) {
  config_store::SetConfigFolderForTesting(CString(folder_.Native("Config").c_str()));
  CResMgr::GetInstance()->SwitchLang(0);
  clock_.emplace(base::Time::FromTimeT(kNow));
  EXPECT_TRUE(host_.CreateHost(client));
  module_ = std::make_unique<TestModule>();
  EXPECT_EQ(module_->RegisterModule(host()), 1);
  // Sent after registering, because the chart has to be on the window to receive its size.
  Resize(client);
}

void TickChartTest::Resize(CSize client) {
  // The chart learns its size as from the window's WM_SIZE.
  Send(WM_SIZE, 0, MAKELPARAM(client.cx, client.cy));
}

void TickChartTest::TearDown() {
  if (module_) {
    // The module lets go of the window while the window still exists; the base class cleans up
    // after that.
    module_->UnRegisterModule(host());
    module_.reset();
  }
  kit_testing::UiTest::TearDown();
}

TickChartTest::~TickChartTest() {
  clock_.reset();
  config_store::SetConfigFolderForTesting(CString());
}

LRESULT TickChartTest::AddTick(long long time, double price, double volume) {
  auto* record = new CTickerData;
  record->m_tTime = time;
  record->m_dPrice = price;
  record->m_dVolume = volume;
  const LRESULT result = Send(tick_chart::WM_TICK_ADD, reinterpret_cast<WPARAM>(record));
  // The record lives only during the send, so the chart can keep no pointer to it.
  delete record;
  return result;
}

std::vector<std::string> TickChartTest::Frame() {
  win32::ScopedGdiTraceForTesting trace;
  chart().Draw(&chart().GetMemDC(), nullptr);
  return trace.call_texts();
}

std::vector<std::string> TickChartTest::Fills(COLORREF colour) {
  win32::ScopedGdiTraceForTesting trace;
  // Draws a new frame on each call, so two calls in one test read two frames.
  chart().Draw(&chart().GetMemDC(), nullptr);
  std::vector<std::string> fills;
  for (const win32::GdiCallForTesting& call : trace.calls()) {
    // An opaque text call with a rectangle is how a plain fill appears in the trace, and its
    // colour is the background colour.
    const size_t open = call.call.find(",ETO_OPAQUE,[");
    if (call.call.rfind("ExtTextOut(", 0) != 0 || open == std::string::npos || call.bk_color != colour) continue;
    // The marker is 13 characters long, so adding 12 lands on its bracket. The length runs through
    // the closing one and gives texts such as [396,247,400,300].
    fills.push_back(call.call.substr(open + 12, call.call.find(']', open) - open - 11));
  }
  return fills;
}

int CountContaining(const std::vector<std::string>& calls, const std::string& part) {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                        [&](const std::string& c) { return c.find(part) != std::string::npos; }));
}

}  // namespace tick_testing
