// What the frame passes on to its panes and how it opens and closes them for the other
// deliverables and the user's rights, signed on to the broker: an account change reaches
// the quote panes and the depth library always and the order panes unless it says not to,
// the user master command by right 3, the late-trade pane by right 18, a trade-date change
// from the broker's pushes reaches the client account pane and the visible order enquiry
// panes, and a pane whose owners still work stays hidden until the safe-close chain ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common_api/comm_data.h"
#include "mfc/docking/dockable_pane.h"
#include "mfc/mdi_ex.h"
#include "order_ticket/late_trade_dlg.h"
#include "order_ticket/order_ticket.h"
#include "shell_frame_fixture.h"
#include "testbroker/broker_server.h"
#include "testbroker/reply_document.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/rights_for_testing.h"
#include "torvi/mainfrm.h"
#include "torvi/pane_table.h"
#include "torvi/torvi_messages.h"
#include "torvi/torvi_resource_ids.h"
#include "ui/panes/rc_dockable_pane.h"
#include "ui/panes/rc_pane_dialog.h"
#include "win32/code_page.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace torvi_test {

// Stand-ins for the pane libraries' classes that the frame tells apart.
class QuotePaneStandIn : public CRCDockablePane {
  DECLARE_DYNCREATE(QuotePaneStandIn)
};
IMPLEMENT_DYNCREATE(QuotePaneStandIn, CRCDockablePane)

class OrderQueryStandIn : public CRCDockablePane {
  DECLARE_DYNCREATE(OrderQueryStandIn)
};
IMPLEMENT_DYNCREATE(OrderQueryStandIn, CRCDockablePane)

// A pane whose requests and pushes are registered under itself, so its close waits for
// the safe-close chain.
class VisitedPane : public CRCDockablePane {
  DECLARE_DYNCREATE(VisitedPane)

 public:
  void GetVistors(std::vector<void*>& visitors) override { visitors.push_back(this); }
};
IMPLEMENT_DYNCREATE(VisitedPane, CRCDockablePane)

// The user master detail pane dialog, on the program's one dialog template.
class UserDetailStandIn : public CRCPaneDialog {
  DECLARE_DYNCREATE(UserDetailStandIn)

 public:
  UINT GetDlgTemplateID() const override { return IDD_ABOUTBOX; }
};
IMPLEMENT_DYNCREATE(UserDetailStandIn, CRCPaneDialog)

namespace {

using testsupport::GrantRights;

using testbroker::AnswerElement;
using testbroker::BrokerPort;
using testbroker::PushTarget;

constexpr UINT kUserMaster = 32900;
constexpr UINT kUserMasterDetail = 32912;
constexpr UINT kLateTrade = 32913;
constexpr UINT kOrderEnquiryId = 32882;

class PaneMessagesTest : public ShellFrameTest {
 protected:
  PaneMessagesTest() {
    hooks_.panes.market_price.runtime_class = RUNTIME_CLASS(QuotePaneStandIn);
    hooks_.panes.order_query.runtime_class = RUNTIME_CLASS(OrderQueryStandIn);
    hooks_.panes.user_master_detail.runtime_class = RUNTIME_CLASS(UserDetailStandIn);
    hooks_.panes.user_master_detail.set_text = [this](CWnd& pane, const CString& text) {
      limited_to_.push_back(std::u16string(text.GetString()));
      EXPECT_EQ(pane.GetSafeHwnd(), nullptr) << "limited before its window exists";
    };
    hooks_.change_depth_account = [this](const CString& account) {
      depth_accounts_.push_back(std::u16string(account.GetString()));
    };
    // The order module's host, so that its advanced pane opens in the frame.
    const TorviModuleHooks program = ProgramModuleHooks();
    hooks_.make_order_reflector = program.make_order_reflector;
    hooks_.create_pane_by_class = program.create_pane_by_class;
    hooks_.create_client_account_pane = [](CMainFrame& frame, const CString& caption) {
      return MakeStandInAccountPane(frame, caption, CSize(300, 300), CBRS_FLOAT_MULTI);
    };
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  }

