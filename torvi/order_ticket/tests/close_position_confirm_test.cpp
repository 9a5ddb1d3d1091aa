// The close-position confirmation as a trader uses it, signed on to the test broker: the
// quantity held to the position, the Return key's way through the dialog, its colours, the
// T+1 choice, and the margin preview it asks for and what a refused preview does.
#include <gtest/gtest.h>

#include <string>

#include "amendment/amendment_ids.h"
#include "amendment_broker_fixture.h"
#include "common_api/module_messages.h"
#include "config_store/config_data.h"
#include "mfc/c_time.h"
#include "module/order_ticket_module.h"
#include "order_ticket/close_position_confirm.h"
#include "testsupport/pump_for_testing.h"
#include "win32/controls.h"
#include "win32/input.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace order_ticket_test {
namespace {

using namespace amendment_ids;

std::string Today() {
  const CTime now = CTime::GetCurrentTime();
  char text[16];
  std::snprintf(text, sizeof(text), "%04d%02d%02d", now.GetYear(), now.GetMonth(), now.GetDay());
  return text;
}

// One click on the upper half of a spin: a step up.
void StepUp(HWND spin) {
  RECT client{};
  ::GetClientRect(spin, &client);
  win32::ClickForTesting(spin, POINT{client.right / 2, client.bottom / 4});
}

// The preference that makes the dialog start at No, for one test.
class NoTPlus1ByDefault {
 public:
  NoTPlus1ByDefault() { CConfigData::GetInstance()->SetEnableTPlusByDefault(1); }
  ~NoTPlus1ByDefault() { CConfigData::GetInstance()->SetEnableTPlusByDefault(0); }
  NoTPlus1ByDefault(const NoTPlus1ByDefault&) = delete;
  NoTPlus1ByDefault& operator=(const NoTPlus1ByDefault&) = delete;
};

class ClosePositionConfirmTest : public AmendmentBrokerTest {
 protected:
  void SetUp() override { SignOnWith(testbroker::BrokerOptions()); }

  static void Fill(CClosePositionConfirm& confirm, int qty, bool buy = true, bool limit = true,
                   const char16_t* symbol = u"HSIF4") {
    confirm.m_strAccount = u"A1";
    confirm.m_strSymbol = symbol;
    confirm.m_strCurrency = u"HKD";
    confirm.m_strExchange = u"HKF";
    confirm.m_strDateTime = u"2024-03-15 09:30:00";
    confirm.m_dPrice = 17000;
    confirm.m_nQty = qty;
    confirm.m_nDecimals = 0;
    confirm.m_bBuy = buy ? 1 : 0;
    confirm.m_bLimitToPosition = limit ? 1 : 0;
    confirm.SetPriceProperty(1, 1.0);
  }

