/*
 * Lays out two columns of bordered cells, titles and values, and keeps the values in step with the
 * latest price record. A new record is stored first, then each cell is given its text, and a cell
 * that reports a change has its own rectangle invalidated, so WM_PAINT draws the whole tree from
 * cell texts already set. The strip below works on the window around the pane: it records the
 * collapsed state, then resizes that window, and the resulting size message makes the pane place
 * its children by the recorded state.
 */
#include "advanced/adv_price_depth_down_part.h"

#include <boost/make_shared.hpp>

#include "config_store/config_data.h"
#include "depth_ladder/depth_records.h"
#include "mfc/dc.h"
#include "mfc/mdi_ex.h"
#include "mfc/menu_images.h"
#include "mfc/message_map.h"
#include "win32/cursor.h"
#include "win32/system_metrics.h"

namespace {

// Eight rows of 27 pixels make the 216 that GetHeight() returns, so changing this or kRows means
// changing that number too.
constexpr int kCellHeight = 27;
constexpr int kCellWidth = 100;
constexpr int kStatusWidth = 150;
// The title texts have consecutive ids in key order: key 0 loads 8058 and key 7 loads 8065.
constexpr int kFirstTitleText = 8058;
constexpr int kButtonSize = 16;

// The text a value cell shows of a record; the change cell (key 1) has its own update.
const CStringW& ValueText(const CPriceInfo& info, int key) {
  switch (key) {
    case 0:
      return info.GetLastText();
    case 2:
      return info.GetOpenText();
    case 3:
      return info.GetHighText();
    case 4:
      return info.GetLowText();
    case 5:
      return info.GetPrevCloseText();
    case 6:
      return info.GetEquilibriumText();
    default:
      return info.GetStatusText();
  }
}

}  // namespace

IMPLEMENT_DYNCREATE(CAdvPriceDepthDownPart, CWnd)

BEGIN_MESSAGE_MAP(CAdvPriceDepthDownPart, CWnd)
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
  ON_WM_SIZE()
END_MESSAGE_MAP()

CAdvPriceDepthDownPart::CAdvPriceDepthDownPart() {
  auto titles = boost::make_shared<CGridVerComin>();
  auto values = boost::make_shared<CGridVerComin>();
  for (int key = 0; key < kRows; ++key) {
    auto title = boost::make_shared<CTitleGrid>(kFirstTitleText + key, kCellWidth, kCellHeight);
    m_Titles[key] = title;
    auto title_border = boost::make_shared<CBorderDecorGrid>(title);
    m_TitleBorders.push_back(title_border);
    titles->AddChild(title_border);
    boost::shared_ptr<CTextGrid> value;
    if (key == 1) {
      // m_pChange and m_Values[1] point to one cell; the typed pointer is kept because SetChange
      // takes a whole record instead of a text.
      m_pChange = boost::make_shared<CPriceChangeTextGrid>(CString(), kCellWidth, kCellHeight);
      value = m_pChange;
    } else {
      value = boost::make_shared<CTextGrid>(CString(), key == kStatusKey ? kStatusWidth : kCellWidth, kCellHeight);
    }
    m_Values[key] = value;
    auto value_border = boost::make_shared<CBorderDecorGrid>(value);
    m_ValueBorders.push_back(value_border);
    values->AddChild(value_border);
  }
  m_pRoot = boost::make_shared<CGridHorComin>();
  m_pRoot->AddChild(boost::make_shared<CCustomFontDecorGrid>(titles, L"Arial", 16, 900));
  m_pRoot->AddChild(boost::make_shared<CCustomFontDecorGrid>(values, L"Arial", 16, 400));
}

void CAdvPriceDepthDownPart::OnPriceInfo(boost::shared_ptr<CPriceInfo> info) {
  if (!info) return;
  // The record is stored before the refresh because the change cell is fed from m_pPriceInfo, not
  // from the reference passed along.
  m_pPriceInfo = std::move(info);
  RefreshValues(*m_pPriceInfo);
}

void CAdvPriceDepthDownPart::RefreshValues(const CPriceInfo& info) {
  for (int key = 0; key < kRows; ++key) {
    if (key == 1) {
      if (m_pChange->SetChange(m_pPriceInfo)) InvalidateCell(*m_pChange);
      continue;
    }
    // The trading state comes with its own entry too: a price record without one keeps the
    // shown state; the empty record of Clear All (no symbol) empties it.
    if (key == kStatusKey && info.GetStatusText().IsEmpty() && !info.GetSymbol().empty()) continue;
    if (m_Values[key]->SetText(ValueText(info, key))) InvalidateCell(*m_Values[key]);
  }
}

void CAdvPriceDepthDownPart::OnExchangeStatus(const CStringW& text) {
  if (m_Values[kStatusKey]->SetText(text)) InvalidateCell(*m_Values[kStatusKey]);
}

void CAdvPriceDepthDownPart::OnCustomerSettingChange() {
  if (!m_pPriceInfo) return;
  // The stored record still holds texts in the old format, so they are rebuilt before the cells
  // compare them with what they show.
  m_pPriceInfo->FormatAll();
  RefreshValues(*m_pPriceInfo);
}

