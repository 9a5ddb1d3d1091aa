/*
 * Sets up and drives a transfer pane through real window messages and input. StartPaneHost creates
 * the test frame, signs an account on in the shared CCommData instance and creates the host
 * window, so it has to run before a pane is opened as the host's child. StopPaneHost undoes this
 * from the inside out: pane, host, frame. The helpers that press, choose or type pump messages
 * before they return, so a test can read the outcome on its next line.
 */
#include "fund_transfer_fixture.h"

#include <cstring>

#include "common_api/comm_data.h"
#include "mfc/message_map.h"
#include "ui/panes/rc_pane_dialog.h"
#include "win32/controls.h"
#include "win32/input.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace account_testing {

BEGIN_MESSAGE_MAP(ClosingHostForTesting, CWnd)
  ON_WM_CLOSE()
END_MESSAGE_MAP()

void ClosingHostForTesting::OnClose() { ++closes_; }

std::string BoxText(HWND box) {
  std::string text;
  for (HWND child = ::GetWindow(box, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    WCHAR buffer[512] = {};
    ::GetWindowTextW(child, buffer, 512);
    // Children without text add no empty field: "Amount Error", "" and "OK" give "Amount
    // Error|OK".
    if (buffer[0] == 0) continue;
    text += (text.empty() ? "" : "|") + Utf8Of(CString(buffer));
  }
  return text;
}

void FundTransferPaneTest::SignOnAs(const char* account, int flags) {
  CCommData* cache = CCommData::GetInstance();
  std::memset(cache->GetUserLogin().AccountID, 0, sizeof(cache->GetUserLogin().AccountID));
  // One byte is held back so that an id too long for the field still ends in a zero.
  std::strncpy(cache->GetUserLogin().AccountID, account, sizeof(cache->GetUserLogin().AccountID) - 1);
  cache->SaveCurLoginAccountID(account);
  AccountCache::AccountRecord record;
  std::strncpy(record.AccountID, account, sizeof(record.AccountID) - 1);
  std::strcpy(record.AccountName, "Lee Siu Ming");
  record.AccountTypeFlag = flags;
  cache->AddSubAccount(&record);
}

void FundTransferPaneTest::StartPaneHost(const std::string& name, int flags, int width, int height) {
  StartHost(name, width + 20, height + 40);
  // The sign-on comes before any pane, because the fund transfer pane asks for this account's
  // banks as it opens.
  SignOnAs("B1", flags);
  host_ = new ClosingHostForTesting;
  ASSERT_TRUE(host_->Create(nullptr, u"host", WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), frame_, 1));
}

void FundTransferPaneTest::StopPaneHost(CWnd* pane) {
  if (pane != nullptr) {
    std::vector<void*> visitors;
    if (auto* dialog = dynamic_cast<CRCPaneDialog*>(pane)) dialog->GetVistors(visitors);
    delegate_->FlushRoad();
    SettleCashVoucherGrid();
    pane->DestroyWindow();
  }
  if (host_ != nullptr) {
    host_->DestroyWindow();
    delete host_;
    host_ = nullptr;
  }
  StopHost();
}

std::string FundTransferPaneTest::Text(CWnd* pane, UINT id) {
  WCHAR buffer[512] = {};
  ::GetWindowTextW(Item(pane, id), buffer, 512);
  return Utf8Of(CString(buffer));
}

void FundTransferPaneTest::Press(CWnd* pane, UINT id) {
  RECT rect{};
  ::GetClientRect(Item(pane, id), &rect);
  win32::ClickForTesting(Item(pane, id), POINT{rect.right / 2, rect.bottom / 2});
  win32::PumpUntilIdleForTesting();
}

void FundTransferPaneTest::Choose(CWnd* pane, UINT id, int index) {
  // CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE a user's choice would cause is
  // sent by hand.
  const HWND box = Item(pane, id);
  ::SendMessageW(box, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  ::SendMessageW(pane->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
  win32::PumpUntilIdleForTesting();
}

void FundTransferPaneTest::Type(CWnd* pane, UINT id, const std::u16string& text) {
  ::SetFocus(Item(pane, id));
  ::SendMessageW(Item(pane, id), EM_SETSEL, 0, -1);
  // The whole old text is selected, so the typed text replaces it instead of being added to it.
  win32::PumpUntilIdleForTesting();
  win32::TypeTextForTesting(text);
  win32::PumpUntilIdleForTesting();
}

std::vector<std::string> FundTransferPaneTest::PressAnswering(CWnd* pane, UINT id, INT_PTR answer) {
  std::vector<std::string> boxes;
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    // The text is read before the reply ends the box, while its child windows still exist.
    boxes.push_back(BoxText(request.window));
    return win32::ModalReply::End(answer);
  });
  Press(pane, id);
  return boxes;
}

std::string FundTransferPaneTest::Amount(CWnd* pane, UINT id) {
  CString text(Text(pane, id).c_str());
  text.Remove(u',');
  return Utf8Of(text);
}

}  // namespace account_testing
