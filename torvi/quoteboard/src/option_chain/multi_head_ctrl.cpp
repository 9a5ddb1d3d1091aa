/*
 * Draws a list header three bands high and handles its clicks: group captions on top, column
 * headings in the middle, and a strip with the underlying's prices at the bottom, lined up with
 * the columns. OnLayout makes room for the bands and OnPaint draws them into one bitmap. The mouse
 * handlers split the height at two thirds, so that presses above reach the ordinary header and
 * those below can open a pick list of prices. m_pUnderlying feeds both the painting and the
 * clicks, while m_nPushedItem is shared with the pick list and decides which cell looks pressed.
 */
#include "quoteboard/multi_head_ctrl.h"

#include <algorithm>
#include <cfloat>

#include "config_store/config_data.h"
#include "grid/traits/trait_drawing.h"
#include "mfc/dc.h"
#include "mfc/visual_manager.h"
#include "module/quoteboard_module.h"
#include "quoteboard/option_price.h"
#include "quoteboard/option_price_document.h"
#include "quoteboard/quote_cell_traits.h"
#include "ui/widgets/list_popup.h"
#include "win32/code_page.h"
#include "win32/gdi_icon.h"
#include "win32/header_control.h"
#include "win32/listview.h"
#include "win32/resource_table.h"
#include "win32/time_ticks.h"

IMPLEMENT_DYNAMIC(CMultiHeadCtrl, CMFCHeaderCtrl)

BEGIN_MESSAGE_MAP(CMultiHeadCtrl, CMFCHeaderCtrl)
  ON_WM_PAINT()
  ON_MESSAGE(HDM_LAYOUT, &CMultiHeadCtrl::OnLayout)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_CONTEXTMENU()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

using namespace multi_head;

constexpr UINT kHeadPickListTemplate = 9005;
constexpr UINT kRefreshIcon = 6828;
constexpr UINT kRefreshPressedIcon = 6827;
// Index of the strike item, which is also the last one drawn as its own cell: the strip has cells
// 0 to 16, and what lies right of them is one panel.
constexpr int kStripItems = 16;
constexpr UINT kStripCellText = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;

CString HeadWide(const std::string& text) { return CString(win32::MultiByteToWide(text, CP_THREAD_ACP).c_str()); }

bool HeadPickListSetting() { return CConfigData::GetInstance()->IsEnablePriceSubMenuPopup() != 0; }

// The part of a code after its last back slash.
std::string StripSymbol(const std::string& symbol) {
  const std::size_t slash = symbol.rfind('\\');
  // A code without a back slash comes back whole; one that ends in a back slash gives an empty
  // string, which DrawStripCell paints as an empty symbol cell.
  return slash == std::string::npos ? symbol : symbol.substr(slash + 1);
}

void PlainStripCell(CDC* dc, const CRect& rect, const CString& text) {
  dc->FillSolidRect(rect, kStripGrey);
  CRect inner = rect;
  inner.right -= 5;
  dc->DrawText(text, inner, DT_RIGHT | kStripCellText);
}

}  // namespace

CMultiHeadCtrl::CMultiHeadCtrl() = default;

CMultiHeadCtrl::~CMultiHeadCtrl() {
  // OnDestroy resets the pointer, so a popup is found here only if that handler has not run. Its
  // window has to go first, since it was given the address of m_nPushedItem.
  if (m_pPickList && m_pPickList->GetSafeHwnd() != nullptr) m_pPickList->DestroyWindow();
}

// Groups --------------------------------------------------------------------------------------

int CMultiHeadCtrl::AddGroup(int id, const CString& caption) {
  // A known id is refused and keeps its caption and column range; SetGroupText is the way to
  // change the caption.
  if (m_mapGroups.count(id) != 0) return 0;
  Group group;
  group.caption = caption;
  m_mapGroups[id] = group;
  return 1;
}

int CMultiHeadCtrl::AddGroupColumn(int id, int column) {
  const auto found = m_mapGroups.find(id);
  if (found == m_mapGroups.end()) return 0;
  // A first column of -1 marks a group that has none yet. The last column is overwritten on every
  // call, so columns must be added in rising order: adding 1, 2 and 3 gives the range 1 to 3.
  if (found->second.first == -1) found->second.first = column;
  found->second.last = column;
  return 1;
}

