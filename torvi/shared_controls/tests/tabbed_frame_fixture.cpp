/*
 * Builds a tabbed MDI frame with minimal documents and views, and records what its tab strips
 * send. OpenFrame must come first: it creates the frame, puts a message spy on it and registers
 * the template from which OpenChild and OpenSaved make children. The spy copies each posted
 * account text and starts watching its address before the frame's handler runs. TearDown uses
 * those watches to check that each text was freed exactly once.
 */
#include "tabbed_frame_fixture.h"

#include <cstring>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mfc/document.h"
#include "mfc/view.h"
#include "win32/message_queue.h"
#include "win32/ui_test_hooks.h"

namespace shared_controls_test {

// The template creates documents, child frames and views from their runtime classes, which is why
// these otherwise empty types need the DYNCREATE macros.
class TabDocument : public CDocument {
  DECLARE_DYNCREATE(TabDocument)
};
IMPLEMENT_DYNCREATE(TabDocument, CDocument)

class TabView : public CView {
  DECLARE_DYNCREATE(TabView)

 protected:
  void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(TabView, CView)

IMPLEMENT_DYNCREATE(TabChildForTesting, CMDIChildWndEx2)

int RecordingFrame::CountOf(UINT message) const {
  int count = 0;
  for (const Request& request : requests) count += request.message == message ? 1 : 0;
  return count;
}

// The account requests end here and do not reach the base frame, so a test sees what was asked for
// without its effects. The text is copied at once, and a null one is recorded as "(none)".
LRESULT RecordingFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACCOUNT_TAB_ADD:
    case WM_CHANGE_CLIENT_ACCOUNT:
    case WM_ACCOUNT_TAB_PHONE_IN:
      requests.push_back({message, wParam != 0 ? *reinterpret_cast<CString*>(wParam) : CString(u"(none)")});
      return 0;
    case WM_ACCOUNT_TAB_ACTIVATED:
      activations.emplace_back(static_cast<int>(wParam), reinterpret_cast<CTorviTabCtrl*>(lParam));
      return 0;
    default:
      return CMDIFrameWndEx2::WindowProc(message, wParam, lParam);
  }
}

