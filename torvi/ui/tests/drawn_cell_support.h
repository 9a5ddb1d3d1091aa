// What the tests of drawn cells share: a cell drawn through its trait on a recording DC, at
// the stage given, and readers of what the drawing left (texts with their fonts, pixels).

#ifndef TORVI_UI_TESTS_DRAWN_CELL_SUPPORT_H_
#define TORVI_UI_TESTS_DRAWN_CELL_SUPPORT_H_

#include <string>
#include <vector>

#include "grid_test_support.h"
#include "win32/custom_draw.h"
#include "win32/recording_dc.h"

class CGridColumnTrait;

namespace grid_test {

inline constexpr DWORD kPrePaint = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
inline constexpr DWORD kPostPaint = CDDS_ITEMPOSTPAINT | CDDS_SUBITEM;

// One text the drawing put down, with the font it was drawn in.
struct DrawnText {
  std::string text;
  LONG font_height;
  LONG font_weight;
  COLORREF color;
  std::string call;
};

class DrawnCellTest : public GridTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the trait's custom draw for the cell at `stage`; answers the result. `draw`
  // starts with the list's colours (black on white) and keeps what the trait set.
  LRESULT Draw(CGridColumnTrait& trait, int nRow, int nCol, DWORD stage, UINT itemState = 0);
  std::vector<DrawnText> Texts() const;
  COLORREF Pixel(int x, int y) const;
  CRect Cell(int nRow, int nCol);

  CGridListCtrlEx grid_;
  HDC dc_ = nullptr;
  NMLVCUSTOMDRAW draw_{};

 private:
  int saved_sub_menu_ = 0;
  int saved_up_down_ = 0;
};

}  // namespace grid_test

#endif  // TORVI_UI_TESTS_DRAWN_CELL_SUPPORT_H_
