// The credit check dialog as the user meets it: the order's rows, the remark presets on the
// digit keys, the cover quantity when the check offers one, FUND TRANSFER by broker and
// reason, and what the dialog hands back when confirmed.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "config_store/res_mgr.h"
#include "mfc/win_app.h"
#include "module/order_ticket_ids.h"
#include "module/order_ticket_module.h"
#include "order_ticket/credit_chck_dlg.h"
#include "order_ticket_test_support.h"
#include "testsupport/record_text_for_testing.h"
#include "win32/controls.h"
#include "win32/input.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace order_ticket_test {
namespace {

using namespace order_ticket_ids;

// A control that can't be read leaves the zeroed buffer as it is, so it comes back as an empty
// string, the same as a control with no text. The copy holds at most 1023 units and the
// terminator.
std::u16string CreditItemText(HWND window, int id) {
  WCHAR text[1024] = {};
  ::GetDlgItemTextW(window, id, text, 1024);
  return text;
}

// IsWindowVisible also needs each parent to be visible, so this answers true only while the dialog
// itself is on screen. Ask from a step inside the dialog, because the controls are gone once
// DoModal returns.
bool Visible(HWND window, int id) { return ::IsWindowVisible(::GetDlgItem(window, id)) != FALSE; }

// A2, 17000 and 50 are expected back as rows 0, 2 and 4 in the test of the rows, so they have to
// change in both places.
tagCLIENT_ORDER_REQUESTCREATE ClientOrder() {
  tagCLIENT_ORDER_REQUESTCREATE order;
  testsupport::PutText(order.AccountID, "A2");
  testsupport::PutText(order.Symbol, "HSIF4");
  testsupport::PutText(order.Price, "17000");
  order.BuySell = 1;
  order.Qty = 50;
  order.OV = 1;
  return order;
}

// The first line of the reasons has a say in whether FUND TRANSFER shows. This one is no Cash
// Available line, so the tests of that button pass their own text.
const CString kMarginReasons = u"Margin Shortfall:25000.00\r\nMargin:83.33%\r\nClient Enquity:125000.00\r\n";

// Keeps no state of its own. A test builds its dialog and hands it to Run, or calls DoModal itself
// when it needs several input steps or a second window.
class CreditChckDlgTest : public ::testing::Test {
 protected:
  // Runs the dialog and lets `drive` act in it once it shows; `drive` must close it.
  INT_PTR Run(CCreditChckDlg& dialog, std::function<void(HWND)> drive) {
    // Has to exist before DoModal, which doesn't return until the dialog closes. Whatever is to
    // happen in the dialog must be queued beforehand.
    ModalScript script;
    // Works in two stages: the script's callback receives the window and only queues a step, and
    // drive then runs from that step while the dialog is up.
    script.Then(
        [drive](HWND window, kit_testing::IdleSteps& steps) { steps.Then([window, drive] { drive(window); }); });
    // The dialog's template is looked up through the current resource handle, so the switch must
    // last for the whole DoModal call. The caller's handle comes back when this leaves scope.
    order_ticket::ScopedOrderTicketResources resources;
    return dialog.DoModal();
  }
};

TEST_F(CreditChckDlgTest, WithoutACoverQuantityTheLabelAndTheEditStayHidden) {
  tagCLIENT_ORDER_REQUESTCREATE order = ClientOrder();
  // The number before the currency is the largest cover quantity. With 0 the label and the edit
  // are hidden; with 20, in the second dialog, both show and the label carries the number.
  CCreditChckDlg none(nullptr, kMarginReasons, order, 0, 0, u"HKD");
  Run(none, [](HWND window) {
    EXPECT_FALSE(Visible(window, kCreditCoverQtyLabel));
    EXPECT_FALSE(Visible(window, kCreditCoverQtyEdit));
    // A hidden label's text can still be read. Finding max 0 in it would mean the number was
    // filled in although no cover quantity is offered.
    EXPECT_EQ(std::u16string::npos, CreditItemText(window, kCreditCoverQtyLabel).find(u"max 0")) << "not formatted";
    ClickButton(window, kCreditCancel);
  });
  CCreditChckDlg some(nullptr, kMarginReasons, order, 0, 20, u"HKD");
  Run(some, [](HWND window) {
    EXPECT_TRUE(Visible(window, kCreditCoverQtyLabel));
    EXPECT_TRUE(Visible(window, kCreditCoverQtyEdit));
    EXPECT_EQ(u"Cover quantity (max 20):", CreditItemText(window, kCreditCoverQtyLabel));
    ClickButton(window, kCreditCancel);
  });
}

TEST_F(CreditChckDlgTest, ADigitKeyPicksAPresetRemarkExceptInTheCoverQuantity) {
  tagCLIENT_ORDER_REQUESTCREATE order = ClientOrder();
  CCreditChckDlg dialog(nullptr, kMarginReasons, order, 0, 20, u"HKD");
  // Each key in a step of its own: the dialog's loop, not the test, handles its input.
  ModalScript script;
  // Each step checks what the key of the step before it did. The 3 gives cover call, numpad 0
  // replaces that with day trade only, and the last 3 is an ordinary digit.
  script.Then([](HWND window, kit_testing::IdleSteps& steps) {
    steps
        .Then([window] {
          ::SetFocus(::GetDlgItem(window, kCreditRemarkEdit));
          win32::KeyPressForTesting('3');
        })
        .Then([window] {
          // The preset takes the place of the key's own character: the edit holds the remark and
          // no 3.
          EXPECT_EQ(u"cover call", CreditItemText(window, kCreditRemarkEdit));
          ::SetFocus(::GetDlgItem(window, kCreditList));
          // Numpad digits have key codes of their own, so this covers the second set of digit keys
          // as well as a focus outside the edits.
          win32::KeyPressForTesting(VK_NUMPAD0);
        })
        .Then([window] {
          EXPECT_EQ(u"day trade only", CreditItemText(window, kCreditRemarkEdit)) << "from anywhere but the cover edit";
          ::SetFocus(::GetDlgItem(window, kCreditCoverQtyEdit));
          win32::KeyPressForTesting('3');
        })
        .Then([window] {
          // The edit started empty, so one key gives exactly 3. The next check is the other half
          // of the rule: the same key must not change the remark too.
          EXPECT_EQ(u"3", CreditItemText(window, kCreditCoverQtyEdit));
          EXPECT_EQ(u"day trade only", CreditItemText(window, kCreditRemarkEdit));
          ClickButton(window, kCreditConfirm);
        });
  });
  {
    order_ticket::ScopedOrderTicketResources resources;
    EXPECT_EQ(IDOK, dialog.DoModal());
  }
  // The window is gone by now, so the getters must answer from what the dialog stored when it was
  // confirmed.
  EXPECT_EQ(CString(u"day trade only"), dialog.GetRemark());
  EXPECT_EQ(3, dialog.GetCoverQty());
}

TEST_F(CreditChckDlgTest, ACoverQuantityBeyondTheLargestIsWarnedAboutAndSentAsTyped) {
  tagCLIENT_ORDER_REQUESTCREATE order = ClientOrder();
  CCreditChckDlg dialog(nullptr, kMarginReasons, order, 0, 20, u"HKD");
  ModalScript script;
  std::u16string warning;
  // Two windows in the order they come: the dialog, whose confirm button raises the warning, and
  // then the warning box, which is answered with OK.
  script
      .Then([](HWND window, kit_testing::IdleSteps& steps) {
        steps.Then([window] {
          ::SetDlgItemTextW(window, kCreditCoverQtyEdit, u"25");
          ::SetDlgItemTextW(window, kCreditRemarkEdit, u"approved by the desk");
          ClickButton(window, kCreditConfirm);
        });
      })
      .End(IDOK, [&](HWND box) { warning = StaticTexts(box); });
  {
    order_ticket::ScopedOrderTicketResources resources;
    EXPECT_EQ(IDOK, dialog.DoModal());
  }
  EXPECT_FALSE(warning.empty()) << "the cover quantity warning";
  // The typed 25 survives the warning; it is not cut down to the largest, 20.
  EXPECT_EQ(25, dialog.GetCoverQty());
  EXPECT_EQ(CString(u"approved by the desk"), dialog.GetRemark());
}

TEST_F(CreditChckDlgTest, FundTransferShowsForTheSecondBrokerWhenTheFirstLineIsNoShortfall) {
  // Company 2 shows the button when the first figure is zero or more: -1.5 hides it, 0 is enough
  // to show it, and the comma in 1,250.5 does no harm. Companies 1 and 3 hide it even though their
  // figures are not negative.
  const struct {
    int company;
    CString reasons;
    bool shown;
  } kCases[] = {
      {2, u"Cash Available:-1.5\r\nMargin:80%", false},
      {2, u"Cash Available:0\r\nMargin:80%", true},
      {2, u"Cash Available:1,250.5\r\n", true},
      {1, u"Cash Available:0\r\nMargin:80%", false},
      {3, u"Cash Available:100\r\n", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "company " << c.company << " " << c.shown);
    ScopedCompanyTypeForTesting company(c.company);
    tagCLIENT_ORDER_REQUESTCREATE order = ClientOrder();
    CCreditChckDlg dialog(nullptr, c.reasons, order, 0, 0, u"HKD");
    Run(dialog, [&](HWND window) {
      EXPECT_EQ(c.shown, Visible(window, kCreditFundTransfer));
      // Compares in both directions: the edit must be disabled for company 2 and enabled for 1 and
      // 3.
      EXPECT_EQ(c.company != 2, ::IsWindowEnabled(::GetDlgItem(window, kCreditRemarkEdit)) != FALSE)
          << "the second broker's remark is not typed";
      ClickButton(window, kCreditCancel);
    });
  }
}

// A main window that counts the fund transfer panes it is asked for.
class FundTransferHost : public CWnd {
 public:
  // Created without WS_VISIBLE, since the window only needs a handle that can receive messages.
  FundTransferHost() { CreateEx(0, nullptr, u"main", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 100), nullptr, 0); }
  // The window goes while this object is still a FundTransferHost, before the base class
  // destructor runs.
  ~FundTransferHost() override { DestroyWindow(); }
  int asked = 0;

