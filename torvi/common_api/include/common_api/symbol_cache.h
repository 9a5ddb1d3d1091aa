// SymbolCache: the symbols as the data cache (CCommData) holds them: the symbol-detail cache
// (every symbol of the local database after sign-on, and what is looked up later), the
// symbol map of details that came from the server, the asynchronous look-up of a symbol's
// details, the flag tests, the quantity check, the expiry test, the search list, the
// underlyings and the search for an option's underlying future.
//
// Look-ups (GetSymbolDetailFinal): a symbol in the cache or the local database is answered
// at once (on the calling thread, or on the UI thread while the caller waits). Otherwise
// the owner waits for EXCHANGE_SYMBOLDETAILS_LIST: one request per symbol is in flight,
// later look-ups of it join, and the reply calls the waiting owners in order on the UI
// thread. An error reply (an unknown symbol) calls nobody, reaches the main frame as 19033
// and lets the next look-up ask again. Callbacks run with no lock of the cache held.
//
// Threads: any. Finds and inserts run concurrently; removing a symbol from the cache
// (UpdateSymbolDetailCache) waits until no look-up or scan is running, and replacing the
// search list is done whole.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_CACHE_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_CACHE_H_

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "common_api/lookup_waiter.h"
#include "korvane/packet_option.h"
#include "mfc/c_string.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "torviapi/replies/symbol_reference_replies.h"

class CAPITrait;

// The key of the symbol map: the symbol's stock kind (1 when its fourth flag is '0', else 2;
// no part of order or equality), its option kind (1 when its first flag is '0', else 2) and
// its exact code.
struct tagSymbolKey {
  int stock_kind = 1;
  int option_kind = 1;
  std::string symbol;

  friend bool operator<(const tagSymbolKey& left, const tagSymbolKey& right) {
    if (left.option_kind != right.option_kind) return left.option_kind < right.option_kind;
    return left.symbol < right.symbol;
  }
};

class SymbolCache {
 public:
  using Record = tagEXCHANGE_SYMBOLDETAILS_LIST_RSP;
  using RecordPtr = boost::shared_ptr<Record>;
  // What a symbol search finds: code to cached record.
  using SymbolDetailMap = std::map<std::string, RecordPtr>;
  using UnderlyingItem = tagEXCHANGE_SYMBOLUNDERLYING_LIST_RSP::_ItemDataStream;
  using Reply = boost::function<void()>;

  SymbolCache();
  SymbolCache(const SymbolCache&) = delete;
  SymbolCache& operator=(const SymbolCache&) = delete;
  ~SymbolCache();

  // The symbol map -----------------------------------------------------------------------
  // The first record of a key is kept. Pointers into the map live as long as the cache.
  void AddSymbol(const Record* record);
  Record* GetSymboldetail(tagSymbolKey key);
  // Tries option kind 1, then 2.
  Record* findSymboldetail(std::string symbol);

  // The symbol-detail cache --------------------------------------------------------------
  // The cached record, or the database's row (letter case ignored there), cached under the
  // code as written; empty when neither has it.
  RecordPtr GetSymboldetailDB(const char* symbol);
  // A copy of the record, replacing the code's entry.
  void AddToSymbolDetailTempMap(const std::string& symbol, const Record* record);
  // Room for `records` more codes, so that adding them does not grow the cache step by
  // step; waits, as a removal does, until no find, insert or scan runs.
  void MakeRoomForSymbolDetails(std::size_t records);
  // Every record under its own code, in parallel, room made for them all first.
  void LoadSymbolDetailIntoTempMap(const std::vector<Record>& records);
  // Forgets the code's entry, so that the next look-up reads the database. Always true.
  bool UpdateSymbolDetailCache(const char* symbol);
  // The exchange of a cached symbol into `exchange`; unchanged when it is not cached.
  void SearchSymbolExchangeName(const CString& symbol, CString& exchange);

  // Look-ups -----------------------------------------------------------------------------
  // False, and nothing stored or called, for an empty code or one of 50 characters or more;
  // true otherwise. A known symbol is delivered now when `owner` is set: on this thread with
  // `call_at_once`, else on the UI thread (message 3237) before the call returns.
  bool GetSymbolDetailFinal(void* owner, std::string symbol, LookupCallback callback, bool call_at_once);
  void RemoveGetSymbolDetailFinal(void* owner);
  // The reply handler bound into the request (API thread).
  void exchange_symboldetails_list(const boost::shared_ptr<CAPITrait>& handle, std::string symbol, Reply* reply);
  // Delivers a reply record to the owners waiting for its symbol.
  void SetSymbolDetailData(Record* record);
  // Nothing in this system waits for a class's symbol batch; always true.
  bool RemoveGetSymbolBatchListForClassFinal(void* owner);

  // Flag tests (StatusFlag, read within its 50 characters) --------------------------------
  static bool IsOption(const char* flags);
  static bool IsSpread(const char (&flags)[50]);
  static bool IsStock(const char* flags);
  static bool IsStockOption(const char* flags);
  static int IsStockAndCallSymbol(const char* flags);
  static int IsTPlus1Allowed(const char* flags);
  static bool IsHKFWeeklyOptions(const char* flags);
  static korvane_common::CallPutType GetCallPut(const char* flags);
  // 2 for every option, else 1.
  static korvane_common::FuturesOptionsType GetFutureOptionType(const char* flags);
  // 2 for stock options only, else 1.
  static korvane_common::FuturesOptionsType judgeFutureOrOption(const char* flags);

  // 1 when the expiry (its first 8 characters, year first) is before the exchange's today.
  int IsExpiredSymbol(const WCHAR* expiry_date);
  // The preferences' quantity check for the symbol's market, clamping `quantity`; 0 for
  // an empty code, a null quantity or a symbol of no known market.
  int CheckSymbolQty(CString symbol, int* quantity);

  // The search list and the search --------------------------------------------------------
  // The cached futures (options and barred spreads left out) of the markets the logon
  // account may trade, whose class allows their expiry month. Adds to the list; published
  // whole.
  void PrepareListForSymbolSearch();
  // Empties the search list: a new sign-on's account may trade other markets.
  void ForgetSymbolSearchList();
  // Adds to `result` the symbols of the search list (or of the whole cache) whose code holds
  // `text` in any letter case, stopping soon after `result` holds more than `limit`.
  void SymbolContains(bool unused, const std::string& text, int limit, bool use_search_list, SymbolDetailMap& result);

  // Underlyings ---------------------------------------------------------------------------
  // The first item of a name is kept.
  void AddUnderLying(const UnderlyingItem* item);
  // By the name in upper case; null when unknown.
  UnderlyingItem* GetUnderLyingDetail(std::string name);
  // The default underlying of a symbol number; null when there is none.
  UnderlyingItem* GetUnderlyingBySymbolNo(const std::string& symbol_no);
  // The cached future of the exchange, of the class (or its settle class) and of the
  // expiry's month, for an option of `status_flags`; false, `result` unchanged, when none.
  bool GetUnderlyingSymbol(std::string exchange, std::string symbol_class, std::string status_flags,
                           std::string expiry_date, Record& result);

 private:
  struct Tables;

  void AskSymbolDetail(const std::string& symbol);
  // Ends a look-up: the waiters of `symbol` are called with `record`, or dropped when it is
  // null.
  void CompleteSymbolLookup(const std::string& symbol, Record* record);

  std::unique_ptr<Tables> tables_;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_CACHE_H_
