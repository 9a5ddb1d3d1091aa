// The late trade confirmation as the user sees it, signed on to the test broker: the rows and
// the price in the symbol's decimals, its texts in two languages, the roads out (CONFIRM, CANCEL, Esc, the window's
// close) through the safe-close chain and what the order sender then sends, the widening for a long symbol, and Return.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "amendment_broker_fixture.h"
#include "common_api/comm_data.h"
#include "module/order_ticket_ids.h"
#include "module/order_ticket_module.h"
#include "order_ticket/adv_order_obj.h"
#include "order_ticket/late_trade_confirm_dlg.h"
#include "order_ticket/order_ticket.h"
#include "order_ticket_test_support.h"
#include "testsupport/record_text_for_testing.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace order_ticket_test {
namespace {

using namespace order_ticket_ids;

// Each test puts a modal script in place first and then opens the confirmation, either directly or
// through the order sender. DoModal blocks, so the checks and the closing action run as idle steps
// inside it, and whatever is needed afterwards is copied out before the window goes. The fixture
// plants two cached symbols in the shared CCommData, so the plain tests never wait for the broker.
// The derived fixture lists a stock after the sign-on and holds back the broker's answer, which
// makes the time before and after it observable. Results are read from the dialog's answer, the
// reflector and the broker's record of requests.
constexpr int kPriceRow = 2;
constexpr int kCurrencyRow = 5;
// A symbol of the local database with 3 decimals.
constexpr char kCached[] = "DECF4";
// The same, with a symbol wider than half the list.
constexpr char kLongSymbol[] = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";

// A std::u16string compares directly with the u"" literals of the expectations.
std::u16string LateConfirmText(const CString& text) { return std::u16string(text.GetString()); }

// The account, the exchange and a quantity of 3 are fixed, and the row checks count on them. A
// buy_sell of 1 is a buy and 2 a sell.
tagCLIENT_TRADE_REQUESTCREATE Trade(const std::string& symbol, const std::string& price, int buy_sell = 1) {
  tagCLIENT_TRADE_REQUESTCREATE trade;
  testsupport::PutText(trade.AccountID, "A1");
  testsupport::PutText(trade.Symbol, symbol);
  testsupport::PutText(trade.Price, price);
  testsupport::PutText(trade.Exchange, "HKF");
  trade.BuySell = buy_sell;
  trade.Qty = 3;
  return trade;
}

class LateTradeConfirmDlgTest : public AmendmentBrokerTest {
 protected:
  void SetUp() override {
    SignOnWith(testbroker::BrokerOptions());
    const testbroker::SeedSymbol* hsi = broker_.seed().FindSymbol("HSIF4");
    ASSERT_NE(nullptr, hsi);
    // Starting from HSIF4's own record gives the planted symbols its currency and other details.
    // Just the code, the decimals and TotalItem are replaced, and the same record then serves for
    // the long symbol.
    auto cached = testsupport::SymbolDatabaseForTesting::RecordOf(broker_.seed(), *hsi);
    testsupport::PutText(cached.Symbol, kCached);
    cached.DecInPremium = 3;
    cached.TotalItem = 1;
    CCommData::GetInstance()->AddToSymbolDetailTempMap(kCached, &cached);
    testsupport::PutText(cached.Symbol, kLongSymbol);
    CCommData::GetInstance()->AddToSymbolDetailTempMap(kLongSymbol, &cached);
  }

