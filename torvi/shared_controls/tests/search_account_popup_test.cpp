// The account search edit's drop-down list driven as a user does, signed on as the account
// executive through the module's own sessions: typing lists pages of matches, Up, Down and
// Enter choose a row, leaving looks the typed account up (auto-filled), the browse button
// lists the stored history, and a closing owner's requests never come back to it.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <future>
#include <memory>

#include <boost/make_shared.hpp>
#include <string>

#include "common_api/comm_data.h"
#include "common_api/safe_close.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mfc/win_app.h"
#include "shared_controls/account_id_history.h"
#include "shared_controls/search_account_edit.h"
#include "shared_controls/search_account_popup_list.h"
#include "shared_controls_test_support.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "torviapi/api_trait_manage.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/ctask.h"
#include "win32/input.h"
#include "win32/ui_test_hooks.h"

namespace shared_controls_test {
namespace {

class EditForTesting : public CSearchAccountEdit {
 public:
  CSearchAccountPopupList* popup() { return m_pPopupList.get(); }
  CWnd* frame() { return m_pPopupFrame; }
};

// An application whose settings store (the test environment's own) holds the history.
class HistoryApp {
 public:
  HistoryApp() {
    app_.m_pszAppName = u"SharedControlTests";
    app_.SetRegistryKey(u"SharedControlTests");
    app_.m_bSaveState = FALSE;
  }
  CWinAppEx& app() { return app_; }

 private:
  CWinAppEx app_;
};

class SearchAccountPopupTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    broker_.RegisterDevice(testsupport::kAeUser);
    broker_.Start();
    module_ = std::make_unique<testsupport::ClientModuleForTesting>(/*cache_main_window=*/true);
    ASSERT_TRUE(module_->SignOnAndLoad(broker_, testsupport::kAeUser, testsupport::kAePassword, "AB01"));
    ASSERT_TRUE(
        edit_.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(20, 20, 220, 44), &host_, kEditId));
    ASSERT_NE(nullptr, edit_.popup());
    host_.received.clear();
  }
  void Type(const std::u16string& text) {
    edit_.SetFocus();
    Pump();
    win32::TypeTextForTesting(text);
    Pump();
  }
  bool PumpFor(const std::function<bool()>& condition) {
    return testsupport::PumpUntil([&] {
      Pump();
      return condition();
    });
  }
  CListCtrl& List() { return edit_.popup()->List(); }
  bool Shown(UINT id) { return (edit_.popup()->GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0; }

  testsupport::TerminalEnvironmentForTesting environment_;
  HistoryApp app_;
  testsupport::BrokerForTesting broker_;
  testsupport::LogCaptureForTesting log_;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
  EditForTesting edit_;
};

TEST_F(SearchAccountPopupTest, TypingListsTenMatchesAPageWithThePreviousAndNextButtons) {
  Type(u"ab");
  ASSERT_TRUE(PumpFor([&] { return List().GetItemCount() == 10; }));
  EXPECT_TRUE(edit_.frame()->IsWindowVisible());
  EXPECT_TRUE(List().GetItemText(0, 0).IsEmpty());
  EXPECT_EQ(CString(u"AB01"), List().GetItemText(0, 1));
  EXPECT_EQ(CString(u"Abbott Lee"), List().GetItemText(0, 2));
  EXPECT_FALSE(Shown(IDC_SEARCH_ACCOUNT_PREV));
  EXPECT_TRUE(Shown(IDC_SEARCH_ACCOUNT_NEXT));

  edit_.popup()->GetDlgItem(IDC_SEARCH_ACCOUNT_NEXT)->SendMessage(BM_CLICK);
  ASSERT_TRUE(PumpFor([&] { return List().GetItemCount() == 2; }));
  EXPECT_EQ(CString(u"AB11"), List().GetItemText(0, 1));
  EXPECT_TRUE(Shown(IDC_SEARCH_ACCOUNT_PREV));
  EXPECT_FALSE(Shown(IDC_SEARCH_ACCOUNT_NEXT));
  EXPECT_TRUE(edit_.GetAccountId().IsEmpty()) << "typing sets no account";
}

