// The money and share transfer panes in the signed-on program, as trader02 on account B1,
// against the test broker: command 32905 opens New Cash Voucher, whose withdrawal shows the
// broker's available balance and whose submit leaves a pending voucher in the broker, and the
// pane closes on No; command 44797 opens Instrument Transfer, which moves shares from B1's
// collateral account to its cash account, shows "Successful." and the smaller quantity.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "account/fund_transfer/cash_voucher_dlg.h"
#include "account/fund_transfer/instrument_transfer_pane.h"
#include "mfc/docking/pane_frame_wnd.h"
#include "mfc/string_conversion.h"
#include "shell_frame_fixture.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "torvi/mainfrm.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/cash_voucher_replies.h"
#include "torviapi/requests/ae_cash_voucher_requests.h"
#include "win32/controls.h"
#include "win32/input.h"
#include "win32/modal_responder.h"
#include "win32/window.h"

namespace torvi_test {
namespace {

// Works the two transfer panes through window messages and simulated input, then checks the texts
// they show and, for a voucher, the broker's own list. The fixture puts the program's real pane
// hooks in place before the frame starts. Broker replies arrive while messages are pumped, so the
// tests wait on a visible result before the next step that depends on it. Message boxes are
// answered by a scoped responder, which has to exist before the click that raises them. Withdraw
// carries the voucher flow up to its closing question, and its callers differ in the answer they
// give.
constexpr UINT kCashVoucherCommand = 32905;
constexpr UINT kInstrumentTransferCommand = 44797;
constexpr UINT kTransferSubmit = 11191;
constexpr UINT kTransferCancel = 11188;

// The converter's buffer lives only to the end of the expression, so the text is copied into a
// string before returning.
std::string WideUtf8(const WCHAR* text) { return std::string(CW2A(text, CP_UTF8)); }

std::string TextOf(HWND pane, UINT id) {
  // The zeroed buffer makes a missing control read as an empty text, and a text over 255
  // characters is cut.
  WCHAR text[256] = {};
  ::GetWindowTextW(::GetDlgItem(pane, static_cast<int>(id)), text, 256);
  return WideUtf8(text);
}

// Every child text of a box, joined with "|".
std::string BoxText(HWND box) {
  std::string text;
  // Walks the direct children only, in Z order. Children with the texts "OK", "" and "Done" give
  // "OK|Done".
  for (HWND child = ::GetWindow(box, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    WCHAR buffer[256] = {};
    ::GetWindowTextW(child, buffer, 256);
    if (buffer[0] != 0) text += (text.empty() ? "" : "|") + WideUtf8(buffer);
  }
  return text;
}

class FundTransferShellTest : public ShellFrameTest {
 protected:
  // Only these two panes get the program's hooks; the others keep what the base fixture set.
  FundTransferShellTest() {
    const TorviModuleHooks program = ProgramModuleHooks();
    hooks_.panes.cash_voucher = program.panes.cash_voucher;
    hooks_.panes.instrument_transfer = program.panes.instrument_transfer;
    // The old guard must end before the new one starts. A plain assignment would build the new
    // guard first and destroy the old one after it.
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  }

  void Choose(HWND pane, UINT id, int index) {
    // CB_SETCURSEL sends no CBN_SELCHANGE to the parent, so the notification is sent by hand;
    // without it the pane would not learn of the choice.
    const HWND box = ::GetDlgItem(pane, static_cast<int>(id));
    ::SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ::SendMessageW(pane, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
    win32::PumpUntilIdleForTesting();
  }
  void Type(HWND pane, UINT id, const std::u16string& text) {
    // Typed text goes to the window with the focus, and selecting everything first makes it
    // replace the old content instead of adding to it.
    const HWND edit = ::GetDlgItem(pane, static_cast<int>(id));
    ::SetFocus(edit);
    ::SendMessageW(edit, EM_SETSEL, 0, -1);
    win32::TypeTextForTesting(text);
    win32::PumpUntilIdleForTesting();
  }
  void Click(HWND pane, UINT id) {
    const HWND button = ::GetDlgItem(pane, static_cast<int>(id));
    RECT rect{};
    ::GetClientRect(button, &rect);
    // A client rectangle starts at 0,0, so half of right and bottom is the centre: a button of 80
    // by 24 is clicked at 40,12.
    win32::ClickForTesting(button, POINT{rect.right / 2, rect.bottom / 2});
    win32::PumpUntilIdleForTesting();
  }
  int Count(HWND pane, UINT id) {
    return static_cast<int>(::SendMessageW(::GetDlgItem(pane, static_cast<int>(id)), CB_GETCOUNT, 0, 0));
  }

  // A withdrawal of 100 from B1 in HKD, showing the broker's available balance; the question
  // after its success answered `answer`.
  CCashVoucherDlg* Withdraw(INT_PTR answer, std::vector<std::string>* questions) {
    // Returns null only when the pane did not open. Other failures are recorded with EXPECT, since
    // ASSERT cannot be used in a function that returns a value.
    Command(kCashVoucherCommand);
    win32::PumpUntilIdleForTesting();
    auto* pane = DYNAMIC_DOWNCAST(CCashVoucherDlg, Frame()->FindPaneByID(kCashVoucherCommand));
    EXPECT_NE(pane, nullptr);
    if (pane == nullptr) return nullptr;
    const HWND window = pane->GetSafeHwnd();
    // The market list is filled by a reply, so the choice below waits until it has entries.
    EXPECT_TRUE(testsupport::PumpUntil([&] { return Count(window, 1244) > 0; })) << "B1's markets";
    Choose(window, 1241, 1);
    const testbroker::SeedAccount* account = broker_.seed().FindAccount("B1");
    char expected[64];
    // The text must match exactly, with two decimals and no grouping: cash of 51000 would be
    // awaited as "50000.00".
    std::snprintf(expected, sizeof(expected), "%.2f", account->cash - 1000.0);
    EXPECT_TRUE(testsupport::PumpUntil([&] { return TextOf(window, 1274) == expected; }))
        << "the broker's withdrawable amount " << expected << ", shown " << TextOf(window, 1274);
    Type(window, 1246, u"100");
    // Gives the same answer to every box raised until this method returns, and keeps each
    // question's text for the caller.
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      questions->push_back(std::string(CW2A(CString(request.text.c_str()).GetString(), CP_UTF8)));
      return win32::ModalReply::End(answer);
    });
    Click(window, 1267);
    EXPECT_TRUE(testsupport::PumpUntil([&] { return !questions->empty(); })) << "the broker's answer";
    // Lets the pane act on the answer before the caller looks at it. After IDNO the returned
    // pointer serves only as a sign that the pane had opened.
    win32::PumpUntilIdleForTesting();
    return pane;
  }
};

TEST_F(FundTransferShellTest, ANewCashVoucherIsPendingInTheBroker) {
  ASSERT_TRUE(StartAndSettle());
  std::vector<std::string> questions;
  CCashVoucherDlg* pane = Withdraw(IDYES, &questions);
  ASSERT_NE(pane, nullptr);
  ASSERT_EQ(1u, questions.size());
  EXPECT_EQ("Will you create another cash voucher?", questions[0]);
  EXPECT_EQ(pane, Frame()->FindPaneByID(kCashVoucherCommand)) << "Yes keeps the pane";

  // The broker's voucher list, asked through the program's own session.
  std::mutex lock;
  std::string found;
  bool answered = false;
  // Only the address of this variable is used, as the request's visitor; its value is never read
  // here.
  int visitor = 0;
  ClientCashVoucherListField request;
  testsupport::PutText(request.AccountID, "B1");
  auto handle = CAPI_cashvoucher_list_field::CreateInstance(request);
  handle->m_pVistor = &visitor;
  // The callback captures the locals by reference, so they must outlive the reply. The mutex
  // covers both the text and the flag.
  handle->m_fnCallback = [&](const boost::shared_ptr<CAPITrait>& reply, boost::function<void()>*) {
    std::lock_guard hold(lock);
    if (const auto* list = dynamic_cast<const tagCLIENT_CASHVOUCHER_LIST_RSP*>(reply->m_pAPIStruct)) {
      for (int i = 0; list->Items != nullptr && i < list->TotalItem; ++i) {
        // One entry is type/amount/status with the amount cut to a whole number, so type 2, 100.00
        // and status 1 give "2/100/1 ".
        found += std::to_string(list->Items[i].VoucherType) + "/" +
                 std::to_string(static_cast<int>(list->Items[i].Amount)) + "/" + std::to_string(list->Items[i].Status) +
                 " ";
      }
    }
    // Set for a reply of any type, so an unexpected one ends the wait and fails on the missing
    // entry instead of timing out.
    answered = true;
  };
  handle->Request();
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    // The lock is held only for each look at the flag, which leaves the callback free to take it
    // between polls.
    std::lock_guard hold(lock);
    return answered;
  }));
  std::lock_guard hold(lock);
  EXPECT_NE(std::string::npos, found.find("2/100/1")) << "a pending withdrawal of 100: " << found;
}

