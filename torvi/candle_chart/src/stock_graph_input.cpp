// What the user does with the chart: the cursor and its selection, scrolling and zooming,
// the drag band, the cross-hair with the bar information for the host, the shown
// techniques, projected bars and the context menu.
#include <algorithm>

#include "mfc/resource_handle.h"
#include "price_text.h"
#include "stock_graph.h"
#include "trend_lib/base/trv_time.h"
#include "trend_lib/profile/st_profile.h"
#include "trend_lib/tech/tech_user.h"
#include "trend_lib/trend_afx.h"
#include "win32/cursor.h"
#include "win32/input.h"
#include "win32/module.h"

using namespace candle_chart;

namespace {

// Bar slot widths in pixels, in rising order, which NextBarStep relies on to find the neighbours.
// Each needs a case in BodyWidth of the layout code, because a width of 0 there makes GetBarRect
// fail and no bar is drawn.
constexpr int kSteps[] = {1, 2, 4, 5, 6, 7, 9, 10, 13, 15};

bool KeyDown(int key) { return (::GetKeyState(key) & 0x8000) != 0; }

CPoint PointOf(LPARAM lParam) {
  return CPoint(static_cast<int>(LOWORD(static_cast<DWORD>(lParam))),
                static_cast<int>(HIWORD(static_cast<DWORD>(lParam))));
}

}  // namespace

// At either end of the table the step comes back unchanged, which callers take as the sign that
// zooming is done: 7 goes up to 9, 15 stays 15. A step not in the table gives kDefaultStep.
int CStockGraph::NextBarStep(int step, BOOL larger) {
  const int* end = kSteps + sizeof(kSteps) / sizeof(kSteps[0]);
  const int* at = std::find(kSteps, end, step);
  if (at == end) return kDefaultStep;
  if (larger) return at + 1 == end ? step : at[1];
  return at == kSteps ? step : at[-1];
}

void CStockGraph::SetVisibleRange(int first, int last, int cursor) {
  m_nFirst = first;
  m_nLast = last;
  m_nCursor = cursor;
  m_selection.clear();
}

// Selection lines are drawn by XOR, so the old ones are drawn a second time to erase them before
// cursor, selection or range change. Afterwards they are drawn at the new place or, if the range
// has shifted, the whole frame is drawn. An index of -1 means no cursor.
void CStockGraph::MoveCursorTo(int index, BOOL extend, BOOL add) {
  CClientDC* client = nullptr;
  std::unique_ptr<CClientDC> owned;
  if (m_hHost != nullptr) {
    owned = std::make_unique<CClientDC>(CWnd::FromHandle(m_hHost));
    client = owned.get();
    DrawSelectionLines(client);
  }
  auto select = [&](int i) {
    if (std::find(m_selection.begin(), m_selection.end(), i) == m_selection.end()) m_selection.push_back(i);
  };
  if (extend && index >= 0) {
    if (m_nCursor < 0) {
      select(index);
    } else {
      for (int i = std::min(m_nCursor, index); i <= std::max(m_nCursor, index); ++i) select(i);
    }
  } else if (add && index >= 0) {
    select(index);
  } else {
    m_selection.clear();
  }
  bool shifted = false;
  if (index != -1 && m_nFirst >= 0 && m_nLast >= 0) {
    // The range follows the cursor and keeps its length: with 100 to 199 shown, index 205 gives
    // 106 to 205.
    const int span = m_nLast - m_nFirst;
    if (index < m_nFirst) {
      m_nFirst = index;
      m_nLast = index + span;
      shifted = true;
    } else if (index > m_nLast) {
      m_nLast = index;
      m_nFirst = index - span;
      shifted = true;
    }
    if (shifted) m_nCursor = index;
  }
  if (m_nCursor != index) {
    m_nCursor = index;
    RefreshTechTitles();
  }
  if (shifted) {
    DrawAll(nullptr);
  } else if (client != nullptr) {
    DrawSelectionLines(client);
  }
}

// Without a cursor, a move left starts at the last visible bar and a move right at the first,
// whatever the size of delta. With one, the result is clamped to the bars held.
void CStockGraph::MoveCursorBy(int delta, BOOL extend, BOOL add) {
  int index;
  if (m_nCursor != -1) {
    index = m_nCursor + delta;
  } else if (delta < 0) {
    index = m_nLast;
  } else if (delta > 0) {
    index = m_nFirst;
  } else {
    index = -1;
  }
  const int count = GetShownKData().GetSize();
  if (index != -1) index = std::clamp(index, 0, std::max(0, count - 1));
  MoveCursorTo(index, extend, add);
}

