// CSymbolPriceOptionsStat: the process-wide cache of the last options statistics push (type
// 39) of every series, keyed by the record's BroadcastSymbol, Month and Options texts joined
// without a separator (OptionsStatKey).
//
// The broadcast delivery stores each push here before the subscribers run; readers get a copy
// with its own rows. The lock is held only to look up or swap an entry's pointer, never while
// a record is copied: a stored record is shared with the push's subscribers and never changed.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_PRICE_CACHE_OPTIONS_STAT_H_
#define TORVIAPI_INCLUDE_TORVIAPI_PRICE_CACHE_OPTIONS_STAT_H_

#include <memory>
#include <string>

#include <boost/shared_ptr.hpp>

#include "torviapi/df_push_records.h"

class CSymbolPriceOptionsStat {
 public:
  // The one instance, made on first use (thread-safe) and destroyed at process exit.
  static CSymbolPriceOptionsStat* GetInstance();

  // "%s%s%s" of BroadcastSymbol, Month and Options, each up to its zero byte within its field.
  static std::string OptionsStatKey(const tagCLIENT_SYMBOL_OPTIONS_STAT_RSP& record);

  CSymbolPriceOptionsStat(const CSymbolPriceOptionsStat&) = delete;
  CSymbolPriceOptionsStat& operator=(const CSymbolPriceOptionsStat&) = delete;

  // Replaces the record of its key; a null record, or one without rows (Count 0 or less),
  // is ignored, so the key keeps its previous record.
  void UpdateOptionsStat(boost::shared_ptr<tagCLIENT_SYMBOL_OPTIONS_STAT_RSP> record);
  // A new copy (rows included) of the key's record into `record`; left as it was when the
  // key has none.
  void GetOptionsStatPtr(const std::string& key, boost::shared_ptr<tagCLIENT_SYMBOL_OPTIONS_STAT_RSP>& record);

 private:
  struct Map;

  CSymbolPriceOptionsStat();
  ~CSymbolPriceOptionsStat();

  std::unique_ptr<Map> map_;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_PRICE_CACHE_OPTIONS_STAT_H_
