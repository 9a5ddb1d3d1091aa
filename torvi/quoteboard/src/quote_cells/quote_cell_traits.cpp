/*
 * Paints the price, change and strike cells of the quote grid and the option chain, and opens a
 * price pick-list from bid and ask cells. Quote grid cells draw themselves completely at the item
 * pre-paint stage and skip the default drawing. Option cells set colours and hide the selection at
 * pre-paint, let the control draw the text, then add the frame and restore the selection at
 * post-paint. PickListSetting is read on each paint and switches between button-like cells and a
 * plain look. A click goes through OnClickEditStart to OnEditBegin, which marks the row as pushed,
 * repaints the cell and places the list. Painting also ages out the marks of recent price changes.
 */
#include "quoteboard/quote_cell_traits.h"

#include <cfloat>

#include "common_api/symbol_detail_from_db_provider.h"
#include "config_store/config_data.h"
#include "grid/traits/trait_drawing.h"
#include "quoteboard/quote_board_item.h"
#include "torviapi/context/symbol_detail.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/grid/traits/price_text_drawing.h"
#include "ui/widgets/list_popup.h"
#include "win32/time_ticks.h"

namespace {

using namespace quote_cells;

constexpr UINT kPickListTemplate = 9005;
constexpr UINT kSelectedOrHot = CDIS_SELECTED | CDIS_HOT;

bool PickListSetting() { return CConfigData::GetInstance()->IsEnablePriceSubMenuPopup() != 0; }
COLORREF UpColor() { return CConfigData::GetInstance()->GetPriceUpColor(); }
COLORREF DownColor() { return CConfigData::GetInstance()->GetPriceDownColor(); }

// The row's item data holds the item's address. It can be null, so callers test the result before
// use.
CQuoteBoardItem* ItemOf(CGridListCtrlEx& owner, int nRow) {
  return reinterpret_cast<CQuoteBoardItem*>(owner.GetItemData(nRow));
}

void RaisedFrame(CDC& dc, const CRect& rect) {
  grid_traits::Draw3DFrame(dc, rect, grid_traits::kFrameLight, grid_traits::kFrameDark);
}
// Swapping the light and dark edges of RaisedFrame makes the cell look pressed in.
void SunkenFrame(CDC& dc, const CRect& rect) {
  grid_traits::Draw3DFrame(dc, rect, grid_traits::kFrameDark, grid_traits::kFrameLight);
}

// The fill of a price that moved (mark 1 up, 2 down) less than 3000 ms ago; false, the
// mark cleared by `clear`, when it is older, and false without a mark.
template <typename Clear>
bool ChangeFill(int mark, DWORD stamp, Clear clear, COLORREF* fill) {
  if (mark != CQuoteBoardItem::kUp && mark != CQuoteBoardItem::kDown) return false;
  // Unsigned subtraction stays right when the tick counter wraps: a stamp of 0xFFFFFF00 and a
  // current count of 0x00000100 give 512 ms, which still counts as recent.
  if (static_cast<DWORD>(GetTickCount() - stamp) < kChangeHighlightMs) {
    *fill = mark == CQuoteBoardItem::kUp ? UpColor() : DownColor();
    return true;
  }
  // Dropping the mark spares later paints the check and keeps an old stamp from looking recent
  // again once the counter has gone round.
  clear();
  return false;
}

// The plain look of a price cell drawn by its trait: a selected row in the highlight
// colour and white, another in the grid's row colour and `text` (-1: the list's own).
void DrawPlainPriceCell(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, const CRect& rect, COLORREF text) {
  CDC& dc = *grid_traits::DcOf(pLVCD);
  const int nRow = grid_traits::RowOf(pLVCD);
  // PrepareCell returns the text colour that was set before. It is put back at the end because the
  // device context goes on to serve other cells.
  COLORREF previous = grid_traits::PrepareCell(owner, dc, pLVCD, rect);
  if (!owner.IsRowSelected(nRow) && text != static_cast<COLORREF>(-1)) dc.SetTextColor(text);
  DrawPriceCellText(&dc, owner.GetItemText(nRow, pLVCD->iSubItem), rect);
  dc.SetTextColor(previous);
}

// Readies the pick-list (made on first use), fills it from the cell and places it with its
// top `rise` pixels above the cell's; `right_of_cell` puts its left edge on the cell's right
// edge, otherwise its right edge on the cell's left edge.
CListPopup* ShowPickList(std::unique_ptr<CListPopup>& pick_list, int* pushed, CGridListCtrlEx& owner, int nRow,
                         int nCol, int price_type, COLORREF colour, int decimals, int ticks_per_point, double tick_size,
                         const bool* swap, bool right_of_cell, int rise) {
  if (pick_list == nullptr) {
    // Stored in pick_list only after Create has succeeded, so a failure leaves it null and the
    // next click tries again.
    auto made = std::make_unique<CListPopup>();
    if (!made->Create(kPickListTemplate, nullptr)) return nullptr;
    made->SetParentPtr(owner.GetSafeHwnd());
    // The popup keeps the address of the trait's pushed-row field, so it must not outlive the
    // trait. The price type is set once because a trait serves one side for its whole life.
    made->SetCurPushPtr(pushed);
    made->SetPriceType(price_type);
    pick_list = std::move(made);
  }
  CListPopup& list = *pick_list;
  // The popup is reused from row to row, so precision, tick size, cell, colour and text are set
  // again on each opening.
  list.SetDecAndTickPerPoint(decimals, ticks_per_point);
  list.SetTickPrice(tick_size);
  list.SetCell(nRow, nCol);
  list.SetColors(colour);
  if (swap != nullptr) list.IsSwapSymobl(*swap);
  list.SetValueType(owner.GetItemText(nRow, nCol), 0);
  CRect window;
  list.GetWindowRect(&window);
  CRect cell = grid_traits::CellRect(owner, nRow, nCol);
  // The popup is placed in screen coordinates, so the cell has to be converted before its edges
  // are used.
  owner.ClientToScreen(&cell);
  // For a cell from 300 to 360 and a list 120 wide, the list starts at 360 on the right side or at
  // 180 on the left. With the cell's top at 200 and a rise of 50, its top is at 150.
  const int left = right_of_cell ? cell.right : cell.left - window.Width();
  list.SetWindowPos(nullptr, left, cell.top - rise, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return &list;
}

void InvalidateCell(CGridListCtrlEx& owner, int nRow, int nCol) {
  const CRect cell = grid_traits::CellRect(owner, nRow, nCol);
  owner.InvalidateRect(&cell, TRUE);
}

// Takes the window down while the popup object is still complete. The unique_ptr frees the object
// afterwards, and a list that was never opened needs nothing.
void DestroyPickList(std::unique_ptr<CListPopup>& pick_list) {
  if (pick_list != nullptr && pick_list->GetSafeHwnd() != nullptr) pick_list->DestroyWindow();
}

}  // namespace

namespace quote_cells {

void DrawPriceCellText(CDC* dc, const CString& text, CRect rect) { DrawPriceText(dc, text, rect); }

// Answers false for an empty symbol, a missing provider and a symbol without details, so callers
// cannot tell these from an ordinary symbol.
bool IsSpreadSymbol(const std::string& symbol) {
  if (symbol.empty()) return false;
  const boost::shared_ptr<SymbolDetailProvider> provider = SymbolDetailFromDBProvider::CreateInstance();
  if (!provider) return false;
  const boost::shared_ptr<const SymbolDetail> detail = provider->GetSymbolDetail(symbol);
  return detail && detail->IsSpreads();
}

}  // namespace quote_cells

// Selection ---------------------------------------------------------------------------------

void CCellSelectionHider::Hide(NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  // The bits are added up, not assigned, because a second Hide before Restore finds them already
  // cleared and would otherwise lose them. The post-paint request is needed so that Restore gets
  // its turn.
  m_nHidden |= pLVCD->nmcd.uItemState & kSelectedOrHot;
  pLVCD->nmcd.uItemState &= ~kSelectedOrHot;
  *pResult |= CDRF_NOTIFYPOSTPAINT;
}

void CCellSelectionHider::Restore(NMLVCUSTOMDRAW* pLVCD) {
  pLVCD->nmcd.uItemState |= m_nHidden;
  // Emptied so that the next cell does not take over this cell's selection.
  m_nHidden = 0;
}

// The quote grid's bid and ask -------------------------------------------------------------

CGridColumnTraitQuoteSideCell::CGridColumnTraitQuoteSideCell(Side side) : m_Side(side) {}

CGridColumnTraitQuoteSideCell::~CGridColumnTraitQuoteSideCell() { DestroyPickList(m_pPickList); }

// DBL_MAX from here stands for no price, and both painting and editing test for it.
double CGridColumnTraitQuoteSideCell::PriceOf(const CQuoteBoardItem& item) const {
  return item.GetPrice(m_Side == kAsk ? CQuoteBoardItem::kAskMark : CQuoteBoardItem::kBidMark);
}

void CGridColumnTraitQuoteSideCell::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  const int nRow = grid_traits::RowOf(pLVCD);
  CQuoteBoardItem* item = grid_traits::IsItemPrePaint(pLVCD) ? ItemOf(owner, nRow) : nullptr;
  // Other paint stages, rows without an item and cells without a price or text are left to the
  // plain text trait.
  if (item == nullptr || PriceOf(*item) == DBL_MAX || owner.GetItemText(nRow, pLVCD->iSubItem).IsEmpty()) {
    CGridColumnTraitText::OnCustomDraw(owner, pLVCD, pResult);
    return;
  }
  const CRect rect = grid_traits::CellRect(owner, nRow, pLVCD->iSubItem);
  CDC& dc = *grid_traits::DcOf(pLVCD);
  if (PickListSetting()) {
    // A pushed cell takes its own fill first, then comes the colour of a recent change, then the
    // side's normal fill. While a cell is pushed its change mark is neither shown nor aged.
    const bool pushed = nRow == m_nPushedRow;
    COLORREF fill = m_Side == kAsk ? kAskFill : kBidFill;
    // CLR_INVALID records that the text colour was left alone, so it is restored below just when
    // it was changed.
    COLORREF previous = CLR_INVALID;
    if (pushed) {
      fill = kPushedFill;
      previous = dc.SetTextColor(grid_traits::kWhite);
    } else {
      const int kind = m_Side == kAsk ? CQuoteBoardItem::kAskMark : CQuoteBoardItem::kBidMark;
      DWORD stamp = 0;
      const int mark = item->GetChangeMark(kind, stamp);
      if (ChangeFill(
              mark, stamp, [item, kind] { item->SetChangeMark(kind, 0, 0); }, &fill)) {
        previous = dc.SetTextColor(grid_traits::kWhite);
      }
    }
    dc.FillSolidRect(&rect, fill);
    DrawPriceCellText(&dc, owner.GetItemText(nRow, pLVCD->iSubItem), rect);
    if (previous != CLR_INVALID) dc.SetTextColor(previous);
    if (pushed) {
      SunkenFrame(dc, rect);
    } else {
      RaisedFrame(dc, rect);
    }
  } else {
    DrawPlainPriceCell(owner, pLVCD, rect, m_Side == kAsk ? kPlainAskText : kPlainBidText);
  }
  *pResult = CDRF_SKIPDEFAULT;
}

