/*
 * Lets tests draw a single grid cell through a column trait and inspect the result. SetUp makes a
 * grid and a recording device context, Draw sends the trait a custom draw notification built by
 * hand, and Texts and Pixel read back what reached that context. Recorded calls are read from the
 * one context all draws of a test share.
 */
#include "drawn_cell_support.h"

#include "config_store/config_data.h"
#include "ui/grid/grid_column_trait.h"
#include "win32/code_page.h"
#include "win32/gdi_testing.h"

namespace grid_test {

void DrawnCellTest::SetUp() {
  GridTest::SetUp();
  CreateGrid(grid_);
  CConfigData* preferences = CConfigData::GetInstance();
  saved_sub_menu_ = preferences->GetEnablePriceSubMenuPopup();
  saved_up_down_ = preferences->GetPriceUpOrDownColor();
  dc_ = win32::CreateRecordingDCForTesting(640, 420);
}

void DrawnCellTest::TearDown() {
  DeleteDC(dc_);
  // The preferences are one shared object, so changes would otherwise leak into later tests.
  CConfigData* preferences = CConfigData::GetInstance();
  preferences->SetEnablePriceSubMenuPopup(saved_sub_menu_);
  preferences->SetPriceUpOrDownColor(saved_up_down_);
  GridTest::TearDown();
}

LRESULT DrawnCellTest::Draw(CGridColumnTrait& trait, int nRow, int nCol, DWORD stage, UINT itemState) {
  draw_ = NMLVCUSTOMDRAW{};
  draw_.nmcd.hdr.hwndFrom = grid_.m_hWnd;
  draw_.nmcd.hdr.code = NM_CUSTOMDRAW;
  draw_.nmcd.hdc = dc_;
  draw_.nmcd.dwDrawStage = stage;
  draw_.nmcd.dwItemSpec = static_cast<DWORD_PTR>(nRow);
  draw_.nmcd.uItemState = itemState;
  draw_.iSubItem = nCol;
  // As the list gives it: the cell's bounds.
  CRect cell;
  // If the cell has no bounds, the rectangle stays zero from the reset above.
  if (grid_.GetCellRect(nRow, nCol, LVIR_BOUNDS, cell)) draw_.nmcd.rc = cell;
  draw_.clrText = RGB(0, 0, 0);
  draw_.clrTextBk = RGB(255, 255, 255);
  LRESULT result = CDRF_DODEFAULT;
  trait.OnCustomDraw(grid_, &draw_, &result);
  return result;
}

std::vector<DrawnText> DrawnCellTest::Texts() const {
  std::vector<DrawnText> texts;
  for (const win32::GdiCallForTesting& call : win32::RecordedGdiCallsForTesting(dc_)) {
    // Searching backwards from position 0 matches only calls that begin with "DrawText(".
    if (call.call.rfind("DrawText(", 0) != 0) continue;
    const size_t open = call.call.find('\'');
    const size_t close = call.call.find('\'', open + 1);
    // Takes what stands between the first two quotes.
    texts.push_back(
        {call.call.substr(open + 1, close - open - 1), call.font_height, call.font_weight, call.text_color, call.call});
  }
  return texts;
}

COLORREF DrawnCellTest::Pixel(int x, int y) const { return win32::GetSurfacePixelForTesting(dc_, x, y); }

CRect DrawnCellTest::Cell(int nRow, int nCol) {
  CRect rect;
  grid_.GetCellRect(nRow, nCol, LVIR_BOUNDS, rect);
  return rect;
}

}  // namespace grid_test
