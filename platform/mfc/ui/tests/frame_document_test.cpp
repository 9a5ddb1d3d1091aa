// Frames, documents, views and templates: an MDI frame opens documents of a template in
// child frames, routes commands to the active view and document, and lets update
// handlers check and disable the active child's menu.
#include <gmock/gmock.h>

#include <filesystem>

#include "frame_test_support.h"
#include "mfc/menu.h"
#include "win32/menu.h"
#include "win32/message_box.h"

namespace mfc_test {
namespace {

using ::testing::ElementsAre;

// Runs a main frame, a document template and an application object together and observes them
// through window titles, menu states and a shared command log. The fixture loads the frame first,
// makes it the application's main window and then registers the template. Documents opened from
// the template bring their own child frame and view, and activating a child changes which view and
// document commands reach. Handlers append their name to the log, so its order shows the route a
// command took. Sent commands are handled before the call returns, while simulated keys need a
// pump.
class TestApp : public CWinApp {
 public:
  TestApp() : CWinApp(u"FrameTests") {}

 protected:
  void OnAppCommand() { CommandLog().push_back("app"); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TestApp, CWinApp)
  ON_COMMAND(kAppCommand, &TestApp::OnAppCommand)
END_MESSAGE_MAP()

// Tests answer the menu state the way a bar's button would see it.
class StateProbe : public CCmdUI {
 public:
  // The base class is not called, so the flag is set by hand. DoUpdate reads it to learn whether a
  // handler has already decided; if it stayed FALSE, DoUpdate would go on to enable or disable the
  // item by looking for a command handler.
  void Enable(BOOL on) override {
    enabled = on != FALSE;
    m_bEnableChanged = TRUE;
  }
  void SetCheck(int check) override { checked = check; }
  bool enabled = true;
  // Stays at -1 when no handler calls SetCheck, which keeps "not asked" apart from "unchecked".
  int checked = -1;
};

class FrameDocumentTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    // Frame windows delete themselves once their window is destroyed, so the frame is made with
    // new and ended with DestroyWindow, not delete.
    main_ = new TestMainFrame;
    ASSERT_TRUE(main_->LoadFrame(kMainFrameResource));
    app_.m_pMainWnd = main_;
    main_->ShowWindow(SW_SHOW);
    // AddDocTemplate hands the template to the application, which deletes it; the fixture keeps
    // only a pointer for its tests.
    orders_ = new CMultiDocTemplate(kOrdersResource, RUNTIME_CLASS(OrdersDoc), RUNTIME_CLASS(OrdersChild),
                                    RUNTIME_CLASS(OrdersView));
    app_.AddDocTemplate(orders_);
  }

  void TearDown() override {
    if (::IsWindow(main_->m_hWnd)) main_->DestroyWindow();
    FrameTest::TearDown();
  }

  // A null path asks for a new, empty document. The cast holds because the template was built with
  // OrdersDoc.
  OrdersDoc* NewOrders() { return static_cast<OrdersDoc*>(orders_->OpenDocumentFile(nullptr)); }

  // GetNextView moves the position on, so it needs a variable of its own. The document must have
  // at least one view.
  static OrdersView* FirstView(CDocument* document) {
    POSITION pos = document->GetFirstViewPosition();
    return static_cast<OrdersView*>(document->GetNextView(pos));
  }

  // A zero high word and a zero lParam make this look like a menu choice rather than a control
  // notification.
  void Command(UINT id) { main_->SendMessage(WM_COMMAND, id, 0); }

  // The item states of the active menu's first pop-up after the frame prepared it.
  UINT StateAfterInit(UINT command) {
    // The menu is read from the frame at each call because it changes with the active child. With
    // an orders child active, position 0 is the pop-up that holds the test commands.
    HMENU popup = ::GetSubMenu(::GetMenu(main_->m_hWnd), 0);
    main_->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), 0);
    return ::GetMenuState(popup, command, MF_BYCOMMAND);
  }

  TestApp app_;
  TestMainFrame* main_ = nullptr;
  CMultiDocTemplate* orders_ = nullptr;
};