  // Runs the dialog until `ready` holds of it, lets `look` see it and then `close` it (by
  // default CANCEL); the dialog's answer.
  INT_PTR Show(CLateTradeConfirmDlg& dialog, const std::function<bool()>& ready, const std::function<void(HWND)>& look,
               const std::function<void(HWND)>& close = nullptr) {
    // The script must exist before DoModal, which returns only once the dialog is closed. The
    // references the steps capture stay valid because Show itself cannot return earlier. `window`
    // is taken by value, since the outer lambda has ended by the time its step runs.
    ModalScript script;
    script.Then([&](HWND window, kit_testing::IdleSteps& steps) {
      steps.ThenWhen(ready, [&, window] {
        // Looking comes before closing because the rows and the child windows can be read only
        // while the dialog lives.
        look(window);
        if (close) {
          close(window);
        } else {
          ClickButton(window, kLateConfirmCancelButton);
        }
      });
    });
    // Kept in a local so that the resources cover the whole DoModal.
    order_ticket::ScopedOrderTicketResources resources;
    return dialog.DoModal();
  }
};

TEST_F(LateTradeConfirmDlgTest, ThePriceTakesTheCachedSymbolsDecimalsAndZeroShowsNothing) {
  const struct {
    const char* symbol;
    const char* price;
    std::u16string first;     // the price row as the dialog opens
    std::u16string later;     // once the details came (the same when none were asked for)
    int asked;                // symbol detail requests
    std::u16string currency;  // the cached detail's currency, else the default text
  } cases[] = {
      {kCached, "12.5", u"12.500", u"12.500", 0, u"HK Dollar"},
      {kCached, "0", u"", u"", 0, u"HK Dollar"},
      {kCached, "1234.5", u"1234.500", u"1234.500", 0, u"HK Dollar"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.symbol) + " " + c.price);
    tagCLIENT_TRADE_REQUESTCREATE trade = Trade(c.symbol, c.price);
    // The dialog receives a pointer to the record, so the record is declared first and destroyed
    // last.
    CLateTradeConfirmDlg dialog(nullptr, &trade, 2);
    std::u16string first;
    std::u16string later;
    bool first_seen = false;
    const INT_PTR result = Show(
        dialog,
        [&] {
          // The readiness test is called again and again; the flag keeps the text of its first
          // call, the earliest sight of the price row.
          if (!first_seen) {
            first = LateConfirmText(dialog.GetRowValue(kPriceRow));
            first_seen = true;
          }
          // With `asked` at 0 the first half holds at once, so the wait is for the 3 decimals.
          // They turn "12.5" into "12.500", while "0" leaves the row empty.
          return Sent("EXCHANGE_SYMBOLDETAILS_LIST") >= c.asked && dialog.GetDecimals() == 3;
        },
        [&](HWND) {
          later = LateConfirmText(dialog.GetRowValue(kPriceRow));
          EXPECT_EQ(7, dialog.GetRowCount());
          EXPECT_EQ(u"A1", LateConfirmText(dialog.GetRowValue(0)));
          // Widens the code character by character, which is right for plain ASCII codes such as
          // these.
          EXPECT_EQ(std::u16string(c.symbol, c.symbol + std::char_traits<char>::length(c.symbol)),
                    LateConfirmText(dialog.GetRowValue(1)));
          EXPECT_EQ(u"3", LateConfirmText(dialog.GetRowValue(4)));
          EXPECT_EQ(c.currency, LateConfirmText(dialog.GetRowValue(kCurrencyRow)));
          EXPECT_FALSE(dialog.GetRowValue(6).IsEmpty()) << "the date and time";
        });
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ(c.first, first);
    EXPECT_EQ(c.later, later);
    EXPECT_EQ(c.asked, Sent("EXCHANGE_SYMBOLDETAILS_LIST"));
  }
}

TEST_F(LateTradeConfirmDlgTest, TheConfirmationIsDrawnInEnglishAndSimplifiedChinese) {
  for (const auto& [language, png] :
       {std::pair{kEnglish, "late_trade_confirm_en"}, std::pair{kSimplifiedChinese, "late_trade_confirm_zh_CN"}}) {
    SCOPED_TRACE(png);
    // The language is set before the dialog is built, so that its texts are loaded in it, and
    // lasts to the end of the pass.
    UiLanguage ui(language);
    tagCLIENT_TRADE_REQUESTCREATE trade = Trade(kCached, "12.5", 2);
    CLateTradeConfirmDlg dialog(nullptr, &trade, 2);
    std::vector<std::u16string> statics;
    std::u16string label;
    // The symbol is cached, so there is nothing to wait for. `png` is a structured binding, which
    // lambdas cannot portably capture by reference, hence the copy made in the capture list.
    Show(
        dialog, [] { return true; },
        [&, png = std::string(png)](HWND window) {
          statics = ChildTexts(window, u"Static");
          label = LateConfirmText(dialog.GetRowLabel(0));
          WritePng(window, png);
        });
    // front() on an empty vector is undefined, so an empty list has to end the test here. The
    // title is expected to be the first static text.
    ASSERT_FALSE(statics.empty());
    EXPECT_EQ(language == kEnglish ? u"LATE TRADE CONFIRMATION" : u"\u8865\u5355\u786E\u8BA4", statics.front());
    EXPECT_EQ(language == kEnglish ? u"Client ID" : u"\u5BA2\u6237\u7F16\u53F7", label);
  }
}

