// The order pane registry, with test order panes that a test host makes in a test main
// frame: which pane an open fills or makes, what it is told, the list and the last pane,
// the MDI frame's answers (6351, 6354) and the frame's notices (3125 with 3137).
#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <string>
#include <vector>

#include "base/message_loop.h"
#include "common_api/comm_data.h"
#include "mfc/frame_wnd.h"
#include "mfc/mdi.h"
#include "order_ticket/adv_order_obj.h"
#include "order_ticket/adv_order_pane.h"
#include "order_ticket/order_pane_roles.h"
#include "order_ticket/order_ticket.h"
#include "order_ticket_test_support.h"
#include "testsupport/pump_for_testing.h"
#include "ui/panes/rc_pane_dialog.h"
#include "win32/code_page.h"
#include "win32/window.h"

namespace order_ticket_test {
namespace {

constexpr UINT kPaneNotify = 3125;
constexpr WPARAM kPaneOpened = 3137;
constexpr UINT kMarker = WM_USER + 77;

// Takes the length from the CString and converts to UTF-8, so the recorded steps can be compared
// with plain literals.
std::string RegistryNarrow(const CString& text) {
  return win32::WideToMultiByte(std::u16string_view(text.GetString(), static_cast<std::size_t>(text.GetLength())),
                                CP_UTF8);
}

// Six significant digits and no trailing zeros: 17250.0 becomes "17250" and 1.5 stays "1.5". A
// value such as 1234567 would come out as "1.23457e+06", so test prices should stay within six
// digits.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof(text), "%g", value);
  return text;
}

// A pane that leaves the registry when its window goes, as the order panes do.
template <class Base>
class RegisteredPane : public Base {
 public:
  // What the registry told this pane, in call order. Tests compare the whole list, so an extra
  // call or a changed order fails them too.
  std::vector<std::string> steps;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override {
    // The registry is told before the base class handles the message, while the pane is still a
    // complete object; it goes together with its window.
    if (message == WM_DESTROY) CAdvOrderObj::Instance().OnPaneDestroyed(this);
    return Base::WindowProc(message, wparam, lparam);
  }
};

// The registry is handed a runtime class and not a pane, and the host makes the object from that
// class, hence the dynamic creation. The fill interface sits beside the pane base, as the registry
// reaches the pane through both.
class TestAdvancedPane : public RegisteredPane<CRCPaneDialog>, public IAdvOrderPaneFill {
  DECLARE_DYNCREATE(TestAdvancedPane)

 public:
  void SetAccountSymbol(const CString& account, const CString& symbol) override {
    steps.push_back("account " + RegistryNarrow(account) + " " + RegistryNarrow(symbol));
  }
  void SetAccountSymbolPrice(const CString& account, const CString& symbol, double price) override {
    steps.push_back("fill " + RegistryNarrow(account) + " " + RegistryNarrow(symbol) + " " + Number(price));
  }
  void SetQuantity(int quantity) override { steps.push_back("quantity " + std::to_string(quantity)); }
  void SelectStopLimitKind(double stop_price) override { steps.push_back("stop limit " + Number(stop_price)); }
  void SelectMarketMakingKind(double bid, double ask) override {
    steps.push_back("market making " + Number(bid) + " " + Number(ask));
  }
  // A question from the registry and not an instruction, so it leaves no step. SetBindKey does
  // record one, which lets a test see that a reused pane is not given its key again.
  bool HasBindKey(const std::string& key) const override { return key_ == key; }
  void SetBindKey(const std::string& key) override {
    key_ = key;
    steps.push_back("key " + key);
  }
  // Recorded under the word "shown", which is how this call appears in the expected steps below.
  void ResetExternalSetFlags() override { steps.push_back("shown"); }
  void RefreshOptionValue() override { steps.push_back("refresh"); }

 private:
  std::string key_;
};
IMPLEMENT_DYNCREATE(TestAdvancedPane, CRCPaneDialog)

class TestQuickPane : public RegisteredPane<CRCPaneDialog>, public IQuickOrderPane {
  DECLARE_DYNCREATE(TestQuickPane)

