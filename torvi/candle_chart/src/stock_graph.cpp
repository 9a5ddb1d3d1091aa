// The chart object's life and the host protocol: the messages the host sends, the symbol
// record in and out, the commands of the context menu and the redraw timer.
#include "stock_graph.h"

#include <algorithm>

#include "config_store/installation_folder.h"
#include "price_text.h"
#include "torviapi/context/context_api_session.h"
#include "torviapi/kline_records.h"
#include "trend_lib/data/stock_container.h"
#include "trend_lib/profile/st_profile.h"
#include "trend_lib/store/st_database.h"
#include "trend_lib/tech/tech_user.h"
#include "trend_lib/trend_afx.h"
#include "win32/timer.h"
#include "win32/window_paint.h"

using namespace candle_chart;

namespace {

// H, K, F as one value.
constexpr DWORD kMarketHKF = 0x484B46;

}  // namespace

// SetKType runs last, once the session exists and the profile's format and data type are in the
// members.
CStockGraph::CStockGraph() : m_session(std::make_unique<ContextAPISession>()) {
  CStProfile& profile = AfxGetProfile();
  m_nKFormat = profile.GetGraphKFormat();
  m_nMainDataType = profile.GetGraphMaindataType();
  SetKType(CKData::ktypeDay);
}

CStockGraph::~CStockGraph() {
  ClearTechniques();
  // Ends the session: no history reply reaches this object any more.
  m_session.reset();
  m_ticks.clear();
}

// A zero from the base class leaves the chart without host or timer. The one-second timer drives
// the WM_TIMER case of OnMessage.
int CStockGraph::RegistWindow(HWND hWnd) {
  const int registered = CUiBase::RegistWindow(hWnd);
  if (!registered) return 0;
  m_hHost = hWnd;
  ::SetTimer(hWnd, kRedrawTimer, 1000, nullptr);
  return registered;
}

int CStockGraph::UnregistWindow(HWND hWnd) {
  // The handle is compared before the base class call, and the timer is stopped only for the
  // window the chart is registered with. With m_hHost null, Invalidate does nothing.
  if (hWnd != nullptr && hWnd == m_hWnd) {
    ::KillTimer(hWnd, kRedrawTimer);
    m_hHost = nullptr;
  }
  return CUiBase::UnregistWindow(hWnd);
}

void CStockGraph::Invalidate(BOOL erase) {
  if (m_hHost != nullptr) ::InvalidateRect(m_hHost, nullptr, erase);
}

LRESULT CStockGraph::OnMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DESTROY:
      OnDestroyWindow();
      return 0;
    case WM_KEYDOWN:
      return OnKeyDown(wParam, lParam);
    case WM_COMMAND:
      OnHostCommand(wParam, lParam);
      return 0;
    case WM_TIMER:
      // Changes that only set m_bRedrawPending share one repaint at the next timer tick, however
      // many arrive within the second.
      if (wParam == kRedrawTimer && m_bRedrawPending) {
        Invalidate(TRUE);
        m_bRedrawPending = FALSE;
      }
      return 0;
    case kDataFeedConnected: {
      // Ticks queued before the reconnect belong to the bars it drops.
      m_ticks.clear();
      // A copy, so that SetStockInfo below is not handed a pointer into the stock it is changing.
      CStockInfo info = m_stock.GetStockInfo();
      ClearTechniques();
      m_stock.SetStockInfo(&info);
      m_stockCompanion.SetStockInfo(&info);
      Invalidate(TRUE);
      return 0;
    }
    case WM_CHART_SET_SYMBOL:
      OnSetSymbol(reinterpret_cast<const ChartSymbolRecord*>(wParam), static_cast<int>(lParam));
      return 0;
    case WM_CHART_GET_SYMBOL:
      OnGetSymbol(reinterpret_cast<ChartSymbolRecord*>(wParam), reinterpret_cast<int*>(lParam));
      return 1;
    case WM_CHART_PRICE_FORMAT:
      m_nDecimals = ClampDecimals(static_cast<int>(wParam));
      // A negative count becomes 0, for which FormatFractionPrice gives the integer part alone.
      m_nTicksPerPoint = std::max(0, static_cast<int>(lParam));
      m_bRedrawPending = TRUE;
      Invalidate(TRUE);
      return 1;
    case WM_CHART_TICK:
      OnTick(reinterpret_cast<const ChartTickRecord*>(wParam), lParam);
      return 0;
    case WM_CHART_KEY:
      return OnHostKey(wParam, lParam);
    default:
      break;
  }
  // The distance from WM_CHART_ADD_BARS selects the bar length: the first message carries 1-minute
  // bars, the fourth 15-minute ones, and those past the sixth are taken as day bars. wParam points
  // to the bars and lParam counts them.
  if (message >= WM_CHART_ADD_BARS && message <= WM_CHART_ADD_BARS_LAST) {
    const auto* bars = reinterpret_cast<const _RVK_KLineData*>(wParam);
    const int count = static_cast<int>(lParam);
    switch (message - WM_CHART_ADD_BARS + 1) {
      case 1:
        OnAddBarsMin1(bars, count);
        break;
      case 2:
        OnAddBarsMin3(bars, count);
        break;
      case 3:
        OnAddBarsMin5(bars, count);
        break;
      case 4:
        OnAddBarsMin15(bars, count);
        break;
      case 5:
        OnAddBarsMin30(bars, count);
        break;
      case 6:
        OnAddBarsMin60(bars, count);
        break;
      default:
        OnAddBarsDay(bars, count);
        break;
    }
    return 0;
  }
  return CUiBase::OnMessage(hWnd, message, wParam, lParam);
}

