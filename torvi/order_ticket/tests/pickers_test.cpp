// The client picker and the symbol box as panes run them through their exports, and the legs
// grid as a dealer clicks into it: where the picker opens, what it answers for a chosen row
// or a typed account, what the symbol box answers for INSERT, CANCEL and Search, and what
// the grid does with clicks, keys and the mouse over its cells.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "amendment/amendment_ids.h"
#include "amendment_test_support.h"
#include "common_api/comm_data.h"
#include "kit_testing/ui_test_host.h"
#include "mfc/geometry.h"
#include "order_ticket/grid_with_hdr_list.h"
#include "order_ticket/insert_symbol_dlg.h"
#include "order_ticket/order_ticket_exports.h"
#include "order_ticket/picker_exports.h"
#include "order_ticket/sel_client.h"
#include "order_ticket_test_support.h"
#include "shared_controls/sel_symbol.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/traits/grid_column_trait_edit.h"
#include "win32/controls.h"
#include "win32/cursor.h"
#include "win32/input.h"
#include "win32/listview.h"
#include "win32/message_queue.h"
#include "win32/system_metrics.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace order_ticket_test {
namespace {

using namespace amendment_ids;

// Screen coordinates, which is also what the anchor and the work area are given in, so the tests
// compare them without converting. The zeroed start means a failed call reads as an empty
// rectangle.
RECT PickerRect(HWND window) {
  RECT rect{};
  ::GetWindowRect(window, &rect);
  return rect;
}

// The list row of the cached account `id`; -1 when the cache does not have it.
int RowOfAccount(const char16_t* id) {
  // The scan asks CellText, the same source the tests use for the list's cells, so the index found
  // here can be clicked as a list row. Tests look rows up this way because the cache is a
  // process-wide instance, and an account's position in it is not assumed.
  const int count = CCommData::GetInstance()->GetAccountArryCount();
  for (int row = 0; row < count; ++row) {
    if (CSelClient::CellText(row, 0) == id) return row;
  }
  return -1;
}

// Scrolling comes first because a row outside the visible part has a rectangle outside the list's
// client area, and a click there would miss. The point is 20 pixels in from the left edge and
// halfway down: a row from 40 to 58 is clicked at y 49.
void ClickRow(HWND list, int row) {
  ListView_EnsureVisible(list, row, FALSE);
  RECT cell{};
  ListView_GetItemRect(list, row, &cell, LVIR_BOUNDS);
  win32::ClickForTesting(list, POINT{cell.left + 20, (cell.top + cell.bottom) / 2});
}

// Each test starts with two cached accounts, A1 and B1. Select opens the real picker through its
// export and leaves the answer in the return value, the buffers in Account() and Name(), and the
// modal texts in seen_.
class ClientPickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AddCachedAccount("A1", "Chan Tai Man", u"陈大文", "CTM");
    AddCachedAccount("B1", "Lee Siu Ming", u"李小明", "LSM");
  }

  // SelectClientNo with `drive` running its dialog and `boxes` message boxes answered OK on
  // the way; the buffers start as "unchanged".
  int Select(int* anchor, const ModalScript::Drive& drive, int boxes = 0) {
    // The script has to be in place before SelectClientNo, which does not return until its dialog
    // has ended. Entries are used in the order modals open, so the picker's drive goes in first
    // and the message boxes it raises follow.
    ModalScript script;
    script.Then(drive);
    for (int box = 0; box < boxes; ++box) script.End(IDOK);
    // Ten is the nine letters of the word plus its terminator. The sentinel tells a buffer left
    // alone from one that was written as empty, which a zeroed buffer could not.
    std::char_traits<char16_t>::copy(account_, u"unchanged", 10);
    std::char_traits<char16_t>::copy(name_, u"unchanged", 10);
    const int answer = SelectClientNo(nullptr, anchor, account_, name_);
    seen_ = script.seen();
    return answer;
  }

  // Reads up to the first terminator, so whatever an earlier, longer text left behind it is not
  // compared.
  std::u16string Account() const { return account_; }
  std::u16string Name() const { return name_; }

  WCHAR account_[kSelectClientAccountChars] = {};
  WCHAR name_[kSelectClientNameChars] = {};
  // Copied from the script after the dialog ends, because the script itself dies when Select
  // returns.
  std::vector<std::u16string> seen_;
};