 public:
  // A quick pane is given no account, quantity or kind, so whatever else an open carries cannot
  // show up in its steps.
  void UpdateBringData(const CString& symbol, double price) override {
    steps.push_back("bring " + RegistryNarrow(symbol) + " " + Number(price));
  }
};
IMPLEMENT_DYNCREATE(TestQuickPane, CRCPaneDialog)

// The main frame: counts the notices and, as an MDI frame, answers 6351 and 6354 from the
// panes a test gives it.
template <class Frame>
class TestMainFrame : public Frame {
 public:
  // Running totals. Notices() uses the markers to find out when the posted notices have all been
  // handled.
  int notices = 0;
  int markers = 0;
  std::vector<CDockablePane*> advanced_answer;
  std::vector<CDockablePane*> quick_answer;
  // While this is null, 6351 leaves the caller's pointer as it was, which is how the frame says it
  // knows no such pane.
  CDockablePane* last_answer = nullptr;
  std::vector<CRuntimeClass*> asked;

 protected:
  // In 6351 and 6354 the first parameter is the address of the caller's result: a single pane
  // pointer for 6351, a vector for 6354. The second is the pane class asked about. Both are
  // answered here and do not go on to the frame; the notices and markers are counted and passed
  // along.
  LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message == kPaneNotify && wparam == kPaneOpened) ++notices;
    if (message == kMarker) ++markers;
    if (message == 6351 || message == 6354) {
      auto* pane_class = reinterpret_cast<CRuntimeClass*>(lparam);
      asked.push_back(pane_class);
      if (message == 6351 && last_answer != nullptr) *reinterpret_cast<CDockablePane**>(wparam) = last_answer;
      if (message == 6354) {
        auto& out = *reinterpret_cast<std::vector<CDockablePane*>*>(wparam);
        // Any class other than the quick test pane gets the advanced answer. The panes are
        // appended, so a vector the caller has already begun to fill keeps its contents.
        const auto& answer = pane_class == RUNTIME_CLASS(TestQuickPane) ? quick_answer : advanced_answer;
        out.insert(out.end(), answer.begin(), answer.end());
      }
      return 0;
    }
    return Frame::WindowProc(message, wparam, lparam);
  }
};

// Makes the panes the registry asks for in the frame, and says what it was asked.
class PaneHost : public AdvanceOrderModule::IAdvanceOrderReflector {
 public:
  explicit PaneHost(CFrameWnd& frame) : frame_(frame) { init(); }

  void CreateAdvOrderPane(CRuntimeClass* pane_class, CRCPaneDialog** pane,
                          korvane_common::FuturesOptionsType kind) override {
    asked.push_back("advanced " + std::to_string(kind));
    *pane = Make(pane_class);
  }
  void CreateQuickOrderPane(CRuntimeClass* pane_class, CRCPaneDialog** pane) override {
    // Recorded by what was asked for, even when quick_answer_class makes the host produce
    // something else.
    asked.push_back("quick");
    *pane = Make(quick_answer_class != nullptr ? quick_answer_class : pane_class);
  }
  void CreateMarketMakerOrderPane(CRuntimeClass* pane_class, CRCPaneDialog** pane) override {
    asked.push_back("market maker");
    *pane = Make(pane_class);
  }

  std::vector<std::string> asked;
  std::vector<CRCPaneDialog*> made;
  // The class the host makes when asked for a quick pane (a host may answer another).
  CRuntimeClass* quick_answer_class = nullptr;

 private:
  // The class must derive from CRCPaneDialog, since the cast is not checked. Naming CDockablePane
  // in the call gets that class's own Create. Each pane takes the next id from 5000 upwards.
  CRCPaneDialog* Make(CRuntimeClass* pane_class) {
    auto* pane = static_cast<CRCPaneDialog*>(pane_class->CreateObject());
    if (!pane->CDockablePane::Create(u"Order", &frame_, CRect(0, 0, 240, 160), FALSE, next_id_++,
                                     WS_CHILD | WS_VISIBLE)) {
      // Without a window there will be no destruction to end the object, so it is deleted here.
      // The null goes back to the registry through the out parameter.
      delete pane;
      return nullptr;
    }
    // Plain pointers that own nothing. An entry is no longer valid once its pane's window has been
    // destroyed.
    made.push_back(pane);
    return pane;
  }

  CFrameWnd& frame_;
  UINT next_id_ = 5000;
};

