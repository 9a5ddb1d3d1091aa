// An error answer to a request of trader01's account window after the sign-on, in the running
// program against the test broker: it reaches the main frame, whose error box (the order
// module's) shows the server's text for the error, in English and in simplified Chinese.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "account_window_end_to_end_fixture.h"
#include "common_api/comm_data.h"
#include "order_ticket/msg_bok.h"
#include "testbroker/broker_server.h"
#include "testsupport/pump_for_testing.h"
#include "win32/code_page.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

class AccountWindowErrorsEndToEndTest : public AccountWindowEndToEndTest, public ::testing::WithParamInterface<int> {
 protected:
  AccountWindowErrorsEndToEndTest() {
    hooks_.show_api_error = ProgramModuleHooks().show_api_error;
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  }

  ~AccountWindowErrorsEndToEndTest() override { CloseBoxes(); }

  // The open error box of `error`, or null.
  static CMsgBok* Box(int error) {
    for (POSITION at = CMsgBok::OpenBoxes().GetHeadPosition(); at != nullptr;) {
      CMsgBok* box = CMsgBok::OpenBoxes().GetNext(at);
      if (box->GetErrorNo() == error && box->GetSafeHwnd() != nullptr) return box;
    }
    return nullptr;
  }
  static void CloseBoxes() {
    while (CMsgBok* box = Box(8003)) box->DestroyWindow();
  }
};

TEST_P(AccountWindowErrorsEndToEndTest, AFilledListRefusedAfterTheSignOnShowsTheServersTextInABox) {
  UseLanguage(GetParam());
  broker_.Start();
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  CAccountDocument* document = nullptr;
  ASSERT_TRUE(testsupport::PumpUntil([&] { return (document = Document()) != nullptr; }));
  EXPECT_EQ(CCommData::GetInstance()->GetMainWnd(), Frame()) << "the data cache keeps the main frame";
  SettleTerminalRequests();
  const CString text(CCommData::GetInstance()->GetErroMsg(8003).c_str());
  ASSERT_FALSE(text.IsEmpty());
  ASSERT_EQ(Box(8003), nullptr) << "no error before";

  // The person opens A1 again: the window asks for its lists, and the filled one is refused.
  ASSERT_EQ(broker_.server().RunControlLine("fail-next-answer CLIENT_ORDERS_LISTFILL 8003"),
            "fail-next-answer: the next CLIENT_ORDERS_LISTFILL is answered with error 8003");
  document->ChangeSubClientID("A1", 0);
  CMsgBok* box = nullptr;
  ASSERT_TRUE(testsupport::PumpUntil([&] { return (box = Box(8003)) != nullptr; })) << "the error reaches a box";
  EXPECT_NE(box->GetBody().Find(text), -1) << win32::Utf16ToUtf8(box->GetBody().GetString());
  EXPECT_TRUE(box->IsWindowVisible());
  win32::PumpUntilIdleForTesting();
  const std::string png = ::testing::TempDir() + "account_window_error_" + std::to_string(GetParam()) + ".png";
  ASSERT_TRUE(win32::RenderWindowToPngForTesting(box->GetSafeHwnd(), png));
  std::printf("%s\n", png.c_str());
  CloseBoxes();

  EXPECT_EQ(0, CloseAndRun());
  EndApplication();
}

INSTANTIATE_TEST_SUITE_P(EnglishAndSimplifiedChinese, AccountWindowErrorsEndToEndTest, ::testing::Values(0, 2));

}  // namespace
}  // namespace torvi_test