TEST_F(FundTransferShellTest, NoAfterTheVoucherClosesThePane) {
  ASSERT_TRUE(StartAndSettle());
  std::vector<std::string> questions;
  ASSERT_NE(Withdraw(IDNO, &questions), nullptr);
  EXPECT_TRUE(testsupport::PumpUntil([&] {
    // The pane is looked up afresh at each poll, because closing may either remove it or merely
    // hide it; both count.
    CWnd* pane = Frame()->FindPaneByID(kCashVoucherCommand);
    return pane == nullptr || !pane->IsWindowVisible();
  })) << "the floating pane closes";
}

TEST_F(FundTransferShellTest, InstrumentTransferMovesSharesBetweenTheCollateralAccounts) {
  ASSERT_TRUE(StartAndSettle());
  Command(kInstrumentTransferCommand);
  win32::PumpUntilIdleForTesting();
  auto* pane = DYNAMIC_DOWNCAST(InstrumentTransferPane, Frame()->FindPaneByID(kInstrumentTransferCommand));
  ASSERT_NE(pane, nullptr);
  const HWND window = pane->GetSafeHwnd();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return TextOf(window, 1665) == "1500"; }))
      << "TCH, less what covers B1's calls: " << TextOf(window, 1665);
  EXPECT_EQ("B1", TextOf(window, 1653));
  EXPECT_EQ("B1C", TextOf(window, 1654));
  EXPECT_EQ("TCH", TextOf(window, 1663));
  Type(window, 11175, u"200");
  std::vector<std::string> boxes;
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    // The texts are read before the reply ends the box, while its child windows still exist.
    boxes.push_back(BoxText(request.window));
    return win32::ModalReply::End(IDOK);
  });
  Click(window, 11191);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return boxes.size() == 2; })) << "the confirmation, then the result";
  EXPECT_NE(std::string::npos, boxes[1].find("Successful.")) << boxes[1];
  // The 200 shares typed above leave 1500 - 200 = 1300, and the shown quantity must follow without
  // the pane being reopened.
  EXPECT_TRUE(testsupport::PumpUntil([&] { return TextOf(window, 1665) == "1300"; })) << TextOf(window, 1665);
}

