/*
 * Gives the tests of the shared controls a host window that remembers what its children report,
 * and a way to run the UI thread. Pump pre-translates and dispatches the queued messages; what the
 * controls then send arrives in CommandHost, whose handlers append to public vectors that the
 * tests read. ControlTest saves two settings of the process-wide CConfigData before a test and
 * restores them afterwards, so that a test may change them.
 */
#include "shared_controls_test_support.h"

#include <unistd.h>

#include "config_store/config_data.h"
#include "shared_controls/order_cell_messages.h"
#include "shared_controls/today_order_list_popup.h"
#include "ui/grid/grid_column_trait_text.h"
#include "win32/listview.h"

namespace shared_controls_test {

int CommandHost::CountOf(UINT code) const {
  int count = 0;
  for (const Command& command : received) count += command.code == code ? 1 : 0;
  return count;
}

BOOL CommandHost::OnCommand(WPARAM wParam, LPARAM lParam) {
  // A notification the control took back by reflection never reaches the parent's handlers.
  const BOOL handled = TestHost::OnCommand(wParam, lParam);
  if (!handled) {
    received.push_back({HIWORD(wParam), LOWORD(wParam), reinterpret_cast<HWND>(lParam)});
  }
  return handled;
}

BOOL CommandHost::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header->code == LVN_ENDLABELEDITW) {
    const auto* info = reinterpret_cast<const NMLVDISPINFOW*>(lParam);
    // This copies the structure, not the text: pszText still points into the sender's buffer, so
    // read the text from end_edit_texts at the same index. A cancelled edit has a null pszText and
    // adds an empty string there, which keeps the two vectors in step.
    end_edits.push_back(info->item);
    end_edit_texts.push_back(
        (info->item.mask & LVIF_TEXT) != 0 && info->item.pszText != nullptr ? CString(info->item.pszText) : CString());
  }
  return TestHost::OnNotify(wParam, lParam, pResult);
}

LRESULT CommandHost::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GRID_CELL_EDIT_BEGIN || message == WM_ORDER_CELL_CHOICE) {
    cell_messages.push_back({m_hWnd, message, wParam, lParam, false});
    return 0;
  }
  return TestHost::WindowProc(message, wParam, lParam);
}

void ControlTest::SetUp() {
  // Read before the assertion, because TearDown runs even when SetUp fails and would otherwise
  // write back the zeros of the initialisers.
  saved_language_ = CConfigData::GetInstance()->GetLangue();
  saved_sub_menu_ = CConfigData::GetInstance()->IsEnablePriceSubMenuPopup();
  ASSERT_TRUE(host_.CreateHost(CSize(700, 420)));
}

void ControlTest::TearDown() {
  CConfigData::GetInstance()->SetLangue(saved_language_);
  // The preference is stored inverted.
  CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(saved_sub_menu_ != 0 ? 0 : 1);
  kit_testing::UiTest::TearDown();
}

void ControlTest::Pump() {
  for (int round = 0; round < 3; ++round) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // A key taken by pre-translation must not be dispatched as well, or it would be handled
      // twice.
      if (AfxPreTranslateMessage(&msg)) continue;
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    win32::PumpUntilIdleForTesting();
  }
}

void ControlTest::CreateGrid(CGridListCtrlEx& grid, const std::vector<CString>& headings,
                             const std::vector<std::vector<CString>>& rows, int width) {
  ASSERT_TRUE(
      grid.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(10, 10, 690, 400), &host_, kGridId));
  grid.InsertHiddenLabelColumn();
  for (size_t i = 0; i < headings.size(); ++i) {
    // Column 0 is the hidden label column, so heading 0 goes to column 1; the cell texts below are
    // shifted by one in the same way.
    grid.InsertColumnTrait(static_cast<int>(i) + 1, headings[i], LVCFMT_LEFT, width, static_cast<int>(i) + 1,
                           CGridColumnTraitText::CreateInstance());
  }
  for (size_t r = 0; r < rows.size(); ++r) {
    const int row = grid.InsertItem(static_cast<int>(r), u"");
    for (size_t c = 0; c < rows[r].size(); ++c) {
      grid.SetItemText(row, static_cast<int>(c) + 1, rows[r][c]);
    }
  }
  win32::PumpUntilIdleForTesting();
}

CPoint ControlTest::CellCentre(CGridListCtrlEx& grid, int nRow, int nCol) {
  CRect rect;
  grid.GetCellRect(nRow, nCol, LVIR_BOUNDS, rect);
  return rect.CenterPoint();
}

std::vector<CString> ChoiceRows(CTodayOrderListPopup* popup) {
  std::vector<CString> rows;
  if (popup == nullptr) return rows;
  for (int i = 0; i < popup->GetList().GetItemCount(); ++i) {
    rows.push_back(popup->GetList().GetItemText(i, 1));
  }
  return rows;
}

int InkIn(const win32::WindowImageForTesting& image, const CRect& rect) {
  int ink = 0;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) {
      const COLORREF pixel = image.PixelAt(x, y);
      if (pixel == CLR_INVALID) continue;
      // The average of the three channels must lie below 110: pure red (sum 255) counts as ink,
      // while grey 110 (sum 330) and yellow (sum 510) do not.
      if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 3 * 110) ++ink;
    }
  }
  return ink;
}

std::string TempPng(const std::string& name) {
  // The process id keeps test processes that run side by side from writing to the same file.
  return ::testing::TempDir() + "shared_controls_" + name + "_" + std::to_string(getpid()) + ".png";
}

}  // namespace shared_controls_test
