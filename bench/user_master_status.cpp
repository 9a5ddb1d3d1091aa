// The user master pane's user-status push: 100 users' states pushed into a list of 5,000
// users, the rows rebuilt from the pane's users and handed to its grid mode, which filters
// and sorts them on the GRID thread, against the baseline of a plain hand-over of 5,000
// ready rows to the same grid mode; the push should stay within three times the baseline.
// No main window: the hand-over to the window is left out of both.
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>

#include "admin/user_master.h"
#include "grid_settle_for_benchmark.h"
#include "torvi_core/taskmanage.h"
#include "torvi_core/torvi_process_thread.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/widget_module.h"

namespace {

constexpr int kUsers = 5000;
constexpr int kPushed = 100;

std::vector<UserMasterData> Users() {
  std::vector<UserMasterData> users;
  users.reserve(kUsers);
  for (int i = 0; i < kUsers; ++i) {
    UserMasterData user;
    user.user_id.Format(u"USER%05d", i);
    user.user_name.Format(u"Staff %d", i);
    user.title_id = u"T01";
    user.title_name = u"Dealer";
    user.credit_limit = u"500,000.00";
    user.cash_limit = u"100,000.00";
    user.lot_limit = u"200";
    user.expiry_days = u"30";
    user.status = 1;
    users.push_back(user);
  }
  return users;
}

// The GRID thread and a user master pane (no window) whose grid mode runs on it.
class UserMasterFixture {
 public:
  UserMasterFixture() : thread_(TorviProcessThread::GRID) {
    thread_.Start();
    pane_ = new CUserMaster;
    pane_->GetGrid().SetMode(&pane_->GetGridMode());
    pane_->ApplyUserList(Users());
    Wait();
  }
  ~UserMasterFixture() {
    delete pane_;
    Wait();
    WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
  }

  void Push(int round) {
    std::vector<ApiUserStatus> states;
    states.reserve(kPushed);
    for (int i = 0; i < kPushed; ++i) {
      CString id;
      id.Format(u"USER%05d", (round * 37 + i * 50) % kUsers);
      states.push_back({id, (round + i) % 2});
    }
    pane_->ApplyUserStatus(std::move(states));
    Wait();
  }
  void SetList(const boost::shared_ptr<CUserMaster::Rows>& rows) {
    pane_->GetGridMode().SetData(boost::make_shared<CUserMaster::Rows>(*rows));
    Wait();
  }

 private:
  static void Wait() { WaitForGridQueueForBenchmark(); }

  TorviProcessThread thread_;
  CUserMaster* pane_ = nullptr;
};

void BM_UserMasterPlainSetListOf5000(benchmark::State& state) {
  UserMasterFixture fixture;
  auto rows = boost::make_shared<CUserMaster::Rows>();
  for (const UserMasterData& user : Users()) rows->push_back(boost::make_shared<const UserMasterItem>(user));
  for (auto _ : state) fixture.SetList(rows);
  state.SetItemsProcessed(state.iterations() * kUsers);
}
BENCHMARK(BM_UserMasterPlainSetListOf5000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UserMasterStatusPushOf100Into5000(benchmark::State& state) {
  UserMasterFixture fixture;
  int round = 0;
  for (auto _ : state) fixture.Push(++round);
  state.SetItemsProcessed(state.iterations() * kUsers);
}
BENCHMARK(BM_UserMasterStatusPushOf100Into5000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