int CMultiHeadCtrl::SetGroupText(int id, const CString& caption) {
  const auto found = m_mapGroups.find(id);
  if (found == m_mapGroups.end()) return 0;
  found->second.caption = caption;
  return 1;
}

// The result points into m_mapGroups and must not be kept beyond the life of that entry; an
// unknown id gives null.
const CMultiHeadCtrl::Group* CMultiHeadCtrl::GetGroup(int id) const {
  const auto found = m_mapGroups.find(id);
  return found == m_mapGroups.end() ? nullptr : &found->second;
}

int CMultiHeadCtrl::SetGroupFlag(int flag) {
  m_nGroupFlag = flag;
  // Returns the new flag reduced to 0 or 1, not the flag it replaced.
  return flag != 0 ? 1 : 0;
}

void CMultiHeadCtrl::SetCaption(const CString& text) {
  m_strCaption = text;
  // Before the window exists the text is just stored, and the first paint picks it up.
  if (GetSafeHwnd() != nullptr) RedrawWindow();
}

void CMultiHeadCtrl::SetEasText(const CString& text) {
  m_strEasText = text;
  if (GetSafeHwnd() != nullptr) RedrawWindow();
}

void CMultiHeadCtrl::ClearState() {
  // Makes the next stock-mode paint of the last price take a new snapshot instead of keeping the
  // one from the previous underlying.
  m_bRefreshLast.store(true);
  m_strLastSnapshot.Empty();
  m_bIconPressed.store(false);
}

bool CMultiHeadCtrl::IsStockUnderlying() const { return m_pUnderlying && m_pUnderlying->IsStock(); }

// Layout and hit tests --------------------------------------------------------------------------

LRESULT CMultiHeadCtrl::OnLayout(WPARAM, LPARAM lParam) {
  // The default handling must come first, as it fills in the height of a one-line header that is
  // tripled below: 20 becomes 60.
  const LRESULT result = Default();
  auto* layout = reinterpret_cast<HDLAYOUT*>(lParam);
  if (layout == nullptr || layout->prc == nullptr || layout->pwpos == nullptr) return result;
  const int single = layout->pwpos->cy;
  m_nHeight = single * 3;
  layout->pwpos->cy = m_nHeight;
  // Moves the top of the list's rows below all three bands; otherwise the taller header would
  // cover the first rows.
  layout->prc->top = layout->pwpos->y + m_nHeight;
  return result;
}

CRect CMultiHeadCtrl::StripRect(int item) const {
  CRect rect;
  const_cast<CMultiHeadCtrl*>(this)->GetItemRect(item, &rect);
  CRect client;
  const_cast<CMultiHeadCtrl*>(this)->GetClientRect(&client);
  // Takes the left and right edges from the item and the lower third from the client area: with a
  // height of 60 the strip runs from 40 to 60.
  rect.top = client.top + client.Height() * 2 / 3;
  rect.bottom = client.bottom;
  return rect;
}

// Looks at x alone, so callers that care about the band must test y themselves. Returns -1 to the
// right of the last item.
int CMultiHeadCtrl::HitItem(CPoint point) const {
  // By the items' rectangles: the control's own hit test favours the dividers' neighbours.
  auto* self = const_cast<CMultiHeadCtrl*>(this);
  const int items = self->GetItemCount();
  for (int item = 0; item < items; ++item) {
    CRect rect;
    self->GetItemRect(item, &rect);
    // Hidden columns have no width and are passed over. The right edge is excluded, so a point on
    // a shared edge belongs to the item on its right.
    if (rect.Width() > 0 && point.x >= rect.left && point.x < rect.right) return item;
  }
  return -1;
}

// Painting ------------------------------------------------------------------------------------

int CMultiHeadCtrl::GroupCaptionWidth(int id) {
  const Group* group = GetGroup(id);
  if (group == nullptr || GetSafeHwnd() == nullptr) return 0;
  CClientDC dc(this);
  EnsureFonts(&dc);
  CFont* old = dc.SelectObject(&m_CaptionFont);
  // Adds the 5 pixels that DrawGroups takes off each side, plus 2 to spare: a caption 80 pixels
  // wide needs 92.
  const int width = dc.GetTextExtent(group->caption).cx + 2 * 5 + 2;
  dc.SelectObject(old);
  return width;
}

