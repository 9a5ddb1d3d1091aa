/*
 * Draws one side of a bid/ask pair as an owner-drawn button and works out the order price from the
 * quote plus an offset in steps. The setters turn their values into ready texts, and DrawItem
 * picks the fraction or the decimal set by the user's setting. The side has to be set before
 * SetLang and SetPriceProperty, which read it, and SetPriceProperty before SetPrice, which formats
 * with its decimals. DBL_MAX stands for no price throughout. A changed price starts a flash, which
 * OnTimer ends; the popup menu changes the offset through OnOffsetCommand.
 */
#include "order_ticket/bid_ask_button.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

#include "config_store/config_data.h"
#include "mfc/dc.h"
#include "mfc/menu.h"
#include "mfc/message_map.h"
#include "module/order_ticket_module.h"
#include "order_ticket/price_text.h"
#include "quick/quick_grid.h"
#include "quick/quick_ids.h"
#include "win32/gdi.h"
#include "win32/menu.h"
#include "win32/owner_draw.h"

IMPLEMENT_DYNAMIC(CBidAskButton, CButton)

BEGIN_MESSAGE_MAP(CBidAskButton, CButton)
  ON_WM_TIMER()
  ON_WM_CONTEXTMENU()
  ON_COMMAND_RANGE(CBidAskButton::kMoreCommand, CBidAskButton::kOffsetCommandBase + 5, &CBidAskButton::OnOffsetCommand)
END_MESSAGE_MAP()

namespace {

// The arrows of each side: fraction up, fraction down, decimal up, decimal down.
constexpr POINT kBidArrows[12] = {{38, 32}, {44, 22}, {50, 32}, {40, 22}, {45, 32}, {51, 22},
                                  {38, 40}, {44, 30}, {50, 40}, {40, 30}, {45, 40}, {51, 30}};
// Three points make a triangle, measured from the item's top left corner. The ask set is the bid
// set moved 4 pixels to the left.
constexpr POINT kAskArrows[12] = {{34, 32}, {40, 22}, {46, 32}, {36, 22}, {41, 32}, {47, 22},
                                  {34, 40}, {40, 30}, {46, 40}, {36, 30}, {41, 40}, {47, 30}};

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey = RGB(204, 204, 204);
constexpr COLORREF kRoseTail = RGB(204, 255, 204);
constexpr COLORREF kFellTail = RGB(255, 166, 182);
constexpr COLORREF kUpArrow = RGB(140, 248, 52);
constexpr COLORREF kDownArrow = RGB(255, 0, 0);
// The face drawn while no face bitmap is loaded.
constexpr COLORREF kPlainBidFace = RGB(0, 51, 153);
constexpr COLORREF kPlainAskFace = RGB(153, 0, 0);

CString Wide(const std::u16string& text) { return CString(text.c_str()); }

// Adds only the plus; a negative number brings its own minus sign.
CString Signed(const CString& text, bool plus) { return plus ? CString(u"+") + text : text; }

CString IntText(int value) {
  CString text;
  text.Format(u"%d", value);
  return text;
}

// The inset applies to both edges, so the same call serves left and right alignment. DT_NOPREFIX
// keeps an ampersand in the text from being taken as an underline mark.
void DrawLine(CDC& dc, const CString& text, const CRect& item, int top, int height, int inset, bool at_left) {
  if (text.IsEmpty()) return;
  CRect line(item.left + inset, item.top + top, item.right - inset, item.top + top + height);
  dc.DrawText(text, line, (at_left ? DT_LEFT : DT_RIGHT) | DT_SINGLELINE | DT_NOPREFIX | DT_TOP);
}

}  // namespace