TEST_F(SearchAccountPopupTest, ATextPutIntoAnotherAccountBoxWhileThisOneHasTheFocusOpensNoList) {
  // A pane restoring its state puts its account into its own box while the person's focus is
  // in another pane's box.
  EditForTesting other;
  ASSERT_TRUE(
      other.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(20, 60, 220, 84), &host_, kEditId + 1));
  edit_.SetFocus();
  Pump();
  other.SetWindowText(u"AB01");
  Pump();
  EXPECT_FALSE(other.frame()->IsWindowVisible()) << "the other box's list opened";
  EXPECT_FALSE(edit_.frame()->IsWindowVisible());
  // Typed into the box with the focus, its list opens as before.
  Type(u"ab");
  ASSERT_TRUE(PumpFor([&] { return List().GetItemCount() == 10; }));
  EXPECT_TRUE(edit_.frame()->IsWindowVisible());
  EXPECT_FALSE(other.frame()->IsWindowVisible());
}

TEST_F(SearchAccountPopupTest, UpDownAndEnterChooseARowWhoseAccountIsSetAndKeptInTheHistory) {
  Type(u"AB");
  ASSERT_TRUE(PumpFor([&] { return List().GetItemCount() == 10; }));
  win32::KeyPressForTesting(VK_UP);
  Pump();
  EXPECT_EQ(9, List().GetSelectionMark()) << "Up with no mark marks the last row";
  win32::KeyPressForTesting(VK_DOWN);
  Pump();
  EXPECT_EQ(9, List().GetSelectionMark()) << "the mark stays within the rows";
  for (int i = 0; i < 8; ++i) win32::KeyPressForTesting(VK_UP);
  Pump();
  ASSERT_EQ(1, List().GetSelectionMark());
  EXPECT_TRUE(List().GetItemState(1, LVIS_SELECTED) & LVIS_SELECTED);
  win32::KeyPressForTesting(VK_RETURN);
  ASSERT_TRUE(PumpFor([&] { return edit_.GetAccountId() == u"AB02"; }));
  EXPECT_EQ(CString(u"Abel Chan"), edit_.GetAccountName());
  EXPECT_EQ(1, host_.CountOf(EN_ACCOUNT_ID_CHANGE));
  ASSERT_FALSE(LoadAccountIdHistory().empty());
  EXPECT_EQ(CString(u"AB02"), LoadAccountIdHistory().front().first);
}

TEST_F(SearchAccountPopupTest, LeavingLooksUpTheAutoFilledIdAndAnUnknownOneIsNotThere) {
  Type(u"123");
  host_.SetFocus();
  ASSERT_TRUE(PumpFor([&] { return host_.CountOf(EN_ACCOUNT_ID_CHANGE) == 1; }));
  EXPECT_EQ(CString(u"00000123"), edit_.GetAccountId());
  EXPECT_EQ(CString(u"Lam Ka Ho"), edit_.GetAccountName());
  EXPECT_NE(nullptr, CCommData::GetInstance()->GetAccountDetail("00000123")) << "cached";

  Type(u"999");
  host_.SetFocus();
  ASSERT_TRUE(PumpFor([&] { return host_.CountOf(EN_ACCOUNT_ID_NOT_EXIST) == 1; }));
  EXPECT_TRUE(edit_.GetAccountId().IsEmpty());
  EXPECT_EQ(1, host_.CountOf(EN_ACCOUNT_ID_CHANGE));
}

// Holds the API thread, where replies are handled, while it lives.
class ApiThreadHeld {
 public:
  ApiThreadHeld() {
    ContextAPIDelegate::s_ptr->InvokeTaskOnAPIThread(
        boost::make_shared<Gate>(released_.get_future().share(), running_));
    EXPECT_TRUE(testsupport::PumpUntil([this] { return running_->load(); }));
  }
  ~ApiThreadHeld() { Release(); }
  void Release() {
    if (!done_) released_.set_value();
    done_ = true;
  }

 private:
  class Gate : public CTask {
   public:
    Gate(std::shared_future<void> released, std::shared_ptr<std::atomic<bool>> running)
        : released_(std::move(released)), running_(std::move(running)) {}
    void Run() override {
      *running_ = true;
      released_.wait();
    }

