// The tabbed MDI frames: the tab groups' icons by tab type, splitting a group and what its
// context menu may offer, the saved arrangement loaded back (and a missing or garbled one
// refused with the windows left alone), the children's captions and the frames' forms.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common_api/comm_data.h"
#include "mfc/document.h"
#include "mfc/ribbon/ribbon_elements.h"
#include "mfc/settings_store.h"
#include "shared_controls/mdi_frame_wnd_ex2.h"
#include "shared_controls/torvi_ribbon_status_bar.h"
#include "tabbed_frame_fixture.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "win32/image_list.h"

namespace shared_controls_test {
namespace {

// Opens a live tabbed MDI frame and reads back what its tab groups show after documents open, a
// group splits, or a saved arrangement is loaded. The value the frame is made with decides the
// strips: 0 gives account strips with icons, TAB_ADD_BUTTON strips with neither icons nor an
// account edit. The tests fetch a group by its place in the frame's list instead of keeping a
// pointer, because splits and loads change that list. Where a step posts messages, the queue is
// pumped before the result is read.
class TabbedFramesTest : public TabbedFrameTest {
 protected:
  // One of the test program's icons (test_program_resources.cpp).
  static HICON ProgramIcon(UINT id) {
    // LoadIcon hands out a shared icon, so callers set it on windows and never destroy it.
    return ::LoadIconW(AfxFindResourceHandle(MAKEINTRESOURCEW(id), RT_GROUP_ICON), MAKEINTRESOURCEW(id));
  }
  CTorviTabCtrl* Group(int index) {
    const CObList& groups = frame_->GetMDITabGroups();
    POSITION pos = groups.FindIndex(index);
    // Null when there is no group at that index; the frame keeps ownership of the strip.
    return pos != nullptr ? static_cast<CTorviTabCtrl*>(groups.GetAt(pos)) : nullptr;
  }
  std::vector<CString> Labels(CMFCTabCtrl* tabs) {
    std::vector<CString> labels;
    // A null strip gives an empty list, so a missing group fails a comparison of labels instead of
    // crashing the test.
    for (int i = 0; tabs != nullptr && i < tabs->GetTabsNum(); ++i) {
      CString label;
      tabs->GetTabLabel(i, label);
      labels.push_back(label);
    }
    return labels;
  }
  std::vector<int> Icons(CMFCTabCtrl* tabs) {
    std::vector<int> icons;
    // The cast turns the unsigned "no icon" value into -1, which the tests compare with. The strip
    // must not be null here.
    for (int i = 0; i < tabs->GetTabsNum(); ++i) icons.push_back(static_cast<int>(tabs->GetTabIcon(i)));
    return icons;
  }
  CRect InClient(CWnd* window) {
    CRect rect;
    // The window rectangle is in screen coordinates; mapped as two points into the MDI client, the
    // rectangles of two groups can be compared directly.
    window->GetWindowRect(&rect);
    ::MapWindowPoints(nullptr, frame_->m_hWndMDIClient, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }
  CString Caption(CWnd* window) {
    CString caption;
    window->GetWindowText(caption);
    return caption;
  }
};

TEST_F(TabbedFramesTest, AccountGroupsShowTheGroupIconWhereATabHasNone) {
  OpenFrame(0);
  OpenChild();
  OpenChild();
  CTorviTabCtrl* group = Group(0);
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(group->IsKindOf(RUNTIME_CLASS(CTorviTabCtrl)));
  EXPECT_EQ(Icons(group), (std::vector<int>{0, 0})) << "icon 30160 on both tabs";
  ASSERT_NE(group->GetImageList(), nullptr);
  EXPECT_EQ(ImageList_GetImageCount(group->GetImageList()), 2) << "30160 and 412";
  int cx = 0;
  int cy = 0;
  ImageList_GetIconSize(group->GetImageList(), &cx, &cy);
  EXPECT_EQ(cx, 32);
  EXPECT_EQ(cy, 32);
  // Tab 1 now names image 1 itself. Opening a third child sets the icons again, and only the new
  // tab falls back to image 0, which gives 0, 1, 0.
  group->SetTabIcon(1, 1);
  OpenChild();
  EXPECT_EQ(Icons(group), (std::vector<int>{0, 1, 0})) << "a tab's own icon stays";
}

TEST_F(TabbedFramesTest, AnAccountStripOfMdiTabsShowsTheChildrensOwnIconsAt32Pixels) {
  OpenFrame(0);
  // OpenFrame turned tabbed groups on; this puts a single strip in their place, the one GetMDITabs
  // gives, before any child opens.
  frame_->EnableMDITabs(TRUE, TRUE);
  OpenChild();
  CMDIChildWnd* orange = frame_->MDIGetActive();
  OpenChild();
  CMDIChildWnd* teal = frame_->MDIGetActive();
  OpenChild();
  CMDIChildWnd* second_orange = frame_->MDIGetActive();
  ASSERT_NE(orange, nullptr);
  ASSERT_NE(teal, nullptr);
  ASSERT_NE(second_orange, nullptr);
  // Two children of one icon handle share an image.
  HICON orange_icon = ProgramIcon(30160);
  orange->SetIcon(orange_icon, FALSE);
  teal->SetIcon(ProgramIcon(412), FALSE);
  second_orange->SetIcon(orange_icon, FALSE);
  // The icons were set after the tabs were made, so the strip has to be updated before its images
  // are read. Three children with two distinct handles give two images.
  frame_->GetClientArea2().UpdateTabs();

  CMFCTabCtrl& strip = frame_->GetMDITabs();
  EXPECT_TRUE(strip.IsKindOf(RUNTIME_CLASS(CTorviTabCtrl)));
  EXPECT_EQ(Icons(&strip), (std::vector<int>{0, 1, 0})) << "one image for one icon";
  ASSERT_NE(strip.GetImageList(), nullptr);
  EXPECT_EQ(ImageList_GetImageCount(strip.GetImageList()), 2) << "no group icons on the single strip";
  int cx = 0;
  int cy = 0;
  ImageList_GetIconSize(strip.GetImageList(), &cx, &cy);
  EXPECT_EQ(cx, 32);
  EXPECT_EQ(cy, 32);
}

TEST_F(TabbedFramesTest, AQuoteBoardStripOfMdiTabsKeepsThePlatformsSmallIcons) {
  OpenFrame(44181, CTorviTabCtrl::TAB_ADD_BUTTON);
  frame_->EnableMDITabs(TRUE, TRUE);
  OpenChild();
  CMDIChildWnd* child = frame_->MDIGetActive();
  ASSERT_NE(child, nullptr);
  child->SetIcon(ProgramIcon(412), FALSE);
  frame_->GetClientArea2().UpdateTabs();
  CMFCTabCtrl& strip = frame_->GetMDITabs();
  EXPECT_EQ(Icons(&strip), std::vector<int>{0});
  ASSERT_NE(strip.GetImageList(), nullptr);
  int cx = 0;
  int cy = 0;
  ImageList_GetIconSize(strip.GetImageList(), &cx, &cy);
  EXPECT_EQ(cx, 16);
}

TEST_F(TabbedFramesTest, QuoteBoardGroupsShowNoIcons) {
  OpenFrame(44181, CTorviTabCtrl::TAB_ADD_BUTTON);
  OpenChild();
  CTorviTabCtrl* group = Group(0);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetTabType(), CTorviTabCtrl::TAB_ADD_BUTTON);
  EXPECT_EQ(Icons(group), std::vector<int>{-1});
  EXPECT_EQ(group->GetAccountEdit(), nullptr);
}

TEST_F(TabbedFramesTest, AVerticalSplitTakesTheRightHalfAndTheMenuFollowsTheGroups) {
  OpenFrame(0);
  OpenChild();
  // The low two bits of the allowed items are a new vertical and a new horizontal group. Both stay
  // off until the active group has a second tab to leave behind.
  EXPECT_EQ(frame_->GetMDITabsContextMenuAllowedItems() & 3u, 0u) << "one tab: nothing to split";
  OpenChild();
  EXPECT_EQ(frame_->GetMDITabsContextMenuAllowedItems() & 3u, 3u) << "both ways while there is one group";
  // Measured before the split, which narrows this group.
  const CRect whole = InClient(Group(0));
  // The active tab is the one that moves; A2 was opened last, so it goes to the new group and A1
  // stays.
  frame_->MDITabNewGroup(TRUE);
  Pump();
  ASSERT_EQ(frame_->GetMDITabGroups().GetCount(), 2);
  EXPECT_EQ(Labels(Group(0)), std::vector<CString>{CString(u"A1")});
  EXPECT_EQ(Labels(Group(1)), std::vector<CString>{CString(u"A2")});
  const CRect right = InClient(Group(1));
  // The tolerance leaves room for the splitter between the groups: for a whole from 0 to 800 the
  // right group may start from 388 to 412.
  EXPECT_NEAR(right.left, whole.left + whole.Width() / 2, 12);
  EXPECT_EQ(right.right, whole.right);
  EXPECT_TRUE(Group(1)->IsKindOf(RUNTIME_CLASS(CTorviTabCtrl)));
  EXPECT_NE(Group(1)->GetAccountEdit(), nullptr) << "every group is an account strip";
  // A2 is active and alone in the second group, so neither split is offered, while bit 4, the move
  // to the previous group, is.
  const DWORD allowed = frame_->GetMDITabsContextMenuAllowedItems();
  EXPECT_EQ(allowed & 3u, 0u) << "the active group has one tab";
  EXPECT_NE(allowed & 4u, 0u) << "the active group is not the first";
}

TEST_F(TabbedFramesTest, ASavedArrangementLoadsBackAndABadOneChangesNothing) {
  testsupport::TerminalEnvironmentForTesting environment;
  app_.m_pszAppName = u"SharedControls";
  // The application name has to be set before the registry key, and both before GetRegSectionPath
  // builds the profile path from them.
  app_.SetRegistryKey(u"SharedControlsTests");
  OpenFrame(0);
  OpenSaved(environment.folder().Native("A1"));
  OpenSaved(environment.folder().Native("A2"));
  OpenSaved(environment.folder().Native("A3"));
  // A3 is the active tab, so the split leaves A1 and A2 on the left and A3 on the right.
  frame_->MDITabNewGroup(TRUE);
  Pump();
  const std::vector<CString> left = Labels(Group(0));
  const std::vector<CString> right = Labels(Group(1));
  ASSERT_EQ(left.size(), 2u);
  ASSERT_EQ(right.size(), 1u);
  const CString profile = app_.GetRegSectionPath();
  ASSERT_TRUE(frame_->SaveMDIState(profile.GetString()));

  // With every child closed and no group left, whatever is compared below can only come from the
  // load.
  CloseAllChildren();
  ASSERT_EQ(frame_->GetMDITabGroups().GetCount(), 0);
  ASSERT_TRUE(frame_->LoadMDIState(profile.GetString()));
  Pump();
  ASSERT_EQ(frame_->GetMDITabGroups().GetCount(), 2);
  EXPECT_EQ(Labels(Group(0)), left);
  EXPECT_EQ(Labels(Group(1)), right);
  EXPECT_TRUE(Group(0)->IsKindOf(RUNTIME_CLASS(CTorviTabCtrl)));
  EXPECT_TRUE(Group(1)->IsKindOf(RUNTIME_CLASS(CTorviTabCtrl)));
  EXPECT_EQ(Icons(Group(1)), std::vector<int>{0});

  // No arrangement under another profile; a truncated one and garbage are refused as well.
  EXPECT_FALSE(frame_->LoadMDIState(u"Software\\SharedControlsTests\\Elsewhere\\"));
  CString section;
  // Builds the section SaveMDIState wrote to, with 0 as the client area's index. A different name
  // would leave the good arrangement in place and the refusals below would not be tested.
  section.Format(u"%sMDIClientArea-%d", AFXGetRegPath(u"MDIClientArea", profile.GetString()).GetString(), 0);
  CSettingsStoreSP factory;
  CSettingsStore& store = factory.Create(FALSE, TRUE);
  ASSERT_TRUE(store.Open(section.GetString()));
  BYTE* saved = nullptr;
  UINT size = 0;
  // Read allocates the buffer with new[], so the bytes are copied and the buffer is then deleted
  // here.
  ASSERT_TRUE(store.Read(u"MDITabsState", &saved, &size));
  std::vector<BYTE> bytes(saved, saved + size);
  delete[] saved;
  std::vector<BYTE> garbage(40, 0xEE);
  for (std::vector<BYTE>* value : {&bytes, &garbage}) {
    // The first pass writes the front half of the real arrangement, the second 40 bytes of 0xEE,
    // each over the value before it.
    if (value == &bytes) bytes.resize(bytes.size() / 2);
    CSettingsStoreSP writer;
    CSettingsStore& write = writer.Create(FALSE, FALSE);
    ASSERT_TRUE(write.CreateKey(section.GetString()));
    ASSERT_TRUE(write.Write(u"MDITabsState", value->data(), static_cast<UINT>(value->size())));
    EXPECT_FALSE(frame_->LoadMDIState(profile.GetString()));
    Pump();
    // The refusal has to come before any window is closed or moved: both groups keep their tabs
    // after each attempt.
    EXPECT_EQ(frame_->GetMDITabGroups().GetCount(), 2);
    EXPECT_EQ(Labels(Group(0)), left);
    EXPECT_EQ(Labels(Group(1)), right);
  }
}

TEST_F(TabbedFramesTest, AChildsCaptionIsItsDocumentsTitle) {
  OpenFrame(0);
  CDocument* document = OpenChild(u"AB01");
  CMDIChildWnd* first = frame_->MDIGetActive();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Caption(first), CString(u"AB01"));
  // A second frame on the same document, where MFC would normally number the captions ":1" and
  // ":2".
  CFrameWnd* second = template_->CreateNewFrame(document, first);
  ASSERT_NE(second, nullptr);
  template_->InitialUpdateFrame(second, document);
  Pump();
  EXPECT_EQ(Caption(second), CString(u"AB01")) << "no window number for a second view";
  EXPECT_EQ(Caption(first), CString(u"AB01"));
  // One title change has to reach both frames and both of their tabs.
  document->SetTitle(u"AB02");
  Pump();
  EXPECT_EQ(Caption(first), CString(u"AB02"));
  EXPECT_EQ(Labels(Group(0)), (std::vector<CString>{CString(u"AB02"), CString(u"AB02")}));

