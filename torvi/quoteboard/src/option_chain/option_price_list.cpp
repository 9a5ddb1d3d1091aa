/*
 * Keeps an option grid's columns wide enough for the texts on screen and feeds its grouped header.
 * FitColumns has FitHeadingText choose between a heading and a sample quote, then FitColumnWidths
 * measures the rows in view and WidenToGroupCaptions makes room for the group captions. The
 * per-column arrays m_nHeadingWidth, m_nWidestText and m_nAppliedWidth carry the results from one
 * fit to the next, so an ordinary fit widens columns and does not shrink them; ResetFittedWidths
 * starts them over. Columns go in through AddGroupColumn, which registers them with the header
 * before the list.
 */
#include "quoteboard/option_price_list.h"

#include <algorithm>
#include <vector>

#include "config_store/config_data.h"
#include "mfc/dc.h"
#include "module/quoteboard_module.h"
#include "quoteboard/option_price.h"
#include "ui/grid/grid_column_trait.h"
#include "win32/code_page.h"
#include "win32/header_control.h"
#include "win32/listview.h"

BEGIN_MESSAGE_MAP(COptionPriceList, CGridListCtrlEx)
  ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

namespace {

constexpr UINT kListGroupTitles[] = {6121, 6122, 6123};
constexpr UINT kListHeadingsText = 6073;
constexpr UINT kListGreekHeadingsText = 6806;
constexpr int kListSampledColumns = 31;

CString ListWide(const std::string& text) { return CString(win32::MultiByteToWide(text, CP_THREAD_ACP).c_str()); }

// The "|"-separated parts of a text up to the first empty one.
std::vector<CString> HeadingParts(const CString& text) {
  std::vector<CString> parts;
  const std::u16string all(text.GetString());
  std::size_t start = 0;
  // The bound includes all.size(), where substr still gives an empty text: "A|" leaves start at 2,
  // the part is empty and the loop ends with A alone. "A|B||C" gives A and B.
  while (start <= all.size()) {
    const std::size_t bar = all.find(u'|', start);
    const std::u16string part = all.substr(start, bar == std::u16string::npos ? std::u16string::npos : bar - start);
    if (part.empty()) break;
    parts.emplace_back(part.c_str());
    if (bar == std::u16string::npos) break;
    start = bar + 1;
  }
  return parts;
}

// The sample text of a column from the underlying's record.
CString UnderlyingSample(const UnderlyingOptionPrice& underlying, int column) {
  // The case numbers are column numbers counted from 1. A column without a case gets an empty
  // sample, so in FitHeadingText its heading competes with nothing but the padding.
  switch (column) {
    case 2:
      return ListWide(underlying.GetOpenInterestText());
    case 7:
      return ListWide(underlying.GetVolumeText());
    case 8:
      return ListWide(underlying.GetLowText());
    case 9:
      return ListWide(underlying.GetHighText());
    case 10:
      return ListWide(underlying.GetPrevCloseText());
    case 11:
      return underlying.GetLastTextWide();
    case 12:
      return ListWide(underlying.GetBidQtyText());
    case 13:
      return ListWide(underlying.GetBidText());
    case 14:
      return ListWide(underlying.GetAskText());
    case 15:
      return ListWide(underlying.GetAskQtyText());
    // A symbol with a path in front shows its last part: "X\Y" samples as "Y".
    case 16: {
      const std::string& symbol = underlying.GetSymbol();
      const std::size_t slash = symbol.rfind('\\');
      return ListWide(slash == std::string::npos ? symbol : symbol.substr(slash + 1));
    }
    default:
      return CString();
  }
}

}  // namespace

// CreatePointFont counts in tenths of a point, so 85 is 8.5 points.
COptionPriceList::COptionPriceList() { m_MeasureFont.CreatePointFont(85, u"Arial"); }

COptionPriceList::~COptionPriceList() = default;

// Runs from both PreSubclassWindow and OnCreate. The test of m_Header makes the later call do
// nothing once the header is attached, since one MFC window object cannot subclass twice.
void COptionPriceList::AttachHeader() {
  const HWND header = ListView_GetHeader(m_hWnd);
  if (header != nullptr && m_Header.GetSafeHwnd() == nullptr) m_Header.SubclassWindow(header);
}

void COptionPriceList::PreSubclassWindow() {
  AttachHeader();
  CGridListCtrlEx::PreSubclassWindow();
  // Cleared after the base call, so the style is off whatever that call set. A group spans the
  // columns from first to last, and dragged headings would no longer lie side by side under their
  // caption.
  SetExtendedStyle(GetExtendedStyle() & ~LVS_EX_HEADERDRAGDROP);
}

int COptionPriceList::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  // The plain list's creation comes before AttachHeader asks for the header, and the header is
  // attached before the grid's own setup runs.
  if (CListCtrl::OnCreate(lpCreateStruct) == -1) return -1;
  AttachHeader();
  const int result = CGridListCtrlEx::OnCreate(lpCreateStruct);
  SetExtendedStyle(GetExtendedStyle() & ~LVS_EX_HEADERDRAGDROP);
  return result;
}

