// A language switch reaches every pane base by message 4425: static texts and buttons
// take the string of their control ID in the new language, a pane's own texts stay,
// other controls keep theirs; captions follow, on the frame that shows the pane.
#include <functional>
#include <memory>
#include <vector>

#include "pane_test_support.h"
#include "ui/panes/base_dialogs.h"
#include "ui/panes/base_views.h"
#include "ui/panes/popup_frames.h"
#include "ui/panes/rc_dockable_pane.h"
#include "ui/panes/rc_pane_dialog.h"
#include "ui/panes/simple_dockpane.h"
#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/window_paint.h"

namespace pane_test {
namespace {

// The same ID as the first static on purpose: when two children share an ID, just the first one is
// expected to take the new text.
constexpr int kSecondBuyID = static_cast<int>(kBuyID);

// A base that counts the font messages that reach SetFont.
template <class Base>
class Counting : public Base {
 public:
  // Passes on whatever the base's constructor takes, so that one wrapper serves both the dialog
  // built from a template and the panes built without arguments.
  template <class... Args>
  explicit Counting(Args&&... args) : Base(std::forward<Args>(args)...) {}
  // Counts the call and does not pass it on, so no font is really changed. The override would hide
  // the base's other SetFont overloads, which the using declaration brings back.
  void SetFont(int) override { ++fonts; }
  using Base::SetFont;
  int fonts = 0;
};

// For a child window the menu argument of CreateWindowExW carries the control ID, the number by
// which a language switch finds the control's string.
HWND AddChild(CWnd* parent, LPCWSTR window_class, UINT id, LPCWSTR text, int top, DWORD style = 0) {
  return ::CreateWindowExW(0, window_class, text, WS_CHILD | WS_VISIBLE | style, 5, top, 120, 18, parent->m_hWnd,
                           reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
}

// The handles of the test controls, one for each rule of the reload: what is translated, what is
// emptied and what is left alone.
struct Children {
  HWND buy;
  HWND second_buy;
  HWND sell;
  HWND excepted;
  HWND unknown;
  HWND edit;
  HWND combo;
  HWND list;
};

// The window classes are spelled in different cases, "Static" and "STATIC", because window class
// names do not depend on case and the pane must accept either.
Children AddChildren(CWnd* parent) {
  Children c{};
  c.buy = AddChild(parent, u"Static", kBuyID, u"first static", 0);
  c.second_buy = AddChild(parent, u"STATIC", kSecondBuyID, u"second static", 20);
  c.sell = AddChild(parent, u"Button", kSellID, u"push", 40, BS_PUSHBUTTON);
  c.excepted = AddChild(parent, u"STATIC", kCancelID, u"set by the pane", 60);
  c.unknown = AddChild(parent, u"STATIC", kNoTextID, u"no string", 80);
  c.edit = AddChild(parent, u"Edit", kCallID, u"edit text", 100);
  c.combo = AddChild(parent, u"ComboBox", kPutID, u"", 120, CBS_DROPDOWN);
  ::SetWindowTextW(c.combo, u"combo text");
  c.list = AddChild(parent, u"SysListView32", 61020, u"", 140, LVS_REPORT);
  return c;
}

// Hides the pane's type behind functions, so that one test body can drive bases that share no
// common interface for these calls.
struct Made {
  CWnd* window = nullptr;
  std::function<void(UINT)> except;
  std::function<int()> fonts;
  std::function<void()> release;
};

// T must come from Counting, which has the counter. deletes_itself must say whether the class
// deletes its object when its window is destroyed; a wrong value means a double delete or a leak.
template <class T>
Made Describe(T* pane, bool deletes_itself) {
  Made made;
  made.window = pane;
  made.except = [pane](UINT id) { pane->AddExceptIDForLang(id); };
  made.fonts = [pane] { return pane->fonts; };
  made.release = [pane, deletes_itself] {
    // For a pane that deletes itself the pointer is dead after this line, so the next one looks at
    // the captured flag and not at the pane.
    if (::IsWindow(pane->m_hWnd)) pane->DestroyWindow();
    if (!deletes_itself) delete pane;
  };
  return made;
}

// What differs between the bases: whether a language switch also repaints list controls, and
// whether the font message reaches SetFont.
struct BaseCase {
  const char* name;
  std::function<Made(CWnd* host)> make;
  bool repaints_lists;
  bool hears_font;
};

const CRect kPlace(0, 0, 300, 200);

class LangViewForTest : public Counting<CBaseView> {};
class LangTreeForTest : public Counting<CBaseTreeView> {};

// The bases are created in different ways, so each case has its own function. The flag passed to
// Describe follows how that class ends its life.
std::vector<BaseCase> BaseCases() {
  return {
      {"CBaseDlg",
       [](CWnd* host) {
         auto* dialog = new Counting<CBaseDlg>(kBlankChildTemplate, host);
         EXPECT_TRUE(dialog->Create(kBlankChildTemplate, host));
         return Describe(dialog, false);
       },
       false, true},
      {"CBasePaneDialog",
       [](CWnd* host) {
         auto* dialog = new Counting<CBasePaneDialog>();
         EXPECT_TRUE(dialog->Create(u"pane", host, FALSE, kBlankChildTemplate, WS_CHILD | WS_VISIBLE, 61030));
         return Describe(dialog, false);
       },
       false, true},
      {"CRCPaneDialog",
       [](CWnd* host) {
         auto* dialog = new Counting<CRCPaneDialog>();
         // The qualified name calls the Create of CPaneDialog itself, whatever a derived class
         // declares under that name.
         EXPECT_TRUE(
             dialog->CPaneDialog::Create(u"pane", host, FALSE, kBlankChildTemplate, WS_CHILD | WS_VISIBLE, 61031));
         return Describe(dialog, true);
       },
       false, true},
      {"CSimpleDockpane",
       [](CWnd* host) {
         auto* pane = new Counting<CSimpleDockpane>();
         EXPECT_TRUE(pane->Create(u"pane", host, kPlace, TRUE, 61032, WS_CHILD | WS_VISIBLE));
         return Describe(pane, false);
       },
       false, true},
      {"CBaseDockpane",
       [](CWnd* host) {
         auto* pane = new Counting<CBaseDockpane>();
         EXPECT_TRUE(pane->Create(u"pane", host, kPlace, TRUE, 61033, WS_CHILD | WS_VISIBLE));
         return Describe(pane, true);
       },
       false, true},
      {"CBaseView",
       [](CWnd* host) {
         auto* view = new LangViewForTest();
         EXPECT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, kPlace, host, 61034, nullptr));
         return Describe(view, true);
       },
       true, true},
      {"CBaseTreeView",
       [](CWnd* host) {
         auto* view = new LangTreeForTest();
         EXPECT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, kPlace, host, 61035, nullptr));
         return Describe(view, true);
       },
       false, false},
  };
}