// The fixture is written once for both kinds of frame, because the registry takes the last pane
// and the list from its own records under a plain frame and asks the frame under an MDI one.
template <class Frame>
class RegistryTest : public ::testing::Test {
 protected:
  RegistryTest() {
    // Held as a plain pointer because an MFC frame window deletes itself when its window is
    // destroyed; the destructor calls DestroyWindow and never delete. EXPECT is used since ASSERT
    // cannot return from a constructor.
    frame_ = new TestMainFrame<Frame>();
    EXPECT_TRUE(frame_->Create(nullptr, u"Main", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600)));
    CCommData* data = CCommData::GetInstance();
    previous_main_ = data->GetMainWnd();
    data->SetMainWnd(frame_);
    std::memcpy(previous_user_, data->GetUserLogin().AccountID, sizeof(previous_user_));
    // The account an open falls back on when it is given an empty one, so such an open shows up as
    // "fill trader01 ..." in the steps.
    std::strcpy(data->GetUserLogin().AccountID, "trader01");
    order_ticket::SetAdvOrderPaneClass(RUNTIME_CLASS(TestAdvancedPane));
    order_ticket::SetQuickOrderPaneClass(RUNTIME_CLASS(TestQuickPane));
    host_ = std::make_unique<PaneHost>(*frame_);
  }
  // The host goes first because it holds a reference to the frame. The main window is put back
  // before the frame is destroyed, so the shared data does not name a window that is gone.
  ~RegistryTest() override {
    host_.reset();
    order_ticket::SetAdvOrderPaneClass(previous_class_);
    order_ticket::SetQuickOrderPaneClass(previous_quick_class_);
    CCommData* data = CCommData::GetInstance();
    std::memcpy(data->GetUserLogin().AccountID, previous_user_, sizeof(previous_user_));
    data->SetMainWnd(previous_main_);
    frame_->DestroyWindow();
  }

  CAdvOrderObj& registry() { return CAdvOrderObj::Instance(); }
  // Returns a copy, so a test can keep it and compare it with the list after further calls. The
  // order is the registry's own, with the newest pane at the back.
  std::vector<CDockablePane*> Listed() {
    std::vector<CDockablePane*> panes;
    auto& list = registry().GetAdvDlgList();
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) panes.push_back(list.GetNext(pos));
    return panes;
  }
  // The notices posted so far: everything posted before a marker has arrived with it.
  int Notices() {
    // Posted messages are handled in order, so when the marker has come the earlier notices have
    // been counted. The result is a total since the frame was made; tests compare it with a value
    // taken before.
    const int markers = frame_->markers;
    frame_->PostMessage(kMarker, 0, 0);
    EXPECT_TRUE(testsupport::PumpUntil([&] { return frame_->markers > markers; }));
    return frame_->notices;
  }
  // Expects one of the two test pane classes. The second cast is not tested for null.
  static std::vector<std::string>& StepsOf(CDockablePane* pane) {
    if (auto* advanced = dynamic_cast<TestAdvancedPane*>(pane)) return advanced->steps;
    return dynamic_cast<TestQuickPane*>(pane)->steps;
  }
  // A quick pane opened through the registry.
  CDockablePane* OpenQuick() {
    // Takes the pane at the back of the list, so it needs a host that really makes a quick pane
    // for the request.
    registry().OpenQuickOrderPane();
    return Listed().back();
  }

  // The loop the frame's notices are pumped with.
  base::MessageLoopForUI loop_;
  TestMainFrame<Frame>* frame_ = nullptr;
  std::unique_ptr<PaneHost> host_;
  CWnd* previous_main_ = nullptr;
  char previous_user_[sizeof(logon_rsp::AccountID)] = {};
  // Member initialisers run before the constructor's body, so these hold the classes that were set
  // before the test panes took their place.
  CRuntimeClass* previous_class_ = order_ticket::GetAdvOrderPaneClass();
  CRuntimeClass* previous_quick_class_ = order_ticket::GetQuickOrderPaneClass();
};

using FloatingRegistryTest = RegistryTest<CFrameWnd>;
using MdiRegistryTest = RegistryTest<CMDIFrameWnd>;

using Open = std::function<int(CAdvOrderObj&)>;

