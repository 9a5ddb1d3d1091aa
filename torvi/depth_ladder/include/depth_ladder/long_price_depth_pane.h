// CLongPriceDepthPane: the long depth pane — every depth level of one symbol, one row a
// level: the bid side with its order-size buckets on the left, the ask side mirrored on the
// right. The symbol comes from the list of symbols the server has long depth for (the
// pane's menu) or is typed in (Insert Symbol); Basic shows quantities and prices only,
// Distributed adds the buckets. A double click or a picked price orders at a level's price
// through the host: a sell from the bid side, a buy from the ask side. The host makes it
// through CreateLongPriceDepth; its dialog initialisation makes the library remember it and
// its destruction forgets it. It keeps its quantity, style and symbol in the layout
// ("%sLongPriceDepthPane-%d"). UI thread.

#ifndef TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LONG_PRICE_DEPTH_PANE_H_
#define TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LONG_PRICE_DEPTH_PANE_H_

#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "ui/panes/rc_pane_dialog.h"

class CGridTorviList;
class CLongPriceDepthContain;
class CLongPriceDepthMode;
class CSymbolListMode;
struct NMHDR;

class CLongPriceDepthPane : public CRCPaneDialog {
  DECLARE_SERIAL(CLongPriceDepthPane)

 public:
  // The symbols the menu lists; the rest are reached through Insert Symbol.
  static constexpr int kMenuSymbols = 101;

  CLongPriceDepthPane();
  ~CLongPriceDepthPane() override;

  UINT GetDlgTemplateID() const override;
  // The subscribed symbol.
  CString GetSymbol() const;
  unsigned GetQty();
  int GetTPlusStatus();
  int IsConfirmOrder();
  void ResetQty();
  int GetPriceChangeState(int row, int column) const;
  // The shown depth's decimals, ticks per point and tick size (0, 0 and 1.0 without one).
  int GetDecimals(int row) const;
  int GetTicksPerPoint(int row) const;
  double GetTickSize(int row) const;
  // The signed-on user's ID.
  virtual CString GetClientCode();
  // 1 Basic, 0 Distributed.
  int GetShowStyle() const { return m_nShowStyle; }

  // The long depth callback (UI thread): drawn at most once every 100 ms.
  void OnUpdateLPriceDepth(boost::shared_ptr<CLongPriceDepthContain> container);
  // Loads a symbol as the menu and Insert Symbol do.
  void LoadSymbol(const std::string& symbol);

  void GetVistors(std::vector<void*>& visitors) override;
  void OnCustomerSettingChange() override;
  void SetLang(int language) override;
  void SetFont(int size) override;
  BOOL SaveState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  BOOL LoadState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  CString GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID);

  CGridTorviList& GetGrid() { return *m_pGrid; }
  CLongPriceDepthMode& GetMode() { return *m_pMode; }
  CSymbolListMode& GetSymbolList() { return *m_pSymbolList; }

  void OnOrderAtLevel();
  void OnClearAll();
  void OnInsertSymbol();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  LRESULT OnInitDialogMessage(WPARAM wParam, LPARAM lParam);
  void OnDestroy();
  void OnSize(UINT nType, int cx, int cy);
  void OnTimer(UINT_PTR nIDEvent);
  void OnBnClickedBasic();
  void OnBnClickedDistributed();
  void OnRadioBnNoClicked();
  void OnNMRClickList(NMHDR* pNMHDR, LRESULT* pResult);
  void OnNMDblclkList(NMHDR* pNMHDR, LRESULT* pResult);
  void OnSymbolMenu(UINT id);
  void OnChartCommand(UINT id);
  LRESULT OnNotifyChangeAccountID(WPARAM, LPARAM) { return 0; }
  DECLARE_MESSAGE_MAP()

 private:
  void SetupGrid();
  void SetHeadings();
  void ShowBuckets(bool show);
  void SetPaneTitle();
  void Rebuild();

  std::unique_ptr<CGridTorviList> m_pGrid;
  std::unique_ptr<CLongPriceDepthMode> m_pMode;
  std::unique_ptr<CSymbolListMode> m_pSymbolList;
  boost::shared_ptr<CLongPriceDepthContain> m_pData;
  int m_nShowStyle = 1;
  int m_nQty = 1;
  int m_nConfirm = 0;
  int m_nTPlus = 1;
  bool m_bRefreshAllowed = true;
  int m_nSelectedRow = -1;
  int m_nSelectedColumn = -1;
  std::string m_strSymbol;
};

#endif  // TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LONG_PRICE_DEPTH_PANE_H_