// Returns the number of groups after the addition, not the id of the new one.
int COptionPriceList::AddColumnGroup(int group, const CString& title) {
  m_Header.AddGroup(group, title);
  return m_Header.GetGroupCount();
}

// Takes over the trait in both outcomes: it goes to InsertColumnTrait, or is deleted here when the
// header refuses the column. A refused number is given back, so numbering has no gap: with
// m_nColumns at 4, a refusal returns -1 and the next attempt is column 5 again.
int COptionPriceList::AddGroupColumn(int group, const CString& heading, int format, int width,
                                     CGridColumnTrait* trait) {
  const int column = ++m_nColumns;
  if (!m_Header.AddGroupColumn(group, column)) {
    --m_nColumns;
    delete trait;
    return -1;
  }
  return InsertColumnTrait(column, heading, format, width, column - 1, trait);
}

// Needed before columns can shrink under ordinary fits, because the stored widths otherwise hold
// them at the widest text seen so far.
void COptionPriceList::ResetFittedWidths() {
  std::fill(std::begin(m_nHeadingWidth), std::end(m_nHeadingWidth), 0);
  std::fill(std::begin(m_nAppliedWidth), std::end(m_nAppliedWidth), 0);
  std::fill(std::begin(m_nWidestText), std::end(m_nWidestText), 0);
  ClearMaxColsWidth();
}

int COptionPriceList::GetAppliedWidth(int column) const {
  return column >= 0 && column < kMaxColumns ? m_nAppliedWidth[column] : 0;
}

void COptionPriceList::ReloadHeadings() {
  // Index 0 stays blank so that text n belongs to column n: parts A and B land at 1 and 2. The
  // assign also drops the earlier texts, so a second load does not append to the first.
  m_Header.m_vecItemTexts.assign(1, CString());
  for (int group = 0; group < 3; ++group)
    m_Header.SetGroupText(group, quoteboard::LoadQuoteBoardString(kListGroupTitles[group]));
  const UINT headings = m_Header.GetGroupFlag() != 0 ? kListGreekHeadingsText : kListHeadingsText;
  for (const CString& part : HeadingParts(quoteboard::LoadQuoteBoardString(headings)))
    m_Header.m_vecItemTexts.push_back(part);
}

// Sets the wider of heading and sample as the list's heading, because LVSCW_AUTOSIZE_USEHEADER
// later sizes the column by that text. A heading of 40 pixels counts as 45; against a padded
// sample of 52 the sample is set and 52 stored. A later sample of 48 then returns early, since the
// stored width only grows here.
void COptionPriceList::FitHeadingText(CDC& dc, int column, const CString& sample) {
  if (column < 0 || column >= kMaxColumns) return;
  const CString padded = sample + u"   ";
  const CString heading =
      column < static_cast<int>(m_Header.m_vecItemTexts.size()) ? m_Header.m_vecItemTexts[column] : CString();
  // The two texts are measured in different fonts: the heading in m_MeasureFont, the sample in the
  // header's own font if it has one.
  CFont* old = dc.SelectObject(&m_MeasureFont);
  const int heading_width = dc.GetTextExtent(heading).cx + 5;
  if (CFont* font = m_Header.GetHeaderFont()) dc.SelectObject(font);
  const int sample_width = dc.GetTextExtent(padded).cx;
  dc.SelectObject(old);
  const bool take_heading = sample_width < heading_width;
  const int width = take_heading ? heading_width : sample_width;
  if (m_nHeadingWidth[column] >= width) return;
  m_nHeadingWidth[column] = width;
  CString text = take_heading ? heading : padded;
  if (text.GetLength() > 259) text = text.Left(259);
  SetColumnHeading(column, text);
}

void COptionPriceList::FitColumns(BOOL force) {
  // Drawing is turned back on even when fitting is switched off, so a caller that stopped it
  // before an update still gets the list painted.
  if (!force && !CConfigData::GetInstance()->IsFitCol()) {
    SetRedraw(TRUE);
    Invalidate();
    return;
  }
  {
    // The enclosing block releases this DC before FitColumnWidths opens its own.
    CClientDC dc(this);
    if (m_Header.m_pUnderlying) {
      for (int column = 1; column <= kListSampledColumns; ++column)
        FitHeadingText(dc, column, UnderlyingSample(*m_Header.m_pUnderlying, column));
    } else {
      ReloadHeadings();
      for (int column = 1; column <= kListSampledColumns; ++column) FitHeadingText(dc, column, CString());
    }
  }
  FitColumnWidths(force);
}

