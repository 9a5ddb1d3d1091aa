// The ladder's symbol box as a person uses it: typing loads nothing, Enter loads the typed
// text once (over an open list too), a pick from the list loads that symbol, closing the list loads typed text only
// when it is a known symbol, an emptied box gets the loaded symbol back, and while the box is being typed in the
// centring leaves the focus there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "depth_ladder/ladder_order_dock_pane.h"
#include "depth_ladder/ladder_order_list.h"
#include "depth_ladder/symbol_subscriber.h"
#include "kit_testing/ui_test_host.h"
#include "ladder_test_support.h"
#include "mfc/wnd.h"
#include "win32/code_page.h"
#include "win32/ui_test_hooks.h"

namespace {

constexpr int kSymbolBox = 8224;
constexpr int kLadderQtyEdit = 8149;

// Every test starts with HSIF4 loaded in a pane on a real host window, and drives the box with
// keys and clicks.
class LadderSymbolBoxTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    CConfigData::GetInstance()->SetLangue(0);
    CResMgr::GetInstance()->SwitchLang(0);
    CCommData::GetInstance()->SetBullBearType(0);
    ASSERT_TRUE(host_.CreateHost(CSize(420, 760)));
    pane_ = new CLadderOrderDockPane;
    ASSERT_TRUE(pane_->Create(u"", &host_, WS_CHILD | WS_VISIBLE, 44914));
    pane_->MoveWindow(0, 0, 420, 760);
    Pump();
    pane_->SetSymbol(u"HSIF4");
    Pump();
  }
  void TearDown() override {
    // TearDown also runs when an assertion in SetUp gave up early, so the pane may be missing or
    // have no window yet.
    if (pane_ != nullptr && pane_->GetSafeHwnd() != nullptr) pane_->DestroyWindow();
    pane_ = nullptr;
    kit_testing::UiTest::TearDown();
  }

  // Keys reach the pane as the application's loop hands them over.
  static void Pump() { ladder_testing::PumpThroughPreTranslate(); }
  static void Press(UINT key) { ladder_testing::SymbolBox::Press(key); }

  CWnd* Box() { return pane_->GetDlgItem(kSymbolBox); }
  std::string BoxText() { return ladder_testing::SymbolBox(*pane_).Text(); }
  bool BoxDropped() { return ladder_testing::SymbolBox(*pane_).Dropped(); }
  bool FocusInBox() { return ladder_testing::SymbolBox(*pane_).HasFocus(); }
  bool FocusOnList() { return ladder_testing::SymbolBox(*pane_).LadderHasFocus(); }
  // A fatal assertion leaves only the function it stands in, so after a failed typing the calling
  // test still runs on.
  void TypeIntoBox(const std::u16string& text) { ASSERT_TRUE(ladder_testing::SymbolBox(*pane_).TypeInto(text)); }
  // The list holds the requests since the environment was made, including those of SetUp's load,
  // so tests compare its size before and after a step.
  std::vector<std::string> OrderListRequests() { return environment_.Sent({"CLIENT_ORDERS_LISTUNFILL"}); }

  // Members are destroyed in reverse order, so the environment outlives the host window declared
  // below it.
  ladder_testing::LadderEnvironment environment_;
  kit_testing::TestHost host_;
  CLadderOrderDockPane* pane_ = nullptr;
};

