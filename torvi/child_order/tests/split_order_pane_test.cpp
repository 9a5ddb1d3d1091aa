// The split order dialog driven as a person drives it: the lists fill from the replies, a
// click on a fill asks for its arrangements, "+", "-" and the SPLIT QTY cell change the rows,
// SUBMIT asks for confirmation and stays disabled until the answer. Pictures of it in
// English and simplified Chinese are written for a person to look at.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "child_order/child_order_module.h"
#include "child_order/split_order_pane.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "kit_testing/ui_test_host.h"
#include "module/child_order_ids.h"
#include "shared_controls/alpha_button.h"
#include "split_reply_records.h"
#include "split_test_support.h"
#include "testsupport/ink_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/replies/order_request_replies.h"
#include "win32/listview.h"
#include "win32/message_box.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace {

using split_test::Answer;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;
using Arrangement = SplitOrder::CArrangement;
using namespace child_order_ids;

// Sets the language in both places that hold it, the configuration and the resource manager.
// TearDown calls it with 0, so a test that switched to Chinese leaves English behind for the tests
// after it, whose expected texts are English.
void UseLanguage(int language) {
  CConfigData::GetInstance()->SetLangue(language);
  CResMgr::GetInstance()->SwitchLang(language);
}

class SplitOrderPaneTest : public kit_testing::UiTest {
 protected:
  // The catching sender goes in before the window is created and before any order is loaded, so
  // each request the model makes lands in sent_ instead of on the wire.
  void SetUp() override {
    pane_ = std::make_unique<CSplitOrderPane>();
    pane_->GetModel().SetSenderForTesting(sent_.Sender());
    ASSERT_TRUE(pane_->Create(static_cast<CWnd*>(nullptr)));
    pane_->ShowWindow(SW_SHOW);
  }
  // The window is destroyed while its C++ object still exists, and the base class tears down last,
  // once the pane is gone.
  void TearDown() override {
    pane_->DestroyWindow();
    pane_.reset();
    UseLanguage(0);
    kit_testing::UiTest::TearDown();
  }

  CSplitOrderMode& model() { return pane_->GetModel(); }
  CGridListCtrlEx& header() { return pane_->GetHeaderListForTesting(); }
  CGridListCtrlEx& fills() { return pane_->GetFillListForTesting(); }
  CGridListCtrlEx& rows() { return pane_->GetArrangementListForTesting(); }

  // The order ORD1 with two fills of 10 and 5.
  void LoadOrder() {
    // Loading asks for two things in a fixed order: handle 0 is the order's detail, handle 1 its
    // fills. Clearing sent_ afterwards lets a test count its own requests from 0. An ASSERT that
    // fails in a helper leaves only the helper, so the test itself runs on.
    pane_->LoadOrder(CString(u"ORD1"));
    ASSERT_EQ(sent_.count(), 2);
    Answer(sent_.at(0), split_test::DetailReply(1));
    Answer(sent_.at(1), split_test::FillReply({{"T-1", 10, 12}, {"T-2", 5, 12.5}}));
    sent_.clear();
  }