// Creates the fonts and loads the icons on first use and keeps them. Measuring and painting both
// come through here, so a caption is measured in the font it is drawn with.
void CMultiHeadCtrl::EnsureFonts(CDC* dc) {
  if (m_CaptionFont.GetSafeHandle() == nullptr) {
    LOGFONTW font{};
    // A negative height asks for the character height without the internal leading: 10 points at
    // 96 dpi give -13.
    font.lfHeight = -MulDiv(10, dc->GetDeviceCaps(LOGPIXELSY), 72);
    font.lfWeight = 956;
    std::u16string face = u"Arial";
    // The face is copied without its terminator; the zeroed structure supplies it.
    std::copy(face.begin(), face.end(), font.lfFaceName);
    m_CaptionFont.CreateFontIndirect(&font);
  }
  // The size is in tenths of a point, so 93 means 9.3 points.
  if (m_StripFont.GetSafeHandle() == nullptr) m_StripFont.CreatePointFont(93, u"Arial", dc);
  if (m_hRefreshIcon == nullptr) {
    m_hRefreshIcon = ::LoadIconW(quoteboard::ModuleHandle(), MAKEINTRESOURCEW(kRefreshIcon));
    m_hRefreshPressedIcon = ::LoadIconW(quoteboard::ModuleHandle(), MAKEINTRESOURCEW(kRefreshPressedIcon));
  }
}

void CMultiHeadCtrl::OnPaint() {
  // Has to be constructed before any early return, because it validates the update region; without
  // that Windows would keep sending WM_PAINT.
  CPaintDC paint(this);
  CRect client;
  GetClientRect(&client);
  CRect clip;
  paint.GetClipBox(&clip);
  if (client.IsRectEmpty() || clip.IsRectEmpty()) return;
  CDC memory;
  CBitmap bitmap;
  if (!memory.CreateCompatibleDC(&paint) || !bitmap.CreateCompatibleBitmap(&paint, client.Width(), client.Height())) {
    return;
  }
  CBitmap* old_bitmap = memory.SelectObject(&bitmap);
  EnsureFonts(&memory);
  const int band = client.Height() / 3;
  CRect top(client.left, client.top, client.right, client.top + band);
  CRect middle(client.left, top.bottom, client.right, top.bottom + band);
  // The bottom band takes what the division by three leaves over: a height of 62 gives 20, 20 and
  // 22.
  CRect bottom(client.left, middle.bottom, client.right, client.bottom);
  CRect upper(client.left, client.top, client.right, middle.bottom);
  // The theme's background goes under the upper two bands; the strip's cells bring their own
  // fills.
  CMFCVisualManager::GetInstance()->OnFillHeaderCtrlBackground(this, &memory, upper);
  DrawGroups(&memory, top);
  DrawHeadings(&memory, middle);
  DrawStrip(&memory, bottom);
  // The finished picture is copied in one step, so the separate fills and frames do not flicker on
  // the screen.
  paint.BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
  // The bitmap is destroyed before the memory DC, in reverse order of declaration, and so must be
  // deselected first.
  memory.SelectObject(old_bitmap);
}