TEST_F(FloatingRegistryTest, WithNoPaneOpenEveryOpenMakesOneListedAdvancedPaneAndTellsTheFrame) {
  struct Case {
    const char* name;
    Open open;
    std::vector<std::string> asked;
    std::vector<std::string> steps;
  };
  // A price of DBL_MAX means none and arrives as 0: the market-making case gives no bid and an ask
  // of 17260, and the pane is told "market making 0 17260". Some opens do not tell a new pane
  // "shown": the stop-limit and bound ones add it only when they fill a pane that already exists.
  const Case cases[] = {
      {"by kind", [](CAdvOrderObj& r) { return r.OpenAdvOrderPane(2); }, {"advanced 2"}, {}},
      {"account and symbol",
       [](CAdvOrderObj& r) { return r.OpenAdvOrderPane(CString(u"A1"), CString(u"HSIF4")); },
       {"advanced 0"},
       {"account A1 HSIF4"}},
      {"with a price",
       [](CAdvOrderObj& r) { return r.OpenAdvOrderPane(CString(u"A1"), CString(u"HSIF4"), 17250.0); },
       {"advanced 0"},
       {"fill A1 HSIF4 17250", "shown"}},
      {"no price is price 0",
       [](CAdvOrderObj& r) { return r.OpenAdvOrderPane(CString(), CString(u"HSIF4"), DBL_MAX); },
       {"advanced 0"},
       {"fill trader01 HSIF4 0", "shown"}},
      {"stop limit",
       [](CAdvOrderObj& r) { return r.OpenAdvOrderPane(CString(u"A1"), CString(u"HSIF4"), DBL_MAX, 17200.0, 4); },
       {"advanced 0"},
       {"fill A1 HSIF4 0", "quantity 4", "stop limit 17200"}},
      {"bound",
       [](CAdvOrderObj& r) { return r.OpenAdvOrderPaneBound(CString(), CString(u"HSIF4"), 1.5, "board-1"); },
       {"advanced 0"},
       {"fill trader01 HSIF4 1.5", "key board-1"}},
      {"market making",
       [](CAdvOrderObj& r) { return r.OpenMarketMakerEntry(CString(u"A1"), CString(u"HSIF4"), DBL_MAX, 17260.0); },
       {"advanced 0"},
       {"fill A1 HSIF4 0", "market making 0 17260", "shown"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new host gives the round an empty record of requests. The registry has to start the round
    // without panes as well, or the check for exactly one listed pane would fail.
    host_ = std::make_unique<PaneHost>(*frame_);
    const int notices = Notices();
    EXPECT_EQ(1, c.open(registry()));
    EXPECT_EQ(c.asked, host_->asked);
    const std::vector<CDockablePane*> listed = Listed();
    ASSERT_EQ(1u, listed.size());
    EXPECT_EQ(c.steps, StepsOf(listed[0]));
    EXPECT_EQ(listed[0], registry().GetLastDlg());
    EXPECT_EQ(notices + 1, Notices());
  }
}

TEST_F(FloatingRegistryTest, TheKindFormAlwaysMakesANewPaneAndTheMarketMakerFormComesFromItsOwnOperation) {
  registry().OpenAdvOrderPane(CString(u"A1"), CString(u"HSIF4"));
  registry().OpenAdvOrderPane(1);
  registry().OpenAdvOrderPane(1);
  registry().OpenMarketMakerPane();
  // The second open of kind 1 is a request of its own although the pane before it has the same
  // kind, so this form never looks for a pane to reuse.
  EXPECT_EQ(std::vector<std::string>({"advanced 0", "advanced 1", "advanced 1", "market maker"}), host_->asked);
  ASSERT_EQ(4u, Listed().size());
  EXPECT_EQ(Listed()[3], registry().GetLastDlg());
  EXPECT_EQ(Listed()[3], registry().GetLastPane()) << "outside MDI the list's newest";
}

TEST_F(FloatingRegistryTest, AccountAndSymbolReuseTheLastAdvancedPaneButNotAQuickOne) {
  registry().OpenAdvOrderPane(CString(u"A1"), CString(u"HSIF4"));
  CDockablePane* advanced = registry().GetLastDlg();
  registry().OpenAdvOrderPane(CString(), CString(u"HHIF4"));
  EXPECT_EQ(1u, Listed().size());
  // The reused pane is told "shown" after its second fill and not after the first, when it was
  // new. The empty account of the second open has become the signed-on user.
  EXPECT_EQ(std::vector<std::string>({"account A1 HSIF4", "account trader01 HHIF4", "shown"}), StepsOf(advanced));

  CDockablePane* quick = OpenQuick();
  EXPECT_EQ(quick, registry().GetLastDlg());
  // The advanced pane is still listed, but this form considers the last pane alone. That is a
  // quick one now, so a third pane is made.
  registry().OpenAdvOrderPane(CString(u"A2"), CString(u"MHIF4"));
  ASSERT_EQ(3u, Listed().size()) << "a new advanced pane after the quick one";
  EXPECT_EQ(std::vector<std::string>({"account A2 MHIF4"}), StepsOf(Listed()[2]));
  EXPECT_TRUE(StepsOf(quick).empty());
}

TEST_F(FloatingRegistryTest, TheNewestPaneIsFilledAndANewerQuickPaneTakesSymbolAndPriceOnly) {
  registry().OpenAdvOrderPane(0);
  CDockablePane* advanced = Listed()[0];
  CDockablePane* quick = OpenQuick();
  registry().OpenAdvOrderPane(CString(u"A1"), CString(u"HSIF4"), 17250.0);
  registry().OpenMarketMakerEntry(CString(u"A1"), CString(u"HSIF4"), 1.0, 2.0);
  // The market-making open gives a quick pane the price 0 and neither its bid of 1 nor its ask of
  // 2.
  EXPECT_EQ(std::vector<std::string>({"bring HSIF4 17250", "bring HSIF4 0"}), StepsOf(quick));
  EXPECT_TRUE(StepsOf(advanced).empty());

  // The stop-limit open skips quick panes for the newest advanced one, which it shows.
  registry().OpenAdvOrderPane(CString(u"A1"), CString(u"HSIF4"), 17250.0, 17200.0, 3);
  EXPECT_EQ(std::vector<std::string>({"fill A1 HSIF4 17250", "quantity 3", "stop limit 17200", "shown"}),
            StepsOf(advanced));
  EXPECT_EQ(2u, Listed().size());
}

TEST_F(FloatingRegistryTest, ABoundOpenMakesAPaneWithTheKeyAndTheNextOpenWithTheKeyReusesIt) {
  registry().OpenAdvOrderPane(0);
  registry().OpenAdvOrderPaneBound(CString(u"A1"), CString(u"HSIF4"), 17250.0, "board-1");
  ASSERT_EQ(2u, Listed().size());
  CDockablePane* bound = Listed()[1];
  // Puts a newer pane without the key after the bound one, so the next open can find the bound
  // pane by its key alone and not by being the newest.
  registry().OpenAdvOrderPane(0);
  registry().OpenAdvOrderPaneBound(CString(u"A2"), CString(u"HHIF4"), 5980.0, "board-1");
  registry().OpenAdvOrderPaneBound(CString(u"A2"), CString(u"HHIF4"), 5980.0, "board-2");
  // Two plain opens, one for board-1 and one for board-2 make four. The second open for board-1
  // adds none.
  EXPECT_EQ(4u, Listed().size()) << "only the other key made a pane";
  EXPECT_EQ(std::vector<std::string>({"fill A1 HSIF4 17250", "key board-1", "fill A2 HHIF4 5980", "shown"}),
            StepsOf(bound));
  EXPECT_TRUE(StepsOf(Listed()[0]).empty());
}

TEST_F(FloatingRegistryTest, RemovingPanesMovesTheLastPaneToTheNewestAndLeavesItNullWhenNoneIsLeft) {
  registry().OpenAdvOrderPane(0);
  registry().OpenAdvOrderPane(0);
  CDockablePane* first = Listed()[0];
  CDockablePane* second = Listed()[1];
  EXPECT_EQ(0, registry().RemovePane(nullptr));
  // A pane object that was never opened through the registry, to show that removal answers 0 for a
  // pane it does not list.
  TestAdvancedPane unlisted;
  EXPECT_EQ(0, registry().RemovePane(&unlisted));
  // Here the pane leaves through its window's destruction, which tells the registry. The first
  // pane is removed by a direct call further down while its window is still open, and that window
  // is destroyed afterwards, when the registry no longer lists it.
  second->DestroyWindow();
  EXPECT_EQ(std::vector<CDockablePane*>({first}), Listed());
  EXPECT_EQ(first, registry().GetLastDlg());
  EXPECT_EQ(1, registry().RemovePane(first));
  EXPECT_EQ(nullptr, registry().GetLastDlg());
  EXPECT_EQ(nullptr, registry().GetLastPane());
  EXPECT_EQ(0, registry().RemovePane(first));
  first->DestroyWindow();
}

TEST_F(FloatingRegistryTest, ALastPaneOutsideTheListIsNeverUsedEvenAfterItsWindowWentUntold) {
  // A host that answers the quick pane's request with an advanced pane: it becomes the last
  // pane without joining the list.
  host_->quick_answer_class = RUNTIME_CLASS(TestAdvancedPane);
  registry().OpenQuickOrderPane();
  ASSERT_EQ(1u, host_->made.size());
  EXPECT_TRUE(Listed().empty());
  // A last pane that is not in the list is reported as null, so a caller is never given a pointer
  // the registry cannot follow.
  EXPECT_EQ(nullptr, registry().GetLastDlg());
  // Its window goes (and the object with it); the registry only hears of its listed panes.
  host_->made[0]->DestroyWindow();
  registry().OpenAdvOrderPane(CString(u"A1"), CString(u"HSIF4"));
  ASSERT_EQ(1u, Listed().size()) << "a new pane, not the gone one";
  EXPECT_EQ(std::vector<std::string>({"quick", "advanced 0"}), host_->asked);
  EXPECT_EQ(std::vector<std::string>({"account A1 HSIF4"}), StepsOf(Listed()[0]));
}

TEST_F(FloatingRegistryTest, ANewPaneForTheHostJoinsTheListOnceWithoutANoticeOrBecomingTheLastPane) {
  registry().OpenAdvOrderPane(0);
  CDockablePane* last = registry().GetLastDlg();
  const int notices = Notices();
  // The new pane goes to the end of the list while the last pane stays the earlier one. After this
  // call the newest pane and the last pane are therefore different.
  CDockablePane* made = registry().CreateNewAdvOrderPane();
  ASSERT_NE(nullptr, made);
  EXPECT_EQ(std::vector<CDockablePane*>({last, made}), Listed());
  EXPECT_EQ(last, registry().GetLastDlg());
  EXPECT_EQ(notices, Notices());
}

TEST_F(FloatingRegistryTest, AQuickPaneJoinsTheListOnlyWhenTheHostMadeOneAndNoneIsAskedWithoutItsClass) {
  CDockablePane* quick = OpenQuick();
  EXPECT_TRUE(dynamic_cast<TestQuickPane*>(quick) != nullptr);
  EXPECT_EQ(quick, registry().GetLastDlg());
  // With no class set the host is not asked, yet the open still returns 1 and sends its notice.
  // The last pane becomes null even though the earlier quick pane remains in the list.
  order_ticket::SetQuickOrderPaneClass(nullptr);
  const int notices = Notices();
  EXPECT_EQ(1, registry().OpenQuickOrderPane());
  EXPECT_EQ(std::vector<std::string>({"quick"}), host_->asked);
  EXPECT_EQ(1u, Listed().size());
  EXPECT_EQ(nullptr, registry().GetLastDlg());
  EXPECT_EQ(notices + 1, Notices());
}

TEST_F(FloatingRegistryTest, TheOptionValueIsZeroBeforeAnyContractSizeAndOutsideMdiTheListStays) {
  EXPECT_EQ(0, registry().ComputeOptionValue(6.4, 3));
  registry().RequestContractSize(CString(u"NOSUCH"));
  // Asking for a symbol that is not known leaves the size unset, so the value stays 0.
  EXPECT_EQ(0, registry().ComputeOptionValue(6.4, 3));
  registry().OpenAdvOrderPane(0);
  const std::vector<CDockablePane*> before = Listed();
  // Under a plain frame the registry keeps its list and sends the frame no question, which the
  // empty record below confirms.
  registry().RebuildPaneList();
  EXPECT_EQ(before, Listed());
  EXPECT_TRUE(frame_->asked.empty());
}

TEST_F(MdiRegistryTest, TheLastPaneAndTheListComeFromTheFrameByClass) {
  registry().OpenAdvOrderPane(0);
  registry().OpenAdvOrderPane(0);
  CDockablePane* a1 = Listed()[0];
  CDockablePane* a2 = Listed()[1];
  CDockablePane* quick = OpenQuick();

  // The registry has three panes of its own at this point and still answers null: in an MDI frame
  // the answer is the frame's alone. This call and the next account for the two questions checked
  // below.
  EXPECT_EQ(nullptr, registry().GetLastPane()) << "the frame knows none";
  frame_->last_answer = a1;
  EXPECT_EQ(a1, registry().GetLastPane());
  EXPECT_EQ(std::vector<CRuntimeClass*>(2, RUNTIME_CLASS(TestAdvancedPane)), frame_->asked);

  // Both answers empty: the list is emptied and the last pane kept.
  frame_->asked.clear();
  registry().RebuildPaneList();
  EXPECT_EQ(std::vector<CRuntimeClass*>({RUNTIME_CLASS(TestAdvancedPane), RUNTIME_CLASS(TestQuickPane)}),
            frame_->asked);
  EXPECT_TRUE(Listed().empty());

  // The advanced panes are given in the opposite order to the one they were opened in, so the
  // result shows that the list follows the frame's order, with the quick panes after the advanced
  // ones.
  frame_->advanced_answer = {a2, a1};
  frame_->quick_answer = {quick};
  registry().RebuildPaneList();
  EXPECT_EQ(std::vector<CDockablePane*>({a2, a1, quick}), Listed());
  EXPECT_EQ(quick, registry().GetLastDlg());
  frame_->quick_answer.clear();
  registry().RebuildPaneList();
  EXPECT_EQ(a1, registry().GetLastDlg()) << "the last pane added";
}

// Against the broker: the contract size of a cached option makes the last advanced pane
// recompute its option value; a future is not asked for.
class ContractSizeTest : public SignedOnTest {
 protected:
  void SetUp() override {
    SignOn();
    frame_ = new CFrameWnd();
    ASSERT_TRUE(frame_->Create(nullptr, u"Main", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600)));
    order_ticket::SetAdvOrderPaneClass(RUNTIME_CLASS(TestAdvancedPane));
    host_ = std::make_unique<PaneHost>(*frame_);
  }
  void TearDown() override {
    host_.reset();
    order_ticket::SetAdvOrderPaneClass(previous_class_);
    // SetUp may have stopped before the frame was made. The frame deletes itself along with its
    // window, so it is not deleted here.
    if (frame_ != nullptr) frame_->DestroyWindow();
  }

  CFrameWnd* frame_ = nullptr;
  std::unique_ptr<PaneHost> host_;
  CRuntimeClass* previous_class_ = order_ticket::GetAdvOrderPaneClass();
};

TEST_F(ContractSizeTest, AnOptionsContractSizeRefreshesTheLastAdvancedPane) {
  CAdvOrderObj& registry = CAdvOrderObj::Instance();
  registry.OpenAdvOrderPane(CString(u"A1"), CString(u"TCH300C4"));
  auto* pane = dynamic_cast<TestAdvancedPane*>(registry.GetLastDlg());
  ASSERT_NE(nullptr, pane);
  // The future is asked for first. The single query counted below must then be the option's, so
  // the request for the future sent nothing.
  registry.RequestContractSize(CString(u"HSIF4"));
  registry.RequestContractSize(CString(u"TCH300C4"));
  // The answer comes back through the message loop and ends in a refresh of the pane. Reading the
  // last step needs no check for an empty list, as the open above has already recorded one.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return pane->steps.back() == "refresh"; }));
  EXPECT_EQ(1, Sent("SYMBOL_CLASS_QUERY"));
  const std::string sent = LastSent("SYMBOL_CLASS_QUERY");
  for (const char* part : {"Symbol=\"TCH300C4\"", "Exchange=\"HKF\"", "SymbolClass=\"TCH\"", "Action=\"1\""}) {
    EXPECT_NE(std::string::npos, sent.find(part)) << part << " in " << sent;
  }
  // The size from the broker times the price times the quantity: 100 * 6.4 * 3 = 1920.
  EXPECT_DOUBLE_EQ(100 * 6.4 * 3, registry.ComputeOptionValue(6.4, 3));
  // A new request forgets the old size until its answer.
  registry.RequestContractSize(CString(u"HSIF4"));
  // No query is sent for a future, so no answer follows to replace the forgotten size, and the
  // value stays 0.
  EXPECT_EQ(0, registry.ComputeOptionValue(6.4, 3));
}

}  // namespace
}  // namespace order_ticket_test
