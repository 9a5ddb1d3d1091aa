/*
 * Gives pane tests a main window, a running grid thread and a visible frame to put panes in, with
 * a registry file of each test's own. Tests hand replies or errors to captured request handles,
 * type into the windows, and then read cells and headings back as UTF-8 or draw a window to a
 * picture. The helpers that act pump the messages before they return, so a test can look at the
 * outcome at once. Teardown takes the parts down from the grid's work to the main window.
 */
#include "testsupport/monitoring_pane_fixture.h"

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#include <boost/make_shared.hpp>

#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mfc/list_ctrl.h"
#include "mfc/string_conversion.h"
#include "testsupport/grid_settle_for_testing.h"
#include "testsupport/handle_delivery_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "torvi_core/taskmanage.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_trait.h"
#include "torviapi/error_rsp.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/widget_module.h"
#include "win32/listview.h"
#include "win32/message_queue.h"
#include "win32/registry.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace torvi_test {

std::string Utf8(const CString& text) { return std::string(CW2A(text.GetString(), CP_UTF8)); }

std::string ColumnHeading(CListCtrl& list, int column) {
  WCHAR text[64] = {};
  LVCOLUMNW item{};
  item.mask = LVCF_TEXT;
  item.pszText = text;
  // Headings are cut to the buffer: at most 63 characters and the terminating null.
  item.cchTextMax = 64;
  list.GetColumn(column, &item);
  return Utf8(CString(text));
}

std::vector<std::string> RowTexts(CListCtrl& list, int row, int first, int last) {
  std::vector<std::string> cells;
  // Both ends are included: columns 2 to 4 give three cells.
  for (int column = first; column <= last; ++column) cells.push_back(Utf8(list.GetItemText(row, column)));
  return cells;
}

void MonitoringPaneTest::SetUp() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // The process ID and the test name keep tests that run at the same time from sharing a registry
  // file.
  folder_ = ::testing::TempDir() + "monitoring_" + std::to_string(getpid()) + "_" + test->name();
  win32::SetRegistryFileForTesting(folder_ + ".reg");
  UseLanguage(0);
  main_ = std::make_unique<testsupport::MainWindowForTesting>(true);
  WidgetModule::SetMainHWND(main_->GetSafeHwnd());
  // Tasks left by an earlier test are dropped before the new grid thread could pick them up.
  WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
  grid_thread_ = std::make_unique<TorviProcessThread>(TorviProcessThread::GRID);
  ASSERT_TRUE(grid_thread_->Start());
  frame_ = new CFrameWndEx;
  ASSERT_TRUE(frame_->Create(nullptr, u"Monitoring"));
  frame_->SetWindowPos(nullptr, 0, 0, 1300, 560, SWP_NOZORDER);
  frame_->ShowWindow(SW_SHOW);
}

void MonitoringPaneTest::TearDown() {
  // Settling comes first, while the grid thread still runs: its wait has no limit and ends only
  // when that thread has run the marker.
  SettleGrid();
  if (frame_ != nullptr && frame_->GetSafeHwnd() != nullptr) frame_->DestroyWindow();
  // Destroying the frame may have queued more grid work, which is dropped before the thread goes.
  WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
  grid_thread_.reset();
  WidgetModule::SetMainHWND(nullptr);
  main_.reset();
  win32::SetRegistryFileForTesting("");
  std::remove((folder_ + ".reg").c_str());
  UseLanguage(0);
  kit_testing::UiTest::TearDown();
}

void MonitoringPaneTest::SettleGrid() {
  testsupport::SettleGridForTesting();
  win32::PumpUntilIdleForTesting();
}

void MonitoringPaneTest::Deliver(const boost::shared_ptr<CAPITrait>& handle, _ReferenceNoType* reply) {
  handle->SetAPIStructPtr(reply);
  boost::function<void()> closure;
  // The callback may hand back a closure instead of finishing the work itself. It is run here at
  // once, on the test's thread, and an empty one is skipped.
  handle->m_fnCallback(handle, &closure);
  if (closure) closure();
  win32::PumpUntilIdleForTesting();
}

int MonitoringPaneTest::Refuse(const boost::shared_ptr<CAPITrait>& handle, int number) {
  // 0 stands for no number thrown.
  const int thrown = testsupport::RefuseForTesting(handle, number).value_or(0);
  win32::PumpUntilIdleForTesting();
  return thrown;
}

void MonitoringPaneTest::TypeText(const char16_t* text) {
  win32::TypeTextForTesting(text);
  testsupport::PumpWithPreTranslateForTesting();
}

void MonitoringPaneTest::PressKey(UINT key) {
  win32::KeyPressForTesting(key);
  testsupport::PumpWithPreTranslateForTesting();
}

void MonitoringPaneTest::UseLanguage(int language) {
  // The configuration and the loaded resources hold the language separately, so both are switched
  // together.
  CConfigData::GetInstance()->SetLangue(language);
  CResMgr::GetInstance()->SwitchLang(language);
}

std::string MonitoringPaneTest::TestFile(const char* extension) const { return folder_ + "." + extension; }

std::string MonitoringPaneTest::Picture(HWND window, const std::string& name) { return WritePicture(window, name); }

std::string WritePicture(HWND window, const std::string& name) {
  const std::string path = ::testing::TempDir() + name + ".png";
  // A failed drawing is reported but does not stop the test, and the path is returned either way.
  EXPECT_TRUE(win32::RenderWindowToPngForTesting(window, path));
  std::printf("%s: %s\n", name.c_str(), path.c_str());
  // A folder to keep the pictures in, past the test's temporary folder.
  if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(window, std::string(kept) + "/" + name + ".png"));
  }
  return path;
}

}  // namespace torvi_test
