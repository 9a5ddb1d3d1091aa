// CMarketMakerOrder: the condition panel of market making (kind 9, template 3337): one order
// quoting a bid and an ask for the pane's symbol, entered by hand ("Manual Order") or run by
// one of the server's strategies ("Auto Order n") from up to three leg symbols, each with a
// price source, and the strategy's parameters. The panel asks for the server's price feeds
// and strategies once, when it is made; previews the fair bid and ask a strategy gives;
// saves and loads its whole set-up to a setting file (market_maker_setting.h).
//
// UI thread. The three requests' answers are read on the API thread and applied on the UI
// thread; the panel is their visitor, so the pane's close drops what is still on its way.

#ifndef TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_MARKET_MAKER_ORDER_H_
#define TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_MARKET_MAKER_ORDER_H_

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "buttonst/button_st.h"
#include "mfc/c_string.h"
#include "mfc/common_controls.h"
#include "mfc/controls.h"
#include "mfc/gdi_objects.h"
#include "order_ticket/grid_with_hdr_list.h"
#include "panels/condition_panel_dlg.h"
#include "ui/widgets/global_futures_price_edit.h"

class CAPITrait;
class CGridColumnTraitCombo;

class CMarketMakerOrder : public CConditionPanelDlg {
  DECLARE_DYNAMIC(CMarketMakerOrder)

 public:
  struct Feed {
    int src_id = 0;
    int feed_id = 0;
    std::string description;
  };
  struct Strategy {
    int strategy_id = 0;
    int symbols_in_use = 0;
    std::string description;
  };

  CMarketMakerOrder();
  ~CMarketMakerOrder() override;

  void SetPriceProperty(int decimals, int ticks_per_point, double tick) override;
  void SetSymbolAndExchange(const CString& symbol, const CString& exchange) override;
  void SetAccount(const CString& account) override { m_strAccount = account; }
  void InitPanel() override;
  void ResetPanel() override;
  bool CheckInput() override;
  void SetLang(int language) override;

  void SetBidPrice(double price) override;
  void SetAskPrice(double price) override;
  double GetBidPrice() override;
  double GetAskPrice() override;
  int GetBidQty() override;
  int GetAskQty() override;
  int GetStrategyID() override;
  std::vector<std::string> GetLegSymbols() override;
  std::vector<int> GetLegSources() override;
  void FillLegDetails(FeedNames& feeds) override;
  double GetAdjustment() override;
  int GetBidSpread() override;
  int GetAskSpread() override;
  int GetBidSpread1() override;
  int GetAskSpread1() override;
  double GetMinFairBid() override;
  double GetMaxFairAsk() override;
  double GetThreshold() override;
  double GetThreshold1() override;
  int GetAutoSettle() override;
  std::string GetSettleSymbol() override;
  int GetSettleSymbolSrc() override;
  int GetSettleSpread() override;
  std::string GetSettleSymbol1() override;
  int GetSettleSymbol1Src() override;
  int GetSettleSpread1() override;
  int GetSettleBoundSpread() override;
  int GetExeQty2Cancel() override;
  int GetAutoRegen() override;

  // What the answers give, on the UI thread: a list without items changes nothing.
  void ApplyFeeds(const std::vector<Feed>& feeds);
  void ApplyStrategies(const std::vector<Strategy>& strategies);
  void ApplyFairBidAsk(double fair_bid, double fair_ask);

  // The setting file's Save and Load buttons, each after its file dialog.
  void SaveSetting();
  void LoadSetting();

