// The order history pane's view against the test broker, signed on as a client through the
// client module's own sessions: a press lists the seed's orders of the last days that the
// account's product classes allow and the menu exports them, a second press drops the
// answer to the first, and a row's order details show the past order's fills.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <string>

#include "account/account_exports.h"
#include "account/order_details/today_order_details.h"
#include "common_api/module_messages.h"
#include "common_api/safe_close.h"
#include "config_store/config_data.h"
#include "kit_testing/idle_steps.h"
#include "mfc/frame_wnd.h"
#include "order_query/order_history_document.h"
#include "order_query/order_history_view.h"
#include "order_query/order_query_exports.h"
#include "order_query_pane_fixture.h"
#include "shared_controls/order_details_seam.h"
#include "tab_pane_host.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "torviapi/api_handles.h"
#include "ui/panes/pane_messages.h"
#include "win32/modal_responder.h"

namespace order_query_testing {
namespace {

class BrokerHistoryTest : public ::testing::Test {
 protected:
  // Who signs on, and to which account.
  struct SignOn {
    const char* login;
    const char* password;
    const char* account;
  };
  virtual SignOn User() const { return {testsupport::kTrader, testsupport::kTraderPassword, "A1"}; }

  // What the test adds to the seed before the broker starts.
  virtual void Seed(testbroker::SeedData&) {}

  void SetUp() override {
    const SignOn user = User();
    broker_.RegisterDevice(user.login);
    Seed(broker_.seed());
    testbroker::BrokerOptions options;
    options.price_rate = 0;
    broker_.Start(options);
    module_ = std::make_unique<testsupport::ClientModuleForTesting>(/*cache_main_window=*/true);
    ASSERT_TRUE(module_->SignOnAndLoad(broker_, user.login, user.password, user.account));
    frame_ = new CFrameWnd;
    ASSERT_TRUE(frame_->Create(nullptr, u"History", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1100, 400)));
    view_ = dynamic_cast<COrderHistoryView*>(CreateOrderHistoryView(frame_));
    ASSERT_NE(view_, nullptr);
    view_->MoveWindow(0, 0, 1080, 360);
    win32::PumpUntilIdleForTesting();
  }
  void TearDown() override {
    if (view_ != nullptr) {
      bool closed = false;
      SafeCloseWindow2({view_->GetDocument()}, [&closed] { closed = true; });
      EXPECT_TRUE(testsupport::PumpUntil([&] { return closed; }));
    }
    if (frame_ != nullptr) frame_->DestroyWindow();
    DeleteOrderHistoryDoctemp();
    module_.reset();
    CCommData::GetInstance()->SetCurAccountID("");
  }
  // A click on REQUEST, and the end of the safe close it starts, where the request goes out.
  void Press() {
    CWnd* button = view_->GetDlgItem(COrderHistoryView::kRequestButton);
    CRect place;
    button->GetClientRect(&place);
    const int closes = module_->main_window().CountOf(kWmSafeCloseDone);
    win32::ClickForTesting(button->GetSafeHwnd(), place.CenterPoint());
    EXPECT_TRUE(testsupport::PumpUntil([&] { return module_->main_window().CountOf(kWmSafeCloseDone) > closes; }));
  }
  std::string Command(const std::string& line) { return broker_.server().RunControlLine(line); }
  // The menu's export on the first row, saved to a file of the test's own: its bytes.
  std::string ExportedCsv(const std::string& name) {
    const std::string path = testing::TempDir() + name + "_" + std::to_string(getpid()) + ".csv";
    {
      win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
        if (request.kind == win32::ModalKind::kPopupMenu) {
          return win32::ModalReply::End(static_cast<INT_PTR>(COrderHistoryView::kExportCommand));
        }
        if (request.kind == win32::ModalKind::kSaveFile) {
          return win32::ModalReply::File(std::u16string(CString(path.c_str()).GetString()));
        }
        return win32::ModalReply::End(IDCANCEL);
      });
      CRect cell;
      view_->GetList().GetCellRect(0, 1, LVIR_BOUNDS, cell);
      win32::ClickForTesting(view_->GetList().GetSafeHwnd(), cell.CenterPoint(), win32::MouseButtonForTesting::kRight);
      win32::PumpUntilIdleForTesting();
    }
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::remove(path.c_str());
    return bytes;
  }
  std::string Numbers() {
    std::string numbers;
    for (int row = 0; row < view_->GetMode().GetItemCount(); ++row) {
      numbers += (numbers.empty() ? "" : " ") + std::string(CStringA(view_->GetMode().GetCellText(row, 1)).GetString());
    }
    return numbers;
  }

  testsupport::LogCaptureForTesting log_;
  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::BrokerForTesting broker_;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
  CFrameWnd* frame_ = nullptr;
  COrderHistoryView* view_ = nullptr;
};

