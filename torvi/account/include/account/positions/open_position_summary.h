// COpenPositionSummary: the client frame's dockable pane of the account's positions per
// symbol, one tab per market the account trades (HK futures, HK stock options, global
// futures), which the balance pane adds and removes as it starts and stops the markets.
// Each tab is a CPositionSumaryWnd: one list under the groups "SYMB", "SIZE" and "INFO" with
// the code, the previous net, long, short and net quantities, the net average price and, for
// stock options, the covered quantity. The rows come from the open position tab's
// PositionControl, whenever a position mode reports all its summaries.
//
// UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_OPEN_POSITION_SUMMARY_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_OPEN_POSITION_SUMMARY_H_

#include <memory>
#include <string>

#include <boost/shared_ptr.hpp>

#include "account/positions/position_roles.h"
#include "mfc/tab_ctrl_ex.h"
#include "ui/grid/modes/grid_mode.h"
#include "ui/grid/multi_head_list.h"
#include "ui/panes/simple_dockpane.h"

// The list of a market tab: its header's groups over the columns added under them.
class CSummaryList : public CMultiHeadList {
 public:
  int AddHead(int head, LPCWSTR text) { return InsertParentColumn(head, text); }
  // The next column under the head; -1 for an unknown head.
  int AddColumn(int head, LPCWSTR heading, int format, int width) {
    return AddSubColumn(head, heading, format, width, nullptr, nullptr, nullptr);
  }
  int SetHeadText(int head, const CString& text) { return SetParentColumnText(head, text); }
};

class CPositionSumaryWnd : public CWnd {
 public:
  using GridMode = CSynGridMode<PositionSummaries>;
  static constexpr UINT kWindowId = 4626;
  static constexpr UINT kListId = 1290;
  enum Column : int {
    kCodeColumn = 1,
    kPrevNetColumn,
    kLongColumn,
    kShortColumn,
    kNetColumn,
    kAveragePriceColumn,
    kCoveredColumn
  };

  // 1 HK futures, 2 HK stock options, anything else global futures.
  explicit CPositionSumaryWnd(int market);
  ~CPositionSumaryWnd() override;

  BOOL Create(LPCWSTR name, DWORD style, const RECT& rect, CWnd* parent);
  // The rows of this account type and input currency give way to `summaries`.
  void ReplaceRows(int type, const std::string& currency, const PositionSummaries& summaries);
  void SetRows(const PositionSummaries& summaries);
  virtual void SetLang(int language);
  virtual void SetFont(int size);
  virtual void OnCustomSettingChange();

  int GetMarket() const { return m_nMarket; }
  CSummaryList& GetList() { return m_List; }
  const PositionSummaries& GetRows() const { return *m_pRows; }
  static CString CellText(const SymbolPositionSummary& summary, int column);

 protected:
  int OnCreate(LPCREATESTRUCT create);
  void OnSize(UINT type, int cx, int cy);
  DECLARE_MESSAGE_MAP()

 private:
  void Refresh();
  void LoadHeadings(bool own);

  int m_nMarket;
  CSummaryList m_List;
  std::unique_ptr<GridMode> m_pMode;
  boost::shared_ptr<PositionSummaries> m_pRows;
};

class COpenPositionSummary : public CSimpleDockpane, public IOpenPositionSummaryPane {
 public:
  COpenPositionSummary();
  ~COpenPositionSummary() override;

  // IOpenPositionSummaryPane: the first of the flags 1, 2 and 4 that is set.
  void UpdateAllSummaries(korvane_common::MarginAccountTypeType type, const std::string& currency,
                          PositionSummaries* summaries) override;
  void AddMarketTab(int flag) override;
  void RemoveMarketTab(int flag) override;

  // CBaseRegAndReq.
  void UnRegAndReq() override {}
  void SetLang(int language) override;
  void SetFont(int size) override;
  using CDockablePane::SetFont;
  void OnCustomerSettingChange();

  CMFCTabCtrl& GetTabs() { return m_Tabs; }
  // The market's window (1, 2 or 4), or null.
  CPositionSumaryWnd* GetMarketWindow(int flag) const;

 protected:
  int OnCreate(LPCREATESTRUCT create);
  void OnSize(UINT type, int cx, int cy);
  DECLARE_MESSAGE_MAP()

 private:
  static int SlotOf(int flag);

  CMFCTabCtrl m_Tabs;
  CPositionSumaryWnd* m_pWindows[3] = {};
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_OPEN_POSITION_SUMMARY_H_
