// The today-order tab over the account document: its trigger and market-maker rows, the
// market checks, the kept splitter place, the action bar's state by the lists' selection,
// the hot keys and the All actions. The trigger, market-maker and filled rows are a
// stand-in list that records what the bar asks of it.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "account/event_information_dlg.h"
#include "account/today_orders/today_order_view.h"
#include "account/unfilled/list_panel_up_view.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "document_fixture.h"
#include "mfc/settings_store.h"
#include "mfc/win_app.h"
#include "shared_controls/embed_frame_wnd.h"
#include "shared_controls/order_event_records.h"
#include "testsupport/temp_folder_for_testing.h"
#include "win32/hook.h"
#include "win32/modal_responder.h"
#include "win32/registry.h"
#include "win32/thread.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {

// A list of the trigger, market-maker or filled row: what the bar asked, and the actions
// its selection allows.
class RowListStandIn : public CView, public ITodayOrderList {
  // Run-time creation lets the tab make this list itself from the class given to
  // RegisterTodayOrderList; tests then reach the object through StandIn.
  DECLARE_DYNCREATE(RowListStandIn)

 public:
  // Each flag is joined with the caller's value and never cleared, so an action already allowed
  // stays allowed.
  void GetSelectionActions(int& cancel, int& amend, int& inactivate, int& release, int& ack) override {
    cancel = cancel || allows[0];
    amend = amend || allows[1];
    inactivate = inactivate || allows[2];
    release = release || allows[3];
    ack = ack || allows[4];
  }
  // The action methods change no order; they note their name in call order, so a test can check
  // both what was asked and in which sequence.
  void CancelSelection() override { asked.push_back("cancel"); }
  void AmendSelection() override { asked.push_back("amend"); }
  void ReleaseSelection() override { asked.push_back("release"); }
  void InactivateSelection() override { asked.push_back("inactivate"); }
  void AckSelection() override { asked.push_back("ack"); }
  void ClearSelection() override { asked.push_back("clear"); }
  // The two rules look at the status alone: 4 can be inactivated and 3 can be released.
  bool IsInactivatable(const COrderItem& item) override { return item.GetRecord().Status == 4; }
  bool IsReleasable(const COrderItem& item) override { return item.GetRecord().Status == 3; }

  // The order is cancel, amend, inactivate, release, ack. Bar() lists Release before Inactive, so
  // the two vectors do not line up.
  std::vector<int> allows = {0, 0, 0, 0, 0};
  std::vector<std::string> asked;

 protected:
  // CView leaves OnDraw pure virtual, so the class could not be created without this body.
  void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(RowListStandIn, CView)

namespace {

using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

class App : public CWinApp {};

class TodayOrderTabTest : public DocumentTest {
 protected:
  TodayOrderTabTest() {
    win32::SetRegistryFileForTesting(folder_.path() + "/registry");
    app_.m_pszAppName = u"TodayOrderTests";
    app_.SetRegistryKey(u"AccountTests");
    for (TodayOrderRow row : {TodayOrderRow::kTrigger, TodayOrderRow::kMarketMaker, TodayOrderRow::kFilled}) {
      // The classes are registered before OpenTab, because the tab creates its lists from them.
      RegisterTodayOrderList(row, RUNTIME_CLASS(RowListStandIn));
    }
    // The real tab and lists take the stand-ins' places.
    for (CView* stand_in :
         std::vector<CView*>{host_.today, host_.trigger, host_.working, host_.filled, host_.market_maker}) {
      stand_in->DestroyWindow();
    }
    host_.today = nullptr;
    // These views went with their windows; cleared pointers keep the host from using them.
    host_.trigger = host_.working = host_.filled = host_.market_maker = nullptr;
    UseLanguage(0);
    OpenTab();
  }
  ~TodayOrderTabTest() override {
    for (TodayOrderRow row : {TodayOrderRow::kTrigger, TodayOrderRow::kMarketMaker, TodayOrderRow::kFilled}) {
      RegisterTodayOrderList(row, nullptr);
    }
  }

