// The account tab strip inside a tabbed MDI frame: its buttons by type, the tab limit, the
// account it shows and the messages it sends its frame, with the account text posted as a
// copy the frame frees.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include <memory>
#include <string>
#include <vector>

#include "common_api/comm_data.h"
#include "mfc/doc_template.h"
#include "mfc/document.h"
#include "mfc/message_map.h"
#include "mfc/view.h"
#include "mfc/win_app.h"
#include "shared_controls/mdi_frame_wnd_ex2.h"
#include "shared_controls_test_support.h"
#include "tabbed_frame_fixture.h"
#include "win32/input.h"
#include "win32/modal_responder.h"

namespace shared_controls_test {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

// Works an account strip the way its user and its frame do, by clicking its buttons and setting
// accounts, then checks what reached the frame and the main window. An account change posts a heap
// copy of the text to the frame, whose handler has to free it once; the fixture records each text
// on arrival and counts its frees. The client-id change goes separately to the main window. Tests
// therefore drain earlier texts with TakeTexts before the step they measure, and pump the queue
// before reading results.
class TorviTabCtrlTest : public TabbedFrameTest {};

// An account frame that reads the posted account texts itself, and so frees them.
class TextTakingFrame : public RecordingFrame {
 public:
  TextTakingFrame() : RecordingFrame(CTorviTabCtrl::TAB_TYPE{}) {}

  // Copies in order of arrival; the posted texts themselves are gone by then.
  std::vector<CString> taken;

 protected:
  LRESULT OnTakeAccountText(WPARAM wParam, LPARAM) {
    // The message carries ownership: the text is deleted when this handler returns, so it is
    // copied out first. The base handler is not called, as it would free the same text again.
    std::unique_ptr<CString> text(reinterpret_cast<CString*>(wParam));
    taken.push_back(*text);
    return 0;
  }

  DECLARE_MESSAGE_MAP()
};

// An entry in the derived map is found before the base frame's, so only this handler sees the
// message.
BEGIN_MESSAGE_MAP(TextTakingFrame, RecordingFrame)
  ON_MESSAGE(WM_ACCOUNT_TAB_TEXT, &TextTakingFrame::OnTakeAccountText)
END_MESSAGE_MAP()

AccountCache::AccountRecord AccountEntry(const char* id, const char* name) {
  AccountCache::AccountRecord entry;
  // strcpy takes no length, so the id and the name must fit their fields with the closing null.
  std::strcpy(entry.AccountID, id);
  std::strcpy(entry.AccountName, name);
  return entry;
}

TEST_F(TorviTabCtrlTest, TheTypeDecidesTheStripsControls) {
  OpenFrame(0);
  OpenChild();
  CTorviTabCtrl* strip = FirstGroup();
  ASSERT_NE(strip, nullptr);
  // Type 7 brings the add button, the clear button and the account edit; phone-in needs the
  // further 8 of type 15.
  EXPECT_EQ(strip->GetTabType(), 7u) << "the one-value frame with 0 has type 7";
  ASSERT_NE(strip->GetAddButton(), nullptr);
  ASSERT_NE(strip->GetClearButton(), nullptr);
  ASSERT_NE(strip->GetAccountEdit(), nullptr);
  EXPECT_EQ(strip->GetPhoneInButton(), nullptr);
  EXPECT_TRUE(::IsWindowVisible(strip->GetAccountEdit()->m_hWnd));

  // Never created as a window; without an account edit in its type, setting an account is refused.
  CTorviTabCtrl quote(44181, CTorviTabCtrl::TAB_ADD_BUTTON);
  EXPECT_FALSE(quote.SetCurAccount(u"A1")) << "no account edit";
  EXPECT_EQ(quote.GetAccountEdit(), nullptr);
  EXPECT_EQ(quote.GetClearButton(), nullptr);
  EXPECT_EQ(quote.SetCurTitle(u""), 1);
}

TEST_F(TorviTabCtrlTest, PlusAddsUntilFiveTabsThenShowsTheLimit) {
  OpenFrame(0);
  for (int i = 0; i < 5; ++i) OpenChild();
  CTorviTabCtrl* strip = FirstGroup();
  ASSERT_EQ(strip->GetTabsNum(), 5);
  std::vector<std::u16string> texts;
  std::vector<std::u16string> titles;
  // Has to be in place before the click: the limit message is modal, and SendMessage would not
  // return until something answers it.
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    titles.push_back(request.caption);
    texts.push_back(WindowTexts(request.window));
    return win32::ModalReply::End(IDOK);
  });
  frame_->requests.clear();
  strip->GetAddButton()->SendMessage(BM_CLICK);
  Pump();
  EXPECT_EQ(frame_->CountOf(WM_ACCOUNT_TAB_ADD), 0);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NE(texts[0].find(u"Number of Tab exceeds limit. (5)"), std::u16string::npos);

  // Closing one child brings the strip to four tabs, below the limit, so the next click adds.
  frame_->MDIGetActive()->SendMessage(WM_CLOSE);
  Pump();
  ASSERT_EQ(strip->GetTabsNum(), 4);
  // Gives the edit a text, so that finding it empty afterwards proves the add cleared it.
  strip->GetAccountEdit()->SetWindowText(u"AB01");
  strip->GetAddButton()->SendMessage(BM_CLICK);
  Pump();
  EXPECT_EQ(frame_->CountOf(WM_ACCOUNT_TAB_ADD), 1);
  EXPECT_EQ(texts.size(), 1u);
  CString left;
  strip->GetAccountEdit()->GetWindowText(left);
  EXPECT_TRUE(left.IsEmpty()) << "emptied for the new tab";
  EXPECT_FALSE(strip->GetAccountEdit()->IsTipShown());
  EXPECT_EQ(CWnd::GetFocus(), strip->GetAccountEdit()) << "ready for the new tab's account";
}