void CStockGraph::CursorLeft(BOOL extend) {
  const int count = GetShownKData().GetSize();
  const int index = m_nCursor != -1 ? m_nCursor - 1 : m_nLast;
  MoveCursorTo(std::clamp(index, 0, std::max(0, count - 1)), extend, FALSE);
}

void CStockGraph::CursorRight(BOOL extend) {
  CKData& kdata = GetShownKData();
  const int count = kdata.GetSize();
  if (m_nCursor == -1) {
    MoveCursorTo(m_nFirst, extend, FALSE);
    return;
  }
  // Shift and the right arrow on the last bar add a projected bar, dated one period on and flat at
  // the last close; its volume stays as copied.
  if (KeyDown(VK_SHIFT) && count > 0 && m_nCursor == count - 1) {
    kdata_t bar = kdata.ElementAt(count - 1);
    // Recorded with the first projected bar and kept for those after it, so the whole run lies
    // past this date and IsProjected finds it.
    if (m_nLastHistoryDate == -1) m_nLastHistoryDate = static_cast<LONG>(bar.date);
    bar.open = bar.high = bar.low = bar.close;
    bar.date = CTrvTime::GetStockTimeNext(bar.date, m_nKType, static_cast<DWORD>(-1));
    kdata.Add(bar);
    m_stockCompanion.GetKData(m_nKType).Add(bar);
    MoveCursorTo(count, FALSE, FALSE);
    return;
  }
  MoveCursorTo(std::clamp(m_nCursor + 1, 0, std::max(0, count - 1)), extend, FALSE);
}

// With no bars the index is -1, which clears the cursor. Shift and Ctrl are read at this moment,
// also when new data and not a key press brings the call.
void CStockGraph::CursorToLast() {
  MoveCursorTo(GetShownKData().GetSize() - 1, KeyDown(VK_SHIFT), KeyDown(VK_CONTROL));
}

BOOL CStockGraph::IsCursorOnProjected() {
  CKData& kdata = GetShownKData();
  return m_nCursor >= 0 && m_nCursor < kdata.GetSize() && m_nLastHistoryDate != -1 &&
         IsProjected(kdata.ElementAt(m_nCursor).date);
}

void CStockGraph::ZoomIn() {
  if (IsCursorOnProjected()) return;
  const int step = NextBarStep(m_nStep, TRUE);
  if (step == m_nStep) return;
  m_nStep = step;
  DrawAll(nullptr);
}

void CStockGraph::ZoomOut() {
  if (IsCursorOnProjected()) return;
  const int step = NextBarStep(m_nStep, FALSE);
  if (step == m_nStep) return;
  m_nStep = step;
  DrawAll(nullptr);
}

int CStockGraph::OnHostKey(WPARAM key, LPARAM shift) {
  const BOOL extend = shift != 0 ? TRUE : FALSE;
  switch (key) {
    case VK_END:
      // End and Home move the cursor while there is one, and otherwise step through the shown
      // techniques.
      if (m_nCursor != -1) {
        MoveCursorTo(m_nLast != -1 ? m_nLast : GetShownKData().GetSize() - 1, extend, FALSE);
      } else {
        NextShownTech();
      }
      break;
    case VK_HOME:
      if (m_nCursor != -1) {
        MoveCursorTo(m_nFirst, extend, FALSE);
      } else {
        PrevShownTech();
      }
      break;
    case VK_LEFT:
      if (KeyDown(VK_CONTROL)) {
        // A page is the visible span less five bars, so some stay in view: 0 to 99 gives -94. A
        // short range would give zero or a move the other way, hence the -1.
        int delta = m_nFirst - m_nLast + 5;
        if (delta >= 0) delta = -1;
        MoveCursorBy(delta, KeyDown(VK_SHIFT), FALSE);
      } else {
        CursorLeft(KeyDown(VK_SHIFT));
      }
      break;
    case VK_UP:
      ZoomIn();
      break;
    case VK_RIGHT:
      if (KeyDown(VK_CONTROL)) {
        int step = m_nLast - m_nFirst - 5;
        if (step <= 0) step = 1;
        MoveCursorBy(step, KeyDown(VK_SHIFT), FALSE);
        MoveCursorBy(step, KeyDown(VK_SHIFT), FALSE);
      } else {
        CursorRight(KeyDown(VK_SHIFT));
      }
      break;
    case VK_DOWN:
      ZoomOut();
      break;
    case VK_F8:
      SetKType(m_nKType >= CKData::ktypeMonth ? CKData::ktypeMin1 : m_nKType + 1);
      SetVisibleRange(-1, -1, 0);
      if (m_hWnd != nullptr) ::InvalidateRect(m_hWnd, nullptr, FALSE);
      break;
    default:
      break;
  }
  return 0;
}