// Through the order sender as the module installs it: only CONFIRM sends the trade.
TEST_F(LateTradeConfirmDlgTest, OnlyConfirmSendsTheTradeAndEveryOtherRoadCancels) {
  RecordingReflector reflector;
  // Hands the recorder to the order ticket module, so that a trade the sender passes on is counted
  // in inserted_late_trades().
  AdvanceOrderModule::IOrderTicket::GetInstance()->init(&reflector);
  const struct {
    const char* what;
    std::function<void(HWND)> close;
    int sent;
  } cases[] = {
      {"CONFIRM", [](HWND window) { ClickButton(window, kLateConfirmButton); }, 1},
      {"CANCEL", [](HWND window) { ClickButton(window, kLateConfirmCancelButton); }, 0},
      {"Esc",
       [](HWND window) {
         ::SetFocus(::GetDlgItem(window, kLateConfirmList));
         // The key goes to the focused window, so the list gets the focus first; Esc then reaches
         // the dialog through one of its children.
         win32::KeyPressForTesting(VK_ESCAPE);
       },
       0},
      {"WM_CLOSE", [](HWND window) { ::PostMessageW(window, WM_CLOSE, 0, 0); }, 0},
  };
  int sent = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    tagCLIENT_TRADE_REQUESTCREATE trade = Trade(kCached, "12.5");
    ModalScript script;
    script.Then([&](HWND window, kit_testing::IdleSteps& steps) { steps.Then([&, window] { c.close(window); }); });
    // Blocks until the script has closed the dialog, then returns 1 for a trade sent and 0 for a
    // cancelled one.
    EXPECT_EQ(c.sent, CAdvOrderObj::Instance().ConfirmAndSendLateTrade(&trade, 1));
    EXPECT_EQ(0u, script.remaining());
    sent += c.sent;
    // Compares with a running total: CONFIRM makes it 1, and it must still be 1 after each of the
    // three cancelling roads.
    EXPECT_EQ(static_cast<std::size_t>(sent), reflector.inserted_late_trades().size());
  }
  EXPECT_TRUE(WaitForSent(1, "CLIENT_TRADE_REQUESTCREATE", "Symbol=\"DECF4\""));
  // Checked after all the cases, so a request from a cancelling road would raise the count to 2.
  EXPECT_EQ(1, Sent("CLIENT_TRADE_REQUESTCREATE"));
}

TEST_F(LateTradeConfirmDlgTest, ALongSymbolWidensTheListAndMovesTheButtonsByAQuarterAndThreeQuarters) {
  const auto measure = [&](const std::string& symbol) {
    struct Places {
      CRect list, confirm, cancel, window;
    } places;
    tagCLIENT_TRADE_REQUESTCREATE trade = Trade(symbol, "1");
    CLateTradeConfirmDlg dialog(nullptr, &trade, 2);
    // GetWindowRect gives screen coordinates, which is why the button checks below subtract the
    // window's own left edge: the wider dialog may open at another place.
    const auto rect = [](HWND window, UINT id) {
      RECT r{};
      ::GetWindowRect(::GetDlgItem(window, static_cast<int>(id)), &r);
      return CRect(r);
    };
    Show(
        dialog, [] { return true; },
        [&](HWND window) {
          places.list = rect(window, kLateConfirmList);
          places.confirm = rect(window, kLateConfirmButton);
          places.cancel = rect(window, kLateConfirmCancelButton);
          RECT r{};
          ::GetWindowRect(window, &r);
          places.window = CRect(r);
        });
    return places;
  };
  const auto narrow = measure(kCached);
  const auto wide = measure(kLongSymbol);
  const int d = wide.list.Width() - narrow.list.Width();
  // Without a real widening the expected moves would both be 0 and prove nothing.
  ASSERT_GT(d, 0);
  EXPECT_EQ(wide.list.Width() + 20, wide.window.Width());
  EXPECT_EQ(d / 4, (wide.confirm.left - wide.window.left) - (narrow.confirm.left - narrow.window.left));
  // The multiplication comes before the division, and the rounding depends on it: for d = 102 this
  // is 306 / 4 = 76, whereas 3 * (102 / 4) would be 75. CONFIRM moves by 102 / 4 = 25.
  EXPECT_EQ(3 * d / 4, (wide.cancel.left - wide.window.left) - (narrow.cancel.left - narrow.window.left));
  EXPECT_EQ(30, wide.confirm.Height());
}

TEST_F(LateTradeConfirmDlgTest, ReturnAwayFromTheButtonsMovesTheFocusToConfirm) {
  tagCLIENT_TRADE_REQUESTCREATE trade = Trade(kCached, "12.5");
  CLateTradeConfirmDlg dialog(nullptr, &trade, 2);
  // Stays 0 if the first Return closes the dialog, because the second step then never runs and the
  // last check fails.
  int focused = 0;
  ModalScript script;
  script.Then([&](HWND window, kit_testing::IdleSteps& steps) {
    steps.Then([window] {
      ::SetFocus(::GetDlgItem(window, kLateConfirmList));
      win32::KeyPressForTesting(VK_RETURN);
    });
    // A step of its own, so that the first Return is handled before the focus is read. The same
    // key on CANCEL then ends the dialog.
    steps.Then([&, window] {
      focused = ::GetDlgCtrlID(::GetFocus());
      ::SetFocus(::GetDlgItem(window, kLateConfirmCancelButton));
      win32::KeyPressForTesting(VK_RETURN);
    });
  });
  order_ticket::ScopedOrderTicketResources resources;
  EXPECT_EQ(IDCANCEL, dialog.DoModal()) << "Return on CANCEL cancels";
  EXPECT_EQ(static_cast<int>(kLateConfirmButton), focused);
}

