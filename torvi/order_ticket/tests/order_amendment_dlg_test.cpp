// The order amendment as a trader uses it: what it shows of the order, the amendment it
// builds from the edits, the minus key on plain symbols and spreads, and where it opens
// again. No broker: the dialog asks nothing of the server.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "amendment/amendment_ids.h"
#include "amendment_test_support.h"
#include "common_api/comm_data.h"
#include "mfc/settings_store.h"
#include "module/order_ticket_module.h"
#include "order_ticket/order_amendment_dlg.h"
#include "order_ticket/order_texts.h"
#include "order_ticket_test_support.h"
#include "testsupport/symbol_database_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "torviapi/context/market_types.h"
#include "torviapi/requests/order_entry_requests.h"
#include "win32/controls.h"
#include "win32/input.h"
#include "win32/registry.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace order_ticket_test {
namespace {

using namespace amendment_ids;

// The side is handed over as the raw number of the enum: 1 for the buy side and 2 for the sell
// side.
constexpr auto kAmendBuy = static_cast<korvane_common::BuySellType>(1);
constexpr auto kAmendSell = static_cast<korvane_common::BuySellType>(2);

// Formats the key from the path for the dialog's postfix. It has to come out as the key the dialog
// itself uses, or the tests would delete and write a value the dialog does not look at.
CString RectKey() {
  CString key;
  key.Format(order_ticket::kAdvOrderDlgKeyFormat, AFXGetRegPath(order_ticket::kAdvOrderDlgPostfix).GetString());
  return key;
}

// The two FALSE arguments ask for the user's hive and for write access, which DeleteValue needs.
// On a fresh registry Open fails, and there is nothing to forget.
void ForgetRect() {
  CSettingsStore store(FALSE, FALSE);
  if (store.Open(RectKey())) store.DeleteValue(order_ticket::kEnterOrderAmendRectPos);
}

// Screen coordinates, the same that SetWindowPos takes for a top-level window, so a position set
// in one run compares directly with where the next run opens.
CRect WindowRect(HWND window) {
  CRect rect;
  ::GetWindowRect(window, &rect);
  return rect;
}

// Types over the edit's text, as a person tabbing to it.
class OrderAmendmentDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The remembered rectangle is the user's: each test keeps it in a registry of its own,
    // out of reach of the tests that run beside it.
    win32::SetRegistryFileForTesting(registry_.Native("registry"));
    // Only after the redirect above: before it, this would delete the value in whatever registry
    // was in force.
    ForgetRect();
    CurrencyStore::CurrencyItem usd;
    testsupport::PutText(usd.Currency, "USD");
    // copy writes the nine characters of "US Dollar" and no terminator; the rest of EDesc stays as
    // the item's construction left it.
    std::u16string(u"US Dollar").copy(usd.EDesc, 9);
    // The store is reached through GetInstance, not owned by the fixture, and TearDown leaves the
    // currency in it.
    CCommData::GetInstance()->AddCurrencyItem(&usd);
  }
  // The rectangle goes first, while the test's own registry file is still in force; after the
  // switch ForgetRect would look in the other file.
  void TearDown() override {
    ForgetRect();
    win32::SetRegistryFileForTesting(registry_.Native("unused"));
  }

  // Holds both registry files. As a member it exists before SetUp and is removed after TearDown,
  // so the paths given to the registry are good in both.
  testsupport::TempFolderForTesting registry_;

  // The dialog for an order of `qty` at `price`, buy side, HSIF4 unless said otherwise.
  void Init(COrderAmendmentDlg& dialog, double price, int qty, const char* symbol = "HSIF4",
            const char* currency = "HKD", int decimals = 0) {
    // `decimals` decides how the price is shown: 17000 with 0 reads "17,000", and the spread's 0
    // with 1 reads "0.0".
    dialog.Initialize(kAmendBuy, "A1", "TB00000042", symbol, currency, price, qty, decimals, 1, 1.0, false);
  }

  // Runs the dialog: `drive` gets it and the steps, the last of which must end it.
  INT_PTR Run(COrderAmendmentDlg& dialog, const ModalScript::Drive& drive) {
    // DoModal blocks until the dialog ends, so the whole script has to be in place before the
    // call. It also means that what a drive captures by reference outlives every step.
    ModalScript script;
    script.Then(drive);
    order_ticket::ScopedOrderTicketResources resources;
    return dialog.DoModal();
  }

  testsupport::SymbolDatabaseForTesting symbols_;
};

