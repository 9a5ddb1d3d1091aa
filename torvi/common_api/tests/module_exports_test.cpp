// The module's exported functions: the lazily made queues, the REQUEST queue's closing list,
// the broadcast facade, the main window handle and the data-feed server of the loaded
// network.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <set>
#include <vector>

#include "common_api/broadcast_manage2.h"
#include "common_api/module_exports.h"
#include "common_api/req_task_manage.h"
#include "concurrent_calls.h"
#include "config_store/cfg_manager.h"
#include "mfc/wnd.h"
#include "testsupport/context_delegate_for_testing.h"
#include "win32/tchar.h"

namespace {

using testsupport::FunctionTask;

TEST(ModuleExportsTest, ConcurrentFirstCallsOfAQueueGetterShareOneQueue) {
  for (ITaskManage* (*getter)() : {&GetReqTaskManageInstance, &GetAPITaskManageInstance, &GetDFTaskManageInstance,
                                   &GetDFTickerTaskManageInstance}) {
    const std::set<void*> answers = AnswersToConcurrentCalls(getter);
    ASSERT_EQ(1u, answers.size());
    EXPECT_NE(nullptr, *answers.begin());
    EXPECT_EQ(*answers.begin(), getter());
  }
  EXPECT_NE(nullptr, dynamic_cast<CReqTaskManage*>(GetReqTaskManageInstance()));
  EXPECT_EQ(nullptr, dynamic_cast<CReqTaskManage*>(GetAPITaskManageInstance()));
}

TEST(ModuleExportsTest, TheBroadcastFacadeIsOneAddress) {
  const std::set<void*> answers = AnswersToConcurrentCalls(&GetBroadcastManageInstance2);
  ASSERT_EQ(1u, answers.size());
  EXPECT_NE(nullptr, *answers.begin());
  EXPECT_EQ(*answers.begin(), GetBroadcastManageInstance2());
}

TEST(RequestQueueTest, TasksOfClosingVisitorsAreDroppedAndOneRemovalTakesEveryOccurrence) {
  CReqTaskManage queue;
  int closing = 0;
  int other = 0;
  const auto closing_task = boost::make_shared<FunctionTask>([] {}, &closing);
  const auto other_task = boost::make_shared<FunctionTask>([] {}, &other);
  const auto unowned_task = boost::make_shared<FunctionTask>([] {});
  EXPECT_EQ(1, queue.DoTask(closing_task)) << "an empty closing list runs every task";
  queue.AddClosingVistors({&closing, &closing});
  EXPECT_EQ(0, queue.DoTask(closing_task));
  EXPECT_EQ(1, queue.DoTask(other_task));
  EXPECT_EQ(1, queue.DoTask(unowned_task));
  queue.RemoveClosingVistors({&closing});
  EXPECT_EQ(1, queue.DoTask(closing_task)) << "both entries went";
}

TEST(ModuleExportsTest, SetMainHWNDAnswersTheHandleItWasGiven) {
  // The main frame gives its own window, on its own thread.
  CWnd window;
  ASSERT_TRUE(window.CreateEx(0, AfxRegisterWndClass(0), u"main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  HWND handle = window.GetSafeHwnd();
  EXPECT_EQ(handle, SetMainHWND(handle));
  EXPECT_EQ(nullptr, SetMainHWND(nullptr));
}

TEST(ModuleExportsTest, TheDataFeedServerComesFromTheLoadedNetwork) {
  sNetworkInfo& network = CCfgManager::Instance()->GetNetWorkInfo();
  const sNetworkInfo saved = network;
  wcscpy_s(network.DFIP, u"feed.example");
  wcscpy_s(network.DFPort, u"17002");
  WCHAR host[100] = {};
  unsigned int port = 0;
  GetDFServer(host, &port);
  network = saved;
  EXPECT_EQ(std::u16string(u"feed.example"), std::u16string(host));
  EXPECT_EQ(17002u, port);
}

}  // namespace