  static std::string SignedOnUser() {
    const logon_rsp& logon = CCommData::GetInstance()->m_UserLogin;
    return std::string(logon.LogonID, strnlen(logon.LogonID, sizeof(logon.LogonID)));
  }

  // A pane of `pane_class` made by the frame's factory with control ID `id`.
  CDockablePane* MakePane(CRuntimeClass* pane_class, UINT id) {
    return DYNAMIC_DOWNCAST(CDockablePane, Frame()->CreatePaneByClass(pane_class, id, id, id, 0));
  }

  static int CountFor(const win32::MessageSpyForTesting& spy, UINT message, HWND window) {
    const std::vector<win32::SpiedMessage> messages = spy.messages();
    return static_cast<int>(std::count_if(messages.begin(), messages.end(), [&](const win32::SpiedMessage& m) {
      return m.message == message && m.hwnd == window;
    }));
  }

  std::vector<std::u16string> limited_to_;
  std::vector<std::u16string> depth_accounts_;
};

TEST_F(PaneMessagesTest, AnAccountChangeReachesOrderPanesUnlessItsFlagIsOne) {
  ASSERT_TRUE(StartAndSettle());
  Command(32893);
  CWnd* quotes[] = {Frame()->FindPaneByID(41600), Frame()->FindPaneByID(41601)};
  ASSERT_NE(quotes[0], nullptr);
  ASSERT_NE(quotes[1], nullptr);
  Command(ID_SYSTEM_MESSAGE_PANE);
  const HWND other = Frame()->FindPaneByID(ID_SYSTEM_MESSAGE_PANE)->GetSafeHwnd();
  // The first start's advanced order pane is the order module's.
  AdvanceOrderModule::OrderPaneList& listed = AdvanceOrderModule::IOrderTicket::GetInstance()->GetAdvDlgList();
  ASSERT_FALSE(listed.IsEmpty());
  const HWND order = listed.GetHead()->GetSafeHwnd();
  ASSERT_TRUE(::IsWindow(order));

  const CString account(u"C-0002");
  const struct {
    LPARAM flag;
    const CString* account;
    bool order_panes;
  } kCases[] = {{1, &account, false}, {0, &account, true}, {2, &account, true}, {0, nullptr, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE("flag " + std::to_string(c.flag) + (c.account ? " with an account" : " without"));
    win32::MessageSpyForTesting spy;
    spy.KeepOnly({WM_CHANGE_CLIENT_ACCOUNT});
    depth_accounts_.clear();
    EXPECT_EQ(::SendMessageW(frame(), WM_CHANGE_CLIENT_ACCOUNT, reinterpret_cast<WPARAM>(c.account), c.flag), 0);
    for (CWnd* quote : quotes) EXPECT_EQ(CountFor(spy, WM_CHANGE_CLIENT_ACCOUNT, quote->GetSafeHwnd()), 1);
    EXPECT_EQ(CountFor(spy, WM_CHANGE_CLIENT_ACCOUNT, order), c.order_panes ? 1 : 0);
    EXPECT_EQ(CountFor(spy, WM_CHANGE_CLIENT_ACCOUNT, other), 0) << "not a quote or order pane";
    for (const win32::SpiedMessage& m : spy.messages()) {
      if (m.hwnd == frame()) continue;
      EXPECT_EQ(m.wParam, reinterpret_cast<WPARAM>(c.account));
      EXPECT_EQ(m.lParam, c.flag);
    }
    EXPECT_EQ(depth_accounts_, std::vector<std::u16string>{c.account ? u"C-0002" : u""});
  }
}

TEST_F(PaneMessagesTest, TheUserMasterCommandOpensTheOwnDetailWithoutRightThreeAndTheMasterPaneWithIt) {
  ASSERT_TRUE(StartAndSettle());
  const std::u16string own(win32::MultiByteToWide(SignedOnUser().c_str(), CP_ACP));
  ASSERT_FALSE(own.empty());
  GrantRights({1, 2, 17}, SignedOnUser().c_str());
  Command(kUserMaster);
  CWnd* detail = Frame()->GetDockingManager()->FindPaneByID(kUserMasterDetail, TRUE);
  ASSERT_NE(DYNAMIC_DOWNCAST(UserDetailStandIn, detail), nullptr);
  EXPECT_TRUE(detail->IsWindowVisible());
  EXPECT_EQ(limited_to_, std::vector<std::u16string>{own}) << "limited to the user's own login, not the account";
  CString caption;
  detail->GetWindowText(caption);
  EXPECT_EQ(caption, CString(u"User Master"));

  // With right 3 the command shows the user master pane itself, here a tabbed document
  // behind another; no detail pane is made or limited.
  CDockablePane* master = MakePane(RUNTIME_CLASS(CRCDockablePane), kUserMaster);
  ASSERT_NE(master, nullptr);
  Command(ID_SWITCH_TO_MDI);
  Command(32893);
  auto* master_child = DYNAMIC_DOWNCAST(CMDIChildWndEx, master->GetParent());
  ASSERT_NE(master_child, nullptr);
  ASSERT_NE(Frame()->MDIGetActive(), master_child);
  GrantRights({1, 2, 3, 17}, SignedOnUser().c_str());
  Command(kUserMaster);
  EXPECT_EQ(Frame()->MDIGetActive(), master_child);
  EXPECT_EQ(limited_to_.size(), 1u);
}

TEST_F(PaneMessagesTest, TheLateTradePaneOpensOnlyWithRightEighteen) {
  ASSERT_TRUE(StartAndSettle());
  for (const bool allowed : {false, true}) {
    SCOPED_TRACE(allowed ? "with right 18" : "without right 18");
    GrantRights(allowed ? std::initializer_list<int>{1, 18} : std::initializer_list<int>{1, 2, 3, 17},
                SignedOnUser().c_str());
    Command(kLateTrade);
    win32::PumpUntilIdleForTesting();
    CWnd* pane = Frame()->FindPaneByID(kLateTrade);
    EXPECT_EQ(pane != nullptr, allowed);
    if (allowed) EXPECT_NE(DYNAMIC_DOWNCAST(CLateTradeDlg, pane), nullptr) << "the order module's pane";
  }
}

TEST_F(PaneMessagesTest, ATradeDateChangeReachesTheAccountPaneAndTheVisibleOrderEnquiryPanesOnly) {
  ASSERT_TRUE(StartAndSettle());
  CDockablePane* shown = MakePane(RUNTIME_CLASS(OrderQueryStandIn), kOrderEnquiryId);
  CDockablePane* hidden = MakePane(RUNTIME_CLASS(OrderQueryStandIn), kOrderEnquiryId + 1);
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(hidden, nullptr);
  Frame()->ShowPane(hidden, FALSE, FALSE, FALSE);
  CDockablePane* account = Frame()->GetClientAccountPane();
  ASSERT_NE(account, nullptr);
  const HWND market = Frame()->FindPaneByID(41600)->GetSafeHwnd();
  win32::PumpUntilIdleForTesting();

  win32::MessageSpyForTesting spy;
  spy.KeepOnly({WM_TRADE_DATE_CHANGED, WM_DF_CONNECTED});
  // The broker's trade-date pushes: from the third on, one with items tells the frame.
  for (int push = 1; push <= 3 && CountFor(spy, WM_TRADE_DATE_CHANGED, frame()) == 0; ++push) {
    AnswerElement dates("ANSWERS", "EXCHANGE_TRADEDATE_PUSH");
    dates.Set("TotalItem", 1).AddChild("ROW").Set("Exchange", "HKF").Set("TradeDate", "2026121" + std::to_string(push));
    ASSERT_EQ(broker_.server().Push(BrokerPort::kTrade, PushTarget::Login(testsupport::kSecondTrader), dates), 1);
    const std::string expected = "2026121" + std::to_string(push);
    std::string date;
    ASSERT_TRUE(testsupport::PumpUntil(
        [&] { return CCommData::GetInstance()->GetTradeDate("HKF", date) && date == expected; }));
    win32::PumpUntilIdleForTesting();
  }
  const int changes = CountFor(spy, WM_TRADE_DATE_CHANGED, frame());
  ASSERT_GE(changes, 1) << spy.Trace();
  EXPECT_EQ(CountFor(spy, WM_DF_CONNECTED, account->GetSafeHwnd()), changes);
  EXPECT_EQ(CountFor(spy, WM_DF_CONNECTED, shown->GetSafeHwnd()), changes);
  EXPECT_EQ(CountFor(spy, WM_DF_CONNECTED, hidden->GetSafeHwnd()), 0) << "hidden";
  EXPECT_EQ(CountFor(spy, WM_DF_CONNECTED, market), 0) << "not an order enquiry pane";
}

TEST_F(PaneMessagesTest, APaneWhoseOwnersStillWorkStaysHiddenUntilTheSafeCloseChainEnds) {
  ASSERT_TRUE(StartAndSettle());
  CDockablePane* visited = MakePane(RUNTIME_CLASS(VisitedPane), torvi::kTickDataPanes.first_id);
  CDockablePane* plain = MakePane(RUNTIME_CLASS(CRCDockablePane), torvi::kTickDataPanes.first_id + 1);
  ASSERT_NE(visited, nullptr);
  ASSERT_NE(plain, nullptr);
  const HWND visited_window = visited->GetSafeHwnd();
  const HWND plain_window = plain->GetSafeHwnd();
  win32::MessageSpyForTesting spy;
  spy.SetFilter([&](const win32::SpiedMessage& m) {
    return (m.message == WM_SAFE_CLOSE_DONE && m.hwnd == frame()) ||
           (m.message == WM_DESTROY && (m.hwnd == visited_window || m.hwnd == plain_window));
  });

  // Without owners the pane goes at once.
  Frame()->ClosePane(plain->GetParent(), plain);
  EXPECT_FALSE(::IsWindow(plain_window));
  EXPECT_EQ(CountFor(spy, WM_SAFE_CLOSE_DONE, frame()), 0);

  // With them it is hidden, keeps its window and its ID, and goes once the chain is done.
  CWnd* container = visited->GetParent();
  Frame()->ClosePane(container, visited);
  ASSERT_TRUE(::IsWindow(visited_window));
  EXPECT_FALSE(::IsWindowVisible(visited_window));
  EXPECT_FALSE(container->IsWindowVisible());
  EXPECT_EQ(Frame()->FindPaneByID(torvi::kTickDataPanes.first_id), visited);
  EXPECT_EQ(CountFor(spy, WM_DESTROY, visited_window), 0);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !::IsWindow(visited_window); }));
  const std::vector<UINT> ids = spy.ids();
  const auto done = std::find(ids.begin(), ids.end(), WM_SAFE_CLOSE_DONE);
  ASSERT_NE(done, ids.end()) << spy.Trace();
  EXPECT_EQ(CountFor(spy, WM_DESTROY, visited_window), 1);
  const std::vector<win32::SpiedMessage> messages = spy.messages();
  const auto destroyed = std::find_if(messages.begin(), messages.end(), [&](const win32::SpiedMessage& m) {
    return m.message == WM_DESTROY && m.hwnd == visited_window;
  });
  EXPECT_GT(destroyed - messages.begin(), done - ids.begin()) << "destroyed by the chain's end: " << spy.Trace();
  EXPECT_EQ(Frame()->FindPaneByID(torvi::kTickDataPanes.first_id), nullptr);
}

}  // namespace
}  // namespace torvi_test