  INT_PTR Run(CClosePositionConfirm& confirm) {
    order_ticket::ScopedOrderTicketResources resources;
    return confirm.DoModal();
  }
  // The margin the dialog shows once its preview is answered; the person then cancels.
  std::u16string ShownMargin(CClosePositionConfirm& confirm) {
    std::u16string margin;
    ModalScript script;
    script.Then([&](HWND window, kit_testing::IdleSteps& steps) {
      steps.ThenWhen([window] { return ItemText(window, kCloseMargin) != u" "; },
                     [&, window] {
                       margin = ItemText(window, kCloseMargin);
                       ClickButton(window, kCloseCancel);
                     });
    });
    EXPECT_EQ(IDCANCEL, Run(confirm));
    return margin;
  }
};

TEST_F(ClosePositionConfirmTest, TheQuantityCannotGrowAboveThePosition) {
  CClosePositionConfirm confirm;
  Fill(confirm, 5);
  std::u16string stepped;
  std::u16string reset;
  ModalScript script;
  script.Then([&](HWND window, kit_testing::IdleSteps& steps) {
    steps.Then([window] { StepUp(::GetDlgItem(window, kCloseQtySpin)); });
    steps.Then([&, window] {
      stepped = ItemText(window, kCloseQtyEdit);
      TypeInto(window, kCloseQtyEdit, u"6");
    });
    steps.Then([window] { ClickButton(window, kCloseConfirm); });
    steps.Then([&, window] {
      reset = ItemText(window, kCloseQtyEdit);
      ClickButton(window, kCloseCancel);
    });
  });
  script.End(IDOK);
  EXPECT_EQ(IDCANCEL, Run(confirm));
  EXPECT_EQ(u"5", stepped) << "the spin stops at the position";
  ASSERT_EQ(2u, script.seen().size());
  EXPECT_EQ(u"Qty is larger than 5", script.seen()[1]);
  EXPECT_EQ(u"5", reset);
}

TEST_F(ClosePositionConfirmTest, WithoutThePositionsLimitAnyQuantityGoes) {
  CClosePositionConfirm confirm;
  Fill(confirm, 5, true, false);
  std::u16string stepped;
  ModalScript script;
  script.Then([&](HWND window, kit_testing::IdleSteps& steps) {
    steps.Then([window] { StepUp(::GetDlgItem(window, kCloseQtySpin)); });
    steps.Then([&, window] {
      stepped = ItemText(window, kCloseQtyEdit);
      TypeInto(window, kCloseQtyEdit, u"20");
    });
    steps.Then([window] { ClickButton(window, kCloseConfirm); });
  });
  EXPECT_EQ(IDOK, Run(confirm));
  EXPECT_EQ(u"6", stepped);
  EXPECT_EQ(20, confirm.m_nQty);
}

TEST_F(ClosePositionConfirmTest, ReturnGoesFromThePriceToTheQuantityToConfirmAndThenConfirms) {
  CClosePositionConfirm confirm;
  Fill(confirm, 5);
  std::vector<int> focused;
  const auto focus = [&] { focused.push_back(::GetDlgCtrlID(::GetFocus())); };
  ModalScript script;
  script.Then([&](HWND, kit_testing::IdleSteps& steps) {
    steps.Then([&] {
      focus();
      win32::KeyPressForTesting(VK_RETURN);
    });
    steps.Then([&] {
      focus();
      win32::KeyPressForTesting(VK_RETURN);
    });
    steps.Then([&] {
      focus();
      win32::KeyPressForTesting(VK_RETURN);
    });
  });
  EXPECT_EQ(IDOK, Run(confirm));
  EXPECT_EQ((std::vector<int>{static_cast<int>(kClosePriceEdit), static_cast<int>(kCloseQtyEdit),
                              static_cast<int>(kCloseConfirm)}),
            focused);
}

TEST_F(ClosePositionConfirmTest, ASellClosingAPositionIsRedAndOneOpeningBlue) {
  const struct {
    bool buy;
    bool limit;
    COLORREF light;
  } cases[] = {{false, true, RGB(253, 217, 230)}, {false, false, RGB(218, 225, 252)}, {true, true, RGB(218, 225, 252)}};
  for (const auto& each : cases) {
    SCOPED_TRACE(std::to_string(each.buy) + std::to_string(each.limit));
    CClosePositionConfirm confirm;
    Fill(confirm, 1, each.buy, each.limit);
    COLORREF light = 0;
    ModalScript script;
    script.Then([&](HWND window, kit_testing::IdleSteps& steps) {
      steps.Then([&, window] {
        const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(window);
        RECT label{};
        ::GetWindowRect(::GetDlgItem(window, kCloseSymbolLabel), &label);
        ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&label), 2);
        light = image.PixelAt(label.left + 2, label.top + 2);
        ClickButton(window, kCloseCancel);
      });
    });
    Run(confirm);
    EXPECT_EQ(each.light, light);
  }
}

TEST_F(ClosePositionConfirmTest, ByDefaultItIsTPlus1AndThePreferenceCanMakeItNot) {
  {
    CClosePositionConfirm confirm;
    EXPECT_EQ(1, confirm.IsTPlus1());
  }
  NoTPlus1ByDefault preference;
  CClosePositionConfirm confirm;
  EXPECT_EQ(0, confirm.IsTPlus1());
}

TEST_F(ClosePositionConfirmTest, PickingYesMakesItTPlus1) {
  NoTPlus1ByDefault preference;
  CClosePositionConfirm confirm;
  Fill(confirm, 1);
  EXPECT_EQ(0, confirm.IsTPlus1()) << "the preference's No";
  ModalScript script;
  script.Then([&](HWND window, kit_testing::IdleSteps& steps) {
    steps.Then([window] {
      ::SetFocus(::GetDlgItem(window, kCloseTPlus1List));
      win32::KeyPressForTesting(VK_UP);
    });
    steps.Then([window] { ClickButton(window, kCloseConfirm); });
  });
  EXPECT_EQ(IDOK, Run(confirm));
  EXPECT_EQ(1, confirm.IsTPlus1());
}

TEST_F(ClosePositionConfirmTest, ThePreviewIsAskedAsTheTerminalsOwnAndItsMarginShown) {
  CClosePositionConfirm confirm;
  Fill(confirm, 2);
  EXPECT_EQ(u" 260,000", ShownMargin(confirm));
  const std::string today = "\"" + Today() + "\"";
  for (const std::string& part :
       std::vector<std::string>{"Comment=\"torvi\"", "OI=\"2\"", "OV=\"3\"", "ExpiryDate=" + today, "Qty=\"2\"",
                                "Symbol=\"HSIF4\"", "AccountID=\"A1\""}) {
    EXPECT_EQ(1, Sent("CLIENT_ORDER_PREVIEWCREATE", part)) << part;
  }
}

