// The advanced order pane's keys: the standard mode's arming, the configured hot keys (with
// Alt too), Esc, Enter's walk, Tab from SELL, Space, '`', '*' in the symbol, the arrows,
// Delete and Backspace, and the minus keys of an "HKF" price.
#include <gtest/gtest.h>

#include <cstring>

#include "adv_order_pane_ids.h"
#include "config_store/config_data.h"
#include "order_ticket_test_support.h"
#include "pane_test_support.h"
#include "testsupport/pump_for_testing.h"
#include "win32/input.h"
#include "win32/ui_test_hooks.h"

namespace pane_test {
namespace {

using namespace adv_order_ids;

constexpr UINT kPlusKey = 107;
constexpr UINT kMinusKey = 189;
constexpr UINT kF5 = 116;
constexpr UINT kStarKey = 106;
constexpr UINT kBackQuoteKey = 192;

template <std::size_t N>
void Put(WCHAR (&field)[N], const char16_t* text) {
  std::memset(field, 0, sizeof(field));
  for (std::size_t at = 0; at + 1 < N && text[at] != 0; ++at) field[at] = text[at];
}

// A key held down for the scope.
class HeldKey {
 public:
  explicit HeldKey(UINT key) : key_(key) {
    win32::KeyDownForTesting(key_);
    win32::PumpUntilIdleForTesting();
  }
  ~HeldKey() {
    win32::KeyUpForTesting(key_);
    win32::PumpUntilIdleForTesting();
  }

