// The seams a derived MDI frame uses to bring its own client area and tab strip: the
// frame's client-area accessor, which the frame and its children work through, and the
// client area's factory of its single strip.
#include <gmock/gmock.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "docking_test_support.h"
#include "mfc/mdi_ex.h"
#include "mfc/windows_manager_dialog.h"
#include "win32/menu.h"
#include "win32/module.h"

namespace mfc_test {
namespace {

using ::testing::ElementsAre;

// Adds nothing but a runtime class, by which a test can tell this strip from the standard one.
class OwnStrip : public CMFCTabCtrl {
  DECLARE_DYNAMIC(OwnStrip)
};
IMPLEMENT_DYNAMIC(OwnStrip, CMFCTabCtrl)

class OwnClientArea : public CMDIClientAreaWnd {
 public:
  // Counts factory calls, so a test can see that one strip serves several documents.
  int stripsMade = 0;
  // The image every tab gets, or -1 for the client area's own choice.
  int ownImage = -1;

 protected:
  CMFCTabCtrl* CreateTabStrip() override {
    ++stripsMade;
    // The caller takes over the strip; this class keeps no pointer to it.
    return new OwnStrip;
  }
  int IconIndexFor(CMFCTabCtrl& tabs, HWND child) override {
    // Index 0 is a valid image, so only negative values fall back to the base class.
    return ownImage >= 0 ? ownImage : CMDIClientAreaWnd::IconIndexFor(tabs, child);
  }
};

class OwnAreaFrame : public CMDIFrameWndEx {
  DECLARE_DYNCREATE(OwnAreaFrame)

 public:
  // The frame's own code has to come through this accessor too. A use of m_wndClientArea instead
  // would work on an object without a window.
  CMDIClientAreaWnd& GetClientArea() override { return own; }
  OwnClientArea own;
  // Opens the protected base member to the test, which checks that it stays without a window.
  CMDIClientAreaWnd& Untouched() { return m_wndClientArea; }
};
IMPLEMENT_DYNCREATE(OwnAreaFrame, CMDIFrameWndEx)

class SeamChild : public CMDIChildWndEx {
  DECLARE_DYNCREATE(SeamChild)
};
IMPLEMENT_DYNCREATE(SeamChild, CMDIChildWndEx)

class MdiSeamsTest : public FrameTest {
 protected:
  void SetUp() override {
    // Goes first, because LoadFrame below needs the resource handle it sets.
    FrameTest::SetUp();
    frame_ = new OwnAreaFrame;
    app_.m_pMainWnd = frame_;
    ASSERT_TRUE(frame_->LoadFrame(kMainFrameResource));
    frame_->SetWindowPos(nullptr, 0, 0, 900, 600, SWP_NOZORDER);
    frame_->ShowWindow(SW_SHOW);
    orders_ = new CMultiDocTemplate(kOrdersResource, RUNTIME_CLASS(OrdersDoc), RUNTIME_CLASS(SeamChild),
                                    RUNTIME_CLASS(OrdersView));
    // Hands the template to the application; orders_ is only a borrowed pointer afterwards.
    app_.AddDocTemplate(orders_);
  }
  void TearDown() override {
    // The frame goes while the fixture's registry file is still in place. Its window may be gone
    // already, hence the check.
    if (::IsWindow(frame_->m_hWnd)) frame_->DestroyWindow();
    FrameTest::TearDown();
  }
  std::vector<CString> Labels(CMFCTabCtrl& tabs) {
    std::vector<CString> labels;
    for (int i = 0; i < tabs.GetTabsNum(); ++i) {
      CString label;
      tabs.GetTabLabel(i, label);
      labels.push_back(label);
    }
    return labels;
  }