bool CGridColumnTraitQuoteSideCell::OnClickEditStart(CGridListCtrlEx&, int, int, CPoint) { return PickListSetting(); }

// Repeats the tests of the painting code, so a cell drawn without a button does not open a list. A
// null return means no editor.
CWnd* CGridColumnTraitQuoteSideCell::OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) {
  if (!PickListSetting()) return nullptr;
  CQuoteBoardItem* item = ItemOf(owner, nRow);
  if (item == nullptr || PriceOf(*item) == DBL_MAX || owner.GetItemText(nRow, nCol).IsEmpty()) return nullptr;
  // Set before the cell is invalidated, so that the repaint finds the row and draws it pushed.
  m_nPushedRow = nRow;
  InvalidateCell(owner, nRow, nCol);
  const QuoteRowData& data = item->GetData();
  const bool swap = quote_cells::IsSpreadSymbol(data.symbol);
  const bool ask = m_Side == kAsk;
  // The ask list opens to the right of its cell with price type 1 and the bid's fill. The bid list
  // opens to the left with -1 and the ask's fill.
  return ShowPickList(m_pPickList, &m_nPushedRow, owner, nRow, nCol, ask ? 1 : -1, ask ? kBidFill : kAskFill,
                      data.decimals, data.ticksPerPoint, data.tickSize, &swap, ask,
                      ask ? kAskPickListRise : kBidPickListRise);
}