TEST_F(TorviTabCtrlTest, TheStripShowsAndClearsTheAccountAndItsColour) {
  OpenFrame(0);
  OpenChild();
  CTorviTabCtrl* strip = FirstGroup();
  CSearchAccountEditEx* edit = strip->GetAccountEdit();
  const auto edit_text = [edit] {
    CString text;
    edit->GetWindowText(text);
    return text;
  };
  ASSERT_TRUE(edit->IsTipShown());
  ASSERT_TRUE(strip->SetCurAccount(u"A1"));
  Pump();
  EXPECT_EQ(strip->GetAccountNameText(), CString(u"Chan Tai Man"));
  EXPECT_EQ(edit_text(), CString(u"A1"));
  EXPECT_FALSE(edit->IsTipShown()) << "the account is drawn in the text colour";
  edit->SetFocus();
  Pump();
  EXPECT_EQ(edit_text(), CString(u"A1")) << "the focus keeps the account";
  TakeTexts();
  // "NEW 1", a new tab's title, counts as no account, just like an empty text.
  for (const char16_t* empty : {u"NEW 1", u""}) {
    SCOPED_TRACE(empty[0] == 0 ? "empty" : "NEW 1");
    // Each round starts with the focus elsewhere and A1 in the edit; otherwise the second would
    // pass on what the first left behind.
    frame_->SetFocus();
    strip->SetCurAccount(u"A1");
    Pump();
    ASSERT_TRUE(strip->SetCurAccount(empty));
    Pump();
    EXPECT_TRUE(strip->GetAccountNameText().IsEmpty());
    EXPECT_TRUE(edit_text().IsEmpty());
    EXPECT_FALSE(edit->IsTipShown());
    EXPECT_EQ(CWnd::GetFocus(), edit);
  }
  strip->SetCurAccount(u"A1");
  strip->SetClientNameTextColor(u"Chan Tai Man", RGB(200, 0, 0));
  Pump();
  EXPECT_GT(RedInkAtName(*strip), 0);
  // 0 is also the value of RGB(0, 0, 0), so black cannot be asked for as a colour of its own.
  strip->SetClientNameTextColor(u"Chan Tai Man", 0);
  Pump();
  EXPECT_EQ(RedInkAtName(*strip), 0) << "colour 0 removes the name's colour";
}

TEST_F(TorviTabCtrlTest, AfterClearTheReportedAccountIsEmptyUntilOneIsSet) {
  OpenFrame(0);
  OpenChild();
  CTorviTabCtrl* strip = FirstGroup();
  strip->SetCurAccount(u"A1");
  Pump();
  EXPECT_EQ(TakeTexts(), std::vector<CString>{CString(u"A1")});
  EXPECT_EQ(main_.client_ids, std::vector<CString>{CString(u"A1")});

  strip->GetClearButton()->SendMessage(BM_CLICK);
  Pump();
  EXPECT_EQ(frame_->CountOf(WM_CHANGE_CLIENT_ACCOUNT), 1);
  // Sets the edit directly, past SetCurAccount. The strip is still in its cleared state, so it
  // posts an empty text although the edit was given A2.
  strip->GetAccountEdit()->SetAccount(u"A2", u"Chan Tai Man (margin)");
  Pump();
  EXPECT_EQ(TakeTexts(), std::vector<CString>{CString()}) << "taken as empty after clear";
  EXPECT_EQ(main_.client_ids.size(), 1u) << "no client-id change for an empty account";

  // Setting the account through the strip ends the cleared state, and A2 is reported to both
  // windows again.
  strip->SetCurAccount(u"A2");
  Pump();
  EXPECT_EQ(TakeTexts(), std::vector<CString>{CString(u"A2")});
  EXPECT_EQ(main_.client_ids.back(), CString(u"A2"));
}