using LangReloadTest = PaneTest;

TEST_F(LangReloadTest, EveryBaseReloadsStaticsAndButtonsByIdAndLeavesTheRestAlone) {
  for (const BaseCase& base : BaseCases()) {
    SCOPED_TRACE(base.name);
    // Each base starts in English, whatever language the case before ended with.
    SwitchLanguage(0);
    kit_testing::TestHost host;
    ASSERT_TRUE(host.CreateHost(CSize(400, 300)));
    Made made = base.make(&host);
    ASSERT_NE(made.window, nullptr);
    ASSERT_NE(made.window->m_hWnd, nullptr);
    made.window->ShowWindow(SW_SHOW);
    const Children c = AddChildren(made.window);
    made.except(kCancelID);
    // The same ID a second time: a repeated exception must make no difference.
    made.except(kCancelID);
    ::UpdateWindow(c.list);
    // Nothing may be waiting to be painted in the list yet, or the check after the switch could
    // not tell that the message caused the repaint.
    ASSERT_FALSE(::GetUpdateRect(c.list, nullptr, FALSE));

    // The strings are switched first and the message is sent afterwards, because the pane loads
    // its texts while it handles the message.
    SwitchLanguage(2);
    EXPECT_EQ(made.window->SendMessage(WM_PANE_SETLANG, 2, 0), 0);
    EXPECT_EQ(TextOf(c.buy), CString(u"买入"));
    EXPECT_EQ(TextOf(c.second_buy), CString(u"second static"));
    EXPECT_EQ(TextOf(c.sell), CString(u"沽出"));
    EXPECT_EQ(TextOf(c.excepted), CString(u"set by the pane"));
    // A static whose ID has no string is emptied. A pane that sets such a text itself has to
    // register the ID as an exception, as was done for kCancelID.
    EXPECT_EQ(TextOf(c.unknown), CString());
    EXPECT_EQ(TextOf(c.edit), CString(u"edit text"));
    EXPECT_EQ(TextOf(c.combo), CString(u"combo text"));
    EXPECT_EQ(::GetUpdateRect(c.list, nullptr, FALSE) != FALSE, base.repaints_lists);

    // Going back to English shows that the texts are looked up by ID each time and not translated
    // from what the control shows.
    SwitchLanguage(0);
    made.window->SendMessage(WM_PANE_SETLANG, 0, 0);
    EXPECT_EQ(TextOf(c.buy), CString(u"Buy"));
    EXPECT_EQ(TextOf(c.sell), CString(u"Sell"));

    made.window->SendMessage(WM_PANE_SETFONT, 120, 0);
    // One message gives one call. The tree view's count must stay 0.
    EXPECT_EQ(made.fonts(), base.hears_font ? 1 : 0);
    // Released inside the loop, while the host that is the pane's parent still exists.
    made.release();
  }
}

