// A tabbed MDI frame of the shared controls in tabbed-group mode with documents whose
// titles are their tabs, the frame recording the account strip's messages (the account
// texts posted to it are read as they arrive and left to the frame to free, each watched
// for how often it is freed) and a main window of the data cache recording the client-id
// changes; and the accounts A1 and A2 of the data cache.

#ifndef TORVI_SHARED_CONTROLS_TESTS_TABBED_FRAME_FIXTURE_H_
#define TORVI_SHARED_CONTROLS_TESTS_TABBED_FRAME_FIXTURE_H_

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "deletion_watch.h"
#include "mfc/doc_template.h"
#include "mfc/win_app.h"
#include "shared_controls/mdi_frame_wnd_ex2.h"
#include "shared_controls_test_support.h"

namespace shared_controls_test {

// The children of the fixture's documents.
class TabChildForTesting : public CMDIChildWndEx2 {
  DECLARE_DYNCREATE(TabChildForTesting)

 public:
  using CMDIChildWndEx2::OnUpdateFrameTitle;
};

class RecordingFrame : public CMDIFrameWndEx2 {
 public:
  explicit RecordingFrame(CTorviTabCtrl::TAB_TYPE value) : CMDIFrameWndEx2(value) {}
  RecordingFrame(UINT text, CTorviTabCtrl::TAB_TYPE type) : CMDIFrameWndEx2(text, type) {}

  // WM_ACCOUNT_TAB_ADD, WM_CHANGE_CLIENT_ACCOUNT and WM_ACCOUNT_TAB_PHONE_IN as they came,
  // with the text their wParam pointed at ("(none)" for a null wParam).
  struct Request {
    UINT message;
    CString text;
  };
  std::vector<Request> requests;
  int CountOf(UINT message) const;
  std::vector<std::pair<int, CTorviTabCtrl*>> activations;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class ClientIdWindow : public CWnd {
 public:
  std::vector<CString> client_ids;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// Runs under one user-interface language, its texts from that language's library.
class UiLanguage {
 public:
  explicit UiLanguage(int language);
  ~UiLanguage();
  UiLanguage(const UiLanguage&) = delete;
  UiLanguage& operator=(const UiLanguage&) = delete;
};

class TabbedFrameTest : public ControlTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Makes and shows the frame (one-value form), tabbed groups with icons on.
  void OpenFrame(int value);
  void OpenFrame(UINT text, CTorviTabCtrl::TAB_TYPE type);
  // A new document in a new child, titled `title` (A1, A2, ... by default).
  CDocument* OpenChild(const CString& title = CString());
  // A new document kept in the file `path`, so that a saved arrangement can open it again.
  CDocument* OpenSaved(const std::string& path);
  void CloseAllChildren();
  CTorviTabCtrl* FirstGroup();
  // The texts of a window's children, joined.
  static std::u16string WindowTexts(HWND window);
  // Red pixels where the strip draws the account name.
  static int RedInkAtName(CTorviTabCtrl& strip);
  // The account texts posted to the frame since the last call, in order.
  std::vector<CString> TakeTexts();
  // For each account text posted to the frame since it opened, how often it has been freed.
  std::vector<int> FreesOfPostedTexts() const;
  // Watches the first account text still waiting in the frame's queue (-1: none waits);
  // DeletesOf tells how often it has been freed since.
  int WatchQueuedText();
  int DeletesOf(int watched) const { return deletions_.DeletesOf(watched); }

  CWinAppEx app_;
  RecordingFrame* frame_ = nullptr;
  CMultiDocTemplate* template_ = nullptr;
  ClientIdWindow main_;
  int opened_ = 0;

 private:
  struct PostedText {
    CString text;
    int watched;
  };
  DeletionWatch deletions_;
  std::unique_ptr<win32::MessageSpyForTesting> text_spy_;
  std::vector<PostedText> posted_;
  size_t taken_ = 0;
};

}  // namespace shared_controls_test

#endif  // TORVI_SHARED_CONTROLS_TESTS_TABBED_FRAME_FIXTURE_H_
