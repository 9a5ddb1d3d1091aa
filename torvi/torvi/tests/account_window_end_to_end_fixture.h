// What the end-to-end tests of the account window's tabs share: trader01 (or another user)
// signs on to the test broker through the sign-on dialog, whose OK takes the first account
// listed (trader01's A1), with
// the program's own account module hooks; and the account window's document.

#ifndef TORVI_TORVI_TESTS_ACCOUNT_WINDOW_END_TO_END_FIXTURE_H_
#define TORVI_TORVI_TESTS_ACCOUNT_WINDOW_END_TO_END_FIXTURE_H_

#include <memory>

#include "account/account_document.h"
#include "account/accountdoc_pane.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/mainfrm.h"
#include "win32/message_queue.h"
#include "win32/modal_responder.h"

namespace torvi_test {

class AccountWindowEndToEndTest : public TorviAppTest {
 protected:
  explicit AccountWindowEndToEndTest(User user = User::kTrader) : TorviAppTest(Device::kRegistered, user) {
    UseProgramAccountHooks();
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
    // The sign-on lists the user's accounts, and OK takes the first (trader01's A1).
    dialog_answer_ = [](const win32::ModalRequest& request) {
      ::PostMessageW(request.window, WM_COMMAND, IDOK, 0);
      return win32::ModalReply::Drive();
    };
  }

  // The document of the account window, once it is there.
  CAccountDocument* Document() {
    auto* pane = DYNAMIC_DOWNCAST(CAccountdocPane, Frame()->GetDockingManager()->FindPaneByID(41011, TRUE));
    return pane != nullptr ? pane->GetAccountDocument() : nullptr;
  }
};

}  // namespace torvi_test

#endif  // TORVI_TORVI_TESTS_ACCOUNT_WINDOW_END_TO_END_FIXTURE_H_