void CMultiHeadCtrl::DrawGroups(CDC* dc, const CRect& band) {
  CFont* old = dc->SelectObject(&m_CaptionFont);
  dc->SetTextColor(afxGlobalData.clrBtnText);
  dc->SetBkMode(TRANSPARENT);
  const int items = GetItemCount();
  int widest = band.left;
  for (const auto& [id, group] : m_mapGroups) {
    // Skips a group that has no columns yet or starts beyond the header's items; a last column
    // that is too high is cut back below.
    if (group.first < 0 || group.first >= items) continue;
    const int last = std::min(group.last, items - 1);
    CRect first_rect;
    GetItemRect(group.first, &first_rect);
    int width = 0;
    // Adds up the widths of the whole range, so hidden columns count as zero and a group shrinks
    // with them. When all are hidden, nothing is drawn.
    for (int column = group.first; column <= last; ++column) {
      CRect rect;
      GetItemRect(column, &rect);
      width += rect.Width();
    }
    CRect rect(first_rect.left, band.top, first_rect.left + width, band.bottom);
    if (rect.Width() <= 0) continue;
    CMFCVisualManager::GetInstance()->OnDrawHeaderCtrlBorder(this, dc, rect, FALSE, FALSE);
    CRect text = rect;
    text.DeflateRect(5, 0);
    dc->DrawText(group.caption, text, DT_CENTER | kStripCellText);
    widest = std::max<int>(widest, rect.right);
  }
  // Closes the band with one empty frame from the rightmost group to the edge, but leaves it bare
  // if no groups were defined.
  if (!m_mapGroups.empty() && widest < band.right) {
    CRect rest(widest, band.top, band.right, band.bottom);
    CMFCVisualManager::GetInstance()->OnDrawHeaderCtrlBorder(this, dc, rest, FALSE, FALSE);
  }
  dc->SelectObject(old);
}

void CMultiHeadCtrl::DrawHeadings(CDC* dc, const CRect& band) {
  CFont* old = SelectFont(dc);
  dc->SetTextColor(afxGlobalData.clrBtnText);
  dc->SetBkMode(TRANSPARENT);
  const int items = GetItemCount();
  int right = band.left;
  for (int item = 0; item < items; ++item) {
    CRect rect;
    GetItemRect(item, &rect);
    rect.top = band.top;
    rect.bottom = band.bottom;
    const BOOL hot = item == m_nHighlightedItem;
    CMFCVisualManager::GetInstance()->OnDrawHeaderCtrlBorder(this, dc, rect, hot && m_bIsMousePressed, hot);
    // The text array may be shorter than the item count, and such items get their frame without
    // text.
    if (item < static_cast<int>(m_vecItemTexts.size()) && !m_vecItemTexts[item].IsEmpty()) {
      CRect text = rect;
      text.DeflateRect(5, 0);
      dc->DrawText(m_vecItemTexts[item], text, DT_CENTER | kStripCellText);
    }
    right = std::max<int>(right, rect.right);
  }
  if (right < band.right) {
    CRect rest(right, band.top, band.right, band.bottom);
    CMFCVisualManager::GetInstance()->OnDrawHeaderCtrlBorder(this, dc, rest, FALSE, FALSE);
  }
  dc->SelectObject(old);
}

void CMultiHeadCtrl::DrawStrip(CDC* dc, const CRect& band) {
  CFont* old = dc->SelectObject(&m_StripFont);
  dc->SetBkMode(TRANSPARENT);
  const int items = GetItemCount();
  // The bound is inclusive, so that the strike's cell is drawn here too.
  for (int item = 0; item <= kStripItems && item < items; ++item) {
    CRect rect;
    GetItemRect(item, &rect);
    rect.top = band.top;
    rect.bottom = band.bottom;
    DrawStripCell(dc, item, rect);
  }
  int end = band.left;
  if (items > 0) {
    CRect last;
    GetItemRect(items - 1, &last);
    end = last.right;
  }
  if (items > kStripItems) {
    CRect strike;
    GetItemRect(kStripItems, &strike);
    // Everything from the strike's right edge to the last column is one panel for the caption. A
    // caption of "ABC" with an EAS text of "12" reads "ABC  EAS 12".
    CRect right_part(strike.right, band.top, end, band.bottom);
    if (right_part.Width() > 0) {
      dc->FillSolidRect(right_part, kRightPart);
      CString text = m_strCaption;
      if (!m_strEasText.IsEmpty()) text += u"  EAS " + m_strEasText;
      dc->SetTextColor(RGB(0, 0, 0));
      CRect inner = right_part;
      inner.left += 5;
      dc->DrawText(text, inner, DT_LEFT | kStripCellText);
    }
  }
  if (end < band.right) {
    const HWND grid = ::GetParent(GetSafeHwnd());
    // Past the last column the strip takes the background of the list, which is the header's
    // parent, so it seems to end with the columns.
    const COLORREF background = grid != nullptr ? ListView_GetBkColor(grid) : RGB(255, 255, 255);
    dc->FillSolidRect(CRect(end, band.top, band.right, band.bottom), background);
  }
  CPen line;
  line.CreatePen(PS_SOLID, 1, kBottomLine);
  CPen* old_pen = dc->SelectObject(&line);
  dc->MoveTo(band.left, band.bottom - 1);
  dc->LineTo(end, band.bottom - 1);
  dc->SelectObject(old_pen);
  dc->SelectObject(old);
}

