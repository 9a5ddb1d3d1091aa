// What the quote view's tests share: a tab as the quote board windows will make it (a view
// of a quote document over a frame whose list pane holds a CQuoteBoardList wired to the
// model's callbacks, and a tree pane's pick), the module signed on to the test broker, a
// script that answers the modal windows, and PNGs.

#ifndef TORVI_QUOTEBOARD_TESTS_QUOTE_VIEW_TEST_SUPPORT_H_
#define TORVI_QUOTEBOARD_TESTS_QUOTE_VIEW_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kit_testing/ui_test_host.h"
#include "mfc/frame_wnd_ex.h"
#include "mfc/view.h"
#include "quoteboard/quote_board_document.h"
#include "quoteboard/quote_board_frame.h"
#include "quoteboard/quote_board_list.h"
#include "quoteboard/quote_board_view.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "win32/modal_responder.h"

namespace quote_test {

// The quote grid's columns, by the numbers rows write (quote_columns), after the hidden label;
// Bid, Ask, Last, Chg and Chg% with the quote cells.
void AddQuoteColumns(CQuoteBoardList& grid);

// The list pane of a test tab: a view of the tab's document that holds the quote grid and
// adds the groups a restored tab names.
class TestListPane : public CView, public IQuoteListPane {
 public:
  void AddGroup(int group_id, const CString& header) override;

  CQuoteBoardList grid;
  std::vector<std::pair<int, CString>> groups;

 protected:
  void OnDraw(CDC*) override {}
  void OnSize(UINT nType, int cx, int cy);
  DECLARE_MESSAGE_MAP()
};

// The frame of a test tab. The grid takes the model's rows at its end (with their symbol,
// name and group) and writes the cells they send; a reorder renumbers the rows' places.
class TestQuoteFrame : public IQuoteBoardFrame {
 public:
  BOOL CreateFrame(CWnd* view, const CRect& rect, CCreateContext* context) override;
  CWnd* GetFrameWnd() override { return frame_.GetSafeHwnd() ? &frame_ : nullptr; }
  CQuoteBoardList* GetQuoteGrid() override { return pane_ ? &pane_->grid : nullptr; }
  void SetTreeSelectionLink(CTreeSelectionLink* link) override { link_ = link; }
  void ShowSplitPane(BOOL show) override { split_shown.push_back(show); }
  // Fits the list pane to the frame.
  void RecalcLayout() override;
  bool PickDraggedTreeSymbol() override;

  // The tree pane's double click on a symbol: the tab's limit first, then the row.
  bool PickFromTree(const std::string& code);
  TestListPane* pane() { return pane_; }
  CTreeSelectionLink* link() { return link_; }

  std::vector<BOOL> split_shown;
  int layouts = 0;
  // What a drag out of the tree carries; empty when none is in progress.
  std::string dragged;

 private:
  CWnd frame_;
  TestListPane* pane_ = nullptr;
  CQuoteBoardDocument* document_ = nullptr;
  CQuoteBoardView* view_ = nullptr;
  CTreeSelectionLink* link_ = nullptr;
};

// Answers the modal windows that open during its scope in turn, with the given results,
// keeping each window's texts; a window beyond the script fails the test and is cancelled.
class ModalScript {
 public:
  ModalScript();
  ModalScript(const ModalScript&) = delete;
  ModalScript& operator=(const ModalScript&) = delete;
  ~ModalScript();

  // `drive` (optional) acts on the window before it ends with `result`.
  ModalScript& End(INT_PTR result, std::function<void(HWND)> drive = nullptr);
  // Every text of each window answered (its own and its children's), joined by "\n".
  const std::vector<std::u16string>& seen() const { return seen_; }

 private:
  struct Step {
    INT_PTR result;
    std::function<void(HWND)> drive;
  };
  std::deque<Step> steps_;
  std::vector<std::u16string> seen_;
  std::unique_ptr<win32::testing::ScopedModalResponder> responder_;
};

// A docking frame for a pane under test, the application's main window.
class DockingFrame : public CFrameWndEx {
 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  DECLARE_MESSAGE_MAP()
};

// Runs the safe-close chain for the visitors and then `closing`, pumping until it has run.
void SafeCloseForTesting(const std::vector<void*>& visitors, const std::function<void()>& closing);

// A person's answer to the charts' symbol bar (CSybSelDlg): `symbol` typed over what its edit
// holds, then Confirm; a message box the bar shows is cancelled.
win32::ModalReply TypeIntoSymbolBar(const win32::ModalRequest& request, const char16_t* symbol);

// Handles the queued messages as the framework's loop does, pre-translating each.
void PumpWithPreTranslate();

// All texts of a window and its descendants, joined by "\n".
std::u16string WindowTexts(HWND window);
void WritePng(HWND window, const std::string& name);

// The language of the texts for the test's scope; English afterwards.
class UiLanguage {
 public:
  explicit UiLanguage(int language);
  UiLanguage(const UiLanguage&) = delete;
  UiLanguage& operator=(const UiLanguage&) = delete;
  ~UiLanguage();
};

// A quote tab signed on to the test broker as trader01 with account A1.
class QuoteTabTest : public ::testing::Test {
 protected:
  QuoteTabTest();
  ~QuoteTabTest() override;

  void SignOn(const char* account = "A1", testbroker::BrokerOptions options = testbroker::BrokerOptions());
  // The tab: the document, its view over a test frame, shown in a host of `size`.
  void OpenTab(CSize size = CSize(1100, 360));
  void CloseTab();
  // The broker's requests of `api` whose text holds `part`.
  int Sent(const std::string& api, const std::string& part = "") const;
  bool WaitForSent(int count, const std::string& api, const std::string& part = "") const;
  int ApiErrors();
  int WaitForApiErrors(int count);
  // Rows from the symbol store, as the tree adds them.
  void AddSymbols(const std::vector<std::string>& codes, int group = -2);
  CQuoteBoardList& grid() { return *view_->GetGrid(); }
  std::vector<std::string> GridSymbols();
  std::string Cell(int row, int column);

  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::BrokerForTesting broker_;
  testsupport::LogCaptureForTesting log_;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
  kit_testing::TestHost host_;
  CQuoteBoardDocument* document_ = nullptr;
  CQuoteBoardView* view_ = nullptr;
  TestQuoteFrame* frame_ = nullptr;
};

}  // namespace quote_test

#endif  // TORVI_QUOTEBOARD_TESTS_QUOTE_VIEW_TEST_SUPPORT_H_