CString TextOf(CWnd* window) {
  CString text;
  window->GetWindowText(text);
  return text;
}

TEST_F(FrameDocumentTest, AnMdiFrameOpensEachDocumentOfItsTemplateInAChildWithItsView) {
  OrdersDoc* first = NewOrders();
  OrdersDoc* second = NewOrders();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // The template numbers new documents in the order they are opened, adding 1 and then 2 to the
  // name in its document string.
  EXPECT_EQ(first->GetTitle(), CString(u"Orders1"));
  EXPECT_EQ(second->GetTitle(), CString(u"Orders2"));
  EXPECT_EQ(app_.GetOpenDocumentCount(), 2);
  EXPECT_EQ(first->GetDocTemplate(), orders_);

  OrdersView* view = FirstView(second);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetDocument(), second);
  EXPECT_EQ(view->initialUpdates, 1);
  auto* child = DYNAMIC_DOWNCAST(OrdersChild, view->GetParentFrame());
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(::GetParent(child->m_hWnd), main_->m_hWndMDIClient);
  EXPECT_NE(child->GetExStyle() & WS_EX_MDICHILD, 0u);
  EXPECT_EQ(child->GetActiveView(), view);
  EXPECT_EQ(main_->MDIGetActive(), child);
  EXPECT_EQ(main_->GetActiveDocument(), second);
  EXPECT_EQ(TextOf(child), CString(u"Orders2"));
  EXPECT_EQ(TextOf(main_), CString(u"Orders2 - Test Terminal"));
  // The child shows the template's menu while it is active.
  EXPECT_EQ(::GetMenu(main_->m_hWnd), orders_->m_hMenuShared);

  first->UpdateAllViews(nullptr);
  // The initial update counts once and UpdateAllViews once more, giving 2. The view of the other
  // document keeps its 1, so an update stays within its own document.
  EXPECT_EQ(FirstView(first)->updates, 2);
  EXPECT_EQ(view->updates, 1);
}

TEST_F(FrameDocumentTest, CommandsGoToTheActiveViewThenItsDocumentThenTheFramesThenTheApplication) {
  OrdersDoc* first = NewOrders();
  NewOrders();
  Command(kViewCommand);
  Command(kDocumentCommand);
  // The second document was active until here. From now on the same command ids must reach the
  // first document and its view.
  main_->MDIActivate(FirstView(first)->GetParentFrame());
  Command(kViewCommand);
  Command(kDocumentCommand);
  Command(kFrameCommand);
  Command(kAppCommand);
  // No handler takes this id, so seven commands leave six log entries.
  Command(kUnhandledCommand);
  EXPECT_THAT(CommandLog(),
              ElementsAre("view:Orders2", "document:Orders2", "view:Orders1", "document:Orders1", "frame", "app"));

  // The active child's accelerators come first; the frame's own still apply.
  CommandLog().clear();
  win32::KeyDownForTesting(VK_CONTROL);
  win32::KeyPressForTesting('R');
  win32::KeyPressForTesting('A');
  win32::KeyUpForTesting(VK_CONTROL);
  // Accelerators are translated before a message is dispatched, so the queued keys need a pump
  // that runs that step. Ctrl+R comes from the orders table and Ctrl+A from the main frame's.
  PumpWithPreTranslate();
  EXPECT_THAT(CommandLog(), ElementsAre("view:Orders1", "app"));
}