  // For the pane's tests and pictures.
  CGridWithHdrList& GetLegList() { return m_LegList; }
  int GetLegsInUse() const { return m_nLegsInUse; }
  const CString& GetSymbolText() const { return m_strSymbol; }
  const CString& GetExchangeText() const { return m_strExchange; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnStrategyChange();
  void OnAutoSettle();
  void OnSettlePick();
  void OnSettlePick1();
  void OnPreview();
  void OnSave() { SaveSetting(); }
  void OnLoad() { LoadSetting(); }
  void OnDeltaposBidQtySpin(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDeltaposAskQtySpin(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDeltaposBidPriceSpin(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDeltaposAskPriceSpin(NMHDR* pNMHDR, LRESULT* pResult);
  LRESULT OnLegButton(WPARAM wParam, LPARAM lParam);
  LRESULT OnLegSymbolPick(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  static void OnFeedsAnswer(const std::weak_ptr<int>& alive, CMarketMakerOrder* panel,
                            const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);
  static void OnStrategiesAnswer(const std::weak_ptr<int>& alive, CMarketMakerOrder* panel,
                                 const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);
  static void OnPreviewAnswer(const std::weak_ptr<int>& alive, CMarketMakerOrder* panel,
                              const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);
  // The answers are read on the API thread, which never touches the panel: what they give
  // reaches it on the UI thread while it lives.
  static boost::function<void()> WhileAlive(const std::weak_ptr<int>& alive, boost::function<void()> call);
  void FillStrategyList();
  void ApplyStrategyChoice();
  void ShowStrategyControls(bool show);
  void EnableSettleControls(bool enable);
  void ClearSettleValues();
  void SetUpLegList();
  void AddEmptyLegRow();
  void AddLegRow(const CString& symbol, const CString& source);
  void RefreshLegs();
  void ApplyPriceGrid();
  void StepQty(CSpinButtonCtrl& spin, int& quantity, NMHDR* pNMHDR);
  bool PickSymbol(const CPoint& at, CString& symbol, CString& exchange);
  void PickSettle(UINT button, CString& symbol, int& source);
  void ApplySettingField(const std::string& key, const std::string& value);
  void Read() {
    if (GetSafeHwnd() != nullptr) UpdateData(TRUE);
  }
  void Show() {
    if (GetSafeHwnd() != nullptr) UpdateData(FALSE);
  }
  int FeedIdOf(const CString& description) const;

  std::shared_ptr<int> m_pAlive;
  CString m_strSymbol;
  CString m_strExchange;
  CString m_strAccount;
  int m_nDecimals = 0;
  int m_nTicksPerPoint = 1;
  double m_dTickSize = 1;

  std::map<int, Feed> m_Feeds;           // by Src_ID
  std::map<std::string, int> m_FeedIds;  // MM_Feed_ID by description
  std::map<int, Strategy> m_Strategies;  // by StrategyID
  std::map<int, int> m_StrategyOfIndex;  // StrategyID by list index
  int m_nStrategyIndex = 0;
  int m_nAppliedIndex = -1;
  int m_nLegsInUse = 0;
  std::vector<CString> m_LegSymbols;
  std::vector<int> m_LegSources;

  double m_dBidPrice = 0;
  double m_dAskPrice = 0;
  int m_nBidQty = 0;
  int m_nAskQty = 0;
  double m_dAdjustment = 0;
  int m_nBidSpread = 0;
  int m_nAskSpread = 0;
  int m_nBidSpread1 = 0;
  int m_nAskSpread1 = 0;
  double m_dMinFairBid = 0;
  double m_dMaxFairAsk = 0;
  double m_dThreshold = 0;
  double m_dThreshold1 = 0;
  BOOL m_bAutoSettle = FALSE;
  CString m_strSettleSymbol;
  CString m_strSettleSymbol1;
  int m_nSettleSource = 0;
  int m_nSettleSource1 = 0;
  int m_nSettleSpread = 0;
  int m_nSettleSpread1 = 0;
  int m_nSettleBoundSpread = 0;
  int m_nExeQty2Cancel = 0;
  int m_nAutoRegen = 0;

  CComboBox m_StrategyList;
  CComboBox m_SettleSourceList;
  CComboBox m_SettleSourceList1;
  CGlobalFuturesPriceEdit m_BidPriceEdit;
  CGlobalFuturesPriceEdit m_AskPriceEdit;
  CSpinButtonCtrl m_BidPriceSpin;
  CSpinButtonCtrl m_AskPriceSpin;
  CSpinButtonCtrl m_BidQtySpin;
  CSpinButtonCtrl m_AskQtySpin;
  CGridWithHdrList m_LegList;
  CGridColumnTraitCombo* m_pSourceTrait = nullptr;
  CButtonST m_DescriptionButton;
};

#endif  // TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_MARKET_MAKER_ORDER_H_