// Four openings of the picker are compared: no anchor, one beyond its corner on both axes, one
// short of it on both, and one beyond it on the right only. The first supplies the size and the
// corner from which the later anchors are worked out.
TEST_F(ClientPickerTest, TheAnchorTakesTheBottomRightCornerButNeverMovesItUpOrLeft) {
  // Without an anchor the picker does not move itself, so it opens centred on its owner (here
  // it has none: the work area), as a modal dialog whose template gives no place does.
  RECT placed{};
  RECT area{};
  // The top its template gives it: the owner's client area, else the work area's.
  LONG template_top = 0;
  Select(nullptr, [&](HWND window, kit_testing::IdleSteps& steps) {
    // The rectangle is taken while the dialog is open; once Select returns the window is gone. The
    // Cancel step is what ends the modal loop, and without it Select would not come back.
    placed = PickerRect(window);
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    template_top = area.top;
    // The two expectations use different parts of the owner: centring goes by its whole window
    // rectangle, while the template's top counts from its client area, below any caption.
    if (HWND owner = ::GetWindow(window, GW_OWNER)) {
      area = PickerRect(owner);
      POINT client{0, 0};
      ::ClientToScreen(owner, &client);
      template_top = client.y;
    }
    steps.Then([window] { ClickButton(window, kSelClientCancel); });
  });
  ASSERT_GT(placed.right, placed.left);
  const int width = placed.right - placed.left;
  const int height = placed.bottom - placed.top;
  // Integer division matters for odd differences: in an area 1000 wide, a picker 301 wide is
  // expected at 349, not 349.5.
  EXPECT_EQ(placed.left, area.left + (area.right - area.left - width) / 2);
  EXPECT_EQ(placed.top, area.top + (area.bottom - area.top - height) / 2);

  // Both coordinates lie beyond the unanchored corner, so both axes have to move. With a corner at
  // (800, 600) the anchor is (860, 640), and the picker's right and bottom edges must land exactly
  // there with its width unchanged.
  int further[2] = {static_cast<int>(placed.right) + 60, static_cast<int>(placed.bottom) + 40};
  RECT anchored{};
  Select(further, [&](HWND window, kit_testing::IdleSteps& steps) {
    anchored = PickerRect(window);
    steps.Then([window] { ClickButton(window, kSelClientCancel); });
  });
  EXPECT_EQ(further[0], anchored.right);
  EXPECT_EQ(further[1], anchored.bottom);
  EXPECT_EQ(width, anchored.right - anchored.left);

  // An anchor left of and above the picker's own corner moves it nowhere: it is centred as
  // without one.
  int nearer[2] = {1, 1};
  RECT kept{};
  Select(nearer, [&](HWND window, kit_testing::IdleSteps& steps) {
    kept = PickerRect(window);
    steps.Then([window] { ClickButton(window, kSelClientCancel); });
  });
  EXPECT_EQ(placed.left, kept.left);
  EXPECT_EQ(placed.top, kept.top);

  // Right of its corner but above it: it moves right only, its top staying where its
  // template puts it.
  int right_only[2] = {static_cast<int>(placed.right) + 30, 1};
  RECT moved{};
  Select(right_only, [&](HWND window, kit_testing::IdleSteps& steps) {
    moved = PickerRect(window);
    steps.Then([window] { ClickButton(window, kSelClientCancel); });
  });
  EXPECT_EQ(right_only[0], moved.right);
  // Moving on one axis gives up centring on the other. The top expected here is the template's,
  // not placed.top, and the height check shows that the picker was moved and not stretched.
  EXPECT_EQ(template_top, moved.top);
  EXPECT_EQ(height, moved.bottom - moved.top);
}

