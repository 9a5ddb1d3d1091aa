// The feature pack's frames: bars laid out around the client area by RecalcLayout, and
// the idle pass that lets bars ask the frame's command route for their buttons' state.
#include <gmock/gmock.h>

#include "frame_test_support.h"
#include "mfc/afxcontrolbars.h"

namespace mfc_test {
namespace {

// A bar of fixed height, as a ribbon or a status bar is, with one button whose state it
// takes from the frame on every idle pass.
class ButtonBar : public CPane {
 public:
  explicit ButtonBar(int height) : height_(height) {}
  // Only the height is meaningful. The width is 0 because the frame stretches the bar across its
  // client area, as the layout test checks.
  CSize CalcFixedLayout(BOOL, BOOL) override { return CSize(0, height_); }
  // A fresh probe is used on each call, so checked returns to -1 if no handler on the route sets a
  // check state.
  void OnUpdateCmdUI(CFrameWnd* target, BOOL disable_if_no_handler) override {
    targets.push_back(target);
    Probe state;
    state.m_nID = kShowGridCommand;
    state.DoUpdate(target, disable_if_no_handler);
    checked = state.checked;
  }
  std::vector<CFrameWnd*> targets;
  int checked = -1;

 private:
  class Probe : public CCmdUI {
   public:
    // The bar ignores the enabled state but still sets the flag, because DoUpdate takes an unset
    // flag to mean that no handler has decided.
    void Enable(BOOL) override { m_bEnableChanged = TRUE; }
    void SetCheck(int check) override { checked = check; }
    int checked = -1;
  };
  int height_;
};

class ExMainFrame : public CMDIFrameWndEx {
  DECLARE_DYNCREATE(ExMainFrame)
};
IMPLEMENT_DYNCREATE(ExMainFrame, CMDIFrameWndEx)

class OrdersChildEx : public CMDIChildWndEx {
  // The template creates its child frames from the runtime class, so the class must support
  // dynamic creation.
  DECLARE_DYNCREATE(OrdersChildEx)
};
IMPLEMENT_DYNCREATE(OrdersChildEx, CMDIChildWndEx)

class FrameExTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    main_ = new ExMainFrame;
    app_.m_pMainWnd = main_;
    ASSERT_TRUE(main_->LoadFrame(kMainFrameResource));
    // A fixed starting size makes the later change to 900 by 700 a real resize.
    main_->SetWindowPos(nullptr, 0, 0, 800, 600, SWP_NOZORDER);
    main_->ShowWindow(SW_SHOW);
    orders_ = new CMultiDocTemplate(kOrdersResource, RUNTIME_CLASS(OrdersDoc), RUNTIME_CLASS(OrdersChildEx),
                                    RUNTIME_CLASS(OrdersView));
    app_.AddDocTemplate(orders_);
  }
  void TearDown() override {
    if (::IsWindow(main_->m_hWnd)) main_->DestroyWindow();
    FrameTest::TearDown();
  }

  CWinAppEx app_;
  ExMainFrame* main_ = nullptr;
  CMultiDocTemplate* orders_ = nullptr;
};

TEST_F(FrameExTest, BarsTakeTheirSidesInOrderAndTheMdiClientGetsTheRest) {
  // The bars are locals, so they are destroyed at the end of the test body, before TearDown
  // destroys the frame.
  ButtonBar ribbon(40);
  ButtonBar status(20);
  // The empty rectangle is enough, since RecalcLayout gives the bar its place from the CBRS_ side
  // and the height it reports.
  ASSERT_TRUE(ribbon.Create(nullptr, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0), main_, AFX_IDW_TOOLBAR));
  ASSERT_TRUE(
      status.Create(nullptr, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, CRect(0, 0, 0, 0), main_, AFX_IDW_STATUS_BAR));
  main_->RecalcLayout();

  CRect client;
  main_->GetClientRect(&client);
  EXPECT_EQ(ChildRect(ribbon.m_hWnd), CRect(0, 0, client.right, 40));
  EXPECT_EQ(ChildRect(status.m_hWnd), CRect(0, client.bottom - 20, client.right, client.bottom));
  // With a client height of 560, the ribbon takes 0 to 40, the status bar 540 to 560, and the MDI
  // client the 500 pixels between them.
  EXPECT_EQ(ChildRect(main_->m_hWndMDIClient), CRect(0, 40, client.right, client.bottom - 20));
  EXPECT_EQ(main_->GetDockingManager()->GetClientAreaBounds(), CRect(0, 40, client.right, client.bottom - 20));
  EXPECT_EQ(main_->GetPane(AFX_IDW_STATUS_BAR), &status);

  // A hidden bar gives its room back; the frame follows its own size.
  main_->ShowPane(&status, FALSE, FALSE, FALSE);
  // The second FALSE in the call above means no delay, so the new layout can be read without
  // another RecalcLayout.
  EXPECT_EQ(ChildRect(main_->m_hWndMDIClient).bottom, client.bottom);
  main_->SetWindowPos(nullptr, 0, 0, 900, 700, SWP_NOZORDER | SWP_NOMOVE);
  CRect wider;
  main_->GetClientRect(&wider);
  EXPECT_EQ(ChildRect(ribbon.m_hWnd).right, wider.right);
  EXPECT_EQ(ChildRect(main_->m_hWndMDIClient), CRect(0, 40, wider.right, wider.bottom));
}

TEST_F(FrameExTest, TheIdlePassAsksBarsAndTheyReadTheActiveViewsState) {
  ButtonBar ribbon(40);
  ASSERT_TRUE(ribbon.Create(nullptr, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0), main_, AFX_IDW_TOOLBAR));
  auto* document = static_cast<OrdersDoc*>(orders_->OpenDocumentFile(nullptr));
  ASSERT_NE(document, nullptr);
  POSITION pos = document->GetFirstViewPosition();
  auto* view = static_cast<OrdersView*>(document->GetNextView(pos));
  ASSERT_NE(DYNAMIC_DOWNCAST(OrdersChildEx, main_->MDIGetActive()), nullptr);

  // No message loop runs here, so the idle pass is called directly. The first pass, number 0, is
  // the one that updates the bars.
  app_.OnIdle(0);
  ASSERT_FALSE(ribbon.targets.empty());
  EXPECT_EQ(ribbon.targets.back(), main_);
  // A 0 rather than the initial -1 shows that the view's update handler really ran and reported
  // the grid as off.
  EXPECT_EQ(ribbon.checked, 0);
  view->showGrid = true;
  // Changing the view's field does not notify the bar; it learns the new state only on the next
  // idle pass.
  app_.OnIdle(0);
  EXPECT_EQ(ribbon.checked, 1);
}

}  // namespace
}  // namespace mfc_test
