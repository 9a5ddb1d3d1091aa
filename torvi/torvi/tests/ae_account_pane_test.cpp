// An account executive signs on to the test broker and picks an account from the sign-on's
// account list, which names each account's types: the session's current account and the
// client account window are the account picked, never the executive's own ID that the
// logon answers, so the window shows the account's figures and none of its requests is
// refused; the price and chart sessions connect. Pictures of the account list in English
// and simplified Chinese.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "account/account_document.h"
#include "account/account_frame_panes.h"
#include "account/account_frames.h"
#include "account/accountdoc_pane.h"
#include "account/positions/account_balance_dock_pane.h"
#include "common_api/comm_data.h"
#include "common_api/server_connect_status.h"
#include "common_api/ui_torvi_api_delegate.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/mainfrm.h"
#include "win32/code_page.h"
#include "win32/listview.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

// The account selection's list of accounts.
constexpr int kAccountList = 8101;

class AeAccountPaneTest : public TorviAppTest {
 protected:
  AeAccountPaneTest() : TorviAppTest(Device::kRegistered, User::kAccountExecutive) {
    UseProgramAccountHooks();
    // The rates come at once, as from a server that has them, so that the figures add up.
    broker_.server().RunControlLine("push-rates-on-registration on");
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
    // The person reads the account selection and presses OK on the account `pick_` names;
    // later windows are cancelled.
    dialog_answer_ = [this](const win32::ModalRequest& request) {
      if (request.kind != win32::ModalKind::kWindow || request.window == nullptr || !rows_.empty()) {
        return win32::ModalReply::End(IDCANCEL);
      }
      const HWND list = ::GetDlgItem(request.window, kAccountList);
      const int count = static_cast<int>(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
      for (int row = 0; row < count; ++row) rows_.push_back({Cell(list, row, 1), Cell(list, row, 2)});
      Picture(request.window);
      for (int row = 0; row < count; ++row) {
        LVITEMW item{};
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        item.state = rows_[row].account == pick_ ? LVIS_SELECTED | LVIS_FOCUSED : 0;
        ::SendMessageW(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
      }
      ::PostMessageW(request.window, WM_COMMAND, IDOK, 0);
      return win32::ModalReply::Drive();
    };
  }

  struct Row {
    std::u16string account;
    std::u16string types;
  };

  static std::u16string Cell(HWND list, int row, int column) {
    WCHAR text[256] = {};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = 256;
    ::SendMessageW(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
    return text;
  }

  // The account selection as the person sees it, kept where TORVI_TEST_PICTURES names.
  void Picture(HWND window) {
    const std::string name = std::string("ae_account_selection_") + (shown_language_ == 0 ? "en" : "zh_CN");
    const std::string path = ::testing::TempDir() + name + ".png";
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(window, path));
    if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
      EXPECT_TRUE(win32::RenderWindowToPngForTesting(window, std::string(kept) + "/" + name + ".png"));
    }
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(window);
    EXPECT_GT(testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height)), 500) << path;
  }

  void Start(int language, const std::u16string& pick) {
    shown_language_ = language;
    UseLanguage(language);
    pick_ = pick;
    ASSERT_TRUE(TorviAppTest::Start());
    win32::PumpUntilIdleForTesting();
    ASSERT_FALSE(rows_.empty()) << "the sign-on listed the executive's accounts";
  }

  CAccountdocPane* AccountPane() {
    return DYNAMIC_DOWNCAST(CAccountdocPane, Frame()->GetDockingManager()->FindPaneByID(41011, TRUE));
  }

  void Close() { EXPECT_EQ(0, EndWithoutAsking()); }

  int shown_language_ = 0;
  std::u16string pick_;
  std::vector<Row> rows_;
};

