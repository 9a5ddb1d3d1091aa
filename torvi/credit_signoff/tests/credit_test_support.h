// What the credit approval tests share: the signed-on user's limits and symbols in the data
// cache, credit order records as the parsers make them, request handles caught instead of
// sent and answered by hand, and a trade API whose sent messages a test reads.

#ifndef TORVI_CREDIT_SIGNOFF_TESTS_CREDIT_TEST_SUPPORT_H_
#define TORVI_CREDIT_SIGNOFF_TESTS_CREDIT_TEST_SUPPORT_H_

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "torviapi/api_trait.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/auto_reverse_credit_order_replies.h"
#include "torviapi/torvi_spi.h"

class CTorviApi;

namespace credit_test {

// Copies a narrow text into a fixed field.
template <size_t N>
void Put(char (&field)[N], const char* text) {
  std::snprintf(field, N, "%s", text);
}

// The signed-on user's credit and lot limits for the test's scope; zero after.
class ScopedLimits {
 public:
  ScopedLimits(double creditLimit, int lotLimit);
  ~ScopedLimits();
};

// The symbol in the data cache with its price decimals for the test's scope.
class ScopedSymbol {
 public:
  ScopedSymbol(const std::string& symbol, int decimals);
  ~ScopedSymbol();

 private:
  std::string symbol_;
};

// One pending-list item: status 9, a new order of 10 at 100.5.
struct ListItem {
  const char* order = "ORD1";
  int status = 9;
  double creditAmount = 0;
  const char* reason = "";
  int actionType = 0;
  const char* accountType = "";
  const char* symbol = "ZZCR1";
  int creditStatus = 0;
};
tagCLIENT_CREDIT_ORDERS_LIST_RSP* ListReply(const std::vector<ListItem>& items);

// The handles an object sent, in order.
class CaughtHandles {
 public:
  boost::function<void(const boost::shared_ptr<CAPITrait>&)> Sender() {
    return [this](const boost::shared_ptr<CAPITrait>& handle) { handles_.push_back(handle); };
  }
  int count() const { return static_cast<int>(handles_.size()); }
  const boost::shared_ptr<CAPITrait>& last() const { return handles_.back(); }
  template <class Handle>
  boost::shared_ptr<Handle> As(int i) const {
    return boost::dynamic_pointer_cast<Handle>(handles_.at(static_cast<size_t>(i)));
  }
  template <class Handle>
  boost::shared_ptr<Handle> Last() const {
    return boost::dynamic_pointer_cast<Handle>(handles_.back());
  }

 private:
  std::vector<boost::shared_ptr<CAPITrait>> handles_;
};

// Gives the handle its reply (owned by the handle from here) and calls its callback as the
// API thread does; the closure it leaves runs at once, as the UI thread would run it.
// Answers whether the callback threw an API error.
bool Answer(const boost::shared_ptr<CAPITrait>& handle, _ReferenceNoType* reply);
bool AnswerError(const boost::shared_ptr<CAPITrait>& handle, int errNo);
// The callback as a request that was not sent calls it, with neither record.
bool AnswerNotSent(const boost::shared_ptr<CAPITrait>& handle);

// The trade API of a test delegate, whose sent message texts a test reads: a handle run
// through TaskRequest on the calling thread writes its message here.
class WireForTesting : public CTorviSpi {
 public:
  WireForTesting();
  ~WireForTesting();
  CTorviApi* api() const { return api_; }
  std::string Last() const;
  // Sends the handle's message here, as the REQUEST thread would.
  std::string Send(const boost::shared_ptr<CAPITrait>& handle);

  void OnRtn_system_status_push(system_status_push_rsp*) override {}
  void OnRtn_ae_status_push(ae_status_push_rsp*) override {}
  void OnRsp_Logon(const std::string&, logon_rsp*, error_rsp*) override {}
  void OnRsp_Logoff(logoff_rsp*, error_rsp*) override {}
  void OnRsp_load_all_symbols_list(load_all_symbols_list_rsp*) override {}
  void OnRsp_exchange_symbolclass_list(ExchangeSymbolClassListRsp*, error_rsp*) override {}
  void OnRsp_new_symbols_list(tagNEW_SYMBOLS_LIST_RSP*, error_rsp*) override {}
  void SendXml(const std::string& xml) override;
  void OnRsp_HandleError(korvane::net::Error) override {}
  void Disconnect() override {}

 private:
  CTorviApi* api_;
  mutable std::mutex lock_;
  std::vector<std::string> sent_;
};

}  // namespace credit_test

#endif  // TORVI_CREDIT_SIGNOFF_TESTS_CREDIT_TEST_SUPPORT_H_