TEST_F(ClientPickerTest, AChosenRowAnswersItsAccountAndEnglishName) {
  const int row = RowOfAccount(u"B1");
  ASSERT_GE(row, 0);
  std::u16string box;
  EXPECT_EQ(1, Select(nullptr, [&](HWND window, kit_testing::IdleSteps& steps) {
              // Clicking and reading are separate steps, so the picker handles the selection
              // before its account box is read. The box is checked as well as the answer, since it
              // shows that the row's account went through the edit.
              steps.Then([window, row] { ClickRow(::GetDlgItem(window, kSelClientList), row); });
              steps.Then([&, window] {
                box = ItemText(window, kSelClientAccount);
                ClickButton(window, kSelClientOk);
              });
            }));
  EXPECT_EQ(u"B1", box);
  EXPECT_EQ(u"B1", Account());
  EXPECT_EQ(u"Lee Siu Ming", Name());
}

// The name comes from looking up the typed account, not from a selected row: no row is clicked in
// either half. An unknown account is still accepted with answer 1, and its name buffer is
// overwritten with an empty text, which the "unchanged" sentinel proves.
TEST_F(ClientPickerTest, ATypedAccountHasItsRowsNameOrNoneAndComesUpperCase) {
  EXPECT_EQ(1, Select(nullptr, [](HWND window, kit_testing::IdleSteps& steps) {
              steps.Then([window] { TypeInto(window, kSelClientAccount, u"a1"); });
              steps.Then([window] { ClickButton(window, kSelClientOk); });
            }));
  EXPECT_EQ(u"A1", Account());
  EXPECT_EQ(u"Chan Tai Man", Name());

  EXPECT_EQ(1, Select(nullptr, [](HWND window, kit_testing::IdleSteps& steps) {
              steps.Then([window] { TypeInto(window, kSelClientAccount, u"Z9"); });
              steps.Then([window] { ClickButton(window, kSelClientOk); });
            }));
  EXPECT_EQ(u"Z9", Account());
  EXPECT_EQ(u"", Name()) << "an account the list does not have";
}

TEST_F(ClientPickerTest, AnEmptyBoxIsToldAndCancelLeavesTheBuffers) {
  std::u16string typed_past_limit;
  EXPECT_EQ(0, Select(
                   nullptr,
                   [&](HWND window, kit_testing::IdleSteps& steps) {
                     // OK on the empty box raises the message that the one scripted IDOK answers.
                     // The picker stays open afterwards, which is why the following steps can
                     // still type into it.
                     steps.Then([window] { ClickButton(window, kSelClientOk); });
                     // Thirty-five characters against a limit of thirty: the edit drops the last
                     // five while they are typed, so the size read in the next step is 30.
                     steps.Then([window] { TypeInto(window, kSelClientAccount, std::u16string(35, u'X')); });
                     steps.Then([&, window] {
                       typed_past_limit = ItemText(window, kSelClientAccount);
                       ClickButton(window, kSelClientCancel);
                     });
                   },
                   1));
  // One entry per modal in opening order: index 0 is the picker and index 1 the message box. The
  // size is asserted first because the next line indexes the vector.
  ASSERT_EQ(2u, seen_.size());
  EXPECT_EQ(u"Please select client!", seen_[1]);
  EXPECT_EQ(30u, typed_past_limit.size()) << "the box holds a request's account";
  EXPECT_EQ(u"unchanged", Account());
  EXPECT_EQ(u"unchanged", Name());
}