// The pane's control ID is also the ID of its caption string: "  Tick Data\nTicks of one symbol"
// is cut at the line break and loses its leading blanks, which leaves "Tick Data".
TEST_F(LangReloadTest, APaneDialogTakesTheFirstLineOfItsCaptionStringWithoutLeadingBlanks) {
  kit_testing::TestHost host;
  ASSERT_TRUE(host.CreateHost(CSize(400, 300)));
  CBasePaneDialog dialog;
  ASSERT_TRUE(dialog.Create(u"before", &host, FALSE, kBlankChildTemplate, WS_CHILD | WS_VISIBLE, kTwoLineCaption));
  dialog.SendMessage(WM_PANE_SETLANG, 0, 0);
  EXPECT_EQ(TextOf(dialog.m_hWnd), CString(u"Tick Data"));
}

// Records the symbols handed to the virtual method, so that the test can count the calls as well
// as read the text.
class TickPane : public CBaseDockpane {
 public:
  std::vector<CString> symbols;
  void GetAdvancePirceSymbol(CString symbol) override { symbols.push_back(symbol); }
};

class CaptionTest : public FrameTest {
 protected:
  template <class Pane>
  Pane* MakePane(UINT id) {
    // The tests do not delete the pane: the classes used here delete themselves with their window.
    // Null means that the window could not be created, so callers check the result first.
    auto* pane = new Pane;
    if (!pane->Create(u"before", frame_, CRect(0, 0, 240, 200), TRUE, id, kPaneStyle, AFX_CBRS_REGULAR_TABS,
                      kPaneBarStyle)) {
      return nullptr;
    }
    return pane;
  }
  CString TitleOf(CWnd* window) { return TextOf(window->m_hWnd); }
};

class SimplePaneForTest : public CSimpleDockpane {
 public:
  // CSimpleDockpane does not delete itself, so this class does it at the end of the window's life.
  // Its objects must therefore be made with new, as MakePane does.
  void PostNcDestroy() override { delete this; }
};