// One edit of an order of 10 lots at 17000 and the request expected from it. An empty `price` or
// `qty` leaves that edit untouched, and its from and to fields are then expected to stay 0 or
// empty.
struct AmendCase {
  const char* name;
  std::u16string price;  // typed when not empty
  std::u16string qty;
  // Adds up from what changed: 1 for the quantity, 2 for the price, so 3 for both.
  int status;
  int from_qty;
  int to_qty;
  std::string from_price;
  std::string to_price;
};

TEST_F(OrderAmendmentDlgTest, TheEditsMakeAnAmendmentOfTheirKind) {
  const AmendCase cases[] = {
      {"fewer lots", u"", u"4", 1, 10, 4, "", ""},
      {"a new price", u"17050", u"", 2, 0, 0, "17000", "17050"},
      {"both", u"17050", u"4", 3, 10, 4, "17000", "17050"},
  };
  for (const AmendCase& each : cases) {
    SCOPED_TRACE(each.name);
    COrderAmendmentDlg dialog;
    Init(dialog, 17000, 10);
    const INT_PTR result = Run(dialog, [&](HWND window, kit_testing::IdleSteps& steps) {
      // `window` is copied into each step because it is a parameter of the drive, which may have
      // returned by the time the step runs.
      if (!each.price.empty()) steps.Then([window, &each] { TypeInto(window, kAmendPriceEdit, each.price); });
      if (!each.qty.empty()) steps.Then([window, &each] { TypeInto(window, kAmendQtyEdit, each.qty); });
      steps.Then([window] { ClickButton(window, kAmendConfirm); });
    });
    ASSERT_EQ(IDOK, result);
    ClientOrderRequestAmendField request;
    // Starts from 0, so the 1, 2 or 3 checked below must have been written by the builder.
    request.Status = 0;
    // Called after the window has closed, so the dialog object must have kept the edits. The
    // arguments are the order's old figures to compare with: in the first case 10 against the
    // typed 4 is a change, while 17000 against 17000 is none and leaves both price fields empty.
    dialog.BuildClientOrderRequestAmend(&request, 17000, 10);
    EXPECT_EQ("TB00000042", FieldString(request.OrderNo));
    EXPECT_EQ(each.status, request.Status);
    EXPECT_EQ(each.from_qty, request.FromQty);
    EXPECT_EQ(each.to_qty, request.ToQty);
    EXPECT_EQ(each.from_price, FieldString(request.FromPrice));
    EXPECT_EQ(each.to_price, FieldString(request.ToPrice));
  }
}

TEST_F(OrderAmendmentDlgTest, ItShowsTheOrderWithNoPriceAsZeroAndAnUnknownCurrencyAsHkd) {
  const struct {
    const char* name;
    double price;
    const char* currency;
    std::u16string price_text;
    std::u16string currency_text;
  } cases[] = {
      {"no price", DBL_MAX, "HKD", u"0", u"HK Dollar"},
      {"a known currency", 17000, "USD", u"17,000", u"US Dollar"},
      {"an unknown currency", 17000, "XYZ", u"17,000", u"HKD"},
  };
  // HKD gets a description here so that the two ways to it differ: found in the store it reads "HK
  // Dollar", while the fallback for the unknown XYZ reads plain "HKD".
  CurrencyStore::CurrencyItem hkd;
  testsupport::PutText(hkd.Currency, "HKD");
  std::u16string(u"HK Dollar").copy(hkd.EDesc, 9);
  CCommData::GetInstance()->AddCurrencyItem(&hkd);
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    COrderAmendmentDlg dialog;
    Init(dialog, each.price, 10, "HSIF4", each.currency);
    std::u16string price;
    std::u16string currency;
    std::u16string max_qty;
    Run(dialog, [&](HWND window, kit_testing::IdleSteps& steps) {
      steps.Then([&, window] {
        // The texts are read before the click, since the controls go with the window.
        price = ItemText(window, kAmendPriceEdit);
        currency = ItemText(window, kAmendCurrency);
        max_qty = ItemText(window, kAmendMaxQty);
        ClickButton(window, kAmendCancel);
      });
    });
    EXPECT_EQ(each.price_text, price);
    EXPECT_EQ(each.currency_text, currency);
    EXPECT_EQ(u" <= 10", max_qty);
  }
}