   private:
    std::shared_future<void> released_;
    std::shared_ptr<std::atomic<bool>> running_;
  };
  std::promise<void> released_;
  std::shared_ptr<std::atomic<bool>> running_ = std::make_shared<std::atomic<bool>>(false);
  bool done_ = false;
};

// Waits until the REQUEST thread has run everything queued on it so far: the sends queued
// before, and a safe close's first step, which goes to the front of that queue.
bool RequestThreadPassed() {
  class Marker : public CTask {
   public:
    explicit Marker(std::shared_ptr<std::atomic<bool>> ran) : ran_(std::move(ran)) {}
    void Run() override { *ran_ = true; }

   private:
    std::shared_ptr<std::atomic<bool>> ran_;
  };
  auto ran = std::make_shared<std::atomic<bool>>(false);
  ContextAPIDelegate::s_ptr->InvokeTaskOnRequestThread(boost::make_shared<Marker>(ran));
  return testsupport::PumpUntil([&] { return ran->load(); });
}

TEST_F(SearchAccountPopupTest, AClosingOwnersPopupNeitherCommitsNorHearsALateReply) {
  ApiThreadHeld held;
  Type(u"AB");
  // The searches have gone out and been answered; their deliveries wait behind the held
  // API thread.
  void* search = &edit_.popup()->Search();
  ASSERT_TRUE(RequestThreadPassed());
  CAPITraitManage* registry = CAPITraitManage::GetInstance();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return registry->GetPendingCountForTesting(search) == 0; }));
  ASSERT_GT(registry->GetDeliveryCountForTesting(search), 0u);
  ASSERT_TRUE(log_.WaitForText("TableTotalItem=\"12\""));
  std::vector<void*> visitors;
  edit_.OnOnwerWindowsClose(visitors);
  ASSERT_EQ(std::vector<void*>{search}, visitors);
  bool closed = false;
  SafeCloseWindow2(visitors, [&] { closed = true; });
  // The API thread goes on only once the close has queued its step at the front of the
  // API queue, ahead of the waiting deliveries (the close starts on the REQUEST thread).
  ASSERT_TRUE(RequestThreadPassed());
  held.Release();
  ASSERT_TRUE(PumpFor([&] { return closed; }));
  EXPECT_EQ(0u, registry->GetDeliveryCountForTesting(search)) << "withdrawn";
  host_.SetFocus();
  // Another owner's search is answered after the closed one's in any case.
  CAccountIdSearch other;
  bool answered = false;
  other.SetResultCallback([&](const std::vector<CAccountIdSearch::Account>&) { answered = true; });
  ASSERT_TRUE(other.Search(u"AB"));
  ASSERT_TRUE(PumpFor([&] { return answered; }));
  EXPECT_EQ(0, List().GetItemCount());
  EXPECT_TRUE(edit_.GetAccountId().IsEmpty());
  EXPECT_EQ(0, host_.CountOf(EN_ACCOUNT_ID_CHANGE) + host_.CountOf(EN_ACCOUNT_ID_NOT_EXIST));
}

