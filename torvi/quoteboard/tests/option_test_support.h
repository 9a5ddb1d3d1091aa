// What the option chain's tests share: option series built field by field, a symbol database
// of series that the model asks through the provider interface, and the requests a model
// sends, kept for the test to answer.

#ifndef TORVI_QUOTEBOARD_TESTS_OPTION_TEST_SUPPORT_H_
#define TORVI_QUOTEBOARD_TESTS_OPTION_TEST_SUPPORT_H_

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "torviapi/api_trait.h"
#include "torviapi/context/symbol_detail.h"
#include "torviapi/context/symbol_detail_provider.h"

namespace option_test {

// An active option series of "HKF": a call unless `put`, `decimals` premium decimals, the
// strike with two decimals, expiring on `expiry` (YYYYMMDD).
struct SeriesFields {
  bool put = false;
  int decimals = 2;
  int strike_decimals = 2;
  std::string expiry = "20240328";
  std::string exchange = "HKF";
  std::string symbol_class = "HSI";
  bool active = true;
};
boost::shared_ptr<const SymbolDetail> Series(const std::string& symbol, double strike, const SeriesFields& fields = {});
// A call and a put for each strike, ascending, named C<strike> and P<strike>.
std::vector<boost::shared_ptr<const SymbolDetail>> Chain(const std::vector<double>& strikes,
                                                         const SeriesFields& fields = {});
// A future (or stock, with `stock`) of `exchange`.
boost::shared_ptr<const SymbolDetail> Underlying(const std::string& symbol, const std::string& exchange = "HKF",
                                                 int decimals = 0, bool stock = false);

// The symbol database for a model: one chain, an underlying future and single symbols.
class FakeProvider final : public SymbolDetailProvider {
 public:
  static boost::shared_ptr<FakeProvider> Create() { return boost::shared_ptr<FakeProvider>(new FakeProvider); }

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

  std::vector<boost::shared_ptr<const SymbolDetail>> chain;
  boost::shared_ptr<const SymbolDetail> underlying;
  std::map<std::string, boost::shared_ptr<const SymbolDetail>> symbols;
};

// The requests a model sent, in order.
class SentRequests {
 public:
  boost::function<void(const boost::shared_ptr<CAPITrait>&)> Sender();
  std::vector<boost::shared_ptr<CAPITrait>> all() const;
  // The sent handles of one class.
  template <class Handle>
  std::vector<boost::shared_ptr<Handle>> Of() const {
    std::vector<boost::shared_ptr<Handle>> found;
    for (const auto& handle : all()) {
      if (auto typed = boost::dynamic_pointer_cast<Handle>(handle)) found.push_back(typed);
    }
    return found;
  }

 private:
  mutable std::mutex lock_;
  std::vector<boost::shared_ptr<CAPITrait>> sent_;
};

// Hands `record` (owned from here on) to the handle as its reply and calls its callback;
// runs a closure the callback leaves. With `error`, an error reply instead.
void Answer(const boost::shared_ptr<CAPITrait>& handle, _ReferenceNoType* record, bool error = false);

}  // namespace option_test

#endif  // TORVI_QUOTEBOARD_TESTS_OPTION_TEST_SUPPORT_H_
