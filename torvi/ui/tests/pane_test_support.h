// What the pane and widget tests share: the test program's own texts and dialog templates
// (it stands in for the terminal), a fixture that switches the language, points the
// registry at a file of its own and leaves no window behind, and a main MDI frame with
// docking on every side.

#ifndef TORVI_UI_TESTS_PANE_TEST_SUPPORT_H_
#define TORVI_UI_TESTS_PANE_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <string>

#include "kit_testing/ui_test_host.h"
#include "mfc/afxcontrolbars.h"

namespace pane_test {

// Texts only the test program carries (its English table stands in for the terminal's).
inline constexpr UINT kMainFrameResource = 61000;
inline constexpr UINT kTwoLineCaption = 61001;  // "  Tick Data\nTicks of one symbol"
inline constexpr UINT kNoTextID = 61010;        // a number no table carries

// Texts every language library carries: the control IDs the reload tests use.
inline constexpr UINT kBuyID = 13263;
inline constexpr UINT kSellID = 13264;
inline constexpr UINT kCallID = 13265;
inline constexpr UINT kPutID = 13266;
inline constexpr UINT kCancelID = 13289;
inline constexpr UINT kFilledID = 13288;
inline constexpr UINT kPartlyFilledID = 13287;
inline constexpr UINT kAmendID = 13290;

// Dialog templates of the test program.
inline constexpr UINT kBlankChildTemplate = 61100;  // WS_CHILD, 160 x 90 units, no controls
inline constexpr UINT kBlankPopupTemplate = 61101;  // WS_POPUP, 160 x 90 units, no controls
inline constexpr UINT kEntryTemplate = 61102;       // WS_CHILD order entry form, 150 x 70 units
inline constexpr UINT kEmptyTemplate = 61103;       // WS_CHILD, 0 x 0
inline constexpr UINT kLoopTemplate = 61104;        // WS_POPUP with OK and Cancel, captioned "Change password"
inline constexpr int kEntryPriceEdit = 61201;
inline constexpr int kEntryTriggerEdit = 61202;

// The style, tab style and pane style the terminal gives its dockable panes.
inline constexpr DWORD kPaneStyle =
    WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_BOTTOM | CBRS_FLOATING;
inline constexpr DWORD kPaneBarStyle = AFX_CBRS_FLOAT | AFX_CBRS_AUTOHIDE | AFX_CBRS_RESIZE | AFX_CBRS_CLOSE;

// 0 English, 2 simplified Chinese.
void SwitchLanguage(int language);
CString TextOf(HWND window);
CString ItemText(const CWnd* parent, int id);
// A file name of this test and process under the temporary folder.
std::string TempPath(const std::string& name);

class PaneTest : public kit_testing::UiTest {
 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  std::string registry_file_;
};

class MainFrame : public CMDIFrameWndEx {
  DECLARE_DYNCREATE(MainFrame)

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  DECLARE_MESSAGE_MAP()
};

// A shown main frame of 1000 x 700 pixels, the application's main window.
class FrameTest : public PaneTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  MainFrame* NewFrame();

  CWinAppEx app_;
  MainFrame* frame_ = nullptr;
};

}  // namespace pane_test

#endif  // TORVI_UI_TESTS_PANE_TEST_SUPPORT_H_