// User techniques are numbered from 10000, so three of them end at 10002; without any, the highest
// id is STT_DPER.
UINT CStockGraph::MaxShownTechId() {
  const UINT users = CTechUser::GetTechUserCount();
  return users > 0 ? 9999 + users : STT_DPER;
}

// The height of the title strips depends on the number of techniques, so a change in that number
// needs new strips, while an exchange of one for another needs a redraw alone.
void CStockGraph::ShownTechsChanged(int sizeBefore) {
  if (AfxGetProfile().GetGraphTechsShow().GetSize() == sizeBefore) {
    RedrawKPanels();
  } else {
    RecalcTitleStrips();
    Invalidate(TRUE);
  }
}

void CStockGraph::NextShownTech() {
  CStProfile& profile = AfxGetProfile();
  CTrvDWordArray& shown = profile.GetGraphTechsShow();
  const UINT maxId = MaxShownTechId();
  const int before = shown.GetSize();
  if (before == 0) {
    shown.Add(STT_MACD);
  } else {
    // Steps on from the last entry of the list through the built-in ids, then across the gap to
    // 10000, and back to STT_MACD after the highest id. With two user techniques, 10001 is
    // followed by STT_MACD.
    const UINT last = shown[before - 1];
    const UINT n = last + 1;
    UINT next;
    if (n < STT_MACD || n > maxId) {
      next = STT_MACD;
    } else if (last >= STT_DPER && last <= 9998) {
      next = 10000;
    } else {
      next = n;
    }
    profile.ShowGraphViewTech(next);
  }
  ShownTechsChanged(before);
}

void CStockGraph::PrevShownTech() {
  CStProfile& profile = AfxGetProfile();
  CTrvDWordArray& shown = profile.GetGraphTechsShow();
  const UINT maxId = MaxShownTechId();
  const int before = shown.GetSize();
  if (before == 0) {
    shown.Add(maxId);
  } else {
    const UINT p = shown[before - 1] - 1;
    UINT previous = (p > 7 && p <= maxId) ? p : maxId;
    // Going down from 10000 gives 9999, which lies in the gap between the two groups of ids, so it
    // becomes STT_DPER.
    if (previous >= 54 && previous <= 9999) previous = STT_DPER;
    profile.ShowGraphViewTech(previous);
  }
  ShownTechsChanged(before);
}

// A third technique is ignored while two are on, as the layout has two pane rectangles. The layout
// is redone before the redraw because the share of the main region depends on the number of panes.
void CStockGraph::TogglePaneTech(int code) {
  auto at = std::find(m_paneCodes.begin(), m_paneCodes.end(), code);
  if (at != m_paneCodes.end()) {
    m_paneCodes.erase(at);
  } else if (m_paneCodes.size() < 2) {
    m_paneCodes.push_back(code);
  }
  RecalcLayout();
  Invalidate(TRUE);
}

// Mouse ------------------------------------------------------------------------------------

LRESULT CStockGraph::OnLButtonDown(HWND hWnd, UINT, LPARAM lParam) {
  const CPoint point = PointOf(lParam);
  // A drag begins on a bar in the main region; elsewhere the capture is not taken, and OnLButtonUp
  // then has nothing to finish.
  if (HitTestBar(point) < 0 || !m_rcMain.PtInRect(point)) return 0;
  ::SetCapture(hWnd);
  m_bandStart = m_bandEnd = point;
  if (m_rcVolume.PtInRect(m_ptCrossHair)) m_ptCrossHair = CPoint(-1, -1);
  CClientDC client(CWnd::FromHandle(hWnd));
  DrawRubberBand(&client);
  return 0;
}