 private:
  UINT key_;
};

class KeysTest : public PaneTest {
 protected:
  void TearDown() override {
    CConfigData::GetInstance()->SetEnableStrandard(0);
    SetHotKeys(u"", u"");
    PaneTest::TearDown();
  }
  static void SetHotKeys(const char16_t* buy, const char16_t* sell) { SetHotKeysForTesting(buy, sell); }
  // A pane with an HKF future and a price, ready to send.
  void MakeTicket(const char16_t* symbol = u"HSIF4") {
    ASSERT_TRUE(MakePane());
    Type(kSymbolEdit, symbol);
    pane_->GetDlgItem(kPriceEdit)->SetWindowText(u"25000");
    win32::PumpUntilIdleForTesting();
  }
  void Focus(UINT id) {
    pane_->GetDlgItem(id)->SetFocus();
    win32::PumpUntilIdleForTesting();
  }
  UINT FocusedId() const {
    HWND focus = ::GetFocus();
    while (focus != nullptr && ::GetParent(focus) != pane_->GetSafeHwnd()) focus = ::GetParent(focus);
    return focus == nullptr ? 0 : static_cast<UINT>(::GetDlgCtrlID(focus));
  }
};

TEST_F(KeysTest, InStandardModePlusArmsBuyAndEnterOnBuySendsIt) {
  CConfigData::GetInstance()->SetEnableStrandard(1);
  MakeTicket();
  Focus(kBuyButton);
  EXPECT_TRUE(Key(kPlusKey));
  EXPECT_TRUE(Visible(kBuyButton));
  EXPECT_FALSE(Visible(kSellButton));
  EXPECT_TRUE(Visible(kCancelBuyLabel));
  EXPECT_FALSE(Visible(kCancelSellLabel));
  EXPECT_TRUE(Key(VK_RETURN));
  ASSERT_EQ(1u, pane_->sent.size());
  EXPECT_TRUE(pane_->sent[0].buy);
  EXPECT_EQ(1, pane_->sent[0].order.BuySell);
  EXPECT_FALSE(Visible(kSellButton));

  EXPECT_TRUE(Key(VK_ESCAPE)) << "Esc is always consumed";
  EXPECT_FALSE(Visible(kSellButton)) << "the normal kind keeps its arming";

  Focus(kQtyEdit);
  EXPECT_TRUE(Key(kMinusKey));
  EXPECT_TRUE(Visible(kSellButton));
  EXPECT_FALSE(Visible(kBuyButton));
  EXPECT_TRUE(Visible(kCancelSellLabel));
}

TEST_F(KeysTest, EscCancelsTheArmingOfTheKindsWithADirection) {
  MakeTicket();
  SelectKind(3);
  EXPECT_FALSE(Visible(kSellButton));
  EXPECT_TRUE(Key(VK_ESCAPE));
  EXPECT_TRUE(Visible(kSellButton));
  EXPECT_FALSE(Visible(kCancelBuyLabel));
  EXPECT_EQ(CADVOrderDlg::kNoDirection, pane_->GetDirection());
}

TEST_F(KeysTest, AConfiguredHotKeySendsFromAnyControlOnlyWithItsModifiers) {
  SetHotKeys(u"116,0", u"117,2");
  MakeTicket();
  Focus(kSymbolEdit);
  win32::KeyDownForTesting(VK_CONTROL);
  win32::PumpUntilIdleForTesting();
  EXPECT_FALSE(Key(kF5)) << "Ctrl+F5 is not the buy key";
  win32::KeyUpForTesting(VK_CONTROL);
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(pane_->sent.empty());

  Focus(kQtyEdit);
  EXPECT_TRUE(Key(kF5));
  ASSERT_EQ(1u, pane_->sent.size());
  EXPECT_TRUE(pane_->sent[0].buy);
  EXPECT_EQ(kBuyButton, FocusedId()) << "the key focuses its button";

  EXPECT_FALSE(Key(117)) << "F6 alone: the sell key wants Ctrl";
  win32::KeyDownForTesting(VK_CONTROL);
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(Key(117));
  win32::KeyUpForTesting(VK_CONTROL);
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(2u, pane_->sent.size());
  EXPECT_FALSE(pane_->sent[1].buy);
  EXPECT_EQ(2, pane_->sent[1].order.BuySell);
}

TEST_F(KeysTest, LettersTypedIntoTheSymbolStayThereWhateverTheHotKeys) {
  // Typed as a person does: each key through the application's pump and the pane's rules.
  struct Case {
    const char16_t* buy;
    const char16_t* sell;
  } const cases[] = {{u"", u""},           {u"37,0", u"39,0"}, {u"37,8", u"39,8"},
                     {u"116,0", u"117,2"}, {u"70,0", u"83,0"}, {u"72,1", u"52,0"}};
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "hot keys case " << index++);
    SetHotKeys(c.buy, c.sell);
    MakeTicket(u"HHIF4");
    order_ticket_test::TypeInto(pane_->GetSafeHwnd(), kSymbolEdit, u"HSIF4");
    testsupport::PumpWithPreTranslateForTesting();
    EXPECT_EQ(CString(u"HSIF4"), Text(kSymbolEdit));
    EXPECT_EQ(kSymbolEdit, FocusedId());
    EXPECT_TRUE(pane_->sent.empty());
    pane_->DestroyWindow();
    pane_ = nullptr;
  }
}

TEST_F(KeysTest, ALetterHotKeySendsOutsideTheTextFieldsAndWithCtrlInThem) {
  SetHotKeys(u"66,2", u"83,0");
  MakeTicket();
  Focus(kSymbolEdit);
  win32::KeyDownForTesting(VK_CONTROL);
  win32::KeyPressForTesting('B');
  win32::KeyUpForTesting(VK_CONTROL);
  testsupport::PumpWithPreTranslateForTesting();
  ASSERT_EQ(1u, pane_->sent.size()) << "Ctrl+B types nothing: it is the buy key";
  EXPECT_TRUE(pane_->sent[0].buy);
  EXPECT_EQ(CString(u"HSIF4"), Text(kSymbolEdit));

  Focus(kBuyButton);
  win32::KeyPressForTesting('S');
  testsupport::PumpWithPreTranslateForTesting();
  ASSERT_EQ(2u, pane_->sent.size()) << "S on a button is the sell key";
  EXPECT_FALSE(pane_->sent[1].buy);
  EXPECT_EQ(kSellButton, FocusedId());
}

