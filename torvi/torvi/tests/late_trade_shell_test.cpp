// The late trade pane in the signed-on program, as trader01, whose title holds the
// late-trade right: command 32913 opens it, a trade filled in as a person would goes to the
// late trade confirmation, a cancelled confirmation sends nothing and a confirmed one is
// booked by the broker and filled under the trade number and dates the pane gave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_api/broadcast_manage2.h"
#include "order_ticket/late_trade_dlg.h"
#include "shell_frame_fixture.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "torvi/mainfrm.h"
#include "win32/input.h"
#include "win32/modal_responder.h"
#include "win32/window.h"

namespace torvi_test {
namespace {

constexpr UINT kLateTradeCommand = 32913;
// The pane's controls.
constexpr UINT kSymbolEdit = 2202;
constexpr UINT kPriceEdit = 2205;
constexpr UINT kQtyEdit = 2211;
constexpr UINT kEnableCheck = 3271;
constexpr UINT kTradeNoEdit = 3288;
constexpr UINT kLateTradeBuyButton = 2217;
constexpr int kConfirmTitle = 2219;

// The first line of the log that holds every one of `parts`; empty when none does.
std::string LineWith(const std::string& log, const std::vector<std::string>& parts) {
  std::size_t start = 0;
  while (start < log.size()) {
    std::size_t end = log.find('\n', start);
    if (end == std::string::npos) end = log.size();
    const std::string line = log.substr(start, end - start);
    bool all = true;
    for (const std::string& part : parts) all = all && line.find(part) != std::string::npos;
    if (all) return line;
    start = end + 1;
  }
  return std::string();
}

class LateTradeShellTest : public ShellFrameTest {
 protected:
  LateTradeShellTest() : ShellFrameTest(User::kTrader) {
    // The order module's host, so that the order sender reaches the frame.
    const TorviModuleHooks program = ProgramModuleHooks();
    hooks_.make_order_reflector = program.make_order_reflector;
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
    // trader01 holds four accounts: the sign-on lists them, and OK takes the first, A1.
    dialog_answer_ = [](const win32::ModalRequest& request) {
      ::PostMessageW(request.window, WM_COMMAND, IDOK, 0);
      return win32::ModalReply::Drive();
    };
  }

  void Click(HWND pane, UINT id) {
    HWND button = ::GetDlgItem(pane, static_cast<int>(id));
    ASSERT_NE(button, nullptr) << id;
    RECT rect{};
    ::GetClientRect(button, &rect);
    win32::ClickForTesting(button, POINT{rect.right / 2, rect.bottom / 2});
    win32::PumpUntilIdleForTesting();
  }
  void Type(HWND pane, UINT id, const std::u16string& text) {
    HWND edit = ::GetDlgItem(pane, static_cast<int>(id));
    ASSERT_NE(edit, nullptr) << id;
    ::SetFocus(edit);
    ::SendMessageW(edit, EM_SETSEL, 0, -1);
    win32::TypeTextForTesting(text);
    win32::PumpUntilIdleForTesting();
  }
};

TEST_F(LateTradeShellTest, ACommandOpenedPaneBooksAConfirmedTradeUnderItsTradeNumberAndDates) {
  ASSERT_TRUE(StartAndSettle());
  Command(kLateTradeCommand);
  win32::PumpUntilIdleForTesting();
  auto* pane = DYNAMIC_DOWNCAST(CLateTradeDlg, Frame()->FindPaneByID(kLateTradeCommand));
  ASSERT_NE(pane, nullptr) << "trader01's title grants right 18";
  const HWND window = pane->GetSafeHwnd();
  EXPECT_EQ(CString(u"A1"), pane->GetClientText());

  Type(window, kSymbolEdit, u"HSIF4");
  ::SetFocus(::GetDlgItem(window, static_cast<int>(kPriceEdit)));
  Type(window, kPriceEdit, u"12345");
  Type(window, kQtyEdit, u"2");
  Click(window, kEnableCheck);
  Type(window, kTradeNoEdit, u"LT-SHELL-1");

  testsupport::LogCaptureForTesting log;
  // The account's order pushes, as the order panes hear them.
  int visitor = 0;
  IBroadcastManage2::Manager()->RegClientOrderPush(
      "A1", &visitor, [](const boost::shared_ptr<BasePushRespond>&, boost::function<void()>*) {});
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !LineWith(log.Text(), {"API=\"CLIENT_ORDER_PUSH\""}).empty(); }))
      << "the registration is confirmed";
  std::vector<std::u16string> titles;
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    WCHAR title[128] = {};
    if (request.window != nullptr) ::GetDlgItemTextW(request.window, kConfirmTitle, title, 128);
    titles.emplace_back(title);
    return win32::ModalReply::End(titles.size() == 1 ? IDCANCEL : IDOK);
  });

  Click(window, kLateTradeBuyButton);
  ASSERT_EQ(titles.size(), 1u);
  EXPECT_EQ(titles[0], u"LATE TRADE CONFIRMATION");
  EXPECT_EQ(LineWith(log.Text(), {"<CLIENT_TRADE_REQUESTCREATE "}), "") << "cancelled: nothing sent";
  EXPECT_EQ(pane->GetSymbolText(), CString(u"HSIF4")) << "a cancelled trade keeps the ticket";

  Click(window, kLateTradeBuyButton);
  ASSERT_EQ(titles.size(), 2u);
  // The broker fills the trade at once; its fill push names the pane's trade number and
  // its execution time.
  std::string fill;
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    fill = LineWith(log.Text(), {"CLIENT_ORDER_PUSH", "TradeNo=\"LT-SHELL-1\""});
    return !fill.empty();
  })) << log.Text();
  const std::string sent = LineWith(log.Text(), {"<CLIENT_TRADE_REQUESTCREATE "});
  EXPECT_NE(sent.find("AccountID=\"A1\""), std::string::npos) << sent;
  EXPECT_NE(sent.find("Price=\"12345.0\""), std::string::npos) << sent;
  EXPECT_NE(sent.find("TradeNo=\"LT-SHELL-1\""), std::string::npos) << sent;
  const std::size_t executed = sent.find("ExcuteDateTime=\"");
  ASSERT_NE(executed, std::string::npos) << sent;
  const std::string execute_time = sent.substr(executed + 16, 14);
  EXPECT_NE(fill.find("FillExchangeTime=\"" + execute_time + "\""), std::string::npos)
      << "filled at the pane's execution time " << execute_time << ": " << fill;
  const std::size_t clear = sent.find("ClearDate=\"");
  ASSERT_NE(clear, std::string::npos) << sent;
  EXPECT_NE(fill.find("ClearDate=\"" + sent.substr(clear + 11, 8) + "\""), std::string::npos) << fill;
  EXPECT_EQ(pane->GetSymbolText(), CString()) << "a sent trade clears the ticket";
  IBroadcastManage2::Manager()->UnRegClientOrderPush("A1", &visitor);
}

}  // namespace
}  // namespace torvi_test