void CMultiHeadCtrl::DrawStripCell(CDC* dc, int item, CRect rect) {
  rect.left += 1;
  dc->SetTextColor(RGB(0, 0, 0));
  const UnderlyingOptionPrice* underlying = m_pUnderlying.get();
  if (underlying == nullptr) {
    // Without an underlying the cells are cleared to their empty colours, so no old prices stay in
    // view.
    if (item > 0) dc->FillSolidRect(rect, item == kStripItems ? kEmptySymbolCell : kStripGrey);
  } else {
    // The items are the call side's columns, so each price stands under the heading of the same
    // name. Items 3 to 6 are the greek columns, and the default case leaves them blank.
    switch (item) {
      case 0:
        break;
      case 1:
        PlainStripCell(dc, rect, m_pDocument ? m_pDocument->GetPositionText(underlying->GetSymbol()) : CString());
        break;
      case 2:
        PlainStripCell(dc, rect, HeadWide(underlying->GetOpenInterestText()));
        break;
      case 7:
        PlainStripCell(dc, rect, HeadWide(underlying->GetVolumeText()));
        break;
      case 8:
        PlainStripCell(dc, rect, HeadWide(underlying->GetLowText()));
        break;
      case 9:
        PlainStripCell(dc, rect, HeadWide(underlying->GetHighText()));
        break;
      case 10:
        // In stock mode this cell holds the refresh icon instead of the previous close, provided
        // there is a last price to refresh.
        if (m_bStockMode && underlying->IsStock() && !underlying->GetLastText().empty()) {
          dc->FillSolidRect(rect, kStripGrey);
          const bool pressed = m_bIconPressed.load() && item == m_nHighlightedItem;
          const HICON icon = pressed ? m_hRefreshPressedIcon : m_hRefreshIcon;
          // The pressed look lasts for one paint: the flag is cleared as it is used, and the next
          // paint shows the normal icon.
          if (pressed) m_bIconPressed.store(false);
          if (icon != nullptr)
            DrawIconEx(dc->GetSafeHdc(), rect.right - 19, rect.top + 3, icon, 16, 16, 0, nullptr, DI_NORMAL);
        } else {
          PlainStripCell(dc, rect, HeadWide(underlying->GetPrevCloseText()));
        }
        break;
      case 11: {
        const CString last = underlying->GetLastTextWide();
        if (last.IsEmpty()) {
          m_strLastSnapshot.Empty();
          dc->FillSolidRect(rect, kStripGrey);
          break;
        }
        CRect inner = rect;
        inner.right -= 5;
        if (m_bStockMode && underlying->IsStock()) {
          // The exchange uses up the refresh request, so the price shown stays still through later
          // updates until OnLButtonDown or ClearState asks for a new one.
          if (m_bRefreshLast.exchange(false)) m_strLastSnapshot = last;
          dc->FillSolidRect(rect, RGB(255, 255, 255));
          dc->DrawText(m_strLastSnapshot, inner, DT_RIGHT | kStripCellText);
        } else if (HeadPickListSetting()) {
          COLORREF fill = RGB(255, 255, 255);
          DWORD tick = 0;
          const int mark = underlying->GetLastUpdate(tick);
          // The unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFFF0 to
          // 0x10 it gives 32 ms.
          if ((mark == 1 || mark == 2) && static_cast<DWORD>(GetTickCount() - tick) < quote_cells::kChangeHighlightMs) {
            fill = mark == 1 ? CConfigData::GetInstance()->GetPriceUpColor()
                             : CConfigData::GetInstance()->GetPriceDownColor();
            dc->SetTextColor(RGB(255, 255, 255));
          } else if (mark != 0) {
            // The highlight has run out, so the mark is dropped and later paints skip the test. It
            // goes through m_pUnderlying because the local pointer is const.
            m_pUnderlying->ClearLastUpdate();
          }
          dc->FillSolidRect(rect, fill);
          dc->DrawText(last, inner, DT_RIGHT | kStripCellText);
          grid_traits::Draw3DFrame(*dc, rect, grid_traits::kFrameLight, grid_traits::kFrameDark);
        } else {
          PlainStripCell(dc, rect, last);
        }
        break;
      }
      case 12:
        PlainStripCell(dc, rect, HeadWide(underlying->GetBidQtyText()));
        break;
      case 13:
      case 14: {
        const bool ask = item == 14;
        const CString text = HeadWide(ask ? underlying->GetAskText() : underlying->GetBidText());
        if (text.IsEmpty()) {
          dc->FillSolidRect(rect, kStripGrey);
          break;
        }
        CRect inner = rect;
        inner.right -= 5;
        if (HeadPickListSetting()) {
          // The cell looks pushed for as long as m_nPushedItem names it, and the pick list was
          // given that variable's address.
          const bool pushed = item == m_nPushedItem;
          dc->FillSolidRect(rect, pushed ? quote_cells::kPushedFill
                                  : ask  ? quote_cells::kAskFill
                                         : quote_cells::kBidFill);
          dc->SetTextColor(pushed ? RGB(255, 255, 255) : RGB(0, 0, 0));
          dc->DrawText(text, inner, DT_RIGHT | kStripCellText);
          if (pushed) {
            // Swapping the light and dark edges makes the frame look sunken.
            grid_traits::Draw3DFrame(*dc, rect, grid_traits::kFrameDark, grid_traits::kFrameLight);
          } else {
            grid_traits::Draw3DFrame(*dc, rect, grid_traits::kFrameLight, grid_traits::kFrameDark);
          }
        } else {
          dc->FillSolidRect(rect, kStripGrey);
          dc->SetTextColor(ask ? quote_cells::kPlainAskText : quote_cells::kPlainBidText);
          dc->DrawText(text, inner, DT_RIGHT | kStripCellText);
        }
        break;
      }
      case 15:
        PlainStripCell(dc, rect, HeadWide(underlying->GetAskQtyText()));
        break;
      case kStripItems: {
        const std::string symbol = StripSymbol(underlying->GetSymbol());
        if (symbol.empty()) {
          dc->FillSolidRect(rect, kEmptySymbolCell);
          break;
        }
        dc->FillSolidRect(rect, kSymbolCell);
        dc->SetTextColor(RGB(0, 0, 0));
        dc->DrawText(HeadWide(symbol), rect, DT_CENTER | kStripCellText);
        grid_traits::Draw3DFrame(*dc, rect, grid_traits::kFrameLight, grid_traits::kFrameDark);
        break;
      }
      default:
        PlainStripCell(dc, rect, CString());
        break;
    }
  }
  CPen divider;
  divider.CreatePen(PS_SOLID, 1, kDivider);
  CPen* old_pen = dc->SelectObject(&divider);
  // Drawn after the fill, which would otherwise cover it.
  dc->MoveTo(rect.right - 1, rect.top);
  dc->LineTo(rect.right - 1, rect.bottom);
  dc->SelectObject(old_pen);
}