TEST_F(FrameDocumentTest, UpdateHandlersOfTheActiveViewCheckItemsAndCommandsWithoutHandlersAreDisabled) {
  OrdersDoc* first = NewOrders();
  OrdersDoc* second = NewOrders();
  FirstView(second)->showGrid = true;
  EXPECT_NE(StateAfterInit(kShowGridCommand) & MF_CHECKED, 0u);
  EXPECT_EQ(StateAfterInit(kViewCommand) & MF_GRAYED, 0u);
  EXPECT_NE(StateAfterInit(kUnhandledCommand) & MF_GRAYED, 0u);

  main_->MDIActivate(FirstView(first)->GetParentFrame());
  EXPECT_EQ(StateAfterInit(kShowGridCommand) & MF_CHECKED, 0u);
  // Both views now start from false, so a command that reached the wrong view would show up in the
  // two checks after it.
  FirstView(second)->showGrid = false;
  Command(kShowGridCommand);
  EXPECT_TRUE(FirstView(first)->showGrid);
  EXPECT_FALSE(FirstView(second)->showGrid);

  // What a bar asks on its idle pass sees the same route.
  StateProbe grid;
  grid.m_nID = kShowGridCommand;
  // TRUE asks for the item to be disabled when no handler exists, which the next probe relies on.
  grid.DoUpdate(main_, TRUE);
  EXPECT_EQ(grid.checked, 1);
  StateProbe unhandled;
  unhandled.m_nID = kUnhandledCommand;
  unhandled.DoUpdate(main_, TRUE);
  EXPECT_FALSE(unhandled.enabled);
  StateProbe frame_command;
  frame_command.m_nID = kFrameCommand;
  frame_command.DoUpdate(main_, TRUE);
  EXPECT_TRUE(frame_command.enabled);
}

TEST_F(FrameDocumentTest, ASecondWindowNumbersBothTitlesAndTheLastFrameTakesTheDocument) {
  OrdersDoc* document = NewOrders();
  CFrameWnd* first_child = FirstView(document)->GetParentFrame();
  Command(ID_WINDOW_NEW);
  CMDIChildWnd* second_child = main_->MDIGetActive();
  // The new window is a second frame on the same document, so the open document count does not
  // grow.
  ASSERT_NE(second_child, first_child);
  EXPECT_EQ(second_child->GetActiveDocument(), document);
  EXPECT_EQ(TextOf(first_child), CString(u"Orders1:1"));
  EXPECT_EQ(TextOf(second_child), CString(u"Orders1:2"));
  EXPECT_EQ(TextOf(main_), CString(u"Orders1:2 - Test Terminal"));

  // With one frame left the ":1" suffix disappears, and the document stays open because the first
  // view still holds it.
  second_child->SendMessage(WM_CLOSE);
  EXPECT_EQ(main_->MDIGetActive(), first_child);
  EXPECT_EQ(TextOf(first_child), CString(u"Orders1"));
  EXPECT_EQ(app_.GetOpenDocumentCount(), 1);

  first_child->SendMessage(WM_CLOSE);
  EXPECT_EQ(app_.GetOpenDocumentCount(), 0);
  EXPECT_EQ(main_->MDIGetActive(), nullptr);
  EXPECT_EQ(TextOf(main_), CString(u"Test Terminal"));
  EXPECT_EQ(orders_->GetFirstDocPosition(), nullptr);
}

TEST_F(FrameDocumentTest, ClosingADocumentWhoseFrameHoldsAnotherOfItsFramesDestroysBothOnce) {
  OrdersDoc* document = NewOrders();
  CFrameWnd* child = FirstView(document)->GetParentFrame();
  // A frame of its own inside the child, with a second view of the same document.
  auto* inner = new CFrameWnd;
  // The context tells the new frame which view class to create and which document to attach it to,
  // so the document ends up with two views.
  CCreateContext context;
  context.m_pNewViewClass = RUNTIME_CLASS(OrdersView);
  context.m_pCurrentDoc = document;
  ASSERT_TRUE(
      inner->Create(nullptr, u"Inner", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), child, nullptr, 0, &context));
  // The handles are copied now because the frame objects delete themselves when closed, after
  // which their members may not be read.
  HWND inner_window = inner->m_hWnd;
  HWND child_window = child->m_hWnd;
  int views = 0;
  // The loop calls GetNextView only to advance the position; the returned view is not needed.
  for (POSITION pos = document->GetFirstViewPosition(); pos != nullptr; document->GetNextView(pos)) ++views;
  ASSERT_EQ(views, 2);

  // Destroying the child also destroys the frame inside it, so the second view goes as part of
  // closing the first one's frame.
  document->OnCloseDocument();
  EXPECT_FALSE(::IsWindow(child_window));
  EXPECT_FALSE(::IsWindow(inner_window));
  EXPECT_EQ(app_.GetOpenDocumentCount(), 0);
}

