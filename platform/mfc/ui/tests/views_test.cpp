// The kinds of views: a form view made from its template that scrolls when its frame is
// smaller, a scroll view that draws in content coordinates, a tab view of other views of
// the same document, and the list and tree views that are their controls.
#include <gmock/gmock.h>

#include "frame_test_support.h"
#include "mfc/ctrl_view.h"
#include "mfc/data_exchange.h"
#include "mfc/scroll_view.h"
#include "mfc/tab_view.h"
#include "win32/scroll_bar.h"
#include "win32/window_class.h"

namespace mfc_test {
namespace {

using ::testing::ElementsAre;

// Checks views as a program gets them: a single-document template makes each one inside a real
// frame. The small view classes supply known content or record what they are told. The fixture
// opens one of them, keeps the document and frame it landed in, and sizes the frame so that a test
// controls the client area. A test then drives the view by messages, by its own calls or through
// its control, and compares positions, styles, pixels or recorded notices.
class OrderFormView : public CFormView {
  DECLARE_DYNCREATE(OrderFormView)

 public:
  OrderFormView() : CFormView(kOrderFormDialog) {}
  CString account = u"HK-1001";

 protected:
  // One mapping serves both directions: the initial exchange puts account into the edit, and
  // UpdateData(TRUE) later reads the edit back into account.
  void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, kFormEdit, account); }
};
IMPLEMENT_DYNCREATE(OrderFormView, CFormView)

// 400 x 300 of content with a blue square at (200, 150).
constexpr COLORREF kSquare = RGB(0, 128, 255);
class ChartView : public CScrollView {
  DECLARE_DYNCREATE(ChartView)

 public:
  // No page or line size is passed, so the defaults decide: 400 and 300 give pages of 40 across
  // and 30 down, and lines of 4 and 3. The expected positions in the scroll test rest on these
  // numbers.
  void OnInitialUpdate() override { SetScrollSizes(MM_TEXT, CSize(400, 300)); }
  // Draws in content coordinates without asking for the scroll position; the dc arrives with its
  // origin already shifted. Scrolled to (180, 130), the square's corner lands at client (200 -
  // 180, 150 - 130) = (20, 20).
  void OnDraw(CDC* dc) override { dc->FillSolidRect(200, 150, 20, 20, kSquare); }
};
IMPLEMENT_DYNCREATE(ChartView, CScrollView)

// Two tabs of the document's views; the second add names a class that is not a view.
class AccountTabs : public CTabView {
  DECLARE_DYNCREATE(AccountTabs)

 public:
  // The result of adding the class that is not a view. It starts at 0, which is a valid tab index,
  // so finding -1 shows that the call was made and refused.
  int refused = 0;
  // Class names in the order of activation, with "none" for a null view.
  std::vector<std::string> shown;

 protected:
  int OnCreate(LPCREATESTRUCT cs) {
    // The base creates the tab control that AddView fills, so it must succeed first. Passing on -1
    // makes the creation of the window fail.
    if (CTabView::OnCreate(cs) == -1) return -1;
    AddView(RUNTIME_CLASS(OrdersView), u"TODAY ORDERS");
    // The refused add sits between two good ones, which shows that it uses up neither an index nor
    // an ID: the tabs come out as indexes 0 and 1 with IDs 1 and 2.
    refused = AddView(RUNTIME_CLASS(OrdersDoc), u"NOT A VIEW");
    AddView(RUNTIME_CLASS(OrderFormView), u"CASH BALANCE");
    return 0;
  }
  void OnActivateView(CView* view) override {
    shown.push_back(view != nullptr ? view->GetRuntimeClass()->m_lpszClassName : "none");
  }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(AccountTabs, CTabView)
BEGIN_MESSAGE_MAP(AccountTabs, CTabView)
  ON_WM_CREATE()
END_MESSAGE_MAP()

class ReportTree : public CTreeView {
  DECLARE_DYNCREATE(ReportTree)

 public:
  std::vector<CString> selected;