// The drop-down list of "AB" in English and traditional Chinese, written as PNG files for a
// person to look at; its headings, rows and next-page button show ink, the button in the
// language's own words.
TEST_F(SearchAccountPopupTest, TheListOfMatchesInEnglishAndChinese) {
  struct Language {
    int language;
    const char* name;
    const char16_t* next;
  };
  for (auto [language, name, next] :
       {Language{0, "en", u"&Next >"}, Language{1, "zh_TW", u"下一頁(&N) >"}, Language{2, "zh_CN", u"下一页(&N) >"}}) {
    CConfigData::GetInstance()->SetLangue(language);
    CResMgr::GetInstance()->SwitchLang(language);
    edit_.SetLang();
    Type(u"");
    edit_.SetSel(0, -1);
    Type(u"AB");
    ASSERT_TRUE(PumpFor([&] { return List().GetItemCount() == 10; }));
    const std::string path = TempPng(std::string("account_search_popup_") + name);
    ASSERT_TRUE(win32::RenderWindowToPngForTesting(edit_.frame()->GetSafeHwnd(), path));
    std::printf("%s\n", path.c_str());
    const auto image = win32::RenderWindowToImageForTesting(edit_.frame()->GetSafeHwnd());
    CRect row;
    List().GetItemRect(0, &row, LVIR_BOUNDS);
    EXPECT_GT(InkIn(image, CRect(1, 1 + row.top, image.width - 1, 1 + row.bottom)), 20) << name;
    // Inside the first heading, clear of its frame.
    EXPECT_GT(InkIn(image, CRect(4, 4, 80, row.top - 2)), 10) << "headings " << name;
    CWnd* button = edit_.popup()->GetDlgItem(IDC_SEARCH_ACCOUNT_NEXT);
    CString text;
    button->GetWindowText(text);
    EXPECT_EQ(CString(next), text) << name;
    CRect frame, face;
    edit_.frame()->GetWindowRect(&frame);
    button->GetWindowRect(&face);
    face.OffsetRect(-frame.left, -frame.top);
    face.DeflateRect(3, 3);
    EXPECT_GT(InkIn(image, face), 10) << "the next-page button " << name;
  }
  CResMgr::GetInstance()->SwitchLang(0);
}

// The history without the broker.
class AccountIdHistoryTest : public ControlTest {
 protected:
  void Store(const std::vector<BYTE>& bytes) {
    std::vector<BYTE> copy = bytes;
    app_.app().WriteSectionBinary(u"SearchAccountIdHistory", u"AccountIdList", copy.data(),
                                  static_cast<UINT>(copy.size()));
  }
  testsupport::TerminalEnvironmentForTesting environment_;
  HistoryApp app_;
};

TEST_F(AccountIdHistoryTest, KeepsFiveNewestFirstWithoutDuplicatesAcrossARestart) {
  for (const char16_t* id : {u"A1", u"A2", u"A3", u"A4", u"A5", u"A6", u"A3"}) AddAccountIdHistory(id, u"name");
  std::vector<CString> ids;
  for (const auto& entry : LoadAccountIdHistory()) ids.push_back(entry.first);
  EXPECT_EQ((std::vector<CString>{u"A3", u"A6", u"A5", u"A4", u"A2"}), ids);
  // A new edit, as after a restart, lists them behind its browse button.
  EditForTesting edit;
  ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(20, 20, 220, 44), &host_, kEditId));
  edit.OnBrowse();
  Pump();
  ASSERT_EQ(5, edit.popup()->List().GetItemCount());
  EXPECT_EQ(CString(u"A3"), edit.popup()->List().GetItemText(0, 1));
  EXPECT_TRUE(edit.popup()->IsShowingHistory());
  EXPECT_TRUE(edit.frame()->IsWindowVisible());
}

TEST_F(AccountIdHistoryTest, ACorruptValueGivesAnEmptyHistory) {
  // count 2, then one entry "A" / "B" as archived wide strings.
  const std::vector<BYTE> one_entry = {2, 0, 0, 0, 0xFF, 0xFE, 0xFF, 1, 'A', 0, 0xFF, 0xFE, 0xFF, 1, 'B', 0};
  const std::vector<std::vector<BYTE>> cases = {
      one_entry,                                  // a count beyond the data
      {0xFF, 0xFF, 0xFF, 0xFF},                   // a negative count
      {1, 0, 0, 0, 0xFF, 0xFE, 0xFF, 9, 'A', 0},  // a cut string
      {1, 0},                                     // a cut count
  };
  for (const auto& bytes : cases) {
    Store(bytes);
    EXPECT_TRUE(LoadAccountIdHistory().empty()) << bytes.size();
  }
  std::vector<BYTE> whole = one_entry;
  whole[0] = 1;
  Store(whole);
  ASSERT_EQ(1u, LoadAccountIdHistory().size()) << "the archive's own form reads";
  EXPECT_EQ(CString(u"B"), LoadAccountIdHistory().front().second);
}

}  // namespace
}  // namespace shared_controls_test
