// The client's account settings pane against the test broker, used as a person would: the
// notice e-mails read from the broker, a kind switched off only through its disclaimer (Not
// Agree and an unticked Agree keep it on), the last kind on kept on, changes read back at the
// next opening, the all-in-one margin switched on once; pictures of the pane and of a
// disclaimer in two languages.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mfc/mdi_ex.h"
#include "mfc/string_conversion.h"
#include "shell_frame_fixture.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/monitoring_pane_fixture.h"
#include "testsupport/pump_for_testing.h"
#include "torvi/account_settings/client_account_setting.h"
#include "torvi/account_settings/email_disclaimers.h"
#include "ui/panes/pane_messages.h"
#include "ui/panes/popup_frames.h"
#include "win32/code_page.h"
#include "win32/dialog_message.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

constexpr UINT kAccountSettingCommand = 44682;

void ClickCentre(HWND window) {
  RECT client{};
  ::GetClientRect(window, &client);
  win32::ClickForTesting(window, POINT{client.right / 2, client.bottom / 2});
  win32::PumpUntilIdleForTesting();
}

std::string Text(HWND window) {
  WCHAR text[256] = {};
  ::GetWindowTextW(window, text, 256);
  return std::string(CW2A(text, CP_UTF8));
}

class ClientAccountSettingTest : public ShellFrameTest {
 protected:
  ClientAccountSettingTest() {
    hooks_.panes.client_account_setting = ProgramModuleHooks().panes.client_account_setting;
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  }
  void TearDown() override {
    CCommData* cache = CCommData::GetInstance();
    cache->SetAllInOneMarginRights(0);
    cache->SetAllInOneMargin(0);
    cache->SetEmailNotification(0);
    cache->SetEmailNotificationForLogon(0);
  }

  // Opens the pane from its command and waits for the broker's notice settings.
  CClientAccountSetting* Open() {
    Command(kAccountSettingCommand);
    CClientAccountSetting* pane = nullptr;
    const bool listed = testsupport::PumpUntil([&] {
      const auto panes = Frame()->GetPanesOfClass(RUNTIME_CLASS(CClientAccountSetting));
      pane = panes.empty() ? nullptr : static_cast<CClientAccountSetting*>(panes.back());
      return pane != nullptr && !Text(::GetDlgItem(pane->GetSafeHwnd(), CClientAccountSetting::kLastUpdate)).empty();
    });
    EXPECT_TRUE(listed) << "the notice settings arrive";
    return listed ? pane : nullptr;
  }
  static void Click(CWnd* pane, UINT id) { ClickCentre(::GetDlgItem(pane->GetSafeHwnd(), static_cast<int>(id))); }
  static bool Checked(CWnd* pane, UINT id) { return pane->IsDlgButtonChecked(id) == BST_CHECKED; }
  bool Closed() {
    return testsupport::PumpUntil(
        [&] { return Frame()->GetPanesOfClass(RUNTIME_CLASS(CClientAccountSetting)).empty(); });
  }
  // OK, then the broker's answer to the next opening.
  CClientAccountSetting* SaveAndReopen(CClientAccountSetting* pane) {
    Click(pane, IDOK);
    EXPECT_TRUE(Closed());
    return Open();
  }
};

// How the person answers a disclaimer: tick the box or not, then Agree or Not Agree; an
// unticked Agree leaves the box open, and Not Agree then ends it.
ModalReply AnswerDisclaimer(const ModalRequest& request, bool tick, bool agree) {
  if (tick)
    ClickCentre(::GetDlgItem(request.window, CEmailDisclaimer::kAgreeBox) != nullptr
                    ? ::GetDlgItem(request.window, CEmailDisclaimer::kAgreeBox)
                    : ::GetDlgItem(request.window, CLogonEmailDisclaimer::kAgreeBox));
  ClickCentre(
      ::GetDlgItem(request.window, agree ? CNoticeDisclaimerDialog::kAgree : CNoticeDisclaimerDialog::kNotAgree));
  if (agree && !tick) {
    EXPECT_TRUE(::IsWindow(request.window)) << "an unticked Agree does nothing";
    ClickCentre(::GetDlgItem(request.window, CNoticeDisclaimerDialog::kNotAgree));
  }
  return ModalReply::Drive();
}