// Each pass opens the picker under one language and compares the row count with the account array
// and the heading of column 1 with that language's text. It also saves a picture of the dialog.
TEST_F(ClientPickerTest, TheListShowsEveryCachedAccountUnderItsLanguagesHeadings) {
  for (const auto& [language, name] : {std::pair{kEnglishUi, "en"}, std::pair{kSimplifiedChineseUi, "zh_CN"}}) {
    // Lives to the end of the pass, so the dialog is both created and read under this language.
    UiLanguage under(language);
    std::u16string heading;
    int rows = 0;
    // The name is copied into a std::string because the file name below is built with +, which two
    // plain character pointers do not support. The copy also travels into the step that runs
    // later, inside the modal loop.
    Select(nullptr, [&, name = std::string(name)](HWND window, kit_testing::IdleSteps& steps) {
      steps.Then([&, window, name] {
        HWND list = ::GetDlgItem(window, kSelClientList);
        rows = ListView_GetItemCount(list);
        WCHAR text[64] = {};
        LVCOLUMNW column{};
        // The mask asks for the text alone. The size is counted in characters, not bytes, and must
        // match the array that receives the heading.
        column.mask = LVCF_TEXT;
        column.pszText = text;
        column.cchTextMax = 64;
        ::SendMessageW(list, LVM_GETCOLUMNW, 1, reinterpret_cast<LPARAM>(&column));
        heading = text;
        WritePng(window, "select_client_" + name);
        ClickButton(window, kSelClientCancel);
      });
    });
    EXPECT_EQ(static_cast<int>(CCommData::GetInstance()->GetAccountArry().GetSize()), rows);
    EXPECT_EQ(language == kEnglishUi ? u"English Name" : u"英文名称", heading);
  }
}

// The sign-on empties the account array on the request thread and a rebuild fills it
// again, while the picker's list reads its cells on the UI thread.
TEST_F(ClientPickerTest, ACellReadWhileAnotherThreadRebuildsTheArrayIsAWholeAccountOrEmpty) {
  constexpr int kRebuilds = 2000;
  const int count = CCommData::GetInstance()->GetAccountArryCount();
  // With fewer than two accounts the first and last rows would be the same one, and the loop would
  // have no second position to compare.
  ASSERT_GE(count, 2);
  // Taken before the writer starts, while the array is still. Each rebuild works from the same
  // cached accounts, so a row read later must equal these values or be empty because the array is
  // just being refilled; anything else is a torn or misplaced read.
  const CString first = CSelClient::CellText(0, 0);
  const CString last = CSelClient::CellText(count - 1, 0);
  // Atomic because the writer sets it while this thread polls it. It is set after the last
  // rebuild, so the reads go on for as long as the array is being rebuilt.
  std::atomic<bool> done{false};
  std::thread writer([&done] {
    for (int i = 0; i < kRebuilds; ++i) CCommData::GetInstance()->GenerateAccountArry();
    done = true;
  });
  int read = 0;
  int wrong = 0;
  while (!done) {
    for (const auto& [row, expected] : {std::pair{0, first}, std::pair{count - 1, last}}) {
      const CString id = CSelClient::CellText(row, 0);
      // An empty text is an allowed outcome and counts as neither read nor wrong. The number of
      // reads is there for the failure message, to show how much the loop saw.
      if (!id.IsEmpty()) ++read;
      if (!id.IsEmpty() && id != expected) ++wrong;
    }
  }
  // The join comes before the checks so that the count and the row lookup see a finished array.
  // Destroying a std::thread that is still joinable would also end the process.
  writer.join();
  EXPECT_EQ(0, wrong) << read << " read";
  EXPECT_EQ(count, CCommData::GetInstance()->GetAccountArryCount());
  EXPECT_NE(-1, RowOfAccount(u"B1"));
}

// The two Insert forms differ in who owns the script. A test whose symbol box opens further
// dialogs passes its own, so that it can append entries from inside the drive and inspect the
// script afterwards.
class SymbolBoxTest : public ::testing::Test {
 protected:
  int Insert(ModalScript& script, const ModalScript::Drive& drive) {
    script.Then(drive);
    std::char_traits<char16_t>::copy(out_, u"unchanged", 10);
    return GetInsertSymbol(out_);
  }
  int Insert(const ModalScript::Drive& drive) {
    ModalScript script;
    return Insert(script, drive);
  }

