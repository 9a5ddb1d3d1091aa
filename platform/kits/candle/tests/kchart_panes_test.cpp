// The chart panes as the main frame makes them: created from the run-time classes the library
// hands out, docked and floated like any pane, told their symbol and chart type, and the
// advanced ones found again by key while they live.
#include "candle/kchart_panes.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "kit_testing/ui_test_host.h"
#include "mfc/archive.h"
#include "mfc/mem_file.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace {

constexpr DWORD kPaneStyle = 0x56008201;
constexpr DWORD kTabStyle = 0x20;
constexpr DWORD kBarStyle = 0xF;

class ChartFrame : public CFrameWndEx {
 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CFrameWndEx::OnCreate(lpCreateStruct) == -1) return -1;
    EnableDocking(CBRS_ALIGN_ANY);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ChartFrame, CFrameWndEx)
  ON_WM_CREATE()
END_MESSAGE_MAP()

// A stand-in for the program's chart view, deleting itself with its window as views do.
class ChartView : public CWnd {
 public:
  // The view a maker makes in `pane`; null when its window fails (and deletes it).
  static CWnd* MakeIn(CWnd* pane) {
    auto* view = new ChartView;
    if (!view->Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), pane, 1)) return nullptr;
    return view;
  }

 protected:
  void PostNcDestroy() override { delete this; }
};

class KChartPanesTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    frame_ = new ChartFrame;
    ASSERT_TRUE(frame_->Create(nullptr, u"Charts", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1200, 800)));
    frame_->ShowWindow(SW_SHOW);
  }
  void TearDown() override {
    if (::IsWindow(frame_->GetSafeHwnd())) frame_->DestroyWindow();
    kit_testing::UiTest::TearDown();
  }

  // A pane of the class, made as the main frame makes chart panes.
  CKChartPaneBase* MakePane(CRuntimeClass* kind, UINT id) {
    auto* pane = DYNAMIC_DOWNCAST(CKChartPaneBase, kind->CreateObject());
    if (pane == nullptr) return nullptr;
    if (!pane->Create(u"Kchart", frame_, CRect(0, 0, 500, 400), TRUE, id, kPaneStyle, kTabStyle, kBarStyle)) {
      delete pane;
      return nullptr;
    }
    pane->FloatPane(CRect(100, 100, 600, 500));
    pane->ShowPane(TRUE, FALSE, TRUE);
    return pane;
  }

  // The object read back from `pane`'s record, the pane's window gone meanwhile.
  static CObject* StoredAndReadBack(CKChartPaneBase* pane) {
    CMemFile file;
    {
      CArchive out(&file, CArchive::store);
      out.WriteObject(pane);
    }
    pane->DestroyWindow();
    file.SeekToBegin();
    CArchive in(&file, CArchive::load);
    return in.ReadObject(nullptr);
  }

  ChartFrame* frame_ = nullptr;
};

TEST_F(KChartPanesTest, EachKindIsADockablePaneOfItsOwnClass) {
  CRuntimeClass* advanced = KChartX::GetChartXPaneRT();
  CRuntimeClass* plain = KChartM::GetKChartPane();
  ASSERT_NE(advanced, plain);
  CKChartPaneBase* x = MakePane(advanced, 41900);
  CKChartPaneBase* m = MakePane(plain, 41400);
  ASSERT_NE(x, nullptr);
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(x->IsKindOf(RUNTIME_CLASS(CDockablePane)));
  EXPECT_TRUE(x->IsKindOf(advanced));
  EXPECT_FALSE(m->IsKindOf(advanced));
  EXPECT_EQ(x->GetDlgCtrlID(), 41900);

  // Each call takes only the panes of its own kind.
  EXPECT_TRUE(KChartX::SetSymbolAndType(x, u"HSIZ4", 5));
  EXPECT_FALSE(KChartX::SetSymbolAndType(m, u"HSIZ4", 5));
  EXPECT_TRUE(KChartM::SetSymbolAndType(m, u"00700", 2));
  EXPECT_FALSE(KChartM::SetSymbolAndType(nullptr, u"00700", 2));
  EXPECT_EQ(x->GetSymbol(), CString(u"HSIZ4"));
  EXPECT_EQ(x->GetChartType(), 5);
  EXPECT_EQ(m->GetSymbol(), CString(u"00700"));
  EXPECT_EQ(m->GetChartType(), 2);
}

TEST_F(KChartPanesTest, APaneShowsItsSymbolOnceItHasOne) {
  CKChartPaneBase* pane = MakePane(KChartM::GetKChartPane(), 41401);
  ASSERT_NE(pane, nullptr);
  const auto Lit = [](const win32::WindowImageForTesting& image) {
    int lit = 0;
    for (uint32_t pixel : image.pixels) lit += (pixel & 0xFFFFFF) == 0xFFFFFF;
    return lit;
  };
  EXPECT_EQ(Lit(win32::RenderWindowToImageForTesting(pane->GetSafeHwnd())), 0);
  KChartM::SetSymbolAndType(pane, u"HSIZ4", 1);
  EXPECT_GT(Lit(win32::RenderWindowToImageForTesting(pane->GetSafeHwnd())), 20) << "text drawn";
}

