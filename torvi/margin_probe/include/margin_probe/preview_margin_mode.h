// CPreviewMarginMode: the margin preview's model. It previews a portfolio's margin: it
// waits for the data feed's HKD rates of CNY and USD on "HKF", sends the ticked orders to
// the trade server in one or two CLIENT_TRADE_PREVIEWPORTFOLIO requests split by margin
// account type, converts the answers' margins into HKD and adds them up. It also asks for
// the account's open positions in a market (CLIENT_POSITION_QUERYVALUE, one request for
// each margin account type of the market, every row given its symbol's price decimals) and
// for the last prices of the orders' symbols (CLIENT_SYMBOL_QUERYPRICE).
//
// Margin account types: 0 HKD futures and index options, 1 HKD stock options, 2 USD
// futures, 3 CNY futures and index options, 4 CNY stock options; a market is 0 (the HK
// futures page) or 1 (the HK stock options page).
//
// Threads: every operation and every result function runs on the UI thread. Replies come
// on the API thread and rates on the thread of the rate push; what they find reaches the
// UI thread as their closures, or, for the positions, through the UI runner (message
// 3237). A preview reads, classifies and packs its orders on the UI thread once both rates
// came, so edits made while it waited are sent. The object's address is the visitor of its
// requests, rate subscriptions and symbol look-ups, which the owner's safe close drops
// before the object is deleted on the UI thread; a result that comes after that is
// dropped.

#ifndef TORVI_MARGIN_PROBE_INCLUDE_MARGIN_PROBE_PREVIEW_MARGIN_MODE_H_
#define TORVI_MARGIN_PROBE_INCLUDE_MARGIN_PROBE_PREVIEW_MARGIN_MODE_H_

#include <string>
#include <utility>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "base/time.h"
#include "korvane/packet_option.h"
#include "margin_probe/position_query_value.h"
#include "margin_probe/preview_margin_order.h"
#include "mfc/c_string.h"

class CAPITrait;
struct BasePushRespond;

class CPreviewMarginMode {
 public:
  using MarketMarginAccountType = korvane_common::MarketMarginAccountType;
  using Order = boost::shared_ptr<CPreviewMarginOrder>;
  using Orders = std::vector<Order>;
  using Positions = boost::shared_ptr<const CPositionQueryValues>;
  using PreviewResultFunc = boost::function<void(CString, MarketMarginAccountType, CString, CString)>;
  using PositionResultFunc = boost::function<void(CString, MarketMarginAccountType, Positions)>;
  using LastPriceFunc = boost::function<void(Order, CString, double)>;
  using Handle = boost::shared_ptr<CAPITrait>;
  using Closure = boost::function<void()>;
  using Sender = boost::function<void(const Handle&)>;
  using UiRunner = boost::function<void(Closure)>;
  // Currency code and the rate that turns an amount of it into HKD.
  using FxRates = std::vector<std::pair<std::string, double>>;

  // The longest account ID the requests' field holds.
  static constexpr int kMaxAccountLength = 30;
  // The longest exchange code the price request's field holds.
  static constexpr int kMaxExchangeLength = 9;
  // How long a position answer waits for the symbol details that have not come.
  static constexpr base::TimeDelta kSymbolDetailDeadline = base::TimeDelta::FromSeconds(5);

  CPreviewMarginMode();
  CPreviewMarginMode(const CPreviewMarginMode&) = delete;
  CPreviewMarginMode& operator=(const CPreviewMarginMode&) = delete;
  ~CPreviewMarginMode();

  void SetPreviewPortFolioResultFunc(PreviewResultFunc func) { m_fnPreviewResult = std::move(func); }
  void SetPositionQueryValueResultFunc(PositionResultFunc func) { m_fnPositionResult = std::move(func); }
  void SetSymbolLastPriceResultFunc(LastPriceFunc func) { m_fnLastPrice = std::move(func); }

  // The ticked orders before the last one (the grid's entry row) for the account and
  // market. Nothing happens without an account, with one too long for its field, or
  // without such orders. An error answer ends the preview with two empty texts.
  void PreviewPortFolio(const CString& account, MarketMarginAccountType market, const Orders& rows);
  // The account's open positions in the market; each query supersedes the one before, whose
  // later answers are dropped. After each answer that came, the collection so far goes to the
  // position result function once every row's decimals were looked up (a row whose look-up
  // finds nothing, or nothing by the deadline, keeps 0).
  void ReqPositionQueryValue(const CString& account, MarketMarginAccountType market);
  // The last price of every order with a confirmed symbol; an order whose symbol or exchange
  // is too long for the request is left out.
  void ReqSymbolLastPrice(const Orders& rows);

  // The margin account type of an order's symbol on "HKF" by its currency and kind, or -1
  // when it has none.
  static int MarginTypeOfSymbol(const CString& symbol);
  static bool IsOrderOfMarginType(const CString& symbol, int type);

  // How handles go out; by default their own Request.
  void SetSenderForTesting(Sender sender) { m_Sender = std::move(sender); }
  // How the positions reach the UI thread; by default WidgetModule's SendFuncToMainThread.
  void SetUiRunnerForTesting(UiRunner runner) { m_UiRunner = std::move(runner); }

  // The state of one preview, of one position query and of the object's life.
  struct PreviewPortFolioResult;
  struct PositionQuery;
  struct Life;

 private:
  void OnForexRatePush(const boost::shared_ptr<BasePushRespond>& push, CString account, MarketMarginAccountType market,
                       Orders rows, size_t expected, boost::shared_ptr<FxRates> rates, Closure* closure);
  void ReqPreviewPortFolio(boost::shared_ptr<FxRates> rates, MarketMarginAccountType market, const Orders& rows,
                           const CString& account);
  void SendPositionQueryValue(const boost::shared_ptr<PositionQuery>& query, int type);
  // API thread, or the UI thread for details that were not cached; they touch the model
  // only through the query.
  static void ReqPositionSymbolDetails(const boost::shared_ptr<PositionQuery>& query);
  static void DeliverPositions(const boost::shared_ptr<PositionQuery>& query);
  void SendSymbolQueryPrice(const Order& row);
  void DeliverPreview(const CString& account, MarketMarginAccountType market, const CString& margin,
                      const CString& options, Closure* closure);

  PreviewResultFunc m_fnPreviewResult;
  PositionResultFunc m_fnPositionResult;
  LastPriceFunc m_fnLastPrice;
  Sender m_Sender;
  UiRunner m_UiRunner;
  boost::shared_ptr<Life> m_pLife;
  // The number of the latest position query (UI thread).
  int m_nPositionQuery = 0;
};

#endif  // TORVI_MARGIN_PROBE_INCLUDE_MARGIN_PROBE_PREVIEW_MARGIN_MODE_H_
