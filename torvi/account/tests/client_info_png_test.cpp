// Pictures of the client information tab with an account's futures information, of the
// client limit dialog and of the account right's pop-up, in English and simplified Chinese.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "account/account_status_cells.h"
#include "account/client_info/client_info_sel.h"
#include "account/client_info/client_limit_setting_dlg.h"
#include "account/client_info/comm_class_sel.h"
#include "account/client_info/email_config_dlg.h"
#include "account/client_info_option_popups.h"
#include "account/client_info_records.h"
#include "client_info_view_fixture.h"
#include "common_api/comm_data.h"
#include "testsupport/ink_for_testing.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using V = CClientInfoView;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

// Writes the picture and answers its ink inside the window's client area.
int WritePicture(HWND window, const std::string& name) {
  // The process id in the name keeps test processes that run side by side from writing over each
  // other's pictures.
  const std::string path = ::testing::TempDir() + "client_info_" + name + "_" + std::to_string(getpid()) + ".png";
  EXPECT_TRUE(win32::RenderWindowToPngForTesting(window, path));
  std::printf("%s: %s\n", name.c_str(), path.c_str());
  // The copy in the folder named by the environment has no process id, so a later run replaces it
  // under the same name.
  if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(window, std::string(kept) + "/client_info_" + name + ".png"));
  }
  CRect client;
  ::GetClientRect(window, &client);
  // The ink is counted in a fresh rendering and not in the file just written, and only within the
  // client area, so a frame or title bar can't make an empty window pass.
  return testsupport::InkInForTesting(win32::RenderWindowToImageForTesting(window), client);
}

TEST_F(ClientInfoViewTest, PicturesOfTheTabWithFuturesInformation) {
  Grant({5});
  // Tall enough for the whole form.
  host_.frame().MoveWindow(0, 0, 1000, 820);
  view_->MoveWindow(0, 0, 980, 780);
  // Language 0 is English and 2 is simplified Chinese. The view is emptied before it changes
  // language, so the second picture doesn't show rows left from the first.
  for (int language : {0, 2}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    view_->ClearData();
    view_->SetLang(language);
    // The replies that follow carry the code -1, which the tab takes as its own; with another code
    // the lists would stay empty in the picture.
    LoadMarkets({{.type = "FIO", .margin = 1500000, .credit = 250000}, {.type = "GFIO"}});
    tag_CLIENT_NOTICE_LIST_RSP notices;
    notices.LogonNotReceive = 1;
    view_->HandleClientNoticeList(&notices, -1);
    tag_ACCOUNT_SETTING_LIST_RSP settings;
    std::strcpy(settings.StatusFlag, "1");
    view_->HandleAccountSettingList(&settings, -1);
    tag_ACCOUNT_NOTICESETTING_LIST_RSP notice_setting;
    view_->HandleAccountNoticeSettingList(&notice_setting, -1);
    view_->HandleAssociatedClientList(
        MakeClients({{"A1-C1", "CHAN TAI MAN", "19800315"}, {"A1-C2", "CHAN SIU LING", ""}}), -1);
    view_->HandleContactList(MakeContacts({"Chan Tai Man", "Chan Siu Ling"}), -1);
    view_->HandleAccountBankList(MakeBanks(3), -1);
    view_->HandleAccountLoginChannel(MakeChannels({{1, 2, 1}, {3, 0, 0}}), -1);
    win32::PumpUntilIdleForTesting();
    // The bound is low on purpose: it tells a drawn tab from a blank one without tying the test to
    // fonts or exact pixels.
    EXPECT_GT(WritePicture(view_->GetSafeHwnd(), language == 0 ? "tab_en" : "tab_zh_CN"), 2000);
    if (language == 2) EXPECT_EQ(CString(u"期货"), Label(V::kMarketLabel));
  }
}

