// MDI tabs and tab groups: one strip of tabs over the children, groups made, moved
// between, dragged onto and closed, and their arrangement saved and loaded again; without
// tabs, the windows' places and stacking saved and loaded again.
#include <gmock/gmock.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "docking_test_support.h"
#include "mfc/settings_store.h"

namespace mfc_test {
namespace {

class OrdersChildTabs : public CMDIChildWndEx {
  DECLARE_DYNCREATE(OrdersChildTabs)
};
IMPLEMENT_DYNCREATE(OrdersChildTabs, CMDIChildWndEx)

class MdiTabsTest : public DockingTest {
 protected:
  void SetUp() override {
    DockingTest::SetUp();
    app_.m_pszAppName = u"Tabs";
    app_.SetRegistryKey(u"FrameTests");
    orders_ = new CMultiDocTemplate(kOrdersResource, RUNTIME_CLASS(OrdersDoc), RUNTIME_CLASS(OrdersChildTabs),
                                    RUNTIME_CLASS(OrdersView));
    app_.AddDocTemplate(orders_);
  }
  void TearDown() override {
    DockingTest::TearDown();
    for (const std::string& path : files_) std::filesystem::remove(path);
  }

  CMDIChildWndEx* Open() {
    CDocument* document = orders_->OpenDocumentFile(nullptr);
    return document != nullptr ? DYNAMIC_DOWNCAST(CMDIChildWndEx, frame_->MDIGetActive()) : nullptr;
  }
  // An order document kept in a file of its own, so that a saved arrangement can open it.
  CMDIChildWndEx* OpenSaved(const std::string& name) {
    CMDIChildWndEx* child = Open();
    const std::string path = TempPath(name);
    files_.push_back(path);
    child->GetActiveDocument()->DoSave(CString(path.c_str()).GetString());
    return child;
  }
  CMFCTabCtrl* Group(int index) {
    const CObList& groups = frame_->GetMDITabGroups();
    POSITION pos = groups.FindIndex(index);
    return pos != nullptr ? static_cast<CMFCTabCtrl*>(groups.GetAt(pos)) : nullptr;
  }
  std::vector<CString> Labels(CMFCTabCtrl* tabs) {
    std::vector<CString> labels;
    for (int i = 0; i < tabs->GetTabsNum(); ++i) {
      CString label;
      tabs->GetTabLabel(i, label);
      labels.push_back(label);
    }
    return labels;
  }
  CRect InClient(CWnd* window) { return ChildRect(window->m_hWnd); }
  // The MDI windows from the top, each with where it stands in the client area.
  std::vector<std::pair<CMDIChildWndEx*, CRect>> Windows() {
    std::vector<std::pair<CMDIChildWndEx*, CRect>> windows;
    for (HWND child = ::GetWindow(frame_->m_hWndMDIClient, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
      if (auto* frame = DYNAMIC_DOWNCAST(CMDIChildWndEx, CWnd::FromHandlePermanent(child))) {
        windows.emplace_back(frame, ChildRect(child));
      }
    }
    return windows;
  }

  CMultiDocTemplate* orders_ = nullptr;
  std::vector<std::string> files_;
};

using ::testing::ElementsAre;

TEST_F(MdiTabsTest, OneStripShowsATabPerChildAndATabClickActivatesItsChild) {
  CMDIChildWndEx* first = Open();
  frame_->EnableMDITabs(TRUE, FALSE, CMFCTabCtrl::LOCATION_TOP, TRUE);
  CMDIChildWndEx* second = Open();
  int kind = -1;
  EXPECT_TRUE(frame_->AreMDITabs(&kind));
  EXPECT_EQ(kind, 1);
  CMFCTabCtrl& tabs = frame_->GetMDITabs();
  EXPECT_THAT(Labels(&tabs), ElementsAre(CString(u"Orders1"), CString(u"Orders2")));
  EXPECT_EQ(tabs.GetActiveWnd(), second);
  // The children lose their caption and fill the area under the strip.
  EXPECT_EQ(first->GetStyle() & WS_CAPTION, 0u);
  CRect client;
  ::GetClientRect(frame_->m_hWndMDIClient, &client);
  const CRect strip = InClient(&tabs);
  EXPECT_EQ(strip.top, 0);
  EXPECT_EQ(InClient(second), CRect(0, strip.bottom, client.right, client.bottom));

  CRect first_tab;
  tabs.GetTabRect(0, first_tab);
  win32::ClickForTesting(tabs.m_hWnd, first_tab.CenterPoint());
  PumpWithPreTranslate();
  EXPECT_EQ(frame_->MDIGetActive(), first);
  EXPECT_EQ(tabs.GetActiveTab(), 0);

  // A closed child takes its tab; turning tabs off gives the captions back.
  second->SendMessage(WM_CLOSE);
  PumpWithPreTranslate();
  EXPECT_THAT(Labels(&tabs), ElementsAre(CString(u"Orders1")));
  frame_->EnableMDITabs(FALSE);
  EXPECT_FALSE(frame_->AreMDITabs(&kind));
  EXPECT_EQ(kind, 0);
  EXPECT_EQ(first->GetStyle() & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
}

TEST_F(MdiTabsTest, WithActivationOffAnMdiTabMadeActiveStillActivatesItsChild) {
  CMDIChildWndEx* first = Open();
  frame_->EnableMDITabs(TRUE, FALSE, CMFCTabCtrl::LOCATION_TOP, TRUE);
  CMDIChildWndEx* second = Open();
  CMFCTabCtrl& tabs = frame_->GetMDITabs();
  ASSERT_EQ(frame_->MDIGetActive(), second);
  tabs.EnableActivate(FALSE);
  EXPECT_TRUE(tabs.SetActiveTab(0));
  EXPECT_EQ(frame_->MDIGetActive(), first);
  EXPECT_EQ(tabs.GetActiveTab(), 0);
  tabs.EnableActivate(TRUE);
  EXPECT_TRUE(tabs.SetActiveTab(1));
  EXPECT_EQ(frame_->MDIGetActive(), second);
}

TEST_F(MdiTabsTest, GroupsAreMadeFromTheActiveTabAndTabsMoveBetweenThem) {
  frame_->EnableMDITabbedGroups(TRUE, CMDITabInfo());
  CMDIChildWndEx* first = Open();
  CMDIChildWndEx* second = Open();
  CMDIChildWndEx* third = Open();
  ASSERT_EQ(frame_->GetMDITabGroups().GetCount(), 1);
  EXPECT_THAT(Labels(Group(0)), ElementsAre(CString(u"Orders1"), CString(u"Orders2"), CString(u"Orders3")));
  EXPECT_TRUE(frame_->IsMDITabbedGroup());
  EXPECT_TRUE(frame_->IsMemberOfMDITabGroup(Group(0)));
  EXPECT_EQ(frame_->GetMDITabsContextMenuAllowedItems(), 3u);

  // A vertical group: the active tab moves into the right half.
  const CRect whole = InClient(Group(0));
  frame_->MDITabNewGroup(TRUE);
  ASSERT_EQ(frame_->GetMDITabGroups().GetCount(), 2);
  EXPECT_THAT(Labels(Group(0)), ElementsAre(CString(u"Orders1"), CString(u"Orders2")));
  EXPECT_THAT(Labels(Group(1)), ElementsAre(CString(u"Orders3")));
  EXPECT_EQ(frame_->MDIGetActive(), third);
  const CRect left = InClient(Group(0));
  const CRect right = InClient(Group(1));
  EXPECT_EQ(left.left, whole.left);
  EXPECT_EQ(right.right, whole.right);
  EXPECT_NEAR(left.Width(), right.Width(), 1);
  EXPECT_GT(right.left, left.right);
  EXPECT_EQ(InClient(third).left, right.left);
  EXPECT_EQ(InClient(first).right, left.right);
  ASSERT_EQ(frame_->groupMoves.size(), 1u);
  EXPECT_EQ(frame_->groupMoves[0], std::make_pair(Group(0)->m_hWnd, Group(1)->m_hWnd));
  // The active group has one tab: no new group from it; it is the last one.
  EXPECT_EQ(frame_->GetMDITabsContextMenuAllowedItems(), 4u);
  frame_->MDITabNewGroup(TRUE);
  EXPECT_EQ(frame_->GetMDITabGroups().GetCount(), 2);

  // From the first group: only vertical groups now, and it can move on to the next.
  frame_->MDIActivate(first);
  EXPECT_EQ(frame_->GetMDITabsContextMenuAllowedItems(), 1u | 8u);
  frame_->MDITabNewGroup(FALSE);
  EXPECT_EQ(frame_->GetMDITabGroups().GetCount(), 2);
  frame_->MDITabMoveToNextGroup(TRUE);
  EXPECT_THAT(Labels(Group(0)), ElementsAre(CString(u"Orders2")));
  EXPECT_THAT(Labels(Group(1)), ElementsAre(CString(u"Orders3"), CString(u"Orders1")));
  EXPECT_EQ(frame_->MDIGetActive(), first);

  // A tab dragged onto the other group goes there; the group it leaves empty closes.
  CPoint target = InClient(Group(0)).CenterPoint();
  ::ClientToScreen(frame_->m_hWndMDIClient, &target);
  frame_->GetClientArea().SendMessage(AFX_WM_ON_MOVETABCOMPLETE, reinterpret_cast<WPARAM>(Group(1)),
                                      MAKELPARAM(target.x, target.y));
  EXPECT_THAT(Labels(Group(0)), ElementsAre(CString(u"Orders2"), CString(u"Orders1")));
  second->SendMessage(WM_CLOSE);
  first->SendMessage(WM_CLOSE);
  PumpWithPreTranslate();
  ASSERT_EQ(frame_->GetMDITabGroups().GetCount(), 1);
  EXPECT_THAT(Labels(Group(0)), ElementsAre(CString(u"Orders3")));
  EXPECT_EQ(InClient(Group(0)).Width(), whole.Width());
}

TEST_F(MdiTabsTest, TheSplitterBetweenGroupsResizesThemWithinTheMargins) {
  frame_->EnableMDITabbedGroups(TRUE, CMDITabInfo());
  Open();
  Open();
  frame_->MDITabNewGroup(TRUE);
  const CRect left = InClient(Group(0));
  CPoint drop(left.right + 100, left.top + 50);
  ::ClientToScreen(frame_->m_hWndMDIClient, &drop);
  EXPECT_EQ(frame_->GetClientArea().SendMessage(AFX_WM_ON_DRAGCOMPLETE, 0, MAKELPARAM(drop.x, drop.y)), 1);
  EXPECT_EQ(InClient(Group(0)).right, left.right + 100);
  EXPECT_EQ(InClient(Group(1)).left, left.right + 100 + 5);
  // The splitter stops a margin short of the client area's edge.
  frame_->GetClientArea().SendMessage(AFX_WM_ON_DRAGCOMPLETE, 0, MAKELPARAM(30000, drop.y));
  CRect client;
  ::GetClientRect(frame_->m_hWndMDIClient, &client);
  EXPECT_EQ(InClient(Group(0)).right, client.right - frame_->GetClientArea().m_nResizeMargin);
}

TEST_F(MdiTabsTest, SavedGroupsOpenAgainWithTheirDocumentsPanesAndSizes) {
  frame_->EnableMDITabbedGroups(TRUE, CMDITabInfo());
  OpenSaved("first.ord");
  OpenSaved("second.ord");
  OrdersPane* pane = MakePane(41100, u"Orders");
  frame_->DockPane(pane, AFX_IDW_DOCKBAR_LEFT);
  pane->ConvertToTabbedDocument();
  CMDIChildWndEx* third = OpenSaved("third.ord");
  frame_->MDITabNewGroup(FALSE);
  frame_->MDIActivate(third);
  Group(1)->SetTabBkColor(0, RGB(1, 2, 3));
  const std::vector<CString> top = Labels(Group(0));
  const std::vector<CString> bottom = Labels(Group(1));
  const CRect top_rect = InClient(Group(0));
  ASSERT_EQ(top.size(), 3u);
  ASSERT_EQ(bottom.size(), 1u);
  const CString section = app_.GetRegSectionPath();
  ASSERT_TRUE(frame_->SaveMDIState(section.GetString()));

  // Opened again: the documents come back from their files, the pane as a document.
  frame_->GetClientArea().CloseAllWindows();
  PumpWithPreTranslate();
  EXPECT_EQ(app_.GetOpenDocumentCount(), 0);
  EXPECT_TRUE(pane->IsDocked());
  ASSERT_TRUE(frame_->LoadMDIState(section.GetString()));
  PumpWithPreTranslate();
  ASSERT_EQ(frame_->GetMDITabGroups().GetCount(), 2);
  EXPECT_EQ(Labels(Group(0)), top);
  EXPECT_EQ(Labels(Group(1)), bottom);
  EXPECT_EQ(InClient(Group(0)), top_rect);
  EXPECT_EQ(frame_->GetClientArea().GetGroupAlignment(), CMDIClientAreaWnd::GROUP_HORZ_ALIGN);
  EXPECT_EQ(Group(1)->GetTabBkColor(0), RGB(1, 2, 3));
  EXPECT_TRUE(pane->IsMDITabbed());
  EXPECT_EQ(app_.GetOpenDocumentCount(), 3);
  EXPECT_EQ(Group(0)->GetTabWnd(2)->GetParent()->m_hWnd, frame_->m_hWndMDIClient);

  // Without a saved arrangement nothing changes.
  EXPECT_FALSE(frame_->LoadMDIState(u"Software\\FrameTests\\Tabs\\Elsewhere\\"));
  EXPECT_EQ(frame_->GetMDITabGroups().GetCount(), 2);
  EXPECT_EQ(app_.GetOpenDocumentCount(), 3);
}

// Without tabs the windows stand where the person put them: a saved arrangement puts each back
// at its place and stacks them as they stood. An arrangement saved before the places were kept
// (the windows alone) still opens every window.
TEST_F(MdiTabsTest, SavedWindowsComeBackWhereTheyStoodAndAnArrangementWithoutPlacesStillOpens) {
  CMDIChildWndEx* first = OpenSaved("first.ord");
  CMDIChildWndEx* second = OpenSaved("second.ord");
  first->SetWindowPos(nullptr, 10, 10, 220, 160, SWP_NOZORDER | SWP_NOACTIVATE);
  second->SetWindowPos(nullptr, 60, 40, 240, 180, SWP_NOZORDER | SWP_NOACTIVATE);
  frame_->MDIActivate(first);
  PumpWithPreTranslate();
  // The windows from the top, by their documents' files, and where each stands.
  const auto shown = [&] {
    std::vector<std::pair<CString, CRect>> windows;
    for (const auto& [frame, place] : Windows()) {
      if (frame->GetActiveDocument() != nullptr) windows.emplace_back(frame->GetActiveDocument()->GetPathName(), place);
    }
    return windows;
  };
  const std::vector<std::pair<CString, CRect>> saved = shown();
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[0].second, CRect(10, 10, 230, 170)) << "the active window on top";
  const CString section = app_.GetRegSectionPath();
  ASSERT_TRUE(frame_->SaveMDIState(section.GetString()));
  frame_->GetClientArea().CloseAllWindows();
  PumpWithPreTranslate();
  ASSERT_EQ(app_.GetOpenDocumentCount(), 0);
  ASSERT_TRUE(frame_->LoadMDIState(section.GetString()));
  PumpWithPreTranslate();
  EXPECT_EQ(shown(), saved);

  // The same arrangement as it was stored before: the windows and nothing after them.
  CString key;
  key.Format(u"%sMDIClientArea-%d", AFXGetRegPath(u"MDIClientArea", section.GetString()).GetString(),
             static_cast<int>(frame_->m_nIDHelp));
  std::vector<BYTE> bytes;
  {
    CSettingsStoreSP factory;
    CSettingsStore& store = factory.Create(FALSE, TRUE);
    BYTE* data = nullptr;
    UINT size = 0;
    ASSERT_TRUE(store.Open(key.GetString()) && store.Read(u"MDITabsState", &data, &size));
    bytes.assign(data, data + size);
    delete[] data;
  }
  // Each window's place: its flags, show command, rectangle and the windows above it.
  constexpr size_t kPlaceBytes = 7 * 4;
  ASSERT_GT(bytes.size(), 2 * kPlaceBytes);
  bytes.resize(bytes.size() - 2 * kPlaceBytes);
  {
    CSettingsStoreSP factory;
    CSettingsStore& store = factory.Create(FALSE, FALSE);
    ASSERT_TRUE(store.CreateKey(key.GetString()) &&
                store.Write(u"MDITabsState", bytes.data(), static_cast<UINT>(bytes.size())));
  }
  frame_->GetClientArea().CloseAllWindows();
  PumpWithPreTranslate();
  ASSERT_TRUE(frame_->LoadMDIState(section.GetString()));
  PumpWithPreTranslate();
  EXPECT_EQ(app_.GetOpenDocumentCount(), 2);
  EXPECT_EQ(shown().size(), 2u);
}

// Panes shown as windows come back where they stood and stacked as they stood also when the
// arrangement is loaded before the frame shows (as a program loads its state when it starts),
// though the frame then answers no shown child for them.
TEST_F(MdiTabsTest, PanesShownAsWindowsComeBackWhereTheyStoodWhileTheFrameIsNotShownYet) {
  frame_->childOnlyWhenShown = true;
  const std::vector<std::pair<UINT, CRect>> placed = {
      {41100, CRect(30, 20, 340, 240)}, {41101, CRect(120, 90, 520, 380)}, {41102, CRect(200, 10, 460, 200)}};
  for (const auto& [id, place] : placed) {
    OrdersPane* pane = MakePane(id, u"Chart");
    ASSERT_NE(pane, nullptr);
    pane->ConvertToTabbedDocument();
    pane->GetParent()->SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(),
                                    SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // The second brought up, over the third; the first left minimised.
  frame_->GetDockingManager()->FindPaneByID(41101, TRUE)->GetParent()->BringWindowToTop();
  CWnd* minimised = frame_->GetDockingManager()->FindPaneByID(41100, TRUE)->GetParent();
  PumpWithPreTranslate();
  // The windows from the top, by their panes' IDs, and where each stands.
  const auto shown = [&] {
    std::vector<std::pair<int, CRect>> windows;
    for (const auto& [frame, place] : Windows()) {
      if (frame->GetTabbedPane() != nullptr) windows.emplace_back(frame->GetTabbedPane()->GetDlgCtrlID(), place);
    }
    return windows;
  };
  const std::vector<std::pair<int, CRect>> saved = shown();
  ASSERT_EQ(saved.size(), 3u);
  ASSERT_EQ(saved[0].first, 41101);
  minimised->ShowWindow(SW_MINIMIZE);
  const CString section = app_.GetRegSectionPath();
  ASSERT_TRUE(frame_->SaveMDIState(section.GetString()));

  frame_->ShowWindow(SW_HIDE);
  ASSERT_TRUE(frame_->LoadMDIState(section.GetString()));
  frame_->ShowWindow(SW_SHOW);
  PumpWithPreTranslate();
  EXPECT_EQ(shown(), saved);
  CWnd* restored = frame_->GetDockingManager()->FindPaneByID(41100, TRUE)->GetParent();
  EXPECT_FALSE(restored->IsIconic()) << "what was left minimised comes back where it can be seen";
}

}  // namespace
}  // namespace mfc_test
