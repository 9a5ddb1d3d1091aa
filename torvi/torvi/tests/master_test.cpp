// The host services against the user's rights, with a host of the order module and the
// quote board's menu hook recording what reaches them: right 1 gates every order service,
// the menus get rights 1 and 2 as the user has them, and the rights are asked anew at
// every call.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "common_api/comm_data.h"
#include "order_ticket/order_ticket.h"
#include "testsupport/rights_for_testing.h"
#include "torvi/master.h"
#include "torvi/module_hooks.h"
#include "win32/message_box.h"
#include "win32/modal_responder.h"

namespace torvi_test {
namespace {

using testsupport::GrantRights;

// The order module's host: the kinds of the advanced panes it is asked for (it makes none).
class KindRecordingHost : public AdvanceOrderModule::IAdvanceOrderReflector {
 public:
  KindRecordingHost() { init(); }
  void CreateAdvOrderPane(CRuntimeClass*, CRCPaneDialog** pane, korvane_common::FuturesOptionsType kind) override {
    kinds.push_back(kind);
    *pane = nullptr;
  }
  void CreateMarketMakerOrderPane(CRuntimeClass*, CRCPaneDialog** pane) override {
    ++market_makers;
    *pane = nullptr;
  }
  std::vector<int> kinds;
  int market_makers = 0;
};

TEST(MasterTest, WithoutRightOneNoOrderServiceReachesTheOrderModule) {
  KindRecordingHost host;
  CMaster master;
  int boxes = 0;
  win32::testing::ScopedModalResponder responder([&boxes](const win32::ModalRequest&) {
    ++boxes;
    return win32::ModalReply::End(IDOK);
  });
  for (const bool allowed : {false, true}) {
    SCOPED_TRACE(allowed ? "with right 1" : "without right 1");
    GrantRights(allowed ? std::initializer_list<int>{1} : std::initializer_list<int>{2, 3});
    host.kinds.clear();
    host.market_makers = 0;
    boxes = 0;
    const int expected = allowed ? 1 : 0;
    EXPECT_EQ(expected, master.CreateAdvOrderDlg(7, true));
    EXPECT_EQ(expected, master.CreateAdvOrderDlg(u"A1", u"HSIF4"));
    EXPECT_EQ(expected, master.CreateAdvOrderDlg(u"A1", u"HSIF4", 17250, 1));
    EXPECT_EQ(expected, master.CreateAdvOrderDlg(u"A1", u"HSIF4", 17250, 1, 17200, 2));
    EXPECT_EQ(expected, master.CreateAdvOrderDlg_ForMM(u"A1", u"HSIF4", 17249, 17251));
    EXPECT_EQ(expected, master.CreateAdvOrderDlg_Binding(u"A1", u"HSIF4", 17250, "board"));
    EXPECT_EQ(expected, master.CreateMarketMakerOrderDlg(3, false));
    // Slot 5 asks for kind 0 whatever the caller meant; every other open makes kind 0 too.
    EXPECT_EQ(allowed ? std::vector<int>(6, 0) : std::vector<int>(), host.kinds);
    EXPECT_EQ(expected, host.market_makers);
    // No price: the order module's own box shows only when the order could go.
    master.EnterOrder(u"A1", u"HSIF4", 0, DBL_MAX, 1, 1, 0, 0, CString());
    master.ClosePosition(u"A1", u"HSIF4", u"HKF", DBL_MAX, 1, 1, 0, 0);
    EXPECT_EQ(allowed ? 2 : 0, boxes);
    master.QuickOrder(u"A1", u"HSIF4", 1);
    EXPECT_EQ(allowed ? 2 : 0, boxes) << "the quick order opens nothing";
  }
}

TEST(MasterTest, TheMenusGetRightsOneAndTwoAsTheUserHasThemAndRightSixCountsOnlyWithThree) {
  std::vector<std::string> shown;
  TorviModuleHooks hooks;
  hooks.show_quote_board_context_menu = [&shown](int display, int group_view, CWnd*, int x, int y, int count,
                                                 int right1, int right2) {
    shown.push_back("board " + std::to_string(display) + std::to_string(group_view) + " " + std::to_string(x) + "," +
                    std::to_string(y) + " " + std::to_string(count) + " rights " + std::to_string(right1) +
                    std::to_string(right2));
    return 1;
  };
  hooks.show_option_price_context_menu = [&shown](int e, int a, int b, int c, int d, int right1, int right2) {
    shown.push_back("options " + std::to_string(e) + std::to_string(a) + std::to_string(b) + std::to_string(c) +
                    std::to_string(d) + " rights " + std::to_string(right1) + std::to_string(right2));
    return 1;
  };
  ScopedModuleHooksForTesting scoped(hooks);
  CMaster master;

  GrantRights({2, 6});
  EXPECT_EQ(1, master.ShowQuoteBoardContextMenu(nullptr, 10, 20, 3, 1, 0));
  EXPECT_EQ(1, master.ShowOptionpriceContextMenu(1, 2, 3, 4, 5));
  EXPECT_EQ(0, master.HasRights3And6()) << "right 6 without right 3";
  GrantRights({1, 3, 6, 5, 17});
  EXPECT_EQ(1, master.ShowQuoteBoardContextMenu(nullptr, 10, 20, 3, 1, 0));
  EXPECT_EQ(1, master.HasRights3And6());
  EXPECT_EQ(1, master.HasRight5());
  EXPECT_EQ(1, master.HasRight17());
  GrantRights({3});
  EXPECT_EQ(0, master.HasRights3And6());
  EXPECT_EQ(0, master.HasRight5());
  EXPECT_EQ(
      std::vector<std::string>({"board 10 10,20 3 rights 01", "options 51234 rights 01", "board 10 10,20 3 rights 10"}),
      shown);
}

}  // namespace
}  // namespace torvi_test
