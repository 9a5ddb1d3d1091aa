// The host the credit panes' tests dock them in: the application with a registry file of
// the test's own, a docking frame, the main window the GRID thread hands its rows to, the
// test delegate's threads and recording broadcasts; waiting until the grids settled, and
// writing a picture of the frame with the ink check of a list.

#ifndef TORVI_CREDIT_SIGNOFF_TESTS_PANE_TEST_HOST_H_
#define TORVI_CREDIT_SIGNOFF_TESTS_PANE_TEST_HOST_H_

#include <memory>
#include <string>

#include "mfc/afxcontrolbars.h"
// The push records first: the recording broadcasts delete them.
#include "testsupport/main_window_for_testing.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/trade_push_records.h"

namespace credit_test {

class DockFrame : public CFrameWndEx {
 protected:
  int OnCreate(LPCREATESTRUCT create);
  DECLARE_MESSAGE_MAP()
};

class PaneTestHost {
 public:
  // English texts, a frame of the size, shown.
  PaneTestHost(int width, int height);
  PaneTestHost(const PaneTestHost&) = delete;
  PaneTestHost& operator=(const PaneTestHost&) = delete;
  // After the pane's owners were handed over and its window went.
  ~PaneTestHost();

  DockFrame& frame() { return *frame_; }
  testsupport::RecordingDelegateForTesting& delegate() { return *delegate_; }
  testsupport::MainWindowForTesting& main() { return main_; }
  // Until the GRID queue ran what was queued and the window took its rows.
  void Settle();
  // The language of the texts, and of the preference.
  static void SwitchLanguage(int language);
  // Writes the frame's picture as <name>_<pid>.png in the test's temporary folder, and in
  // the folder TORVI_TEST_PICTURES names; checks the list's ink.
  void WritePicture(const std::string& name, CWnd& list);
  // Destroys the frame, and with it the panes docked in it.
  void CloseFrame();

 private:
  std::string registry_;
  CWinAppEx app_;
  testsupport::MainWindowForTesting main_;
  std::unique_ptr<testsupport::RecordingDelegateForTesting> delegate_;
  std::unique_ptr<TorviProcessThread> grid_thread_;
  DockFrame* frame_ = nullptr;
};

}  // namespace credit_test

#endif  // TORVI_CREDIT_SIGNOFF_TESTS_PANE_TEST_HOST_H_
