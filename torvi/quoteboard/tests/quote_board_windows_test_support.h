// What the quote board windows' tests share: a recorder of the host services (IMaster), a
// docking main frame that hosts quote board dock panes, signed on to the test broker, and
// the views and grids of the panes' tabs.

#ifndef TORVI_QUOTEBOARD_TESTS_QUOTE_BOARD_WINDOWS_TEST_SUPPORT_H_
#define TORVI_QUOTEBOARD_TESTS_QUOTE_BOARD_WINDOWS_TEST_SUPPORT_H_

#include <memory>
#include <string>
#include <vector>

#include "mfc/frame_wnd_ex.h"
#include "mfc/win_app.h"
#include "quote_view_test_support.h"
#include "quoteboard/market_list_pane_view.h"
#include "quoteboard/quote_board_dock_pane.h"
#include "quoteboard/quote_board_frames.h"
#include "testsupport/recording_master_for_testing.h"

namespace quote_test {

// The host services, recording each call as one line: its name and arguments.
using RecordingMaster = testsupport::RecordingMasterForTesting;

// A docking frame, the application's main window.
class DockFrame : public CFrameWndEx {
 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  DECLARE_MESSAGE_MAP()
};

// Quote board dock panes in a docking frame, signed on to the test broker as trader01 with
// account A1; the recorder is the library's host services.
class QuoteBoardWindowsTest : public QuoteTabTest {
 protected:
  QuoteBoardWindowsTest();
  ~QuoteBoardWindowsTest() override;

  void SetUp() override;
  void TearDown() override;

  // A new pane with control ID `id`, shown over the frame's client area; null on failure.
  CQuoteBoardDockPane* OpenPane(UINT id = kFirstQuotePaneId);
  // Closes the pane through the safe close, as the host does.
  void ClosePane(CQuoteBoardDockPane*& pane);
  // The pane's tab labels, in order.
  std::vector<std::string> TabLabels(CQuoteBoardDockPane& pane);
  CQuoteBoardView* TabView(CQuoteBoardDockPane& pane, int tab);
  CMarketListPaneView* ListPane(CQuoteBoardDockPane& pane, int tab);
  CQuoteBoardFrame* SplitFrame(CQuoteBoardDockPane& pane, int tab);
  // Adds symbols to a tab as the tree does, and waits until the grid shows them.
  void AddToTab(CQuoteBoardDockPane& pane, int tab, const std::vector<std::string>& codes, int group = -2);
  std::string GridCell(CQuoteBoardList& grid, int row, int column);

  // The broker's options for the sign-on of SetUp; a fixture sets them in its constructor.
  testbroker::BrokerOptions broker_options_;
  CWinAppEx app_;
  DockFrame* dock_frame_ = nullptr;
  RecordingMaster master_;
  std::vector<CQuoteBoardDockPane*> panes_;
};

}  // namespace quote_test

#endif  // TORVI_QUOTEBOARD_TESTS_QUOTE_BOARD_WINDOWS_TEST_SUPPORT_H_
