/*
 * Gives a grid list a header of two rows, the column headings above and a row of totals below. The
 * header doubles its height when it is laid out and paints both halves itself, asking a callback
 * for each column's total text. The list owns this header and passes colors and the callback on to
 * it. Context menu requests are also posted to the list's parent, so that the parent can show a
 * menu of its own.
 */
#include "monitor/margin_call_list_ctrl.h"

#include <memory>

#include "mfc/dc.h"
#include "mfc/gdi_objects.h"
#include "mfc/message_map.h"
#include "win32/header_control.h"
#include "win32/listview.h"

namespace {

constexpr COLORREF kDividerColor = RGB(255, 255, 255);
constexpr COLORREF kTotalRowColor = RGB(139, 139, 139);
// DT_NOPREFIX shows an ampersand in a heading as it is instead of underlining the next letter;
// text too wide for its column ends in an ellipsis.
constexpr UINT kHeaderTextFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
constexpr int kHeaderTextChars = 256;

}  // namespace

IMPLEMENT_DYNAMIC(CMarginCallHeaderCtrl, CGridHeaderCtrl)

BEGIN_MESSAGE_MAP(CMarginCallHeaderCtrl, CGridHeaderCtrl)
  ON_WM_PAINT()
  ON_MESSAGE(HDM_LAYOUT, &CMarginCallHeaderCtrl::OnHeaderLayout)
END_MESSAGE_MAP()

CMarginCallHeaderCtrl::CMarginCallHeaderCtrl() = default;

CMarginCallHeaderCtrl::~CMarginCallHeaderCtrl() { m_pFont.reset(); }

void CMarginCallHeaderCtrl::SetColors(const COLORREF& background, const COLORREF& text) {
  m_clrBackground = background;
  m_clrText = text;
}

LRESULT CMarginCallHeaderCtrl::OnHeaderLayout(WPARAM /*wParam*/, LPARAM lParam) {
  // The control's own layout must run first, because it fills in the position and rectangle that
  // are adjusted below.
  const LRESULT result = Default();
  auto* layout = reinterpret_cast<HDLAYOUT*>(lParam);
  if (layout == nullptr || layout->pwpos == nullptr || layout->prc == nullptr) return result;
  layout->pwpos->cy *= 2;
  m_nHeaderHeight = layout->pwpos->cy;
  // Moves the top of the list's area below both rows. A standard height of 24 becomes 48, and the
  // rows of the list start at 48.
  layout->prc->top = m_nHeaderHeight;
  return result;
}

void CMarginCallHeaderCtrl::PaintColumn(CDC& dc, const CRect& item, int clientBottom, int half, const CString* heading,
                                        const CString* total) {
  CRect upper(item.left, item.top, item.right, half);
  dc.FillSolidRect(&upper, m_clrBackground);
  if (heading != nullptr) dc.DrawText(heading->GetString(), -1, &upper, kHeaderTextFormat);
  CRect lower(item.left, half + 1, item.right, clientBottom);
  dc.FillSolidRect(&lower, kTotalRowColor);
  if (total != nullptr) dc.DrawText(total->GetString(), -1, &lower, kHeaderTextFormat);
  // Drawn last, since both fills cover the column's left edge.
  dc.FillSolidRect(CRect(item.left, item.top + 1, item.left + 1, clientBottom), kDividerColor);
}

