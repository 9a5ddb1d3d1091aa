#include "ui/grid/traits/grid_column_trait_fractional.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

#include "grid/traits/trait_drawing.h"
#include "ui/grid/grid_drawn_cell_text.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/grid/traits/price_text_drawing.h"

namespace {

// The column's font and its small one at eight tenths of its height, made once for a font.
struct FractionFonts {
  LOGFONTW key{};
  CFont big;
  CFont small;
};

// What every fraction cell drawn on one thread shares: the fonts of the last few fonts the
// cells were drawn in, and the memory DC their texts are measured in. Cells are drawn on
// their window's thread, so each thread keeps its own; a thread's goes when it ends.
class FractionDrawing {
 public:
  static constexpr std::size_t kFonts = 8;

  // The fonts for `logfont`: a font seen before gets the same ones, any other new ones.
  FractionFonts& FontsFor(const LOGFONTW& logfont) {
    const LOGFONTW key = KeyOf(logfont);
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
      if (std::memcmp(&fonts_[i]->key, &key, sizeof(key)) != 0) continue;
      // The most recent first, so that a pane's one font is found at once.
      const auto found = fonts_.begin() + static_cast<std::ptrdiff_t>(i);
      std::rotate(fonts_.begin(), found, found + 1);
      return *fonts_.front();
    }
    if (fonts_.size() == kFonts) fonts_.pop_back();
    auto fonts = std::make_unique<FractionFonts>();
    fonts->key = key;
    fonts->big.CreateFontIndirect(&logfont);
    LOGFONTW small = logfont;
    small.lfHeight = static_cast<LONG>(small.lfHeight * 0.8);
    fonts->small.CreateFontIndirect(&small);
    fonts_.insert(fonts_.begin(), std::move(fonts));
    return *fonts_.front();
  }

  CDC& Measure() {
    if (measure_.GetSafeHdc() == nullptr) measure_.CreateCompatibleDC(nullptr);
    return measure_;
  }

 private:
  // The font with whatever follows the face name's end cleared, so that equal fonts compare
  // equal byte for byte.
  static LOGFONTW KeyOf(const LOGFONTW& logfont) {
    LOGFONTW key = logfont;
    WCHAR* const end = std::find(key.lfFaceName, key.lfFaceName + LF_FACESIZE, u'\0');
    std::fill(end, key.lfFaceName + LF_FACESIZE, u'\0');
    return key;
  }

  std::vector<std::unique_ptr<FractionFonts>> fonts_;
  CDC measure_;
};

FractionDrawing& ThisThreadsDrawing() {
  thread_local FractionDrawing drawing;
  return drawing;
}

}  // namespace

bool CGridColumnTraitFractional::UpdateTextColor(int /*nRow*/, COLORREF& color) { return UpdateTextColor(color); }

void CGridColumnTraitFractional::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (!grid_traits::IsItemPrePaint(pLVCD)) return;
  const int nRow = grid_traits::RowOf(pLVCD);
  const int nCol = pLVCD->iSubItem;
  // The list gives the cell's bounds with its custom draw, as GetCellRect answers them.
  CRect rect(pLVCD->nmcd.rc);
  COLORREF text = static_cast<COLORREF>(-1);
  COLORREF back = static_cast<COLORREF>(-1);
  owner.OnDisplayRowColor(nRow, text, back);
  UpdateTextColor(nRow, text);
  if (text == static_cast<COLORREF>(-1)) text = grid_traits::ListTextColor(pLVCD);
  LOGFONTW logfont{};
  if (UpdateFont(owner, nRow, nCol, logfont)) {
    FractionDrawing& drawing = ThisThreadsDrawing();
    FractionFonts& fonts = drawing.FontsFor(logfont);
    const int format = DrawnColumnFormat(owner, nCol);
    UINT alignment = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
    if (format & HDF_CENTER) {
      alignment = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    } else if (format & HDF_RIGHT) {
      alignment = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
    }
    CDC& dc = *grid_traits::DcOf(pLVCD);
    // Without alternating row colours the grid gives no background: the list's own.
    dc.FillSolidRect(&rect, back != static_cast<COLORREF>(-1) ? back : DrawnBkColor(owner));
    rect.left += DrawnSpaceWidth(owner, dc);
    grid_traits::DrawFractionTextMeasured(drawing.Measure(), &dc, rect, DrawnCellText(owner, nRow, nCol), &fonts.big,
                                          &fonts.small, static_cast<COLORREF>(-1), text, alignment);
  }
  *pResult = CDRF_SKIPDEFAULT;
}