TEST_F(KeysTest, EnterWalksFromSymbolToPriceToQuantityAndBack) {
  MakeTicket();
  Focus(kSymbolEdit);
  pane_->GetDlgItem(kSymbolEdit)->SetWindowText(u"HHIF4");
  EXPECT_TRUE(Key(VK_RETURN));
  EXPECT_EQ(CString(u"HHIF4"), pane_->GetSymbolText()) << "a new symbol is applied";
  EXPECT_EQ(CString(u"0"), Text(kPriceEdit));
  EXPECT_EQ(kPriceEdit, FocusedId());
  EXPECT_TRUE(Key(VK_RETURN));
  EXPECT_EQ(kQtyEdit, FocusedId());
  EXPECT_TRUE(Key(VK_RETURN));
  EXPECT_EQ(kSymbolEdit, FocusedId());
  EXPECT_TRUE(Key(VK_TAB));
  EXPECT_EQ(kPriceEdit, FocusedId());
}

TEST_F(KeysTest, SpaceLocksTheQuantityAndNeverPressesBuy) {
  MakeTicket();
  Focus(kBuyButton);
  EXPECT_TRUE(Key(VK_SPACE));
  Key(VK_SPACE, WM_KEYUP);
  EXPECT_TRUE(pane_->sent.empty()) << "Space on BUY sends nothing";

  Focus(kQtyEdit);
  EXPECT_TRUE(Key(VK_SPACE));
  EXPECT_TRUE(Checked(kKeepQty));
  EXPECT_FALSE(Enabled(kQtyEdit));
}

TEST_F(KeysTest, BackspaceOnTheLastDigitOfTheQuantityRestoresTheMinimum) {
  SetHotKeys(u"", u"");
  sDefauleValueInfo info = CConfigData::GetInstance()->GetDefaultValueInfo();
  Put(info.SetMinimumValue, u"2");
  CConfigData::GetInstance()->SetDefaultValueInfo(info);
  MakeTicket();
  pane_->GetDlgItem(kQtyEdit)->SetWindowText(u"7");
  Focus(kQtyEdit);
  EXPECT_TRUE(Key(VK_BACK));
  EXPECT_EQ(CString(u"2"), Text(kQtyEdit));
  EXPECT_EQ(2, pane_->GetQty());
}

TEST_F(KeysTest, AMinusInTheHkfPriceIsRefusedUnlessTheSymbolIsASpread) {
  MakeTicket();
  const CString price = Text(kPriceEdit);
  Focus(kPriceEdit);
  {
    order_ticket_test::ModalScript script;
    script.End(IDOK);
    EXPECT_TRUE(Key(kMinusKey));
    EXPECT_EQ(0u, script.remaining()) << "the refusal's box";
  }
  EXPECT_EQ(price, Text(kPriceEdit));

  Type(kSymbolEdit, u"HSIF4-G4");
  pane_->GetDlgItem(kPriceEdit)->SetWindowText(u"-5");
  Focus(kPriceEdit);
  order_ticket_test::ModalScript none;
  Key(kMinusKey);
  EXPECT_EQ(0u, none.seen().size()) << "a spread may go negative";
}

TEST_F(KeysTest, DeleteAndBackspaceOnThePriceLastDigitLeaveZero) {
  struct Case {
    UINT key;
    const char16_t* price;
    int caret;
    bool used;
    const char16_t* after;  // when used; a negative price's edit keeps its sign
  } const cases[] = {
      {VK_DELETE, u"5", 0, true, u"0"},      {VK_DELETE, u"-5", 1, true, u"-0"},
      {VK_DELETE, u"-5", 0, false, nullptr}, {VK_DELETE, u"125", 1, false, nullptr},
      {VK_BACK, u"7", 1, true, u"0"},        {VK_BACK, u"-5", 2, true, u"-0"},
      {VK_BACK, u"-5", 1, true, u"5"},       {VK_BACK, u"-25", 3, false, nullptr},
      {VK_BACK, u"25", 2, false, nullptr},
  };
  MakeTicket(u"HSIF4-G4");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.key == VK_DELETE ? "Delete" : "Backspace") << " in "
                                    << CStringA(CString(c.price)).GetString() << " at " << c.caret);
    pane_->GetDlgItem(kPriceEdit)->SetWindowText(c.price);
    Focus(kPriceEdit);
    pane_->GetDlgItem(kPriceEdit)->SendMessage(EM_SETSEL, c.caret, c.caret);
    EXPECT_EQ(c.used, Key(c.key));
    if (c.used) EXPECT_EQ(CString(c.after), Text(kPriceEdit));
  }
}

