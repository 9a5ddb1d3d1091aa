/*
 * Paints the cells of a tree list whose items carry a pointer to CompanyPositionTotals in their
 * item data. DrawItemText is the way in: it sends the two ratio columns to DrawRatio, which paints
 * a two-part long and short bar, and picks a text colour for the other columns before the base
 * class draws them. Text colour, background mode and font are put back after use, because the
 * device context goes on to serve other cells.
 */
#include "monitor/company_position_tree.h"

#include "mfc/dc.h"
#include "mfc/gdi_objects.h"
#include "win32/gdi.h"

IMPLEMENT_DYNCREATE(CCompanyPositionTree, CTreeListCtrl)

namespace {

// A bar part shows its percentage only above this share.
constexpr double kTextShare = 0.2;
// Added on the left and on the right, so the bar ends up 4 units wider than its cell.
constexpr int kBarOverhang = 2;

}  // namespace

void CompanyPositionTotals::Add(const CompanyPositionTotals& other) {
  prevNet += other.prevNet;
  prevLong += other.prevLong;
  prevShort += other.prevShort;
  totalLong += other.totalLong;
  totalShort += other.totalShort;
  longQty += other.longQty;
  shortQty += other.shortQty;
}

CCompanyPositionTree::CCompanyPositionTree() = default;

CCompanyPositionTree::~CCompanyPositionTree() = default;

// The item data is cast without a type check, so whatever fills the tree must store a pointer to
// totals there, or zero for none.
const CompanyPositionTotals* CCompanyPositionTree::TotalsOf(CTreeListItem* item) const {
  if (item == nullptr) return nullptr;
  return reinterpret_cast<const CompanyPositionTotals*>(GetItemData(item));
}

// Splits the bar at the long share: 30 long and 10 short give 0.75, so a cell 96 wide, 100 after
// widening, gets 75 of long bar and 25 of short, marked 75.0% and 25.0%. The quantities are added
// as doubles, so two large ints cannot overflow.
void CCompanyPositionTree::DrawRatio(CDC* pDC, CRect area, int longQty, int shortQty) {
  // Nothing to weigh: no bar (and no division by zero).
  const double sum = static_cast<double>(longQty) + static_cast<double>(shortQty);
  if (sum <= 0) return;
  const double share = static_cast<double>(longQty) / sum;
  area.InflateRect(kBarOverhang, 0);
  const int split = area.left + static_cast<int>(share * area.Width());
  const COLORREF oldText = pDC->SetTextColor(RGB(255, 255, 255));
  const int oldMode = pDC->SetBkMode(TRANSPARENT);
  CString text;
  if (longQty > 0) {
    const CRect part(area.left, area.top, split, area.bottom);
    pDC->FillSolidRect(&part, kLongBar);
    // With 1 long against 9 short the share is 0.1: the long part is still filled but carries no
    // text. Exactly 0.2 gets none either.
    if (share > kTextShare) {
      text.Format(u"%.01f%%", 100.0 * share);
      CRect room = part;
      pDC->DrawText(text, &room, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
  }
  if (shortQty > 0) {
    const CRect part(split, area.top, area.right, area.bottom);
    pDC->FillSolidRect(&part, kShortBar);
    if (1.0 - share > kTextShare) {
      text.Format(u"%.01f%%", 100.0 - 100.0 * share);
      CRect room = part;
      pDC->DrawText(text, &room, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
  }
  pDC->SetBkMode(oldMode);
  pDC->SetTextColor(oldText);
}

void CCompanyPositionTree::DrawItemText(CDC* pDC, CRect rcItem, CRect rcText, CTreeListItem* pItem, int nCol) {
  if (pDC == nullptr || pItem == nullptr) return;
  if (nCol == kTodayRatioColumn || nCol == kTotalRatioColumn) {
    const CompanyPositionTotals* totals = TotalsOf(pItem);
    if (totals == nullptr) return;
    if (nCol == kTodayRatioColumn) {
      DrawRatio(pDC, rcItem, totals->longQty, totals->shortQty);
    } else {
      DrawRatio(pDC, rcItem, totals->totalLong, totals->totalShort);
    }
    // The bar is the whole content of a ratio cell, so the base class must not draw its text over
    // it.
    return;
  }
  const COLORREF oldText = pDC->GetTextColor();
  const CompanyPositionTotals* totals = TotalsOf(pItem);
  // Only an unselected row without children is tinted; other rows keep the colour the context came
  // with.
  if (!pItem->GetSelected() && pItem->GetChild() == nullptr && totals != nullptr) {
    switch (nCol) {
      case kCategoryColumn:
      case kPrevLongColumn:
      case kLongColumn:
      case kTotalLongColumn:
        pDC->SetTextColor(kLongText);
        break;
      case kPrevShortColumn:
      case kShortColumn:
      case kTotalShortColumn:
        pDC->SetTextColor(kShortText);
        break;
      case kPrevNetColumn:
        // A previous net of zero takes the long colour, while the net column below leaves equal
        // sides untinted.
        pDC->SetTextColor(totals->prevNet < 0 ? kShortText : kLongText);
        break;
      case kNetColumn:
        if (totals->totalLong > totals->totalShort) pDC->SetTextColor(kLongText);
        if (totals->totalLong < totals->totalShort) pDC->SetTextColor(kShortText);
        break;
      default:
        break;
    }
  }
  // A market row hangs from the hidden root and reads in bold.
  const bool market = nCol == kCategoryColumn && pItem->GetParent() == GetRootItem();
  // The old font is known only for a market row, so the restore after drawing depends on the same
  // flag.
  CFont* oldFont = market ? pDC->SelectObject(m_BoldFont.Get(*pDC)) : nullptr;
  CTreeListCtrl::DrawItemText(pDC, rcItem, rcText, pItem, nCol);
  if (market) pDC->SelectObject(oldFont);
  pDC->SetTextColor(oldText);
}