  // A person's click in the middle of the cell.
  void ClickCell(CGridListCtrlEx& list, int row, int column) {
    // The click is posted at the cell's centre in the list's own coordinates, and pumping lets the
    // list and the pane handle it before the caller looks at the result.
    CRect cell;
    ASSERT_TRUE(list.GetCellRect(row, column, LVIR_BOUNDS, cell));
    win32::ClickForTesting(list.GetSafeHwnd(), cell.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }

  // Clicks a fill and answers its arrangements with `splits`.
  void SelectFill(int fill, const std::vector<split_test::Split>& splits) {
    // The click must have sent a request, since last() on an empty list is undefined. An empty
    // `splits` is a valid answer and leaves just the blank row.
    ClickCell(fills(), fill, 1);
    ASSERT_GE(sent_.count(), 1);
    Answer(sent_.last(), split_test::ArrangementReply(splits));
    sent_.clear();
    win32::PumpUntilIdleForTesting();
  }

  // Types into the blank row's SPLIT QTY cell.
  void TypeQty(const char16_t* text) {
    // The blank row is the last one, so its index follows from the count. The editor has to be
    // open before typing, or the text would go to no cell.
    ClickCell(rows(), rows().GetItemCount() - 1, 5);
    ASSERT_TRUE(rows().IsCellEditorOpen());
    win32::TypeTextForTesting(text);
    win32::PumpUntilIdleForTesting();
    // Leaving the cell keeps what was typed.
    win32::ClickForTesting(header().GetSafeHwnd(), CPoint(5, 5));
    win32::PumpUntilIdleForTesting();
  }

  // Takes the blank row's account and quantity and presses its "+".
  void AddRow(const char16_t* account, int qty) {
    // Account and quantity are handed straight to the pane's handlers, without the cell editors.
    // `last` is read before the click because a successful "+" appends a new blank row and moves
    // the end. When the quantity is refused, the row count stays as it was.
    const int last = rows().GetItemCount() - 1;
    pane_->OnSetArrangementAccount(last, CString(account));
    pane_->OnSetArrangementSplitQty(last, qty);
    ClickCell(rows(), last, 1);
  }

  // Reads the column from top to bottom, blank row included, which is why expectations on the
  // arrangement list end in an empty text.
  std::vector<CString> Column(CGridListCtrlEx& list, int column) {
    std::vector<CString> texts;
    for (int row = 0; row < list.GetItemCount(); ++row) texts.push_back(list.GetItemText(row, column));
    return texts;
  }

  CWnd* Submit() { return pane_->GetDlgItem(kSubmitButton); }

  void Write(const std::string& name) { split_test::WritePicture(pane_->GetSafeHwnd(), name); }

  // Members are destroyed in reverse order, so the pane goes before sent_, whose address the
  // sender holds, and before the symbol. The symbol has one price decimal, which is why a fill
  // price of 12 is expected as "12.0".
  split_test::ScopedSymbol symbol_{"ZZSPLIT", "HKFE", 1};
  split_test::CaughtHandles sent_;
  std::unique_ptr<CSplitOrderPane> pane_;
};

TEST_F(SplitOrderPaneTest, TheListsStayEmptyUntilTheRepliesAndAFillsRowsComeWithABlankRow) {
  // Loads by hand instead of through LoadOrder(), which would answer both requests before the
  // empty lists could be checked.
  pane_->LoadOrder(CString(u"ORD1"));
  EXPECT_EQ(header().GetItemCount(), 0);
  EXPECT_EQ(fills().GetItemCount(), 0);
  EXPECT_EQ(rows().GetItemCount(), 0);
  Answer(sent_.at(0), split_test::DetailReply(1));
  Answer(sent_.at(1), split_test::FillReply({{"T-1", 10, 12}, {"T-2", 5, 12.5}}));
  sent_.clear();
  EXPECT_EQ(header().GetItemCount(), 1);
  EXPECT_EQ(header().GetItemText(0, 1), CString(u"ORD1"));
  EXPECT_EQ(header().GetItemText(0, 9), CString(u"12345.5"));
  EXPECT_THAT(Column(fills(), 1), ::testing::ElementsAre(u"T-1", u"T-2"));
  EXPECT_THAT(Column(fills(), 2), ::testing::ElementsAre(u"12.0", u"12.5"));
  EXPECT_EQ(rows().GetItemCount(), 0) << "until a fill is selected";

  SelectFill(0, {{1, Arrangement::kWaiting, "AB05", 2}, {2, Arrangement::kApprove, "AB06", 1}});
  EXPECT_THAT(Column(rows(), 2), ::testing::ElementsAre(u"1.", u"2.", u""));
  EXPECT_THAT(Column(rows(), 3), ::testing::ElementsAre(u"Waiting", u"Approve", u""));

  // Another fill clears the rows at once and asks for its own.
  ClickCell(fills(), 1, 1);
  // The rows of the first fill must be gone before the second fill's reply arrives, otherwise they
  // would be shown under the wrong fill. The count of 1 holds because SelectFill() cleared the
  // earlier request.
  EXPECT_EQ(rows().GetItemCount(), 0);
  ASSERT_EQ(sent_.count(), 1);
  const auto& asked = sent_.As<CAPI_client_orderfill_split_list>(0)->GetData();
  EXPECT_STREQ(asked.TradeNo, "T-2");
  EXPECT_STREQ(asked.OrderNo, "ORD1");
  Answer(sent_.last(), split_test::ArrangementReply({}));
  // A fill without arrangements still gets the blank row, so a first split can be entered.
  EXPECT_EQ(rows().GetItemCount(), 1);
}

TEST_F(SplitOrderPaneTest, PlusAddsTheBlankRowMinusRemovesANewRowAndServerRowsHaveNoButton) {
  LoadOrder();
  SelectFill(0, {{1, Arrangement::kWaiting, "AB05", 2}});
  // The server's 2 plus 3 and 4 make 9, within the fill's 10, so both rows are taken without a
  // box.
  AddRow(u"AB01", 3);
  AddRow(u"AB02", 4);
  EXPECT_THAT(Column(rows(), 3), ::testing::ElementsAre(u"Waiting", u"New", u"New", u""));
  ClickCell(rows(), 0, 1);
  EXPECT_EQ(rows().GetItemCount(), 4) << "a Waiting row shows no button";
  // Row 1 is New, so the same column now acts as "-": AB01 goes, AB02 moves up, and the quantities
  // in use fall from 9 to 6.
  ClickCell(rows(), 1, 1);
  EXPECT_THAT(Column(rows(), 4), ::testing::ElementsAre(u"AB05", u"AB02", u""));

  // 2 + 4 + 5 is more than the fill's 10.
  std::vector<CString> seen;
  // The responder answers the modal box, which would otherwise wait for a person. It copies the
  // texts while the box still exists; `seen` is declared first so that it outlives the lambda
  // holding a reference to it.
  ScopedModalResponder responder([&seen](const ModalRequest& request) {
    seen = split_test::WindowTexts(request.window);
    return ModalReply::End(IDOK);
  });
  AddRow(u"AB03", 5);
  EXPECT_TRUE(split_test::HasText(seen, u"SPLIT QTY EXCEEDED"));
  // The refused row is not added: Waiting, New and the blank row remain.
  EXPECT_EQ(rows().GetItemCount(), 3);
}

TEST_F(SplitOrderPaneTest, OnlyTheLastRowTakesAQuantityAndOnlyAWholeNumberWithinTheFillCounts) {
  LoadOrder();
  SelectFill(0, {});
  // Refused texts store 0: 12 is above the fill, "abc" is no number, -5 is negative and
  // 99999999999 does not fit a 32-bit int. The accepted 7 comes last because the "+" below uses
  // it.
  const std::pair<const char16_t*, const char16_t*> typed[] = {
      {u"12", u"0"}, {u"abc", u"0"}, {u"-5", u"0"}, {u"99999999999", u"0"}, {u"7", u"7"}};
  // Fill 0 holds 10: 12 is beyond it.
  for (const auto& [text, stored] : typed) {
    TypeQty(text);
    EXPECT_EQ(rows().GetItemText(0, 5), CString(stored)) << std::u16string_view(text).size();
  }
  // With 7 stored, "+" turns the row into a New one and adds a blank row, although no account was
  // given: the quantity alone decides here.
  ClickCell(rows(), 0, 1);
  EXPECT_EQ(rows().GetItemCount(), 2);
  ClickCell(rows(), 0, 5);
  EXPECT_FALSE(rows().IsCellEditorOpen()) << "a New row is not edited";
  // Leaving the editor empty differs from typing something wrong: the cell stays blank, whereas a
  // refused text makes it read "0".
  TypeQty(u"");
  EXPECT_EQ(rows().GetItemText(1, 5), CString(u"")) << "nothing typed, nothing taken";
  ClickCell(rows(), 1, 1);
  EXPECT_EQ(rows().GetItemCount(), 2) << "\"+\" adds nothing for 0";

  // A target account longer than its field is refused in its cell.
  pane_->OnSetArrangementAccount(1, CString(u"A1234567890123456789012345678901"));
  // The message appears in the cell only. The model's account stays empty, so the text of the
  // error can't be sent as an account.
  EXPECT_EQ(rows().GetItemText(1, 4), CString(u"Account ID too long"));
  EXPECT_TRUE(model().GetArrangement(1)->m_strAccountID.IsEmpty());
}

TEST_F(SplitOrderPaneTest, SubmitAsksStaysDisabledUntilTheAnswerAndTheBoxSaysWhatTheServerSaid) {
  LoadOrder();
  SelectFill(0, {});
  AddRow(u"AB01", 3);
  std::vector<std::vector<CString>> boxes;
  ScopedModalResponder responder([&boxes](const ModalRequest& request) {
    // Boxes are collected in the order they open. Each submit adds two, the confirmation and then
    // the result, so the second submit's result is boxes[3].
    boxes.push_back(split_test::WindowTexts(request.window));
    return ModalReply::End(IDOK);
  });
  ClickCell(rows(), 0, 4);
  win32::ClickForTesting(Submit()->GetSafeHwnd(), CPoint(5, 5));
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(sent_.count(), 1);
  EXPECT_FALSE(Submit()->IsWindowEnabled());
  // A disabled button gets no mouse clicks, so the command is sent to the pane directly. This
  // checks that the handler itself refuses while an answer is outstanding, not just that the
  // button is grey.
  pane_->SendMessage(WM_COMMAND, MAKEWPARAM(kSubmitButton, BN_CLICKED),
                     reinterpret_cast<LPARAM>(Submit()->GetSafeHwnd()));
  EXPECT_EQ(sent_.count(), 1) << "a second click sends nothing";
  Answer(sent_.last(), new tagCLIENT_ORDERFILL_REQUESTSPLIT_RSP);
  EXPECT_TRUE(Submit()->IsWindowEnabled());
  // Success turns the New row into Waiting. No list request is needed for that: sent_ is not
  // cleared, and the next submit brings its count to exactly 2.
  EXPECT_THAT(Column(rows(), 3), ::testing::ElementsAre(u"Waiting", u""));
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_TRUE(split_test::HasText(boxes[0], u"SPLIT ORDER CONFIRMATION"));
  EXPECT_TRUE(split_test::HasText(boxes[1], u"SPLIT ORDER SUCCESS"));

  AddRow(u"AB02", 2);
  win32::ClickForTesting(Submit()->GetSafeHwnd(), CPoint(5, 5));
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(sent_.count(), 2);
  split_test::AnswerError(sent_.last(), 9001);
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_TRUE(split_test::HasText(boxes[3], u"SPLIT ORDER FAILURE"));
  // A refusal must enable the button again too, or the user could not retry.
  EXPECT_TRUE(Submit()->IsWindowEnabled());
}

TEST_F(SplitOrderPaneTest, ResizingWidensTheListsAndCaptionsAndCentresSubmit) {
  CRect before;
  rows().GetWindowRect(&before);
  // Only the size changes; position and Z order are kept by the flags.
  pane_->SetWindowPos(nullptr, 0, 0, 1200, 500, SWP_NOMOVE | SWP_NOZORDER);
  win32::PumpUntilIdleForTesting();
  CRect client;
  pane_->GetClientRect(&client);
  for (int id : {kHeaderList, kFillList, kArrangementList, kFillCaption, kArrangementCaption}) {
    CRect rect;
    pane_->GetDlgItem(id)->GetWindowRect(&rect);
    EXPECT_EQ(rect.Width(), client.Width()) << id;
  }
  CRect after;
  rows().GetWindowRect(&after);
  // The extra height is not given to the arrangement list; resizing stretches it in width alone.
  EXPECT_EQ(after.Height(), before.Height());
  CRect button;
  Submit()->GetWindowRect(&button);
  // GetWindowRect answers in screen coordinates, so the rectangle is brought into the pane's
  // client area before comparing. For a client width of 1190 and a button 90 wide, left is (1190 -
  // 90) / 2 = 550.
  pane_->ScreenToClient(&button);
  EXPECT_EQ(button.left, (client.Width() - button.Width()) / 2);
}

TEST_F(SplitOrderPaneTest, SubmitIsDrawnFromItsPictureAndTakesItsSizeAndTheWindowHasItsIcon) {
  // The downcast gives null when the control is not really a CAlphaButton, for instance when the
  // dialog made a plain button. Comparing under BS_TYPEMASK looks at the button type without the
  // other style bits.
  auto* submit = DYNAMIC_DOWNCAST(CAlphaButton, Submit());
  ASSERT_NE(submit, nullptr);
  EXPECT_EQ(submit->GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_OWNERDRAW));
  BITMAP normal{};
  ASSERT_NE(submit->GetNormalBitmap().GetBitmap(&normal), 0);
  ASSERT_NE(submit->GetPressedBitmap().GetSafeHandle(), nullptr);
  CRect button;
  submit->GetWindowRect(&button);
  // The button's size has to equal the normal bitmap's, so a new picture changes the button
  // without a change here.
  EXPECT_EQ(button.Size(), CSize(normal.bmWidth, normal.bmHeight));
  // The face's middle, left of the caption, is the picture's blue over the button face.
  const auto image = win32::RenderWindowToImageForTesting(submit->GetSafeHwnd());
  const COLORREF face = image.PixelAt(4, button.Height() / 2);
  EXPECT_GT(GetBValue(face), GetRValue(face) + 40) << std::hex << face;
  EXPECT_NE(pane_->SendMessage(WM_GETICON, ICON_BIG, 0), 0) << "the window's big icon";
}

