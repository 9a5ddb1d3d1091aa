// CPostLogonLoader: fills the data cache after each successful logon. It sends the
// reference-data requests at once, stores each answer in the cache, keeps the local symbol
// database in step with the server's version, registers the trade-date, client-online and
// forex-rate pushes, and tells the sign-on events object its progress: state 11 for each
// loading step, state 8 once the symbols are cached, the order display status is loaded and
// the user and title records (the rights) have arrived; or state 10 when the symbols can be
// had neither from the server nor from the local database.
//
// Each StartLoading begins a new run: the answers of an earlier run are ignored, and a run
// reports state 8 at most once. Every step of a run ends, successfully or not, so the
// sign-on never waits for ever on a step that failed.
//
// One instance for the process. StartLoading runs on the trade session's thread, the
// answers on the API thread, the trade-date work on the UI thread; the flags are atomic.

#ifndef TORVI_COMMON_API_SRC_LOADER_POST_LOGON_LOADER_H_
#define TORVI_COMMON_API_SRC_LOADER_POST_LOGON_LOADER_H_

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "loader/loading_readiness.h"
#include "mfc/c_string.h"

class CAPITrait;
struct BasePushRespond;

class CPostLogonLoader {
 public:
  using Reply = boost::function<void()>;

  static CPostLogonLoader* GetInstance();

  CPostLogonLoader(const CPostLogonLoader&) = delete;
  CPostLogonLoader& operator=(const CPostLogonLoader&) = delete;

  // Starts a run: every request and registration is made again.
  void StartLoading();
  // Asks for the server setting `query_name` (at most 19 characters are sent); a "Clock"
  // answer sets the server time and loads the order display status.
  void QuerySystemClock(const CString& query_name);
  // The logon reply's account, kept for the trade session.
  void SetAccountID(const std::string& account_id);
  // Imports "symbols.dat" at `path` into the local symbol database and the cache, when the
  // file is whole: false, the database and its version untouched, when it cannot be read or
  // its header names records beyond its end. Does not mark the symbols ready.
  bool ImportSymbolsFile(const CString& path);

 private:
  CPostLogonLoader();
  ~CPostLogonLoader();

  using ReplyFunction = void (CPostLogonLoader::*)(std::uint64_t run, const boost::shared_ptr<CAPITrait>& handle);

  // Sends `handle` for `run`, its answer to `reply` unless a later run has begun.
  void Send(std::uint64_t run, boost::shared_ptr<CAPITrait> handle, ReplyFunction reply);
  // Marks `part` ready for `run`; the last part notifies state 8, once.
  void SetReady(std::uint64_t run, common_api::LoadingReadiness::Part part);
  void OnOrderDisplayStatusReady(std::uint64_t run);
  // The symbols of the local database into the cache; then they are ready.
  void LoadFromLocalDatabase(std::uint64_t run);
  // Without this version's symbols: the database's, when it holds a version, else state 10.
  void KeepLocalDatabase(std::uint64_t run);

  void OnAccountDetails(std::uint64_t run, const boost::shared_ptr<CAPITrait>& handle);
  void OnClassAllowList(std::uint64_t run, const boost::shared_ptr<CAPITrait>& handle);
  void OnLoadAllSymbolsList(std::uint64_t run, const boost::shared_ptr<CAPITrait>& handle);
  void OnAccountCurrencies(std::uint64_t run, const boost::shared_ptr<CAPITrait>& handle);
  void OnClientNotice(std::uint64_t run, const boost::shared_ptr<CAPITrait>& handle);
  void OnExchangeMarkets(std::uint64_t run, const boost::shared_ptr<CAPITrait>& handle);
  void OnUnderlyings(std::uint64_t run, const boost::shared_ptr<CAPITrait>& handle);
  void OnErrorCodes(std::uint64_t run, const boost::shared_ptr<CAPITrait>& handle);
  void OnGeneralSettings(std::uint64_t run, const boost::shared_ptr<CAPITrait>& handle);
  void OnOtherBrokerColours(std::uint64_t run, const boost::shared_ptr<CAPITrait>& handle);
  void OnExchangeSymbolClassList(std::uint64_t run, const boost::shared_ptr<CAPITrait>& handle);
  void OnSettleClasses(std::uint64_t run, const boost::shared_ptr<CAPITrait>& handle);
  void OnSystemClock(std::uint64_t run, const boost::shared_ptr<CAPITrait>& handle);
  void OnUserMaster(std::uint64_t run, const boost::shared_ptr<CAPITrait>& handle);
  void OnTitleMaster(std::uint64_t run, const boost::shared_ptr<CAPITrait>& handle);

  void OnExchangeTradeDatePush(const boost::shared_ptr<BasePushRespond>& push, Reply* closure);
  void OnClientOnlinePush(const boost::shared_ptr<BasePushRespond>& push, Reply* closure);
  void OnForexRatePush(const boost::shared_ptr<BasePushRespond>& push, Reply* closure);

  common_api::LoadingReadiness readiness_;
  std::mutex account_lock_;
  std::string account_id_;
  // Counted over the process's life, not per run.
  std::atomic<int> trade_date_pushes_{0};
};

#endif  // TORVI_COMMON_API_SRC_LOADER_POST_LOGON_LOADER_H_