  WCHAR out_[kInsertSymbolChars] = {};
};

// The symbol selector Search opens: `symbol` typed and confirmed, or cancelled when empty.
// Each selector's window goes into `opened`.
ModalScript::Drive InSelector(std::u16string symbol, std::vector<HWND>* opened = nullptr) {
  // The symbol moves into the drive and is copied into the typing step, because the steps run
  // after this function and its parameters are gone. The vector is held by pointer, so it has to
  // outlive the modal run.
  return [symbol = std::move(symbol), opened](HWND selector, kit_testing::IdleSteps& steps) {
    if (opened != nullptr) opened->push_back(selector);
    // An empty symbol queues the Cancel step and returns at once; without the return the typing
    // and OK steps would be queued behind it for a selector that is closing.
    if (symbol.empty()) {
      steps.Then([selector] { ClickButton(selector, CSelSymbol::IDC_CANCEL); });
      return;
    }
    steps.Then([selector, symbol] { TypeInto(selector, CSelSymbol::IDC_SYMBOL_EDIT, symbol); });
    steps.Then([selector] { ClickButton(selector, CSelSymbol::IDC_OK); });
  };
}

TEST_F(SymbolBoxTest, InsertAnswersTheTypedSymbolAndCancelNothing) {
  EXPECT_EQ(1, Insert([](HWND window, kit_testing::IdleSteps& steps) {
              steps.Then([window] { TypeInto(window, kInsertSymbolEdit, u"HSIF4"); });
              steps.Then([window] { ClickButton(window, kInsertSymbolInsert); });
            }));
  EXPECT_EQ(u"HSIF4", std::u16string(out_));

  // The second run cancels after a symbol was typed, so the untouched buffer shows that typing
  // alone writes nothing to the caller.
  EXPECT_EQ(0, Insert([](HWND window, kit_testing::IdleSteps& steps) {
              steps.Then([window] { TypeInto(window, kInsertSymbolEdit, u"MHIJ4"); });
              steps.Then([window] { ClickButton(window, kInsertSymbolCancel); });
            }));
  EXPECT_EQ(u"unchanged", std::u16string(out_));
}

TEST_F(SymbolBoxTest, ReturnAnywhereInserts) {
  EXPECT_EQ(1, Insert([](HWND window, kit_testing::IdleSteps& steps) {
              steps.Then([window] { TypeInto(window, kInsertSymbolEdit, u"HHIF4"); });
              steps.Then([window] {
                ::SetFocus(::GetDlgItem(window, kInsertSymbolCancel));
                // The focus is on Cancel first because a dialog normally gives Return to the
                // focused push button. The answer 1 with HHIF4 shows that the box inserts instead.
                win32::KeyPressForTesting(VK_RETURN);
              });
            }));
  EXPECT_EQ(u"HHIF4", std::u16string(out_));
}