// A stock the broker lists after the sign-on, so that the terminal's symbol database lacks
// it: the confirmation asks the broker for its details.
class LateTradeConfirmFetchTest : public LateTradeConfirmDlgTest {
 protected:
  static constexpr char kFetched[] = "00099";

  // The base signs on first, which loads the symbols; a stock listed before that would already be
  // known and no look-up would follow.
  void SetUp() override {
    LateTradeConfirmDlgTest::SetUp();
    ASSERT_NE(std::string::npos, broker_.server().RunControlLine("add-symbol 00099 00001").find("listed"));
    ASSERT_FALSE(CCommData::GetInstance()->GetSymboldetailDB(kFetched)) << "the terminal must not know it";
  }
};

TEST_F(LateTradeConfirmFetchTest, AnUncachedSymbolShowsNoPriceAndTheDefaultCurrencyUntilItsDecimalsCome) {
  tagCLIENT_TRADE_REQUESTCREATE trade = Trade(kFetched, "0");
  CLateTradeConfirmDlg dialog(nullptr, &trade, 2);
  std::u16string first;
  std::u16string currency;
  bool first_seen = false;
  // The answer waits until the dialog was seen without it.
  broker_.server().RunControlLine("hold-answers EXCHANGE_SYMBOLDETAILS_LIST");
  const INT_PTR result = Show(
      dialog,
      [&] {
        // The first call takes the price and currency without the details and only then releases
        // the answer. Released earlier, the answer could win the race and fill the rows first.
        if (!first_seen) {
          first = LateConfirmText(dialog.GetRowValue(kPriceRow));
          currency = LateConfirmText(dialog.GetRowValue(kCurrencyRow));
          first_seen = true;
          broker_.server().RunControlLine("hold-answers off");
        }
        return dialog.GetDecimals() == 3;
      },
      [&](HWND) {
        // The record's price is "0". Before the answer the row is empty, and the fetched decimals
        // turn it into "0.000", unlike the cached symbol above, whose "0" stays empty.
        EXPECT_EQ(u"0.000", LateConfirmText(dialog.GetRowValue(kPriceRow))) << "the stock class's 3 decimals";
      });
  EXPECT_EQ(IDCANCEL, result);
  EXPECT_EQ(u"", first) << "0 shows nothing before the decimals are known";
  EXPECT_EQ(u"HKD", currency);
  EXPECT_EQ(1, Sent("EXCHANGE_SYMBOLDETAILS_LIST", "Symbol=\"00099\""));
  EXPECT_NE(nullptr, CCommData::GetInstance()->findSymboldetail(kFetched)) << "the answer joins the symbols";
}

TEST_F(LateTradeConfirmFetchTest, AnErrorAnsweringTheSymbolLookUpClosesTheConfirmationAsCancelled) {
  RecordingReflector reflector;
  AdvanceOrderModule::IOrderTicket::GetInstance()->init(&reflector);
  // Set before the dialog opens, because the dialog sends the look-up this error is meant for.
  broker_.server().RunControlLine("fail-next-answer EXCHANGE_SYMBOLDETAILS_LIST 8101");
  tagCLIENT_TRADE_REQUESTCREATE trade = Trade(kFetched, "12.5");
  // The answer waits until the dialog was seen, so a quick answer cannot close it unseen.
  broker_.server().RunControlLine("hold-answers EXCHANGE_SYMBOLDETAILS_LIST");
  ModalScript script;
  // Nobody touches it: the error answer closes it.
  script.Then([&](HWND, kit_testing::IdleSteps&) { broker_.server().RunControlLine("hold-answers off"); });
  // Returns when the error has closed the dialog, with the same 0 as a cancel by the user.
  EXPECT_EQ(0, CAdvOrderObj::Instance().ConfirmAndSendLateTrade(&trade, 1));
  EXPECT_EQ(0u, script.remaining());
  EXPECT_TRUE(reflector.inserted_late_trades().empty());
  EXPECT_EQ(8101, WaitForApiErrors(1));
  EXPECT_EQ(0, Sent("CLIENT_TRADE_REQUESTCREATE"));
}

}  // namespace
}  // namespace order_ticket_test