TEST_F(OrderAmendmentDlgTest, TheMinusKeyIsRefusedOnAPlainSymbolAndStartsANegativePriceOnASpread) {
  COrderAmendmentDlg plain;
  Init(plain, 17000, 10);
  {
    // Scripted by hand instead of through Run, because a second modal window, the refusal, has to
    // be answered and its text read afterwards.
    ModalScript script;
    script.Then([](HWND window, kit_testing::IdleSteps& steps) {
      steps.Then([window] {
        ::SetFocus(::GetDlgItem(window, kAmendPriceEdit));
        win32::KeyPressForTesting(VK_OEM_MINUS);
      });
      steps.Then([window] { ClickButton(window, kAmendCancel); });
    });
    // Answers the refusal that the minus key brings up over the dialog. seen() then holds two
    // entries, the dialog's first and the message's at index 1.
    script.End(IDOK);
    order_ticket::ScopedOrderTicketResources resources;
    plain.DoModal();
    ASSERT_EQ(2u, script.seen().size());
    EXPECT_EQ(u"A negative price is not allowed for this symbol.", script.seen()[1]);
  }

  COrderAmendmentDlg spread;
  Init(spread, 0, 2, "HSIF4-G4", "HKD", 1);
  std::u16string typed;
  Run(spread, [&](HWND window, kit_testing::IdleSteps& steps) {
    steps.Then([window] {
      HWND edit = ::GetDlgItem(window, kAmendPriceEdit);
      ::SetFocus(edit);
      ::SendMessageW(edit, EM_SETSEL, 0, 0);
      // The selection is emptied at position 0 first, so the minus goes in front of "0.0"; with
      // the text selected it would replace it.
      win32::KeyPressForTesting(VK_OEM_MINUS);
    });
    steps.Then([&, window] {
      // Read a step after the key press, to give the dialog's message loop a turn to handle it.
      typed = ItemText(window, kAmendPriceEdit);
      ClickButton(window, kAmendCancel);
    });
  });
  EXPECT_EQ(u"-0.0", typed);
}

TEST_F(OrderAmendmentDlgTest, ConfirmAndCancelRememberWhereItWasButEscapeDoesNot) {
  // Opens the dialog, notes where it came up, moves it to x, y and ends it with the given button,
  // or with Escape when that is 0. The position is noted before the move, so it shows what the
  // previous run left behind.
  const auto open_at = [&](int x, int y, int button_or_escape, CRect* opened) {
    COrderAmendmentDlg dialog;
    Init(dialog, 17000, 10);
    Run(dialog, [=](HWND window, kit_testing::IdleSteps& steps) {
      steps.Then([=] {
        *opened = WindowRect(window);
        ::SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
      });
      steps.Then([=] {
        if (button_or_escape == 0) {
          win32::KeyPressForTesting(VK_ESCAPE);
        } else {
          ClickButton(window, button_or_escape);
        }
      });
    });
  };
  // The four runs are a chain and their order matters. The second opens at the first's 100, 120
  // and the third at the second's 300, 50; the third is moved to 10, 10 but ends with Escape, so
  // the fourth opens at 300, 50 again.
  CRect first;
  open_at(100, 120, kAmendCancel, &first);
  CRect second;
  open_at(300, 50, kAmendConfirm, &second);
  EXPECT_EQ(CPoint(100, 120), second.TopLeft()) << "CANCEL remembered it";
  CRect third;
  open_at(10, 10, 0, &third);
  EXPECT_EQ(CPoint(300, 50), third.TopLeft()) << "CONFIRM remembered it";
  CRect fourth;
  open_at(10, 10, kAmendCancel, &fourth);
  EXPECT_EQ(CPoint(300, 50), fourth.TopLeft()) << "Esc did not";
}

TEST_F(OrderAmendmentDlgTest, ARememberedValueOfAnotherSizeIsIgnoredAndTheDialogIsCentred) {
  // The baseline, taken while nothing is remembered: SetUp has deleted the value, and Escape
  // leaves none behind.
  CRect centred;
  {
    COrderAmendmentDlg dialog;
    Init(dialog, 17000, 10);
    Run(dialog, [&](HWND window, kit_testing::IdleSteps& steps) {
      steps.Then([&, window] {
        centred = WindowRect(window);
        win32::KeyPressForTesting(VK_ESCAPE);
      });
    });
  }
  {
    CSettingsStore store(FALSE, FALSE);
    // The key may not exist yet in the test's fresh registry, so it is created rather than opened.
    ASSERT_TRUE(store.CreateKey(RectKey()));
    // Two rectangles, 32 bytes where one RECT takes 16. A dialog that used the first four numbers
    // anyway would open at 5, 6 instead of the centre.
    LONG two[8] = {5, 6, 200, 180, 7, 8, 210, 190};
    ASSERT_TRUE(store.Write(order_ticket::kEnterOrderAmendRectPos, reinterpret_cast<BYTE*>(two), sizeof(two)));
  }
  COrderAmendmentDlg dialog;
  Init(dialog, 17000, 10);
  CRect opened;
  Run(dialog, [&](HWND window, kit_testing::IdleSteps& steps) {
    steps.Then([&, window] {
      opened = WindowRect(window);
      win32::KeyPressForTesting(VK_ESCAPE);
    });
  });
  EXPECT_EQ(centred.TopLeft(), opened.TopLeft());
}