LRESULT CStockGraph::OnMouseMove(HWND hWnd, UINT, LPARAM lParam) {
  const CPoint point = PointOf(lParam);
  MoveCrossHair(point);
  if (::GetCapture() != hWnd) {
    m_ptCrossHair = m_rcChart.PtInRect(point) ? point : m_ptCrossHair;
    // Windows ends the tracking when it sends the leave message, so OnMouseLeave clears the flag
    // and the next move asks again.
    if (!m_bMouseTracking) {
      TRACKMOUSEEVENT track{sizeof(track), TME_HOVER | TME_LEAVE, hWnd, HOVER_DEFAULT};
      ::TrackMouseEvent(&track);
      m_bMouseTracking = TRUE;
    }
  } else {
    CClientDC client(CWnd::FromHandle(hWnd));
    // The band is drawn once at its old corner to erase it and again after the corner has moved.
    DrawRubberBand(&client);
    // The inner maximum keeps the upper bound from falling below the lower one in a very small
    // region, which std::clamp does not allow.
    m_bandEnd.x = std::clamp(point.x, m_rcMain.left + 1, std::max(m_rcMain.left + 1, m_rcMain.right - 1));
    m_bandEnd.y = std::clamp(point.y, m_rcMain.top + 1, std::max(m_rcMain.top + 1, m_rcMain.bottom - 1));
    DrawRubberBand(&client);
  }
  UpdateCursorInfo(point);
  return 0;
}

LRESULT CStockGraph::OnMouseLeave(HWND hWnd, UINT, LPARAM) {
  if (m_rcChart.PtInRect(m_ptCrossHair)) {
    CClientDC client(CWnd::FromHandle(hWnd));
    DrawCrossHair(&client, m_ptCrossHair);
    m_ptCrossHair = CPoint(-1, -1);
  }
  m_nCursor = -1;
  m_bMouseTracking = FALSE;
  return 0;
}

void CStockGraph::StepPlaces(int places, BOOL larger) {
  for (int i = 0; i < places; ++i) m_nStep = NextBarStep(m_nStep, larger);
}

LRESULT CStockGraph::OnLButtonUp(HWND hWnd, UINT, LPARAM) {
  if (::GetCapture() != hWnd) return 0;
  ::ReleaseCapture();
  {
    CClientDC client(CWnd::FromHandle(hWnd));
    DrawRubberBand(&client);
  }
  int a = HitTestBar(m_bandStart);
  int b = HitTestBar(m_bandEnd);
  // A start that hits no bar becomes the last visible bar when it lies right of the column,
  // otherwise the first; an end that hits none becomes the last.
  if (a == -1) a = m_bandStart.x > m_rcKColumn.right ? m_nLast : m_nFirst;
  if (b == -1) b = m_nLast;
  if (a == -1 || b == -1) return 0;
  // Dragging to the right zooms into the bars covered; dragging to the left zooms out by three
  // steps, as from 10 to 6; a drag within one bar leaves the range.
  if (a < b) {
    const int width = m_rcKColumn.Width();
    if ((b - a + 1) * 15 < width) {
      a = a - (width - 15 * (b - a + 1)) / 30 - 1;
      b = b + (width - 15 * (b - a + 1)) / 30 + 1;
    }
    const int old = m_nStep * (m_nLast - m_nFirst);
    SetVisibleRange(a, b, m_nCursor);
    const int span = b - a;
    if (old < m_nStep * span) StepPlaces(2, TRUE);
    // Widens the slots until the new range fills the old width: from step 4 with an old width of
    // 796 and a new span of 60, step 13 gives 780 and step 15 gives 900, which ends the loop. The
    // break covers the end of the table, where the step no longer changes.
    while (m_nStep * span < old) {
      const int before = m_nStep;
      m_nStep = NextBarStep(m_nStep, TRUE);
      if (m_nStep == before) break;
    }
  } else if (b < a) {
    StepPlaces(3, FALSE);
  }
  m_bRedrawPending = TRUE;
  m_ptCrossHair = CPoint(-1, -1);
  DrawAll(nullptr);
  return 0;
}

LRESULT CStockGraph::OnRButtonDown(HWND, UINT, LPARAM) { return 0; }

LRESULT CStockGraph::OnLButtonDblClk(HWND, UINT, LPARAM) { return 0; }

