// CAdvPriceDepthDockPane: the advanced depth pane — one symbol's depth in a floating pane: a
// list of price levels on top, the symbol's price information block below (the lower part)
// and between them a strip that collapses the block. A symbol of the exchange "HKF" shows
// its five asks over its five bids from the depth cache, which the pane's price-update
// thread polls; any other symbol shows ten asks over ten bids of long depth. The host makes
// the pane from its run-time class (3254) and hands it the symbol (SetSymbol). It keeps its
// symbol and the strip's state in the layout ("%sAdvPriceDepthPane-%d").
//
// Threads: the window's work on the UI thread. The price-update thread polls the caches and
// hands the depth record to the pane under the depth lock and the price information to the
// UI thread; the UI-refresh thread only asks the UI thread to redraw when new data came.
// Closing signals both and joins them, serving what they send, before anything is freed.

#ifndef TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_ADV_PRICE_DEPTH_PANE_H_
#define TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_ADV_PRICE_DEPTH_PANE_H_

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "base/time.h"
#include "mfc/c_string.h"
#include "ui/panes/rc_pane_dialog.h"

class CAdvPriceDepthDownPart;
class CAdvPriceDepthSplitter;
class CGridTorviList;
class CLongPriceDepthContain;
class CLongPriceDepthMode;
class CPriceDepth_Data;
class CPriceInfo;
class CSymbolSubscriber;
class LadderWorker;
struct NMHDR;

class CAdvPriceDepthDockPane : public CRCPaneDialog {
  DECLARE_SERIAL(CAdvPriceDepthDockPane)

 public:
  CAdvPriceDepthDockPane();
  ~CAdvPriceDepthDockPane() override;

  UINT GetDlgTemplateID() const override;
  // Loads a symbol: its title and view (ten rows for "HKF", else twenty), its subscriptions.
  void SetSymbol(const CString& symbol);
  // Empties the pane: no rows, no subscription, no copies, an empty title.
  void OnClearAll();
  // The symbol of the data shown; empty without data.
  CString GetCurrentSymbol() const;
  int GetSymbolDecIn(int row) const;
  int GetSymbolTickPerPoint(int row) const;
  double GetSymbolTickPrice(int row) const;
  // The best bid's (column 2) or ask's (column 3) movement in the long depth; else 0.
  int GetPriceChangeState(int row, int column) const;
  bool IsHKFMode() const { return m_bHKF; }
  // The long depth level shown in `row`, or -1.
  int GetLongPriceDepthIndex(int row) const;

  // The long depth callback (UI thread) and the depth callback (price-update thread).
  void OnUpdateLongPriceDepth(boost::shared_ptr<CLongPriceDepthContain> container);
  void OnUpdatePriceDepth(boost::shared_ptr<CPriceDepth_Data> record);
  // One pass of each thread.
  void Update_ViewItem();
  void Update_BidAskUIRefresh();

  BOOL CanAcceptPane(const CBasePane*) const override { return FALSE; }
  BOOL CanBeDocked(CBasePane*) const override { return FALSE; }
  BOOL CanBeAttached() const override { return FALSE; }
  void GetVistors(std::vector<void*>& visitors) override;
  void OnCustomerSettingChange() override;
  void SetLang(int language) override;
  BOOL SaveState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  BOOL LoadState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  CString GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID);

  // The commands, by the menu's numbers.
  void OnInsertSymbol();
  void OnOrderTicket();
  void OnQuoteRequest();
  void OnChartCommand(UINT id);

  // What the pane holds, for its owner and tests.
  CGridTorviList& GetList() { return *m_pList; }
  CAdvPriceDepthDownPart& GetLowerPart() { return *m_pLowerPart; }
  CAdvPriceDepthSplitter& GetStrip() { return *m_pStrip; }
  CSymbolSubscriber& GetSubscriber() { return *m_pSubscriber; }
  CLongPriceDepthMode& GetLongDepthMode() { return *m_pLongDepth; }
  bool AreThreadsRunning() const;
  int GetClickedRow() const { return m_nClickedRow; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  LRESULT OnInitDialogMessage(WPARAM wParam, LPARAM lParam);
  void OnSize(UINT nType, int cx, int cy);
  void OnNcDestroy();
  void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
  void OnRClickList(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDblClickList(NMHDR* pNMHDR, LRESULT* pResult);
  LRESULT OnRedraw(WPARAM, LPARAM);
  LRESULT OnPriceInfoWaiting(WPARAM, LPARAM);
  void OnClearAllCommand() { OnClearAll(); }
  void OnTickerData() { OnChartCommand(1014); }
  void OnTickerChart() { OnChartCommand(1015); }
  DECLARE_MESSAGE_MAP()

 private:
  void SetupList();
  void DoSetLang();
  void ListCtrLayout();
  void SetTitle(const CString& title);
  // The exchange of the symbol's cached details decides the view; false without details.
  bool TakeModeFromDetails(const std::string& symbol);
  void SetRowCount();
  // The price callback (price-update thread): the record waits for the UI thread.
  void HandOverPriceInfo(boost::shared_ptr<CPriceInfo> info);
  void TrackMenu(CPoint screen_point);
  CString PriceDepthText(int row, int column) const;
  CString LongPriceDepthText(int row, int column) const;

  std::unique_ptr<CGridTorviList> m_pList;
  std::unique_ptr<CAdvPriceDepthDownPart> m_pLowerPart;
  std::unique_ptr<CAdvPriceDepthSplitter> m_pStrip;
  std::unique_ptr<CSymbolSubscriber> m_pSubscriber;
  std::unique_ptr<CLongPriceDepthMode> m_pLongDepth;
  mutable std::recursive_mutex m_LongDepthLock;
  boost::shared_ptr<CLongPriceDepthContain> m_pLongDepthCopy;
  mutable std::mutex m_DepthLock;
  boost::shared_ptr<CPriceDepth_Data> m_pDepthCopy;
  std::mutex m_PriceInfoLock;
  boost::shared_ptr<CPriceInfo> m_pWaitingPriceInfo;
  std::atomic<bool> m_bPriceInfoPosted{false};
  bool m_bHKF = false;
  // The symbol given to SetSymbol, whose details had not arrived yet: the view follows them.
  std::string m_strAwaitingDetails;
  int m_nClickedRow = -1;
  int m_nClickedColumn = -1;
  std::mutex m_StampLock;
  std::map<std::string, long long> m_PriceStamps;
  std::map<std::string, long long> m_DepthStamps;
  base::TimeTicks m_SymbolTime;
  int m_nFitWindowSeconds;
  std::atomic<bool> m_bDirty{false};
  std::atomic<bool> m_bRedrawPosted{false};
  int m_nSizeEvents = 0;
  int m_nCollapsedSizeEvents = 0;
  std::unique_ptr<LadderWorker> m_pPriceWorker;
  std::unique_ptr<LadderWorker> m_pRefreshWorker;
};

#endif  // TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_ADV_PRICE_DEPTH_PANE_H_