// Mouse ---------------------------------------------------------------------------------------

void CMultiHeadCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
  const int item = HitItem(point);
  if (m_bStockMode && item == 10 && IsStockUnderlying()) {
    // Both flags must be set before the redraw, since RedrawWindow paints at once and that paint
    // reads them.
    m_bRefreshLast.store(true);
    m_bIconPressed.store(true);
    RedrawWindow();
  }
  CRect client;
  GetClientRect(&client);
  // The upper two bands keep the usual header behaviour, as does the strip when the pick list
  // setting is off. Other strip presses are not passed on, so they cannot start a column drag.
  if (point.y <= client.Height() * 2 / 3 || !HeadPickListSetting()) {
    CMFCHeaderCtrl::OnLButtonDown(nFlags, point);
    return;
  }
  if (item == 13 || item == 14) OpenPickList(item);
}

void CMultiHeadCtrl::OpenPickList(int item) {
  if (!m_pUnderlying) return;
  const bool ask = item == 14;
  const double price = ask ? m_pUnderlying->GetAskPrice() : m_pUnderlying->GetBidPrice();
  const std::string& text = ask ? m_pUnderlying->GetAskText() : m_pUnderlying->GetBidText();
  // No list opens without a usable number to centre it on: DBL_MAX, zero, a blank text and "AO"
  // are all turned away.
  if (price == DBL_MAX || price == 0 || text.empty() || text == "AO") return;
  const CRect strip = StripRect(item);
  InvalidateRect(&strip, TRUE);
  if (!m_pPickList) {
    auto made = std::make_unique<CListPopup>();
    // The popup is made on the first use and then reused. If creation fails, m_pPickList stays
    // null and the next press tries again.
    if (!made->Create(kHeadPickListTemplate, nullptr)) return;
    made->SetParentPtr(::GetParent(GetSafeHwnd()));
    m_pPickList = std::move(made);
  }
  CListPopup& list = *m_pPickList;
  list.SetDecAndTickPerPoint(m_pUnderlying->GetPriceDecimals(), static_cast<int>(m_pUnderlying->GetTicksPerPoint()));
  list.SetPriceType(ask ? 1 : -1);
  if (list.IsWindowVisible()) list.ShowWindow(SW_HIDE);
  // An open list is hidden before this test, so if the item is still marked as pushed the call
  // ends with the list closed.
  if (item == m_nPushedItem) return;
  m_nPushedItem = item;
  // The popup gets the address of a member, so it must not outlive this control; OnDestroy and the
  // destructor see to that.
  list.SetCurPushPtr(&m_nPushedItem);
  list.SetTickPrice(m_pUnderlying->GetTickSizeWhole());
  // Row -1 stands for the strip. In 16 bits it is 0xFFFF, the row that
  // COptionListView::OnPickedPrice takes for the underlying.
  list.SetCell(-1, item);
  list.SetColors(ask ? quote_cells::kBidFill : quote_cells::kAskFill);
  list.SetValueType(HeadWide(text), 0);
  CRect window;
  list.GetWindowRect(&window);
  CRect cell = strip;
  ClientToScreen(&cell);
  // The ask's list opens to the right of its cell and the bid's to the left, so neither covers the
  // two prices.
  const int left = ask ? cell.right : cell.left - window.Width();
  const int top = cell.top - (ask ? quote_cells::kAskPickListRise : quote_cells::kBidPickListRise);
  list.SetWindowPos(nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  list.ShowWindow(SW_SHOW);
}

void CMultiHeadCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
  if (m_bStockMode && HitItem(point) == 10 && IsStockUnderlying()) {
    m_bIconPressed.store(false);
    RedrawWindow();
  }
  CMFCHeaderCtrl::OnLButtonUp(nFlags, point);
}