TEST_F(FrameDocumentTest, AFileOpensThroughSerializeAndAMissingOneIsReportedWithoutAFrame) {
  const std::string path = TempPath("book.ord");
  OrdersDoc* written = NewOrders();
  written->text = u"AAPL 100";
  ASSERT_TRUE(written->OnSaveDocument(CString(path.c_str()).GetString()));
  // Closing the document first means that the text checked below has to come from the file.
  written->OnCloseDocument();

  auto* read = static_cast<OrdersDoc*>(app_.OpenDocumentFile(CString(path.c_str()).GetString()));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->text, CString(u"AAPL 100"));
  EXPECT_EQ(read->GetTitle(), CString(std::filesystem::path(path).filename().c_str()));
  EXPECT_FALSE(read->IsModified());
  // The same path again is the document already open.
  EXPECT_EQ(app_.OpenDocumentFile(CString(path.c_str()).GetString()), read);

  // The failure is reported in a modal message box, so the answer must be ready before the open is
  // tried.
  win32::testing::ScopedModalResponder responder(
      [](const win32::ModalRequest&) { return win32::ModalReply::End(IDOK); });
  EXPECT_EQ(orders_->OpenDocumentFile(u"no such folder\\book.ord"), nullptr);
  ASSERT_EQ(responder.requests().size(), 1u);
  EXPECT_NE(responder.requests()[0].text.find(u"Failed to open document"), std::u16string::npos);
  // The failed open leaves the earlier document as the only one, and its child stays active.
  EXPECT_EQ(app_.GetOpenDocumentCount(), 1);
  EXPECT_EQ(main_->MDIGetActive(), FirstView(read)->GetParentFrame());
  std::filesystem::remove(path);
}

TEST_F(FrameDocumentTest, ASingleDocumentFrameKeepsOneDocumentAndReusesIt) {
  // This template lives on the stack and is not added to the application, so its document and
  // frame have to be gone before the test returns.
  CSingleDocTemplate single(kOrdersResource, RUNTIME_CLASS(OrdersDoc), RUNTIME_CLASS(CFrameWnd),
                            RUNTIME_CLASS(OrdersView));
  auto* document = static_cast<OrdersDoc*>(single.OpenDocumentFile(nullptr));
  ASSERT_NE(document, nullptr);
  OrdersView* view = FirstView(document);
  CFrameWnd* frame = view->GetParentFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetActiveView(), view);
  EXPECT_EQ(frame->GetDlgItem(AFX_IDW_PANE_FIRST), view);
  // Unlike the MDI case, the title carries neither a number nor an application name.
  EXPECT_EQ(TextOf(frame), CString(u"Orders"));
  // The view fills the frame's client area.
  CRect client;
  frame->GetClientRect(&client);
  EXPECT_EQ(ChildRect(view->m_hWnd), client);

  // The text marks the document. A second open returns the same object with the text emptied and
  // the same view attached, so pointers to both remain valid.
  document->text = u"kept";
  EXPECT_EQ(single.OpenDocumentFile(nullptr), document);
  EXPECT_TRUE(document->text.IsEmpty());
  EXPECT_EQ(FirstView(document), view);
  // Destroying the only frame also closes the document, which leaves the template's list empty.
  frame->DestroyWindow();
  EXPECT_EQ(single.GetFirstDocPosition(), nullptr);
}

}  // namespace
}  // namespace mfc_test
