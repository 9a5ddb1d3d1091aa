/*
 * Follows the long price depth of one symbol and passes each push on as a formatted
 * CLongPriceDepthContain. Setting a symbol only asks for its details; the reply registers with the
 * broadcast manager, and later pushes are converted with the format found in that reply. The
 * callback must be set before the first symbol, and Clear must run before changing to another,
 * because a second registration is refused while one stands. lock_ guards the symbol, the callback
 * and the registration state.
 */
#include "depth_ladder/long_price_depth_mode.h"

#include <cstring>

#include <boost/bind/bind.hpp>
#include <boost/pointer_cast.hpp>

#include "base/logging.h"
#include "common_api/broadcast_manage2.h"
#include "common_api/comm_data.h"
#include "depth_ladder/depth_records.h"
#include "torviapi/df_push_records.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"

CLongPriceDepthMode::~CLongPriceDepthMode() {
  std::lock_guard<std::mutex> hold(lock_);
  callback_.clear();
  symbol_.clear();
}

void CLongPriceDepthMode::SetDetailCallback(DepthCallback callback) {
  std::lock_guard<std::mutex> hold(lock_);
  callback_ = std::move(callback);
}

void CLongPriceDepthMode::SetSymbol(const std::string& symbol) {
  {
    std::lock_guard<std::mutex> hold(lock_);
    DCHECK(!callback_.empty()) << "the depth callback is set before the first symbol";
    // From here on OnSymbolDetail registers only symbols whose exchange is NHK. SetLongDepthSymbol
    // does not touch this flag.
    nhk_only_ = true;
    symbol_ = symbol;
  }
  // Called after the lock is released: OnSymbolDetail takes the same non-recursive mutex, so a
  // reply arriving on this thread would otherwise deadlock.
  AskForDetails(symbol);
}

void CLongPriceDepthMode::SetLongDepthSymbol(const std::string& symbol) {
  {
    std::lock_guard<std::mutex> hold(lock_);
    DCHECK(!callback_.empty()) << "the depth callback is set before the first symbol";
    symbol_ = symbol;
  }
  AskForDetails(symbol);
}

void CLongPriceDepthMode::AskForDetails(const std::string& symbol) {
  CCommData::GetInstance()->GetSymbolDetailFinal(
      this, symbol, boost::bind(&CLongPriceDepthMode::OnSymbolDetail, this, boost::placeholders::_1), true);
}

bool CLongPriceDepthMode::OnSymbolDetail(void* details) {
  const auto* record = static_cast<const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP*>(details);
  if (record == nullptr) return false;
  const std::string symbol(record->Symbol, strnlen(record->Symbol, sizeof(record->Symbol)));
  const RegSymbolInfoWarp key(symbol, true);
  const bool nhk = std::strncmp(record->Exchange, "NHK", sizeof(record->Exchange)) == 0;
  // Held from the symbol check through the registration, so Clear cannot slip in between. Since
  // the push handler takes this mutex too, it must not be run synchronously from the registration
  // calls below.
  std::lock_guard<std::mutex> hold(lock_);
  // Details of a symbol no longer held register nothing, and one registration is enough.
  if (symbol != symbol_ || registered_call_ != DepthCall::kNone) return true;
  // The price format is bound in at registration, so the handler needs no lookup of its own. The
  // push is the first argument at call time and the output slot the second.
  const PushCallback push =
      boost::bind(&CLongPriceDepthMode::OnLongPriceDepthPush, this, boost::placeholders::_1, record->DecInPremium,
                  record->TicksPerPoint, record->TickSize, boost::placeholders::_2);
  // V2 needs both depth type 1 and NHK. An NHK symbol with another type uses the older call, as
  // does any other symbol when nhk_only_ is false.
  if (CCommData::GetInstance()->GetPriceDepthType() == 1 && nhk) {
    IBroadcastManage2::Manager()->RegSymbolLongPriceDepthV2(key, this, push);
    registered_call_ = DepthCall::kLongPriceDepthV2;
  } else if (nhk || !nhk_only_) {
    IBroadcastManage2::Manager()->RegSymbolLongPriceDepth(key, this, push);
    registered_call_ = DepthCall::kLongPriceDepth;
  } else {
    // Nothing was registered and the state stays kNone, so a later reply can still register.
    return true;
  }
  registered_symbol_ = symbol;
  return true;
}

// Builds a new container for each push, so rows do not carry over from one push to the next. The
// callback is not run here: it is bound to the container and left in out for the caller, and the
// shared pointer keeps the container alive until then.
void CLongPriceDepthMode::OnLongPriceDepthPush(const boost::shared_ptr<BasePushRespond>& push, int decimals,
                                               int ticks_per_point, double tick_size, boost::function<void()>* out) {
  const auto record = boost::dynamic_pointer_cast<tagSYMBOL_LONGPRICEDEPTH_RSP>(push);
  if (!record || out == nullptr) return;
  boost::shared_ptr<CLongPriceDepthContain> contain(new CLongPriceDepthContain);
  contain->SetPriceFormat(decimals, ticks_per_point, tick_size);
  contain->UpdateFromPush(record.get());
  DepthCallback callback;
  {
    std::lock_guard<std::mutex> hold(lock_);
    callback = callback_;
  }
  if (callback) *out = boost::bind(callback, contain);
}

// Undoes the registration with the call that matches the one made, then resets the state so that
// the next symbol can register. With no symbol held it does nothing.
void CLongPriceDepthMode::Clear() {
  std::lock_guard<std::mutex> hold(lock_);
  if (symbol_.empty()) return;
  if (registered_call_ != DepthCall::kNone) {
    // Uses the symbol that was registered, not symbol_, which a later SetSymbol may already have
    // replaced.
    const RegSymbolInfoWarp key(registered_symbol_, true);
    if (registered_call_ == DepthCall::kLongPriceDepthV2) {
      IBroadcastManage2::Manager()->UnRegSymbolLongPriceDepthV2(key, this);
    } else {
      IBroadcastManage2::Manager()->UnRegSymbolLongPriceDepth(key, this);
    }
  }
  registered_call_ = DepthCall::kNone;
  registered_symbol_.clear();
  symbol_.clear();
}

std::string CLongPriceDepthMode::GetSymbol() const {
  std::lock_guard<std::mutex> hold(lock_);
  return symbol_;
}

CLongPriceDepthMode::DepthCall CLongPriceDepthMode::GetRegisteredDepthCall() const {
  std::lock_guard<std::mutex> hold(lock_);
  return registered_call_;
}
