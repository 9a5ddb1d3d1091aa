// SymbolDetailProvider: how code outside the API obtains symbol details from local data,
// without asking the server. The client module implements it over its symbol cache and the
// local symbol database.
//
// An interface without data and without a virtual destructor: a provider is owned by the
// boost::shared_ptr its maker returns, which deletes it as its own class. Every answer is a
// new detail the caller owns alone. Any thread.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_SYMBOL_DETAIL_PROVIDER_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_SYMBOL_DETAIL_PROVIDER_H_

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "torviapi/context/symbol_detail.h"

class SymbolDetailProvider {
 public:
  // Never empty: an unknown symbol gives a default detail (empty texts, zero numbers).
  virtual boost::shared_ptr<const SymbolDetail> GetSymbolDetail(const std::string& symbol) const = 0;
  // The option chain of one expiry of a class, by ascending strike, into `details`; a
  // chain without rows leaves `details` as it was.
  virtual void GetOptionSymbolDetailsByDate(const std::string& market, const std::string& symbol_class,
                                            const std::string& date, const std::string& class_status,
                                            std::vector<boost::shared_ptr<const SymbolDetail>>* details) const = 0;
  // The future underlying an option of `status_flags`; empty when there is none. The first
  // asks the local database, the second the symbol cache first.
  virtual boost::shared_ptr<const SymbolDetail> GetSymbolClassUnderlyingSymbolDetail(
      const std::string& exchange, const std::string& symbol_class, const std::string& expiry_date,
      const std::string& status_flags) const = 0;
  virtual boost::shared_ptr<const SymbolDetail> GetSymbolClassUnderlyingSymbolDetailFromMem(
      const std::string& exchange, const std::string& symbol_class, const std::string& expiry_date,
      const std::string& status_flags) const = 0;

 protected:
  SymbolDetailProvider() = default;
  SymbolDetailProvider(const SymbolDetailProvider&) = default;
  SymbolDetailProvider& operator=(const SymbolDetailProvider&) = default;
  // Not virtual: nobody deletes a provider through this interface.
  ~SymbolDetailProvider() = default;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_SYMBOL_DETAIL_PROVIDER_H_