// Prints the price with fixed decimals and puts the digits after the point over ticks_per_point:
// 12.05 with 2 decimals and 32 gives "12 05/32". With ticks_per_point 0 or 1 only the part before
// the point remains. No price, and a zero that is not wanted, give an empty text.
std::u16string FormatFractionPrice(double price, int ticks_per_point, int decimals, bool show_zero) {
  if (price == DBL_MAX) return {};
  if (!show_zero && std::fabs(price) < 1e-7) return {};
  const int digits = decimals < 0 ? 0 : (decimals > 15 ? 15 : decimals);
  // Large enough for any finite double: up to 309 digits before the point, a sign, the point and
  // at most 15 decimals.
  char buffer[400];
  std::snprintf(buffer, sizeof(buffer), "%.*f", digits, price);
  std::string text(buffer);
  const std::size_t point = text.find('.');
  const std::string points = text.substr(0, point);
  const std::string ticks = point == std::string::npos ? std::string() : text.substr(point + 1);
  std::string result = points;
  if (ticks_per_point != 0 && ticks_per_point != 1) {
    result += " " + ticks + "/" + std::to_string(ticks_per_point);
  }
  return std::u16string(result.begin(), result.end());
}

CBidAskButton::CBidAskButton() : m_dPrice(DBL_MAX) { SetBidAskType(kBid); }

CBidAskButton::~CBidAskButton() = default;

// Any value other than kAsk counts as bid. Only the side and its arrows change here; the label and
// the offset texts follow with the next SetLang and SetPriceProperty.
void CBidAskButton::SetBidAskType(int side) {
  m_nSide = side == kAsk ? kAsk : kBid;
  const POINT* arrows = m_nSide == kAsk ? kAskArrows : kBidArrows;
  std::copy(arrows, arrows + 12, m_Arrows);
}

BOOL CBidAskButton::LoadBackground(UINT bitmap_id) {
  // The old bitmap must go first, because a CBitmap can hold only one handle. If the load then
  // fails, DrawItem falls back to the plain face.
  if (m_bmpBackground.m_hObject != nullptr) m_bmpBackground.DeleteObject();
  order_ticket::ScopedOrderTicketResources resources;
  return m_bmpBackground.LoadBitmap(bitmap_id);
}

