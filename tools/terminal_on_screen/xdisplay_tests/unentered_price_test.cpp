// The advanced order pane on a real X server, signed on as trader02 against the test broker:
// the person types HSIF4 into the symbol box and presses Enter. The pane takes the symbol and
// shows 0 in Price, a price the person never gave; BUY refuses it with the pane's WARNING box
// and puts the keyboard back in Price. The price then typed goes to the broker, which queues
// the order. In English and in simplified Chinese, on a desktop with a window manager.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/account_document.h"
#include "account/accountdoc_pane.h"
#include "account/unfilled/list_panel_up_view.h"
#include "kit_testing/window_manager_for_testing.h"
#include "order_ticket/adv_order_pane.h"
#include "order_ticket/order_ticket.h"
#include "person_at_the_terminal.h"
#include "testsupport/first_session_controls.h"
#include "ui/widgets/trv_message_box.h"

namespace torvi_xdisplay_test {
namespace {

using namespace testsupport::first_session;

constexpr int kUnenteredSymbolEdit = 2035;
constexpr UINT kPriceNotEnteredText = 2333;
constexpr int kUnenteredBoxOk = 9025;
// Under the seed's close of 17250, so the order waits in the queue.
constexpr int kUnenteredPrice = 17000;

class UnenteredPriceTest : public PersonAtTheTerminalTest, public ::testing::WithParamInterface<int> {
 public:
  // Whether the person answers the boxes on the screen (or the fixture answers them); how
  // many modal windows opened before. On the person's thread.
  std::size_t AnswerBoxesOnTheScreen(bool person) {
    return Read<std::size_t>([&] {
      person_at_screen_ = person;
      return dialogs_.size();
    });
  }

 protected:
  UnenteredPriceTest() : PersonAtTheTerminalTest(User::kSecondTrader, GetParam(), "unentered_price_") {}

  // --- What the person reads, on the UI thread.
  static IAdvOrderPane* Ticket() {
    return dynamic_cast<IAdvOrderPane*>(AdvanceOrderModule::IOrderTicket::GetInstance()->GetLastDlg());
  }
  CListPanelUpView* Unfilled() {
    auto* pane = DYNAMIC_DOWNCAST(CAccountdocPane, Frame()->GetClientAccountPane());
    CAccountDocument* document = pane != nullptr ? pane->GetAccountDocument() : nullptr;
    return document != nullptr ? dynamic_cast<CListPanelUpView*>(document->GetUnFillView()) : nullptr;
  }
  // The unfilled rows as "price qty".
  std::vector<std::string> UnfilledRows() {
    std::vector<std::string> rows;
    CGridListCtrlEx& grid = Unfilled()->GetGrid();
    for (int row = 0; row < grid.GetItemCount(); ++row) {
      rows.push_back(Narrow(grid.GetItemText(row, CListPanelUpView::kPriceColumn)) + " " +
                     Narrow(grid.GetItemText(row, CListPanelUpView::kQtyColumn)));
    }
    return rows;
  }

  // --- What the person does, on their own thread.
  void ClickControl(HWND dialog, int id) {
    ClickAt(Centre(Read<HWND>([&] { return ::GetDlgItem(dialog, id); })));
  }

  // The person's desktop frames and activates the windows, as the box takes the keyboard.
  kit_testing::WindowManagerForTesting desktop_;
};

TEST_P(UnenteredPriceTest, ATypedSymbolsZeroPriceIsRefusedUntilThePersonTypesOne) {
  ASSERT_TRUE(desktop_.running()) << desktop_.error();
  RunSession([&] {
    HWND pane = Read<HWND>([] { return Ticket() != nullptr ? Ticket()->GetPaneWindow().GetSafeHwnd() : HWND{}; });
    ASSERT_NE(pane, nullptr) << "the first start's advanced order pane";
    const HWND price = Read<HWND>([&] { return ::GetDlgItem(pane, IAdvOrderPane::kPriceEdit); });
    TypeInto(pane, kUnenteredSymbolEdit, kFuture);
    screen().PressKey("Return");
    ASSERT_TRUE(WaitFor([] {
      return Ticket() != nullptr && Ticket()->GetSymbolText() == CString(u"HSIF4") && Ticket()->GetTickSize() > 0;
    })) << "the pane took the symbol";
    ASSERT_TRUE(WaitFor([&] { return ::GetFocus() == price; })) << "Enter moved on to the price";
    EXPECT_EQ("0", Read<std::string>([&] {
                CString text;
                CWnd::FromHandle(price)->GetWindowText(text);
                return Narrow(text);
              }))
        << "the symbol gives no price";
    EXPECT_TRUE(Read<bool>([&] { return ::IsDlgButtonChecked(pane, kConfirmCheck) != BST_CHECKED; }))
        << "a fresh profile's preference sends without asking";

    SavePicture(Root(Read<CWnd*>([] { return &Ticket()->GetPaneWindow(); })), "symbol_entered");

    // The person answers the boxes on the screen until the session ends.
    const std::size_t seen = AnswerBoxesOnTheScreen(true);
    const std::unique_ptr<UnenteredPriceTest, void (*)(UnenteredPriceTest*)> answered_again(
        this, [](UnenteredPriceTest* test) { test->AnswerBoxesOnTheScreen(false); });
    ClickControl(pane, kBuyButton);
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] {
      if (dialogs_.size() <= seen) return false;
      box = dialogs_[seen];
      return ::IsWindowVisible(box) != FALSE;
    })) << "BUY showed no box";
    ASSERT_TRUE(Mapped(box)) << "the box is not on the screen";
    const std::string refusal = Read<std::string>([] { return Narrow(LanguageText(kPriceNotEnteredText)); });
    ASSERT_FALSE(refusal.empty());
    EXPECT_EQ(refusal, Read<std::string>([&] {
                return DYNAMIC_DOWNCAST(CTrvMessageBox, CWnd::FromHandlePermanent(box)) != nullptr
                           ? Narrow(CString(boxes_.back().c_str()))
                           : std::string("(not the pane's box)");
              }))
        << "the box says why";
    SavePicture(box, "refusal");
    ClickControl(box, kUnenteredBoxOk);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(box) || !::IsWindowVisible(box); })) << "OK closed the box";
    EXPECT_TRUE(WaitFor([&] { return ::GetFocus() == price; })) << "the keyboard is back in Price";
    EXPECT_TRUE(Read<std::vector<std::string>>([&] { return UnfilledRows(); }).empty()) << "nothing went";

    TypeInto(pane, IAdvOrderPane::kPriceEdit, std::to_string(kUnenteredPrice), Grouped(kUnenteredPrice));
    ClickControl(pane, kBuyButton);
    const std::string queued = Grouped(kUnenteredPrice) + " 1";
    std::vector<std::string> rows;
    EXPECT_TRUE(WaitFor([&] {
      rows = UnfilledRows();
      return rows.size() == 1 && rows.front() == queued;
    })) << "the unfilled list holds "
        << rows.size() << " rows";
    EXPECT_EQ(Read<std::size_t>([&] { return dialogs_.size(); }), seen + 1) << "a box after the typed price";
  });
}

INSTANTIATE_TEST_SUITE_P(Languages, UnenteredPriceTest, ::testing::Values(0, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return LanguageName(info.param); });

}  // namespace
}  // namespace torvi_xdisplay_test