TEST_F(KChartPanesTest, TheLastAdvancedPaneOfAKeyComesBackWhileItLives) {
  EXPECT_FALSE(KChartX::ShowLastAdvKChartPane("quote-1", u"HSIZ4", 1)) << "nothing added yet";
  CKChartPaneBase* first = MakePane(KChartX::GetChartXPaneRT(), 41901);
  CKChartPaneBase* second = MakePane(KChartX::GetChartXPaneRT(), 41902);
  CKChartPaneBase* plain = MakePane(KChartM::GetKChartPane(), 41402);
  ASSERT_TRUE(first && second && plain);
  KChartX::AddAdvKChartPane("quote-1", first);
  KChartX::AddAdvKChartPane("quote-1", second);
  KChartX::AddAdvKChartPane("quote-2", plain);
  KChartX::AddAdvKChartPane(nullptr, first);

  second->ShowPane(FALSE, FALSE, FALSE);
  EXPECT_TRUE(KChartX::ShowLastAdvKChartPane("quote-1", u"MHIZ4", 3));
  EXPECT_EQ(second->GetSymbol(), CString(u"MHIZ4")) << "the last one added for the key";
  EXPECT_EQ(second->GetChartType(), 3);
  EXPECT_TRUE(second->IsVisible());
  EXPECT_TRUE(first->GetSymbol().IsEmpty());
  EXPECT_FALSE(KChartX::ShowLastAdvKChartPane("quote-2", u"MHIZ4", 3)) << "not an advanced pane";
  EXPECT_FALSE(KChartX::ShowLastAdvKChartPane(nullptr, u"MHIZ4", 3));

  second->DestroyWindow();
  EXPECT_FALSE(KChartX::ShowLastAdvKChartPane("quote-1", u"HSIZ4", 1)) << "gone with its window";
}

// The program's view maker: each pane made while it is set is filled by the view it makes,
// which the pane's symbol and type reach, before and after the view exists.
TEST_F(KChartPanesTest, APaneIsFilledByTheMakersViewWhichTakesItsSymbolAndType) {
  struct Shown {
    HWND view;
    CString symbol;
    int type;
  };
  std::vector<Shown> shown;
  int made = 0;
  SetKChartViewMaker({.make = [&](CWnd* pane) -> CWnd* {
                        ++made;
                        auto* view = new ChartView;
                        // A window that fails to be made deletes its object.
                        if (!view->Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), pane, 1)) {
                          return nullptr;
                        }
                        return view;
                      },
                      .show =
                          [&](CWnd* view, const CString& symbol, int type) {
                            shown.push_back({view->GetSafeHwnd(), symbol, type});
                          },
                      .visitors = [](CWnd* view, std::vector<void*>& visitors) { visitors.push_back(view); }});
  CKChartPaneBase* pane = MakePane(KChartM::GetKChartPane(), 41403);
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(made, 1);
  CWnd* view = pane->GetChartView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetParent(), pane);
  EXPECT_TRUE(shown.empty()) << "no symbol yet";

  EXPECT_TRUE(KChartM::SetSymbolAndType(pane, u"HSIF4", 7));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].view, view->GetSafeHwnd());
  EXPECT_EQ(shown[0].symbol, CString(u"HSIF4"));
  EXPECT_EQ(shown[0].type, 7);

  pane->SetWindowPos(nullptr, 0, 0, 420, 300, SWP_NOMOVE | SWP_NOZORDER);
  CRect client;
  CRect viewRect;
  pane->GetClientRect(&client);
  view->GetClientRect(&viewRect);
  EXPECT_EQ(viewRect.Size(), client.Size()) << "the view fills the pane";

  std::vector<void*> visitors;
  pane->GetVistors(visitors);
  EXPECT_EQ(visitors, std::vector<void*>{view}) << "the view's visitors, for the pane's closer";

  // A maker that makes nothing leaves the pane drawing its own text, with no visitors.
  SetKChartViewMaker({.make = [](CWnd*) -> CWnd* { return nullptr; }});
  CKChartPaneBase* bare = MakePane(KChartX::GetChartXPaneRT(), 41903);
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->GetChartView(), nullptr);
  EXPECT_TRUE(KChartX::SetSymbolAndType(bare, u"HSIF4", 7));
  EXPECT_EQ(bare->GetSymbol(), CString(u"HSIF4"));
  visitors.clear();
  bare->GetVistors(visitors);
  EXPECT_TRUE(visitors.empty());
  SetKChartViewMaker({});

  const HWND gone = view->GetSafeHwnd();
  pane->DestroyWindow();
  EXPECT_FALSE(::IsWindow(gone)) << "the view ends with its pane";
}