TEST_F(ClientAccountSettingTest, AKindGoesOffOnlyThroughItsDisclaimerAndTheChangeIsReadBack) {
  ASSERT_TRUE(StartAndSettle());
  CClientAccountSetting* pane = Open();
  ASSERT_NE(pane, nullptr);
  EXPECT_TRUE(Checked(pane, CClientAccountSetting::kExecutionNotice));
  EXPECT_TRUE(Checked(pane, CClientAccountSetting::kLogonNotice));
  struct Case {
    const char* what;
    bool tick, agree, off;
  };
  const Case cases[] = {
      {"Not Agree", true, false, false},
      {"Agree without the tick", false, true, false},
      {"the tick and Agree", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::u16string title;
    ScopedModalResponder respond([&](const ModalRequest& request) {
      title = request.text;
      EXPECT_NE(dynamic_cast<CEmailDisclaimer*>(CWnd::FromHandlePermanent(request.window)), nullptr);
      return AnswerDisclaimer(request, c.tick, c.agree);
    });
    Click(pane, CClientAccountSetting::kExecutionNotice);
    EXPECT_EQ(title, u"Terms and Conditions");
    EXPECT_EQ(Checked(pane, CClientAccountSetting::kExecutionNotice), !c.off);
  }
  {
    // With execution notices off the logon ones are the last kind on: no dialog, still on.
    ScopedModalResponder refuse([](const ModalRequest&) {
      ADD_FAILURE() << "no disclaimer for the last kind on";
      return ModalReply::End(IDCANCEL);
    });
    Click(pane, CClientAccountSetting::kLogonNotice);
    EXPECT_TRUE(Checked(pane, CClientAccountSetting::kLogonNotice));
  }
  Click(pane, IDOK);
  EXPECT_TRUE(testsupport::PumpUntil([] { return CCommData::GetInstance()->GetEmailNotification() == 1; }))
      << "the update's answer reaches the cache after the pane closed";
  ASSERT_TRUE(Closed());
  pane = Open();
  ASSERT_NE(pane, nullptr);
  EXPECT_FALSE(Checked(pane, CClientAccountSetting::kExecutionNotice)) << "the broker kept it";
  EXPECT_TRUE(Checked(pane, CClientAccountSetting::kLogonNotice));
  EXPECT_EQ(CCommData::GetInstance()->GetEmailNotification(), 1);
  {
    // Switching a kind back on needs no disclaimer.
    ScopedModalResponder refuse([](const ModalRequest&) {
      ADD_FAILURE() << "no disclaimer to switch on";
      return ModalReply::End(IDCANCEL);
    });
    Click(pane, CClientAccountSetting::kExecutionNotice);
  }
  EXPECT_TRUE(Checked(pane, CClientAccountSetting::kExecutionNotice));
  pane = SaveAndReopen(pane);
  ASSERT_NE(pane, nullptr);
  EXPECT_TRUE(Checked(pane, CClientAccountSetting::kExecutionNotice));
  Click(pane, IDCANCEL);
  EXPECT_TRUE(Closed());
}

// The time of the last change comes as the broker's fourteen digits and shows as the
// terminal shows the servers' times (year-month-day and a 24-hour clock by default).
TEST_F(ClientAccountSettingTest, TheLastUpdateTimeShowsAsADateAndATime) {
  ASSERT_TRUE(StartAndSettle());
  CClientAccountSetting* pane = Open();
  ASSERT_NE(pane, nullptr);
  const std::string shown = Text(::GetDlgItem(pane->GetSafeHwnd(), CClientAccountSetting::kLastUpdate));
  EXPECT_TRUE(std::regex_match(shown, std::regex(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})"))) << shown;
  for (int language : {0, 2}) {
    CConfigData::GetInstance()->SetLangue(language);
    CResMgr::GetInstance()->SwitchLang(language);
    pane->SendMessage(WM_PANE_SETLANG, language, 0);
    win32::PumpUntilIdleForTesting();
    const std::string file = "client_account_setting_" + std::string(language == 0 ? "en" : "zh_CN") + "_" +
                             std::to_string(getpid()) + ".png";
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(pane->GetSafeHwnd(), testing::TempDir() + file));
    if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
      EXPECT_TRUE(win32::RenderWindowToPngForTesting(pane->GetSafeHwnd(), std::string(kept) + "/" + file));
    }
  }
  CConfigData::GetInstance()->SetLangue(0);
  CResMgr::GetInstance()->SwitchLang(0);
  Click(pane, IDCANCEL);
  EXPECT_TRUE(Closed());
}