// Last and change cells ---------------------------------------------------------------------

void CGridColumnTraitLastCell::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  const int nRow = grid_traits::RowOf(pLVCD);
  CQuoteBoardItem* item = grid_traits::IsItemPrePaint(pLVCD) ? ItemOf(owner, nRow) : nullptr;
  if (item == nullptr || item->GetPrice(CQuoteBoardItem::kLastMark) == DBL_MAX ||
      owner.GetItemText(nRow, pLVCD->iSubItem).IsEmpty()) {
    CGridColumnTraitText::OnCustomDraw(owner, pLVCD, pResult);
    return;
  }
  const CRect rect = grid_traits::CellRect(owner, nRow, pLVCD->iSubItem);
  CDC& dc = *grid_traits::DcOf(pLVCD);
  if (PickListSetting()) {
    // White is the resting fill here, and a recent change replaces it with the up or down colour
    // and turns the text white. This cell has no pushed look.
    COLORREF fill = grid_traits::kWhite;
    COLORREF previous = CLR_INVALID;
    DWORD stamp = 0;
    const int mark = item->GetChangeMark(CQuoteBoardItem::kLastMark, stamp);
    if (ChangeFill(
            mark, stamp, [item] { item->SetChangeMark(CQuoteBoardItem::kLastMark, 0, 0); }, &fill)) {
      previous = dc.SetTextColor(grid_traits::kWhite);
    }
    dc.FillSolidRect(&rect, fill);
    DrawPriceCellText(&dc, owner.GetItemText(nRow, pLVCD->iSubItem), rect);
    if (previous != CLR_INVALID) dc.SetTextColor(previous);
    RaisedFrame(dc, rect);
  } else {
    DrawPlainPriceCell(owner, pLVCD, rect, static_cast<COLORREF>(-1));
  }
  *pResult = CDRF_SKIPDEFAULT;
}