void CMultiHeadCtrl::OnLButtonDblClk(UINT, CPoint point) {
  CRect client;
  GetClientRect(&client);
  // Double-clicks above the strip go to the default handling, which includes fitting a column from
  // its divider.
  if (point.y <= client.Height() * 2 / 3) {
    Default();
    return;
  }
  if (!m_pUnderlying || m_pUnderlying->IsBidBlank()) return;
  const HWND grid = ::GetParent(GetSafeHwnd());
  const HWND owner = grid != nullptr ? ::GetParent(grid) : nullptr;
  // The header's parent is the list and the list's parent is the view that handles this message.
  // It is posted, so this handler has returned before an order dialog opens.
  if (owner != nullptr) ::PostMessageW(owner, kUnderlyingOrder, static_cast<WPARAM>(HitItem(point)), 0);
}

// Left empty so that the message stops here; the default handling would pass it on to the parent
// list.
void CMultiHeadCtrl::OnContextMenu(CWnd*, CPoint) {}

void CMultiHeadCtrl::OnDestroy() {
  // Destroys the popup while the header still exists, before the base class finishes its own
  // clean-up.
  if (m_pPickList && m_pPickList->GetSafeHwnd() != nullptr) m_pPickList->DestroyWindow();
  m_pPickList.reset();
  CMFCHeaderCtrl::OnDestroy();
}