  void OpenTab() {
    // As a frame does: the view takes its place, then has its first update.
    tab_ = host_.Add(new CTodayOrderView);
    host_.frame().MoveWindow(0, 0, 1000, 620);
    host_.frame().ShowWindow(SW_SHOW);
    tab_->MoveWindow(0, 0, 980, 580);
    tab_->ShowWindow(SW_SHOW);
    DocumentHost::Pump();
    tab_->OnInitialUpdate();
    DocumentHost::Pump();
  }
  // Does nothing when the tab is already closed, so a destructor can call it after a test did. The
  // view goes with its window, so the pointer is cleared at once.
  void CloseTab() {
    if (tab_ == nullptr) return;
    tab_->DestroyWindow();
    tab_ = nullptr;
    DocumentHost::Pump();
  }
  CSHBtnSplitter& splitter() { return *tab_->GetSplitter(); }
  // Gives the row's present height; a closed row has height 0.
  int Height(TodayOrderRow row) {
    int current = 0;
    int minimum = 0;
    splitter().GetRowInfo(static_cast<int>(row), current, minimum);
    return current;
  }
  // Gives null for the unfilled row, whose list is the real one.
  RowListStandIn* StandIn(TodayOrderRow row) { return dynamic_cast<RowListStandIn*>(tab_->GetList(row)); }
  bool Enabled(UINT id) { return tab_->GetDlgItem(id)->IsWindowEnabled() != FALSE; }
  // The states come in the order Cancel, Amend, Release, Inactive, Ack, Cancel All, Release All,
  // Inactive All. The expected vectors must follow it.
  std::vector<bool> Bar() {
    std::vector<bool> bar;
    for (UINT id : {CTodayOrderView::kCancelButton, CTodayOrderView::kAmendButton, CTodayOrderView::kReleaseButton,
                    CTodayOrderView::kInactiveButton, CTodayOrderView::kAckButton, CTodayOrderView::kCancelAllButton,
                    CTodayOrderView::kReleaseAllButton, CTodayOrderView::kInactiveAllButton}) {
      bar.push_back(Enabled(id));
    }
    return bar;
  }
  // The active pane decides which list the bar and the hot keys work on.
  void Activate(TodayOrderRow row) {
    splitter().SetActivePane(static_cast<int>(row), 0);
    DocumentHost::Pump();
  }
  // Sends the notice a list gives when its selection changes. In these tests 1 is the unfilled
  // list, 2 the filled and 3 the trigger list; 0 means no row, unless detail is 1, which marks a
  // right-click.
  void Notice(WPARAM list, LPARAM detail = 0) {
    tab_->SendMessage(CTodayOrderView::kSelectionNotice, list, detail);
    DocumentHost::Pump();
  }

