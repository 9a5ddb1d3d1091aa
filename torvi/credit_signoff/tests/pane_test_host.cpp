/*
 * Builds the surroundings a docked pane needs and takes them down in a fixed order. The
 * constructor sets the registry file, language, delegate and main window before it starts the GRID
 * thread and shows the frame. The destructor closes the frame first, while the thread and delegate
 * can still finish its work, and then undoes the global settings.
 */
#include "pane_test_host.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mfc/message_map.h"
#include "testsupport/grid_settle_for_testing.h"
#include "testsupport/ink_for_testing.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/widget_module.h"
#include "win32/message_queue.h"
#include "win32/registry.h"
#include "win32/ui_test_hooks.h"

namespace credit_test {

BEGIN_MESSAGE_MAP(DockFrame, CFrameWndEx)
  ON_WM_CREATE()
END_MESSAGE_MAP()

int DockFrame::OnCreate(LPCREATESTRUCT create) {
  // Docking can be enabled only on a frame whose window exists; -1 makes the creation fail.
  if (CFrameWndEx::OnCreate(create) == -1) return -1;
  EnableDocking(CBRS_ALIGN_ANY);
  return 0;
}

PaneTestHost::PaneTestHost(int width, int height) {
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  // Process ID and test name keep tests running side by side out of each other's file.
  registry_ = testing::TempDir() + "credit_" + std::to_string(getpid()) + "_" + test->name() + ".reg";
  win32::SetRegistryFileForTesting(registry_);
  app_.m_pszAppName = u"CreditTests";
  app_.SetRegistryKey(u"CreditTests");
  // The application does not save its window state by itself, so pane state is written when a test
  // calls SaveState.
  app_.m_bSaveState = FALSE;
  SwitchLanguage(0);
  delegate_ = std::make_unique<testsupport::RecordingDelegateForTesting>();
  WidgetModule::SetMainHWND(main_.GetSafeHwnd());
  CCommData::GetInstance()->SetMainWnd(&main_);
  // The task queue is shared by the process, so leftovers are dropped before the new thread could
  // run them.
  WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
  grid_thread_ = std::make_unique<TorviProcessThread>(TorviProcessThread::GRID);
  EXPECT_TRUE(grid_thread_->Start());
  // A frame window deletes itself when destroyed, hence the plain pointer that CloseFrame sets to
  // null without a delete.
  frame_ = new DockFrame;
  app_.m_pMainWnd = frame_;
  EXPECT_TRUE(frame_->Create(nullptr, u"Credit approval"));
  frame_->SetWindowPos(nullptr, 0, 0, width, height, SWP_NOZORDER);
  frame_->ShowWindow(SW_SHOW);
}

PaneTestHost::~PaneTestHost() {
  CloseFrame();
  WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
  // Stops the thread before the main window it hands rows to is withdrawn.
  grid_thread_.reset();
  CCommData::GetInstance()->SetMainWnd(nullptr);
  WidgetModule::SetMainHWND(nullptr);
  delegate_.reset();
  app_.m_pMainWnd = nullptr;
  win32::SetRegistryFileForTesting("");
  std::remove(registry_.c_str());
  SwitchLanguage(0);
}

void PaneTestHost::CloseFrame() {
  // A test may close the frame itself; the destructor's call then does nothing.
  if (frame_ == nullptr) return;
  delegate_->FlushRoad();
  Settle();
  frame_->DestroyWindow();
  frame_ = nullptr;
}

void PaneTestHost::Settle() { testsupport::SettleGridForTesting(); }

void PaneTestHost::SwitchLanguage(int language) {
  CConfigData::GetInstance()->SetLangue(language);
  CResMgr::GetInstance()->SwitchLang(language);
}

void PaneTestHost::WritePicture(const std::string& name, CWnd& list) {
  const std::string file = name + "_" + std::to_string(getpid()) + ".png";
  EXPECT_TRUE(win32::RenderWindowToPngForTesting(frame_->GetSafeHwnd(), testing::TempDir() + file));
  // The second copy is written only when the variable is set, and its folder must already exist.
  if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(frame_->GetSafeHwnd(), std::string(kept) + "/" + file));
  }
  // The list is drawn on its own for this check, so the frame's tabs and borders cannot make up
  // for an empty list.
  const auto image = win32::RenderWindowToImageForTesting(list.GetSafeHwnd());
  CRect client;
  list.GetClientRect(&client);
  EXPECT_GT(testsupport::InkInForTesting(image, client), 400) << name;
}

}  // namespace credit_test