TEST_F(SplitOrderPaneTest, AHeadingListOfTwoPartsRenamesTwoColumnsAndBlanksTheThird) {
  // Two parts for three columns: the missing third part clears column 3 rather than leaving its
  // old heading beside new ones. Column 4 lies beyond the list's reach and keeps its text.
  ApplySplitListHeadings(fills(), CString(u"A|B"));
  EXPECT_EQ(fills().GetColumnHeading(1), CString(u"A"));
  EXPECT_EQ(fills().GetColumnHeading(2), CString(u"B"));
  EXPECT_EQ(fills().GetColumnHeading(3), CString(u""));
  EXPECT_EQ(fills().GetColumnHeading(4), CString(u"BUY/SELL"));
  ApplySplitListHeadings(fills(), CString());
  EXPECT_EQ(fills().GetColumnHeading(1), CString(u"A")) << "an empty text changes nothing";
}

TEST_F(SplitOrderPaneTest, PicturesOfTheDialogWithRowsInThreeStates) {
  for (int language : {0, 2}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    // The window was created before the switch, so it has to be told to load its texts again.
    pane_->SetLang();
    // The second pass reuses the same pane, still filled from the first. LoadOrder() needs exactly
    // two handles in sent_, which holds since SelectFill() cleared it and AddRow() sends nothing.
    LoadOrder();
    SelectFill(0, {{1, Arrangement::kWaiting, "AB05", 2}});
    AddRow(u"AB01", 3);
    pane_->FitAllColumns();
    win32::PumpUntilIdleForTesting();
    Write(language == 0 ? "dialog_en" : "dialog_zh_CN");
    const auto image = win32::RenderWindowToImageForTesting(pane_->GetSafeHwnd());
    CRect client;
    pane_->GetClientRect(&client);
    for (int id : {kHeaderList, kFillList, kArrangementList, kSubmitButton}) {
      CRect rect;
      pane_->GetDlgItem(id)->GetWindowRect(&rect);
      pane_->ScreenToClient(&rect);
      CRect window;
      pane_->GetWindowRect(&window);
      CPoint origin(0, 0);
      pane_->ClientToScreen(&origin);
      // The image covers the whole window with its frame, while rect is relative to the client
      // area. With the window at (100, 100) and the client origin at (108, 130), rect moves by (8,
      // 30).
      rect.OffsetRect(origin.x - window.left, origin.y - window.top);
      EXPECT_GT(testsupport::InkInForTesting(image, rect), 40) << id;
    }
  }
}

