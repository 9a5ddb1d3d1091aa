// COptionListView: the option chain of one tab: one row per strike, the call's prices left of
// the strike and the put's right, with the Greek columns shown or not. The rows and their
// records are the document's (COptionPriceDocument); the view builds the columns, turns row
// records into cell texts, scrolls to the strike at the money, coalesces repaints (at most
// two a second, the timer stopping after a quiet tick), and turns double-clicks, picked
// prices, the strip's double click and menu commands into calls on the document, the host or
// messages to the main window. Its cells read the rows through IOptionPriceRows.
//
// Threads: RequestRedraw from any thread; everything else on the UI thread.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_LIST_VIEW_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_LIST_VIEW_H_

#include <atomic>
#include <string>

#include "quoteboard/option_chain_roles.h"
#include "quoteboard/option_price_list.h"
#include "quoteboard/quote_cell_traits.h"
#include "ui/panes/base_views.h"

class COptionPriceDocument;

class COptionListView : public CBaseFormView, public IOptionListViewRole, public IOptionPriceRows {
  DECLARE_DYNCREATE(COptionListView)

 public:
  enum { IDD = 6026 };
  static constexpr int kGridId = 6073;
  static constexpr UINT kRedrawTimer = 1;
  static constexpr UINT kScrollRetryTimer = 3;
  static constexpr UINT kRedrawPeriodMs = 500;

  COptionListView();
  ~COptionListView() override;

  COptionPriceList& GetList() { return m_List; }
  COptionPriceDocument* GetOptionDocument() const;
  void SetTreeToggle(IOptionTreeToggle* toggle) { m_pTreeToggle = toggle; }

  // IOptionListViewRole
  void ClearList() override { ResetChain(); }
  void SetRowCount(int count) override;
  bool ScrollToAtm(double strike, int position) override;
  void SetNoAtm() override { CentreRows(); }
  void RequestRedraw() override;
  void SetUnderlying(const boost::shared_ptr<UnderlyingOptionPrice>& underlying) override;
  void SetEas(const boost::shared_ptr<BasePushRespond>& record) override;
  bool IsAdvMode() override { return m_bGreeks; }
  void SaveState(CSettingsStore& store) override;
  void LoadState(CSettingsStore& store) override;

  // IOptionPriceRows
  OptionChainRow GetOptionPriceAt(int row) override;

  void ResetChain();
  bool ScrollToStrike(double price);
  void CentreRows();
  void ShowGreeks(bool show);
  bool IsGreeksShown() const { return m_bGreeks; }
  CString GetSelectedSymbol();
  // Repaints the list took from the redraw timer so far.
  int GetTimedRepaints() const { return m_nTimedRepaints; }
  bool IsRedrawTimerOn() const { return m_bTimerOn.load(); }
  // The symbol a drag from the cell carries: the option on the column's side (the put right
  // of the strike); empty for the strike column or an empty side, when nothing is dragged.
  CString GetDragSymbol(int row, int column);
  // The export's text (what 50025 writes).
  CString BuildExportText();

  void OnInitialUpdate() override;
  void SetLang(int language) override;
  void SetFont(int size) override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnDraw(CDC*) override {}
  void OnSize(UINT nType, int cx, int cy);
  void OnTimer(UINT_PTR nIDEvent);
  void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
  void OnRightClick(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);
  void OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult);
  void OnMenuCommand(UINT id);
  LRESULT OnPickedPrice(WPARAM wParam, LPARAM lParam);
  LRESULT OnUnderlyingOrder(WPARAM wParam, LPARAM lParam);
  LRESULT OnStartRedrawTimer(WPARAM wParam, LPARAM lParam);
  LRESULT OnFitColumns(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void BuildColumns();
  void ShowGreekColumns(bool show);
  // The option of the selected row on the side of the remembered column; `dropped` is set when
  // the row has a record but no option there.
  boost::shared_ptr<OptionPrice> SelectedOption(int column, bool* dropped);
  void SendToMainWindow(UINT message, const CString& symbol, LPARAM lParam);
  void ExportToFile();

  COptionPriceList m_List;
  bool m_bInitialised = false;
  int m_nClickedColumn = -1;
  int m_nFocusColumn = -1;
  std::atomic<bool> m_bTimerOn{false};
  std::atomic<int> m_nPendingRedraws{0};
  int m_nTimedRepaints = 0;
  IOptionTreeToggle* m_pTreeToggle = nullptr;
  bool m_bGreeks = false;
  std::atomic<int> m_nScrollRetries{0};
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_LIST_VIEW_H_