void CMarginCallHeaderCtrl::OnPaint() {
  CPaintDC paint(this);
  CRect clip;
  // The paint DC has to exist before this return: its constructor validates the window, and
  // without that WM_PAINT would keep coming.
  if (paint.GetClipBox(&clip) == ERROR || clip.IsRectEmpty()) return;
  // Declared after paint, so it is destroyed first, while the device context it was made from
  // still exists.
  CMemDC memory(&paint, &clip);
  CDC& dc = memory.GetDC();
  CRect client;
  GetClientRect(&client);
  // The divider between the two rows.
  const int middle = client.Height() / 2;
  if (middle >= clip.top && middle < clip.bottom) {
    dc.FillSolidRect(CRect(std::max(client.left, clip.left), middle, std::min(client.right, clip.right), middle + 1),
                     kDividerColor);
  }
  const int previousMode = dc.SetBkMode(TRANSPARENT);
  const COLORREF previousColor = dc.SetTextColor(m_clrText);
  // Created at the first paint because the size depends on the resolution of the device, then
  // kept. At 96 dots per inch 9 points give MulDiv(9, 96, 72) = 12, and the minus sign asks for
  // character height instead of cell height.
  if (m_pFont == nullptr) {
    m_pFont = std::make_unique<CFont>();
    m_pFont->CreateFont(-MulDiv(9, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE,
                        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                        u"Calibri");
  }
  CFont* previousFont = dc.SelectObject(m_pFont.get());
  int lastRight = 0;
  const int count = GetItemCount();
  // Column 0 gets no heading or total, and the total callback is asked with the same header index,
  // starting from 1.
  for (int column = 1; column < count; ++column) {
    CRect item;
    GetItemRect(column, &item);
    CRect visible;
    // Hidden columns have no width, and columns outside the clip need no repaint; neither moves
    // lastRight.
    if (item.Width() == 0 || !visible.IntersectRect(&item, &clip)) continue;
    WCHAR text[kHeaderTextChars] = {};
    HDITEMW info{};
    info.mask = HDI_TEXT;
    info.pszText = text;
    info.cchTextMax = kHeaderTextChars;
    if (!GetItem(column, &info)) break;
    const CString heading(text);
    const int half = item.bottom / 2;
    CString total;
    const bool hasTotal = m_TotalText && m_TotalText(column, total) != 0;
    PaintColumn(dc, item, client.bottom, half, &heading, hasTotal ? &total : nullptr);
    lastRight = item.right;
  }
  // Fills the space to the right of the last painted column in the same two bands. If no column
  // was painted, lastRight is still 0 and the bands span the full client width, of which only the
  // clipped part shows.
  if (lastRight + 1 < client.right) {
    PaintColumn(dc, CRect(lastRight, client.top, client.right, client.bottom), client.bottom, client.bottom / 2,
                nullptr, nullptr);
  }
  // The font must not stay selected in the device context, because the header keeps it and deletes
  // it later.
  dc.SelectObject(previousFont);
  dc.SetTextColor(previousColor);
  dc.SetBkMode(previousMode);
}

IMPLEMENT_DYNAMIC(CMarginCallListCtrl, CMultipurposeGridListCtrl)

CMarginCallListCtrl::CMarginCallListCtrl() = default;

CMarginCallListCtrl::~CMarginCallListCtrl() = default;

void CMarginCallListCtrl::SetHeaderColors(const COLORREF& background, const COLORREF& text) {
  m_HeaderCtrl.SetColors(background, text);
}

void CMarginCallListCtrl::SetTotalTextCallback(CMarginCallHeaderCtrl::TotalTextCallback callback) {
  m_HeaderCtrl.SetTotalTextCallback(std::move(callback));
}

void CMarginCallListCtrl::PreSubclassWindow() {
  // The grid's own step subclasses the header through GetGridHeaderCtrl, that is with this
  // list's two-row header, and sets the list's styles.
  CMultipurposeGridListCtrl::PreSubclassWindow();
  m_bHeaderSubclassed = m_HeaderCtrl.GetSafeHwnd() != nullptr;
}

int CMarginCallListCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CMultipurposeGridListCtrl::OnCreate(lpCreateStruct) == -1) return -1;
  // For a list created from code, PreSubclassWindow runs before WM_CREATE, when the control has no
  // header yet, so the flag is taken again here.
  m_bHeaderSubclassed = m_HeaderCtrl.GetSafeHwnd() != nullptr;
  return 0;
}

void CMarginCallListCtrl::OnContextMenu(CWnd* pWnd, CPoint point) {
  if (CWnd* parent = GetParent()) {
    // Posted, not sent, so the parent handles the request only after this handler has returned.
    parent->PostMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr),
                        MAKELPARAM(point.x, point.y));
  }
  // Names CGridListCtrlEx directly, so a handler in the immediate base class would be bypassed.
  CGridListCtrlEx::OnContextMenu(pWnd, point);
}
