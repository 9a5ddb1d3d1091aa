// The symbol selector (the tree with an edit) and the one-line symbol bar, over what the
// broker lists after sign-on, driven as a person would through their modal loops: a symbol or
// an underlying picked in the tree, a code typed and confirmed, the message of a code the
// account may not trade, and both drawn in English and Chinese.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "common_api/comm_data.h"
#include "shared_controls/sel_symbol.h"
#include "shared_controls/syb_sel_dlg.h"
#include "signed_on_fixture.h"
#include "tabbed_frame_fixture.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace shared_controls_test {
namespace {

// The tree of a running selector.
CTreeCtrl& SelectorTree(HWND selector) {
  return *static_cast<CTreeCtrl*>(CWnd::FromHandlePermanent(::GetDlgItem(selector, CSelSymbol::IDC_TREE)));
}

// In a running selector: a click on the item of `path`, then the keys, each handled before
// the next.
void ClickAndPress(HWND selector, const std::vector<std::string>& path, const std::vector<UINT>& keys) {
  CTreeCtrl& tree = SelectorTree(selector);
  HTREEITEM item = TreeItem(tree, path);
  ASSERT_NE(item, nullptr) << TreeDump(tree);
  win32::ClickForTesting(tree.m_hWnd, OnLabel(tree, item));
  for (UINT key : keys) win32::KeyPressForTesting(key);
}

void ClickButton(HWND dialog, UINT id) {
  HWND button = ::GetDlgItem(dialog, static_cast<int>(id));
  RECT client{};
  ::GetClientRect(button, &client);
  win32::ClickForTesting(button, CPoint(client.right / 2, client.bottom / 2));
}

void ClickAndType(HWND dialog, UINT edit, const std::u16string& text) {
  HWND box = ::GetDlgItem(dialog, static_cast<int>(edit));
  RECT client{};
  ::GetClientRect(box, &client);
  win32::ClickForTesting(box, CPoint(client.right / 2, client.bottom / 2));
  win32::TypeTextForTesting(text);
}

// The symbol bar run with `typed` typed into it (nothing when empty) and confirmed: the
// symbol it kept and the texts of the message boxes it showed, each answered with OK.
struct BarOutcome {
  std::string symbol;
  std::vector<std::u16string> boxes;
};
BarOutcome ConfirmInTheBar(CWnd* host, const std::u16string& typed) {
  BarOutcome outcome;
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    if (request.kind == win32::ModalKind::kMessageBox) {
      outcome.boxes.push_back(request.text);
      return win32::ModalReply::End(IDOK);
    }
    if (!typed.empty()) ClickAndType(request.window, CSybSelDlg::IDC_SYMBOL_EDIT, typed);
    ClickButton(request.window, CSybSelDlg::IDC_CONFIRM);
    return win32::ModalReply::Drive();
  });
  CSybSelDlg bar(host);
  EXPECT_EQ(bar.DoModal(), IDOK);
  outcome.symbol = bar.GetSymbol();
  return outcome;
}

class SymbolSelectorsTest : public SignedOnControlTest {
 protected:
  static void SetRights(int rights) {
    CCommData* cache = CCommData::GetInstance();
    AccountCache::AccountRecord account;
    std::strcpy(account.AccountID, cache->GetUserLogin().AccountID);
    account.AccountTypeFlag = rights;
    cache->AddSubAccount(&account);
  }
  struct Outcome {
    INT_PTR result = 0;
    std::string symbol;
    std::string exchange;
  };
  // Runs the selector, `drive` acting for the person once it shows.
  Outcome Select(const std::function<void(HWND)>& drive) {
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      drive(request.window);
      return win32::ModalReply::Drive();
    });
    CSelSymbol selector(&host_, CPoint(10, 10));
    Outcome outcome;
    outcome.result = selector.DoModal();
    outcome.symbol = Utf8(selector.GetSymbolStr());
    outcome.exchange = Utf8(selector.GetExchangeStr());
    return outcome;
  }
};

