// What the tests of the shared controls share: a shown host window that records the
// WM_COMMAND codes its children send, a report grid on it, and pumping the UI thread the
// way the framework's loop does (each message pre-translated, so the controls see their
// keys there).

#ifndef TORVI_SHARED_CONTROLS_TESTS_SHARED_CONTROLS_TEST_SUPPORT_H_
#define TORVI_SHARED_CONTROLS_TESTS_SHARED_CONTROLS_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit_testing/ui_test_host.h"
#include "mfc/afxwin.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "win32/ui_test_hooks.h"

class CTodayOrderListPopup;

namespace shared_controls_test {

inline constexpr UINT kEditId = 120;
inline constexpr UINT kGridId = 121;

// A command the host received: code, control id and window handle.
struct Command {
  UINT code;
  UINT id;
  HWND window;
};

class CommandHost : public kit_testing::TestHost {
 public:
  // The commands that reached the host's own handling (not taken back by the control).
  std::vector<Command> received;
  // WM_GRID_CELL_EDIT_BEGIN and WM_ORDER_CELL_CHOICE as they arrived: message, wParam,
  // lParam.
  std::vector<win32::SpiedMessage> cell_messages;
  std::vector<LVITEMW> end_edits;
  std::vector<CString> end_edit_texts;

  int CountOf(UINT code) const;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class ControlTest : public kit_testing::UiTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Handles the queued messages as the framework's loop does, pre-translating each.
  static void Pump();
  // A grid of report style with the hidden label column and `headings`, and `rows`.
  void CreateGrid(CGridListCtrlEx& grid, const std::vector<CString>& headings,
                  const std::vector<std::vector<CString>>& rows, int width = 80);
  static CPoint CellCentre(CGridListCtrlEx& grid, int nRow, int nCol);

  CommandHost host_;

 private:
  int saved_language_ = 0;
  int saved_sub_menu_ = 0;
};

// The texts the choice pop-up shows, top to bottom; none without a pop-up.
std::vector<CString> ChoiceRows(CTodayOrderListPopup* popup);

// Pixels in `rect` of the image that are dark: the ink of texts and lines.
int InkIn(const win32::WindowImageForTesting& image, const CRect& rect);
// A temporary file name of this process.
std::string TempPng(const std::string& name);

}  // namespace shared_controls_test

#endif  // TORVI_SHARED_CONTROLS_TESTS_SHARED_CONTROLS_TEST_SUPPORT_H_
