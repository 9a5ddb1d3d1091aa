/*
 * Draws, measures and sorts text cells of a grid column. Before a cell is painted, the trait saves
 * the colours and substitutes its own colours and font; after painting it restores them, which
 * works because the first stage asks for the second. Sorting compares either leading integers or
 * raw text, depending on a flag. The edit rectangle is derived from the cell's label area and the
 * height of the cell font.
 */
#include "ui/grid/grid_column_trait_text.h"

#include <cwchar>
#include <limits>

#include "config_store/config_data.h"
#include "grid/trait_colors.h"
#include "mfc/afxwin.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "win32/listview.h"
#include "win32/system_metrics.h"

namespace {

// CDRF_NEWFONT makes the list view use the changed font or colours; CDRF_NOTIFYPOSTPAINT requests
// the later stage that undoes them.
constexpr LRESULT kNewFontAndPostPaint = CDRF_NEWFONT | CDRF_NOTIFYPOSTPAINT;

// Leading blanks and a sign, then digits up to the first other character; 0 without digits.
// Past the range of the type the value stays at its largest.
long long LeadingInteger(LPCWSTR text) {
  if (text == nullptr) return 0;
  while (*text == u' ' || *text == u'\t') ++text;
  bool negative = false;
  if (*text == u'+' || *text == u'-') negative = *text++ == u'-';
  constexpr long long kLargest = std::numeric_limits<long long>::max();
  long long value = 0;
  for (; *text >= u'0' && *text <= u'9'; ++text) {
    const int digit = *text - u'0';
    // Tests before multiplying, so the arithmetic cannot overflow. At 922337203685477580 a next
    // digit of 7 gives exactly the largest value, while 8 stops there; further digits leave it
    // unchanged.
    value = value > (kLargest - digit) / 10 ? kLargest : value * 10 + digit;
  }
  // Since the value never exceeds the largest positive number, its negation always fits. For
  // example, "-42kg" gives -42.
  return negative ? -value : value;
}

// Compares code unit by code unit with no locale or case rules: "B" sorts before "a", and "10"
// before "9". Null counts as empty, and a prefix sorts before the longer text.
int CompareCodeUnits(LPCWSTR left, LPCWSTR right) {
  const char16_t* l = left != nullptr ? left : u"";
  const char16_t* r = right != nullptr ? right : u"";
  for (; *l != u'\0' && *l == *r; ++l, ++r) {
  }
  if (*l == *r) return 0;
  return static_cast<unsigned>(*l) < static_cast<unsigned>(*r) ? -1 : 1;
}

}  // namespace

// Leaves out cellFont_ and oldFont, which belong to a paint in progress. The destructor deletes
// cellFont_, so a shared handle would be deleted twice.
CGridColumnTraitText::CGridColumnTraitText(const CGridColumnTraitText& other)
    : CGridColumnTrait(other),
      font(other.font),
      fontSet(other.fontSet),
      savedTextColor(other.savedTextColor),
      savedBackColor(other.savedBackColor),
      textColor(other.textColor),
      backColor(other.backColor),
      sortAsNumber(other.sortAsNumber) {}

// Copies the same members as the copy constructor; this object keeps its own font handle and stays
// responsible for deleting it.
CGridColumnTraitText& CGridColumnTraitText::operator=(const CGridColumnTraitText& other) {
  if (this == &other) return *this;
  CGridColumnTrait::operator=(other);
  font = other.font;
  fontSet = other.fontSet;
  savedTextColor = other.savedTextColor;
  savedBackColor = other.savedBackColor;
  textColor = other.textColor;
  backColor = other.backColor;
  sortAsNumber = other.sortAsNumber;
  return *this;
}

CGridColumnTraitText::~CGridColumnTraitText() {
  if (cellFont_ != nullptr) DeleteObject(cellFont_);
}

void CGridColumnTraitText::SetFont(const LOGFONTW* pLogFont) {
  if (pLogFont == nullptr) return;
  font = *pLogFont;
  fontSet = 1;
}

void CGridColumnTraitText::SetRowColor(COLORREF text, COLORREF back) {
  textColor = text;
  backColor = back;
}

bool CGridColumnTraitText::UpdateTextColor(COLORREF& color) { return grid_traits::GiveColor(textColor, color); }

bool CGridColumnTraitText::UpdateBackColor(COLORREF& color) { return grid_traits::GiveColor(backColor, color); }

bool CGridColumnTraitText::UpdateFont(CGridListCtrlEx& /*owner*/, int /*nRow*/, int /*nCol*/, LOGFONTW& logfont) {
  if (!fontSet) return false;
  logfont = font;
  // Scales the copy, not the stored font, so repeated paints do not compound: a height of -12 with
  // an increment of 2 is -24 each time.
  logfont.lfHeight = static_cast<LONG>(logfont.lfHeight * CConfigData::GetInstance()->GetFontIncrement());
  return true;
}