TEST_F(SymbolSelectorsTest, ASymbolOrAnUnderlyingPickedInTheTreeEndsTheSelectorAtOnce) {
  const std::vector<std::string> hsi = {"HKF Market", "INDEX", "class:HSI"};
  const struct {
    const char* name;
    std::function<void(HWND)> drive;
    std::string symbol;
    std::string exchange;
  } kCases[] = {
      // The class and the category are passed over: the first symbol ends it.
      {"a future",
       [&](HWND selector) {
         ClickAndPress(selector, hsi, {});
         std::vector<std::string> futures = hsi;
         futures.push_back("FUTURES");
         ClickAndPress(selector, futures, {VK_RIGHT, VK_DOWN});
       },
       "HSIF4", "HKF"},
      {"another market's future",
       [](HWND selector) {
         ClickAndPress(selector, {"Other Markets", "Stock Exchange", "class:NQ", "FUTURES"}, {VK_RIGHT, VK_DOWN});
       },
       "CME\\NQ\\2403", "NHK"},
      {"an option in its expiry group",
       [](HWND selector) {
         ClickAndPress(selector, {"HKF Market", "STOCK", "class:TCH", "OPTIONS", "PUT"},
                       {VK_RIGHT, VK_DOWN, VK_RIGHT, VK_DOWN});
       },
       "TCH300P4", "HKF"},
      {"an underlying",
       [&](HWND selector) {
         std::vector<std::string> underlying = hsi;
         underlying.push_back("UNDERLYING");
         ClickAndPress(selector, underlying, {VK_RIGHT, VK_DOWN});
       },
       "HSI", "HKF"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = Select(c.drive);
    EXPECT_EQ(outcome.result, IDOK);
    EXPECT_EQ(outcome.symbol, c.symbol);
    EXPECT_EQ(outcome.exchange, c.exchange);
  }
}

TEST_F(SymbolSelectorsTest, OkEndsWithTheTypedTextUncheckedAndCancelWithNothing) {
  Outcome typed = Select([](HWND selector) {
    ClickAndType(selector, CSelSymbol::IDC_SYMBOL_EDIT, u"nosuch1");
    ClickButton(selector, CSelSymbol::IDC_OK);
  });
  EXPECT_EQ(typed.result, IDOK);
  EXPECT_EQ(typed.symbol, "nosuch1");
  EXPECT_EQ(typed.exchange, "") << "nothing was picked";

  Outcome cancelled = Select([](HWND selector) { ClickButton(selector, CSelSymbol::IDC_CANCEL); });
  EXPECT_EQ(cancelled.result, IDCANCEL);
}

TEST_F(SymbolSelectorsTest, TheBarKeepsTheStoredCodeOfASymbolTheAccountMayTradeAndRefusesTheRest) {
  // The account's rights: 1 HKF futures and options, 2 stock options, 4 other markets.
  const struct {
    std::u16string typed;
    int rights;
    std::string symbol;
    bool refused;
  } kCases[] = {
      {u"hsif4", 7, "HSIF4", false},
      {u"cme\\nq\\2406", 7, "CME\\NQ\\2406", false},
      {u"tch300c4", 7, "TCH300C4", false},
      {u"tch300c4", 1, "", true},
      {u"hsif4", 2, "", true},
      {u"nosuch", 7, "", true},
      {u"HSIZ3", 7, "", true},  // expired
      {u"", 7, "", true},
      {std::u16string(49, u'H'), 7, "", true},
      {std::u16string(50, u'H'), 7, "", true},  // longer than a symbol
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Utf8(CString(c.typed.c_str())) + " with rights " + std::to_string(c.rights));
    SetRights(c.rights);
    const BarOutcome outcome = ConfirmInTheBar(&host_, c.typed);
    EXPECT_EQ(outcome.symbol, c.symbol);
    EXPECT_EQ(outcome.boxes,
              c.refused ? std::vector<std::u16string>{u"The symbol does not exist!"} : std::vector<std::u16string>{});
  }
}

// Signed on as the AE, whose rights are those the broker's account details give its own code
// after the logon (the markets of the accounts it handles, every one here): the bar, which
// the charts' "Select Symbol" shows, keeps a symbol of each market.
class AeSymbolBarTest : public SignedOnControlTest {
 protected:
  bool SignsOnAsAe() const override { return true; }
};

TEST_F(AeSymbolBarTest, TheAesBarKeepsTheSymbolsOfTheMarketsOfTheAccountsItHandles) {
  ASSERT_EQ(std::string(CCommData::GetInstance()->GetUserLogin().AccountID), testsupport::kAeId);
  const struct {
    std::u16string typed;
    std::string symbol;
  } kCases[] = {
      {u"hsif4", "HSIF4"},
      {u"tch300c4", "TCH300C4"},
      {u"cme\\nq\\2406", "CME\\NQ\\2406"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.symbol);
    const BarOutcome outcome = ConfirmInTheBar(&host_, c.typed);
    EXPECT_EQ(outcome.symbol, c.symbol);
    EXPECT_EQ(outcome.boxes, std::vector<std::u16string>{}) << "no refusal";
  }
  EXPECT_EQ(ConfirmInTheBar(&host_, u"nosuch").boxes, std::vector<std::u16string>{u"The symbol does not exist!"})
      << "an unknown code is still refused";
}

