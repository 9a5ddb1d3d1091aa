// The system message pane fed by the broker's exchange message pushes through the real
// data-feed session: each line with the push's time, the quote messages only once the
// person asks for them in the pane's menu, nothing for a pane that has closed, and the pane
// as it looks, empty and with its lines.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include <boost/make_shared.hpp>

#include "common_api/broadcast_manage2.h"
#include "shell_frame_fixture.h"
#include "testbroker/broker_server.h"
#include "testbroker/switchboard.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "torvi/message_dock_pane.h"
#include "torvi/torvi_messages.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/ctask.h"
#include "win32/system_metrics.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

using testbroker::AnswerElement;
using testbroker::BrokerPort;
using testbroker::PushTarget;

class MessagePaneTest : public ShellFrameTest {
 protected:
  ~MessagePaneTest() override {
    if (watching_) IBroadcastManage2().UnRegSymbolExchangeMessage(&delivered_);
  }

  CMessageDockPane* OpenPane() {
    Command(ID_SYSTEM_MESSAGE_PANE);
    EXPECT_TRUE(SubscriptionsTaken());
    return DYNAMIC_DOWNCAST(CMessageDockPane, Frame()->FindPaneByID(ID_SYSTEM_MESSAGE_PANE));
  }

  // Whether the REQUEST thread, which takes the subscriptions in the order they were asked,
  // has taken those asked so far: a push that comes sooner reaches no subscriber.
  static bool SubscriptionsTaken() {
    auto taken = std::make_shared<std::atomic<bool>>(false);
    ContextAPIDelegate::s_ptr->InvokeTaskOnRequestThread(boost::make_shared<Mark>(taken));
    return testsupport::PumpUntil([&] { return taken->load(); });
  }

  // An exchange message (or quote message) push of the broker's data feed with `lines`,
  // stamped 09:30:15; answers how many sessions it reached.
  int PushLines(const char* api, std::initializer_list<const char*> lines) {
    AnswerElement push("ANSWERS", api);
    push.Set("Action", 1).Set("TimeStamp", "20261218093015").Set("TotalItem", static_cast<int>(lines.size()));
    int ref = 0;
    for (const char* line : lines) push.AddChild("ROW").Set("RefNo", ++ref).Set("LineText", line);
    return broker_.server().Push(BrokerPort::kDataFeed, PushTarget::Login(testsupport::kSecondTrader), push);
  }

  static std::u16string TextOf(CMessageDockPane& pane) {
    CString text;
    pane.GetEdit().GetWindowText(text);
    return std::u16string(text.GetString());
  }

  // Counts the exchange messages the client receives, beside the pane.
  void WatchDeliveries() {
    watching_ = true;
    IBroadcastManage2().RegSymbolExchangeMessage(
        &delivered_, [this](const boost::shared_ptr<BasePushRespond>&, boost::function<void()>*) { ++delivered_; });
  }

  // Holds the REQUEST thread, where the pane's withdrawal of its subscriptions is queued,
  // until the answer is reset: pushes meanwhile still reach the pane's subscription.
  static std::shared_ptr<std::atomic<bool>> HoldRequestThread() {
    auto held = std::make_shared<std::atomic<bool>>(true);
    ContextAPIDelegate::s_ptr->InvokeTaskOnRequestThread(boost::make_shared<Hold>(held));
    return held;
  }

  std::atomic<int> delivered_{0};
  bool watching_ = false;

 private:
  class Hold : public CTask {
   public:
    explicit Hold(std::shared_ptr<std::atomic<bool>> held) : held_(std::move(held)) {}
    void Run() override {
      while (held_->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

   private:
    std::shared_ptr<std::atomic<bool>> held_;
  };

  class Mark : public CTask {
   public:
    explicit Mark(std::shared_ptr<std::atomic<bool>> done) : done_(std::move(done)) {}
    void Run() override { *done_ = true; }

   private:
    std::shared_ptr<std::atomic<bool>> done_;
  };
};

TEST_F(MessagePaneTest, ThePushedLinesShowWithTheirTimeAndQuoteMessagesOnlyOnceAskedFor) {
  ASSERT_TRUE(StartAndSettle());
  CMessageDockPane* pane = OpenPane();
  ASSERT_NE(pane, nullptr);
  EXPECT_FALSE(pane->IsShowingQuoteMessages());

  ASSERT_EQ(PushLines("SYMBOL_EXCHANGEMESSAGE", {"A", "B"}), 1);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !TextOf(*pane).empty(); }));
  EXPECT_EQ(TextOf(*pane), u"09:30:15  A\r\n09:30:15  B\r\n");

  // A quote message is not the pane's until the person turns the option on; the exchange
  // message after it shows that it arrived and was left out.
  ASSERT_EQ(PushLines("SYMBOL_EXCHANGE_QUOTE_MESSAGE", {"Q1"}), 1);
  ASSERT_EQ(PushLines("SYMBOL_EXCHANGEMESSAGE", {"C"}), 1);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return TextOf(*pane).find(u"C") != std::u16string::npos; }));
  EXPECT_EQ(TextOf(*pane).find(u"Q1"), std::u16string::npos);

  dialog_answer_ = [](const win32::ModalRequest& r) {
    return win32::ModalReply::End(r.kind == win32::ModalKind::kPopupMenu ? CMessageDockPane::kShowQuoteMessagesCommand
                                                                         : IDCANCEL);
  };
  CRect edit;
  pane->GetEdit().GetClientRect(&edit);
  win32::ClickForTesting(pane->GetEdit().GetSafeHwnd(), edit.CenterPoint(), win32::MouseButtonForTesting::kRight);
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(pane->IsShowingQuoteMessages()) << "chosen in the pane's context menu";
  ASSERT_TRUE(SubscriptionsTaken());
  ASSERT_EQ(PushLines("SYMBOL_EXCHANGE_QUOTE_MESSAGE", {"Q2"}), 1);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return TextOf(*pane).find(u"Q2") != std::u16string::npos; }));
  EXPECT_EQ(TextOf(*pane), u"09:30:15  A\r\n09:30:15  B\r\n09:30:15  C\r\n09:30:15  Q2\r\n");
}