// The pane floats at its form's size: every control down to SUBMIT and CANCEL, below
// "Exchange", lies inside the floating window's client area, in English and in simplified
// Chinese.
TEST_F(FundTransferShellTest, InstrumentTransferFloatsWithItsWholeFormShown) {
  for (int language : {0, 2}) {
    SCOPED_TRACE(language);
    // The language is set before the start, and each pass ends the whole application so that the
    // next can start in the other language.
    UseLanguage(language);
    ASSERT_TRUE(StartAndSettle());
    Command(kInstrumentTransferCommand);
    win32::PumpUntilIdleForTesting();
    auto* pane = DYNAMIC_DOWNCAST(InstrumentTransferPane, Frame()->FindPaneByID(kInstrumentTransferCommand));
    ASSERT_NE(pane, nullptr);
    CPaneFrameWnd* floating = pane->GetParentMiniFrame();
    ASSERT_NE(floating, nullptr);
    ASSERT_TRUE(floating->IsWindowVisible());
    CRect client;
    floating->GetClientRect(&client);
    // GetWindowRect below gives screen coordinates, so the client area is converted to them before
    // the two are compared.
    floating->ClientToScreen(&client);
    for (UINT id : {1655u, kTransferSubmit, kTransferCancel}) {
      CWnd* item = pane->GetDlgItem(static_cast<int>(id));
      ASSERT_NE(item, nullptr) << id;
      CRect place;
      item->GetWindowRect(&place);
      CRect inside;
      // The intersection equals the control's rectangle only if nothing is cut off: a control at
      // 500..524 in an area ending at 520 gives 500..520 and fails.
      inside.IntersectRect(&place, &client);
      EXPECT_EQ(inside, place) << id << " at " << place.top << ".." << place.bottom << " in a client area of "
                               << client.top << ".." << client.bottom;
    }
    const std::string name = std::string("instrument_transfer_") + (language == 0 ? "en" : "zh_CN");
    const std::string path = ::testing::TempDir() + name + ".png";
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(floating->GetSafeHwnd(), path));
    // When the variable names a folder, a second copy of the picture is written there; otherwise
    // only the temporary one is made.
    if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
      EXPECT_TRUE(win32::RenderWindowToPngForTesting(floating->GetSafeHwnd(), std::string(kept) + "/" + name + ".png"));
    }
    EXPECT_EQ(CloseAndRun(), 0);
    EndApplication();
  }
}

}  // namespace
}  // namespace torvi_test
