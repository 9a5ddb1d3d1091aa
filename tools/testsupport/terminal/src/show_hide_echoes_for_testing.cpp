/*
 * Collects the show/hide choices pushed through the broadcast manager, from construction until
 * Stop, as pairs of order number and flag. The lock guards the list between the push callback and
 * Saw.
 */
#include "testsupport/show_hide_echoes_for_testing.h"

#include <algorithm>

#include "common_api/module_exports.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/trade_push_records.h"

namespace testsupport {

ShowHideEchoesForTesting::ShowHideEchoesForTesting() {
  GetBroadcastManageInstance()->RegOrderShowHidePush(
      this, [this](const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>*) {
        if (const auto* choice = dynamic_cast<const _order_showhide_push_t*>(push.get())) {
          std::lock_guard<std::mutex> hold(lock_);
          seen_.emplace_back(choice->OrderNo, choice->StatusFlag);
        }
      });
}

ShowHideEchoesForTesting::~ShowHideEchoesForTesting() { Stop(); }

// May be called more than once: the destructor's call after an earlier Stop does nothing.
void ShowHideEchoesForTesting::Stop() {
  if (stopped_) return;
  stopped_ = true;
  GetBroadcastManageInstance()->UnRegOrderShowHidePush(this);
}

// Pairs are never removed, so an earlier echo of the same choice still counts as seen.
bool ShowHideEchoesForTesting::Saw(const std::string& order_no, const std::string& flag) {
  std::lock_guard<std::mutex> hold(lock_);
  return std::find(seen_.begin(), seen_.end(), std::make_pair(order_no, flag)) != seen_.end();
}

}  // namespace testsupport