  CWinAppEx app_;
  OwnAreaFrame* frame_ = nullptr;
  CMultiDocTemplate* orders_ = nullptr;
};

TEST_F(MdiSeamsTest, ADerivedClientAreaSubclassesTheClientAndBringsItsOwnStrip) {
  EXPECT_EQ(frame_->own.m_hWnd, frame_->m_hWndMDIClient);
  EXPECT_EQ(frame_->Untouched().m_hWnd, nullptr) << "the frame's own member never gets a window";

  frame_->EnableMDITabs(TRUE, FALSE);
  orders_->OpenDocumentFile(nullptr);
  orders_->OpenDocumentFile(nullptr);
  CMFCTabCtrl& tabs = frame_->GetMDITabs();
  EXPECT_TRUE(tabs.IsKindOf(RUNTIME_CLASS(OwnStrip)));
  // Two documents were opened, yet the factory ran once: the second reuses the strip.
  EXPECT_EQ(frame_->own.stripsMade, 1);
  EXPECT_EQ(&tabs, &frame_->own.GetMDITabs());
  // The children reach the strip through the frame's accessor: their titles are its tabs.
  EXPECT_THAT(Labels(tabs), ElementsAre(CString(u"Orders1"), CString(u"Orders2")));
  int kind = 0;
  EXPECT_TRUE(frame_->AreMDITabs(&kind));
  EXPECT_EQ(kind, 1);

  // Closes Orders2, active because it was opened last. The messages are pumped before the labels
  // are read, so that work left in the queue is done.
  frame_->MDIGetActive()->SendMessage(WM_CLOSE);
  PumpWithPreTranslate();
  EXPECT_THAT(Labels(tabs), ElementsAre(CString(u"Orders1")));
}

TEST_F(MdiSeamsTest, ADerivedClientAreaChoosesTheTabsImages) {
  // Set before any document opens, so that both tabs get their image through the override.
  frame_->own.ownImage = 1;
  CMDITabInfo params;
  params.m_bTabIcons = TRUE;
  frame_->EnableMDITabbedGroups(TRUE, params);
  orders_->OpenDocumentFile(nullptr);
  orders_->OpenDocumentFile(nullptr);
  // GetHead below needs a group in the list; both documents share this one.
  ASSERT_EQ(frame_->GetMDITabGroups().GetCount(), 1);
  auto* group = static_cast<CMFCTabCtrl*>(frame_->GetMDITabGroups().GetHead());
  ASSERT_EQ(group->GetTabsNum(), 2);
  EXPECT_EQ(group->GetTabIcon(0), 1u);
  EXPECT_EQ(group->GetTabIcon(1), 1u);
}

// The windows dialog of the same frame: the children, the active one first.
TEST_F(MdiSeamsTest, TheWindowsDialogListsActivatesAndClosesTheChildren) {
  frame_->EnableWindowsDialog(kFrameCommand, u"&Windows...", FALSE, TRUE);
  HMENU window_menu = frame_->GetWindowMenuPopup(::GetMenu(frame_->m_hWnd));
  ASSERT_NE(window_menu, nullptr);
  // GetMenuState returns -1 for a command the menu does not hold, so this shows that the entry was
  // added.
  EXPECT_NE(::GetMenuState(window_menu, kFrameCommand, MF_BYCOMMAND), static_cast<UINT>(-1));
  orders_->OpenDocumentFile(nullptr);
  // The comma expression opens the document first and then takes the child that has become active.
  CMDIChildWnd* second = (orders_->OpenDocumentFile(nullptr), frame_->MDIGetActive());
  orders_->OpenDocumentFile(nullptr);
  // Closing a child deletes its object: the test keeps its window's handle.
  const HWND third = frame_->MDIGetActive()->m_hWnd;

  std::vector<CString> listed;
  HWND chosen = nullptr;
  // Has to be in place before the command is sent: the dialog is modal, and this callback is what
  // operates it while SendMessage waits. It captures by reference, so the variables above must
  // outlive it.
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    auto* dialog = static_cast<CMFCWindowsManagerDialog*>(CWnd::FromHandlePermanent(request.window));
    // Titles are collected before anything is closed, while all three children are still listed.
    for (HWND child : dialog->ListedWindows()) {
      CString title;
      CWnd::FromHandle(child)->GetWindowText(title);
      listed.push_back(title);
    }
    CListBox* list = static_cast<CListBox*>(dialog->GetDlgItem(CMFCWindowsManagerDialog::kListId));
    // Close the active child (chosen), then activate the second listed child.
    dialog->SendMessage(WM_COMMAND, CMFCWindowsManagerDialog::kCloseId);
    // Read again, since the handles listed earlier include the child just closed.
    const std::vector<HWND> left = dialog->ListedWindows();
    EXPECT_EQ(left.size(), 2u) << "listed again without the closed one";
    // Ends the dialog instead of reading left[1] out of range, and keeps the test from hanging.
    if (left.size() != 2) return win32::ModalReply::End(IDCANCEL);
    chosen = left[1];
    // The list allows several selections; -1 with FALSE clears them all, so that only the entry at
    // index 1 remains selected.
    list->SetSel(-1, FALSE);
    list->SetSel(1, TRUE);
    // A selection made by SetSel sends no LBN_SELCHANGE, so the test sends it for the dialog to
    // notice.
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(CMFCWindowsManagerDialog::kListId, LBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(list->m_hWnd));
    dialog->SendMessage(WM_COMMAND, CMFCWindowsManagerDialog::kActivateId);
    return win32::ModalReply::Drive();
  });
  frame_->SendMessage(WM_COMMAND, kFrameCommand);
  // SendMessage returns only after the dialog has ended, so the callback's results can be read
  // here.
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_EQ(listed[0], CString(u"Orders3")) << "the active child first";
  EXPECT_FALSE(::IsWindow(third)) << "closed from the dialog";
  ASSERT_NE(chosen, nullptr);
  // The activated child differs from the one on top before, as that was closed; a dialog that
  // merely ended would not pass on that account alone.
  EXPECT_EQ(frame_->MDIGetActive()->m_hWnd, chosen) << "activated from the dialog";
  EXPECT_TRUE(::IsWindow(second->m_hWnd));
}