// OK without a change sends nothing: the broker's failure set up for the next notice update
// is still there for the one a change sends, whose error reaches the main frame and leaves
// the cache as it was.
TEST_F(ClientAccountSettingTest, OKWithoutAChangeSendsNothingAndARefusedChangeKeepsTheCache) {
  ASSERT_TRUE(StartAndSettle());
  ASSERT_EQ(broker_.server().RunControlLine("fail-next-answer CLIENT_NOTICE_UPDATE 8103"),
            "fail-next-answer: the next CLIENT_NOTICE_UPDATE is answered with error 8103");
  CClientAccountSetting* pane = Open();
  ASSERT_NE(pane, nullptr);
  Click(pane, IDOK);
  ASSERT_TRUE(Closed()) << "it closes at once";

  pane = Open();
  ASSERT_NE(pane, nullptr);
  {
    ScopedModalResponder respond([](const ModalRequest& request) { return AnswerDisclaimer(request, true, true); });
    Click(pane, CClientAccountSetting::kExecutionNotice);
  }
  ASSERT_FALSE(Checked(pane, CClientAccountSetting::kExecutionNotice));
  win32::MessageSpyForTesting spy(Frame()->GetSafeHwnd());
  spy.KeepOnly({19033});
  Click(pane, IDOK);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !spy.ids().empty(); })) << "the change met the failure";
  EXPECT_EQ(spy.messages().front().wParam, 8103u);
  EXPECT_EQ(CCommData::GetInstance()->GetEmailNotification(), 0) << "the cache keeps its value";
  EXPECT_TRUE(Closed());
}

TEST_F(ClientAccountSettingTest, TheMarginCanOnlyBeSwitchedOnAndOnlyWithTheRight) {
  ASSERT_TRUE(StartAndSettle());
  CCommData* cache = CCommData::GetInstance();
  cache->SetAllInOneMarginRights(0);
  CClientAccountSetting* pane = Open();
  ASSERT_NE(pane, nullptr);
  // It floats in the caption frame that keeps the pane's size, as the notice panes do.
  EXPECT_TRUE(pane->GetParent()->IsKindOf(RUNTIME_CLASS(CPopupPaneCaptionStableSizeFrameWnd)))
      << pane->GetParent()->GetRuntimeClass()->m_lpszClassName;
  auto* combo = static_cast<CComboBox*>(pane->GetDlgItem(CClientAccountSetting::kMarginCombo));
  EXPECT_FALSE(combo->IsWindowEnabled()) << "without the right";
  EXPECT_EQ(combo->GetCurSel(), 0);
  Click(pane, IDCANCEL);
  ASSERT_TRUE(Closed());

  cache->SetAllInOneMarginRights(1);
  pane = Open();
  ASSERT_NE(pane, nullptr);
  combo = static_cast<CComboBox*>(pane->GetDlgItem(CClientAccountSetting::kMarginCombo));
  ASSERT_TRUE(combo->IsWindowEnabled());
  combo->SetCurSel(1);
  Click(pane, IDOK);
  EXPECT_TRUE(testsupport::PumpUntil([&] { return cache->GetAllInOneMargin() == 1; })) << "the broker took it";
  ASSERT_TRUE(Closed());
  pane = Open();
  ASSERT_NE(pane, nullptr);
  combo = static_cast<CComboBox*>(pane->GetDlgItem(CClientAccountSetting::kMarginCombo));
  EXPECT_EQ(combo->GetCurSel(), 1);
  EXPECT_FALSE(combo->IsWindowEnabled()) << "once on it stays on";
  Click(pane, IDCANCEL);
  EXPECT_TRUE(Closed());
}