TEST_F(KeysTest, TabFromSellGoesToTheAccountUnlessShifted) {
  MakeTicket();
  Focus(kSellButton);
  EXPECT_TRUE(Key(VK_TAB));
  EXPECT_EQ(kAccountEdit, FocusedId());

  Focus(kSellButton);
  HeldKey shift(VK_SHIFT);
  Key(VK_TAB);
  EXPECT_NE(kAccountEdit, FocusedId()) << "Shift+Tab is the dialog's";
}

TEST_F(KeysTest, SpaceInTheAccountKeepsTheAccount) {
  MakeTicket();
  Focus(kAccountEdit);
  EXPECT_TRUE(Key(VK_SPACE));
  EXPECT_TRUE(Checked(kKeepAccount));
  EXPECT_FALSE(Enabled(kAccountEdit));
}

TEST_F(KeysTest, BackQuoteGoesBackOneControl) {
  MakeTicket();
  Focus(kQtyEdit);
  HWND previous = ::GetNextDlgTabItem(pane_->GetSafeHwnd(), pane_->GetDlgItem(kQtyEdit)->GetSafeHwnd(), TRUE);
  ASSERT_NE(previous, pane_->GetDlgItem(kQtyEdit)->GetSafeHwnd());
  EXPECT_TRUE(Key(kBackQuoteKey));
  EXPECT_EQ(static_cast<UINT>(::GetDlgCtrlID(previous)), FocusedId());
}

TEST_F(KeysTest, StarInTheSymbolOpensThePickerAndNowhereElse) {
  MakeTicket();
  Focus(kQtyEdit);
  {
    order_ticket_test::ModalScript none;
    EXPECT_FALSE(Key(kStarKey));
    EXPECT_TRUE(none.seen().empty());
  }
  Focus(kSymbolEdit);
  order_ticket_test::ModalScript script;
  script.End(IDCANCEL);
  EXPECT_TRUE(Key(kStarKey));
  EXPECT_EQ(0u, script.remaining()) << "the symbol picker";
  EXPECT_EQ(CString(u"HSIF4"), pane_->GetSymbolText()) << "cancelled: the symbol stays";
}

TEST_F(KeysTest, ArrowsStepTheQuantityAndThePrice) {
  MakeTicket();
  pane_->GetDlgItem(kQtyEdit)->SetWindowText(u"5");
  Focus(kQtyEdit);
  Key(VK_UP);
  EXPECT_EQ(CString(u"6"), Text(kQtyEdit));
  Key(VK_DOWN);
  Key(VK_DOWN);
  EXPECT_EQ(CString(u"4"), Text(kQtyEdit));
  EXPECT_EQ(kQtyEdit, FocusedId()) << "an arrow moves no focus";

  Focus(kPriceEdit);
  Key(VK_UP);
  EXPECT_EQ(CString(u"25,001"), Text(kPriceEdit));
  pane_->GetDlgItem(kPriceEdit)->SetWindowText(u"0");
  Key(VK_DOWN);
  EXPECT_EQ(CString(u"0"), Text(kPriceEdit)) << "an HKF price stays at zero";
  EXPECT_EQ(kPriceEdit, FocusedId());
}

TEST_F(KeysTest, AHotKeyWithAltSendsOnlyWithAlt) {
  SetHotKeysForTesting(u"116,4", u"117,0");
  MakeTicket();
  Focus(kQtyEdit);
  HeldKey alt(VK_MENU);
  EXPECT_FALSE(Key(117, WM_SYSKEYDOWN)) << "Alt+F6: the sell key is without Alt";
  EXPECT_TRUE(pane_->sent.empty());
  EXPECT_TRUE(Key(kF5, WM_SYSKEYDOWN));
  ASSERT_EQ(1u, pane_->sent.size());
  EXPECT_TRUE(pane_->sent[0].buy);
}

}  // namespace
}  // namespace pane_test
