// The facade and the host's callback interface: one facade object however many threads ask,
// the answers of its life-cycle operations, the callbacks a host must override, the binding
// of a host to the order sender and the exported entry points.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "mfc/resource_handle.h"
#include "module/order_ticket_module.h"
#include "order_ticket/adv_order_obj.h"
#include "order_ticket/order_ticket.h"
#include "order_ticket/order_ticket_exports.h"
#include "order_ticket/picker_exports.h"
#include "order_ticket_test_support.h"
#include "program_strings.h"
#include "shared_controls/sel_symbol.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace order_ticket_test {
namespace {

using AdvanceOrderModule::IAdvanceOrderReflector;
using AdvanceOrderModule::IOrderTicket;

// The smallest host: constructing one binds it to the order sender, and its end unbinds it if it
// is still the bound one. A test that needs a host must keep the object in scope.
class BoundReflector : public IAdvanceOrderReflector {
 public:
  BoundReflector() { init(); }
};

TEST(FacadeTest, ThreadsAskingAtOnceGetTheSameObject) {
  constexpr int kThreads = 8;
  std::vector<IOrderTicket*> seen(kThreads, nullptr);
  std::vector<std::thread> threads;
  // Each thread writes only to its own slot, and the slots are read after the joins, so the vector
  // needs no lock. The index is copied because it moves on while the threads start.
  for (int i = 0; i < kThreads; ++i) threads.emplace_back([&seen, i] { seen[i] = IOrderTicket::GetInstance(); });
  for (std::thread& thread : threads) thread.join();
  for (IOrderTicket* ticket : seen) EXPECT_EQ(IOrderTicket::GetInstance(), ticket);
}

TEST(FacadeTest, TheLifeCycleAnswersAndExitEmptiesThePaneList) {
  IOrderTicket* ticket = IOrderTicket::GetInstance();
  // The expected answers differ from call to call: Run and Exit answer 0, SaveState and
  // SetUserInfo answer 1.
  EXPECT_EQ(0, ticket->Run());
  EXPECT_EQ(1, ticket->SaveState());
  // A null entry is enough to make the list non-empty, and Exit has to clear it without a real
  // pane behind it.
  ticket->GetAdvDlgList().AddTail(static_cast<CDockablePane*>(nullptr));
  EXPECT_EQ(0, ticket->Exit());
  EXPECT_TRUE(ticket->GetAdvDlgList().IsEmpty());
  taguserInfo user;
  EXPECT_EQ(1, ticket->SetUserInfo(&user));
}

TEST(FacadeTest, ThePaneCallbacksAreTheHostsToOverride) {
  BoundReflector reflector;
  // Takes a callable and wants a std::runtime_error with exactly this text. A call that returns
  // normally reaches ADD_FAILURE, and an exception of another type is not caught here, so it fails
  // the test as well.
  const auto expect_not_implemented = [](auto call) {
    try {
      call();
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ("The method or operation is not implemented.", error.what());
    }
  };
  // Must still be null at the end: the base versions throw without handing back a pane.
  CRCPaneDialog* pane = nullptr;
  expect_not_implemented([&] { reflector.CreateAdvOrderPane(nullptr, &pane, korvane_common::FuturesOptionsType{}); });
  expect_not_implemented([&] { reflector.CreateQuickOrderPane(nullptr, &pane); });
  expect_not_implemented([&] { reflector.CreateMarketMakerOrderPane(nullptr, &pane); });
  EXPECT_EQ(nullptr, pane);
}

TEST(FacadeTest, AHostIsBoundUntilItGoesAndAnotherHostsEndLeavesItBound) {
  {
    BoundReflector first;
    EXPECT_EQ(&first, CAdvOrderObj::Instance().GetReflector());
    EXPECT_EQ(IOrderTicket::GetInstance(), first.GetAdvOrder());
    {
      // The newer host takes the binding over from the first one.
      BoundReflector second;
      EXPECT_EQ(&second, CAdvOrderObj::Instance().GetReflector());
      // Binds the first host again while the second still exists. When the second is destroyed it
      // is no longer the bound one, so it must leave the binding alone; clearing it regardless
      // would make the next check see null.
      IOrderTicket::GetInstance()->init(&first);
    }
    EXPECT_EQ(&first, CAdvOrderObj::Instance().GetReflector()) << "the second host was no longer bound";
  }
  // This time the bound host itself has gone, so the sender must have dropped its pointer, which
  // would otherwise dangle.
  EXPECT_EQ(nullptr, CAdvOrderObj::Instance().GetReflector()) << "a destroyed host is never called";
}

TEST(FacadeTest, LoadResStringFindsTheFrameworksTextsAndAnswersZeroWithout) {
  BoundReflector reflector;
  // Filled with # and no terminator, so the comparison below holds only if LoadResString writes
  // the terminator itself.
  std::vector<WCHAR> buffer(IAdvanceOrderReflector::kLoadResStringChars, u'#');
  ASSERT_NE(0, reflector.LoadResString(2083, buffer.data()));
  EXPECT_EQ(std::u16string(u"ORDER CONFIRMATION"), std::u16string(buffer.data()));
  EXPECT_EQ(0, reflector.LoadResString(0xFFF0, buffer.data())) << "no such text";
  // Text 2083 exists, as the first call showed, so this 0 is down to the null buffer.
  EXPECT_EQ(0, reflector.LoadResString(2083, nullptr));
}

TEST(FacadeTest, LoadResStringCutsALongerTextAtTheRoomOfTheHostsBuffer) {
  BoundReflector reflector;
  constexpr int kRoom = IAdvanceOrderReflector::kLoadResStringChars;
  const struct {
    UINT id;
    // Units expected before the terminator. The room includes the terminator, which leaves kRoom -
    // 1 for plain text, and fewer when the last place would hold only half of a surrogate pair.
    std::size_t kept;
  } kCases[] = {
      {kLongTextId, kRoom - 1}, {kLongTextWithPairId, kUnitsBeforePair},  // the pair that would be cut stays out whole
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    CString whole;
    ASSERT_TRUE(whole.LoadString(c.id));
    // Makes sure the text was loaded at its full length, since a shorter one would say nothing
    // about the cut.
    ASSERT_EQ(kLongTextUnits, whole.GetLength());
    // A unit past the room shows whether anything was written beyond it.
    std::vector<WCHAR> buffer(kRoom + 1, u'#');
    ASSERT_NE(0, reflector.LoadResString(c.id, buffer.data()));
    // The string built from the buffer ends at the first terminator, so this checks both the text
    // kept and the place where it stops.
    EXPECT_EQ(std::u16string(whole.GetString(), c.kept), std::u16string(buffer.data()));
    EXPECT_EQ(u'#', buffer[kRoom]) << "nothing past the room";
  }
}

// What the module's dialogs and boxes run under: its own resources first, and whatever the
// caller had back afterwards, also when an exception ends the scope.
TEST(FacadeTest, TheResourceSwitchGivesTheCallersHandleBackOnEveryPath) {
  ASSERT_NE(nullptr, order_ticket::ModuleHandle());
  const HINSTANCE before = AfxGetResourceHandle();
  // Only its address matters: it serves as a handle value different from the module's, which is
  // set and compared here but not used to load anything.
  static int callers_module;
  const auto callers = reinterpret_cast<HINSTANCE>(&callers_module);
  AfxSetResourceHandle(callers);
  {
    // Nested switches undo themselves one level at a time: when the inner one ends, the module's
    // handle is still in force, and only the end of this one brings the caller's back.
    order_ticket::ScopedOrderTicketResources outer;
    EXPECT_EQ(order_ticket::ModuleHandle(), AfxGetResourceHandle());
    { order_ticket::ScopedOrderTicketResources inner; }
    EXPECT_EQ(order_ticket::ModuleHandle(), AfxGetResourceHandle()) << "an inner switch gives the module back";
  }
  EXPECT_EQ(callers, AfxGetResourceHandle());
  // The exception leaves the scope by unwinding, so the handle can come back only through the
  // destructor of the switch.
  const auto throw_under_the_switch = [] {
    order_ticket::ScopedOrderTicketResources resources;
    throw std::runtime_error("passing through");
  };
  EXPECT_THROW(throw_under_the_switch(), std::runtime_error);
  EXPECT_EQ(callers, AfxGetResourceHandle()) << "after an exception";
  // The handle outlives this test, so the made-up one must be taken out before something else
  // loads resources through it.
  AfxSetResourceHandle(before);
}

TEST(FacadeTest, TheExportsAnswerWithoutAHost) {
  EXPECT_NE(nullptr, GetOrderOperator());
  EXPECT_EQ(GetOrderOperator(), GetOrderOperator());
  // An ASSERT because the next line reads through the pointer.
  ASSERT_NE(nullptr, GetAdvOrderPaneRT()) << "the advanced pane's class, registered by its library";
  EXPECT_STREQ("CADVOrderDlg", GetAdvOrderPaneRT()->m_lpszClassName);
  MSG message{};
  EXPECT_EQ(0, FilterDllMsg(&message));
  EXPECT_EQ(0, OrderConfirmDlg(nullptr, 0, 0));
  EXPECT_EQ(0, TriggerOrderConfirmDlg(nullptr, 0, 0));
}

// Types into the child edit `id` of the window as a person would: a click into it, then keys.
void ClickAndTypeInto(HWND window, int id, const std::u16string& text) {
  HWND edit = ::GetDlgItem(window, id);
  ASSERT_NE(nullptr, edit) << id;
  RECT rect{};
  ::GetClientRect(edit, &rect);
  // Client coordinates start at 0, so half of right and bottom is the middle of the edit. The
  // click comes first because typed keys go to the window that has the focus.
  win32::ClickForTesting(edit, POINT{rect.right / 2, rect.bottom / 2});
  win32::TypeTextForTesting(text);
}

TEST(FacadeTest, SelectSymbolHandsBackWhatTheSelectorEndsWithWithinItsRoom) {
  constexpr std::size_t kRoom = kSelectSymbolChars;
  const std::u16string long_symbol(300, u'S');
  // A character outside the basic plane across the last unit of the room.
  const std::u16string pair_at_the_edge = std::u16string(kRoom - 2, u'S') + u"\U0001F600" + u"TAIL";
  // For the pair, the S units fill places 0 to kRoom - 3, its first unit would take kRoom - 2 and
  // its second kRoom - 1, which the terminator needs. The whole pair is dropped and kRoom - 2
  // units remain.
  const struct {
    const char* name;
    std::function<void(HWND)> drive;
    int result;
    std::u16string written;  // what `out` holds afterwards; "#" for untouched
  } kCases[] = {
      {"a symbol typed and confirmed",
       [](HWND selector) {
         ClickAndTypeInto(selector, CSelSymbol::IDC_SYMBOL_EDIT, u"HSIF4");
         ClickButton(selector, CSelSymbol::IDC_OK);
       },
       1, u"HSIF4"},
      {"cancelled after typing",
       [](HWND selector) {
         ClickAndTypeInto(selector, CSelSymbol::IDC_SYMBOL_EDIT, u"HSIF4");
         ClickButton(selector, CSelSymbol::IDC_CANCEL);
       },
       0, u"#"},
      // The edit takes 50 characters from the keyboard; longer texts come only from another
      // program, so the test puts them in directly.
      {"a symbol longer than the room",
       [&](HWND selector) {
         ::SetDlgItemTextW(selector, CSelSymbol::IDC_SYMBOL_EDIT, long_symbol.c_str());
         ClickButton(selector, CSelSymbol::IDC_OK);
       },
       1, long_symbol.substr(0, kRoom - 1)},
      {"a pair of units cut by the room",
       [&](HWND selector) {
         ::SetDlgItemTextW(selector, CSelSymbol::IDC_SYMBOL_EDIT, pair_at_the_edge.c_str());
         ClickButton(selector, CSelSymbol::IDC_OK);
       },
       1, pair_at_the_edge.substr(0, kRoom - 2)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    int opened = 0;
    // SelectSymbol doesn't return until the selector closes, so the window is driven from this
    // callback. The responder and the counter are made anew for each case.
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      ++opened;
      EXPECT_NE(nullptr, ::GetDlgItem(request.window, CSelSymbol::IDC_TREE)) << "the symbol selector";
      c.drive(request.window);
      return win32::ModalReply::Drive();
    });
    // A unit past the room shows whether anything was written beyond it.
    std::vector<WCHAR> out(kRoom + 1, u'#');
    // Makes the untouched buffer read as the string #, which is what the cancelled case expects to
    // find.
    out[1] = u'\0';
    CPoint point(40, 40);
    EXPECT_EQ(c.result, SelectSymbol(nullptr, &point, out.data()));
    EXPECT_EQ(1, opened);
    EXPECT_EQ(c.written, std::u16string(out.data()));
    EXPECT_EQ(u'#', out[kRoom]) << "nothing past the room";
  }
  // If a window does open, this records a failure and cancels it, so the test ends instead of
  // waiting for input.
  win32::testing::ScopedModalResponder unexpected([](const win32::ModalRequest&) {
    ADD_FAILURE() << "a selector with nowhere to write its symbol";
    return win32::ModalReply::End(IDCANCEL);
  });
  EXPECT_EQ(0, SelectSymbol(nullptr, nullptr, nullptr));
}