TEST_F(SymbolBoxTest, SearchPutsTheSelectorsChoiceIntoTheBoxButRefusesOneTooLong) {
  // The selector's edit takes 50 characters, one more than the box.
  const std::u16string too_long(CInsertSymbolDlg::kSymbolLimit + 1, u'S');
  std::vector<HWND> selectors;
  // The box's next step waits until the `count`th selector has come and gone.
  const auto closed = [&selectors](std::size_t count) {
    // Both conditions are needed: the size says that the expected selector has opened, and
    // IsWindow that it has closed again. Testing the size first also keeps back() off an empty
    // vector.
    return [&selectors, count] { return selectors.size() == count && !::IsWindow(selectors.back()); };
  };
  std::u16string picked;
  std::u16string after_long;
  std::u16string after_none;
  ModalScript script;
  EXPECT_EQ(1, Insert(script, [&](HWND window, kit_testing::IdleSteps& steps) {
              // These are appended while the box's own entry is already running, so they answer
              // the next three modals in order: a symbol that fits, one a character too long, and
              // a cancelled selector.
              script.Then(InSelector(u"MHIJ4", &selectors))
                  .Then(InSelector(too_long, &selectors))
                  .Then(InSelector(u"", &selectors));
              steps.Then([window] { ClickButton(window, kInsertSymbolSearch); });
              // The box is read once the first selector has closed, and the same step opens the
              // second. Each following step does likewise, so picked, after_long and after_none
              // hold the box as it stood after each selector in turn.
              steps.ThenWhen(closed(1), [&, window] {
                picked = ItemText(window, kInsertSymbolEdit);
                ClickButton(window, kInsertSymbolSearch);
              });
              steps.ThenWhen(closed(2), [&, window] {
                after_long = ItemText(window, kInsertSymbolEdit);
                ClickButton(window, kInsertSymbolSearch);
              });
              steps.ThenWhen(closed(3), [&, window] {
                after_none = ItemText(window, kInsertSymbolEdit);
                ClickButton(window, kInsertSymbolInsert);
              });
            }));
  // Nothing left in the script means that all three selectors really opened; a Search that did
  // nothing would leave an entry here.
  EXPECT_EQ(0u, script.remaining()) << "each Search opens the selector";
  EXPECT_EQ(u"MHIJ4", picked);
  EXPECT_EQ(u"MHIJ4", after_long) << "a cut code would name another symbol";
  EXPECT_EQ(u"MHIJ4", after_none);
  EXPECT_EQ(u"MHIJ4", std::u16string(out_));
}

// Sixty characters are typed and forty-nine remain, first in the edit and then in the caller's
// buffer, so the export passes on the full length the edit allows.
TEST_F(SymbolBoxTest, TheBoxHoldsFortyNine) {
  std::u16string after;
  EXPECT_EQ(1, Insert([&](HWND window, kit_testing::IdleSteps& steps) {
              steps.Then([window] { TypeInto(window, kInsertSymbolEdit, std::u16string(60, u'K')); });
              steps.Then([&, window] {
                after = ItemText(window, kInsertSymbolEdit);
                ClickButton(window, kInsertSymbolInsert);
              });
            }));
  EXPECT_EQ(std::u16string(49, u'K'), after);
  EXPECT_EQ(std::u16string(49, u'K'), std::u16string(out_));
}

// The second call reuses the buffer from the first, so HSIF4 still standing after Cancel shows
// that nothing was written. The calls also cover both forms of the position: a point and a null
// pointer.
TEST(SelectSymbolTest, CopiesTheSelectorsSymbolOnOkAndNothingOnCancel) {
  WCHAR out[kSelectSymbolChars] = u"unchanged";
  CPoint point(40, 40);
  {
    // The inner blocks end the first script before the second is made, so each call finds just its
    // own selector entry.
    ModalScript script;
    script.Then(InSelector(u"HSIF4"));
    EXPECT_EQ(1, SelectSymbol(nullptr, &point, out));
  }
  EXPECT_EQ(u"HSIF4", std::u16string(out));
  {
    ModalScript script;
    script.Then(InSelector(u""));
    EXPECT_EQ(0, SelectSymbol(nullptr, nullptr, out));
  }
  EXPECT_EQ(u"HSIF4", std::u16string(out));
}

// Saves one picture per language with a symbol typed, and cancels. There are no expectations on
// the drawing, and the answer of Insert is not used.
TEST_F(SymbolBoxTest, TheBoxIsDrawnInEnglishAndSimplifiedChinese) {
  for (const auto& [language, name] : {std::pair{kEnglishUi, "en"}, std::pair{kSimplifiedChineseUi, "zh_CN"}}) {
    UiLanguage under(language);
    Insert([name = std::string(name)](HWND window, kit_testing::IdleSteps& steps) {
      steps.Then([window] { TypeInto(window, kInsertSymbolEdit, u"HSIF4"); });
      steps.Then([window, name] {
        WritePng(window, "insert_symbol_" + name);
        ClickButton(window, kInsertSymbolCancel);
      });
    });
  }
}