TEST_F(CaptionTest, ASimplePaneGetsItsCaptionOnTheFrameThatShowsIt) {
  // Kept to show that a docked pane puts its caption on itself and not on the main frame around
  // it.
  CString frame_title = TitleOf(frame_);
  auto* docked = MakePane<SimplePaneForTest>(kTwoLineCaption);
  ASSERT_NE(docked, nullptr);
  frame_->DockPane(docked, AFX_IDW_DOCKBAR_LEFT);
  docked->SendMessage(WM_PANE_SETLANG, 0, 0);
  EXPECT_EQ(TitleOf(docked), CString(u"Tick Data"));
  EXPECT_EQ(TitleOf(frame_), frame_title);

  auto* floating = MakePane<SimplePaneForTest>(kFilledID);
  ASSERT_NE(floating, nullptr);
  // Must come before FloatPane, which creates the mini frame from this class.
  floating->SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  ASSERT_TRUE(floating->FloatPane(CRect(300, 200, 620, 480)));
  CPaneFrameWnd* mini = floating->GetParentMiniFrame();
  ASSERT_TRUE(mini->IsKindOf(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd)));
  SwitchLanguage(2);
  floating->SendMessage(WM_PANE_SETLANG, 2, 0);
  // When floating, the mini frame gets the caption and the pane keeps the text it was created
  // with.
  EXPECT_EQ(TitleOf(mini), CString(u"全部成交"));
  EXPECT_EQ(TitleOf(floating), CString(u"before"));

  auto* tabbed = MakePane<SimplePaneForTest>(kAmendID);
  ASSERT_NE(tabbed, nullptr);
  frame_->DockPane(tabbed, AFX_IDW_DOCKBAR_RIGHT);
  tabbed->ConvertToTabbedDocument();
  // Looked up after the conversion, because that is what puts the pane into an MDI child window.
  // The language is still 2 from the step before.
  auto* child = DYNAMIC_DOWNCAST(CMDIChildWndEx, tabbed->GetParent());
  ASSERT_NE(child, nullptr);
  tabbed->SendMessage(WM_PANE_SETLANG, 2, 0);
  EXPECT_EQ(TitleOf(child), CString(u"修改"));
}

TEST_F(CaptionTest, AnMdiTabPaneTakesItsWholeStringAsCaptionButLeavesTheMainFramesTitle) {
  const CString frame_title = TitleOf(frame_);
  auto* pane = new CMDITabDockPane;
  ASSERT_TRUE(pane->Create(u"before", frame_, CRect(0, 0, 240, 200), TRUE, kTwoLineCaption, kPaneStyle,
                           AFX_CBRS_REGULAR_TABS, kPaneBarStyle));
  // This pane names the popup frame class by itself, so no SetMiniFrameRTC call is needed before
  // it floats.
  ASSERT_EQ(pane->GetMiniFrameRTC(), RUNTIME_CLASS(CPopupPaneCaptionFrameWnd));
  CStatic orders;
  ASSERT_TRUE(orders.Create(u"Orders", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), pane, kBuyID));
  pane->AddTab(&orders, 7, 1, FALSE);
  EXPECT_EQ(pane->GetTabCtrl().GetTabsNum(), 1);
  frame_->DockPane(pane, AFX_IDW_DOCKBAR_LEFT);
  pane->SendMessage(WM_PANE_SETLANG, 0, 0);
  // Unlike the simple pane, this one keeps the leading blanks and the second line of the same
  // string.
  EXPECT_EQ(TitleOf(pane), CString(u"  Tick Data\nTicks of one symbol"));
  EXPECT_EQ(TitleOf(frame_), frame_title);

  ASSERT_TRUE(pane->FloatPane(CRect(300, 200, 620, 480)));
  SwitchLanguage(2);
  pane->SendMessage(WM_PANE_SETLANG, 2, 0);
  // Once the pane floats, the uncut string goes to the mini frame, and the same text is expected
  // in language 2.
  EXPECT_EQ(TitleOf(pane->GetParentMiniFrame()), CString(u"  Tick Data\nTicks of one symbol"));
}

TEST_F(CaptionTest, TheTickSymbolMessageHandsTheSymbolToThePane) {
  auto* pane = MakePane<TickPane>(61040);
  ASSERT_NE(pane, nullptr);
  // WPARAM carries a pointer to the text. SendMessage returns after the pane has handled it, so
  // the recorded symbol can be checked at once.
  EXPECT_EQ(pane->SendMessage(WM_PANE_TICKSYMBOL, reinterpret_cast<WPARAM>(u"0700.HK"), 0), 0);
  ASSERT_EQ(pane->symbols.size(), 1u);
  EXPECT_EQ(pane->symbols[0], CString(u"0700.HK"));
}

}  // namespace
}  // namespace pane_test
