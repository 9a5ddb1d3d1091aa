// CTickDataWnd: the window inside the time-and-sales pane: a row of a symbol selector
// button, a symbol edit and an apply button above an owner-data grid of the trades of one
// symbol (for a spread, of both legs), newest batch first.
//
// The window subscribes to the symbol's ticker push. OnTickerPush runs on the ticker thread:
// under m_cs it reads the symbol, legs and spread flag, filters the pushed trades by symbol
// and by the signed-on account's entitlement, builds the rows and leaves a closure that
// runs AppendTicks on the UI thread; it touches no window. AppendTicks puts the batch at the
// front of the list and arms a one-shot 1000 ms timer, so the grid refreshes at most once a
// second however fast trades arrive. A batch whose first trade is more than 30 minutes after
// the trade that started the list empties the list first; so does every change of symbol.
//
// A pushed symbol of 50 characters or more drops the push, and a deal source of more than 5
// characters drops its trade; both are logged. A first trade whose time of day is no valid
// time starts no new list. Trades still on their way when the symbol changes are dropped.
//
// The host passes the window to the safe-close chain as a visitor before destroying it.
// UI thread, but for OnTickerPush.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_TICK_DATA_WND_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_TICK_DATA_WND_H_

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "mfc/controls.h"
#include "mfc/gdi_objects.h"
#include "mfc/ole_date_time.h"
#include "mfc/wnd.h"
#include "torviapi/ccs.h"
#include "ui/grid/modes/grid_mode.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"

struct BasePushRespond;

// One listed trade.
struct sTickpaneData {
  WCHAR symbol[50] = {};
  WCHAR dealSource[6] = {};
  int quantity = 0;
  double price = 0;
  // As pushed: year (4), month, day, hour, minute, second (2 each).
  CString timeText;
  int priceDecimals = 2;
  int priceDenominator = 1;
  // Invalid when the text gives no valid date and time.
  COleDateTime time;
};

class CTickDataWnd : public CWnd {
  DECLARE_DYNCREATE(CTickDataWnd)

 public:
  using Row = boost::shared_ptr<sTickpaneData>;
  using Ticks = std::deque<Row>;
  using GridMode = CSynGridMode<Ticks>;

  static constexpr int kGridId = 6116;
  static constexpr int kSelectButtonId = 6761;
  static constexpr int kSymbolEditId = 6762;
  static constexpr int kApplyButtonId = 6763;
  static constexpr UINT_PTR kRefreshTimer = 1001;

  CTickDataWnd();
  ~CTickDataWnd() override;

  // Into the edit, then OnApplySymbol.
  void SetSymbol(const CString& symbol);
  CString GetSymbol() const;
  // The legs while the symbol is a spread; both empty otherwise.
  std::vector<std::string> GetLegs() const;

  void OnSelectSymbol();
  void OnApplySymbol();
  void ReloadTexts();
  void UpdateCaption();

  // The ticker push callback (DATA_FEED_TICKER thread).
  void OnTickerPush(const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* closure);
  // A batch of rows from OnTickerPush, on the UI thread.
  void AppendTicks(const boost::shared_ptr<Ticks>& batch);
  CString GetCellText(const Row& row, int column);

  CMultipurposeGridListCtrl& GetGrid() { return m_Grid; }
  // The rows held now, shown or not; empty before the first batch.
  boost::shared_ptr<Ticks> GetTicks() const { return m_pTicks; }
  std::int64_t GetResetStamp() const { return m_tResetStamp; }
  bool IsRefreshPending() const { return !m_bTimerIdle; }

  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnDestroy();
  void OnSize(UINT nType, int cx, int cy);
  void OnTimer(UINT_PTR nIDEvent);
  DECLARE_MESSAGE_MAP()

 private:
  void SplitSpreadSymbol(const std::string& symbol);
  void RegisterTicker();
  void UnRegisterTicker();
  void ResetTicks();
  void LoadHeadings();
  // Whether the signed-on account may see trades of the symbol; true without its reference data.
  static bool IsEntitled(const std::string& symbol);

  CMultipurposeGridListCtrl m_Grid;
  CButton m_SelectButton;
  CEdit m_SymbolEdit;
  CButton m_ApplyButton;
  CFont m_SelectFont;
  CFont m_EditFont;
  CFont m_ApplyFont;
  mutable CCS m_cs;
  std::string m_strSymbol;
  std::vector<std::string> m_vecLegs;
  bool m_bSpread = false;
  boost::shared_ptr<Ticks> m_pTicks;
  std::unique_ptr<GridMode> m_pGridMode;
  std::int64_t m_tResetStamp = 0;
  std::int64_t m_nResetSeconds = 1800;
  bool m_bTimerIdle = true;
  // Counts the symbol changes, so that trades taken for the previous symbol and still on
  // their way to the UI thread are dropped.
  unsigned m_nListNumber = 0;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_TICK_DATA_WND_H_
