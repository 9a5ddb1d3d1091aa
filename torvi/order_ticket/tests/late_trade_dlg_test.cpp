// The late trade pane as the user drives it, signed on to the test broker as trader01: what
// it holds after initialisation, the trade record it builds (prices, the option fields, the
// stored symbol code), the checks that refuse a trade, the reset after a trade went out and
// where the focus goes, its keys, the quantity spin, the account look-up and a close while
// a symbol look-up waits; and pictures in two languages.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common_api/comm_data.h"
#include "common_api/safe_close.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "dialogs/late_trade_ids.h"
#include "kit_testing/ui_test_host.h"
#include "order_ticket/late_trade_dlg.h"
#include "order_ticket_test_support.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/requests/order_list_requests.h"
#include "win32/commctrl.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace order_ticket_test {
namespace {

using namespace late_trade_ids;

// The tests put a late trade pane into a host window and drive it through its child controls,
// pumping messages until idle after each action so that the next check sees the result. A subclass
// replaces the final hand-over, so a trade ends up in a vector and no confirmation opens. Message
// boxes are answered by a modal script that must exist before the action that raises them. The
// switches and submit keys live in the process-wide CConfigData, so each test starts from and
// returns to neutral values. Tests that loop over cases build a new pane for each and destroy it
// before the next.
constexpr UINT kPaneId = 32913;

// The pane with its hand-over to the order sender recorded: each trade counts as sent.
class RecordingLateTradeDlg : public CLateTradeDlg {
 public:
  std::vector<tagCLIENT_TRADE_REQUESTCREATE> sent;
  // What the pane is told about the hand-over: 1 means sent, and the ticket is reset; 0 means the
  // confirmation was cancelled, and the ticket stays as it is.
  int answer = 1;

 protected:
  // Stores a copy before answering, so `sent` also holds the trades whose confirmation counts as
  // cancelled.
  int SendLateTrade(tagCLIENT_TRADE_REQUESTCREATE& record) override {
    sent.push_back(record);
    return answer;
  }
};

// Comparing std::string objects compares the characters; two char pointers would be compared by
// address.
std::string Field(const char* text) { return std::string(text); }

// The preferences' quantities 1-100 and the late buy and sell keys ("key,modifiers").
void SetLateKeys(const char16_t* buy, const char16_t* sell) { SetSubmitKeysForTesting(nullptr, nullptr, buy, sell); }

// SetUp signs on and creates the host, MakePane adds the pane, and TearDown removes both. A
// derived class changes the signed-on user by overriding SignOnUser, which SetUp calls before
// anything else.
class LateTradeDlgTest : public SignedOnTest {
 protected:
  void SetUp() override {
    SignOnUser();
    // A failed ASSERT leaves only the function it stands in, so a failed sign-on has to be noticed
    // here before the host is built on it.
    if (HasFatalFailure()) return;
    CConfigData* config = CConfigData::GetInstance();
    config->SetLangue(0);
    config->SetEnableStrandard(0);
    config->SetEnableLateTrade(0);
    SetLateKeys(u"0,0", u"0,0");
    ASSERT_TRUE(host_.CreateHost(CSize(520, 560)));
  }

  void TearDown() override {
    // The child goes before its host. A test that destroyed the pane itself has set pane_ to null,
    // so it is not touched again.
    if (pane_ != nullptr && pane_->GetSafeHwnd() != nullptr) pane_->DestroyWindow();
    pane_ = nullptr;
    if (host_.GetSafeHwnd() != nullptr) host_.DestroyWindow();
    // Lets messages still queued by the closing windows run before the shared settings are put
    // back.
    win32::PumpUntilIdleForTesting();
    CConfigData::GetInstance()->SetEnableStrandard(0);
    CConfigData::GetInstance()->SetEnableLateTrade(0);
    SetLateKeys(u"0,0", u"0,0");
  }

  virtual void SignOnUser() { SignOn(); }

  // Deletes the pane only when Create fails; a created pane ends through DestroyWindow. pane_
  // holds a single pane, so a test must destroy it and clear the pointer before it makes another.
  template <class Pane = RecordingLateTradeDlg>
  Pane* MakePane() {
    auto* pane = new Pane;
    if (!pane->Create(u"", &host_, WS_CHILD | WS_VISIBLE, kPaneId)) {
      ADD_FAILURE() << "the pane was not created";
      delete pane;
      return nullptr;
    }
    pane_ = pane;
    win32::PumpUntilIdleForTesting();
    return pane;
  }
  // Valid only while pane_ came from MakePane with its default type, because the cast is not
  // checked.
  RecordingLateTradeDlg* Recording() { return static_cast<RecordingLateTradeDlg*>(pane_); }