TEST(FacadeTest, TheClientOrderCounterCountsUpAcrossThreads) {
  // This call uses up a number itself, so the threads must get first + 1 to first + 4000. With
  // first at 10 they get 11 to 4010, and the call at the end answers 4011. The check holds only
  // while nothing else draws numbers.
  const long first = NextClientOrderReference();
  constexpr int kThreads = 4;
  constexpr int kEach = 1000;
  std::vector<std::vector<long>> taken(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    // Each thread appends to its own list, so the counter is the one thing they compete for.
    threads.emplace_back([&taken, i] {
      for (int n = 0; n < kEach; ++n) taken[i].push_back(NextClientOrderReference());
    });
  }
  for (std::thread& thread : threads) thread.join();
  std::vector<long> all;
  for (const auto& some : taken) all.insert(all.end(), some.begin(), some.end());
  // The threads take numbers in turns, so their lists joined end to end are out of order. After
  // sorting, a number given twice or left out shows as a mismatch at its place.
  std::sort(all.begin(), all.end());
  ASSERT_EQ(static_cast<std::size_t>(kThreads * kEach), all.size());
  for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(first + 1 + static_cast<long>(i), all[i]) << "no number twice";
  EXPECT_EQ(first + kThreads * kEach + 1, NextClientOrderReference());
}

}  // namespace
}  // namespace order_ticket_test
