#include "testsupport/api_thread_for_testing.h"

#include <memory>
#include <mutex>
#include <utility>

#include <boost/make_shared.hpp>

#include "common_api/module_exports.h"
#include "testsupport/pump_for_testing.h"
#include "torvi_core/taskmanage.h"

namespace testsupport {
namespace {

// What the waiter and the task share: the work runs under the lock, so that once the
// waiter gave up it cannot start.
struct ApiWork {
  std::mutex lock;
  std::function<void()> work;
  bool ran = false;
  bool abandoned = false;
};

class ApiWorkTask : public CTask {
 public:
  explicit ApiWorkTask(std::shared_ptr<ApiWork> shared) : shared_(std::move(shared)) {}
  void Run() override {
    std::lock_guard<std::mutex> hold(shared_->lock);
    if (shared_->abandoned) return;
    shared_->work();
    shared_->ran = true;
  }

 private:
  std::shared_ptr<ApiWork> shared_;
};

}  // namespace

bool RunOnApiThreadForTesting(std::function<void()> work, std::chrono::milliseconds limit) {
  auto shared = std::make_shared<ApiWork>();
  shared->work = std::move(work);
  GetAPITaskManageInstance()->AddTaskInPack(boost::make_shared<ApiWorkTask>(shared));
  const auto ran = [&] {
    std::lock_guard<std::mutex> hold(shared->lock);
    return shared->ran;
  };
  if (PumpUntil(ran, limit)) return true;
  std::lock_guard<std::mutex> hold(shared->lock);
  shared->abandoned = true;
  return shared->ran;
}

}  // namespace testsupport