TEST_F(TorviTabCtrlTest, ActivationAndTheMessagesCarryTheirParameters) {
  OpenFrame(0);
  OpenChild();
  OpenChild();
  CTorviTabCtrl* strip = FirstGroup();
  // Opening the children recorded activations too. The second child is active now, so going to tab
  // 0 is a real change.
  frame_->activations.clear();
  strip->SetActiveTab(0);
  Pump();
  ASSERT_FALSE(frame_->activations.empty());
  EXPECT_EQ(frame_->activations.back().first, 0);
  EXPECT_EQ(frame_->activations.back().second, strip);

  // A text posted while the strip goes is still the frame's to read and free.
  TakeTexts();
  strip->SetCurAccount(u"A1");
  // No pump in between, so the text is still on its way when the closing starts.
  CloseAllChildren();
  Pump();
  EXPECT_EQ(TakeTexts(), std::vector<CString>{CString(u"A1")});
}

TEST_F(TorviTabCtrlTest, TheFramesOwnHandlerFreesEachPostedAccountTextOnce) {
  OpenFrame(0);
  OpenChild();
  CTorviTabCtrl* strip = FirstGroup();
  TakeTexts();
  // Frees are counted from the frame's opening, so earlier texts are included and the two posted
  // below are checked as a difference.
  const size_t before = FreesOfPostedTexts().size();
  strip->SetCurAccount(u"A1");
  AccountCache::AccountRecord entry = AccountEntry("A2", "Chan Tai Man (margin)");
  // Posts a second text, but with the account the strip holds: A1 arrives twice and the record's
  // A2 not at all.
  strip->SetAccountDetail(&entry);
  Pump();
  EXPECT_THAT(TakeTexts(), ElementsAre(CString(u"A1"), CString(u"A1")));
  const std::vector<int> frees = FreesOfPostedTexts();
  ASSERT_EQ(frees.size(), before + 2);
  // 0 would mean a leaked text and 2 a double delete.
  EXPECT_THAT(frees, Each(1));
}

TEST_F(TorviTabCtrlTest, ADerivedFrameThatTakesTheAccountTextFreesItAndTheFrameDoesNot) {
  auto* taking = new TextTakingFrame;
  // Set before OpenFrame so that this frame is the one opened; on the heap, because a frame
  // deletes itself when destroyed.
  frame_ = taking;
  OpenFrame(0, CTorviTabCtrl::TAB_TYPE{});
  OpenChild();
  CTorviTabCtrl* strip = FirstGroup();
  ASSERT_NE(strip, nullptr);
  taking->taken.clear();
  TakeTexts();
  strip->SetCurAccount(u"A2");
  Pump();
  EXPECT_THAT(taking->taken, ElementsAre(CString(u"A2")));
  EXPECT_THAT(TakeTexts(), ElementsAre(CString(u"A2")));
  EXPECT_THAT(FreesOfPostedTexts(), Each(1));
}

TEST_F(TorviTabCtrlTest, AFrameDestroyedWithItsAccountTextQueuedFreesTheText) {
  OpenFrame(0);
  OpenChild();
  CTorviTabCtrl* strip = FirstGroup();
  ASSERT_NE(strip, nullptr);
  Pump();
  // WatchQueuedText takes the first text waiting, so older ones must be gone before A2 is posted.
  TakeTexts();
  ASSERT_TRUE(strip->SetCurAccount(u"A2"));
  // Nothing is pumped after SetCurAccount, or the text would already have been handled and freed.
  const int queued = WatchQueuedText();
  ASSERT_GE(queued, 0) << "the text waits in the frame's queue";
  EXPECT_EQ(0, DeletesOf(queued));
  frame_->DestroyWindow();  // the frame deletes itself
  // The frame object no longer exists, so both pointers to it are dropped before anything can use
  // them.
  frame_ = nullptr;
  app_.m_pMainWnd = nullptr;
  // Counted before the pump: the destruction itself freed the text. The count after the pump shows
  // that it is not freed again.
  EXPECT_EQ(1, DeletesOf(queued));
  Pump();
  EXPECT_EQ(1, DeletesOf(queued));
  EXPECT_TRUE(TakeTexts().empty()) << "it never arrived";
}