TEST_F(SymbolSelectorsTest, TheBarsSymbolButtonPutsThePickedSymbolInItsEdit) {
  int selectors = 0;
  HWND bar_window = nullptr;
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    if (request.kind != win32::ModalKind::kWindow) return win32::ModalReply::End(IDOK);
    if (::GetDlgItem(request.window, CSelSymbol::IDC_TREE) == nullptr) {
      bar_window = request.window;
      ClickButton(request.window, CSybSelDlg::IDC_SYMBOL_BUTTON);
      return win32::ModalReply::Drive();
    }
    ++selectors;
    ClickAndPress(request.window, {"HKF Market", "INDEX", "class:HHI", "FUTURES"}, {VK_RIGHT, VK_DOWN});
    // Back on the bar once the selector has gone.
    ClickButton(bar_window, CSybSelDlg::IDC_CONFIRM);
    return win32::ModalReply::Drive();
  });
  CSybSelDlg bar(&host_);
  EXPECT_EQ(bar.DoModal(), IDOK);
  EXPECT_EQ(selectors, 1);
  EXPECT_STREQ(bar.GetSymbol(), "HHIF4");
}

TEST_F(SymbolSelectorsTest, TheSelectorAndTheBarDrawInEnglishAndChinese) {
  // Variables, not structured bindings: the lambdas below capture them.
  for (const auto& row : {std::tuple{0, "en", "FUTURES"}, std::tuple{2, "zh_CN", "期货"}}) {
    const int language = std::get<0>(row);
    const char* const name = std::get<1>(row);
    const char* const futures = std::get<2>(row);
    SCOPED_TRACE(name);
    UiLanguage ui(language);
    const std::string root = language == 0 ? "HKF Market" : "期货交易所";
    const std::string index = language == 0 ? "INDEX" : "指数";
    int selector_ink = 0;
    int tree_ink = 0;
    win32::testing::ScopedModalResponder selector_responder([&](const win32::ModalRequest& request) {
      ClickAndPress(request.window, {root, index, "class:HSI", futures}, {VK_RIGHT});
      Pump();
      const auto image = win32::RenderWindowToImageForTesting(request.window);
      selector_ink = InkIn(image, CRect(0, 0, image.width, image.height));
      const std::string path = TempPng(std::string("symbol_selector_") + name);
      EXPECT_TRUE(win32::RenderWindowToPngForTesting(request.window, path));
      std::printf("symbol selector (%s): %s\n", name, path.c_str());
      const auto tree = win32::RenderWindowToImageForTesting(::GetDlgItem(request.window, CSelSymbol::IDC_TREE));
      tree_ink = InkIn(tree, CRect(0, 0, tree.width, tree.height));
      ClickButton(request.window, CSelSymbol::IDC_CANCEL);
      return win32::ModalReply::Drive();
    });
    CSelSymbol selector(&host_, CPoint(10, 10));
    EXPECT_EQ(selector.DoModal(), IDCANCEL);
    EXPECT_GT(tree_ink, 500) << "the tree's texts";
    EXPECT_GT(selector_ink, tree_ink + 100) << "the title and the buttons";

    int bar_ink = 0;
    win32::testing::ScopedModalResponder bar_responder([&](const win32::ModalRequest& request) {
      ClickAndType(request.window, CSybSelDlg::IDC_SYMBOL_EDIT, u"HSIF4");
      Pump();
      const auto image = win32::RenderWindowToImageForTesting(request.window);
      bar_ink = InkIn(image, CRect(0, 0, image.width, image.height));
      const std::string path = TempPng(std::string("symbol_bar_") + name);
      EXPECT_TRUE(win32::RenderWindowToPngForTesting(request.window, path));
      std::printf("symbol bar (%s): %s\n", name, path.c_str());
      ClickButton(request.window, CSybSelDlg::IDC_CONFIRM);
      return win32::ModalReply::Drive();
    });
    CSybSelDlg bar(&host_);
    EXPECT_EQ(bar.DoModal(), IDOK);
    EXPECT_GT(bar_ink, 100);
  }
}

}  // namespace
}  // namespace shared_controls_test