// An account executive, whose logon names its own code and no account, signed on to the
// account AB01; it opens its client's account A1 as its account frame does: the account's
// details looked up for it, then made the current account.
class AeBrokerHistoryTest : public BrokerHistoryTest {
 protected:
  SignOn User() const override { return {testsupport::kAeUser, testsupport::kAePassword, "AB01"}; }

  void OpenAccount(const std::string& account) {
    CCommData& cache = *CCommData::GetInstance();
    std::atomic<bool> found{false};
    // True when the cache had it; else the answer comes later.
    cache.FindAccountDetailFinalWithAE(this, testsupport::kAeId, account, [&found](void* detail) {
      found = detail != nullptr;
      return true;
    });
    ASSERT_TRUE(testsupport::PumpUntil([&] { return found.load(); })) << account;
    cache.SetCurAccountID(account.c_str());
  }
};

// The demo user, trader02, on its account B1, which trades HK futures and stock options; its
// seed has a stock options order of two days ago, and the test adds a futures one of nine
// days ago, out of the pickers' seven days.
class SecondTraderBrokerHistoryTest : public BrokerHistoryTest {
 protected:
  SignOn User() const override { return {testsupport::kSecondTrader, testsupport::kSecondTraderPassword, "B1"}; }
  void Seed(testbroker::SeedData& seed) override {
    testbroker::SeedPastOrder old = seed.past_orders.front();
    old.order_no = "H0000090";
    old.account = "B1";
    old.days_ago = 9;
    seed.past_orders.push_back(old);
  }
};

TEST_F(SecondTraderBrokerHistoryTest, TheDemoUsersOrderOfTheRangeShowsAndOneBeforeItDoesNot) {
  // The broker dates its past orders back from its clock's day: the day the pickers end on,
  // whatever the date the test runs on.
  const CTime to = view_->GetTo();
  ASSERT_EQ(Command("clock " + std::string(CStringA(to.Format(u"%Y%m%d")).GetString()) + "120000000").rfind("clock", 0),
            0u);
  Press();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return view_->GetMode().GetItemCount() > 0; }))
      << "the options order of B1, which may trade stock options";
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ("H0000004", Numbers()) << "the order of nine days ago is before the range";
  EXPECT_EQ(CString(u"TCH300C4"), view_->GetMode().GetCellText(0, 5));
  EXPECT_EQ(CString(u"B1"), view_->GetMode().GetCellText(0, 3));
  for (int language : {0, 2}) {
    UseLanguage(language);
    view_->SendMessage(WM_PANE_SETLANG, language, 0);
    win32::PumpUntilIdleForTesting();
    WritePicture(frame_->GetSafeHwnd(), language == 0 ? "history_trader02_en" : "history_trader02_zh_CN");
  }
  UseLanguage(0);
}

TEST_F(BrokerHistoryTest, APressListsTheLastDaysOrdersOfTheAccountsClassesAndTheMenuExportsThem) {
  Press();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return view_->GetMode().GetItemCount() > 0; }));
  view_->GetMode().DoSortColumn({{1, true}});
  // A1 trades futures and global futures; B1's options order is another user's, and the
  // ninth day back is out of the pickers' range.
  EXPECT_EQ("H0000001 H0000002 H0000003 H0000005 H0000006 H0000007", Numbers());
  EXPECT_TRUE(view_->GetDlgItem(COrderHistoryView::kRequestButton)->IsWindowEnabled());

  const std::string bytes = ExportedCsv("broker_history");
  EXPECT_EQ(0u, bytes.rfind("Order History PART \r\n", 0)) << bytes;
  EXPECT_NE(std::string::npos, bytes.find("H0000002,Partially Filled,A1,")) << bytes;
  EXPECT_NE(std::string::npos, bytes.find(",1500 | 0,")) << "the market-making fills, without the comma: " << bytes;
  EXPECT_NE(std::string::npos, bytes.find(",17100 | 17110,10 | 5,")) << "both fill prices" << bytes;
}

TEST_F(BrokerHistoryTest, ASecondPressDropsTheAnswerToTheFirst) {
  // The first request's answer is an error, held until both are asked.
  Command("fail-next-answer CLIENT_ORDER_LISTHISTORY 8003");
  Command("hold-answers CLIENT_ORDER_LISTHISTORY");
  Press();
  // The request leaves after the press; were it still queued at the second press, that
  // press's close would drop it, and the error would answer the second instead.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return log_.CountBrokerRequests("CLIENT_ORDER_LISTHISTORY") == 1; }))
      << "the first request reaches the broker";
  // The ten seconds run out and the button comes back.
  view_->SendMessage(WM_TIMER, COrderHistoryView::kRequestTimer, 0);
  ASSERT_TRUE(view_->GetDlgItem(COrderHistoryView::kRequestButton)->IsWindowEnabled());
  Press();
  Command("hold-answers off");
  ASSERT_TRUE(testsupport::PumpUntil([&] { return view_->GetMode().GetItemCount() > 0; }))
      << "the second answer fills the list";
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(0, module_->main_window().CountOf(19033)) << "the first answer, an error, was dropped";
}

