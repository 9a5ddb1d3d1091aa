// An account executive signed on to the test broker with the first of its accounts picked
// from the sign-on's account list: the session's current account and the client account
// window are that account, never the executive's own ID that the logon answers, so the
// account's requests are not refused; its price and chart sessions connect.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <string>

#include <boost/function.hpp>

#include "account/account_document.h"
#include "account/accountdoc_pane.h"
#include "common_api/comm_data.h"
#include "common_api/server_connect_status.h"
#include "common_api/ui_torvi_api_delegate.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/mainfrm.h"
#include "torviapi/api_handles.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

class AeAccountPaneTest : public TorviAppTest {
 protected:
  AeAccountPaneTest() : TorviAppTest(Device::kRegistered, User::kAccountExecutive) {
    UseProgramAccountHooks();
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
    // The person picks the first account the sign-on lists (OK); later windows are cancelled.
    dialog_answer_ = [this](const win32::ModalRequest& request) {
      if (request.kind == win32::ModalKind::kWindow && request.window != nullptr && !picked_) {
        picked_ = true;
        ::PostMessageW(request.window, WM_COMMAND, IDOK, 0);
        return win32::ModalReply::Drive();
      }
      return win32::ModalReply::End(IDCANCEL);
    };
  }

  // A request of the terminal's own answered: what the account window sent before it has
  // been answered too.
  void SettleTerminalRequests() {
    auto handle = CAPI_client_notice_list::CreateInstance();
    auto answered = std::make_shared<std::atomic<bool>>(false);
    handle->m_pVistor = this;
    handle->m_fnCallback = [answered](const boost::shared_ptr<CAPITrait>&, boost::function<void()>*) {
      answered->store(true);
    };
    handle->Request();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return answered->load(); }));
  }

  bool picked_ = false;
};

TEST_F(AeAccountPaneTest, TheAccountWindowShowsThePickedAccountAndItsRequestsAreNotRefused) {
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(picked_) << "the sign-on listed the executive's accounts";

  const logon_rsp& logon = CCommData::GetInstance()->GetUserLogin();
  EXPECT_EQ(std::string(logon.AccountID, strnlen(logon.AccountID, sizeof(logon.AccountID))), "AE01")
      << "the logon answers the executive's own ID";
  EXPECT_EQ(CCommData::GetInstance()->GetCurAccountID(), "AB01");

  auto* pane = DYNAMIC_DOWNCAST(CAccountdocPane, Frame()->GetDockingManager()->FindPaneByID(41011, TRUE));
  ASSERT_NE(nullptr, pane);
  CAccountDocument* document = pane->GetAccountDocument();
  ASSERT_NE(nullptr, document);
  EXPECT_EQ(document->GetCurAccountID(), "AB01");
  EXPECT_EQ(document->GetTitle(), CString(u"AB01"));

  SettleTerminalRequests();
  win32::PumpUntilIdleForTesting();
  for (const std::u16string& box : boxes_) EXPECT_EQ(box.find(u"8003"), std::u16string::npos) << "refused";

  // The price and chart sessions take the executive's session code as a client's.
  ServerConnectStatus* status = UITorviApiDelegate::GetInstance()->GetServerConnectStatus();
  EXPECT_TRUE(testsupport::PumpUntil([&] {
    const auto& servers = status->GetServerStatusList();
    return servers.size() > 2 && servers[ServerConnectStatus::SERVER_DATA_FEED].status == ServerConnectStatus::STATUS_CONNECTED &&
           servers[ServerConnectStatus::SERVER_MARKET_DATA].status == ServerConnectStatus::STATUS_CONNECTED;
  })) << "price and chart connected";

  g_bExitWithoutAsking = TRUE;
  EXPECT_EQ(0, CloseAndRun());
  EndApplication();
  g_bExitWithoutAsking = FALSE;
}

}  // namespace
}  // namespace torvi_test
