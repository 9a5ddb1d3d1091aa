// CSymbolListMode: the symbols the server serves long depth for (exchange "HKF"), asked once
// by the long depth pane; its address owns the request. The reply arrives on the API thread,
// the readers are on the UI thread; the list only grows, under its lock.

#ifndef TORVI_DEPTH_LADDER_SRC_LONG_DEPTH_SYMBOL_LIST_MODE_H_
#define TORVI_DEPTH_LADDER_SRC_LONG_DEPTH_SYMBOL_LIST_MODE_H_

#include <mutex>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"

class CAPITrait;

class CSymbolListMode {
 public:
  void Request();
  void OnRsp(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* out);
  std::vector<CString> GetSymbols() const;
  // Empty past the end.
  std::string GetSymbolAt(size_t index) const;
  void Append(const std::vector<std::string>& symbols);

 private:
  mutable std::mutex lock_;
  std::vector<std::string> symbols_;
};

#endif  // TORVI_DEPTH_LADDER_SRC_LONG_DEPTH_SYMBOL_LIST_MODE_H_