// A double click on a past order's row opens its order details, which ask the broker for
// the order and its records as of the history: its fill shows, and no error reaches the
// main window (an error answer would raise a box there). A request sent after the
// dialog's on the same session is answered after them, so the dialog stays open until its
// answers are all in.
TEST_F(BrokerHistoryTest, TheOrderDetailsOfAPastOrderShowItsFillWithoutAnError) {
  // The account library's opener, as it sets it when loaded (another test may have replaced it).
  SetOrderDetailsOpener(&AccountModule::ShowOrderDetails);
  Press();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return view_->GetMode().GetItemCount() > 0; }));
  view_->GetMode().DoSortColumn({{1, true}});
  win32::PumpUntilIdleForTesting();
  int row = -1;
  for (int index = 0; index < view_->GetMode().GetItemCount(); ++index) {
    if (view_->GetMode().GetCellText(index, 1) == u"H0000003") row = index;
  }
  ASSERT_GE(row, 0) << Numbers();

  int boxes = 0;
  int fills = 0;
  CString fill_qty;
  auto probed = std::make_shared<std::atomic<bool>>(false);
  int probe_owner = 0;
  kit_testing::IdleSteps steps;
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    if (request.kind == win32::ModalKind::kMessageBox) {
      ++boxes;
      return win32::ModalReply::End(IDOK);
    }
    auto* dialog = dynamic_cast<CTodayOrderDetails*>(CWnd::FromHandlePermanent(request.window));
    if (dialog == nullptr) return win32::ModalReply::End(IDCANCEL);
    steps
        .ThenWhen([dialog] { return dialog->List(CTodayOrderDetails::kFillList).GetItemCount() > 0; },
                  [&, probed] {
                    auto probe = CAPI_client_order_listamendment_field::CreateInstance();
                    testsupport::PutText(probe->GetData().OrderNo, "H0000003");
                    probe->ReqHistory();
                    probe->m_pVistor = &probe_owner;
                    probe->m_fnCallback = [probed](const boost::shared_ptr<CAPITrait>&, boost::function<void()>*) {
                      probed->store(true);
                    };
                    probe->Request();
                  })
        .ThenWhen([probed] { return probed->load(); },
                  [&, dialog] {
                    fills = dialog->List(CTodayOrderDetails::kFillList).GetItemCount();
                    fill_qty = dialog->List(CTodayOrderDetails::kFillList).GetItemText(0, 5);

                    ::SendMessage(dialog->GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
                  });
    return win32::ModalReply::Drive();
  });
  CRect cell;
  view_->GetList().GetCellRect(row, 1, LVIR_BOUNDS, cell);
  win32::DoubleClickForTesting(view_->GetList().GetSafeHwnd(), cell.CenterPoint());
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(steps.done());
  EXPECT_EQ(1, fills) << "the past order's fill";
  EXPECT_EQ(CString(u"5"), fill_qty);
  EXPECT_EQ(0, boxes);
  EXPECT_EQ(0, module_->main_window().CountOf(kWmApiError)) << "no request of the details was refused";
}

TEST_F(AeBrokerHistoryTest, TheExecutiveListsThePastOrdersOfItsClientsThatItsOpenedAccountsClassesAllowAndExportsThem) {
  const logon_rsp& logon = CCommData::GetInstance()->GetUserLogin();
  ASSERT_EQ(std::string(testsupport::kAeId),
            std::string(logon.AccountID, strnlen(logon.AccountID, sizeof(logon.AccountID))))
      << "the logon names the executive's own code";
  // Before it opens an account, its own code names none, and no class is allowed.
  Press();
  CWnd* button = view_->GetDlgItem(COrderHistoryView::kRequestButton);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return button->IsWindowEnabled() != FALSE; })) << "the answer";
  EXPECT_EQ(0, view_->GetMode().GetItemCount());

  OpenAccount("A1");
  Press();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return view_->GetMode().GetItemCount() > 0; }));
  view_->GetMode().DoSortColumn({{1, true}});
  EXPECT_EQ("H0000001 H0000002 H0000003 H0000004 H0000005 H0000006 H0000007", Numbers())
      << "the past orders of A1 and B1, which it handles, of the classes A1 trades (all three for the executive)";

  const std::string bytes = ExportedCsv("ae_broker_history");
  EXPECT_EQ(0u, bytes.rfind("Order History PART \r\n", 0)) << bytes;
  for (const char* order : {"H0000001,Filled,A1,", "H0000004,Filled,B1,", "H0000007,"}) {
    EXPECT_NE(std::string::npos, bytes.find(order)) << order << "\n" << bytes;
  }
}

}  // namespace
}  // namespace order_query_testing
