// What the depth library's tests share: the terminal's environment with the seed's symbol
// database, a trade API whose requests are kept as texts, and a context delegate over real
// process threads whose broadcast manager records the registrations.

#ifndef TORVI_DEPTH_LADDER_TESTS_LADDER_TEST_SUPPORT_H_
#define TORVI_DEPTH_LADDER_TESTS_LADDER_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "kit_testing/ui_test_host.h"
#include "mfc/controls.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "testsupport/recording_master_for_testing.h"
#include "testsupport/sent_requests_for_testing.h"
#include "testsupport/symbol_database_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "torviapi/torvi_api.h"
#include "win32/types.h"

class CLadderOrderDockPane;

namespace ladder_testing {

// The trade API's transport: the requests' texts.
using SentRequests = testsupport::SentRequestsForTesting;

class LadderEnvironment {
 public:
  LadderEnvironment();
  ~LadderEnvironment();

  // The requests sent once the request thread has sent what it was given.
  std::vector<std::string> Sent(const std::vector<std::string>& parts);
  std::vector<std::string> Registrations(const std::string& prefix);
  testsupport::RecordingDelegateForTesting& delegate() { return *delegate_; }
  testsupport::SymbolDatabaseForTesting& symbols() { return symbols_; }

 private:
  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::SymbolDatabaseForTesting symbols_;
  SentRequests sent_;
  CTorviApi* api_;
  std::unique_ptr<testsupport::RecordingDelegateForTesting> delegate_;
};

// The host services, recording the bound advanced order dialog's fillings as
// "account symbol price key".
class BindingMaster : public testsupport::RecordingMasterForTesting {
 public:
  int CreateAdvOrderDlg_Binding(LPCWSTR account, LPCWSTR symbol, double price, std::string key) override;
};

// Handles the thread's messages as the application's loop does, through the windows'
// PreTranslateMessage first (so that hot keys reach the panes), until nothing is left.
void PumpThroughPreTranslate();

// HSIF4's prices (close 17250, last 17252, high 17260, low 17240, open 17245) and five bids
// from 17249 and asks from 17251 with `stamp`, put in the caches.
void PutHsiMarket(const char* stamp);

// The ladder's symbol box as a person uses it, keys and clicks reaching the pane as the
// application's loop hands them over (PumpThroughPreTranslate).
class SymbolBox {
 public:
  explicit SymbolBox(CLadderOrderDockPane& pane) : pane_(pane) {}

  static void Press(UINT key);
  HWND Box() const;
  HWND Edit() const;
  std::string Text() const;
  bool Dropped() const;
  bool HasFocus() const;
  bool LadderHasFocus() const;
  // Clicks into the box's edit, empties it with Backspace and types `text` key by key.
  ::testing::AssertionResult TypeInto(const std::u16string& text);

 private:
  CLadderOrderDockPane& pane_;
};

// Another window, right of the panes, with an edit a person clicks into and types in: the
// window whose focus a pane must not take.
class TypingWindow {
 public:
  TypingWindow();
  ~TypingWindow();

  // Clicks into the edit; fails unless the edit has the focus then.
  ::testing::AssertionResult ClickIn();
  HWND Edit() const { return edit_.GetSafeHwnd(); }
  // Types `text` key by key and reads the edit's text back.
  std::string Type(const std::u16string& text);

 private:
  kit_testing::TestHost host_;
  CEdit edit_;
};

// Writes `window`'s picture as `name`.png into the test's temporary folder (and prints its
// path) and, when TORVI_TEST_PICTURES names a folder, there too; false when a write failed.
bool KeepPicture(HWND window, const std::string& name);

}  // namespace ladder_testing

#endif  // TORVI_DEPTH_LADDER_TESTS_LADDER_TEST_SUPPORT_H_
