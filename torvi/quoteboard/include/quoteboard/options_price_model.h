// OptionsPriceModel: one option chain (one option class, one expiry, one market). It reads the
// chain's series from the symbol database, finds and follows the underlying, sends the
// chain's queries (option statistics, contract size, an index's price, an "NHK" class's
// underlying future), keeps the price subscriptions of the series and of the underlying, and
// turns replies, pushes and the price caches' records into OptionPrice and
// UnderlyingOptionPrice records. It reports to its owner only through seven callbacks, and
// never touches a window.
//
// Threads: Load, Refresh, RenewOptionsStat and Close on the UI thread; replies on the API
// thread; the underlying's pushes on the data-feed thread; the Apply operations on the chain
// view's polling thread. Each callback has its own lock and is called while it is held, so
// that Close can clear it; the rows lock comes before the rows callbacks' locks, and the
// owner's own locks come after all of them. Once Close has run, no callback is called, no
// request is sent and nothing is subscribed any more; what was subscribed is withdrawn.
// Callbacks hand out clones, which the model never writes again.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTIONS_PRICE_MODEL_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTIONS_PRICE_MODEL_H_

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include "quoteboard/option_price.h"
#include "torviapi/reg_symbol_info_warp.h"

class CAPITrait;
class SymbolDetail;
class SymbolDetailProvider;
struct BasePushRespond;
struct tagCLIENT_SYMBOL_OPTIONS_STAT_RSP;
struct tagCLIENT_SYMBOL_OPTIONS_STAT_ROW;

class OptionsPriceModel {
 public:
  using Rows = std::vector<boost::shared_ptr<OptionPrice>>;
  using Series = std::vector<boost::shared_ptr<const SymbolDetail>>;
  using RowsCallback = boost::function<void(const Rows&)>;
  using UnderlyingCallback = boost::function<void(const boost::shared_ptr<UnderlyingOptionPrice>&)>;
  using ContractSizeCallback = boost::function<void(int)>;
  using SignalCallback = boost::function<void()>;
  using EasCallback = boost::function<void(const boost::shared_ptr<BasePushRespond>&)>;
  // Sends a filled request handle; the default queues it (CAPITrait::Request).
  using RequestSender = boost::function<void(const boost::shared_ptr<CAPITrait>&)>;
  using Provider = boost::shared_ptr<SymbolDetailProvider>;

  // Strikes kept on each side of the at-the-money strike.
  static constexpr int kHalfWidth = 20;
  static constexpr int kWideHalfWidth = 50;

  // `visitor` owns every request and subscription; `provider` answers the symbol database's
  // queries (null: the client module's own).
  static boost::shared_ptr<OptionsPriceModel> Create(void* visitor, Provider provider = Provider());
  OptionsPriceModel(const OptionsPriceModel&) = delete;
  OptionsPriceModel& operator=(const OptionsPriceModel&) = delete;
  ~OptionsPriceModel();

  void SetOnRowsBuilt(RowsCallback callback);
  void SetOnRowsUpdated(RowsCallback callback);
  void SetOnUnderlyingUpdated(UnderlyingCallback callback);
  void SetOnContractSize(ContractSizeCallback callback);
  void SetOnWaitForUnderlying(SignalCallback callback);
  void SetOnUnderlyingPrice(SignalCallback callback);
  void SetOnEas(EasCallback callback);
  void SetRequestSender(RequestSender sender);

  void SetAtmMode(bool atm) { atm_mode_.exchange(atm); }
  void SetAdvMode(bool adv) { adv_mode_.store(adv); }

  void Load(const std::string& market, const std::string& symbol_class, const std::string& month,
            const std::string& class_flags);
  // Builds the rows around the at-the-money strike of the underlying's price.
  void Refresh();
  // Asks for the option statistics again and subscribes their pushes.
  void RenewOptionsStat();
  void Close();
  bool IsClosing() const { return closing_.load(); }

  // The at-the-money strike of `price` and the position after it; false when there is none
  // (a price of 0 or less, not finite or unset, fewer than two series, or after Close).
  bool FindAtm(double price, double* strike, int* position) const;
  // The same over a list ascending by strike.
  static bool FindAtmIn(const Series& series, double price, double* strike, int* position);
  double GetUnderlyingPrice() const;
  std::string GetMarket() const;
  // The code the underlying is followed by; empty until it is known.
  std::string GetUnderlyingSymbol() const;
  std::string GetCallStatKey() const;
  std::string GetPutStatKey() const;
  int GetAtmHalfWidth() const { return atm_half_width_.load(); }
  // The chain's series (after Refresh, the window kept around the at-the-money strike).
  Series GetSeries() const;

  // The polling thread's records of the series and of the underlying.
  void ApplyOptionsStat(const tagCLIENT_SYMBOL_OPTIONS_STAT_RSP& record);
  void ApplyBidAsk(const tagSYMBOL_PRICEINFO_BIDASK_RSP& record);
  void ApplyPrice(const boost::shared_ptr<const tagSYMBOL_PRICEINFO_PRICE_RSP>& record);
  // The changed records of many series at once: each series' row takes its price and bid/ask
  // record (either may be empty) and is reported once, all in one rows-updated call.
  struct SeriesRecords {
    boost::shared_ptr<const tagSYMBOL_PRICEINFO_PRICE_RSP> price;
    boost::shared_ptr<const tagSYMBOL_PRICEINFO_BIDASK_RSP> bidask;
  };
  void ApplySeriesRecords(const std::vector<SeriesRecords>& records);
  void ApplyUnderlyingBidAsk(const boost::shared_ptr<const tagSYMBOL_PRICEINFO_BIDASK_RSP>& record);
  void ApplyUnderlyingPrice(const boost::shared_ptr<const tagSYMBOL_PRICEINFO_PRICE_RSP>& record);

