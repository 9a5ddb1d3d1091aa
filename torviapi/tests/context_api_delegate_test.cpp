/*
 * Checks how a delegate becomes the one held in the static ContextAPIDelegate::s_ptr. A stub with
 * empty overrides is constructed, copied and assigned while the test watches that pointer. Default
 * construction takes over the registration, while copying and assigning leave it as it was. The
 * pointer is shared by the whole process, so the test clears it at the end.
 */
#include "torviapi/context_api_delegate.h"

#include <gtest/gtest.h>

namespace {

// Does nothing; only its registration matters here.
class InertDelegate : public ContextAPIDelegate {
 public:
  // Registration happens in the base constructor that this one runs; the stub adds nothing of its
  // own.
  InertDelegate() = default;
  // The defaulted copy operations forward to those of the base class, so the test exercises the
  // base's own copy behaviour.
  InertDelegate(const InertDelegate&) = default;
  InertDelegate& operator=(const InertDelegate&) = default;

  void PostTaskToMainThread(const tracked_objects::Location&, const base::Callback<void()>&, base::TimeDelta) override {
  }
  void PostTaskToMainThread(const tracked_objects::Location&, const base::Callback<void()>&) override {}
  void PostTaskToContextThread(const tracked_objects::Location&, const base::Callback<void()>&,
                               base::TimeDelta) override {}
  void PostTaskToContextThread(const tracked_objects::Location&, const base::Callback<void()>&) override {}
  void DoAPIRequest(boost::shared_ptr<CAPITrait>, boost::function<void()>*) override {}
  void InvokeFuncOnMainThread(const boost::shared_ptr<BasePushRespond>&, boost::function<void()>) override {}
  void InvokeFuncOnMainThread(boost::shared_ptr<CAPITrait>, boost::function<void()>) override {}
  void InvokeFuncOnContextThread(const boost::shared_ptr<BasePushRespond>&, boost::function<void()>) override {}
  void DoAPIRespond(boost::shared_ptr<CAPITrait>, boost::function<void()>*) override {}
  void DoReregisterPush() override {}
  void InvokeTaskOnRequestThread(boost::shared_ptr<CTask>) override {}
  void InvokeTaskOnDataFeedThread(boost::shared_ptr<CTask>) override {}
  void InvokeTaskOnDataFeedTickerThread(boost::shared_ptr<CTask>) override {}
  void InvokeTaskOnAPIThread(boost::shared_ptr<CTask>) override {}
  scoped_refptr<base::SingleThreadTaskRunner> GetThreadTaskRunnerHandle() override { return nullptr; }
  IBroadcastManage* GetBroadcastManageInstance() override { return nullptr; }
  IBroadcastManage2* GetBroadcastManageInstance2() override { return nullptr; }
  CTorviApi* GetTorviApiPtr() override { return nullptr; }
  CTorviDFApi* GetDFApiPtr() override { return nullptr; }
  CTorviReportApi* GetReportApiPtr() override { return nullptr; }
  CTorviKLineApi* GetKChartAPI() override { return nullptr; }
};

TEST(ContextAPIDelegateTest, LatestConstructedDelegateIsRegisteredAndCopiesAreNot) {
  {
    InertDelegate first;
    EXPECT_EQ(ContextAPIDelegate::s_ptr, &first);
    InertDelegate second;
    EXPECT_EQ(ContextAPIDelegate::s_ptr, &second);
    // Copies the first delegate while the second is registered, so a copy that registered itself,
    // or brought its source back, would show up.
    InertDelegate copy(first);
    EXPECT_EQ(ContextAPIDelegate::s_ptr, &second);
    copy = second;
    EXPECT_EQ(ContextAPIDelegate::s_ptr, &second);
    EXPECT_EQ(ContextAPIDelegate::Get(), ContextAPIDelegate::s_ptr);
  }
  // The delegates above are gone once their block ends. Clearing the pointer keeps later tests in
  // the same process from reaching a destroyed object through it.
  ContextAPIDelegate::s_ptr = nullptr;
}

}  // namespace