TEST_F(AeAccountPaneTest, TheAccountWindowShowsThePickedAccountsFiguresAndNothingIsRefused) {
  Start(0, u"AB03");
  const logon_rsp& logon = CCommData::GetInstance()->GetUserLogin();
  EXPECT_EQ(std::string(logon.AccountID, strnlen(logon.AccountID, sizeof(logon.AccountID))), testsupport::kAeId)
      << "the logon answers the executive's own ID";
  EXPECT_EQ(CCommData::GetInstance()->GetCurAccountID(), "AB03");

  CAccountdocPane* pane = AccountPane();
  ASSERT_NE(nullptr, pane);
  CAccountDocument* document = pane->GetAccountDocument();
  ASSERT_NE(nullptr, document);
  EXPECT_EQ(document->GetCurAccountID(), "AB03");
  EXPECT_EQ(document->GetTitle(), CString(u"AB03"));
  CString caption;
  pane->GetWindowText(caption);
  EXPECT_EQ(0, caption.Find(u"Client Account AB03 ")) << win32::Utf16ToUtf8(static_cast<LPCWSTR>(caption));
  // A language change titles the pane, or the floating frame round it, again.
  pane->SetLang(0);
  CString parent_caption;
  pane->GetWindowText(caption);
  pane->GetParent()->GetWindowText(parent_caption);
  EXPECT_TRUE(caption.Find(u"AB03") >= 0 || parent_caption.Find(u"AB03") >= 0);
  EXPECT_TRUE(caption.Find(u"AE01") < 0 && parent_caption.Find(u"AE01") < 0)
      << win32::Utf16ToUtf8(static_cast<LPCWSTR>(caption + u" | " + parent_caption));

  // AB03's HK futures balance from the broker: its buying power, net asset value, open
  // balance and credit limit are figures, not the 0.00 of an account the broker knows not.
  auto* frame = DYNAMIC_DOWNCAST(CAccountClientMainFrame, ModuleHooks().account_document_window(*pane));
  ASSERT_NE(nullptr, frame);
  ASSERT_NE(nullptr, frame->GetAccountPanes());
  auto* balance = DYNAMIC_DOWNCAST(CAccountBlanceDockPane, &frame->GetAccountPanes()->BalancePane());
  ASSERT_NE(nullptr, balance);
  const auto figures = [&] {
    std::string texts;
    for (int row : {1, 2, 13, 16})
      texts += win32::Utf16ToUtf8(static_cast<LPCWSTR>(balance->GetCellText(row, 1))) + " ";
    return texts;
  };
  const auto all_figures = [&] {
    for (int row : {1, 2, 13, 16}) {
      const CString text = balance->GetCellText(row, 1);
      if (text.IsEmpty() || text == CString(u"0.00")) return false;
    }
    return true;
  };
  EXPECT_TRUE(testsupport::PumpUntil(all_figures)) << figures();
  EXPECT_TRUE(balance->GetCellText(10, 1) == CString(u"Overnight"));

  SettleTerminalRequests();
  win32::PumpUntilIdleForTesting();
  for (const std::u16string& box : boxes_)
    EXPECT_EQ(box.find(u"8003"), std::u16string::npos) << win32::Utf16ToUtf8(box);

  // The price and chart sessions take the executive's session code as a client's.
  ServerConnectStatus* status = UITorviApiDelegate::GetInstance()->GetServerConnectStatus();
  EXPECT_TRUE(testsupport::PumpUntil([&] {
    const auto& servers = status->GetServerStatusList();
    return servers.size() > 2 &&
           servers[ServerConnectStatus::SERVER_DATA_FEED].status == ServerConnectStatus::STATUS_CONNECTED &&
           servers[ServerConnectStatus::SERVER_MARKET_DATA].status == ServerConnectStatus::STATUS_CONNECTED;
  })) << "price and chart connected";
  Close();
}

// Every account of the list names its types, in the sign-on's language.
TEST_F(AeAccountPaneTest, TheAccountSelectionNamesEachAccountsTypesInEnglishAndChinese) {
  const struct {
    int language;
    std::u16string first_types;
  } cases[] = {{0, u"Futures,Options"}, {2, u"期货,期权"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    rows_.clear();
    Start(c.language, u"AB01");
    ASSERT_EQ(17u, rows_.size());
    EXPECT_EQ(u"AB01", rows_[0].account);
    EXPECT_EQ(c.first_types, rows_[0].types);
    for (const Row& row : rows_) EXPECT_FALSE(row.types.empty()) << win32::Utf16ToUtf8(row.account);
    EXPECT_EQ(CCommData::GetInstance()->GetCurAccountID(), "AB01");
    Close();
  }
}

}  // namespace
}  // namespace torvi_test