 private:
  enum class PushKind { kPrice, kBidAsk, kUnderlying, kEosUnderlying, kEas };
  struct Registration {
    PushKind kind;
    RegSymbolInfoWarp key;
  };
  using Record = boost::shared_ptr<UnderlyingOptionPrice>;
  using Closure = boost::function<void()>;
  using Handle = boost::shared_ptr<CAPITrait>;

  OptionsPriceModel(void* visitor, Provider provider);

  void LoadUnderlying(const std::string& market, const std::string& symbol_class, const std::string& month,
                      const std::string& class_flags);
  void BuildRows(const Series& series, Rows* rows) const;
  // Under the rows lock: the row of a series' symbol (the first of it), or an empty pointer.
  const boost::shared_ptr<OptionPrice>& RowOf(const std::string& symbol) const;
  void IndexRows();
  void RegisterPushes(const Series& series);
  void RegisterOptionsStatPushes();
  void TrimToAtmWindow(double price);
  void CheckWideWindow(const std::string& name);
  void UpdateRowsByStat(const tagCLIENT_SYMBOL_OPTIONS_STAT_ROW* items, int count);
  void ReportUnderlying(const Record& clone);
  void ReportRowsBuilt(const Rows& rows);
  void ReportRowsUpdated(const Rows& rows);
  // Subscribes one push of the underlying, unless closing; remembered for Close.
  bool SubscribeUnderlying(PushKind kind, const RegSymbolInfoWarp& key, const Record& pushed);

  // Requests.
  void Send(const Handle& handle, void (OptionsPriceModel::*reply)(const Handle&, Closure*));
  void SendOptionsStat();
  void SendContractSize();
  void SendIndexPrice(const std::string& exchange);
  void SendUnderlyingFutures(const std::string& exchange, const boost::shared_ptr<const SymbolDetail>& first);
  void OnOptionsStatReply(const Handle& handle, Closure* closure);
  void OnContractSizeReply(const Handle& handle, Closure* closure);
  void OnIndexPriceReply(const Handle& handle, Closure* closure);
  void OnUnderlyingFuturesReply(const Handle& handle, const boost::shared_ptr<const SymbolDetail>& first);
  // The polled underlying's detail, looked up once; false while there is none.
  bool EnsureUnderlyingDetail();

  // Pushes of the underlying.
  void OnUnderlyingPush(const Record& pushed, const boost::shared_ptr<BasePushRespond>& push, Closure* closure);
  void OnEosUnderlyingPush(const Record& pushed, const boost::shared_ptr<BasePushRespond>& push, Closure* closure);
  void OnUnderlyingPricePush(const Record& pushed, const boost::shared_ptr<BasePushRespond>& push, Closure* closure);
  // Both underlying pushes: the record of type `Push` goes into `pushed` through `update`.
  template <typename Push>
  void TakeUnderlyingPush(const Record& pushed, const boost::shared_ptr<BasePushRespond>& push, Closure* closure,
                          void (UnderlyingOptionPrice::*update)(const Push&));
  void OnEasPush(const boost::shared_ptr<BasePushRespond>& push, Closure* closure);
  // The at-the-money price after an underlying record changed.
  void TakeUnderlyingPrice(const UnderlyingOptionPrice& record);
  Closure UnderlyingClosure(const Record& clone);

  boost::weak_ptr<OptionsPriceModel> weak_self_;
  void* visitor_;
  Provider provider_;
  RequestSender sender_;

  // Each callback under its own lock.
  mutable std::recursive_mutex rows_built_lock_, rows_updated_lock_, underlying_lock_, contract_size_lock_, wait_lock_,
      underlying_price_lock_, eas_lock_;
  RowsCallback on_rows_built_;
  RowsCallback on_rows_updated_;
  UnderlyingCallback on_underlying_updated_;
  ContractSizeCallback on_contract_size_;
  SignalCallback on_wait_for_underlying_;
  SignalCallback on_underlying_price_;
  EasCallback on_eas_;

  // Guards rows_.
  mutable std::recursive_mutex rows_lock_;
  Rows rows_;
  std::unordered_map<std::string, std::size_t> row_index_;

  // Guards the chain's texts, the underlying's code and kind, the series and what is
  // subscribed; taken after rows_lock_ and never around a callback.
  mutable std::mutex texts_lock_;
  std::string market_;
  std::string symbol_class_;
  std::string month_;
  std::string class_flags_;
  std::string underlying_symbol_;
  bool underlying_is_class_ = false;
  bool is_index_class_ = false;
  Series series_;
  std::vector<Registration> underlying_registrations_;
  std::set<std::string> series_registered_;
  std::vector<RegSymbolInfoWarp> push_keys_;
  bool stat_registered_ = false;

  // The polled underlying, touched only by the polling thread.
  Record underlying_;

  std::atomic<bool> atm_mode_{true};
  std::atomic<bool> adv_mode_{false};
  std::atomic<bool> closing_{false};
  std::atomic<double> underlying_price_{0};
  std::atomic<int> atm_half_width_{kHalfWidth};
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTIONS_PRICE_MODEL_H_
