// CSymbolDetailLife: whether the owner of symbol-detail countdowns (CSymbolDetailCountdown)
// still lives. The owner makes one, hands it to each of its countdowns and ends it first
// thing as it goes: a countdown's final step runs only under the life's lock while it lives,
// so a deadline or a detail that comes after the owner went hands nothing on, and the end
// waits for a final step that is running.
//
// Threads: any.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_DETAIL_LIFE_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_DETAIL_LIFE_H_

#include <mutex>

#include <boost/function.hpp>

class CSymbolDetailLife {
 public:
  CSymbolDetailLife() = default;
  CSymbolDetailLife(const CSymbolDetailLife&) = delete;
  CSymbolDetailLife& operator=(const CSymbolDetailLife&) = delete;

  // No step runs after it returns; a step that is running is waited for.
  void End();
  // Runs `step` while the life has not ended, under its lock; false when it has ended.
  bool RunWhileAlive(const boost::function<void()>& step);

 private:
  std::mutex lock_;
  bool alive_ = true;
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_SYMBOL_DETAIL_LIFE_H_