 protected:
  // Reached by reflection: the tree sends the notice to its parent, which hands it back to the
  // tree's own object. For this code the header is the start of an NMTREEVIEWW, which is what
  // makes the cast valid, and itemNew is the item now selected.
  void OnSelChanged(NMHDR* header, LRESULT* result) {
    selected.push_back(GetTreeCtrl().GetItemText(reinterpret_cast<NMTREEVIEWW*>(header)->itemNew.hItem));
    *result = 0;
  }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(ReportTree, CTreeView)
BEGIN_MESSAGE_MAP(ReportTree, CTreeView)
  ON_NOTIFY_REFLECT(TVN_SELCHANGED, &ReportTree::OnSelChanged)
END_MESSAGE_MAP()

class ViewsTest : public FrameTest {
 protected:
  // A document of a single-document template with the view class, in a frame whose
  // client area is `client`.
  template <typename View>
  View* Open(CRuntimeClass* view_class, CSize client = CSize(500, 400)) {
    // The fixture owns the template because the document made from it refers to it. A second Open
    // in one test replaces the template, so the earlier frame has to be destroyed first.
    single_ = std::make_unique<CSingleDocTemplate>(kOrdersResource, RUNTIME_CLASS(OrdersDoc), RUNTIME_CLASS(CFrameWnd),
                                                   view_class);
    CView* view = OpenFirstView(single_.get());
    if (view == nullptr) return nullptr;
    document_ = view->GetDocument();
    frame_ = view->GetParentFrame();
    Resize(client);
    // The cast checks nothing at run time, so View must be the class that view_class describes, or
    // a base of it.
    return static_cast<View*>(view);
  }
  void Resize(CSize client) { SetClientSize(frame_, client); }
  void TearDown() override {
    // A CFrameWnd deletes itself with its window, so a test that destroys the frame must also set
    // frame_ to null, or this line would read a deleted object. The frame goes before the template
    // that its document refers to.
    if (frame_ != nullptr && ::IsWindow(frame_->m_hWnd)) frame_->DestroyWindow();
    single_.reset();
    FrameTest::TearDown();
  }

