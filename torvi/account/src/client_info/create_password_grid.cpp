#include "account/client_info/create_password_grid.h"

#include "mfc/dc.h"
#include "mfc/gdi_objects.h"
#include "mfc/message_map.h"
#include "module/account_strings.h"
#include "win32/header_control.h"

namespace {

constexpr int kHeadingPoints = 10;
constexpr int kHeadingWeight = 956;
// The titles sit this much above the cell's middle, and a little in from its left edge.
constexpr int kTitleRaise = 10;
constexpr int kTitleIndent = 2;

}  // namespace

IMPLEMENT_DYNAMIC(CHeaderCtrlCreatePasswordEx, CGridHeaderCtrl)

BEGIN_MESSAGE_MAP(CHeaderCtrlCreatePasswordEx, CGridHeaderCtrl)
  ON_WM_PAINT()
  ON_MESSAGE(HDM_LAYOUT, &CHeaderCtrlCreatePasswordEx::OnHeaderLayout)
END_MESSAGE_MAP()

CHeaderCtrlCreatePasswordEx::CHeaderCtrlCreatePasswordEx() = default;
CHeaderCtrlCreatePasswordEx::~CHeaderCtrlCreatePasswordEx() = default;

LRESULT CHeaderCtrlCreatePasswordEx::OnHeaderLayout(WPARAM /*wParam*/, LPARAM lParam) {
  const LRESULT result = Default();
  auto* layout = reinterpret_cast<HDLAYOUT*>(lParam);
  if (layout == nullptr || layout->pwpos == nullptr || layout->prc == nullptr) return result;
  layout->pwpos->cy *= 2;
  m_nHeaderHeight = layout->pwpos->cy;
  layout->prc->top = layout->pwpos->y + m_nHeaderHeight;
  return result;
}

void CHeaderCtrlCreatePasswordEx::OnPaint() {
  CPaintDC dc(this);
  if (m_pFont == nullptr) {
    m_pFont = std::make_unique<CFont>();
    m_pFont->CreateFont(-MulDiv(kHeadingPoints, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, kHeadingWeight, FALSE,
                        FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH, u"Arial");
  }
  CFont* previousFont = dc.SelectObject(m_pFont.get());
  const int previousMode = dc.SetBkMode(TRANSPARENT);
  const COLORREF previousColor = dc.SetTextColor(kText);
  TEXTMETRICW metrics{};
  dc.GetTextMetrics(&metrics);
  const int count = GetItemCount();
  for (int item = 0; item < count; ++item) {
    CRect cell;
    if (!GetItemRect(item, &cell)) continue;
    cell.left -= 1;
    cell.bottom += 1;
    dc.FillSolidRect(&cell, kBackground);
    UINT heading = 0;
    UINT format = DT_VCENTER | DT_EXPANDTABS;
    if (item == 2) {
      heading = kChannelHeading;
      format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    } else if (item == 3) {
      heading = kPrintListHeading;
    } else if (item == 4) {
      heading = kEmailHeading;
    }
    if (heading == 0) continue;
    CRect text = cell;
    text.OffsetRect(kTitleIndent, (cell.Height() - metrics.tmHeight) / 2 - kTitleRaise);
    const CString title = account::LoadAccountString(heading);
    dc.DrawText(title.GetString(), -1, &text, format);
  }
  dc.SetTextColor(previousColor);
  dc.SetBkMode(previousMode);
  dc.SelectObject(previousFont);
}

CGridListCtrlCreatePasswordEx::CGridListCtrlCreatePasswordEx() = default;
CGridListCtrlCreatePasswordEx::~CGridListCtrlCreatePasswordEx() = default;
