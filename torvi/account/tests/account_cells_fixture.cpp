/*
 * Draws grid cells on a recording DC and turns the recorded GDI calls back into values a test can
 * compare: texts, filled areas and frame edges. A test first builds its grid under the host
 * window, then runs a trait's custom draw through one shared path that fills in the draw record as
 * a list would. The readers parse the DC's call texts and depend on their exact wording. The
 * recording grows until it is cleared, so a test that wants one cell's calls clears it before
 * drawing.
 */
#include "account_cells_fixture.h"

#include <cstdio>

#include "config_store/config_data.h"
#include "ui/grid/grid_column_trait.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_row_trait.h"
#include "win32/gdi_testing.h"

namespace account_cells_testing {

// The eight characters are '#', six digits and the terminator. RGB(248, 248, 248) gives "#f8f8f8".
std::string Hex(COLORREF colour) {
  char text[8];
  std::snprintf(text, sizeof(text), "#%02x%02x%02x", GetRValue(colour), GetGValue(colour), GetBValue(colour));
  return text;
}

// The host comes first because the spy needs its window handle. The preferences are read here,
// before a test body can change them.
void CellsTest::SetUp() {
  ASSERT_TRUE(host_.CreateHost(CSize(700, 480)));
  spy_ = std::make_unique<win32::MessageSpyForTesting>(host_.m_hWnd);
  CConfigData* preferences = CConfigData::GetInstance();
  saved_sub_menu_ = preferences->GetEnablePriceSubMenuPopup();
  saved_up_down_ = preferences->GetPriceUpOrDownColor();
  saved_language_ = preferences->GetLangue();
  dc_ = win32::CreateRecordingDCForTesting(700, 480);
}

void CellsTest::TearDown() {
  DeleteDC(dc_);
  CConfigData* preferences = CConfigData::GetInstance();
  preferences->SetEnablePriceSubMenuPopup(saved_sub_menu_);
  preferences->SetPriceUpOrDownColor(saved_up_down_);
  preferences->SetLangue(saved_language_);
  // The spy goes while the host window it watches still exists; the grid then goes before the
  // host, its parent.
  spy_.reset();
  if (grid_.GetSafeHwnd() != nullptr) grid_.DestroyWindow();
  host_.DestroyWindow();
  kit_testing::UiTest::TearDown();
}

void CellsTest::Build(CGridListCtrlEx& grid, int columns, int width, const std::vector<std::vector<CString>>& rows,
                      const std::vector<DWORD>& data, UINT id) {
  // A second call on the same grid keeps its window and columns and only appends rows.
  if (grid.GetSafeHwnd() == nullptr) {
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT, CRect(0, 0, 680, 460), &host_, id));
    grid.InsertHiddenLabelColumn();
    for (int i = 0; i < columns; ++i) {
      // The hidden label column already holds index 0, so the first text column gets 1 both as its
      // position and as its data index.
      const int nCol = grid.GetColumnCount();
      grid.InsertColumnTrait(nCol, u"", LVCFMT_LEFT, width, nCol, CGridColumnTraitText::CreateInstance());
    }
  }
  for (size_t r = 0; r < rows.size(); ++r) {
    const int nRow = grid.InsertItem(grid.GetItemCount(), u"");
    // Shifted by one for the hidden label column: rows[r][0] lands in column 1.
    for (size_t i = 0; i < rows[r].size(); ++i) grid.SetItemText(nRow, static_cast<int>(i) + 1, rows[r][i]);
    // `data` may be shorter than `rows`; the rows beyond it get no item data set.
    if (r < data.size()) grid.SetItemData(nRow, data[r]);
  }
}

LRESULT CellsTest::RunDraw(const std::function<void(LRESULT*)>& draw, int nRow, int nCol, DWORD stage, UINT itemState) {
  // Each draw starts from a cleared record, so colours or flags a trait set for one cell cannot
  // reach the next.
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
  // For a cell the list does not have, the rectangle keeps its zeros from the cleared record.
  if (grid_.GetCellRect(nRow, nCol, LVIR_BOUNDS, cell)) draw_.nmcd.rc = cell;
  draw_.clrText = RGB(0, 0, 0);
  draw_.clrTextBk = RGB(255, 255, 255);
  // A trait that does not touch the result is thus reported as asking for default drawing.
  LRESULT result = CDRF_DODEFAULT;
  draw(&result);
  return result;
}