  std::unique_ptr<CSingleDocTemplate> single_;
  CDocument* document_ = nullptr;
  CFrameWnd* frame_ = nullptr;
};

// Takes one form through three sizes: the default client without bars, half the template's size
// with both bars, and more than the full size without bars again. The edit's rectangle at rest is
// the reference for each move.
TEST_F(ViewsTest, AFormViewIsItsTemplateFilledByDataExchangeAndScrollsInASmallFrame) {
  auto* form = Open<OrderFormView>(RUNTIME_CLASS(OrderFormView));
  ASSERT_NE(form, nullptr);
  CWnd* edit = form->GetDlgItem(kFormEdit);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(frame_->GetActiveView(), form);
  EXPECT_EQ(form->GetDocument(), document_);
  CString text;
  edit->GetWindowText(text);
  EXPECT_EQ(text, CString(u"HK-1001"));
  EXPECT_EQ(form->GetStyle() & (WS_HSCROLL | WS_VSCROLL), 0u);
  // The template's size in dialog units. MapDialogRect converts it with the dialog's own font, so
  // the expected pixels hold whatever that font measures.
  CRect units(0, 0, 120, 40);
  ::MapDialogRect(form->m_hWnd, &units);
  EXPECT_EQ(form->GetTotalSize(), units.Size());
  const CRect at_rest = ChildRect(edit->m_hWnd);

  Resize(CSize(units.Width() / 2, units.Height() / 2));
  EXPECT_NE(form->GetStyle() & WS_HSCROLL, 0u);
  EXPECT_NE(form->GetStyle() & WS_VSCROLL, 0u);
  form->ScrollToPosition(CPoint(30, 10));
  EXPECT_EQ(form->GetScrollPosition(), CPoint(30, 10));
  CRect moved = at_rest;
  // A form scrolls by moving its child windows, so going 30 right and 10 down shifts the edit 30
  // left and 10 up.
  moved.OffsetRect(-30, -10);
  EXPECT_EQ(ChildRect(edit->m_hWnd), moved);
  // No further than the end.
  CRect client;
  // Read after the bars have appeared, because they take room from the client area and so lengthen
  // the distance that can be scrolled.
  form->GetClientRect(&client);
  form->ScrollToPosition(CPoint(5000, 5000));
  EXPECT_EQ(form->GetScrollPosition(), CPoint(units.Width() - client.Width(), units.Height() - client.Height()));

  // Large again: no bars, and the controls where they started.
  Resize(CSize(units.Width() + 100, units.Height() + 100));
  EXPECT_EQ(form->GetStyle() & (WS_HSCROLL | WS_VSCROLL), 0u);
  EXPECT_EQ(form->GetScrollPosition(), CPoint(0, 0));
  EXPECT_EQ(ChildRect(edit->m_hWnd), at_rest);

  edit->SetWindowText(u"HK-2002");
  ASSERT_TRUE(form->UpdateData(TRUE));
  EXPECT_EQ(form->account, CString(u"HK-2002"));
}

TEST_F(ViewsTest, AScrollViewMovesByItsBarsAndWheelAndDrawsAtTheScrollPosition) {
  auto* chart = Open<ChartView>(RUNTIME_CLASS(ChartView), CSize(150, 150));
  ASSERT_NE(chart, nullptr);
  CRect client;
  chart->GetClientRect(&client);
  // With a client as tall as the content there would be no vertical range, and the steps below
  // would have nothing to move.
  ASSERT_LT(client.Height(), 300);
  // The default page is a tenth of the total, the line a tenth of the page.
  struct Step {
    UINT message;
    UINT code;
    UINT pos;
    CPoint expected;
  };
  const int bottom = 300 - client.Height();
  // The steps share one position, so their order matters. Down a line and a page gives 3, then 33;
  // the thumb sets 120 outright; a line down at the bottom changes nothing. Across, a page gives
  // 40, a line back 36, and a page back would reach -4 but stops at 0.
  const Step steps[] = {
      {WM_VSCROLL, SB_LINEDOWN, 0, {0, 3}},     {WM_VSCROLL, SB_PAGEDOWN, 0, {0, 33}},
      {WM_HSCROLL, SB_PAGEDOWN, 0, {40, 33}},   {WM_VSCROLL, SB_THUMBTRACK, 120, {40, 120}},
      {WM_VSCROLL, SB_BOTTOM, 0, {40, bottom}}, {WM_VSCROLL, SB_LINEDOWN, 0, {40, bottom}},
      {WM_HSCROLL, SB_LINEUP, 0, {36, bottom}}, {WM_VSCROLL, SB_TOP, 0, {36, 0}},
      {WM_HSCROLL, SB_PAGEUP, 0, {0, 0}},
  };
  for (const Step& step : steps) {
    // The thumb position travels in the high word beside the code.
    chart->SendMessage(step.message, MAKEWPARAM(step.code, step.pos), 0);
    EXPECT_EQ(chart->GetScrollPosition(), step.expected) << step.message << " " << step.code;
  }
  // A notch toward the user scrolls three lines down.
  win32::WheelForTesting(chart->m_hWnd, CPoint(20, 20), -WHEEL_DELTA);
  win32::PumpUntilIdleForTesting();
  // The steps above ended at (0, 0), so three lines of 3 pixels give 9.
  EXPECT_EQ(chart->GetScrollPosition(), CPoint(0, 9));

  chart->ScrollToPosition(CPoint(180, 130));
  const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(chart->m_hWnd);
  CPoint inside(0, 0);
  chart->ClientToScreen(&inside);
  CRect window;
  chart->GetWindowRect(&window);
  // The image begins at the window's corner, not the client's, so the borders' offset is added to
  // each client position.
  const int x = inside.x - window.left;
  const int y = inside.y - window.top;
  // The square now covers client pixels 20 to 39 both ways: (30, 30) is inside it, (5, 5) lies
  // before it and (45, 30) is past its right edge.
  EXPECT_EQ(image.PixelAt(x + 30, y + 30), kSquare);
  EXPECT_NE(image.PixelAt(x + 5, y + 5), kSquare);
  EXPECT_NE(image.PixelAt(x + 45, y + 30), kSquare);
}

TEST_F(ViewsTest, ATabViewShowsViewsOfItsDocumentAndMakesTheChosenOneTheFramesActiveView) {
  auto* tabs = Open<AccountTabs>(RUNTIME_CLASS(AccountTabs));
  ASSERT_NE(tabs, nullptr);
  CMFCTabCtrl& control = tabs->GetTabControl();
  EXPECT_EQ(tabs->refused, -1);
  ASSERT_EQ(control.GetTabsNum(), 2);
  EXPECT_EQ(control.GetTabID(0), 1);
  EXPECT_EQ(control.GetTabID(1), 2);
  CString label;
  control.GetTabLabel(1, label);
  EXPECT_EQ(label, CString(u"CASH BALANCE"));
  // The downcast yields null for a wrong class, so the two assertions also prove which class each
  // tab holds.
  auto* orders = DYNAMIC_DOWNCAST(OrdersView, control.GetTabWnd(0));
  auto* form = DYNAMIC_DOWNCAST(OrderFormView, control.GetTabWnd(1));
  ASSERT_NE(orders, nullptr);
  ASSERT_NE(form, nullptr);
  // Every tab joined the document and had its initial update.
  EXPECT_EQ(orders->GetDocument(), document_);
  EXPECT_EQ(form->GetDocument(), document_);
  EXPECT_EQ(orders->initialUpdates, 1);

  // The last one added was chosen before the view was ready; the choice waited for it.
  EXPECT_EQ(tabs->GetActiveView(), form);
  EXPECT_EQ(frame_->GetActiveView(), form);
  ASSERT_TRUE(tabs->SetActiveView(0));
  EXPECT_EQ(frame_->GetActiveView(), orders);
  EXPECT_TRUE(orders->IsWindowVisible());
  EXPECT_FALSE(form->IsWindowVisible());
  // Index 2 is one past the last tab. The refused choice must not be announced either, so `shown`
  // keeps just the first activation and the one change.
  EXPECT_FALSE(tabs->SetActiveView(2));
  EXPECT_THAT(tabs->shown, ElementsAre("OrderFormView", "OrdersView"));

  // The frame's commands reach the tab's view.
  frame_->SendMessage(WM_COMMAND, kViewCommand, 0);
  EXPECT_THAT(CommandLog(), ElementsAre("view:Orders"));
}

TEST_F(ViewsTest, ListAndTreeViewsAreTheirControlsAndHearTheirNoticesReflected) {
  auto* tree = Open<ReportTree>(RUNTIME_CLASS(ReportTree));
  ASSERT_NE(tree, nullptr);
  WCHAR name[32] = {};
  ::GetClassNameW(tree->m_hWnd, name, 32);
  EXPECT_EQ(std::u16string(name), u"SysTreeView32");
  CTreeCtrl& control = tree->GetTreeCtrl();
  // View and control share one window, so a style set through the control can be read back through
  // the view.
  EXPECT_EQ(control.m_hWnd, tree->m_hWnd);
  control.ModifyStyle(0, TVS_HASBUTTONS);
  EXPECT_NE(tree->GetStyle() & TVS_HASBUTTONS, 0u);
  HTREEITEM equities = control.InsertItem(u"Equities");
  HTREEITEM daily = control.InsertItem(u"Daily trades", equities);
  EXPECT_EQ(control.GetCount(), 2u);
  control.SelectItem(daily);
  // The single entry also shows that inserting the items sent no selection notice.
  EXPECT_THAT(tree->selected, ElementsAre(CString(u"Daily trades")));
  frame_->DestroyWindow();
  frame_ = nullptr;

  auto* list = Open<CListView>(RUNTIME_CLASS(CListView));
  ASSERT_NE(list, nullptr);
  CListCtrl& rows = list->GetListCtrl();
  rows.ModifyStyle(0, LVS_REPORT);
  rows.InsertColumn(0, u"Symbol", LVCFMT_LEFT, 80);
  rows.InsertItem(0, u"0005.HK");
  EXPECT_EQ(rows.GetItemCount(), 1);
  EXPECT_EQ(rows.GetItemText(0, 0), CString(u"0005.HK"));
}

}  // namespace
}  // namespace mfc_test