// wParam must point at a live CString; the id is copied before the sender gets control back.
LRESULT ClientIdWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLIENT_ID_CHANGE) {
    client_ids.push_back(*reinterpret_cast<CString*>(wParam));
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

// The configuration and the resource manager each hold the language, so both are switched
// together.
UiLanguage::UiLanguage(int language) {
  CConfigData::GetInstance()->SetLangue(language);
  CResMgr::GetInstance()->SwitchLang(language);
}

// Goes back to language 0, not to the one before, so nested objects would not restore the outer
// one's choice.
UiLanguage::~UiLanguage() {
  CConfigData::GetInstance()->SetLangue(0);
  CResMgr::GetInstance()->SwitchLang(0);
}

// Starts from language 0 whatever ran before, and gives the shared data a main window and two
// accounts, A1 and A2.
void TabbedFrameTest::SetUp() {
  ControlTest::SetUp();
  CResMgr::GetInstance()->SwitchLang(0);
  ASSERT_TRUE(main_.CreateEx(0, nullptr, u"main", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  CCommData::GetInstance()->SetMainWnd(&main_);
  AccountCache::AccountRecord account;
  std::strcpy(account.AccountID, "A1");
  std::strcpy(account.AccountName, "Chan Tai Man");
  CCommData::GetInstance()->AddSubAccount(&account);
  std::strcpy(account.AccountID, "A2");
  std::strcpy(account.AccountName, "Chan Tai Man (margin)");
  CCommData::GetInstance()->AddSubAccount(&account);
}

void TabbedFrameTest::TearDown() {
  // A test may have closed the frame itself, hence the check that the window still exists.
  if (frame_ != nullptr && ::IsWindow(frame_->m_hWnd)) frame_->DestroyWindow();
  // Lets texts still in the queue reach their handler before the frees are counted.
  Pump();
  text_spy_.reset();
  for (int frees : FreesOfPostedTexts()) EXPECT_EQ(frees, 1) << "every posted account text is freed once";
  // Cleared before main_ is destroyed, so the shared data does not keep a window that is gone.
  CCommData::GetInstance()->SetMainWnd(nullptr);
  if (main_.m_hWnd != nullptr) main_.DestroyWindow();
  ControlTest::TearDown();
}

// PM_NOREMOVE leaves the message queued for its real handler. The result is the watch's index, or
// -1 when there is no frame or no text waiting.
int TabbedFrameTest::WatchQueuedText() {
  MSG queued;
  if (frame_ == nullptr ||
      !::PeekMessageW(&queued, frame_->m_hWnd, WM_ACCOUNT_TAB_TEXT, WM_ACCOUNT_TAB_TEXT, PM_NOREMOVE)) {
    return -1;
  }
  return deletions_.Watch(reinterpret_cast<const void*>(queued.wParam));
}

// Makes the frame through its one-argument constructor; the overload called next finds frame_ set
// and ignores the text and type passed here.
void TabbedFrameTest::OpenFrame(int value) {
  frame_ = new RecordingFrame(static_cast<CTorviTabCtrl::TAB_TYPE>(value));
  OpenFrame(0, CTorviTabCtrl::TAB_TYPE{});
}

void TabbedFrameTest::OpenFrame(UINT text, CTorviTabCtrl::TAB_TYPE type) {
  if (frame_ == nullptr) frame_ = new RecordingFrame(text, type);
  app_.m_pMainWnd = frame_;
  ASSERT_TRUE(frame_->LoadFrame(0));
  // The spy sees each posted text before the frame's handler does.
  text_spy_ = std::make_unique<win32::MessageSpyForTesting>(frame_->m_hWnd);
  text_spy_->SetFilter([this](const win32::SpiedMessage& message) {
    if (message.message != WM_ACCOUNT_TAB_TEXT) return false;
    const auto* text = reinterpret_cast<const CString*>(message.wParam);
    EXPECT_TRUE(message.posted);
    // The content is copied and the address watched now, since the handler may free the text
    // afterwards.
    posted_.push_back({text != nullptr ? *text : CString(u"(none)"), deletions_.Watch(text)});
    return true;
  });
  frame_->SetWindowPos(nullptr, 0, 0, 900, 500, SWP_NOZORDER);
  frame_->ShowWindow(SW_SHOW);
  CMDITabInfo tabs;
  tabs.m_bTabIcons = TRUE;
  tabs.m_style = CMFCTabCtrl::STYLE_3D_ONENOTE;
  frame_->EnableMDITabbedGroups(TRUE, tabs);
  template_ =
      new CMultiDocTemplate(0, RUNTIME_CLASS(TabDocument), RUNTIME_CLASS(TabChildForTesting), RUNTIME_CLASS(TabView));
  app_.AddDocTemplate(template_);
  Pump();
}

// Only untitled children use up a number: after one titled "X", the next without a title is still
// "A1".
CDocument* TabbedFrameTest::OpenChild(const CString& title) {
  CDocument* document = template_->OpenDocumentFile(nullptr);
  if (document == nullptr) return nullptr;
  CString name = title;
  if (name.IsEmpty()) name.Format(u"A%d", ++opened_);
  document->SetTitle(name);
  Pump();
  return document;
}

// Null stands for a document that could not be opened as well as for one that could not be saved.
CDocument* TabbedFrameTest::OpenSaved(const std::string& path) {
  CDocument* document = template_->OpenDocumentFile(nullptr);
  if (document == nullptr || !document->DoSave(CString(path.c_str()).GetString())) return nullptr;
  Pump();
  return document;
}

void TabbedFrameTest::CloseAllChildren() {
  // Each close is pumped through before the next active child is asked for; the loop ends when
  // none is left, so every child has to accept WM_CLOSE.
  while (CMDIChildWnd* child = frame_->MDIGetActive()) {
    child->SendMessage(WM_CLOSE);
    Pump();
  }
}

CTorviTabCtrl* TabbedFrameTest::FirstGroup() {
  const CObList& groups = frame_->GetMDITabGroups();
  return groups.IsEmpty() ? nullptr : static_cast<CTorviTabCtrl*>(groups.GetHead());
}

// Takes direct children only, in z-order, and ends each text with a bar, so an empty one still
// shows: "a" and "" give "a||".
std::u16string TabbedFrameTest::WindowTexts(HWND window) {
  std::u16string texts;
  for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    CString text;
    CWnd::FromHandle(child)->GetWindowText(text);
    texts += text.GetString();
    texts += u"|";
  }
  return texts;
}

// taken_ marks how far earlier calls have read. After three texts were taken and two more posted,
// the next call returns those two; posted_ keeps all five for counting the frees.
std::vector<CString> TabbedFrameTest::TakeTexts() {
  std::vector<CString> texts;
  for (; taken_ < posted_.size(); ++taken_) texts.push_back(posted_[taken_].text);
  return texts;
}

std::vector<int> TabbedFrameTest::FreesOfPostedTexts() const {
  std::vector<int> frees;
  for (const PostedText& posted : posted_) frees.push_back(deletions_.DeletesOf(posted.watched));
  return frees;
}

// Counts clearly red pixels in a 200 by 40 area from the name's position, cut off at the image's
// edge. (200, 30, 30) counts; white fails on green and black on red.
int TabbedFrameTest::RedInkAtName(CTorviTabCtrl& strip) {
  const auto image = win32::RenderWindowToImageForTesting(strip.m_hWnd);
  const CPoint at = strip.GetAccountNamePosition();
  int red = 0;
  for (int y = at.y; y < at.y + 40 && y < image.height; ++y) {
    for (int x = at.x; x < at.x + 200 && x < image.width; ++x) {
      const COLORREF pixel = image.PixelAt(x, y);
      if (pixel != CLR_INVALID && GetRValue(pixel) > 150 && GetGValue(pixel) < 80 && GetBValue(pixel) < 80) ++red;
    }
  }
  return red;
}

}  // namespace shared_controls_test
