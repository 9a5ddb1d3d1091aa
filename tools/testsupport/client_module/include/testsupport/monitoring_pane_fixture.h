// What the tests of a pane on its own share (the monitoring panes', the administration
// panes' and the shell's own panes'): a shown frame to put a pane in, the main window
// the grid's work reports to (also the data cache's main window), a GRID thread, a registry
// file of the test's own, the English language library, and a way to wait until the grid's
// queued work has reached the window.

#ifndef TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_MONITORING_PANE_FIXTURE_H_
#define TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_MONITORING_PANE_FIXTURE_H_

#include <memory>
#include <string>
#include <vector>

#include "kit_testing/ui_test_host.h"
#include "mfc/c_string.h"
#include "mfc/frame_wnd_ex.h"
#include "testsupport/main_window_for_testing.h"
#include "torvi_core/torvi_process_thread.h"

#include <boost/shared_ptr.hpp>

class CAPITrait;
class CListCtrl;
struct _ReferenceNoType;

namespace torvi_test {

// A window text as UTF-8, for comparing with literals.
std::string Utf8(const CString& text);
// A report list's column heading, and the texts of a row's columns `first` to `last`.
std::string ColumnHeading(CListCtrl& list, int column);
std::vector<std::string> RowTexts(CListCtrl& list, int row, int first, int last);

// The window rendered to a PNG in the temporary folder (and in TORVI_TEST_PICTURES when
// that names a folder); its path.
std::string WritePicture(HWND window, const std::string& name);

class MonitoringPaneTest : public kit_testing::UiTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the UI thread until every grid task queued before has run and handed its rows on.
  static void SettleGrid();
  // The reply handed to the request's handler as the API thread does, then its closure run
  // on this thread, as the client module runs it; the handle owns the reply.
  static void Deliver(const boost::shared_ptr<CAPITrait>& handle, _ReferenceNoType* reply);
  // An error answer of that number handed over the same way; the number the handler threw.
  static int Refuse(const boost::shared_ptr<CAPITrait>& handle, int number);
  // Typing and a key press as a person makes them, handled as the application's pump does.
  static void TypeText(const char16_t* text);
  static void PressKey(UINT key);
  // 0 English, 2 simplified Chinese: the language setting and its library.
  static void UseLanguage(int language);
  // A path for the test's own file of that extension, in the test's temporary folder.
  std::string TestFile(const char* extension) const;
  // The window rendered to a PNG in the temporary folder; its path.
  static std::string Picture(HWND window, const std::string& name);

  std::string folder_;
  std::unique_ptr<testsupport::MainWindowForTesting> main_;
  std::unique_ptr<TorviProcessThread> grid_thread_;
  CFrameWndEx* frame_ = nullptr;
};

}  // namespace torvi_test

#endif  // TOOLS_TESTSUPPORT_CLIENT_MODULE_INCLUDE_TESTSUPPORT_MONITORING_PANE_FIXTURE_H_
