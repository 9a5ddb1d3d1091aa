// What the tests of the account library's drawn cells and lists share: a shown host window
// with a grid list of text columns under it, a recording DC to draw single cells on, the
// messages that reach the host, and preferences put back after each test.

#ifndef TORVI_ACCOUNT_TESTS_ACCOUNT_CELLS_FIXTURE_H_
#define TORVI_ACCOUNT_TESTS_ACCOUNT_CELLS_FIXTURE_H_

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit_testing/ui_test_host.h"
#include "ui/grid/grid_torvi_list.h"
#include "win32/custom_draw.h"
#include "win32/recording_dc.h"
#include "win32/ui_test_hooks.h"

class CGridColumnTrait;
class CGridRowTrait;

namespace account_cells_testing {

inline constexpr DWORD kPrePaint = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
inline constexpr DWORD kPostPaint = CDDS_ITEMPOSTPAINT | CDDS_SUBITEM;
inline constexpr UINT kGridId = 4200;

// One text a drawing put down, with the DC's state at the time.
struct DrawnText {
  std::string text;
  std::string call;
  LONG font_height;
  LONG font_weight;
  std::u16string font_face;
  COLORREF color;
};

// Pumps as the program's loop does, with the windows' own pre-translation (editors end on
// Enter and Escape there).
void PumpWithPreTranslateForTesting();

class CellsTest : public kit_testing::UiTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // `columns` text columns after the hidden label column, `width` pixels each, and rows of
  // texts (one a column) with their item data.
  void Build(CGridListCtrlEx& grid, int columns, int width, const std::vector<std::vector<CString>>& rows,
             const std::vector<DWORD>& data = {}, UINT id = kGridId);
  // Runs the trait's custom draw for the cell at `stage` on the recording DC; answers the
  // result. The draw record starts with the list's colours (black on white).
  LRESULT Draw(CGridColumnTrait& trait, int nRow, int nCol, DWORD stage = kPrePaint, UINT itemState = 0);
  LRESULT DrawRow(CGridRowTrait& trait, int nRow, int nCol, DWORD stage = kPrePaint);
  void ClearDrawing() { win32::ClearRecordedGdiCallsForTesting(dc_); }
  std::vector<std::string> Calls() const { return win32::RecordedGdiCallTextsForTesting(dc_); }
  std::vector<DrawnText> Texts() const;
  // A rectangle filled in one colour ("#rrggbb"), as FillSolidRect and the frames' edges do.
  struct Paint {
    std::string colour;
    CRect rect;
  };
  std::vector<Paint> Paints() const;
  // The colours of the areas filled (both sides over one pixel), in order.
  std::vector<std::string> Fills() const;
  // The 3-D frames drawn, in order: "R" raised, "S" sunken ("RR": raised twice).
  std::string Frames() const;
  CRect Cell(int nRow, int nCol);
  CPoint CellCentre(int nRow, int nCol) { return Cell(nRow, nCol).CenterPoint(); }
  // The messages posted or sent to the host with that number.
  std::vector<win32::SpiedMessage> HostMessages(UINT message) const;
  static void PumpWithPreTranslate() { PumpWithPreTranslateForTesting(); }

  kit_testing::TestHost host_;
  CGridTorviList grid_;
  HDC dc_ = nullptr;
  NMLVCUSTOMDRAW draw_{};
  std::unique_ptr<win32::MessageSpyForTesting> spy_;

 private:
  LRESULT RunDraw(const std::function<void(LRESULT*)>& draw, int nRow, int nCol, DWORD stage, UINT itemState);
  int saved_sub_menu_ = 0;
  int saved_up_down_ = 0;
  int saved_language_ = 0;
};

// "#rrggbb" as the recording DC writes colours.
std::string Hex(COLORREF colour);

}  // namespace account_cells_testing

#endif  // TORVI_ACCOUNT_TESTS_ACCOUNT_CELLS_FIXTURE_H_