LRESULT CStockGraph::OnRButtonUp(HWND hWnd, UINT, LPARAM lParam) {
  const CPoint point = PointOf(lParam);
  // The cross-hair of the last mouse move is erased and forgotten: the menu takes the mouse,
  // and the leave that follows must not draw it back over the chart while the menu is up.
  if (m_rcChart.PtInRect(m_ptCrossHair)) {
    HDC dc = ::GetDC(hWnd);
    DrawCrossHair(CDC::FromHandle(dc), m_ptCrossHair);
    ::ReleaseDC(hWnd, dc);
  }
  m_ptCrossHair = CPoint(-1, -1);
  ShowContextMenu(point);
  CPoint now;
  ::GetCursorPos(&now);
  const bool over_chart = ::WindowFromPoint(now) == hWnd;
  ::ScreenToClient(hWnd, &now);
  m_ptCrossHair = now;
  // The menu's loop held the mouse and its leave ended the tracking: the cross-hair drawn at
  // the mouse is tracked again, so that it goes when the mouse leaves (for the dialog a chosen
  // command opens, say) rather than staying until the mouse next moves over the chart.
  if (over_chart && m_rcChart.PtInRect(now)) {
    TRACKMOUSEEVENT track{sizeof(track), TME_HOVER | TME_LEAVE, hWnd, HOVER_DEFAULT};
    ::TrackMouseEvent(&track);
    m_bMouseTracking = TRUE;
  } else {
    m_ptCrossHair = CPoint(-1, -1);
  }
  m_bRedrawPending = TRUE;
  Invalidate(TRUE);
  return 0;
}

void CStockGraph::UpdateCursorInfo(CPoint point) {
  // The height is moved to the middle of the main region, so the mouse over a pane or the volume
  // strip still finds the bar in its column and passes the test below.
  if (m_rcChart.PtInRect(point)) point.y = m_rcMain.CenterPoint().y;
  const int i = HitTestBar(point);
  CKData& kdata = GetShownKData();
  // Emptied first, so that off the bars the host is sent blank texts instead of those of the last
  // bar.
  for (auto& text : m_cursorTexts.texts) text.clear();
  if (i >= 0 && i < kdata.GetSize() && m_rcMain.PtInRect(point)) {
    const kdata_t& bar = kdata.ElementAt(i);
    CTrvTime moment;
    moment.FromStockTime(bar.date, m_nKType >= CKData::ktypeDay);
    // Slots: 0 date, 1 time, 2 to 5 open, close, high and low, 6 volume.
    auto put = [&](int slot, const CString& text) {
      m_cursorTexts.texts[slot].assign(text.GetString(), text.GetLength());
    };
    put(0, CString(static_cast<LPCWSTR>(moment.Format(u"%Y-%m-%d"))));
    put(1, CString(static_cast<LPCWSTR>(moment.Format(u"%H:%M:%S"))));
    const double prices[] = {bar.open, bar.close, bar.high, bar.low};
    const bool decimal = IsDecimalDisplay();
    for (int k = 0; k < 4; ++k) {
      put(2 + k, decimal ? FormatPrice(prices[k], m_nDecimals)
                         : FormatFractionPrice(prices[k], m_nTicksPerPoint, m_nDecimals, TRUE));
    }
    put(6, FormatPrice(bar.volume, 0));
  }
  // The message is posted, so the host may read the texts after this call has returned. They must
  // live in the member, and a later move may have changed them by then.
  if (m_hHost != nullptr) {
    ::PostMessage(m_hHost, WM_CHART_CURSOR_INFO, reinterpret_cast<WPARAM>(m_cursorTexts.texts), 0);
  }
}

// Drawing aids, all by XOR ------------------------------------------------------------------

void CStockGraph::DrawCrossHair(CDC* dc, CPoint point) {
  // A second call with the same point takes the lines away again, so the exact point drawn at must
  // be kept; MoveCrossHair keeps it in m_ptCrossHair.
  CPen pen(PS_SOLID, 1, RGB(255, 255, 255));
  CPen* old = dc->SelectObject(&pen);
  const int mode = dc->SetROP2(R2_XORPEN);
  dc->MoveTo(m_rcChart.left, point.y);
  dc->LineTo(m_rcChart.right, point.y);
  dc->MoveTo(point.x, m_rcChart.top);
  dc->LineTo(point.x, m_rcChart.bottom);
  dc->SetROP2(mode);
  dc->SelectObject(old);
}