// Plain key messages do nothing here; the host sends the chart's keys as WM_CHART_KEY, which goes
// to OnHostKey.
int CStockGraph::OnKeyDown(WPARAM, LPARAM) { return 0; }

int CStockGraph::OnDestroyWindow() {
  // Without a symbol there is nothing to store. The purge comes first so that the minute bars it
  // removes are not written to the database.
  if (m_stock.GetStockCode()[0] != 0) {
    PurgeOldMinuteBars(m_stock, m_tmStart, 0);
    AfxGetDB().StoreKData(&m_stock);
  }
  return 0;
}

// Switches symbol in a fixed order: the old one is stored and cleared, the queued ticks are
// dropped, the new one is loaded, and SetKType runs last. A null record or a type outside the
// range changes nothing, and the result is 0 either way.
int CStockGraph::OnSetSymbol(const ChartSymbolRecord* record, int kType) {
  if (record == nullptr || kType < CKData::ktypeMin1 || kType > CKData::ktypeMonth) return 0;
  if (m_stock.GetStockCode()[0] != 0) {
    PurgeOldMinuteBars(m_stock, m_tmStart, 0);
    AfxGetDB().StoreKData(&m_stock);
    m_stock.Clear();
  }
  // The symbol of one stock's bars never reaches another's.
  m_ticks.clear();
  m_nFeedState = 1;
  m_nKType = kType;
  char16_t symbol[50] = {};
  // Only 49 units are copied into the zeroed buffer of 50, so the text ends in a zero even when
  // the record's field is full.
  std::copy(record->symbol, record->symbol + 49, symbol);
  const CString code(symbol);
  // With an empty code or another kind the chart stays cleared, but the bar type below still
  // applies.
  if (!code.IsEmpty() && (record->kind == 1 || record->kind == 2)) {
    CString root = config_store::InstallationFolder();
    root += u"TrvData\\";
    root += record->kind == 1 ? u"Stock\\" : u"Future\\";
    CStDatabase& db = AfxGetDB();
    // The database is shared and its root depends on the kind, so the previous symbol has to be
    // stored before this point.
    db.SetRootPath(root, 0);
    db.LoadCodetable(AfxGetStockContainer());
    db.LoadKDataCache(AfxGetStockContainer(), nullptr, nullptr, 0, 0);
    CStock temporary(&db);
    temporary.SetStockCode(kMarketHKF, code);
    db.LoadKData(&temporary, kType);
    PurgeOldMinuteBars(temporary, m_tmStart, 0);
    SetCurStock(temporary.GetStockInfo());
    m_nSymbolKind = record->kind;
    // The previous symbol's decimals are not carried over; WM_CHART_PRICE_FORMAT sets them for the
    // new one.
    m_nDecimals = 0;
  }
  SetKType(kType);
  return 0;
}

// Either pointer may be null, and that part of the answer is then left out.
int CStockGraph::OnGetSymbol(ChartSymbolRecord* record, int* kType) {
  if (record != nullptr) {
    *record = ChartSymbolRecord{};
    record->kind = m_nSymbolKind;
    record->market = m_stock.GetStockInfo().GetMarket();
    LPCWSTR code = m_stock.GetStockCode();
    // The record was zeroed above, so a code shorter than 49 units is followed by zeros.
    for (int i = 0; i < 49 && code[i] != 0; ++i) record->symbol[i] = static_cast<char16_t>(code[i]);
  }
  if (kType != nullptr) *kType = m_nKType;
  return 1;
}

int CStockGraph::OnHostCommand(WPARAM wParam, LPARAM) {
  const UINT id = static_cast<UINT>(wParam);
  if (id >= kCmdKTypeFirst && id <= kCmdKTypeLast) {
    // Subtracting one less than the first id makes the types count from 1, so kCmdKTypeFirst
    // itself gives 1. The pane commands below count the same way, and ids outside both ranges are
    // ignored.
    SetKType(static_cast<int>(id - (kCmdKTypeFirst - 1)));
  } else if (id >= kCmdPaneFirst && id <= kCmdPaneLast) {
    TogglePaneTech(static_cast<int>(id - (kCmdPaneFirst - 1)));
  }
  return 0;
}
