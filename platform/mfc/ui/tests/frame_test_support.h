// What the frame, docking and view tests share: the fixture that makes their resource
// library the resource handle and points the registry at a file of its own, and small
// document and view classes that write down what reaches them.

#ifndef PLATFORM_MFC_UI_TESTS_FRAME_TEST_SUPPORT_H_
#define PLATFORM_MFC_UI_TESTS_FRAME_TEST_SUPPORT_H_

#include <ostream>
#include <string>
#include <vector>

#include "frame_resources.h"
#include "mfc/doc_template.h"
#include "mfc/document.h"
#include "mfc/frame_wnd.h"
#include "mfc/mdi.h"
#include "mfc/view.h"
#include "mfc_test_support.h"

// Readable texts in failures.
inline void PrintTo(const CString& text, std::ostream* os) { *os << '"' << CStringA(text).GetString() << '"'; }

namespace mfc_test {

class FrameTest : public MfcTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A file of the test's own, gone at the end.
  std::string TempPath(const std::string& name) const;

 private:
  std::string registry_file_;
};

// The first view of a new document of the template; null when it opened none.
CView* OpenFirstView(CDocTemplate* doc_template);
// Sizes a frame so that its client area is `client`.
void SetClientSize(CWnd* frame, CSize client);

// Commands that reach a target are written down as "<target>:<command>".
std::vector<std::string>& CommandLog();

// A document whose contents are one text, stored in the file as a CString.
class OrdersDoc : public CDocument {
  DECLARE_DYNCREATE(OrdersDoc)

 public:
  CString text;
  void Serialize(CArchive& archive) override;
  void DeleteContents() override { text.Empty(); }

 protected:
  void OnDocumentCommand();
  DECLARE_MESSAGE_MAP()
};

// A view that counts its updates and keeps the "show grid" state the menus check.
class OrdersView : public CView {
  DECLARE_DYNCREATE(OrdersView)

 public:
  int initialUpdates = 0;
  int updates = 0;
  bool showGrid = false;
  CString name;

  void OnDraw(CDC*) override {}
  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* object) override;

 protected:
  void OnViewCommand();
  void OnShowGrid();
  void OnUpdateShowGrid(CCmdUI* cmdUI);
  DECLARE_MESSAGE_MAP()
};

class OrdersChild : public CMDIChildWnd {
  DECLARE_DYNCREATE(OrdersChild)
};

class TestMainFrame : public CMDIFrameWnd {
  DECLARE_DYNCREATE(TestMainFrame)

 protected:
  void OnFrameCommand();
  DECLARE_MESSAGE_MAP()
};

}  // namespace mfc_test

#endif  // PLATFORM_MFC_UI_TESTS_FRAME_TEST_SUPPORT_H_