  HWND Pane() const { return pane_->GetSafeHwnd(); }
  CString Text(UINT id) const {
    CString text;
    pane_->GetDlgItemText(id, text);
    return text;
  }
  void SetText(UINT id, const CString& text) { pane_->SetDlgItemText(id, text); }
  // Reads the control's own style bit. IsWindowVisible would also require each parent window to be
  // visible.
  bool Visible(UINT id) const { return (::GetWindowLongW(::GetDlgItem(Pane(), id), GWL_STYLE) & WS_VISIBLE) != 0; }
  bool Enabled(UINT id) const { return ::IsWindowEnabled(::GetDlgItem(Pane(), id)) != FALSE; }
  bool Checked(UINT id) const { return pane_->IsDlgButtonChecked(id) == BST_CHECKED; }
  // A control may hold the focus in an inner window, such as the edit of a combo box, so this
  // climbs to the pane's direct child and gives that child's id. It gives 0 when the focus is
  // outside the pane or nowhere.
  UINT FocusedId() const {
    HWND focus = ::GetFocus();
    while (focus != nullptr && ::GetParent(focus) != Pane()) focus = ::GetParent(focus);
    return focus != nullptr ? static_cast<UINT>(::GetDlgCtrlID(focus)) : 0;
  }
  void Focus(UINT id) {
    ::SetFocus(::GetDlgItem(Pane(), id));
    win32::PumpUntilIdleForTesting();
  }
  void Click(UINT id) {
    ClickButton(Pane(), static_cast<int>(id));
    win32::PumpUntilIdleForTesting();
  }
  // Types into the field and leaves it for the BUY button, as a click there would.
  void Type(UINT id, const std::u16string& text) {
    // TypeInto keeps the focus in the field, so a caller that needs the field left moves the focus
    // itself, as Fill does with its last Focus.
    TypeInto(Pane(), static_cast<int>(id), text);
    win32::PumpUntilIdleForTesting();
  }
  // The key reaches the pane's rules with the focus where it is; not consumed, the focused
  // control gets it.
  bool Key(WPARAM key, UINT message = WM_KEYDOWN) {
    // The message is made by hand and does not change the keyboard state. A test of a key with
    // Shift, Ctrl or Alt must press the modifier with KeyDownForTesting first and release it
    // afterwards.
    MSG msg{};
    msg.hwnd = ::GetFocus();
    msg.message = message;
    msg.wParam = key;
    const bool consumed = pane_->PreTranslateMessage(&msg) != FALSE;
    // Does what a message loop does with a key nobody consumed: TranslateMessage posts the
    // character, and the pump below delivers it to the control.
    if (!consumed) {
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
    win32::PumpUntilIdleForTesting();
    return consumed;
  }
  // A ticket of HSIF4 at `price` for `qty`.
  void Fill(const std::u16string& price, const std::u16string& qty) {
    // The symbol goes first because the price field takes its number of decimals from it.
    Type(kSymbolEdit, u"HSIF4");
    Focus(kPriceEdit);
    Type(kPriceEdit, price);
    Type(kQtyEdit, qty);
    Focus(kBuyButton);
  }

  kit_testing::TestHost host_;
  CLateTradeDlg* pane_ = nullptr;
};

TEST_F(LateTradeDlgTest, OpensWithTheSignedOnUserAsItsLockedClient) {
  ASSERT_NE(nullptr, MakePane());
  EXPECT_EQ(CString(u"A1"), pane_->GetClientText()) << "trader01 signed on to A1";
  EXPECT_EQ(CString(u"A1"), Text(kClientEdit));
  EXPECT_FALSE(Enabled(kClientEdit));
  EXPECT_FALSE(Visible(kClientLock));
  // The lock is hidden but set, which is why the client survives the reset after a trade.
  EXPECT_TRUE(Checked(kClientLock));
  EXPECT_EQ(CConfigData::GetInstance()->GetMinQty(), pane_->GetQty());
  for (UINT id : {kTradeNoEdit, kExecuteDate, kExecuteTime, kClearDate}) EXPECT_FALSE(Enabled(id)) << id;
  for (UINT id : {kCancelBuyLabel, kCancelSellLabel}) EXPECT_FALSE(Visible(id)) << id;
  auto* channel = static_cast<CComboBox*>(pane_->GetDlgItem(kChannelCombo));
  // Must hold before entry 1 is read below.
  ASSERT_EQ(2, channel->GetCount());
  CString first;
  channel->GetLBText(1, first);
  EXPECT_EQ(CString(u"Client"), first);
  EXPECT_EQ(0, channel->GetCurSel());
  UiLanguage english(kEnglish);
  // With no symbol chosen the caption is a text looked up by the pane's control id, 32913. Once a
  // symbol is looked up, its code takes that place.
  pane_->SetLang(kEnglish);
  EXPECT_EQ(CString(u"Late Trade"), [&] {
    CString caption;
    pane_->GetWindowText(caption);
    return caption;
  }()) << "the caption is the text of the pane's own number";

  Click(kEnableCheck);
  for (UINT id : {kTradeNoEdit, kExecuteDate, kExecuteTime, kClearDate}) EXPECT_TRUE(Enabled(id)) << id;
  Click(kEnableCheck);
  EXPECT_FALSE(Enabled(kTradeNoEdit));
}

TEST_F(LateTradeDlgTest, TheRecordCarriesThePriceTextTheStoredSymbolAndTheOptionsOnlyWhenEnabled) {
  const struct {
    const char16_t* symbol;
    const char16_t* price;
    bool enable;
    bool buy;
    std::string sent_price;
  } cases[] = {
      {u"HSIF4", u"5", false, true, "5.0"},
      {u"HSIF4", u"0", false, false, ""},
      {u"hsif4", u"12345", true, true, "12345.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sent_price) + (c.enable ? " enabled" : ""));
    ASSERT_NE(nullptr, MakePane());
    Type(kSymbolEdit, c.symbol);
    Focus(kPriceEdit);
    Type(kPriceEdit, c.price);
    Type(kQtyEdit, u"3");
    // Pickers hold values either way; only "Enable" sends them.
    Click(kEnableCheck);
    // The field is enabled only while the check is set, so the number is typed first and the check
    // is then cleared where the case wants the option fields left out.
    Type(kTradeNoEdit, u"LT-77");
    if (!c.enable) Click(kEnableCheck);
    Click(c.buy ? kBuyButton : kSellButton);
    ASSERT_EQ(1u, Recording()->sent.size());
    const tagCLIENT_TRADE_REQUESTCREATE& trade = Recording()->sent[0];
    EXPECT_EQ("A1", Field(trade.AccountID));
    EXPECT_EQ("A1", Field(trade.RequestBy));
    // The third case types "hsif4" and the record still carries "HSIF4".
    EXPECT_EQ("HSIF4", Field(trade.Symbol)) << "the stored code replaces what was typed";
    EXPECT_EQ(c.buy ? 1 : 2, trade.BuySell);
    EXPECT_EQ(3, trade.Qty);
    // The price travels as text with at least one decimal, 5 as "5.0" and 12345 as "12345.0",
    // while 0 is sent as an empty text.
    EXPECT_EQ(c.sent_price, Field(trade.Price));
    EXPECT_EQ("torvi", Field(trade.Comment));
    EXPECT_EQ("HKF", Field(trade.Exchange));
    EXPECT_EQ(0, trade.From);
    EXPECT_EQ(1, trade.FIFO);
    if (c.enable) {
      EXPECT_EQ("LT-77", Field(trade.TradeNo));
      EXPECT_EQ(8u, Field(trade.ClearDate).size()) << trade.ClearDate;
      const std::string executed = Field(trade.ExcuteDateTime);
      // 17 digits, of which the last three, from position 14 on, are expected to be "000".
      ASSERT_EQ(17u, executed.size()) << executed;
      EXPECT_EQ("000", executed.substr(14));
      EXPECT_EQ(std::string::npos, executed.find_first_not_of("0123456789")) << executed;
    } else {
      EXPECT_EQ("", Field(trade.TradeNo));
      EXPECT_EQ("", Field(trade.ClearDate));
      EXPECT_EQ("", Field(trade.ExcuteDateTime));
    }
    pane_->DestroyWindow();
    pane_ = nullptr;
  }
}

TEST_F(LateTradeDlgTest, ATradeIsRefusedWithoutSendingWhatItLacks) {
  // One character more than the 161 a trade can carry.
  const std::u16string long_trade_no(162, u'7');
  const struct {
    const char* name;
    const char16_t* symbol;
    const char16_t* price;
    const char16_t* qty;
    bool enable;
    const char16_t* trade_no;
    bool buy;
    std::u16string message;  // empty: none
    UINT focus;
  } cases[] = {
      {"buy, no trade number", u"HSIF4", u"5", u"1", true, u"", true, u"TradeNo edit box must have a value! ",
       kTradeNoEdit},
      {"sell, no trade number", u"HSIF4", u"5", u"1", true, u"", false, u"TradeNo edit box must have a value! ",
       kTradeNoEdit},
      {"no symbol", u"", u"5", u"1", false, u"", true, u"", kSymbolEdit},
      {"no quantity", u"HSIF4", u"5", u"0", false, u"", false, u"", kQtyEdit},
      {"an unknown symbol", u"ZZZZ9", u"5", u"1", false, u"", true, u"Invalid Symbol!", kSymbolEdit},
      {"a trade number too long", u"HSIF4", u"5", u"1", true, long_trade_no.c_str(), true,
       u"The trade number is longer than a late trade can carry (161 characters).", kTradeNoEdit},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(nullptr, MakePane());
    // An empty entry leaves the new pane's field untouched. A missing symbol or a quantity of 0 is
    // then refused without a message, and just the focus shows what is lacking.
    if (*c.symbol != 0) Type(kSymbolEdit, c.symbol);
    Focus(kPriceEdit);
    Type(kPriceEdit, c.price);
    Type(kQtyEdit, c.qty);
    if (c.enable) {
      Click(kEnableCheck);
      // Sets the text directly, with no key presses, so the over-long number arrives whole.
      SetText(kTradeNoEdit, c.trade_no);
    }
    // For a case without a message the script has no steps, and any box that opened would fail the
    // test.
    ModalScript script;
    if (!c.message.empty()) script.End(IDOK);
    Click(c.buy ? kBuyButton : kSellButton);
    EXPECT_TRUE(Recording()->sent.empty());
    EXPECT_EQ(0u, script.remaining());
    if (!c.message.empty()) {
      ASSERT_EQ(1u, script.seen().size());
      EXPECT_NE(std::u16string::npos, script.seen()[0].find(c.message));
    } else {
      EXPECT_TRUE(script.seen().empty());
    }
    // A refused trade leaves the focus in the field the user has to correct, not on the button
    // just clicked.
    EXPECT_EQ(c.focus, FocusedId());
    pane_->DestroyWindow();
    pane_ = nullptr;
  }
}

TEST_F(LateTradeDlgTest, ATooLongClientIsRefusedNotCut) {
  ASSERT_NE(nullptr, MakePane());
  Fill(u"5", u"1");
  // The client field is locked and disabled for this user, so the text is set from outside instead
  // of typed. 31 characters are too many for the record, and the trade must be refused rather than
  // sent with a shortened account.
  SetText(kClientEdit, CString(std::u16string(31, u'A').c_str()));
  ModalScript script;
  script.End(IDOK);
  Click(kBuyButton);
  EXPECT_TRUE(Recording()->sent.empty());
  ASSERT_EQ(1u, script.seen().size());
  EXPECT_NE(std::u16string::npos, script.seen()[0].find(u"client ID is longer"));
}

TEST_F(LateTradeDlgTest, AfterATradeTheUnlockedFieldsClearAndTheFocusGoesToTheFirstOfThem) {
  const struct {
    bool symbol_lock;
    bool price_lock;
    bool qty_lock;
    UINT focus;
  } cases[] = {
      {false, false, false, kSymbolEdit},
      {true, false, false, kPriceEdit},
      {true, true, false, kQtyEdit},
      {true, true, true, kBuyButton},  // nothing unlocked: the focus stays
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.focus);
    ASSERT_NE(nullptr, MakePane());
    Fill(u"12345", u"4");
    Click(kEnableCheck);
    Type(kTradeNoEdit, u"LT-1");
    if (c.symbol_lock) Click(kSymbolLock);
    if (c.price_lock) Click(kPriceLock);
    if (c.qty_lock) Click(kQtyLock);
    EXPECT_EQ(!c.price_lock, Enabled(kPriceEdit));
    // Clicking the check and the locks moved the focus, so it is put on BUY; the last case expects
    // it to remain there.
    Focus(kBuyButton);
    Click(kBuyButton);
    ASSERT_EQ(1u, Recording()->sent.size());
    EXPECT_EQ(c.focus, FocusedId());
    // The ticket was HSIF4 at 12345 for 4. A locked field keeps its value; an unlocked one goes
    // back to an empty symbol, a price of 0 or the minimum quantity of 1.
    EXPECT_EQ(c.symbol_lock ? CString(u"HSIF4") : CString(), pane_->GetSymbolText());
    EXPECT_EQ(c.price_lock ? 12345.0 : 0.0, pane_->GetPrice());
    EXPECT_EQ(c.qty_lock ? 4 : 1, pane_->GetQty());
    EXPECT_EQ(CString(u"A1"), pane_->GetClientText()) << "the client is locked";
    EXPECT_FALSE(Checked(kEnableCheck));
    EXPECT_EQ(CString(), Text(kTradeNoEdit));
    EXPECT_FALSE(Enabled(kTradeNoEdit));
    pane_->DestroyWindow();
    pane_ = nullptr;
  }
}

TEST_F(LateTradeDlgTest, ACancelledConfirmationKeepsTheTicket) {
  ASSERT_NE(nullptr, MakePane());
  // Set before the click, because the pane acts on this value as soon as the hand-over returns.
  Recording()->answer = 0;
  Fill(u"12345", u"4");
  Click(kBuyButton);
  ASSERT_EQ(1u, Recording()->sent.size());
  EXPECT_EQ(CString(u"HSIF4"), pane_->GetSymbolText());
  EXPECT_EQ(12345.0, pane_->GetPrice());
  EXPECT_EQ(4, pane_->GetQty());
}

TEST_F(LateTradeDlgTest, TheKeysArmSendLockAndWalk) {
  ASSERT_NE(nullptr, MakePane());
  CConfigData* config = CConfigData::GetInstance();

  // '+' and '-' arm a side under the late-trade switch; Esc shows both again.
  config->SetEnableLateTrade(1);
  // Each side has two virtual keys: 107 and 187 are plus on the number pad and on the main
  // keyboard, 109 and 189 the two minus keys. Arming a side hides the other side's button and
  // shows the armed side's cancel label.
  const struct {
    WPARAM key;
    bool buy;
  } arming[] = {{107, true}, {187, true}, {109, false}, {189, false}};
  for (const auto& a : arming) {
    SCOPED_TRACE(a.key);
    Focus(kQtyEdit);
    EXPECT_TRUE(Key(a.key));
    EXPECT_EQ(a.buy, Visible(kBuyButton));
    EXPECT_EQ(!a.buy, Visible(kSellButton));
    EXPECT_EQ(a.buy, Visible(kCancelBuyLabel));
    EXPECT_EQ(!a.buy, Visible(kCancelSellLabel));
    EXPECT_TRUE(Key(VK_ESCAPE));
    EXPECT_TRUE(Visible(kBuyButton) && Visible(kSellButton));
    EXPECT_FALSE(Visible(kCancelBuyLabel) || Visible(kCancelSellLabel));
  }
  EXPECT_TRUE(Recording()->sent.empty());

  // Without it the late buy and sell keys send, each only with its own modifiers.
  config->SetEnableLateTrade(0);
  // The number after the comma is the modifier: 1 is Shift, 2 is Ctrl and 4, used further down, is
  // Alt. So 116 needs Ctrl to buy and 117 needs Shift to sell; 117 with Ctrl does nothing.
  SetLateKeys(u"116,2", u"117,1");
  Fill(u"12345", u"2");
  const struct {
    WPARAM key;
    int modifier;  // 0 none
    bool sends;
    int side;
  } hot[] = {
      {116, 0, false, 0},       {116, VK_CONTROL, true, 1},  {117, 0, false, 0},
      {117, VK_SHIFT, true, 2}, {117, VK_CONTROL, false, 0},
  };
  for (const auto& h : hot) {
    SCOPED_TRACE(std::to_string(h.key) + " " + std::to_string(h.modifier));
    Recording()->sent.clear();
    // A trade that went out cleared the symbol and the price, so both are entered again on each
    // pass. The quantity falls back to 1, which can be sent as it is.
    Type(kSymbolEdit, u"HSIF4");
    Focus(kPriceEdit);
    Type(kPriceEdit, u"12345");
    Focus(kQtyEdit);
    if (h.modifier != 0) win32::KeyDownForTesting(h.modifier);
    win32::PumpUntilIdleForTesting();
    EXPECT_EQ(h.sends, Key(h.key));
    // Released before the ASSERT below, which could otherwise leave the test with the modifier
    // still held down.
    if (h.modifier != 0) win32::KeyUpForTesting(h.modifier);
    win32::PumpUntilIdleForTesting();
    ASSERT_EQ(h.sends ? 1u : 0u, Recording()->sent.size());
    if (h.sends) EXPECT_EQ(h.side, Recording()->sent[0].BuySell);
  }

  // With Alt: the system key road, under the standard-order switch.
  SetLateKeys(u"118,4", u"0,0");
  Recording()->sent.clear();
  Type(kSymbolEdit, u"HSIF4");
  Focus(kQtyEdit);
  win32::KeyDownForTesting(VK_MENU);
  win32::PumpUntilIdleForTesting();
  config->SetEnableStrandard(1);
  // While Alt is held Windows reports keys as WM_SYSKEYDOWN instead of WM_KEYDOWN, so the message
  // is named here. The same press is refused with the switch on and sends once it is off.
  EXPECT_FALSE(Key(118, WM_SYSKEYDOWN)) << "the standard-order switch turns the Alt keys off";
  config->SetEnableStrandard(0);
  EXPECT_TRUE(Key(118, WM_SYSKEYDOWN));
  win32::KeyUpForTesting(VK_MENU);
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(1u, Recording()->sent.size());
  EXPECT_EQ(1, Recording()->sent[0].BuySell);
  SetLateKeys(u"0,0", u"0,0");

  // Space locks the price and the quantity, and is typed in the symbol.
  Focus(kSymbolEdit);
  EXPECT_FALSE(Key(VK_SPACE));
  Focus(kPriceEdit);
  EXPECT_TRUE(Key(VK_SPACE));
  EXPECT_TRUE(Checked(kPriceLock));
  EXPECT_FALSE(Enabled(kPriceEdit));
  EXPECT_FALSE(Enabled(kPriceSpin));
  Focus(kQtyEdit);
  EXPECT_TRUE(Key(VK_SPACE));
  EXPECT_TRUE(Checked(kQtyLock));
  EXPECT_FALSE(Enabled(kQtySpin));
  // Both locks are taken off again because the next steps need the two fields enabled.
  Click(kPriceLock);
  Click(kQtyLock);
  EXPECT_TRUE(Enabled(kPriceEdit) && Enabled(kQtySpin));

  // Backspace on the last character: the price goes to 0, the quantity to the minimum.
  SetText(kPriceEdit, u"7");
  Focus(kPriceEdit);
  Key(VK_BACK);
  EXPECT_EQ(CString(u"0"), Text(kPriceEdit));
  SetText(kQtyEdit, u"7");
  Focus(kQtyEdit);
  Key(VK_BACK);
  EXPECT_EQ(1, pane_->GetQty());

  // Enter walks symbol, price, quantity; on BUY it is Tab unless the standard switch is on.
  SetText(kSymbolEdit, u"HSIF4");
  Focus(kSymbolEdit);
  Key(VK_RETURN);
  EXPECT_EQ(kPriceEdit, FocusedId());
  Key(VK_RETURN);
  EXPECT_EQ(kQtyEdit, FocusedId());
  Recording()->sent.clear();
  Focus(kBuyButton);
  Key(VK_RETURN);
  EXPECT_NE(kBuyButton, FocusedId()) << "Enter on BUY moved on like Tab";
  EXPECT_TRUE(Recording()->sent.empty());
  // The switch changes what Enter means on BUY: off, it moves the focus on; on, it sends the
  // trade.
  config->SetEnableStrandard(1);
  Fill(u"12345", u"1");
  Focus(kBuyButton);
  EXPECT_TRUE(Key(VK_RETURN));
  EXPECT_EQ(1u, Recording()->sent.size());
  config->SetEnableStrandard(0);

  // Any other key on SELL goes back to the client field.
  Focus(kSellButton);
  // Checks only that the key is consumed; the client field is disabled for this user.
  EXPECT_TRUE(Key('A'));

  // '*' in the symbol opens the symbol selector.
  ModalScript script;
  // One step for one selector. Cancelling it uses the step up, so a second selector, opened in
  // spite of the symbol lock, would find none left.
  script.End(IDCANCEL);
  Focus(kSymbolEdit);
  EXPECT_TRUE(Key(106));
  EXPECT_EQ(1u, script.seen().size());
  Click(kSymbolLock);
  Focus(kPriceEdit);
  Click(kSymbolButton);
  EXPECT_EQ(1u, script.seen().size()) << "a locked symbol opens no selector";
}

TEST_F(LateTradeDlgTest, ALetterLateKeyTypedIntoAFieldIsText) {
  ASSERT_NE(nullptr, MakePane());
  SetLateKeys(u"70,1", u"83,1");  // Shift+F and Shift+S: what typing "F" and "S" presses
  Fill(u"12345", u"2");
  // "HHIF4" contains the F that is the buy key when typed with Shift. The code is sent further
  // down, so it has to be a symbol the pane accepts.
  TypeInto(Pane(), static_cast<int>(kSymbolEdit), u"HHIF4");
  // This pump passes the keys through PreTranslateMessage, where the pane looks for its submit
  // keys; without that the test could not tell text from a command.
  testsupport::PumpWithPreTranslateForTesting();
  EXPECT_EQ(CString(u"HHIF4"), Text(kSymbolEdit));
  EXPECT_EQ(kSymbolEdit, FocusedId());
  EXPECT_TRUE(Recording()->sent.empty());

  Focus(kBuyButton);
  win32::TypeTextForTesting(u"S");
  testsupport::PumpWithPreTranslateForTesting();
  ASSERT_EQ(1u, Recording()->sent.size()) << "on a button Shift+S is the sell key";
  EXPECT_EQ(2, Recording()->sent[0].BuySell);
}

TEST_F(LateTradeDlgTest, TheQuantitySpinStepsByTheSpreadAndStaysWithinTheSymbolsRange) {
  ASSERT_NE(nullptr, MakePane());
  Fill(u"12345", u"1");
  CWnd* spin = pane_->GetDlgItem(kQtySpin);
  CRect rect;
  spin->GetClientRect(&rect);
  auto step = [&](bool up) {
    // The spin is clicked at a quarter of its height for up and at three quarters for down: in a
    // spin 20 high, at 5 and at 15.
    win32::ClickForTesting(spin->GetSafeHwnd(),
                           CPoint(rect.Width() / 2, up ? rect.Height() / 4 : rect.Height() * 3 / 4));
    win32::PumpUntilIdleForTesting();
  };
  step(false);
  EXPECT_EQ(1, static_cast<int>(static_cast<COXNumericEdit*>(pane_->GetDlgItem(kQtyEdit))->GetValue()))
      << "below the minimum the quantity check puts it back";
  // From the minimum of 1, which the step down could not pass, two steps up give 3, the quantity
  // then sent.
  step(true);
  step(true);
  EXPECT_EQ(CString(u"3"), Text(kQtyEdit));
  Click(kSellButton);
  ASSERT_EQ(1u, Recording()->sent.size());
  EXPECT_EQ(3, Recording()->sent[0].Qty);
}

TEST_F(LateTradeDlgTest, TheUnknownAccountAndSymbolMessages) {
  ASSERT_NE(nullptr, MakePane());
  ModalScript script;
  // Two boxes in a fixed order: the account message first, then the symbol message.
  script.End(IDOK).End(IDOK);
  auto* client = static_cast<CSearchAccountEdit*>(pane_->GetDlgItem(kClientEdit));
  // The field is locked for this user and is enabled by hand. The notification is then called
  // directly, with no look-up behind it.
  client->EnableWindow(TRUE);
  client->OnAccountIDDoesnotExist();
  win32::PumpUntilIdleForTesting();
  Type(kSymbolEdit, u"ZZZZ9");
  Key(1, WM_TIMER);  // a timer's message: no check
  EXPECT_EQ(1u, script.seen().size());
  // Tab makes the pane check the symbol: the message appears and the unknown code is removed from
  // the field.
  Key(VK_TAB);
  ASSERT_EQ(2u, script.seen().size());
  EXPECT_NE(std::u16string::npos, script.seen()[0].find(u"The input account id doesn't exist!"));
  EXPECT_NE(std::u16string::npos, script.seen()[1].find(u"Invalid Symbol!"));
  EXPECT_EQ(CString(), Text(kSymbolEdit));
}

TEST_F(LateTradeDlgTest, TheAccountDetailSetsTheNameAndFifo) {
  ASSERT_NE(nullptr, MakePane());
  const struct {
    int fifo;
    // Only a FIFO of exactly 1 sets the box; 2 counts as not set, just like 0.
    int expected;
  } cases[] = {{1, 1}, {0, 0}, {2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fifo);
    CCommData::AccountRecord item;
    testsupport::PutText(item.AccountName, "Chan Tai Man");
    item.FIFO = c.fifo;
    EXPECT_TRUE(pane_->OnAccountDetail(&item));
    EXPECT_EQ(c.expected, pane_->GetFifo());
    EXPECT_EQ(c.expected == 1, Checked(kFifoCheck));
    EXPECT_EQ(CString(u"Chan Tai Man"), Text(kNameLabel));
    EXPECT_EQ(kSymbolEdit, FocusedId());
  }
  // A null item is accepted as well and returns TRUE. The 0 is what the last case left behind.
  EXPECT_TRUE(pane_->OnAccountDetail(nullptr));
  EXPECT_EQ(0, pane_->GetFifo()) << "no item changes nothing";
}

// Signed on as the account executive ae01, whose accounts the pane can look up.
class LateTradeAeTest : public LateTradeDlgTest {
 protected:
  void SignOnUser() override {
    broker_.RegisterDevice(testsupport::kAeUser);
    broker_.Start();
    module_ = std::make_unique<testsupport::ClientModuleForTesting>(/*cache_main_window=*/true);
    ASSERT_TRUE(module_->SignOnAndLoad(broker_, testsupport::kAeUser, testsupport::kAePassword, "A1"));
  }
};

// The look-up of a chosen account goes to the broker and its answer (FIFO 0) clears the box.
TEST_F(LateTradeAeTest, AChosenAccountIsLookedUpAndItsAnswerClearsFifo) {
  ASSERT_NE(nullptr, MakePane());
  EXPECT_EQ(CString(u"AE01"), pane_->GetClientText());
  // Starting at 1 is what gives the wait below its meaning: a later 0 can come only from the
  // looked-up account.
  EXPECT_EQ(1, pane_->GetFifo());
  auto* client = static_cast<CSearchAccountEdit*>(pane_->GetDlgItem(kClientEdit));
  client->SetAccount(u"A1", u"");
  // The answer arrives from the broker in its own time, so messages are pumped until the pane has
  // taken it in.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return pane_->GetFifo() == 0; }));
  EXPECT_EQ(CString(u"Chan Tai Man"), Text(kNameLabel));
  EXPECT_EQ(CString(u"A1"), pane_->GetClientText());
}

// A symbol the database lacks is asked for; the broker answers an unknown one with an error.
// Left open, the pane hears it; closed while the request waits, the request is dropped.
TEST_F(LateTradeDlgTest, AClosedPaneDropsItsWaitingSymbolLookUp) {
  // The open pass shows that this look-up does end in an error the terminal hears. Without it the
  // unchanged error count of the closed pass would prove little.
  for (const bool close : {false, true}) {
    SCOPED_TRACE(close ? "closed" : "open");
    // Errors add up over both passes, so each pass compares with the count at its own start.
    const int errors = ApiErrors();
    ASSERT_NE(nullptr, MakePane());
    // Holds the request back until Open. It is made before the look-up starts, so that the pane
    // can be closed while the request is still waiting.
    auto gate = std::make_unique<RequestThreadGate>();
    SetText(kSymbolEdit, u"NOSUCH1");
    Focus(kSymbolEdit);
    Focus(kBuyButton);  // leaving the field without Tab or a click: no check, a look-up
    if (close) {
      std::vector<void*> visitors;
      pane_->GetVistors(visitors);
      bool closed = false;
      // The pane is destroyed in the callback, not by the caller, because the closing may have to
      // wait for the pending request. That is why the gate is opened next and `closed` is pumped
      // for.
      SafeCloseWindow2(visitors, [this, &closed] {
        pane_->DestroyWindow();
        pane_ = nullptr;
        closed = true;
      });
      gate->Open();
      ASSERT_TRUE(testsupport::PumpUntil([&] { return closed; }));
      // A later request is answered after it: by then its answer was dropped, unheard.
      bool answered = false;
      ASSERT_TRUE(CCommData::GetInstance()->FindAccountDetailFinal(this, "A1", [&answered](void*) {
        answered = true;
        return true;
      }));
      ASSERT_TRUE(testsupport::PumpUntil([&] { return answered; }));
      win32::PumpUntilIdleForTesting();
      EXPECT_EQ(errors, ApiErrors());
    } else {
      gate->Open();
      ASSERT_TRUE(WaitForSent(1, "EXCHANGE_SYMBOLDETAILS_LIST", "NOSUCH1"));
      // The open pane gets error 8101, one more than the count taken at the start of the pass.
      EXPECT_EQ(8101, WaitForApiErrors(errors + 1));
      pane_->DestroyWindow();
      pane_ = nullptr;
    }
  }
}

// A stock listed after the sign-on: its decimals come from the broker's answer.
TEST_F(LateTradeDlgTest, ASymbolTheDatabaseLacksTakesTheDecimalsOfTheBrokersAnswer) {
  ASSERT_NE(std::string::npos, broker_.server().RunControlLine("add-symbol 00099 00001").find("listed"));
  ASSERT_NE(nullptr, MakePane());
  // Set and then left by a plain change of focus, which starts a look-up; the check made on Tab
  // would refuse a code the database lacks.
  SetText(kSymbolEdit, u"00099");
  Focus(kSymbolEdit);
  Focus(kBuyButton);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return pane_->GetDecimals() == 3; }));
  // The decimals have to reach the price field too, not just the pane's own value.
  EXPECT_EQ(3, static_cast<COXNumericEdit*>(pane_->GetDlgItem(kPriceEdit))->GetFractionalDigitCount());
  EXPECT_EQ(1, Sent("EXCHANGE_SYMBOLDETAILS_LIST", "Symbol=\"00099\""));
  CString caption;
  pane_->GetWindowText(caption);
  EXPECT_EQ(CString(u"00099"), caption) << "the pane is named after its symbol";
}