TEST_F(ClosePositionConfirmTest, ARefusedPreviewEndsTheDialogAsCancelledAndTellsTheMainWindow) {
  CClosePositionConfirm confirm;
  Fill(confirm, 2, true, true, u"MHIJ4");
  // The preview leaves once the dialog shows, so that its refusal cannot end the dialog
  // before it has shown.
  RequestThreadGate gate;
  ModalScript script;
  // Nothing drives it: the refusal ends it.
  script.Then([&gate](HWND, kit_testing::IdleSteps&) { gate.Open(); });
  EXPECT_EQ(IDCANCEL, Run(confirm));
  EXPECT_EQ(8106, WaitForApiErrors(1));
}

// The preview is answered only after the person ended the dialog and the dialog is gone:
// the answer touches nothing of it (under the address sanitizer, a margin set on the gone
// dialog is a report).
TEST_F(ClosePositionConfirmTest, APreviewAnsweredAfterTheDialogWentReachesNothingOfIt) {
  ASSERT_EQ(0u, broker_.server().RunControlLine("hold-answers CLIENT_ORDER_PREVIEWCREATE").find("hold-answers"));
  {
    CClosePositionConfirm confirm;
    Fill(confirm, 2);
    // The person cancels once the preview has reached the broker, which holds its answer.
    ModalScript script;
    script.Then([this](HWND window, kit_testing::IdleSteps& steps) {
      steps.ThenWhen([this] { return Sent("CLIENT_ORDER_PREVIEWCREATE") >= 1; },
                     [window] { ClickButton(window, kCloseCancel); });
    });
    EXPECT_EQ(IDCANCEL, Run(confirm));
    EXPECT_EQ(1, Sent("CLIENT_ORDER_PREVIEWCREATE"));
  }
  broker_.server().RunControlLine("hold-answers off");
  // The held answer comes first on the connection: once a second dialog shows its own
  // margin, the first answer has been received and dropped.
  CClosePositionConfirm second;
  Fill(second, 2);
  EXPECT_EQ(u" 260,000", ShownMargin(second));
}

// The same when the dialog's owner ends it instead of the person: its own road out never
// ran, and the dialog going is what keeps the answer off it.
TEST_F(ClosePositionConfirmTest, APreviewAnsweredAfterItsOwnerEndedTheDialogReachesNothingOfIt) {
  ASSERT_EQ(0u, broker_.server().RunControlLine("hold-answers CLIENT_ORDER_PREVIEWCREATE").find("hold-answers"));
  {
    CClosePositionConfirm confirm;
    Fill(confirm, 2);
    ModalScript script;
    script.Then([&](HWND, kit_testing::IdleSteps& steps) {
      steps.ThenWhen([this] { return Sent("CLIENT_ORDER_PREVIEWCREATE") == 1; }, [&] { confirm.EndDialog(IDCANCEL); });
    });
    EXPECT_EQ(IDCANCEL, Run(confirm));
  }
  broker_.server().RunControlLine("hold-answers off");
  CClosePositionConfirm second;
  Fill(second, 2);
  EXPECT_EQ(u" 260,000", ShownMargin(second));
}

TEST_F(ClosePositionConfirmTest, AnAccountTooLongForThePreviewAsksNothing) {
  CClosePositionConfirm confirm;
  Fill(confirm, 2);
  confirm.m_strAccount = u"A1234567890123456789012345678901";
  ModalScript script;
  script.Then(
      [](HWND window, kit_testing::IdleSteps& steps) { steps.Then([window] { ClickButton(window, kCloseCancel); }); });
  EXPECT_EQ(IDCANCEL, Run(confirm));
  EXPECT_EQ(0, Sent("CLIENT_ORDER_PREVIEWCREATE"));
}

TEST_F(ClosePositionConfirmTest, TheDialogIsDrawnInEnglishAndSimplifiedChinese) {
  for (const auto& [language, name] : {std::pair{kEnglishUi, "en"}, std::pair{kSimplifiedChineseUi, "zh_CN"}}) {
    UiLanguage under(language);
    CClosePositionConfirm confirm;
    Fill(confirm, 2);
    ModalScript script;
    script.Then([&, name = std::string(name)](HWND window, kit_testing::IdleSteps& steps) {
      steps.ThenWhen([window] { return ItemText(window, kCloseMargin) != u" "; },
                     [window, name] {
                       WritePng(window, "close_position_" + name);
                       ClickButton(window, kCloseCancel);
                     });
    });
    Run(confirm);
  }
}

}  // namespace
}  // namespace order_ticket_test
