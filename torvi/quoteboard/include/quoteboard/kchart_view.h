// CKChartView: the window that hosts the K-line chart module. It creates and registers the
// module in WM_CREATE and talks to it only by messages on its own window, which the chart
// sees first (candle_chart/candle_chart_module.h): 4027 the symbol and cycle, 4028 asks them
// back, 4038 the price format, 4039 a trade, 4047 a key, 3126 a refresh. The view holds at
// most one ticker subscription, of the symbol it shows; each push of exactly that symbol
// becomes one ChartTickRecord posted to the window, which the view records (the last 20,000
// since the last symbol change or 4041) and frees. Before the symbol dialog opens, the
// records go to the symbol's tick cache file ("<installation>TrvData\Ticker\<name>.ttm":
// the records, then the 4-byte cache state), the name escaped as TickCacheFileName says.
// A double click shows the K-data pop-up (CKdataInfoDlg) over the view, which the chart's
// texts of the bar under the mouse (4040) fill.
//
// Symbols are at most 49 characters; a longer one is refused, never cut. The host passes
// the view to the safe-close chain as a visitor before destroying it. UI thread, but for
// OnTickerPush (DATA_FEED_TICKER), OnTradeDatePush (its push thread) and the symbol
// details' reply (API thread).

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_KCHART_VIEW_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_KCHART_VIEW_H_

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/view.h"
#include "torviapi/ccs.h"

namespace uiLayout {
class IUIModule;
}
struct BasePushRespond;
class CAPITrait;
class CKdataInfoDlg;
struct tagSYMBOL_TICKER_RSP;

class CKChartView : public CView {
  DECLARE_DYNCREATE(CKChartView)

 public:
  // The chart's messages the view handles after the chart.
  static constexpr UINT kSymbolMessage = 4027;
  static constexpr UINT kAskSymbolMessage = 4028;
  static constexpr UINT kPriceFormatMessage = 4038;
  static constexpr UINT kTickMessage = 4039;
  static constexpr UINT kCursorInfoMessage = 4040;
  static constexpr UINT kStartRecordingMessage = 4041;
  static constexpr UINT kKeyMessage = 4047;
  static constexpr UINT kRefreshMessage = 3126;
  // The first of the nine cycles' caption texts (code 1 to 9).
  static constexpr UINT kFirstCycleText = 12385;
  static constexpr int kSymbolChars = 50;
  static constexpr std::size_t kTickRecordBytes = 23;
  static constexpr std::size_t kMostRecordedTicks = 20000;
  using TickBytes = std::array<char, kTickRecordBytes>;

  CKChartView();
  ~CKChartView() override;

  // The ticker push's tick record (23 bytes, the cache file's record).
  static TickBytes TickOf(const tagSYMBOL_TICKER_RSP& push);
  // The cache file's name of `symbol`: its system code page bytes, each byte outside
  // [A-Za-z0-9._-] as "%XX"; "." and ".." escaped whole; then ".ttm".
  static CString TickCacheFileName(const CString& symbol);
  // The folder of the cache files, ending in "\".
  static CString TickCacheFolder();

  // Shows `symbol` in `cycle` (1-9); an empty symbol leaves the chart blank in that cycle.
  // FALSE, sending nothing, for a symbol of 50 characters or more.
  BOOL SetSymbolAndType(const CString& symbol, int cycle);
  // Drops and remakes the subscription and has the chart refresh its symbol, keeping the cycle.
  void Reload();
  void UpdateCaption();
  // Writes the recorded ticks to the shown symbol's cache file; false when none were
  // recorded or the file cannot be made.
  bool WriteTickCache();

  // The chart's symbol and cycle (4028).
  CString GetModuleSymbol(int* cycle = nullptr);
  CString GetSymbol();
  int GetCycle() const { return m_nCycle; }
  bool IsRecording() const { return m_bRecording; }
  std::size_t RecordedTicks() const { return m_vecTickCache.size(); }
  uiLayout::IUIModule* GetModule() const { return m_pModule.get(); }
  // The K-data pop-up, null until the first double click.
  CKdataInfoDlg* GetInfoDlg() const { return m_pInfoDlg.get(); }
  // Shows the K-data pop-up over the view, making it on first use.
  void ShowInfoDlg();
  // Hides the K-data pop-up, when there is one.
  void HideInfoDlg();

  // The ticker push callback (DATA_FEED_TICKER thread): posts the tick to the window.
  void OnTickerPush(const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* closure);
  // The trade-date push callback: a known exchange's new trade date reloads the view.
  void OnTradeDatePush(const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* closure);

  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  void OnDraw(CDC*) override {}
  void OnInitialUpdate() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnDestroy();
  BOOL OnEraseBkgnd(CDC*) { return TRUE; }
  void OnLButtonDblClk(UINT nFlags, CPoint point);
  LRESULT OnCursorInfo(WPARAM wParam, LPARAM lParam);
  LRESULT OnSymbolSet(WPARAM wParam, LPARAM lParam);
  LRESULT OnBars(WPARAM wParam, LPARAM lParam);
  LRESULT OnTick(WPARAM wParam, LPARAM lParam);
  // Keeps a tick of the chart's symbol, the oldest going beyond the most kept.
  void KeepTick(const TickBytes& bytes);
  LRESULT OnStartRecording(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void SendSymbol(const CString& symbol, int cycle);
  void LoadSymbolInfo();
  void OnSymbolDetailReply(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);
  void RegisterTicker();
  void UnRegisterTicker();
  // Runs the symbol dialog; true when a symbol was chosen and sent to the chart.
  bool SelectSymbol();
  void SetSymbolText(const CString& symbol);

  std::unique_ptr<uiLayout::IUIModule> m_pModule;
  std::unique_ptr<CKdataInfoDlg> m_pInfoDlg;
  int m_nCycle = 7;
  bool m_bRecording = false;
  std::int32_t m_nCacheState = 1;
  std::deque<TickBytes> m_vecTickCache;
  CCS m_cs;  // guards m_strSymbol
  CString m_strSymbol;
  std::string m_subscribed;  // the symbol of the one ticker subscription, empty for none
  std::map<std::string, std::string> m_mapTradeDate;
  bool m_bTradeDateRegistered = false;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_KCHART_VIEW_H_