void CGridColumnTraitText::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  const int nRow = static_cast<int>(pLVCD->nmcd.dwItemSpec);
  const int nCol = pLVCD->iSubItem;
  switch (pLVCD->nmcd.dwDrawStage) {
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
      // Saved before any change below, for the post-paint stage to put back.
      savedTextColor = pLVCD->clrText;
      savedBackColor = pLVCD->clrTextBk;
      if (UpdateTextColor(pLVCD->clrText)) *pResult |= kNewFontAndPostPaint;
      if (UpdateBackColor(pLVCD->clrTextBk)) *pResult |= kNewFontAndPostPaint;
      // The owner is asked last, so its colours for a single cell can replace those of the column.
      if (owner.OnDisplayCellColor(nRow, nCol, pLVCD->clrText, pLVCD->clrTextBk)) {
        *pResult |= kNewFontAndPostPaint;
      }
      LOGFONTW logfont{};
      if (UpdateFont(owner, nRow, nCol, logfont)) {
        // Frees a font left from an earlier cell whose post-paint stage did not run.
        if (cellFont_ != nullptr) DeleteObject(cellFont_);
        cellFont_ = CreateFontIndirectW(&logfont);
        CDC* pDC = CDC::FromHandle(pLVCD->nmcd.hdc);
        oldFont = pDC->SelectObject(CFont::FromHandle(cellFont_));
        *pResult |= kNewFontAndPostPaint;
      }
      break;
    }
    case CDDS_ITEMPOSTPAINT | CDDS_SUBITEM: {
      // Set only if a font was selected. The old font goes back into the device context first,
      // because a GDI font must not be deleted while it is selected.
      if (oldFont != nullptr) {
        CDC::FromHandle(pLVCD->nmcd.hdc)->SelectObject(oldFont);
        oldFont = nullptr;
        DeleteObject(cellFont_);
        cellFont_ = nullptr;
      }
      pLVCD->clrText = savedTextColor;
      pLVCD->clrTextBk = savedBackColor;
      *pResult |= CDRF_NEWFONT;
      break;
    }
    default:
      break;
  }
}

int CGridColumnTraitText::GetCellFontHeight(CGridListCtrlEx& owner) {
  // Letters with descenders plus a CJK character make the measured line cover tall and low glyphs
  // alike.
  const CString measuring(u"yjp\u82a9");
  CClientDC dc(&owner);
  CFont* previous = dc.SelectObject(owner.GetCellFont());
  CRect rect;
  dc.DrawText(measuring, &rect, DT_CALCRECT | DT_SINGLELINE);
  dc.SelectObject(previous);
  return rect.Height();
}

// Without visual styles a low cell grows by one edge above and below: with a font height of 16 and
// an edge of 2, a cell of 18 is below 20 and becomes 22. Grid lines take one border off the bottom
// when there is room, and a cell image moves the left side in by one border.
CRect CGridColumnTraitText::GetCellEditRect(CGridListCtrlEx& owner, int nRow, int nCol) {
  CRect rect;
  owner.GetCellRect(nRow, nCol, LVIR_LABEL, rect);
  const int height = GetCellFontHeight(owner);
  const int edge = GetSystemMetrics(SM_CXEDGE);
  const int border = GetSystemMetrics(SM_CXBORDER);
  if (!owner.UsingVisualStyle() && rect.Height() < height + 2 * edge) {
    rect.top -= edge;
    rect.bottom += edge;
  }
  if ((owner.GetExtendedStyle() & LVS_EX_GRIDLINES) && rect.Height() > 2 * edge + border + height) {
    rect.bottom -= border;
  }
  if ((owner.GetExtendedStyle() & LVS_EX_SUBITEMIMAGES) && owner.GetImageList(LVSIL_SMALL) != nullptr &&
      owner.GetCellImage(nRow, nCol) >= 0) {
    rect.left += border;
  }
  return rect;
}

// Returns negative, zero or positive for the wanted direction. Ascending, "9" against "10" gives
// -1 as numbers but 1 as text. Descending negates the numeric result or swaps the two texts.
int CGridColumnTraitText::OnSortRows(LPCWSTR pszLeftValue, LPCWSTR pszRightValue, BOOL bAscending) {
  if (sortAsNumber) {
    const long long left = LeadingInteger(pszLeftValue);
    const long long right = LeadingInteger(pszRightValue);
    const int order = left < right ? -1 : (left > right ? 1 : 0);
    return bAscending ? order : -order;
  }
  return bAscending ? CompareCodeUnits(pszLeftValue, pszRightValue) : CompareCodeUnits(pszRightValue, pszLeftValue);
}
