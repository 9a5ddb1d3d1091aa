#include "common_api/symbol_detail_life.h"

void CSymbolDetailLife::End() {
  std::lock_guard<std::mutex> hold(lock_);
  alive_ = false;
}

bool CSymbolDetailLife::RunWhileAlive(const boost::function<void()>& step) {
  std::lock_guard<std::mutex> hold(lock_);
  if (!alive_) return false;
  if (step) step();
  return true;
}