 protected:
  // Counts the request and still passes each message on to CWnd, so the window's usual handling is
  // unchanged.
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message == kWmNewFundTransferPane) ++asked;
    return CWnd::WindowProc(message, wparam, lparam);
  }
};

TEST_F(CreditChckDlgTest, FundTransferAsksTheMainWindowForAFundTransferPane) {
  ScopedCompanyTypeForTesting company(2);
  CWinAppEx app;
  FundTransferHost host;
  app.m_pMainWnd = &host;
  tagCLIENT_ORDER_REQUESTCREATE order = ClientOrder();
  // Company 2 with 500 available meets both conditions for the button, so the click below lands on
  // a visible control.
  CCreditChckDlg dialog(nullptr, u"Cash Available:500\r\n", order, 0, 0, u"HKD");
  Run(dialog, [&](HWND window) {
    ClickButton(window, kCreditFundTransfer);
    // Gives a request that was posted rather than sent the chance to reach the host before the
    // count is read.
    win32::PumpUntilIdleForTesting();
    EXPECT_EQ(1, host.asked);
    ClickButton(window, kCreditCancel);
  });
  // The host is declared after the app and so destroyed before it; the app must not be left
  // holding a pointer to it.
  app.m_pMainWnd = nullptr;
}

TEST_F(CreditChckDlgTest, TheRowsOfBothFormsInEnglishAndChinese) {
  // Variables, not structured bindings: the lambdas below capture them.
  for (const auto& row :
       {std::pair{kEnglish, "credit_check_en"}, std::pair{kSimplifiedChinese, "credit_check_zh_CN"}}) {
    const auto language = row.first;
    const char* const png = row.second;
    UiLanguage ui(language);
    tagCLIENT_ORDER_REQUESTCREATE order = ClientOrder();
    CCreditChckDlg dialog(nullptr, kMarginReasons, order, 0, 20, u"HKD");
    Run(dialog, [&](HWND window) {
      // The same values are expected in both passes, so the language must not change them, the No
      // of row 7 included.
      EXPECT_EQ(CString(u"A2"), dialog.GetItemValue(0));
      EXPECT_EQ(CString(u"17000"), dialog.GetItemValue(2));
      EXPECT_EQ(CString(u"50"), dialog.GetItemValue(4));
      EXPECT_EQ(CString(u"HKD"), dialog.GetItemValue(5));
      EXPECT_EQ(CString(u"No"), dialog.GetItemValue(7));
      EXPECT_NE(std::u16string::npos, CreditItemText(window, kCreditReasons).find(u"Margin Shortfall"));
      WritePng(window, png);
      ClickButton(window, kCreditCancel);
    });
  }
  tagTRIGGER_ORDER_REQUESTCREATE trigger;
  testsupport::PutText(trigger.AccountID, "A2");
  testsupport::PutText(trigger.Symbol, "HSIF4");
  testsupport::PutText(trigger.Price, "17000");
  // Set for the YES expected in rows 7 and 8 below; the client order above reads No in row 7.
  trigger.OI = 1;
  trigger.Status = 3;
  CCreditChckDlg dialog(nullptr, kMarginReasons, trigger, 0, 0, u"HKD");
  Run(dialog, [&](HWND window) {
    EXPECT_EQ(CString(u"YES"), dialog.GetItemValue(7)) << "AO";
    EXPECT_EQ(CString(u"YES"), dialog.GetItemValue(8)) << "inactive";
    ClickButton(window, kCreditCancel);
  });
}

}  // namespace
}  // namespace order_ticket_test