void CBidAskButton::FitToBackground() {
  if (m_bmpBackground.m_hObject == nullptr || GetSafeHwnd() == nullptr) return;
  BITMAP info{};
  m_bmpBackground.GetBitmap(&info);
  // Only the size changes; SWP_NOMOVE makes the two zeros for the position irrelevant.
  SetWindowPos(nullptr, 0, 0, info.bmWidth, info.bmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
}

void CBidAskButton::SetLang() {
  m_strLabel = order_ticket::LoadOrderTicketString(m_nSide == kAsk ? quick_ids::kAskText : quick_ids::kBidText);
  if (GetSafeHwnd() != nullptr) Invalidate();
}

// Asked anew on each call, so a changed setting takes effect at the next paint or menu.
bool CBidAskButton::FractionDisplay() const { return CConfigData::GetInstance()->GetPriceShowType() != 0; }

// Takes over the price grid of a new instrument and puts the offset back to one step, +1 for bid
// and -1 for ask. The texts are built here directly, since SetOffset would return early when the
// offset is already at that value although the tick size has changed.
void CBidAskButton::SetPriceProperty(int decimals, int ticks_per_point, double tick_size) {
  m_nDecimals = decimals;
  m_nTicksPerPoint = ticks_per_point;
  m_dTickSize = tick_size;
  m_nTickUnits = order_ticket::TickUnits(tick_size, decimals);
  const bool bid = m_nSide == kBid;
  m_strOffsetTicks = CString(bid ? u"+" : u"-") + IntText(m_nTickUnits);
  m_strOffsetPrice = CString(bid ? u"+" : u"-") + Wide(FormatPriceText(tick_size, decimals, false, false));
  m_nOffset = bid ? 1 : -1;
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CBidAskButton::SetOffset(int offset) {
  if (offset == m_nOffset) return;
  m_nOffset = offset;
  RebuildOffsetTexts();
}

// An offset of 2 with 5 units per tick reads "+10", one of -2 reads "-10", and zero has no sign.
void CBidAskButton::RebuildOffsetTexts() {
  const bool plus = m_nOffset > 0;
  m_strOffsetTicks = Signed(IntText(m_nOffset * m_nTickUnits), plus);
  m_strOffsetPrice = Signed(Wide(FormatPriceText(m_nOffset * m_dTickSize, m_nDecimals, true, true)), plus);
  if (GetSafeHwnd() != nullptr) Invalidate();
}

// Stores the price, chooses the flash and cuts both sets of texts, so that painting needs no
// formatting. An unchanged price returns early and leaves a running flash alone.
void CBidAskButton::SetPrice(double price) {
  m_bAO = 0;
  if (price == m_dPrice) return;
  // The first price after none has nothing to be compared with, so it does not flash.
  if (m_dPrice == DBL_MAX) {
    m_nFlash = kNoFlash;
  } else {
    m_nFlash = price < m_dPrice ? kFell : kRose;
  }
  m_dPrice = price;
  // DBL_MAX is above any real price, so the comparison above chose kRose; the flash is taken back
  // here along with the texts.
  if (price == DBL_MAX) {
    m_strPriceHead.Empty();
    m_strPriceTail.Empty();
    m_strPoints.Empty();
    m_strTicks.Empty();
    m_strDenominator.Empty();
    m_nFlash = kNoFlash;
    RepaintPrice();
    return;
  }
  const CString fraction = Wide(FormatFractionPrice(price, m_nTicksPerPoint, m_nDecimals, false));
  // "12 05/32" is split into "12", "05" and "/32", the slash staying with the denominator. Without
  // a space the whole text is the points.
  const int space = fraction.Find(u' ');
  if (space < 0) {
    m_strPoints = fraction;
    m_strTicks.Empty();
    m_strDenominator.Empty();
  } else {
    m_strPoints = fraction.Left(space);
    const int slash = fraction.Find(u'/', space);
    m_strTicks = slash < 0 ? fraction.Mid(space + 1) : fraction.Mid(space + 1, slash - space - 1);
    m_strDenominator = slash < 0 ? CString() : fraction.Mid(slash);
  }
  const CString text = Wide(FormatPriceText(price, m_nDecimals, false, false));
  // The tail is the part drawn in the price font. With 2 decimals "101.25" becomes "101." and
  // "25"; with 5 decimals the last three characters are taken, and without decimals the last two.
  const int tail = m_nDecimals <= 0 ? 2 : (m_nDecimals <= 3 ? m_nDecimals : 3);
  if (text.GetLength() <= tail) {
    m_strPriceTail = text;
    m_strPriceHead.Empty();
  } else {
    m_strPriceTail = text.Right(tail);
    m_strPriceHead = text.Left(text.GetLength() - tail);
  }
  RepaintPrice();
  // Setting a timer whose id is already running restarts it, so a quick run of changes keeps
  // flashing until kFlashMs after the last one.
  if (m_nFlash != kNoFlash && GetSafeHwnd() != nullptr) SetTimer(kFlashTimer, kFlashMs, nullptr);
}

// Puts "AO" in the tick and the tail text alike, so it shows in either display mode. The price
// becomes 0, not DBL_MAX.
void CBidAskButton::SetAO() {
  m_bAO = 1;
  m_dPrice = 0;
  m_nFlash = kNoFlash;
  m_strPoints.Empty();
  m_strPriceHead.Empty();
  m_strTicks = u"AO";
  m_strPriceTail = u"AO";
  RepaintPrice();
}

void CBidAskButton::SetQty(int quantity) {
  // m_bQtyShown lets the first quantity after a reset through even if it equals the number still
  // stored.
  if (m_bQtyShown && quantity == m_nQty) return;
  m_nQty = quantity;
  m_bQtyShown = true;
  m_strQty.Format(u"(%d)", quantity);
  if (GetSafeHwnd() != nullptr) Invalidate();
}

// Clears the texts and the price but keeps the side, the label and the offset. The decimals go
// back to -1, so SetPriceProperty is due again before the next price.
void CBidAskButton::ResetPrice() {
  m_nFlash = kNoFlash;
  m_strQty.Empty();
  m_strOffsetTicks.Empty();
  m_strOffsetPrice.Empty();
  m_strPriceHead.Empty();
  m_strPriceTail.Empty();
  m_strPoints.Empty();
  m_strTicks.Empty();
  m_strDenominator.Empty();
  m_dPrice = DBL_MAX;
  m_nDecimals = -1;
  m_nTickUnits = 0;
  m_bQtyShown = false;
  m_bAO = 0;
  if (GetSafeHwnd() != nullptr) Invalidate();
}

double CBidAskButton::GetOrderPrice() const {
  if (m_dPrice == DBL_MAX) return DBL_MAX;
  // Without ticks per point a step is the tick size itself.
  if (m_nTicksPerPoint == 0) return m_dPrice + m_nOffset * m_dTickSize;
  // The cast keeps this from being an integer division: a price of 100, an offset of -1, 1 unit
  // and 32 ticks per point give 99.96875, where integers would have given 100.
  return m_dPrice + static_cast<double>(m_nOffset) * m_nTickUnits / m_nTicksPerPoint;
}

void CBidAskButton::RepaintPrice() {
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CBidAskButton::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == kFlashTimer) {
    if (m_nFlash != kNoFlash) {
      m_nFlash = kNoFlash;
      RepaintPrice();
    }
    // A window timer repeats until it is killed, and the flash needs just one tick.
    KillTimer(kFlashTimer);
  }
  Default();
}

void CBidAskButton::MakeFonts(CDC& dc) {
  // The fonts wait for the first paint, which supplies the device's resolution, and are then kept.
  if (m_bFontsMade) return;
  const int dpi = dc.GetDeviceCaps(LOGPIXELSY);
  auto make = [&](CFont& font, int points, int weight) {
    LOGFONTW logfont{};
    // A negative height asks for the character height without internal leading: 12 points at 96
    // dpi give -16.
    logfont.lfHeight = -::MulDiv(points, dpi, 72);
    logfont.lfWeight = weight;
    // Five letters and the terminating zero.
    std::char_traits<char16_t>::copy(logfont.lfFaceName, u"Arial", 6);
    font.CreateFontIndirect(&logfont);
  };
  make(m_fontLabel, 12, FW_BOLD);
  make(m_fontPrice, 12, FW_BOLD);
  make(m_fontSmall, 9, FW_NORMAL);
  m_bFontsMade = true;
}

void CBidAskButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
  m_bPressed = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0 ? 1 : 0;
  m_rcItem = lpDrawItemStruct->rcItem;
  // A pressed button is drawn one pixel down and to the right; the bitmap, the texts and the arrow
  // all take their place from m_rcItem.
  if (m_bPressed) m_rcItem.OffsetRect(1, 1);
  MakeFonts(*dc);
  if (m_bmpBackground.m_hObject != nullptr) {
    CDC face;
    face.CreateCompatibleDC(dc);
    CBitmap* old = face.SelectObject(&m_bmpBackground);
    dc->BitBlt(m_rcItem.left, m_rcItem.top, m_rcItem.Width(), m_rcItem.Height(), &face, 0, 0, SRCCOPY);
    // The bitmap must be out of the memory DC before that DC is destroyed, and before it can be
    // selected again at the next paint.
    face.SelectObject(old);
  } else {
    // Fills the rectangle as it was passed in, without the pressed shift, so no strip is left
    // bare.
    dc->FillSolidRect(&lpDrawItemStruct->rcItem, m_nSide == kAsk ? kPlainAskFace : kPlainBidFace);
  }
  // Read once, so the texts and the arrow of one paint belong to the same mode.
  const bool fraction = FractionDisplay();
  const bool near_left = m_nSide == kBid;
  const int old_mode = dc->SetBkMode(TRANSPARENT);
  CFont* old_font = dc->SelectObject(&m_fontLabel);
  dc->SetTextColor(kWhite);
  DrawLine(*dc, m_strLabel, m_rcItem, 2, 18, 6, near_left);
  dc->SelectObject(&m_fontSmall);
  dc->SetTextColor(kGrey);
  DrawLine(*dc, m_strQty, m_rcItem, 19, 14, 6, near_left);
  DrawLine(*dc, fraction ? m_strOffsetTicks : m_strOffsetPrice, m_rcItem, 33, 14, 6, near_left);
  if (fraction) DrawLine(*dc, m_strDenominator, m_rcItem, 33, 14, 10, !near_left);
  dc->SetTextColor(kWhite);
  DrawLine(*dc, fraction ? m_strPoints : m_strPriceHead, m_rcItem, 4, 14, 10, !near_left);
  dc->SelectObject(&m_fontPrice);
  dc->SetTextColor(m_nFlash == kRose ? kRoseTail : (m_nFlash == kFell ? kFellTail : kWhite));
  DrawLine(*dc, fraction ? m_strTicks : m_strPriceTail, m_rcItem, fraction ? 17 : 24, 20, 10, !near_left);
  dc->SelectObject(old_font);
  dc->SetBkMode(old_mode);
  if (m_dPrice != 0 && m_nFlash != kNoFlash) {
    // Index of the first of three points: a price that fell in decimal display gives 6 + 3 = 9, so
    // points 9 to 11 are used.
    const int first = (fraction ? 0 : 6) + (m_nFlash == kRose ? 0 : 3);
    POINT triangle[3];
    for (int i = 0; i < 3; ++i) {
      triangle[i] = m_Arrows[first + i];
      triangle[i].x += m_rcItem.left;
      triangle[i].y += m_rcItem.top;
    }
    CBrush brush(m_nFlash == kRose ? kUpArrow : kDownArrow);
    CBrush* old_brush = dc->SelectObject(&brush);
    CPen pen(PS_SOLID, 1, m_nFlash == kRose ? kUpArrow : kDownArrow);
    CPen* old_pen = dc->SelectObject(&pen);
    dc->Polygon(triangle, 3);
    // Pen and brush are locals and have to leave the DC before their destructors delete them.
    dc->SelectObject(old_pen);
    dc->SelectObject(old_brush);
  }
}