  // A child without a document shows nothing.
  auto* bare = new TabChildForTesting;
  // FWS_ADDTOTITLE matters: without it MFC leaves a frame's caption alone, and "ignored" would
  // stay whatever the update did.
  ASSERT_TRUE(bare->Create(nullptr, u"ignored", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CRect(0, 0, 200, 100), frame_));
  bare->OnUpdateFrameTitle(TRUE);
  EXPECT_TRUE(Caption(bare).IsEmpty());
}

TEST_F(TabbedFramesTest, WithNeitherTabsNorGroupsTheFrameSaysSo) {
  // Made by hand because OpenFrame would turn tabbed groups on.
  frame_ = new RecordingFrame(44181, CTorviTabCtrl::TAB_ADD_BUTTON);
  app_.m_pMainWnd = frame_;
  ASSERT_TRUE(frame_->LoadFrame(0));
  int kind = 0;
  EXPECT_FALSE(frame_->AreMDITabs(&kind));
  EXPECT_EQ(kind, 0);
  EXPECT_FALSE(frame_->IsMDITabbedGroup());
  EXPECT_FALSE(frame_->IsMemberOfMDITabGroup(frame_));

  CMDIFrameWndEx2 defaults;
  EXPECT_EQ(defaults.GetClientArea2().GetTabType(), 7u);
  EXPECT_EQ(defaults.GetClientArea2().GetMessageTextId(), 7u);
  // The cast selects the one-value constructor. It turns type 0 into 7 but leaves the text id at
  // 0, whereas the default constructor uses 7 for both.
  CMDIFrameWndEx2 account(static_cast<CTorviTabCtrl::TAB_TYPE>(0));
  EXPECT_EQ(account.GetClientArea2().GetTabType(), 7u) << "add, clear and the account edit";
  EXPECT_EQ(account.GetClientArea2().GetMessageTextId(), 0u) << "no title for its limit message";
}

// Two account groups side by side, each strip with its buttons, its edit and the account's
// name, over the ribbon status bar.
TEST_F(TabbedFramesTest, TwoAccountGroupsAndTheStatusBarDrawInEnglishAndChinese) {
  OpenFrame(0);
  // Wide enough that each half, about 700 pixels, holds the buttons, the edit and a name longer
  // than 200 pixels.
  frame_->SetWindowPos(nullptr, 0, 0, 1400, 420, SWP_NOZORDER | SWP_NOMOVE);
  CTorviMFCRibbonStatusBar bar;
  ASSERT_TRUE(bar.Create(frame_));
  auto* time = new CMFCRibbonStatusBarPane(101, u"09:30:00", TRUE);
  auto* account_pane = new CMFCRibbonStatusBarPane(102, u"A1", TRUE);
  bar.AddElement(time, u"Time");
  bar.AddSeparator();
  bar.AddExtendedElement(account_pane, u"Account");
  frame_->RecalcLayout();
  OpenChild();
  OpenChild();
  OpenChild();
  // The third child moves out, so the first group keeps two tabs and has an inactive one to check.
  frame_->MDITabNewGroup(TRUE);
  Pump();
  ASSERT_EQ(frame_->GetMDITabGroups().GetCount(), 2);
  Group(0)->SetCurAccount(u"A1");
  Group(0)->SetClientNameTextColor(u"Chan Tai Man", RGB(200, 0, 0));
  AccountCache::AccountRecord account;
  std::strcpy(account.AccountID, "A9");
  std::strcpy(account.AccountName, "Chan Tai Man (joint margin)");
  // The strip looks the name up by account id, so A9 has to be in the data cache before it is set
  // on the second group.
  CCommData::GetInstance()->AddSubAccount(&account);
  Group(1)->SetCurAccount(u"A9");
  for (auto [language, name] : {std::pair{0, "en"}, std::pair{2, "zh_CN"}}) {
    SCOPED_TRACE(name);
    UiLanguage ui(language);
    // The texts are fetched during OnLangChange, so the language must already be in force.
    for (int i = 0; i < 2; ++i) Group(i)->OnLangChange();
    bar.SetLang(language);
    Pump();
    const std::string path = TempPng(std::string("tabbed_frame_") + name);
    ASSERT_TRUE(win32::RenderWindowToPngForTesting(frame_->m_hWnd, path));
    std::printf("tabbed frame (%s): %s\n", name, path.c_str());
    for (int i = 0; i < 2; ++i) {
      CTorviTabCtrl* strip = Group(i);
      CRect edit;
      strip->GetAccountEdit()->GetWindowRect(&edit);
      for (CWnd* button : {static_cast<CWnd*>(strip->GetAddButton()), static_cast<CWnd*>(strip->GetClearButton())}) {
        CRect rect;
        button->GetWindowRect(&rect);
        // IntersectRect is false when the rectangles share no area, so a button may touch the edit
        // but not overlap it.
        EXPECT_FALSE(CRect().IntersectRect(&rect, &edit)) << "group " << i << ": a button under the edit";
      }
      CRect client;
      strip->GetClientRect(&client);
      strip->ClientToScreen(&client);
      EXPECT_LE(edit.right, client.right) << "group " << i << ": the edit inside its strip";
      // The name's position is relative to the strip and the edit's rectangle to the screen, hence
      // the subtraction: an edit ending at 400 in a strip starting at 100 puts the name at 300 or
      // further.
      EXPECT_GE(strip->GetAccountNamePosition().x, edit.right - client.left) << "group " << i << ": the name after it";
    }
    // Every tab shows its label, the inactive ones too: a label cut short leaves only its
    // dots, a few pixels of ink.
    for (int i = 0; i < 2; ++i) {
      CTorviTabCtrl* strip = Group(i);
      const auto image = win32::RenderWindowToImageForTesting(strip->m_hWnd);
      for (int tab = 0; tab < strip->GetTabsNum(); ++tab) {
        CRect rect;
        strip->GetTabRect(tab, rect);
        // Keeps the tab's border out of the ink count.
        rect.DeflateRect(2, 2);
        EXPECT_GT(testsupport::InkInForTesting(image, rect), 20) << "group " << i << ", tab " << tab;
      }
    }
    const auto status = win32::RenderWindowToImageForTesting(bar.m_hWnd);
    EXPECT_GT(testsupport::InkInForTesting(status, time->GetRect()), 40) << "the time";
    EXPECT_GT(testsupport::InkInForTesting(status, account_pane->GetRect()), 10) << "the account";
    EXPECT_GT(RedInkAtName(*Group(0)), 0) << "the client's name in its colour";
    // A name wider than 200 pixels is painted to its end.
    const CPoint at = Group(1)->GetAccountNamePosition();
    const auto strip = win32::RenderWindowToImageForTesting(Group(1)->m_hWnd);
    // Looks only at the pixels from 205 to 245 past the name's start, which stay blank if the name
    // is cut at 200.
    EXPECT_GT(InkIn(strip, CRect(at.x + 205, at.y, at.x + 245, at.y + 30)), 20);
  }
}

}  // namespace
}  // namespace shared_controls_test
