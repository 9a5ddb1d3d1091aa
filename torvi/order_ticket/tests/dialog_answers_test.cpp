// The road a confirmation's answers take back to it, closed as the dialog goes: a handler under
// way on the API thread at that moment holds the going up, and nothing of the dialog runs after.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <thread>

#include "amendment/dialog_answers.h"
#include "order_ticket_test_support.h"
#include "torviapi/api_handles.h"
#include "torviapi/delivery_gate.h"

namespace order_ticket_test {
namespace {

class DialogAnswersTest : public SignedOnTest {
 protected:
  void SetUp() override { SignOn(); }
};

TEST_F(DialogAnswersTest, TheDialogGoingWaitsForAHandlerUnderWayAndNothingOfItRunsAfter) {
  // The broker keeps its own answer back: the test plays the API thread's delivery itself.
  broker_.server().RunControlLine("hold-answers CLIENT_NOTICE_LIST");
  int dialog = 0;
  auto answers = std::make_unique<order_amendment::DialogAnswers>(&dialog);
  auto handle = CAPI_client_notice_list::CreateInstance();
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> inside{false};
  std::atomic<int> handled{0};
  std::atomic<int> closures{0};
  answers->Send(handle, [&](const boost::shared_ptr<CAPITrait>&, boost::function<void()>* closure) {
    inside = true;
    released.wait();
    ++handled;
    if (closure != nullptr) *closure = [&] { ++closures; };
  });
  EXPECT_EQ(&dialog, handle->GetVistorPtr());

  boost::function<void()> closure;
  std::thread api([&] { handle->m_fnCallback(handle, &closure); });
  while (!inside) std::this_thread::yield();
  std::atomic<bool> gone{false};
  std::thread ui([&] {
    answers->Drop();
    gone = true;
  });
  while (DeliveryGate::WaitingClosesForTesting() == 0) std::this_thread::yield();
  EXPECT_FALSE(gone) << "the dialog went while its handler ran";
  release.set_value();
  api.join();
  ui.join();
  EXPECT_EQ(1, handled);

  // The closure the handler built reaches the UI thread after the dialog went.
  ASSERT_FALSE(closure.empty());
  closure();
  EXPECT_EQ(0, closures);
  // A later answer, and a later request, reach nothing.
  boost::function<void()> later;
  handle->m_fnCallback(handle, &later);
  EXPECT_EQ(1, handled);
  EXPECT_TRUE(later.empty());
  auto after = CAPI_client_notice_list::CreateInstance();
  answers->Send(after, [&](const boost::shared_ptr<CAPITrait>&, boost::function<void()>*) { ++handled; });
  EXPECT_EQ(nullptr, after->GetVistorPtr()) << "nothing is sent for a gone dialog";
  broker_.server().RunControlLine("hold-answers off");
}

// A handler that refuses its answer by throwing, as the dialogs do with an error answer, still
// hands its closure to the UI thread, which runs it while the dialog lives.
TEST_F(DialogAnswersTest, AClosureBuiltBeforeAThrowStillReachesTheLivingDialog) {
  broker_.server().RunControlLine("hold-answers CLIENT_NOTICE_LIST");
  int dialog = 0;
  order_amendment::DialogAnswers answers(&dialog);
  auto handle = CAPI_client_notice_list::CreateInstance();
  int closures = 0;
  answers.Send(handle, [&](const boost::shared_ptr<CAPITrait>&, boost::function<void()>* closure) {
    *closure = [&] { ++closures; };
    throw 7;
  });
  boost::function<void()> closure;
  EXPECT_THROW(handle->m_fnCallback(handle, &closure), int);
  ASSERT_FALSE(closure.empty());
  closure();
  EXPECT_EQ(1, closures);
  broker_.server().RunControlLine("hold-answers off");
}

}  // namespace
}  // namespace order_ticket_test
