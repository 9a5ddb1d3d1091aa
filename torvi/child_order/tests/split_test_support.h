// What the split library's tests share: symbols in the data cache, request handles caught
// instead of sent and answered by hand, and the texts of a box the responder saw.

#ifndef TORVI_CHILD_ORDER_TESTS_SPLIT_TEST_SUPPORT_H_
#define TORVI_CHILD_ORDER_TESTS_SPLIT_TEST_SUPPORT_H_

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "torviapi/api_trait.h"
#include "torviapi/error_rsp.h"
#include "win32/types.h"

namespace split_test {

// Puts the symbol in the data cache with its exchange and price decimals for the test's
// scope, and takes it out after.
class ScopedSymbol {
 public:
  ScopedSymbol(const std::string& symbol, const char* exchange, int decimals);
  ~ScopedSymbol();

 private:
  std::string symbol_;
};

// The handles an object sent, in order.
class CaughtHandles {
 public:
  boost::function<void(const boost::shared_ptr<CAPITrait>&)> Sender() {
    return [this](const boost::shared_ptr<CAPITrait>& handle) { handles_.push_back(handle); };
  }
  int count() const { return static_cast<int>(handles_.size()); }
  const boost::shared_ptr<CAPITrait>& at(int i) const { return handles_.at(static_cast<size_t>(i)); }
  const boost::shared_ptr<CAPITrait>& last() const { return handles_.back(); }
  template <class Handle>
  boost::shared_ptr<Handle> As(int i) const {
    return boost::dynamic_pointer_cast<Handle>(at(i));
  }
  void clear() { handles_.clear(); }

 private:
  std::vector<boost::shared_ptr<CAPITrait>> handles_;
};

// Gives the handle its reply (owned by the handle from here) and calls its callback as the
// API thread does; the closure it leaves runs at once, as the UI thread would run it.
// Answers whether the callback threw an API error.
bool Answer(const boost::shared_ptr<CAPITrait>& handle, _ReferenceNoType* reply);
bool AnswerError(const boost::shared_ptr<CAPITrait>& handle, int errNo);

// Runs the UI thread until the GRID queue ran what was queued before and the windows took
// their rows.
void SettleGrid();

// Writes the window's picture as <name>_<pid>.png in the test's temporary folder, and also
// in the folder TORVI_TEST_PICTURES names, where a person keeps the pictures to look at.
void WritePicture(HWND window, const std::string& name);

// Every text of the window and its children, in order.
std::vector<CString> WindowTexts(HWND window);
std::string Utf8(std::u16string_view text);
// Whether one of the texts equals `text`.
bool HasText(const std::vector<CString>& texts, const char16_t* text);

template <class Item>
Item* MakeItems(int count) {
  return new Item[static_cast<size_t>(count)]();
}

// Copies a narrow text into a fixed field.
template <size_t N>
void Put(char (&field)[N], const char* text) {
  std::snprintf(field, N, "%s", text);
}

}  // namespace split_test

#include "torviapi/torvi_spi.h"

class CTorviApi;

namespace split_test {

// The trade API of a test delegate, whose sent message texts a test reads: a handle run
// through TaskRequest on the calling thread writes its message here.
class WireForTesting : public CTorviSpi {
 public:
  WireForTesting();
  ~WireForTesting();
  CTorviApi* api() const { return api_; }
  // The texts sent so far that hold every part.
  int Sent(const std::vector<std::string>& parts) const;
  std::string Last() const { return sent_.empty() ? std::string() : sent_.back(); }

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

}  // namespace split_test

#endif  // TORVI_CHILD_ORDER_TESTS_SPLIT_TEST_SUPPORT_H_