class ClientAccountSettingPictureTest : public ClientAccountSettingTest, public ::testing::WithParamInterface<int> {};

TEST_P(ClientAccountSettingPictureTest, ThePaneAndTheDisclaimerShowTheirTextsInTheUILanguage) {
  const int language = GetParam();
  UseLanguage(language);
  ASSERT_TRUE(StartAndSettle());
  CClientAccountSetting* pane = Open();
  ASSERT_NE(pane, nullptr);
  const char* suffix = language == 0 ? "en_US" : "zh_CN";
  pane->GetParent()->UpdateWindow();
  WritePicture(pane->GetParent()->GetSafeHwnd(), std::string("torvi_account_setting_") + suffix);
  EXPECT_EQ(Text(::GetDlgItem(pane->GetSafeHwnd(), CClientAccountSetting::kExecutionNotice)),
            language == 0 ? "Receive trade execution notice e-mails" : "接收成交通知电邮");
  std::string body;
  int ink = 0;
  ScopedModalResponder respond([&](const ModalRequest& request) {
    body = Text(::GetDlgItem(request.window, 1257));
    WritePicture(request.window, std::string("torvi_email_disclaimer_") + suffix);
    CRect rect;
    ::GetWindowRect(request.window, &rect);
    ink = testsupport::InkInForTesting(win32::RenderWindowToImageForTesting(request.window),
                                       CRect(0, 0, rect.Width(), rect.Height()));
    ClickCentre(::GetDlgItem(request.window, CNoticeDisclaimerDialog::kNotAgree));
    return ModalReply::Drive();
  });
  Click(pane, CClientAccountSetting::kExecutionNotice);
  EXPECT_EQ(body.rfind(language == 0 ? "If you opt out" : "如选择退出", 0), 0u) << body;
  EXPECT_GT(ink, 2000);
  Click(pane, IDCANCEL);
  EXPECT_TRUE(Closed());
}

// In MDI mode, a fresh profile's window mode, the pane opens in a child window that holds its
// whole form: every control down to OK and Cancel lies inside the child's client area.
TEST_P(ClientAccountSettingPictureTest, InMdiModeTheChildWindowHoldsTheWholeFormDownToOKAndCancel) {
  const int language = GetParam();
  UseLanguage(language);
  CConfigData::GetInstance()->SetUIStyle(1);
  ASSERT_TRUE(StartAndSettle());
  ASSERT_TRUE(Frame()->IsMDIMode());
  CClientAccountSetting* pane = Open();
  ASSERT_NE(pane, nullptr);
  CWnd* child = pane->GetParent();
  ASSERT_TRUE(child->IsKindOf(RUNTIME_CLASS(CMDIChildWndEx))) << child->GetRuntimeClass()->m_lpszClassName;
  CRect client;
  child->GetClientRect(&client);
  child->ClientToScreen(&client);
  for (UINT id : {CClientAccountSetting::kLastUpdate, static_cast<UINT>(IDOK), static_cast<UINT>(IDCANCEL)}) {
    CRect place;
    pane->GetDlgItem(static_cast<int>(id))->GetWindowRect(&place);
    CRect inside;
    inside.IntersectRect(&place, &client);
    EXPECT_EQ(inside, place) << id << " at " << place.top << ".." << place.bottom << " in a client area of "
                             << client.top << ".." << client.bottom;
  }
  child->UpdateWindow();
  WritePicture(child->GetSafeHwnd(), std::string("torvi_account_setting_mdi_") + (language == 0 ? "en_US" : "zh_CN"));
  Click(pane, IDCANCEL);
  EXPECT_TRUE(Closed());
}

INSTANTIATE_TEST_SUITE_P(Languages, ClientAccountSettingPictureTest, ::testing::Values(0, 2));

}  // namespace
}  // namespace torvi_test