void CGridColumnTraitUpDown::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (!grid_traits::IsItemPrePaint(pLVCD)) {
    CGridColumnTraitText::OnCustomDraw(owner, pLVCD, pResult);
    return;
  }
  *pResult = CDRF_SKIPDEFAULT;
  const int nRow = grid_traits::RowOf(pLVCD);
  const CRect rect = grid_traits::CellRect(owner, nRow, pLVCD->iSubItem);
  CDC& dc = *grid_traits::DcOf(pLVCD);
  // Fills the cell before the tests that follow. The default drawing is already switched off, so
  // each early return below leaves a filled cell without text.
  const COLORREF previous = grid_traits::PrepareCell(owner, dc, pLVCD, rect);
  dc.SetTextColor(previous);
  const CString text = owner.GetItemText(nRow, pLVCD->iSubItem);
  const CQuoteBoardItem* item = ItemOf(owner, nRow);
  if (item == nullptr || text.IsEmpty()) return;
  const double last = item->GetPrice(CQuoteBoardItem::kLastMark);
  const double previous_close = item->GetPreviousClose();
  if (last == DBL_MAX || previous_close == DBL_MAX || (item->GetPriceFlags() & 1) != 0) return;
  // A last price of 0 counts as no trade for an ordinary symbol, but a spread can really be priced
  // at 0.
  if (!item->IsSpread() && last == 0) return;
  if (last == previous_close) return;
  const bool up = last > previous_close;
  const COLORREF colour = up ? UpColor() : DownColor();
  // In a cell at 0, 0 that is 20 high the middle is 10. The up triangle is then (5,13), (10,7),
  // (15,13) and the down one (5,8), (10,13), (15,8).
  const int middle = rect.top + rect.Height() / 2;
  if (up) {
    m_Triangle[0] = CPoint(rect.left + 5, middle + 3);
    m_Triangle[1] = CPoint(rect.left + 10, middle - 3);
    m_Triangle[2] = CPoint(rect.left + 15, middle + 3);
  } else {
    m_Triangle[0] = CPoint(rect.left + 5, middle - 2);
    m_Triangle[1] = CPoint(rect.left + 10, middle + 3);
    m_Triangle[2] = CPoint(rect.left + 15, middle - 2);
  }
  CBrush brush(colour);
  CPen pen(PS_SOLID, 1, colour);
  CBrush* old_brush = dc.SelectObject(&brush);
  CPen* old_pen = dc.SelectObject(&pen);
  dc.Polygon(m_Triangle, 3);
  // The old pen and brush go back before the local ones are destroyed, because GDI does not delete
  // an object that is still selected into a device context.
  dc.SelectObject(old_pen);
  dc.SelectObject(old_brush);
  const COLORREF before = dc.SetTextColor(colour);
  const int mode = dc.SetBkMode(TRANSPARENT);
  CRect text_rect = rect;
  text_rect.right -= 5;
  // Drops the first two characters of the cell's text, so "ab1.25" is drawn as "1.25". The
  // triangle at the left takes their place.
  dc.DrawText(text.Mid(2), &text_rect, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
  dc.SetBkMode(mode);
  dc.SetTextColor(before);
}