LRESULT CellsTest::Draw(CGridColumnTrait& trait, int nRow, int nCol, DWORD stage, UINT itemState) {
  return RunDraw([&](LRESULT* result) { trait.OnCustomDraw(grid_, &draw_, result); }, nRow, nCol, stage, itemState);
}

LRESULT CellsTest::DrawRow(CGridRowTrait& trait, int nRow, int nCol, DWORD stage) {
  return RunDraw([&](LRESULT* result) { trait.OnCustomDraw(grid_, &draw_, result); }, nRow, nCol, stage, 0);
}

std::vector<DrawnText> CellsTest::Texts() const {
  std::vector<DrawnText> texts;
  for (const win32::GdiCallForTesting& call : win32::RecordedGdiCallsForTesting(dc_)) {
    if (call.call.rfind("DrawText(", 0) != 0) continue;
    // The text is what stands between the first quote and the next: quotes at 9 and 12 give the
    // two characters from 10.
    const size_t open = call.call.find('\'');
    const size_t close = call.call.find('\'', open + 1);
    texts.push_back({call.call.substr(open + 1, close - open - 1), call.call, call.font_height, call.font_weight,
                     call.font_face, call.text_color});
  }
  return texts;
}

// A fill's record carries no colour of its own, so the calls are replayed in order and each fill
// takes the background colour set last. White holds until the first SetBkColor.
std::vector<CellsTest::Paint> CellsTest::Paints() const {
  std::vector<Paint> paints;
  std::string colour = "#ffffff";
  for (const std::string& call : Calls()) {
    if (call.rfind("SetBkColor(", 0) == 0) {
      // "SetBkColor(" is 11 characters long, and the 7 after it are "#rrggbb".
      colour = call.substr(11, 7);
    } else if (call.rfind("ExtTextOut(", 0) == 0 && call.find("ETO_OPAQUE") != std::string::npos) {
      CRect rect;
      std::sscanf(call.c_str() + call.find('[') + 1, "%d,%d,%d,%d", &rect.left, &rect.top, &rect.right, &rect.bottom);
      paints.push_back({colour, rect});
    }
  }
  return paints;
}

std::vector<std::string> CellsTest::Fills() const {
  std::vector<std::string> fills;
  for (const Paint& paint : Paints()) {
    // Frame edges are one pixel thick and drop out here; Frames() reads exactly those instead.
    if (paint.rect.Width() > 1 && paint.rect.Height() > 1) fills.push_back(paint.colour);
  }
  return fills;
}

std::string CellsTest::Frames() const {
  std::string frames;
  int line = 0;
  for (const Paint& paint : Paints()) {
    if (paint.rect.Width() > 1 && paint.rect.Height() > 1) continue;
    // A frame is four thin fills and the first one's colour decides its kind. Eight thin fills
    // with "#f9f9e5" at positions 0 and 4 give "RR". Any other first colour shows as '?'.
    if (line++ % 4 == 0) frames += paint.colour == "#f9f9e5" ? 'R' : paint.colour == "#acacb9" ? 'S' : '?';
  }
  return frames;
}

CRect CellsTest::Cell(int nRow, int nCol) {
  CRect rect;
  grid_.GetCellRect(nRow, nCol, LVIR_BOUNDS, rect);
  return rect;
}

std::vector<win32::SpiedMessage> CellsTest::HostMessages(UINT message) const {
  std::vector<win32::SpiedMessage> found;
  for (const win32::SpiedMessage& spied : spy_->messages()) {
    if (spied.message == message) found.push_back(spied);
  }
  return found;
}

void PumpWithPreTranslateForTesting() {
  // Handling a message can post further ones, so the queue is worked through again to give those
  // the pre-translation too.
  for (int round = 0; round < 3; ++round) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // A message taken by pre-translation must not be dispatched as well, or a key that ends an
      // editor would also reach a window procedure.
      if (AfxPreTranslateMessage(&msg)) continue;
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    win32::PumpUntilIdleForTesting();
  }
}

}  // namespace account_cells_testing