void CStockGraph::MoveCrossHair(CPoint point) {
  if (m_hHost == nullptr) return;
  CClientDC client(CWnd::FromHandle(m_hHost));
  if (m_rcChart.PtInRect(m_ptCrossHair)) DrawCrossHair(&client, m_ptCrossHair);
  if (m_rcChart.PtInRect(point)) {
    DrawCrossHair(&client, point);
    m_ptCrossHair = point;
  } else {
    m_ptCrossHair = CPoint(-1, -1);
  }
}

void CStockGraph::DrawSelectionLines(CDC* dc) {
  CPen pen(PS_SOLID, 1, AfxGetProfile().GetColor(26));
  CPen* old = dc->SelectObject(&pen);
  const int mode = dc->SetROP2(R2_XORPEN);
  BarGeometry g;
  if (GetBarRect(m_nCursor, &g)) {
    dc->MoveTo(g.centre, m_rcKColumn.bottom);
    dc->LineTo(g.centre, m_rcMain.top);
  }
  for (int i : m_selection) {
    // The cursor's bar has its line already; a second one by XOR would wipe out the part they
    // share.
    if (i == m_nCursor || !GetBarRect(i, &g)) continue;
    dc->MoveTo(g.centre, m_rcMain.bottom);
    dc->LineTo(g.centre, m_rcMain.top);
  }
  dc->SetROP2(mode);
  dc->SelectObject(old);
}

void CStockGraph::DrawRubberBand(CDC* dc) {
  CPen pen(PS_SOLID, 1, AfxGetProfile().GetColor(27));
  CPen* old = dc->SelectObject(&pen);
  const int mode = dc->SetROP2(R2_XORPEN);
  CRect band(m_bandStart, m_bandEnd);
  band.NormalizeRect();
  dc->MoveTo(band.left, band.top);
  dc->LineTo(band.right, band.top);
  dc->LineTo(band.right, band.bottom);
  dc->LineTo(band.left, band.bottom);
  dc->LineTo(band.left, band.top);
  dc->SetROP2(mode);
  dc->SelectObject(old);
}

// The context menu ------------------------------------------------------------------------

void CStockGraph::ShowContextMenu(CPoint point) {
  if (m_hHost == nullptr) return;
  // The resource handle is switched while the menu is built and shown, and put back at the end; a
  // return added in between would leave it switched.
  const HINSTANCE previous = AfxGetResourceHandle();
  if (HMODULE kit = ::GetModuleHandle(u"CandleKit"); kit != nullptr) AfxSetResourceHandle(kit);
  CMenu periods;
  periods.CreatePopupMenu();
  for (UINT id = kCmdKTypeFirst; id <= kCmdKTypeFirst + 6; ++id) {
    periods.AppendMenu(MF_STRING, id, LoadResText(12377 + (id - kCmdKTypeFirst)));
  }
  periods.CheckMenuItem(kCmdKTypeFirst - 1 + static_cast<UINT>(m_nKType), MF_BYCOMMAND | MF_CHECKED);
  CMenu panes;
  panes.CreatePopupMenu();
  static constexpr const char16_t* kPaneTexts[] = {u"MACD", u"PSY", u"NVI", u"PVI", u"MFI", u"MOBV"};
  for (UINT k = 0; k < 6; ++k) panes.AppendMenu(MF_STRING, kCmdPaneFirst + k, kPaneTexts[k]);
  for (int code : m_paneCodes) {
    if (code >= 1 && code <= 6) panes.CheckMenuItem(kCmdPaneFirst - 1 + code, MF_BYCOMMAND | MF_CHECKED);
  }
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, kCmdSelectSymbol, LoadResText(12368));
  menu.AppendMenu(MF_SEPARATOR);
  // Detach hands the submenus to the parent, which destroys them with itself; otherwise periods
  // and panes would destroy the same handles again at the end of the scope.
  menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(periods.Detach()), LoadResText(12369));
  menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(panes.Detach()), LoadResText(12370));
  CPoint screen(point.x + 1, point.y + 2);
  ::ClientToScreen(m_hHost, &screen);
  menu.TrackPopupMenu(TPM_LEFTBUTTON, screen.x, screen.y, CWnd::FromHandle(m_hHost));
  AfxSetResourceHandle(previous);
}