// The option chain --------------------------------------------------------------------------

void CGridColumnTraitOpStrikeLeftCell::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  CGridColumnTraitText::OnCustomDraw(owner, pLVCD, pResult);
  if (grid_traits::IsItemPrePaint(pLVCD)) {
    if ((pLVCD->nmcd.uItemState & kSelectedOrHot) != 0) {
      const int focus = owner.GetFocusCell();
      // Clears the highlight on the half of the chain that does not hold the focus. With the focus
      // on kFirstPutColumn - 1 the put side is cleared, on kFirstPutColumn + 1 the call side, and
      // on kFirstPutColumn itself both.
      const bool clear = IsPutSide() ? focus <= kFirstPutColumn : focus > kFirstPutColumn - 1;
      if (clear) m_Selection.Hide(pLVCD, pResult);
    }
  } else if (grid_traits::IsItemPostPaint(pLVCD)) {
    // Undoes Hide at the later stage. If nothing was hidden this changes nothing.
    m_Selection.Restore(pLVCD);
  }
}

CGridColumnTraitOpSideCell::CGridColumnTraitOpSideCell(bool put, Price price) : m_bPut(put), m_Price(price) {}

CGridColumnTraitOpSideCell::~CGridColumnTraitOpSideCell() { DestroyPickList(m_pPickList); }

