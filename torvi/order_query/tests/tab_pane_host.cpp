/*
 * Builds the frame, the docking, the replies and the pictures that the tab pane tests stand on.
 * The frame turns docking on while it is created, so DockTabPane needs a frame whose window exists
 * already. DockTabPane then lays the frame out and pumps its messages, so a test finds the pane in
 * its docked place.
 */
#include "tab_pane_host.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include <boost/make_shared.hpp>

#include "mfc/message_map.h"
#include "testsupport/grid_settle_for_testing.h"
#include "testsupport/handle_delivery_for_testing.h"
#include "torvi_core/taskmanage.h"
#include "torviapi/api_exception.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/widget_module.h"
#include "win32/message_queue.h"
#include "win32/ui_test_hooks.h"

namespace order_query_testing {

BEGIN_MESSAGE_MAP(DockingFrame, CFrameWndEx)
  ON_WM_CREATE()
END_MESSAGE_MAP()

int DockingFrame::OnCreate(LPCREATESTRUCT create) {
  if (CFrameWndEx::OnCreate(create) == -1) return -1;
  EnableDocking(CBRS_ALIGN_ANY);
  return 0;
}

bool DockTabPane(CFrameWndEx& frame, CDockablePane& pane, const CRect& place, UINT id) {
  if (!pane.Create(u"Statistics", &frame, place, TRUE, id, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM)) return false;
  pane.EnableDocking(CBRS_ALIGN_ANY);
  frame.DockPane(&pane);
  frame.RecalcLayout();
  // Messages queued by docking and layout are handled here, before the caller looks at the pane.
  win32::PumpUntilIdleForTesting();
  return true;
}

bool DeliverReply(const boost::shared_ptr<CAPITrait>& handle) {
  return testsupport::DeliverForTesting(handle).has_value();
}

void SettleGrid() { testsupport::SettleGridForTesting(); }

void WritePicture(HWND window, const std::string& name) {
  // The process id keeps test processes running side by side from overwriting each other's
  // pictures.
  const std::string file = "order_query_" + name + "_" + std::to_string(getpid()) + ".png";
  EXPECT_TRUE(win32::RenderWindowToPngForTesting(window, testing::TempDir() + file));
  if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(window, std::string(kept) + "/" + file));
  }
}

}  // namespace order_query_testing