// Offers the steps from +5 down to -5 with the current one checked, and an entry that opens the
// dialog.
void CBidAskButton::OnContextMenu(CWnd* /*pWnd*/, CPoint point) {
  CMenu menu;
  if (!menu.CreatePopupMenu()) return;
  const bool fraction = FractionDisplay();
  for (int offset = 5; offset >= -5; --offset) {
    CString text;
    if (fraction) {
      text.Format(u"%d/%d", offset * m_nTickUnits, m_nTicksPerPoint);
    } else {
      text = Wide(FormatPriceText(offset * m_dTickSize, m_nDecimals, true, true));
    }
    const UINT flags = MF_STRING | (offset == m_nOffset ? MF_CHECKED : MF_UNCHECKED);
    // The offset is carried in the command id itself, and OnOffsetCommand subtracts the base to
    // get it back.
    menu.AppendMenu(flags, kOffsetCommandBase + offset, Signed(text, offset > 0));
  }
  menu.AppendMenu(MF_STRING, kMoreCommand, order_ticket::LoadOrderTicketString(quick_ids::kMoreText));
  menu.TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CBidAskButton::OnOffsetCommand(UINT id) {
  if (id == kMoreCommand) {
    CQuickOrderBidAskQtyDlg dialog(this);
    dialog.SetPriceGrid(m_nTicksPerPoint, m_dTickSize, m_nDecimals);
    // Leaving the dialog by anything but OK keeps the current offset.
    if (dialog.DoModal() != IDOK) return;
    SetOffset(dialog.GetOffsetTicks());
    return;
  }
  // The mapped range begins at kMoreCommand, so ids between it and the lowest offset can arrive
  // here and are dropped.
  if (id < kOffsetCommandBase - 5) return;
  // Both sides become signed before the subtraction; base - 2 then yields -2 and not a huge
  // unsigned number.
  SetOffset(static_cast<int>(id) - static_cast<int>(kOffsetCommandBase));
}