// Returns the row's call or put when this cell's price can be shown, else null. The shared pointer
// keeps the price object alive while the caller uses it.
boost::shared_ptr<OptionPrice> CGridColumnTraitOpSideCell::PricedSide(int nRow) const {
  if (m_pRows == nullptr) return nullptr;
  const OptionChainRow row = m_pRows->GetOptionPriceAt(nRow);
  boost::shared_ptr<OptionPrice> side = m_bPut ? row.put : row.call;
  if (!side) return nullptr;
  if (m_Price == kAskPrice) {
    if (side->IsAskBlank() || side->GetAsk() == 0) return nullptr;
  } else {
    // The call's bid cell does not ask whether the bid is blank.
    if ((m_bPut && side->IsBidBlank()) || side->GetBid() == 0) return nullptr;
  }
  return side;
}

void CGridColumnTraitOpSideCell::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  const int nRow = grid_traits::RowOf(pLVCD);
  const bool pre = grid_traits::IsItemPrePaint(pLVCD);
  const bool post = grid_traits::IsItemPostPaint(pLVCD);
  // Both item stages need a priced side. Everything else falls back to the parent trait with its
  // focus-dependent highlight.
  if ((!pre && !post) || !PricedSide(nRow)) {
    CGridColumnTraitOpStrikeRightCell::OnCustomDraw(owner, pLVCD, pResult);
    return;
  }
  // A non-zero quantity column turns the cell into a quantity cell, which is framed as sunken,
  // keeps the list's text colour and opens no pick-list.
  const bool quantity = m_nQuantityColumn != 0;
  if (!PickListSetting()) {
    CGridColumnTraitOpStrikeRightCell::OnCustomDraw(owner, pLVCD, pResult);
    if (pre && !quantity) {
      pLVCD->clrText = m_Price == kAskPrice ? kPlainAskText : kPlainBidText;
      // The post-paint stage gives the next cell the list's colour back.
      *pResult |= CDRF_NOTIFYPOSTPAINT | CDRF_NEWFONT;
    }
    return;
  }
  const bool pushed = !quantity && nRow == m_nPushedRow;
  if (pre) {
    // The base trait runs first so that the colours and result flags set below are the ones that
    // last.
    CGridColumnTraitText::OnCustomDraw(owner, pLVCD, pResult);
    // A list view draws selected items in its highlight colours and ignores clrTextBk, so the
    // selection is hidden to let the button fill show.
    m_Selection.Hide(pLVCD, pResult);
    pLVCD->clrTextBk = m_Price == kAskPrice ? kAskFill : kBidFill;
    if (pushed) {
      pLVCD->clrTextBk = kPushedFill;
      pLVCD->clrText = grid_traits::kWhite;
    }
    *pResult |= CDRF_NOTIFYPOSTPAINT | CDRF_NEWFONT;
    return;
  }
  // This is the post-paint stage: the control has drawn the text by now, so the frame lands on top
  // of it.
  const CRect rect = grid_traits::CellRect(owner, nRow, pLVCD->iSubItem);
  CDC& dc = *grid_traits::DcOf(pLVCD);
  if (pushed || quantity) {
    SunkenFrame(dc, rect);
  } else {
    RaisedFrame(dc, rect);
  }
  m_Selection.Restore(pLVCD);
  CGridColumnTraitText::OnCustomDraw(owner, pLVCD, pResult);
}

bool CGridColumnTraitOpSideCell::OnClickEditStart(CGridListCtrlEx&, int, int, CPoint) {
  return m_nQuantityColumn == 0 && PickListSetting();
}