  testsupport::TempFolderForTesting folder_;
  App app_;
  CTodayOrderView* tab_ = nullptr;
};

TEST_F(TodayOrderTabTest, TheTriggerRowOpensAtItsHeightWithTheFirstOrderAndClosesWithTheLast) {
  EXPECT_EQ(0, Height(TodayOrderRow::kTrigger));
  EXPECT_EQ(0, Height(TodayOrderRow::kMarketMaker));
  EXPECT_GT(Height(TodayOrderRow::kUnfilled), 0);
  Record trigger = OrderRecord("T1", 20);
  trigger.TriggerOrder = 1;
  // The same shared row is added here and moved below, so the document works on one object
  // throughout.
  const OrderRow row = Row(trigger);
  ASSERT_EQ(1, document().AppendTriggerOrder2Vec(row));
  DocumentHost::Pump();
  EXPECT_TRUE(splitter().IsFirstRowShown());
  // The row opens at the fixed sub-pane height, and the market-maker row stays closed, as each
  // opens for its own orders.
  EXPECT_EQ(CTodayOrderView::kSubPaneHeight, Height(TodayOrderRow::kTrigger));
  EXPECT_EQ(0, Height(TodayOrderRow::kMarketMaker));

  document().MoveTriggerOrder2Filled2Vec(row);
  DocumentHost::Pump();
  EXPECT_FALSE(splitter().IsFirstRowShown());
  EXPECT_EQ(0, Height(TodayOrderRow::kTrigger));
}

TEST_F(TodayOrderTabTest, ATriggerOrderCreatedHereJoinsTheTriggerRowAsTheDocumentsOwnRow) {
  Record created = OrderRecord("T2", 20);
  created.TriggerOrder = 1;
  // The document gets a pointer to a local record and must make its own row from it.
  ASSERT_EQ(1, document().AddCreateTrigger(&created));
  DocumentHost::Pump();
  ASSERT_EQ(1u, document().GetTriggerList().size());
  const OrderRow& row = document().GetTriggerList().front();
  EXPECT_STREQ("T2", row->GetRecord().OrderNo);
  EXPECT_TRUE(splitter().IsFirstRowShown());
  // Held by the document's map and its trigger list, as one row, not copied.
  EXPECT_GE(row.use_count(), 2);
  document().MoveTriggerOrder2Filled2Vec(row);
  DocumentHost::Pump();
  EXPECT_TRUE(document().GetTriggerList().empty());
}

TEST_F(TodayOrderTabTest, AMarketTheAccountLacksHidesItsCheckAndShowsNoneOfItsOrders) {
  TradeMarkets(1);
  tab_->SendMessage(CTodayOrderView::kLayout, 0, 0);
  // The flags start as the opposite of what is expected, so a call that left one of them unwritten
  // would fail.
  bool futures = false;
  bool stock_options = true;
  bool global = true;
  tab_->GetPanelFlags(futures, stock_options, global);
  EXPECT_TRUE(futures);
  EXPECT_FALSE(stock_options);
  EXPECT_FALSE(global);
  EXPECT_TRUE(tab_->GetDlgItem(CTodayOrderView::kFuturesCheck)->IsWindowVisible());
  EXPECT_FALSE(tab_->GetDlgItem(CTodayOrderView::kStockOptionsCheck)->IsWindowVisible());
  EXPECT_FALSE(tab_->GetDlgItem(CTodayOrderView::kGlobalFuturesCheck)->IsWindowVisible());
  // The result 0 says that the order was not added, as the account does not trade its market.
  EXPECT_EQ(0, document().AppendUnFilled2Vec(Row(OrderRecord("G1", 4, kGlobalFuture, "NHK"))));

  // Unchecking the futures box, as a person does, re-files the orders.
  LoadLists({OrderRecord("F1", 4)});
  DocumentHost::Pump();
  ASSERT_EQ(1u, document().GetUnFilledList().size());
  CWnd* box = tab_->GetDlgItem(CTodayOrderView::kFuturesCheck);
  CRect place;
  box->GetClientRect(&place);
  // A real click is needed, because a bare BN_CLICKED message would not change the check itself.
  // It lands 5 pixels from the left, at mid-height, where the box is drawn.
  win32::ClickForTesting(box->GetSafeHwnd(), CPoint(5, place.CenterPoint().y));
  DocumentHost::Pump();
  tab_->GetPanelFlags(futures, stock_options, global);
  EXPECT_FALSE(futures);
  // The order loaded before the click is taken out again: the filter applies to orders already
  // listed, not just to new ones.
  EXPECT_TRUE(document().GetUnFilledList().empty());
}

TEST_F(TodayOrderTabTest, ALayoutBeforeTheAccountsDetailsArriveTurnsNoMarketOff) {
  // Empty details mean not known yet. If the layout read them as no markets, orders arriving now
  // would be refused.
  document().SetAccountDetailForTesting({});
  tab_->SendMessage(CTodayOrderView::kLayout, 0, 0);
  bool futures = false;
  bool stock_options = false;
  bool global = false;
  tab_->GetPanelFlags(futures, stock_options, global);
  EXPECT_TRUE(futures && stock_options && global);
  EXPECT_EQ(1, document().AppendUnFilled2Vec(Row(OrderRecord("F1", 4))));

  // The layout after the details turns off the markets the account does not trade.
  TradeMarkets(2);
  tab_->SendMessage(CTodayOrderView::kLayout, 0, 0);
  tab_->GetPanelFlags(futures, stock_options, global);
  EXPECT_FALSE(futures);
  EXPECT_TRUE(stock_options);
  EXPECT_FALSE(global);
  EXPECT_EQ(0, document().AppendUnFilled2Vec(Row(OrderRecord("F2", 4))));
}

TEST_F(TodayOrderTabTest, TheSplitterPlaceIsKeptAcrossARestart) {
  splitter().SetRowInfo(static_cast<int>(TodayOrderRow::kUnfilled), 180, 0);
  splitter().RecalcLayout();
  // The height is read back after the layout and not taken as 180, since the splitter may have
  // given the row another one.
  const int height = Height(TodayOrderRow::kUnfilled);
  // The last row is folded before closing, so both the fold and the height it had when open must
  // survive.
  splitter().ToggleLastRow();
  CloseTab();
  OpenTab();
  EXPECT_TRUE(splitter().IsLastRowFolded());
  // Unfolding after the restart must give back the earlier height, not one worked out from the
  // folded state.
  splitter().ToggleLastRow();
  EXPECT_EQ(height, Height(TodayOrderRow::kUnfilled));

  CloseTab();
  // The second restart starts from the unfolded state, which shows that a saved fold is replaced
  // and does not stick.
  OpenTab();
  EXPECT_FALSE(splitter().IsLastRowFolded());
  EXPECT_EQ(height, Height(TodayOrderRow::kUnfilled));
}

TEST_F(TodayOrderTabTest, TheBarFollowsTheSelectionOfTheActiveList) {
  Record others = OrderRecord("X1", 3);
  others.OthersOrder = 1;
  LoadLists({OrderRecord("Q1", 4), OrderRecord("R1", 6), others});
  DocumentHost::Pump();
  CListPanelUpView* unfilled = tab_->GetUnfilledList();
  ASSERT_NE(nullptr, unfilled);
  // The filled list claims every action, yet the bar should offer just Ack: the tab narrows what a
  // list allows. The trigger list allows cancel, release and ack, and there it is Ack that the tab
  // drops.
  StandIn(TodayOrderRow::kFilled)->allows = {1, 1, 1, 1, 1};
  StandIn(TodayOrderRow::kTrigger)->allows = {1, 0, 0, 1, 1};

  const struct {
    const char* what;
    TodayOrderRow active;
    WPARAM list;
    LPARAM detail;
    std::vector<bool> bar;  // Cancel, Amend, Release, Inactive, Ack, the three All
  } cases[] = {
      {"Queue order selected", TodayOrderRow::kUnfilled, 1, 0, {true, true, false, true, false, true, true, true}},
      {"filled list: only Ack", TodayOrderRow::kFilled, 2, 0, {false, false, false, false, true, false, false, false}},
      {"a list that is not active",
       TodayOrderRow::kFilled,
       1,
       0,
       {false, false, false, false, true, false, false, false}},
      {"trigger list: no Ack, the All",
       TodayOrderRow::kTrigger,
       3,
       0,
       {true, false, true, false, false, true, true, true}},
      {"a right-click's notice", TodayOrderRow::kTrigger, 0, 1, {true, false, true, false, false, true, true, true}},
      {"no row", TodayOrderRow::kUnfilled, 0, 0, {false, false, false, false, false, false, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.active == TodayOrderRow::kUnfilled && c.list == 1) unfilled->GetGrid().SetGridItemSelection({0});
    Activate(c.active);
    // In the third case the notice comes from the unfilled list while the filled one is active, so
    // the bar must stay as the filled list had it.
    Notice(c.list, c.detail);
    EXPECT_EQ(c.bar, Bar());
  }
  // Ack was enabled in some of the cases above, but enabled does not mean visible.
  EXPECT_FALSE(tab_->GetDlgItem(CTodayOrderView::kAckButton)->IsWindowVisible()) << "Ack stays hidden";
}

TEST_F(TodayOrderTabTest, HotKeysActOnTheActiveListAndAreAlwaysConsumed) {
  CConfigData* config = CConfigData::GetInstance();
  // The preferences' hot keys: empty texts read as the default keys.
  config->SetCancellOrderEdit(u"");
  config->SetInactiveOrderEdit(u"");
  config->SetAmendOrderEdit(u"");
  // The texts are saved and loaded again, so that the key codes read below come from the stored
  // preferences.
  config->SavePreferenceInfo();
  config->LoadPreferenceInfo();
  const WORD cancel = config->GetCancellVirtualKeyCode();
  const WORD inactive = config->GetInactiveVirtualKeyCode();
  const WORD amend = config->GetAmendVirtualKeyCode();
  ASSERT_NE(0, cancel);
  // The message is handed straight to PreTranslateMessage, whose result tells whether the tab
  // consumed the key and kept it from its controls.
  auto press = [this](WORD key) {
    MSG message{};
    message.hwnd = tab_->GetSafeHwnd();
    message.message = WM_KEYDOWN;
    message.wParam = key;
    return tab_->PreTranslateMessage(&message);
  };
  // No pane has been activated yet, so there is nothing to cancel, but the key must not pass on.
  EXPECT_TRUE(press(cancel)) << "consumed with no list active";
  Activate(TodayOrderRow::kTrigger);
  EXPECT_TRUE(press(inactive));
  EXPECT_TRUE(press(amend));
  EXPECT_TRUE(press(cancel));
  // Three keys were pressed and all were consumed, but only cancel reached the list.
  EXPECT_EQ(std::vector<std::string>{"cancel"}, StandIn(TodayOrderRow::kTrigger)->asked)
      << "inactive and amend do nothing on the trigger list";
  Activate(TodayOrderRow::kMarketMaker);
  EXPECT_TRUE(press(inactive));
  EXPECT_TRUE(press(amend));
  // The same two keys do reach the market-maker list, in the order pressed.
  EXPECT_EQ((std::vector<std::string>{"inactivate", "amend"}), StandIn(TodayOrderRow::kMarketMaker)->asked);
}

TEST_F(TodayOrderTabTest, InactiveAllAsksOnceAndTakesOnlyWhatItCanInactivate) {
  // The second argument is the status. I1 already has status 3, the one this action leads to,
  // while N1 with 1 and Q1 with 4 can still go there.
  LoadLists({OrderRecord("I1", 3), OrderRecord("N1", 1), OrderRecord("Q1", 4)});
  DocumentHost::Pump();
  // A selection in the unfilled list enables the All buttons.
  tab_->GetUnfilledList()->GetGrid().SetGridItemSelection({0});
  // Both activation and notice are needed: the bar follows the active list, and a click on a
  // disabled button would do nothing.
  Activate(TodayOrderRow::kUnfilled);
  Notice(1);
  ASSERT_TRUE(Enabled(CTodayOrderView::kInactiveAllButton));
  // One reply is prepared, for the one question that covers all the orders.
  ScopedModalResponder responder(win32::testing::RespondInTurn({ModalReply::End(IDOK)}));
  win32::ClickForTesting(tab_->GetDlgItem(CTodayOrderView::kInactiveAllButton)->GetSafeHwnd(), CPoint(5, 5));
  DocumentHost::Pump();
  // Two requests go out, 1 to 3 for N1 and 4 to 3 for Q1, and none for I1.
  EXPECT_EQ(0, Sent({"<CLIENT_ORDER_REQUESTAMEND ", "OrderNo=\"I1\""}));
  EXPECT_EQ(1, Sent({"<CLIENT_ORDER_REQUESTAMEND ", "OrderNo=\"N1\"", "FromStatus=\"1\"", "ToStatus=\"3\""}));
  EXPECT_EQ(1, Sent({"<CLIENT_ORDER_REQUESTAMEND ", "OrderNo=\"Q1\"", "FromStatus=\"4\"", "ToStatus=\"3\""}));
}

TEST_F(TodayOrderTabTest, CancelAllWithoutUnfilledOrdersAsksNothing) {
  Record trigger = OrderRecord("T1", 20);
  trigger.TriggerOrder = 1;
  ASSERT_EQ(1, document().AppendTriggerOrder2Vec(Row(trigger)));
  // T2 differs from T1 in its number and its status 7 alone, and that status keeps it out of
  // Cancel All.
  Record deleted = OrderRecord("T2", 7);
  deleted.TriggerOrder = 1;
  ASSERT_EQ(1, document().AppendTriggerOrder2Vec(Row(deleted)));
  // Any question would be recorded and answered with Cancel. An empty record therefore shows that
  // none was asked, and T1 is cancelled without one.
  ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(IDCANCEL); });
  // The command is sent directly because no selection was made here, so the button itself need not
  // be enabled.
  tab_->SendMessage(WM_COMMAND, MAKEWPARAM(CTodayOrderView::kCancelAllButton, BN_CLICKED),
                    reinterpret_cast<LPARAM>(tab_->GetDlgItem(CTodayOrderView::kCancelAllButton)->GetSafeHwnd()));
  DocumentHost::Pump();
  EXPECT_TRUE(responder.requests().empty());
  EXPECT_EQ(1, Sent({"OrderNo=\"T1\""}));
  EXPECT_EQ(0, Sent({"OrderNo=\"T2\""}));
}

TEST_F(TodayOrderTabTest, PngInEnglishAndTraditionalChinese) {
  Record sell = OrderRecord("S1", 3);
  sell.BuySell = 2;
  LoadLists({OrderRecord("Q1", 4), sell, OrderRecord("R1", 6)});
  DocumentHost::Pump();
  for (int language : {0, 1}) {
    UseLanguage(language);
    tab_->SetLang(language);
    // The unfilled list takes the language by its own call, besides the tab's.
    tab_->GetUnfilledList()->SetLang(language);
    DocumentHost::Pump();
    const std::string path = testing::TempDir() + (language == 0 ? "today_orders_en.png" : "today_orders_zh_TW.png");
    ASSERT_TRUE(win32::RenderWindowToPngForTesting(tab_->GetSafeHwnd(), path));
    std::printf("Today orders: %s\n", path.c_str());
  }
  // The loop ends in language 1, so the button now has its traditional Chinese text.
  EXPECT_EQ(CString(u"全部取消"), [this] {
    CString text;
    tab_->GetDlgItem(CTodayOrderView::kCancelAllButton)->GetWindowText(text);
    return text;
  }());
  // Other tests expect English, so the language is put back.
  UseLanguage(0);
}

// Order events -------------------------------------------------------------------------------

// Counts, and frees, the order events still queued for the watched tab as its window goes.
HWND g_watched_tab = nullptr;
// A hook procedure is a plain function and cannot capture a test's variables, so the window to
// watch and the place for the count are passed through globals. CloseTabWatching sets them.
int* g_events_left = nullptr;
// The hook runs before the window gets the message. WM_NCDESTROY is the last one a window
// receives, so what is still queued then was not withdrawn by the tab in the earlier steps of its
// closing.
LRESULT CALLBACK CountEventsLeft(int code, WPARAM wparam, LPARAM lparam) {
  const auto* call = reinterpret_cast<const CWPSTRUCT*>(lparam);
  // A negative code must be passed on without being handled.
  if (code >= 0 && call->hwnd == g_watched_tab && call->message == WM_NCDESTROY) {
    constexpr UINT kFirst = CTodayOrderView::kFilledEventMessage;
    *g_events_left = 0;
    MSG message;
    // The five event messages are consecutive, from kFirst to kFirst + 4. The window filter leaves
    // other windows' messages in the queue.
    while (::PeekMessageW(&message, call->hwnd, kFirst, kFirst + 4, PM_REMOVE)) {
      ++*g_events_left;
      // A posted event carries a heap record in its lParam, and a removed message reaches nobody
      // who would free it. Fills and trigger events are the two kinds the test leaves queued.
      if (message.message == kFirst) delete reinterpret_cast<FilledInfo*>(message.lParam);
      if (message.message == kFirst + 1) delete reinterpret_cast<TriggerInfo*>(message.lParam);
    }
  }
  return ::CallNextHookEx(nullptr, code, wparam, lparam);
}

// Adds a visible main frame, known to CCommData, for the tab to flash and to test for being
// minimised. Each event is a heap record posted to the tab, which shows it in one pop-up per kind.
class TodayOrderEventsTest : public TodayOrderTabTest {
 protected:
  TodayOrderEventsTest() {
    main_->Create(nullptr, u"Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200));
    CCommData::GetInstance()->SetMainWnd(main_);
  }
  ~TodayOrderEventsTest() override {
    // A test may end while the pop-ups are still there; whatever it left goes with the test.
    for (HWND popup : popups_) {
      if (::IsWindow(popup)) ::DestroyWindow(popup);
    }
    // The tab closes while the main frame still exists. The frame is then withdrawn from CCommData
    // before it is destroyed, so that no dangling pointer stays there.
    CloseTab();
    CCommData::GetInstance()->SetMainWnd(nullptr);
    main_->DestroyWindow();
  }
  template <class Record>
  void Post(UINT message, Record* record) {
    tab_->PostMessage(message, 0, reinterpret_cast<LPARAM>(record));
    DocumentHost::Pump();
    for (int kind = 0; kind < CTodayOrderView::kEventKinds; ++kind) {
      if (CEventInformationDlg* popup = Popup(static_cast<CTodayOrderView::EventKind>(kind))) {
        // Handles are kept, not pointers, as they can still be tested after the pop-up is gone;
        // the set holds a pop-up once however often it is seen.
        popups_.insert(popup->GetSafeHwnd());
      }
    }
  }
  // The result is meant for posting, which hands it over.
  FilledInfo* Fill(const char16_t* order_no) {
    auto* info = new FilledInfo;
    info->order_no = order_no;
    info->account = u"A1";
    info->symbol = u"FUTA4";
    info->quantity = u"1";
    return info;
  }
  static bool Topmost(CWnd* window) { return (window->GetExStyle() & WS_EX_TOPMOST) != 0; }
  CEventInformationDlg* Popup(CTodayOrderView::EventKind kind) { return tab_->GetEventPopup(kind); }
  void CloseTabWatching(HWND tab, int* left) {
    g_watched_tab = tab;
    g_events_left = left;
    // The hook is limited to this thread and set just around the closing, so no other window's end
    // is counted.
    HHOOK hook = ::SetWindowsHookExW(WH_CALLWNDPROC, &CountEventsLeft, nullptr, ::GetCurrentThreadId());
    CloseTab();
    ::UnhookWindowsHookEx(hook);
    g_watched_tab = nullptr;
  }

  // A frame frees itself when its window goes.
  CFrameWnd* main_ = new CFrameWnd;
  std::set<HWND> popups_;
  // The kinds follow from this message: + 1 is a trigger, + 2 a rejection, + 3 an error and + 4 a
  // market-maker event.
  static constexpr UINT kFilled = CTodayOrderView::kFilledEventMessage;
};

TEST_F(TodayOrderEventsTest, AnEventWithoutARecordQueuesNothing) {
  Post(kFilled + 3, static_cast<ErrorInfo*>(nullptr));
  EXPECT_EQ(nullptr, Popup(CTodayOrderView::kErrorEvent)) << "an error without a record makes no pop-up";
  // A fill without a record does make its pop-up, unlike an error, but the pop-up stays empty and
  // hidden.
  Post(kFilled, static_cast<FilledInfo*>(nullptr));
  ASSERT_NE(nullptr, Popup(CTodayOrderView::kFilledEvent));
  EXPECT_EQ(0, Popup(CTodayOrderView::kFilledEvent)->GetQueuedCount());
  EXPECT_FALSE(Popup(CTodayOrderView::kFilledEvent)->IsWindowVisible());
}

TEST_F(TodayOrderEventsTest, FillsQueueInOnePopupThatComesToTheFrontAndFlashesTheFrame) {
  // The count so far is the base, since the frame may have flashed before.
  const int flashes = win32::FlashCountForTesting(main_->GetSafeHwnd());
  Post(kFilled, Fill(u"F1"));
  Post(kFilled, Fill(u"F2"));
  Post(kFilled, Fill(u"F3"));
  CEventInformationDlg* popup = Popup(CTodayOrderView::kFilledEvent);
  ASSERT_NE(nullptr, popup);
  EXPECT_EQ(3, popup->GetQueuedCount()) << "the first shown, two more";
  EXPECT_TRUE(popup->IsWindowVisible());
  EXPECT_TRUE(Topmost(popup));
  // Each of the three fills flashes the frame, also when the pop-up is already showing.
  EXPECT_EQ(flashes + 3, win32::FlashCountForTesting(main_->GetSafeHwnd()));
  EXPECT_EQ(nullptr, Popup(CTodayOrderView::kTriggerEvent));
}

TEST_F(TodayOrderEventsTest, AFillWhileTheFrameIsMinimisedWaitsBehindUnflashed) {
  // The frame is minimised before the fill is posted, because its state when the event is handled
  // decides how the pop-up comes.
  main_->ShowWindow(SW_MINIMIZE);
  DocumentHost::Pump();
  ASSERT_TRUE(main_->IsIconic());
  const int flashes = win32::FlashCountForTesting(main_->GetSafeHwnd());
  Post(kFilled, Fill(u"F1"));
  CEventInformationDlg* popup = Popup(CTodayOrderView::kFilledEvent);
  ASSERT_NE(nullptr, popup);
  EXPECT_EQ(1, popup->GetQueuedCount());
  EXPECT_TRUE(popup->IsWindowVisible());
  // The pop-up is shown, but not above all other windows, and the frame does not flash.
  EXPECT_FALSE(Topmost(popup));
  EXPECT_EQ(flashes, win32::FlashCountForTesting(main_->GetSafeHwnd()));
}

TEST_F(TodayOrderEventsTest, FillsForTheCommunicationWindowAreQueuedButNotShown) {
  // Post pumps until the fill is handled, so the setting is needed just around it. The
  // configuration is shared by the whole program, so it is reset before a check can end the test.
  CConfigData::GetInstance()->SetFillCom(1);
  Post(kFilled, Fill(u"F1"));
  CConfigData::GetInstance()->SetFillCom(0);
  ASSERT_NE(nullptr, Popup(CTodayOrderView::kFilledEvent));
  // The fill is not lost: it waits in the pop-up, which is not shown.
  EXPECT_EQ(1, Popup(CTodayOrderView::kFilledEvent)->GetQueuedCount());
  EXPECT_FALSE(Popup(CTodayOrderView::kFilledEvent)->IsWindowVisible());
}

TEST_F(TodayOrderEventsTest, TheTabTakesItsPopupsAndTheEventsStillQueuedWithIt) {
  Post(kFilled, Fill(u"F1"));
  Post(kFilled + 2, new RejectedInfo);
  // The handle is taken now, because the pop-up can no longer be asked for once the tab is gone.
  const HWND filled = Popup(CTodayOrderView::kFilledEvent)->GetSafeHwnd();
  // A pop-up the person's desktop closed is no longer the tab's.
  ::DestroyWindow(Popup(CTodayOrderView::kRejectedEvent)->GetSafeHwnd());
  EXPECT_EQ(nullptr, Popup(CTodayOrderView::kRejectedEvent));
  // Records posted but not yet taken when the tab goes are freed with it, not left queued.
  tab_->PostMessage(kFilled, 0, reinterpret_cast<LPARAM>(Fill(u"F2")));
  // These two are posted without pumping, unlike in Post, so they are still in the queue when the
  // tab closes.
  tab_->PostMessage(kFilled + 1, 0, reinterpret_cast<LPARAM>(new TriggerInfo));
  const HWND tab = tab_->GetSafeHwnd();
  // Starting from -1 tells a hook that never ran, which leaves -1, from one that ran and found
  // nothing, which gives 0.
  int left = -1;
  CloseTabWatching(tab, &left);
  EXPECT_FALSE(::IsWindow(filled)) << "the pop-ups go with the tab";
  EXPECT_EQ(0, left) << "events still queued when the tab's window went";
}

TEST_F(TodayOrderEventsTest, PopupPlacesAreKeptAsTheirKindsShareThem) {
  Post(kFilled, Fill(u"F1"));
  Post(kFilled + 1, new TriggerInfo);
  Post(kFilled + 3, new ErrorInfo);
  Post(kFilled + 4, new MarketMakerInfo);
  const CRect filled_place(40, 50, 340, 250);
  const CRect trigger_place(400, 60, 700, 260);
  // The two pop-ups get different places, so a mix-up between the saved ones would show below.
  Popup(CTodayOrderView::kFilledEvent)->MoveWindow(&filled_place);
  Popup(CTodayOrderView::kTriggerEvent)->MoveWindow(&trigger_place);
  CRect error_place;
  Popup(CTodayOrderView::kErrorEvent)->GetWindowRect(&error_place);
  // Closing the tab is what keeps the places; nothing else here saves them.
  CloseTab();

  OpenTab();
  Post(kFilled + 1, new TriggerInfo);
  CRect place;
  Popup(CTodayOrderView::kTriggerEvent)->GetWindowRect(&place);
  // The new pop-up of the new tab opens where the old one stood.
  EXPECT_EQ(trigger_place, place);
  // A rejection made while the trigger pop-up exists moves that one and keeps its own.
  Popup(CTodayOrderView::kTriggerEvent)->MoveWindow(CRect(0, 0, 300, 200));
  // The trigger pop-up was moved to the corner just before, so finding it at 400, 60 again shows
  // that the rejection put it back to the saved place.
  Post(kFilled + 2, new RejectedInfo);
  Popup(CTodayOrderView::kTriggerEvent)->GetWindowRect(&place);
  EXPECT_EQ(trigger_place, place);
  Popup(CTodayOrderView::kRejectedEvent)->GetWindowRect(&place);
  EXPECT_NE(trigger_place, place);
  Post(kFilled, Fill(u"F2"));
  Popup(CTodayOrderView::kFilledEvent)->GetWindowRect(&place);
  // The fill's own place survived the trigger and rejection pop-ups made before it.
  EXPECT_EQ(filled_place, place);

  // The error and market-maker pop-ups have no saved place.
  CSettingsStore store(FALSE, TRUE);
  ASSERT_TRUE(store.Open(AFXGetRegPath(u"Workspace") + u"EventInformation"));
  CRect saved;
  // Both kinds had a pop-up open when the first tab closed, so a missing value means that their
  // places were not written.
  EXPECT_FALSE(store.Read(u"ErrorEventRect", saved));
  EXPECT_FALSE(store.Read(u"MarketMakerEventRect", saved));
}

}  // namespace
}  // namespace account_testing