void CAdvPriceDepthDownPart::InvalidateCell(const CGrid& cell) {
  if (GetSafeHwnd() == nullptr) return;
  // The grid cell converts to its own rectangle, which serves as client coordinates because
  // OnPaint places the root at 0, 0. The TRUE erases the old text before the new one is drawn.
  CRect area(cell);
  InvalidateRect(&area, TRUE);
}

void CAdvPriceDepthDownPart::OnPaint() {
  CPaintDC dc(this);
  m_pRoot->MoveTo(0, 0);
  m_pRoot->Draw(&dc);
}

BOOL CAdvPriceDepthDownPart::OnEraseBkgnd(CDC* pDC) {
  CRect client;
  GetClientRect(&client);
  pDC->FillSolidRect(&client, pDC->GetBkColor());
  // TRUE tells Windows the background is done, so no class brush is painted over it.
  return TRUE;
}

void CAdvPriceDepthDownPart::OnSize(UINT nType, int cx, int cy) {
  CWnd::OnSize(nType, cx, cy);
  m_pRoot->right = m_pRoot->left + cx;
  m_pRoot->bottom = m_pRoot->top + cy;
  // The borders are resized one by one, since the new right edge of the root is not relied on to
  // reach them.
  for (const auto& cell : m_TitleBorders) cell->right = cx;
  for (const auto& cell : m_ValueBorders) cell->right = cx;
}

// The strip ----------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CAdvPriceDepthSplitter, CStatic)

BEGIN_MESSAGE_MAP(CAdvPriceDepthSplitter, CStatic)
  ON_WM_PAINT()
  ON_WM_SETCURSOR()
  ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

void CAdvPriceDepthSplitter::SetPanes(CWnd* list, CWnd* lower_part) {
  m_pList = list;
  m_pLowerPart = lower_part;
}

CRect CAdvPriceDepthSplitter::GetButtonRect() const {
  CRect client;
  if (GetSafeHwnd() != nullptr) GetClientRect(&client);
  const CPoint centre = client.CenterPoint();
  return CRect(centre.x - kButtonSize / 2, centre.y - kButtonSize / 2, centre.x + kButtonSize / 2,
               centre.y + kButtonSize / 2);
}

void CAdvPriceDepthSplitter::SetCollapsed(int collapse, bool keep_height) {
  // The state is set before any resizing, because SetWindowPos sends its size message at once and
  // the pane's OnSize reads IsCollapsed() there.
  m_nCollapsed = collapse != 0 ? 1 : 0;
  CWnd* pane = GetParent();
  CWnd* target = nullptr;
  int border = 0;
  if (pane != nullptr) {
    CWnd* parent = pane->GetParent();
    // A pane sitting directly in the main frame is resized itself; otherwise the frame around it
    // is resized and its border thickness is added when collapsing.
    if (parent != nullptr && parent->IsKindOf(RUNTIME_CLASS(CMDIFrameWndEx))) {
      target = pane;
    } else {
      target = pane->GetParentFrame();
      border = ::GetSystemMetrics(CConfigData::GetInstance()->IsMDIEnable() ? SM_CYDLGFRAME : SM_CYBORDER);
    }
  }
  if (target != nullptr && target->GetSafeHwnd() != nullptr && m_pLowerPart != nullptr &&
      m_pLowerPart->GetSafeHwnd() != nullptr) {
    CRect window;
    target->GetWindowRect(&window);
    CRect lower;
    m_pLowerPart->GetWindowRect(&lower);
    int height = window.Height();
    if (m_nCollapsed != 0) {
      // In screen coordinates, a window top of 100, a lower part starting at 400 and a border of 3
      // give a collapsed height of 400 + 3 - 100 = 303.
      height = (keep_height ? window.bottom : lower.top) + border - window.top;
    } else {
      // A hidden window keeps its rectangle, so the lower part's bottom still tells how far the
      // frame has to reach.
      height = lower.bottom - window.top;
    }
    if (height > 0) {
      target->SetWindowPos(nullptr, 0, 0, window.Width(), height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CAdvPriceDepthSplitter::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(&client, RGB(255, 255, 255));
  dc.Draw3dRect(&client, RGB(255, 255, 255), RGB(160, 160, 160));
  const CPoint centre = client.CenterPoint();
  CMenuImages::Draw(&dc, static_cast<CMenuImages::IMAGES_IDS>(GetImage()), CPoint(centre.x - 5, centre.y - 5));
}

BOOL CAdvPriceDepthSplitter::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  if (nHitTest == HTCLIENT) {
    // WM_SETCURSOR carries no position, so the pointer is fetched and converted to the strip's
    // coordinates.
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    if (GetButtonRect().PtInRect(point)) {
      ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
      return TRUE;
    }
  }
  return CStatic::OnSetCursor(pWnd, nHitTest, message);
}

void CAdvPriceDepthSplitter::OnLButtonUp(UINT nFlags, CPoint point) {
  // The release point alone decides, and false lets the collapse shrink the frame.
  if (GetButtonRect().PtInRect(point)) SetCollapsed(m_nCollapsed != 0 ? 0 : 1, false);
  CStatic::OnLButtonUp(nFlags, point);
}