TEST(ChildOrderModuleTest, OneObjectFromEveryThreadAndOneWindowForEveryOrder) {
  // Sized up front, so each thread writes its own element without a lock and nothing reallocates.
  // All threads are joined before the elements are read.
  std::vector<CChildOrderModule*> seen(4);
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i)
    threads.emplace_back([&seen, i] { seen[static_cast<size_t>(i)] = CChildOrderModule::GetInstance(); });
  for (auto& thread : threads) thread.join();
  for (CChildOrderModule* module : seen) EXPECT_EQ(module, CChildOrderModule::GetInstance());

  CChildOrderModule* module = CChildOrderModule::GetInstance();
  // Both notifications can arrive before any split was opened; they have to cope with a missing
  // window and must not create one.
  module->OnLanguageChange();
  module->OnCurrstomSettingChange();
  EXPECT_EQ(module->GetPaneForTesting()->GetSafeHwnd(), nullptr) << "nothing made before the first split";

  split_test::CaughtHandles sent;
  CSplitOrderMode& model = module->GetPaneForTesting()->GetModel();
  model.SetSenderForTesting(sent.Sender());
  // The module lives as long as the process: a later test's split goes out as in the
  // terminal, not into this test's gone list.
  const std::unique_ptr<CSplitOrderMode, void (*)(CSplitOrderMode*)> restore(&model, [](CSplitOrderMode* mode) {
    mode->SetSenderForTesting([](const boost::shared_ptr<CAPITrait>& handle) { handle->Request(); });
  });
  module->SplitOrder(CString(u"ORD1"));
  const HWND window = module->GetPaneForTesting()->GetSafeHwnd();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(::IsWindowVisible(window));
  Answer(sent.at(0), split_test::DetailReply(1, "ORD1", ""));
  module->GetPaneForTesting()->SendMessage(WM_COMMAND, IDCANCEL, 0);
  EXPECT_FALSE(::IsWindowVisible(window)) << "closing only hides it";

  module->SplitOrder(CString(u"ORD2"));
  EXPECT_EQ(module->GetPaneForTesting()->GetSafeHwnd(), window);
  EXPECT_TRUE(::IsWindowVisible(window));
  EXPECT_EQ(module->GetPaneForTesting()->GetHeaderListForTesting().GetItemCount(), 0) << "the first order is gone";
  // Two requests for each order: indexes 0 and 1 belong to ORD1, 2 and 3 to ORD2. The header list
  // is empty above because handle 2 has no answer yet.
  ASSERT_EQ(sent.count(), 4);
  EXPECT_STREQ(sent.As<CAPI_simple_order_detail_list>(2)->m_data.OrderNo, "ORD2");

  std::vector<void*> visitors;
  module->CloseForExit(visitors);
  // Closing for exit reports the model's address to the caller and, unlike the cancel command,
  // really destroys the window.
  EXPECT_EQ(visitors, std::vector<void*>{&module->GetPaneForTesting()->GetModel()});
  EXPECT_FALSE(::IsWindow(window));
}

}  // namespace