TEST_F(ClientInfoViewTest, PicturesOfTheLimitDialog) {
  for (int language : {0, 2}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    // Built after the language is chosen and anew for each language. The limits are set before
    // DoModal, because that call doesn't return until the dialog has ended.
    CClientLimitSettingDlg dialog(view_);
    dialog.m_nMode = 1;
    dialog.m_bReadOnly = 0;
    dialog.SetTotalLimit(1500000);
    dialog.SetHkdLimit(1000000);
    dialog.SetCnyLimit(300000);
    dialog.SetUsdLimit(25000);
    int ink = 0;
    // The responder runs while DoModal is waiting, which is the time when the dialog's window
    // exists to be drawn. Ending it with IDCANCEL lets DoModal return; the ink is carried out
    // through the captured variable.
    ScopedModalResponder responder([&](const ModalRequest& request) {
      win32::PumpUntilIdleForTesting();
      ink = WritePicture(request.window, language == 0 ? "limit_dialog_en" : "limit_dialog_zh_CN");
      return ModalReply::End(IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_GT(ink, 300);
  }
}

TEST_F(ClientInfoViewTest, PictureOfAStateButtonsPopup) {
  Grant({5});
  // State 1 is the "on" state, so the pop-up offers the opposite, OFF.
  view_->SetTradeExecMailState(true, 1);
  ColorSetButton& button = view_->GetStateButton(V::kTradeExecMailButton);
  // This is the notification that a button sends its parent when clicked, with the control's id
  // and code in wParam and its handle in lParam.
  view_->SendMessage(WM_COMMAND, MAKEWPARAM(V::kTradeExecMailButton, BN_CLICKED),
                     reinterpret_cast<LPARAM>(button.GetSafeHwnd()));
  win32::PumpUntilIdleForTesting();
  ASSERT_NE(nullptr, button.GetPopup());
  EXPECT_EQ(CString(u"OFF"), button.GetPopup()->GetRowText(0));
  EXPECT_GT(WritePicture(button.GetPopup()->GetSafeHwnd(), "state_popup_en"), 20);
}

// The account right's cell, clicked as the user does, opens its choices beside it.
TEST_F(ClientInfoViewTest, PicturesOfTheAccountRightPopup) {
  Grant({5});
  for (int language : {0, 2}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    view_->ClearData();
    view_->SetLang(language);
    // A control value of 1 makes the account active, which leaves four choices: NO OPEN, NO B/S,
    // ALL OFF and SUSPENDED.
    LoadMarkets({{.type = "FIO", .control = 1}});
    CGridNoSelList& rights = view_->GetList(V::kAccountRightList);
    // Column 2 must hold the active-state cell trait; another kind of trait gives null here and
    // ends the test before the click.
    auto* cell = dynamic_cast<CGridColumnTraitActiveCell*>(rights.GetColumnTrait(2));
    ASSERT_NE(nullptr, cell);
    CRect rect;
    ASSERT_TRUE(rights.GetCellRect(0, 2, LVIR_BOUNDS, rect));
    win32::ClickForTesting(rights.GetSafeHwnd(), rect.CenterPoint());
    win32::PumpUntilIdleForTesting();
    CClientInfoActiveOff* popup = cell->GetPopup();
    ASSERT_NE(nullptr, popup);
    EXPECT_TRUE(popup->IsWindowVisible());
    EXPECT_EQ(0, cell->GetPressedRow());
    EXPECT_EQ(4, popup->GetRowCount()) << "the choices of an active account";
    EXPECT_GT(WritePicture(popup->GetSafeHwnd(), language == 0 ? "right_popup_en" : "right_popup_zh_CN"), 40);
    // The tab is drawn while the pop-up is still open, so the picture shows the cell in its
    // pressed state.
    EXPECT_GT(WritePicture(view_->GetSafeHwnd(), language == 0 ? "tab_right_pressed_en" : "tab_right_pressed_zh_CN"),
              2000);
    // Hidden by hand, so that the next language starts without an open pop-up.
    popup->ShowWindow(SW_HIDE);
  }
}

// The AE picker with a row clicked as the user does, and the commission class pop-up.
TEST_F(ClientInfoViewTest, PicturesOfTheAePickerAndTheCommissionPopUp) {
  // Owned here for both languages; the pop-up gets a bare pointer, so the rows must outlive it.
  std::unique_ptr<CApiDataAccountCommissionclass> channel_rows(MakeAccountCommissions({"1", "2", "1"}));
  for (int language : {0, 2}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    const std::string suffix = language == 0 ? "_en" : "_zh_CN";
    CClientInfoSel picker;
    picker.SetTitle(u"SELECT THE AE");
    // The part before the bar is the row's id: a click on row 1 makes "ae02" the chosen id.
    for (const char16_t* row : {u"ae01|Alice Au", u"ae02|Brian Bo", u"ae03|Cindy Chu"}) picker.AddRow(row);
    int ink = 0;
    bool ok_enabled = false;
    {
      // The block ends this responder before the next one is set up, so each dialog is answered by
      // its own. What needs the live window, such as the state of the OK button, is read inside
      // the responder.
      ScopedModalResponder responder([&](const ModalRequest& request) {
        CGridTorviList& list = picker.GetList();
        CRect cell;
        EXPECT_TRUE(list.GetCellRect(1, 2, LVIR_BOUNDS, cell));
        win32::ClickForTesting(list.GetSafeHwnd(), cell.CenterPoint());
        win32::PumpUntilIdleForTesting();
        ok_enabled = ::IsWindowEnabled(::GetDlgItem(request.window, CClientInfoSel::kOk)) != FALSE;
        ink = WritePicture(request.window, "ae_picker" + suffix);
        return ModalReply::End(IDCANCEL);
      });
      EXPECT_EQ(IDCANCEL, picker.DoModal());
    }
    EXPECT_TRUE(ok_enabled) << "a clicked row";
    // The chosen id can still be read after the dialog has closed, even when it was closed with
    // IDCANCEL.
    EXPECT_EQ(CString(u"ae02"), picker.GetChosenId());
    EXPECT_GT(ink, 300);

    CCommClassSel pop_up;
    pop_up.m_pChannels = channel_rows.get();
    // Set back to zero, so that the second picture can't pass on the ink of the first.
    ink = 0;
    {
      ScopedModalResponder responder([&](const ModalRequest& request) {
        win32::PumpUntilIdleForTesting();
        ink = WritePicture(request.window, "commission_popup" + suffix);
        return ModalReply::End(IDCANCEL);
      });
      EXPECT_EQ(IDCANCEL, pop_up.DoModal());
    }
    EXPECT_GT(ink, 300);
  }
}

// The e-mail configuration pane with stored settings: the password box shows the
// placeholder's dots.
TEST_F(ClientInfoViewTest, PicturesOfTheEmailConfigurationPane) {
  // Stored before the pane is created, so that it opens with them. They live in a shared instance,
  // which is why blanks are written back at the end, for the tests that follow.
  CCommData::GetInstance()->WriteEmailConfigValue(u"smtp.broker.hk", 1, u"mailer", u"C01E47BAED3F");
  for (int language : {0, 2}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    auto* pane = new CEmailConfigDlg;
    ASSERT_TRUE(pane->Create(u"pane", &host_.frame(), WS_CHILD | WS_VISIBLE, 32921));
    win32::PumpUntilIdleForTesting();
    CString label;
    pane->GetDlgItemText(CEmailConfigDlg::kUserNameLabel, label);
    EXPECT_EQ(language == 0 ? CString(u"User Name:") : CString(u"用户名称:"), label);
    EXPECT_GT(WritePicture(pane->GetSafeHwnd(), language == 0 ? "email_pane_en" : "email_pane_zh_CN"), 300);
    // The pane is destroyed at the end of the pass; the next one builds its labels anew in the
    // other language.
    pane->DestroyWindow();
  }
  CCommData::GetInstance()->WriteEmailConfigValue(u"", 0, u"", u"");
}

}  // namespace
}  // namespace account_testing