TEST_F(LateTradeDlgTest, PicturesWithEnableSetAndBuyArmed) {
  for (const int language : {kEnglish, kSimplifiedChinese}) {
    SCOPED_TRACE(language);
    UiLanguage ui(language);
    ASSERT_NE(nullptr, MakePane());
    // Plus arms BUY only under this switch, so it must be on before the key is pressed below.
    CConfigData::GetInstance()->SetEnableLateTrade(1);
    Fill(u"12345", u"2");
    Click(kEnableCheck);
    Type(kTradeNoEdit, u"LT-20240105-01");
    Focus(kQtyEdit);
    EXPECT_TRUE(Key(107));
    EXPECT_FALSE(Visible(kSellButton));
    const std::u16string joined = StaticTexts(Pane());
    EXPECT_NE(std::u16string::npos, joined.find(language == kEnglish ? u"TradeNo:" : u"成交编号:"));
    // Ink: BUY's green face, and the dark texts of the option group.
    win32::PumpUntilIdleForTesting();
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(Pane());
    // Counts the pixels of one control that `take` accepts, together with the control's area. The
    // rectangle is turned from screen into pane coordinates because the image shows the pane
    // alone, and pixels outside the image are skipped.
    const auto count = [&](UINT id, const std::function<bool(COLORREF)>& take) {
      CRect rect;
      pane_->GetDlgItem(id)->GetWindowRect(&rect);
      pane_->ScreenToClient(&rect);
      int taken = 0;
      for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) {
          const COLORREF pixel = image.PixelAt(x, y);
          if (pixel != CLR_INVALID && take(pixel)) ++taken;
        }
      }
      return std::pair{taken, rect.Width() * rect.Height()};
    };
    // Green must exceed red by more than 60, so white and grey, where the two are equal, do not
    // count. More than half of the button has to pass, which its caption cannot prevent.
    const auto [green, buy_area] = count(kBuyButton, [](COLORREF p) { return GetGValue(p) > GetRValue(p) + 60; });
    EXPECT_GT(green, buy_area / 2);
    // Dark means that the three channels add up to less than 200: a grey of 60 gives 180 and
    // counts, one of 70 gives 210 and does not.
    const auto [dark, group_area] =
        count(kOptionGroup, [](COLORREF p) { return GetRValue(p) + GetGValue(p) + GetBValue(p) < 200; });
    EXPECT_GT(dark, 100) << "of " << group_area;
    WritePng(Pane(), language == kEnglish ? "late_trade_pane_en" : "late_trade_pane_zh_cn");
    // Switched off again so that the next language starts from the same settings.
    CConfigData::GetInstance()->SetEnableLateTrade(0);
    pane_->DestroyWindow();
    pane_ = nullptr;
  }
}

}  // namespace
}  // namespace order_ticket_test
