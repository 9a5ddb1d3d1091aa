// CPreviewMarginControl: between the margin preview pane and its model. It owns the model and
// the open position view, keeps the account and market whose answers are wanted and drops
// answers of any other, checks a typed symbol against the symbol database and the chosen
// market, and turns open positions dropped on the order grid into preview orders.
//
// UI thread; the model delivers its answers there.

#ifndef TORVI_MARGIN_PROBE_INCLUDE_MARGIN_PROBE_PREVIEW_MARGIN_CONTROL_H_
#define TORVI_MARGIN_PROBE_INCLUDE_MARGIN_PROBE_PREVIEW_MARGIN_CONTROL_H_

#include <memory>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "korvane/packet_option.h"
#include "margin_probe/position_query_value.h"
#include "margin_probe/preview_margin_order.h"
#include "mfc/c_string.h"

class CPreviewMarginMode;
class CPreviewMarginPane;
class CPositionQueryValueDlg;
struct tagEXCHANGE_SYMBOLDETAILS_LIST_RSP;

class CPreviewMarginControl {
 public:
  using MarketMarginAccountType = korvane_common::MarketMarginAccountType;
  using Order = boost::shared_ptr<CPreviewMarginOrder>;
  using Orders = std::vector<Order>;
  using Positions = boost::shared_ptr<const CPositionQueryValues>;
  using SymbolCheckFunc = boost::function<void(bool, CString, MarketMarginAccountType, int, int)>;
  using MarginResultFunc = boost::function<void(CString, CString)>;
  using LastPriceFunc = boost::function<void(Order, CString, double)>;

  CPreviewMarginControl();
  CPreviewMarginControl(const CPreviewMarginControl&) = delete;
  CPreviewMarginControl& operator=(const CPreviewMarginControl&) = delete;
  ~CPreviewMarginControl();

  void SetOwner(CPreviewMarginPane* pane) { m_pPane = pane; }

  // The row's symbol against the symbol database, then its detail against the market; the
  // answer goes to `callback` (during the call for a known detail). A symbol the database
  // lacks, or one too long for the requests, is refused at once and emptied.
  void CheckSymbol(MarketMarginAccountType type, int row, SymbolCheckFunc callback);
  bool OnSymbolDetail(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* record, CString symbol, MarketMarginAccountType type,
                      int row, SymbolCheckFunc callback);
  // Whether a symbol of the detail is traded in the market.
  static bool IsSymbolOfMarket(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& record, MarketMarginAccountType type);

  void Preview(const Orders& orders);
  void QueryLastPrices(const Orders& orders);
  void SetMarginResultFunc(MarginResultFunc func);
  void SetLastPriceFunc(LastPriceFunc func);
  void OnPreviewResult(CString account, MarketMarginAccountType type, CString margin, CString options);
  void OnPositionResult(CString account, MarketMarginAccountType type, Positions values);

  void ShowPositions();
  void SetAccount(const CString& account);
  void SetMarketType(MarketMarginAccountType type);
  const CString& GetAccount() const { return m_strAccount; }
  MarketMarginAccountType GetMarketType() const { return m_nMarketType; }

  // The position row at the index; empty outside the rows.
  boost::shared_ptr<const CPositionQueryValue> GetPositionValue(int row) const;
  int GetPositionCount() const { return m_pPositions ? static_cast<int>(m_pPositions->size()) : 0; }

  void InsertSymbol(const CString& text);
  void InsertSelectedPositions();
  static void MakePreviewOrders(const std::vector<boost::shared_ptr<const CPositionQueryValue>>& positions,
                                Orders& orders);

  void GetVistors(std::vector<void*>& visitors);
  void OnCustomerSettingChange();
  void SetLang(int language);
  void SetFont(int size);

  CPreviewMarginMode& GetModel() { return *m_pModel; }
  // Null before the first SHOW POS.
  CPositionQueryValueDlg* GetPositionView() { return m_pPositionView.get(); }

 private:
  void RequeryPositions();

  std::unique_ptr<CPreviewMarginMode> m_pModel;
  CPreviewMarginPane* m_pPane = nullptr;
  std::unique_ptr<CPositionQueryValueDlg> m_pPositionView;
  Positions m_pPositions;
  CString m_strAccount;
  MarketMarginAccountType m_nMarketType = korvane_common::MARKET_GLOBAL_FUTURES;
  MarginResultFunc m_fnMarginResult;
};

#endif  // TORVI_MARGIN_PROBE_INCLUDE_MARGIN_PROBE_PREVIEW_MARGIN_CONTROL_H_
