/*
 * Colours order cells by a status. The order number cell gets its text and background from a row
 * colour strategy that asks the pane's callbacks, while the two badge cells paint themselves
 * through DrawBadge and skip the default drawing. One badge takes its status from a callback, the
 * other from the row's item data. The all-ones colour serves throughout as "no colour given".
 */
#include "ui/grid/traits/grid_column_trait_order_cells.h"

#include <iterator>

#include <boost/make_shared.hpp>

#include "grid/traits/trait_drawing.h"
#include "ui/grid/grid_list_ctrl_ex.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
// RGB() leaves the high byte zero, so this value can't clash with a real colour.
constexpr COLORREF kNoFill = static_cast<COLORREF>(-1);

// Statuses 1 and 3 share a colour and 4 has its own; any other value, 0 included, gets the last
// one.
COLORREF FilledBack(int status) {
  if (status == 1 || status == 3) return RGB(75, 0, 130);
  if (status == 4) return RGB(14, 89, 117);
  return RGB(0, 0, 139);
}

struct StatusBadge {
  COLORREF fill;
  bool whiteText;
};

StatusBadge StatusBadgeOf(DWORD_PTR code) {
  static const StatusBadge kBadges[] = {
      {RGB(255, 0, 0), true},     {RGB(153, 153, 153), false}, {RGB(255, 215, 0), false}, {RGB(204, 153, 255), false},
      {RGB(255, 104, 32), false}, {RGB(155, 202, 60), false},  {RGB(49, 64, 17), true},   {RGB(255, 255, 0), false},
  };
  // Codes 0 to 7 have a badge. The code is unsigned, so a negative number stored as item data
  // turns into a huge one and also ends here, without a fill.
  if (code >= std::size(kBadges)) return {kNoFill, false};
  return kBadges[code];
}

// The badge of a cell: the fill (none for -1), the text centred in the badge font and
// `textColor` (-1: the list's), then `frames` raised 3D frames.
void DrawBadge(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, CFont* font, COLORREF fill, COLORREF textColor,
               int frames) {
  // A missing text colour is replaced by the list's before the call, while a missing fill is
  // passed on as it is.
  grid_traits::DrawFilledCell(owner, pLVCD, font, fill,
                              textColor != kNoFill ? textColor : grid_traits::ListTextColor(pLVCD), false, frames);
}

}  // namespace

// Without a strategy, or at a draw stage other than the item's pre-paint, both colours keep the
// caller's values.
void ApplyRowColorStrategy(CGridColumnRowColorStrategy* strategy, CGridListCtrlEx& owner, const NMLVCUSTOMDRAW* pLVCD,
                           COLORREF& text, COLORREF& back) {
  if (strategy == nullptr || !grid_traits::IsItemPrePaint(pLVCD)) return;
  strategy->ApplyRowColor(owner, grid_traits::RowOf(pLVCD), pLVCD->iSubItem, text, back);
}

// --- CGridColumnTraitOrderNoCell --------------------------------------------------------

void CGridColumnTraitOrderNoCell::CGridColumnRowColorStrategyOrderNo::ApplyRowColor(CGridListCtrlEx& /*owner*/,
                                                                                    int nRow, int /*nCol*/,
                                                                                    COLORREF& text, COLORREF& back) {
  // Without a status callback each row counts as status 0: black text on the plain background.
  const int status = m_Status != nullptr ? m_Status(nRow, m_pOwner) : 0;
  if (status == 1) {
    text = grid_traits::kWhite;
    back = RGB(255, 85, 115);
    // The colour callback is asked for status 1 only and replaces the default background; the text
    // stays white.
    if (m_Color != nullptr) {
      const auto [red, green, blue] = m_Color(nRow, m_pOwner);
      // Each part is cut to a byte, so 300 would come out as 44.
      back = RGB(static_cast<BYTE>(red), static_cast<BYTE>(green), static_cast<BYTE>(blue));
    }
    return;
  }
  text = kBlack;
  back = status == 99 ? RGB(205, 152, 225) : RGB(190, 190, 224);
}

// The strategy takes the owner between the two callbacks, unlike this constructor. The pointer is
// handed back to them as given.
CGridColumnTraitOrderNoCell::CGridColumnTraitOrderNoCell(void* owner, StatusCallback status, ColorCallback color)
    : CGridColumnTraitStrategyRowColor<CGridColumnTrait3DCell>(
          boost::make_shared<CGridColumnRowColorStrategyOrderNo>(status, owner, color)) {}

bool CGridColumnTraitOrderNoCell::UpdateFont(CGridListCtrlEx& owner, int /*nRow*/, int /*nCol*/, LOGFONTW& logfont) {
  grid_traits::HeavySymbolFont(owner, logfont);
  return true;
}

// --- The badges -------------------------------------------------------------------------

void CGridColumnTraitFilledCell::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (!grid_traits::IsItemPrePaint(pLVCD)) return;
  CFont* font = m_Font.Get(*grid_traits::DcOf(pLVCD));
  const int nRow = grid_traits::RowOf(pLVCD);
  // The callback is asked only if an owner was given too; otherwise the status is 0.
  const int status = m_Status != nullptr && m_pOwner != nullptr ? m_Status(nRow, m_pOwner) : 0;
  DrawBadge(owner, pLVCD, font, FilledBack(status), grid_traits::kWhite, 2);
  *pResult = CDRF_SKIPDEFAULT;
}

void CGridColumnTraitStatusSel::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (!grid_traits::IsItemPrePaint(pLVCD)) return;
  CFont* font = m_Font.Get(*grid_traits::DcOf(pLVCD));
  // The row's item data is read as the status code, so a list using this trait must keep the code
  // there. Code 2 gives a gold fill with the list's own text colour and one frame.
  const StatusBadge badge = StatusBadgeOf(owner.GetItemData(grid_traits::RowOf(pLVCD)));
  DrawBadge(owner, pLVCD, font, badge.fill, badge.whiteText ? grid_traits::kWhite : kNoFill, 1);
  *pResult = CDRF_SKIPDEFAULT;
}