TEST_F(OrderAmendmentDlgTest, ATooLongOrderNumberWritesNothing) {
  COrderAmendmentDlg dialog;
  // The dialog is never opened. The figures passed below, 16000 and 5, differ from these 17000 and
  // 10, so a request that was not refused would have changes to carry.
  dialog.Initialize(kAmendSell, "A1", "TB0000000000000000000042", "HSIF4", "HKD", 17000, 10, 0, 1, 1.0, false);
  ClientOrderRequestAmendField request;
  dialog.BuildClientOrderRequestAmend(&request, 16000, 5);
  EXPECT_EQ("", FieldString(request.OrderNo));
  EXPECT_EQ(0, request.ToQty);
}

TEST_F(OrderAmendmentDlgTest, ReturnInAnEditMovesOnAndReturnOnConfirmSendsTheAmendment) {
  COrderAmendmentDlg dialog;
  Init(dialog, 17000, 10);
  int after_price = 0;
  int after_qty = 0;
  // Start and end of the selection in the quantity, read before anything is typed there, as typing
  // would end it.
  std::pair<DWORD, DWORD> qty_selection;
  const INT_PTR result = Run(dialog, [&](HWND window, kit_testing::IdleSteps& steps) {
    steps.Then([window] {
      TypeInto(window, kAmendPriceEdit, u"17050");
      win32::KeyPressForTesting(VK_RETURN);
    });
    steps.Then([&, window] {
      after_price = ::GetDlgCtrlID(::GetFocus());
      DWORD start = 0, end = 0;
      ::SendMessageW(::GetDlgItem(window, kAmendQtyEdit), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
      qty_selection = {start, end};
      // The quantity's text is selected, so what is typed replaces it.
      win32::TypeTextForTesting(u"4");
      win32::KeyPressForTesting(VK_RETURN);
    });
    steps.Then([&] {
      after_qty = ::GetDlgCtrlID(::GetFocus());
      win32::KeyPressForTesting(VK_RETURN);
    });
    // Still open when Return did not confirm: closed, so that the test fails instead of
    // waiting.
    steps.Then([window] {
      if (::IsWindowVisible(window)) ClickButton(window, kAmendCancel);
    });
  });
  EXPECT_EQ(kAmendQtyEdit, after_price) << "Return in the price goes to the quantity";
  // 0 to 2 is the whole of "10".
  EXPECT_EQ(std::make_pair(DWORD{0}, DWORD{2}), qty_selection);
  EXPECT_EQ(kAmendConfirm, after_qty) << "Return in the quantity goes to CONFIRM";
  ASSERT_EQ(IDOK, result) << "Return on CONFIRM confirms";
  ClientOrderRequestAmendField request;
  dialog.BuildClientOrderRequestAmend(&request, 17000, 10);
  EXPECT_EQ(3, request.Status);
  // Had the 4 been added to the old text, this would be 410 or 104.
  EXPECT_EQ(4, request.ToQty);
  EXPECT_EQ("17050", FieldString(request.ToPrice));
}

TEST_F(OrderAmendmentDlgTest, TheDialogIsDrawnInEnglishAndSimplifiedChinese) {
  for (const auto& [language, name] : {std::pair{kEnglishUi, "en"}, std::pair{kSimplifiedChineseUi, "zh_CN"}}) {
    // Held for the whole turn of the loop, so the dialog is built, shown and read in the same
    // language.
    UiLanguage under(language);
    COrderAmendmentDlg dialog;
    Init(dialog, 17000, 10);
    std::u16string title;
    // The init capture gives the lambda a variable of its own, as a structured binding cannot be
    // captured by reference in C++17. Being a std::string, it also lets the file name below be
    // joined with +.
    Run(dialog, [&, name = std::string(name)](HWND window, kit_testing::IdleSteps& steps) {
      steps.Then([&, window, name] {
        title = ItemText(window, kAmendTitle);
        // The picture is for looking at; no check reads it, and only the title is compared.
        WritePng(window, "order_amendment_" + name);
        ClickButton(window, kAmendCancel);
      });
    });
    EXPECT_EQ(language == kEnglishUi ? u"ORDER AMENDMENT" : u"改单", title);
  }
}

}  // namespace
}  // namespace order_ticket_test