TEST_F(MessagePaneTest, NothingReachesAClosedPaneAndTheNextPaneStartsEmpty) {
  ASSERT_TRUE(StartAndSettle());
  CMessageDockPane* pane = OpenPane();
  ASSERT_NE(pane, nullptr);
  WatchDeliveries();
  ASSERT_TRUE(SubscriptionsTaken());
  ASSERT_EQ(PushLines("SYMBOL_EXCHANGEMESSAGE", {"A"}), 1);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !TextOf(*pane).empty(); }));

  // Closed as the person closes it, through its floating frame, and a push that comes before
  // its subscription is withdrawn: the pane is gone by then.
  const auto held = HoldRequestThread();
  Frame()->ClosePane(pane->GetParent(), pane);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Frame()->FindPaneByID(ID_SYSTEM_MESSAGE_PANE) == nullptr; }));
  const int before = delivered_;
  ASSERT_EQ(PushLines("SYMBOL_EXCHANGEMESSAGE", {"Z"}), 1);
  const bool received = testsupport::PumpUntil([&] { return delivered_ > before; });
  *held = false;
  ASSERT_TRUE(received) << "the client received it";
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(::IsWindow(frame()));

  // A new pane gets no old line, and the next push.
  CMessageDockPane* next = OpenPane();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(TextOf(*next), u"");
  ASSERT_EQ(PushLines("SYMBOL_EXCHANGEMESSAGE", {"Y"}), 1);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !TextOf(*next).empty(); }));
  EXPECT_EQ(TextOf(*next), u"09:30:15  Y\r\n");
}

class MessagePaneLookTest : public MessagePaneTest, public ::testing::WithParamInterface<int> {};

// The floating pane as a person sees it, empty and then with two lines: its caption, then the
// lines from the top of the pane down. Written as PNG files to look at.
TEST_P(MessagePaneLookTest, ThePaneShowsItsCaptionAndItsLinesFromTheTop) {
  const int language = GetParam();
  UseLanguage(language);
  ASSERT_TRUE(StartAndSettle());
  CMessageDockPane* pane = OpenPane();
  ASSERT_NE(pane, nullptr);
  win32::PumpUntilIdleForTesting();
  HWND floating = ::GetAncestor(pane->GetSafeHwnd(), GA_ROOT);
  CRect window;
  ::GetWindowRect(floating, &window);
  CRect edit;
  pane->GetEdit().GetWindowRect(&edit);
  edit.OffsetRect(-window.left, -window.top);
  ASSERT_GT(edit.Height(), 40) << "the edit fills the pane";
  const std::string name = std::string("torvi_system_message_") + (language == 0 ? "en_US" : "zh_CN");
  // Two lines' height at the top of the edit, where the first lines show.
  const CRect first_lines(edit.left, edit.top, edit.right, edit.top + 30);

  const win32::WindowImageForTesting empty = win32::RenderWindowToImageForTesting(floating);
  ASSERT_TRUE(win32::RenderWindowToPngForTesting(floating, ::testing::TempDir() + name + "_empty.png"));
  EXPECT_GT(testsupport::InkInForTesting(empty, CRect(0, 0, window.Width(), edit.top)), 20) << "the caption";
  EXPECT_EQ(testsupport::InkInForTesting(empty, edit), 0) << "nothing in the empty list";
  EXPECT_EQ(empty.PixelAt(edit.CenterPoint().x, edit.CenterPoint().y), ::GetSysColor(COLOR_WINDOW));

  ASSERT_EQ(PushLines("SYMBOL_EXCHANGEMESSAGE", {"HKEX: trading resumes at 13:00", "SSE: market closed"}), 1);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return TextOf(*pane).find(u"SSE") != std::u16string::npos; }));
  win32::PumpUntilIdleForTesting();
  const std::string path = ::testing::TempDir() + name + ".png";
  ASSERT_TRUE(win32::RenderWindowToPngForTesting(floating, path));
  std::printf("System message pane: %s\n", path.c_str());
  const win32::WindowImageForTesting shown = win32::RenderWindowToImageForTesting(floating);
  EXPECT_GT(testsupport::InkInForTesting(shown, first_lines), 200) << "the lines show at the top, not scrolled away";
}

INSTANTIATE_TEST_SUITE_P(Languages, MessagePaneLookTest, ::testing::Values(0, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == 0 ? std::string("English") : std::string("SimplifiedChinese");
                         });

}  // namespace
}  // namespace torvi_test