// A host that keeps what was posted to it with the legs' symbol message.
class LegsHost : public kit_testing::TestHost {
 public:
  std::vector<std::pair<WPARAM, LPARAM>> picks;

 protected:
  // The message is recorded and then still handed to the base host, so the usual handling goes on.
  // The first value is the list's id; the second packs the row into the low word and the column
  // into the high word.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == kWmLegSymbolPick) picks.emplace_back(wParam, lParam);
    return kit_testing::TestHost::WindowProc(message, wParam, lParam);
  }
};

class LegsGridTest : public kit_testing::UiTest {
 protected:
  void SetUp() override { ASSERT_TRUE(host_.CreateHost(CSize(500, 300))); }

  // The id decides how the grid treats clicks: with kLegsListId a symbol cell asks the parent for
  // a picker, while another id gives single-click editing. An ASSERT in here leaves just this
  // helper, not the test that called it.
  void Make(int id) {
    ASSERT_TRUE(grid_.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT, CRect(10, 10, 490, 290), &host_, id));
    for (int column = 0; column < 4; ++column) {
      const char16_t* headings[] = {u"Leg", u"Side", u"Symbol", u"Exchange"};
      // The side and exchange are edited in place, as the market-making panel's are.
      CGridColumnTrait* trait =
          column == 1 || column == 3 ? CGridColumnTraitEdit::CreateInstance() : CGridColumnTraitText::CreateInstance();
      grid_.InsertColumnTrait(column, headings[column], LVCFMT_LEFT, 100, column, trait);
    }
    for (int row = 0; row < 3; ++row) {
      // The texts go to the index InsertItem returned, not to the loop's row, so they stay with
      // their item wherever the list placed it.
      const int at = grid_.InsertItem(row, u"1");
      grid_.SetItemText(at, 1, u"Buy");
      grid_.SetItemText(at, 2, u"HSIF4");
      grid_.SetItemText(at, 3, u"HKF");
    }
    // Lets the pending messages from creation and filling run first, so that the cell rectangles
    // are settled before a test aims at them.
    win32::PumpUntilIdleForTesting();
  }

  // The point is in the grid's client coordinates, which is what the click and mouse helpers are
  // given with the grid's handle.
  POINT Centre(int row, int column) {
    CRect cell;
    grid_.GetCellRect(row, column, LVIR_BOUNDS, cell);
    return POINT{cell.CenterPoint().x, cell.CenterPoint().y};
  }

  // The host is declared before the grid so that the grid is destroyed first, while its parent
  // window still exists.
  LegsHost host_;
  CGridWithHdrList grid_;
};

TEST_F(LegsGridTest, ADoubleClickOnASymbolAsksTheParentForAPickerAndOnAnExchangeEditsIt) {
  Make(CGridWithHdrList::kLegsListId);
  win32::DoubleClickForTesting(grid_.m_hWnd, Centre(1, 2));
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(1u, host_.picks.size());
  EXPECT_EQ(static_cast<WPARAM>(CGridWithHdrList::kLegsListId), host_.picks[0].first);
  // The click was on row 1, column 2, so the packed value carries 1 in its low word and 2 in its
  // high word. The size was asserted beforehand because picks[0] is read here.
  EXPECT_EQ(1, LOWORD(host_.picks[0].second));
  EXPECT_EQ(2, HIWORD(host_.picks[0].second));

  win32::DoubleClickForTesting(grid_.m_hWnd, Centre(2, 3));
  win32::PumpUntilIdleForTesting();
  // Still one pick: the exchange cell opened an editor and sent the parent nothing. Checking the
  // focus window's parent as well shows that the editor is inside the grid and ready for typing.
  EXPECT_EQ(1u, host_.picks.size());
  EXPECT_TRUE(grid_.IsCellEditorOpen());
  const HWND editor = ::GetFocus();
  EXPECT_EQ(grid_.m_hWnd, ::GetParent(editor)) << "the exchange cell's editor has the focus";
}

