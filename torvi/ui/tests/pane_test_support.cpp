/*
 * Gives a test its own registry file, the English language and, with FrameTest, a shown main
 * frame. The order matters: PaneTest::SetUp names the file first, then FrameTest::SetUp sets the
 * application's name and key, from which registry paths are built, and only then creates the
 * frame. On the way down the base fixture finishes before the file is deleted.
 */
#include "pane_test_support.h"

#include <unistd.h>

#include <filesystem>

#include "config_store/res_mgr.h"
#include "mfc/message_map.h"
#include "win32/registry.h"

namespace pane_test {

void SwitchLanguage(int language) { CResMgr::GetInstance()->SwitchLang(language); }

CString TextOf(HWND window) {
  CString text;
  CWnd::FromHandle(window)->GetWindowText(text);
  return text;
}

CString ItemText(const CWnd* parent, int id) {
  CString text;
  parent->GetDlgItemText(id, text);
  return text;
}

std::string TempPath(const std::string& name) {
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  // Process ID and test name keep parallel runs apart. This works only while a test is running,
  // since current_test_info is null otherwise.
  return testing::TempDir() + "widget_" + std::to_string(getpid()) + "_" + info->test_suite_name() + "_" +
         info->name() + "_" + name;
}

void PaneTest::SetUp() {
  registry_file_ = TempPath("registry.reg");
  win32::SetRegistryFileForTesting(registry_file_);
  SwitchLanguage(0);
}

void PaneTest::TearDown() {
  kit_testing::UiTest::TearDown();
  SwitchLanguage(0);
  std::error_code ignored;
  std::filesystem::remove(registry_file_, ignored);
}

IMPLEMENT_DYNCREATE(MainFrame, CMDIFrameWndEx)

BEGIN_MESSAGE_MAP(MainFrame, CMDIFrameWndEx)
  ON_WM_CREATE()
END_MESSAGE_MAP()

int MainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CMDIFrameWndEx::OnCreate(lpCreateStruct) == -1) return -1;
  // Panes can dock only once the frame allows it, so this happens during creation.
  EnableDocking(CBRS_ALIGN_ANY);
  return 0;
}

void FrameTest::SetUp() {
  PaneTest::SetUp();
  app_.m_pszAppName = u"PaneTests";
  app_.SetRegistryKey(u"WidgetTests");
  // Turns off the application's automatic saving and loading of state, so the registry holds what
  // the tests save themselves.
  app_.m_bSaveState = FALSE;
  frame_ = NewFrame();
  ASSERT_NE(frame_, nullptr);
}

void FrameTest::TearDown() {
  PaneTest::TearDown();
  app_.m_pMainWnd = nullptr;
}

MainFrame* FrameTest::NewFrame() {
  auto* frame = new MainFrame;
  app_.m_pMainWnd = frame;
  if (!frame->LoadFrame(kMainFrameResource)) return nullptr;
  frame->SetWindowPos(nullptr, 0, 0, 1000, 700, SWP_NOZORDER);
  frame->ShowWindow(SW_SHOW);
  return frame;
}

}  // namespace pane_test