// The cases share one pane, and each starts with the symbol the previous one loaded. Neighbouring
// cases therefore need different symbols, or the check that typing alone loads nothing would fail.
TEST_F(LadderSymbolBoxTest, EnterInTheBoxLoadsTheTypedTextTrimmed) {
  struct Case {
    const char16_t* typed;
    const char* loaded;
  } const cases[] = {
      {u"HHIF4", "HHIF4"},
      {u"  MHIF4 ", "MHIF4"},
      // Enter loads what was typed even without the symbol's details, which the title then lacks.
      {u"NOSUCH9", "NOSUCH9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(win32::Utf16ToUtf8(c.typed));
    TypeIntoBox(c.typed);
    ASSERT_NE(pane_->GetSymbol(), c.loaded) << "typing alone loads nothing";
    // Counted after the typing, so the one extra request expected below can only come from Enter.
    const size_t requests = OrderListRequests().size();
    Press(VK_RETURN);
    EXPECT_EQ(pane_->GetSymbol(), c.loaded);
    EXPECT_EQ(pane_->Subscriber().GetSymbol(), c.loaded);
    EXPECT_EQ(BoxText(), c.loaded) << "the box shows the loaded symbol";
    EXPECT_EQ(OrderListRequests().size(), requests + 1) << "the symbol's working orders are asked for once";
    EXPECT_TRUE(FocusOnList()) << "the loaded ladder takes the keys";
  }
}

TEST_F(LadderSymbolBoxTest, EnterOverTheOpenListLoadsTheTypedTextOnce) {
  CComboBox* box = static_cast<CComboBox*>(Box());
  // The entries are put in by hand, so the open list has rows without a search having run.
  box->AddString(u"HHIF4");
  box->AddString(u"MHIF4");
  TypeIntoBox(u"MHIF4");
  Press(VK_F4);
  ASSERT_TRUE(BoxDropped());
  const size_t requests = OrderListRequests().size();
  Press(VK_RETURN);
  EXPECT_FALSE(BoxDropped());
  EXPECT_EQ(pane_->GetSymbol(), "MHIF4");
  EXPECT_EQ(BoxText(), "MHIF4");
  // Enter here both closes the list and confirms the text. Each could load the symbol, and a
  // second load would show as a second request.
  EXPECT_EQ(OrderListRequests().size(), requests + 1) << "loaded once";
  EXPECT_TRUE(FocusOnList());
}

TEST_F(LadderSymbolBoxTest, EnterElsewhereDoesNotLoadTheBoxText) {
  TypeIntoBox(u"NOSUCH9");
  Press(VK_ESCAPE);
  const HWND qty = pane_->GetDlgItem(kLadderQtyEdit)->GetSafeHwnd();
  win32::ClickForTesting(qty, POINT{5, 5});
  Pump();
  // Without the focus on the quantity edit the next Enter would test the box again.
  ASSERT_EQ(::GetFocus(), qty);
  Press(VK_RETURN);
  EXPECT_EQ(pane_->GetSymbol(), "HSIF4");
  EXPECT_EQ(BoxText(), "NOSUCH9");
}

// Two closings with Escape, differing only in the text: "hhi" has no details and leaves HSIF4
// loaded, MHIF4 has them and replaces it.
TEST_F(LadderSymbolBoxTest, ClosingTheListLoadsTheTypedTextOnlyWhenItIsAKnownSymbol) {
  TypeIntoBox(u"hhi");
  EXPECT_EQ(pane_->GetSymbol(), "HSIF4") << "typing loads nothing";
  Press(VK_F4);
  ASSERT_TRUE(BoxDropped());
  Press(VK_ESCAPE);
  EXPECT_FALSE(BoxDropped());
  EXPECT_EQ(pane_->GetSymbol(), "HSIF4") << "a text without details is not loaded";
  EXPECT_EQ(BoxText(), "hhi") << "and stays for the user to mend";
  EXPECT_TRUE(FocusInBox());

  TypeIntoBox(u"MHIF4");
  EXPECT_EQ(pane_->GetSymbol(), "HSIF4");
  Press(VK_F4);
  Press(VK_ESCAPE);
  EXPECT_EQ(pane_->GetSymbol(), "MHIF4") << "a known symbol loads when the list closes";
  EXPECT_EQ(BoxText(), "MHIF4");
}

TEST_F(LadderSymbolBoxTest, APickFromTheListLoadsIt) {
  // The hits an earlier search left in the list.
  CComboBox* box = static_cast<CComboBox*>(Box());
  box->AddString(u"HHIF4");
  box->AddString(u"MHIF4");
  // The typed "H" is no symbol of the list, so HHIF4 at the end can only come from the clicked
  // row.
  TypeIntoBox(u"H");
  Press(VK_F4);
  ASSERT_TRUE(BoxDropped());
  COMBOBOXINFO info{};
  // GetComboBoxInfo fails unless the size is filled in beforehand.
  info.cbSize = sizeof(info);
  ASSERT_TRUE(::GetComboBoxInfo(Box()->GetSafeHwnd(), &info));
  RECT rect{};
  ::SendMessageW(info.hwndList, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rect));
  // The item rectangle is in the list window's own coordinates, as the click expects, and the
  // point is halfway down row 0, the HHIF4 entry.
  win32::ClickForTesting(info.hwndList, POINT{rect.left + 5, (rect.top + rect.bottom) / 2});
  Pump();
  EXPECT_FALSE(BoxDropped());
  EXPECT_EQ(pane_->GetSymbol(), "HHIF4");
  EXPECT_EQ(BoxText(), "HHIF4");
}

// Tries both ways out of an emptied box, closing the list and moving the focus away, and neither
// changes the loaded symbol.
TEST_F(LadderSymbolBoxTest, AnEmptiedBoxGetsTheSymbolBack) {
  TypeIntoBox(u"");
  Press(VK_F4);
  Press(VK_ESCAPE);
  EXPECT_EQ(BoxText(), "HSIF4") << "when its list closes";
  TypeIntoBox(u"");
  // Makes sure the box is really empty again; otherwise the HSIF4 left from the first half would
  // satisfy the last checks.
  ASSERT_EQ(BoxText(), "");
  win32::ClickForTesting(pane_->GetDlgItem(kLadderQtyEdit)->GetSafeHwnd(), POINT{5, 5});
  Pump();
  EXPECT_FALSE(FocusInBox());
  EXPECT_EQ(BoxText(), "HSIF4") << "when the focus leaves it";
  EXPECT_EQ(pane_->GetSymbol(), "HSIF4");
}

// Centring normally gives the focus to the ladder list, as the last step shows, so it must hold
// back as long as the box has the focus, whether or not its list was opened in between.
TEST_F(LadderSymbolBoxTest, WhileTypingTheCentringLeavesTheFocusInTheBox) {
  TypeIntoBox(u"HH");
  ASSERT_TRUE(FocusInBox());
  pane_->OnBnClickedButtonCenter();
  Pump();
  EXPECT_TRUE(FocusInBox()) << "the refresh's centring while the user types";
  Press(VK_F4);
  Press(VK_ESCAPE);
  ASSERT_FALSE(BoxDropped());
  pane_->OnBnClickedButtonCenter();
  Pump();
  EXPECT_TRUE(FocusInBox()) << "nor after the list closed without a pick";
  // Typed without another click, so "HHI" shows that the caret was still behind "HH" and that the
  // text had not been replaced.
  win32::TypeTextForTesting(u"I");
  Pump();
  EXPECT_EQ(BoxText(), "HHI") << "the typing goes on in the box";

  // The focus first leaves the box by a click and then goes to another control, so the list can
  // only get it from the centring call.
  win32::ClickForTesting(pane_->GetDlgItem(kLadderQtyEdit)->GetSafeHwnd(), POINT{5, 5});
  Pump();
  ::SetFocus(pane_->GetDlgItem(8159)->GetSafeHwnd());
  pane_->OnBnClickedButtonCenter();
  Pump();
  EXPECT_TRUE(FocusOnList()) << "once the box has lost the focus";
}

}  // namespace
