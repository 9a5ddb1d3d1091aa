/*
 * Gives each frame test a registry file named after that test and an emptied command log before
 * its body runs. The document, the view and the main frame each handle a command by appending an
 * entry to that one log, so its order shows which target a command reached. The helpers open a
 * view through a document template and size a frame by its client area.
 */
#include "frame_test_support.h"

#include <cstdio>
#include <filesystem>

#include "mfc/archive.h"
#include "win32/module.h"
#include "win32/registry.h"

namespace mfc_test {

void FrameTest::SetUp() {
  // The static handle loads the library once per process; later tests reuse it and nothing here
  // frees it.
  static HMODULE resources = LoadLibraryW(u"mfc_ui_test_frames");
  ASSERT_NE(resources, nullptr);
  AfxSetResourceHandle(resources);
  // The path is kept in a member because TearDown removes the same file.
  registry_file_ = TempPath("registry.reg");
  win32::SetRegistryFileForTesting(registry_file_);
  CommandLog().clear();
}

void FrameTest::TearDown() {
  // The base class tears down first, while the registry file still exists. The error_code overload
  // keeps a file that was never written from throwing.
  MfcTest::TearDown();
  std::error_code ignored;
  std::filesystem::remove(registry_file_, ignored);
}

// The suite and test names keep tests apart: "registry.reg" in suite S, test T becomes
// "frames_S_T_registry.reg" in the temporary folder. Call it only while a test runs, since
// current_test_info() is null otherwise.
std::string FrameTest::TempPath(const std::string& name) const {
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  return testing::TempDir() + "frames_" + info->test_suite_name() + "_" + info->name() + "_" + name;
}

CView* OpenFirstView(CDocTemplate* doc_template) {
  CDocument* document = doc_template->OpenDocumentFile(nullptr);
  if (document == nullptr) return nullptr;
  POSITION pos = document->GetFirstViewPosition();
  return document->GetNextView(pos);
}

void SetClientSize(CWnd* frame, CSize client) {
  CRect window;
  CRect inside;
  frame->GetWindowRect(&window);
  frame->GetClientRect(&inside);
  // The difference between window and client is the border, which is added to the wanted size. A
  // 500 wide window with a 480 wide client asked for 300 becomes 320 wide. SWP_NOMOVE makes the
  // two zeros for the position ignored.
  frame->SetWindowPos(nullptr, 0, 0, window.Width() - inside.Width() + client.cx,
                      window.Height() - inside.Height() + client.cy, SWP_NOZORDER | SWP_NOMOVE);
}

std::vector<std::string>& CommandLog() {
  static std::vector<std::string> log;
  return log;
}

IMPLEMENT_DYNCREATE(OrdersDoc, CDocument)
BEGIN_MESSAGE_MAP(OrdersDoc, CDocument)
  ON_COMMAND(kDocumentCommand, &OrdersDoc::OnDocumentCommand)
END_MESSAGE_MAP()

void OrdersDoc::Serialize(CArchive& archive) {
  if (archive.IsStoring()) {
    archive << text;
  } else {
    archive >> text;
  }
}

void OrdersDoc::OnDocumentCommand() {
  // The title is narrowed through CStringA because the log holds narrow strings.
  CommandLog().push_back("document:" + std::string(CStringA(GetTitle()).GetString()));
}

IMPLEMENT_DYNCREATE(OrdersView, CView)
BEGIN_MESSAGE_MAP(OrdersView, CView)
  ON_COMMAND(kViewCommand, &OrdersView::OnViewCommand)
  ON_COMMAND(kShowGridCommand, &OrdersView::OnShowGrid)
  ON_UPDATE_COMMAND_UI(kShowGridCommand, &OrdersView::OnUpdateShowGrid)
END_MESSAGE_MAP()

void OrdersView::OnInitialUpdate() {
  ++initialUpdates;
  CView::OnInitialUpdate();
}

void OrdersView::OnUpdate(CView*, LPARAM, CObject*) { ++updates; }

void OrdersView::OnViewCommand() {
  CommandLog().push_back("view:" + std::string(CStringA(GetDocument()->GetTitle()).GetString()));
}

void OrdersView::OnShowGrid() { showGrid = !showGrid; }

void OrdersView::OnUpdateShowGrid(CCmdUI* cmdUI) { cmdUI->SetCheck(showGrid ? 1 : 0); }

IMPLEMENT_DYNCREATE(OrdersChild, CMDIChildWnd)

IMPLEMENT_DYNCREATE(TestMainFrame, CMDIFrameWnd)
BEGIN_MESSAGE_MAP(TestMainFrame, CMDIFrameWnd)
  ON_COMMAND(kFrameCommand, &TestMainFrame::OnFrameCommand)
END_MESSAGE_MAP()

void TestMainFrame::OnFrameCommand() { CommandLog().push_back("frame"); }

}  // namespace mfc_test