TEST_F(TorviTabCtrlTest, AStripWithoutAnOwningFramePostsNoAccountText) {
  // Listening before the strip exists, and only for the account text, so a single stray post would
  // show up.
  win32::MessageSpyForTesting spy;
  spy.KeepOnly({WM_ACCOUNT_TAB_TEXT});
  CTorviTabCtrl strip(7, static_cast<CTorviTabCtrl::TAB_TYPE>(7));
  ASSERT_TRUE(strip.Create(CMFCTabCtrl::STYLE_3D_ONENOTE, CRect(0, 0, 690, 40), &host_, 1));
  ASSERT_EQ(host_.GetParent(), nullptr) << "the host is top-level: the strip has no owning frame";
  ASSERT_TRUE(strip.SetCurAccount(u"A1"));
  AccountCache::AccountRecord entry = AccountEntry("A2", "Chan Tai Man (margin)");
  strip.SetAccountDetail(&entry);
  Pump();
  // Only SetCurAccount reports a client id; the account detail changes the name shown and adds no
  // second entry.
  EXPECT_EQ(main_.client_ids, std::vector<CString>{CString(u"A1")}) << "the edit did report the account";
  EXPECT_EQ(strip.GetAccountNameText(), CString(u"Chan Tai Man (margin)"));
  EXPECT_TRUE(spy.messages().empty()) << spy.Trace();
}

TEST_F(TorviTabCtrlTest, ALanguageChangeRenamesOnlyAFirstTabEndingInOne) {
  OpenFrame(0);
  OpenChild();
  CTorviTabCtrl* strip = FirstGroup();
  strip->SetTabLabel(0, u"NEW 1");
  {
    UiLanguage chinese(2);
    strip->OnLangChange();
    CString label;
    strip->GetTabLabel(0, label);
    EXPECT_EQ(label, CString(u"新建 1"));
    // A1 ends in 1 as well but keeps its label, so the last digit alone does not make a tab
    // renamed.
    strip->SetTabLabel(0, u"A1");
    strip->OnLangChange();
    strip->GetTabLabel(0, label);
    EXPECT_EQ(label, CString(u"A1"));
    CString clear;
    strip->GetClearButton()->GetWindowText(clear);
    EXPECT_EQ(clear, CString(u"清除"));
  }
}

// Phone-in is for the account the edit holds: made disabled, enabled while the edit shows an
// account, and after clear while the data cache has a current account.
TEST_F(TorviTabCtrlTest, TheButtonsClickedTellTheFrameWithAnEmptyTextAndPhoneInFollowsTheAccount) {
  OpenFrame(0, static_cast<CTorviTabCtrl::TAB_TYPE>(15));
  OpenChild();
  CTorviTabCtrl* strip = FirstGroup();
  ASSERT_NE(strip, nullptr);
  CMFCButton* phone_in = strip->GetPhoneInButton();
  ASSERT_NE(phone_in, nullptr);
  EXPECT_FALSE(phone_in->IsWindowEnabled());
  const auto click = [&](CWnd* button) {
    CRect client;
    button->GetClientRect(&client);
    // A mouse click at the button's centre, which a disabled button ignores.
    win32::ClickForTesting(button->m_hWnd, client.CenterPoint());
    Pump();
  };
  // The data cache is shared by the whole program, so its current account is saved here and put
  // back at the end. Emptied, it leaves the phone-in button to follow the edit alone.
  const std::string current = CCommData::GetInstance()->GetCurAccountID();
  CCommData::GetInstance()->SetCurAccountID("");
  frame_->requests.clear();
  click(phone_in);
  EXPECT_EQ(frame_->CountOf(WM_ACCOUNT_TAB_PHONE_IN), 0) << "a disabled button takes no click";

  strip->SetCurAccount(u"A1");
  Pump();
  EXPECT_TRUE(phone_in->IsWindowEnabled());
  click(phone_in);
  click(strip->GetAddButton());
  EXPECT_FALSE(phone_in->IsWindowEnabled()) << "the new tab's edit is empty";
  click(strip->GetClearButton());
  ASSERT_EQ(frame_->requests.size(), 3u);
  EXPECT_EQ(frame_->requests[0].message, WM_ACCOUNT_TAB_PHONE_IN);
  EXPECT_EQ(frame_->requests[1].message, WM_ACCOUNT_TAB_ADD);
  EXPECT_EQ(frame_->requests[2].message, WM_CHANGE_CLIENT_ACCOUNT);
  // The recorder writes "(none)" for a null wParam, so an empty text here means that the button
  // sent a pointer to an empty string.
  for (const auto& request : frame_->requests) EXPECT_EQ(request.text, CString());
  EXPECT_FALSE(phone_in->IsWindowEnabled()) << "no current account";
  // The edit is empty after clear, so only the cache's current account can enable phone-in this
  // time.
  CCommData::GetInstance()->SetCurAccountID("A1");
  click(strip->GetClearButton());
  EXPECT_TRUE(phone_in->IsWindowEnabled());
  CCommData::GetInstance()->SetCurAccountID(current.c_str());
  strip->EnablePhonin(false);
  EXPECT_FALSE(phone_in->IsWindowEnabled());
}

}  // namespace
}  // namespace shared_controls_test
