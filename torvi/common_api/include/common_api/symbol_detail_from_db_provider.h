// SymbolDetailFromDBProvider: the symbol details of local data for the API's models and the
// pane libraries: the data cache's symbol-detail cache and underlying search, the local
// symbol database and its option-chain query. Stateless; any number may exist, on any
// thread. Its answers are as complete as the cache and the database are when it is asked.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_DETAIL_FROM_DB_PROVIDER_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_DETAIL_FROM_DB_PROVIDER_H_

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "torviapi/context/symbol_detail_provider.h"

class SymbolDetailFromDBProvider final : public SymbolDetailProvider {
 public:
  static boost::shared_ptr<SymbolDetailProvider> CreateInstance();

  SymbolDetailFromDBProvider() = default;
  SymbolDetailFromDBProvider(const SymbolDetailFromDBProvider&) = default;
  SymbolDetailFromDBProvider& operator=(const SymbolDetailFromDBProvider&) = default;
  ~SymbolDetailFromDBProvider() = default;

  boost::shared_ptr<const SymbolDetail> GetSymbolDetail(const std::string& symbol) const override;
  void GetOptionSymbolDetailsByDate(const std::string& market, const std::string& symbol_class, const std::string& date,
                                    const std::string& class_status,
                                    std::vector<boost::shared_ptr<const SymbolDetail>>* details) const override;
  boost::shared_ptr<const SymbolDetail> GetSymbolClassUnderlyingSymbolDetail(
      const std::string& exchange, const std::string& symbol_class, const std::string& expiry_date,
      const std::string& status_flags) const override;
  boost::shared_ptr<const SymbolDetail> GetSymbolClassUnderlyingSymbolDetailFromMem(
      const std::string& exchange, const std::string& symbol_class, const std::string& expiry_date,
      const std::string& status_flags) const override;

 private:
  // One detail per row of the option-chain table (column names first, then eight columns a
  // row) into `details`, which it replaces. False, `details` untouched, without rows.
  bool GetOptionSymbolDetailsByDateHelper(std::vector<std::string> table, int rows, int columns,
                                          std::vector<boost::shared_ptr<const SymbolDetail>>* details) const;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_DETAIL_FROM_DB_PROVIDER_H_