TEST_F(MdiSeamsTest, TheWindowsDialogRendersInEnglishAndChinese) {
  orders_->OpenDocumentFile(nullptr);
  orders_->OpenDocumentFile(nullptr);
  HMODULE chinese = LoadLibraryW(u"mfc_ui_test_zh");
  ASSERT_NE(chinese, nullptr);
  HINSTANCE frames = AfxGetResourceHandle();
  std::vector<CString> captions;
  // The cast gives both pairs the same type, which the braced list needs. The order fixes the
  // order of the captions checked at the end.
  for (const auto& [module, binding] : {std::pair{frames, "en"}, std::pair{static_cast<HINSTANCE>(chinese), "zh"}}) {
    // A lambda captures a variable, not a structured binding, in every compiler of the tree.
    const char* name = binding;
    AfxSetResourceHandle(module);
    // The dialog is built under the wanted module's handle, and the handle is put back at once.
    // Its caption still comes out in that module's language, so it depends on the handle at
    // construction and not at DoModal.
    CMFCWindowsManagerDialog dialog(frame_, TRUE);
    AfxSetResourceHandle(frames);
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      // The process id keeps test programs that run side by side from writing the same picture.
      const std::string path = testing::TempDir() + "windows_dialog_" + name + "_" + std::to_string(getpid()) + ".png";
      EXPECT_TRUE(win32::RenderWindowToPngForTesting(request.window, path));
      std::printf("windows dialog (%s): %s\n", name, path.c_str());
      CString caption;
      CWnd::FromHandle(request.window)->GetWindowText(caption);
      captions.push_back(caption);
      EXPECT_EQ(static_cast<CListBox*>(CWnd::FromHandle(request.window)->GetDlgItem(CMFCWindowsManagerDialog::kListId))
                    ->GetCount(),
                2);
      // Ends the modal loop; DoModal returns this same code.
      return win32::ModalReply::End(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
  }
  EXPECT_THAT(captions, ElementsAre(CString(u"Windows"), CString(u"\u7A97\u53E3")));
  // Both dialogs went out of scope with the loop, so none still needs the library's resources.
  FreeLibrary(chinese);
}

}  // namespace
}  // namespace mfc_test