// A pane's record holds the symbol and chart type its view shows (as changed in the chart, not
// as first handed); a pane read from it, of its own class, hands them to its new window's view.
TEST_F(KChartPanesTest, APanesRecordBringsBackTheSymbolAndTypeItsViewShows) {
  CString view_symbol = u"HHIF4";
  int view_type = 3;
  std::vector<std::pair<CString, int>> shown;
  SetKChartViewMaker({.make = &ChartView::MakeIn,
                      .show = [&](CWnd*, const CString& symbol, int type) { shown.emplace_back(symbol, type); },
                      .shown =
                          [&](CWnd*, CString& symbol, int& type) {
                            symbol = view_symbol;
                            type = view_type;
                          }});
  for (CRuntimeClass* kind : {KChartM::GetKChartPane(), KChartX::GetChartXPaneRT()}) {
    SCOPED_TRACE(kind->m_lpszClassName);
    CKChartPaneBase* pane = MakePane(kind, kind == KChartM::GetKChartPane() ? 41405 : 41905);
    ASSERT_NE(pane, nullptr);
    pane->SetSymbolAndType(u"HSIF4", 7);
    auto* again = DYNAMIC_DOWNCAST(CKChartPaneBase, StoredAndReadBack(pane));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsKindOf(kind));
    EXPECT_EQ(again->GetSymbol(), view_symbol);
    EXPECT_EQ(again->GetChartType(), 3);
    shown.clear();
    ASSERT_TRUE(again->Create(u"Kchart", frame_, CRect(0, 0, 500, 400), TRUE, 41406, kPaneStyle, kTabStyle, kBarStyle));
    ASSERT_EQ(shown.size(), 1u) << "the new view is handed what was stored";
    EXPECT_EQ(shown[0].first, view_symbol);
    EXPECT_EQ(shown[0].second, 3);
    again->DestroyWindow();
  }
  SetKChartViewMaker({});
}

// Without a symbol, a record still brings back the chart type the pane was told, and with it
// the view's caption; a pane never told one (the frame's default chart) is made again
// untold, keeping the caption it is made with.
TEST_F(KChartPanesTest, APanesRecordWithoutASymbolBringsBackATypeOnlyWhenThePaneWasToldOne) {
  std::vector<std::pair<CString, int>> shown;
  SetKChartViewMaker({.make = &ChartView::MakeIn,
                      .show = [&](CWnd*, const CString& symbol, int type) { shown.emplace_back(symbol, type); },
                      .shown = [](CWnd*, CString&, int& type) { type = 7; }});
  struct Case {
    bool told;
    std::vector<std::pair<CString, int>> handed;
  };
  for (const Case& c : {Case{true, {{CString(), 7}}}, Case{false, {}}}) {
    SCOPED_TRACE(c.told ? "told" : "never told");
    CKChartPaneBase* pane = MakePane(KChartM::GetKChartPane(), 41407);
    ASSERT_NE(pane, nullptr);
    if (c.told) pane->SetSymbolAndType(u"", 2);
    auto* again = DYNAMIC_DOWNCAST(CKChartPaneBase, StoredAndReadBack(pane));
    ASSERT_NE(again, nullptr);
    shown.clear();
    ASSERT_TRUE(again->Create(u"Kchart", frame_, CRect(0, 0, 500, 400), TRUE, 41408, kPaneStyle, kTabStyle, kBarStyle));
    EXPECT_EQ(shown, c.handed);
    again->DestroyWindow();
  }
  SetKChartViewMaker({});
}

// A right click in the chart view is the chart's: the pane adds no docking menu of its own
// over the chart's menu (nor over the symbol dialog its Select Symbol opens), and a right
// click on the pane outside the view still shows the pane's menu.
TEST_F(KChartPanesTest, ARightClickInTheChartViewShowsNoPaneMenu) {
  SetKChartViewMaker({.make = [](CWnd* pane) -> CWnd* {
    auto* view = new ChartView;
    if (!view->Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), pane, 1)) return nullptr;
    return view;
  }});
  CKChartPaneBase* pane = MakePane(KChartM::GetKChartPane(), 41404);
  SetKChartViewMaker({});
  ASSERT_NE(pane, nullptr);
  CWnd* view = pane->GetChartView();
  ASSERT_NE(view, nullptr);
  int menus = 0;
  win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
    if (request.menu != nullptr) ++menus;
    return win32::ModalReply::End(0);
  });
  win32::ClickForTesting(view->GetSafeHwnd(), POINT{60, 60}, win32::MouseButtonForTesting::kRight);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(menus, 0) << "the view's right click reached the pane as its docking menu";

  // The same context menu asked of the pane itself.
  CPoint screen(5, 5);
  pane->ClientToScreen(&screen);
  pane->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pane->GetSafeHwnd()), MAKELPARAM(screen.x, screen.y));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(menus, 1) << "the pane's own right click keeps its menu";
}

}  // namespace
