#include "long_depth/symbol_list_mode.h"

#include <boost/bind/bind.hpp>

#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "win32/code_page.h"

void CSymbolListMode::Request() {
  auto request = CAPI_exchange_symbols_longpricedepth_list::CreateInstance();
  request->SetExchange("HKF");
  request->m_pVistor = this;
  request->m_fnCallback = boost::bind(&CSymbolListMode::OnRsp, this, boost::placeholders::_1, boost::placeholders::_2);
  request->Request();
}

void CSymbolListMode::OnRsp(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>*) {
  auto* list = dynamic_cast<CAPI_exchange_symbols_longpricedepth_list*>(handle.get());
  if (list == nullptr) return;
  std::vector<std::string> symbols;
  list->SymbolsToList(symbols);
  Append(symbols);
}

void CSymbolListMode::Append(const std::vector<std::string>& symbols) {
  std::lock_guard<std::mutex> hold(lock_);
  symbols_.insert(symbols_.end(), symbols.begin(), symbols.end());
}

std::vector<CString> CSymbolListMode::GetSymbols() const {
  std::lock_guard<std::mutex> hold(lock_);
  std::vector<CString> out;
  out.reserve(symbols_.size());
  for (const std::string& symbol : symbols_) out.emplace_back(win32::MultiByteToWide(symbol, CP_ACP).c_str());
  return out;
}

std::string CSymbolListMode::GetSymbolAt(size_t index) const {
  std::lock_guard<std::mutex> hold(lock_);
  return index < symbols_.size() ? symbols_[index] : std::string();
}