// The id differs from kLegsListId, and that alone changes the behaviour: the columns and traits
// are the same, yet one click on column 1 is enough to open the editor.
TEST_F(LegsGridTest, AnotherListEditsItsSecondColumnOnOneClick) {
  Make(3400);
  win32::ClickForTesting(grid_.m_hWnd, Centre(0, 1));
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(grid_.IsCellEditorOpen());
  const HWND editor = ::GetFocus();
  EXPECT_EQ(grid_.m_hWnd, ::GetParent(editor));
}

TEST_F(LegsGridTest, KeysNeverMoveTheSelection) {
  Make(CGridWithHdrList::kLegsListId);
  // Row 0 is both selected and focused, because arrow keys move from the focused item. An ordinary
  // list would go to row 1 on Down and to row 2 on End; here row 0 has to stay selected.
  grid_.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  grid_.SetFocus();
  win32::KeyPressForTesting(VK_DOWN);
  win32::KeyPressForTesting(VK_END);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(0, grid_.GetNextItem(-1, LVNI_SELECTED));

  // The plain grid under it would have moved.
  CGridTorviList plain;
  ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(10, 10, 490, 290), &host_, 3401));
  plain.InsertColumnTrait(0, u"Leg", LVCFMT_LEFT, 100, 0, CGridColumnTraitText::CreateInstance());
  for (int row = 0; row < 3; ++row) plain.InsertItem(row, u"1");
  plain.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  plain.SetFocus();
  // The counterpart to the check above: the same key does move this grid from row 0 to row 1, so
  // the legs grid stood still by its own rule and not because the simulated key failed to arrive.
  win32::KeyPressForTesting(VK_DOWN);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(1, plain.GetNextItem(-1, LVNI_SELECTED));
}

TEST_F(LegsGridTest, ADisabledOrUnclickableGridTakesNoClicks) {
  Make(CGridWithHdrList::kLegsListId);
  grid_.SetGridEnabled(false);
  win32::DoubleClickForTesting(grid_.m_hWnd, Centre(1, 2));
  win32::PumpUntilIdleForTesting();
  // Enabled again before the clickable switch goes off, so each switch is tested alone. The last
  // double click, with both on, must give exactly one pick, which shows that the blocked clicks
  // were dropped and not kept for later.
  grid_.SetGridEnabled(true);
  grid_.SetClickable(false);
  win32::DoubleClickForTesting(grid_.m_hWnd, Centre(1, 2));
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(host_.picks.empty());
  grid_.SetClickable(true);
  win32::DoubleClickForTesting(grid_.m_hWnd, Centre(1, 2));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(1u, host_.picks.size());
}

TEST_F(LegsGridTest, TheHandShowsOverTheChosenColumnsOfARow) {
  Make(CGridWithHdrList::kLegsListId);
  grid_.AddHandColumn(2);
  // A system cursor loaded with a null instance is a shared one, so the handle can be compared
  // directly with what GetCursor returns.
  const HCURSOR hand = ::LoadCursorW(nullptr, IDC_HAND);
  win32::MouseMoveForTesting(grid_.m_hWnd, Centre(1, 2));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(hand, ::GetCursor());
  EXPECT_EQ(1, grid_.GetHitRow());
  EXPECT_EQ(2, grid_.GetHitColumn());
  // Same row, different column: the hand belongs to the column that was added, not to the whole
  // row.
  win32::MouseMoveForTesting(grid_.m_hWnd, Centre(1, 1));
  win32::PumpUntilIdleForTesting();
  EXPECT_NE(hand, ::GetCursor());
}

}  // namespace
}  // namespace order_ticket_test