CWnd* CGridColumnTraitOpSideCell::OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) {
  if (m_nQuantityColumn != 0 || !PickListSetting()) return nullptr;
  if (m_pRows == nullptr) return nullptr;
  const OptionChainRow row = m_pRows->GetOptionPriceAt(nRow);
  const boost::shared_ptr<OptionPrice> side = m_bPut ? row.put : row.call;
  if (!side || owner.GetItemText(nRow, nCol).IsEmpty()) return nullptr;
  const bool ask = m_Price == kAskPrice;
  // An ask that is blank or 0 opens no list, which matches the test in PricedSide.
  if (ask && (side->IsAskBlank() || side->GetAsk() == 0)) return nullptr;
  // The call's bid opens also for a bid of 0; the put's does not.
  if (!ask && (side->IsBidBlank() || (m_bPut && side->GetBid() == 0))) return nullptr;
  m_nPushedRow = nRow;
  InvalidateCell(owner, nRow, nCol);
  // The null in place of a swap flag makes ShowPickList leave that setting of the popup alone.
  // Precision and tick size come from the option itself, not from a quote row.
  return ShowPickList(m_pPickList, &m_nPushedRow, owner, nRow, nCol, ask ? 1 : -1, ask ? kBidFill : kAskFill,
                      side->GetDecimals(), side->GetTicksPerPoint(), side->GetTickSize(), nullptr, ask,
                      ask ? kAskPickListRise : kOptionBidPickListRise);
}

void CGridColumnTraitOpLastSideCell::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  const int nRow = grid_traits::RowOf(pLVCD);
  const bool pre = grid_traits::IsItemPrePaint(pLVCD);
  const bool post = grid_traits::IsItemPostPaint(pLVCD);
  boost::shared_ptr<OptionPrice> side;
  // The side stays null at other stages, without row data, with the setting off or with a blank
  // last price, and the parent trait then draws the cell.
  if ((pre || post) && m_pRows != nullptr && PickListSetting()) {
    const OptionChainRow row = m_pRows->GetOptionPriceAt(nRow);
    side = m_bPut ? row.put : row.call;
    if (side && side->IsLastBlank()) side.reset();
  }
  if (!side) {
    CGridColumnTraitOpStrikeRightCell::OnCustomDraw(owner, pLVCD, pResult);
    return;
  }
  if (pre) {
    CGridColumnTraitText::OnCustomDraw(owner, pLVCD, pResult);
    m_Selection.Hide(pLVCD, pResult);
    COLORREF fill = grid_traits::kWhite;
    DWORD stamp = 0;
    const int mark = side->GetLastUpdate(stamp);
    // The text turns white just when a recent change has coloured the fill, since white on the
    // resting white fill could not be read. The clearing function runs inside this call, so
    // capturing the local pointer by reference is sound.
    if (ChangeFill(
            mark, stamp, [&side] { side->ClearLastUpdate(); }, &fill))
      pLVCD->clrText = grid_traits::kWhite;
    pLVCD->clrTextBk = fill;
    *pResult |= CDRF_NOTIFYPOSTPAINT | CDRF_NEWFONT;
    return;
  }
  RaisedFrame(*grid_traits::DcOf(pLVCD), grid_traits::CellRect(owner, nRow, pLVCD->iSubItem));
  // Restored before the base trait handles the stage, so that it sees the real selection state.
  m_Selection.Restore(pLVCD);
  CGridColumnTraitText::OnCustomDraw(owner, pLVCD, pResult);
}

void CGridColumnTraitStrikeCell::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  // Strike cells get the button look whatever PickListSetting says, and black text on a fixed fill
  // even in a selected row.
  if (grid_traits::IsItemPrePaint(pLVCD)) {
    CGridColumnTraitText::OnCustomDraw(owner, pLVCD, pResult);
    m_Selection.Hide(pLVCD, pResult);
    pLVCD->clrTextBk = kStrikeFill;
    pLVCD->clrText = RGB(0, 0, 0);
    *pResult |= CDRF_NOTIFYPOSTPAINT | CDRF_NEWFONT;
    return;
  }
  // Just the item post-paint stage adds the frame and restores the selection. It then goes on to
  // the base trait like the remaining stages.
  if (grid_traits::IsItemPostPaint(pLVCD)) {
    RaisedFrame(*grid_traits::DcOf(pLVCD), grid_traits::CellRect(owner, grid_traits::RowOf(pLVCD), pLVCD->iSubItem));
    m_Selection.Restore(pLVCD);
  }
  CGridColumnTraitText::OnCustomDraw(owner, pLVCD, pResult);
}