// The widths measured here decide whether a column is resized; the final width comes from the
// control, which weighs heading and cells itself.
void COptionPriceList::FitColumnWidths(BOOL force) {
  SetRedraw(FALSE);
  const int rows = GetItemCount();
  const int top = GetTopIndex();
  // Covers the rows in view: with 200 rows, top row 40 and 25 per page, rows 40 to 64. The lower
  // bound of 1 still measures a row when the list is too low to show a whole one.
  const int end = std::min(rows, top + std::max(GetCountPerPage(), 1));
  CClientDC dc(this);
  CFont* old = dc.SelectObject(GetFont());
  const int columns = std::min(GetColumnCount(), static_cast<int>(kMaxColumns));
  for (int column = 0; column < columns; ++column) {
    int widest = 0;
    for (int row = top; row < end; ++row)
      widest = std::max<int>(widest, dc.GetTextExtent(GetItemText(row, column)).cx + 5);
    // A forced fit resizes without consulting the stored widths and replaces the widest text even
    // by a smaller one, so later fits compare with what is on screen now.
    if (force) {
      SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
      m_nWidestText[column] = widest;
      continue;
    }
    // A row text wider than any before also refits: the heading's width, measured in its own
    // font, may have been applied while the cells were empty, and the texts arriving since
    // then need the cells' padding besides.
    const bool wider_text = widest > m_nWidestText[column];
    m_nWidestText[column] = std::max(m_nWidestText[column], widest);
    // With a heading of 60 already applied, a first row text of 45 leaves wanted at 60, and it is
    // wider_text that causes the refit. A hidden column records its texts but no applied width, so
    // it can still be fitted once it is shown.
    const int wanted = std::max(m_nWidestText[column], m_nHeadingWidth[column]);
    if ((m_nAppliedWidth[column] < wanted || wider_text) && IsColumnVisible(column)) {
      m_nAppliedWidth[column] = std::max(m_nAppliedWidth[column], wanted);
      SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
    }
  }
  dc.SelectObject(old);
  // Runs after the loop, as it adds to the widths just set.
  WidenToGroupCaptions();
  SetRedraw(TRUE);
  Invalidate();
}

// A group narrower than its caption (the strike's, one column under a caption wider than its
// heading) widens its last visible column, so that the caption shows whole.
void COptionPriceList::WidenToGroupCaptions() {
  if (m_Header.GetSafeHwnd() == nullptr) return;
  for (int id = 0; id < m_Header.GetGroupCount(); ++id) {
    const CMultiHeadCtrl::Group* group = m_Header.GetGroup(id);
    if (group == nullptr || group->first < 0) continue;
    int width = 0;
    int last_visible = -1;
    for (int column = group->first; column <= group->last && column < GetColumnCount(); ++column) {
      if (!IsColumnVisible(column)) continue;
      width += GetColumnWidth(column);
      last_visible = column;
    }
    // Columns of 30 and 50 under a caption needing 100 leave 20 missing, so the last one becomes
    // 50 + 100 - 80 = 70. A group with no visible column is left alone.
    const int wanted = m_Header.GroupCaptionWidth(id);
    if (last_visible >= 0 && width < wanted)
      SetColumnWidth(last_visible, GetColumnWidth(last_visible) + wanted - width);
  }
}

void COptionPriceList::SetSelectedSymbol(const CString& text) { m_Header.SetCaption(text); }

void COptionPriceList::SetUnderlyingPrice(const boost::shared_ptr<UnderlyingOptionPrice>& underlying) {
  m_Header.m_pUnderlying = underlying;
  if (!underlying) m_Header.ResetGroupState();
  if (m_Header.GetSafeHwnd() != nullptr) m_Header.Invalidate();
}

void COptionPriceList::ClearHeader() {
  m_Header.m_pUnderlying.reset();
  m_Header.ResetGroupState();
  m_Header.SetEasText(CString());
}

bool COptionPriceList::OnDisplayCellText(int nRow, int nCol, CString& text) {
  // Until a callback is set the text stays untouched and false is returned.
  if (!m_fnCellText) return false;
  text = m_fnCellText(nRow, nCol);
  return true;
}

BOOL COptionPriceList::OnHeaderEndResize(UINT id, NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* header = reinterpret_cast<const NMHEADERW*>(pNMHDR);
  // Zero lies below the wanted width, so the next fit sizes the column again: a width dragged by
  // hand holds until then.
  if (header != nullptr && header->iItem >= 0 && header->iItem < kMaxColumns) m_nAppliedWidth[header->iItem] = 0;
  return CGridListCtrlEx::OnHeaderEndResize(id, pNMHDR, pResult);
}

void COptionPriceList::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  if (GetFocus() != this) SetFocus();
  // Rows scrolled into view may hold wider texts than those measured before. The fit waits for the
  // thumb's release or the end of the scroll, so the steps of a drag do not measure the page each
  // time.
  if (nSBCode == SB_THUMBPOSITION || nSBCode == SB_ENDSCROLL) FitColumns(FALSE);
  CGridListCtrlEx::OnVScroll(nSBCode, nPos, pScrollBar);
}

BOOL COptionPriceList::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
  FitColumns(FALSE);
  return CGridListCtrlEx::OnMouseWheel(nFlags, zDelta, pt);
}
