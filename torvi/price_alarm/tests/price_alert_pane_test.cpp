// The price alert pane in a test frame: its lists before and after the list, the filter
// boxes, the cell texts and headings, the layout, the editors of the new-alert row, the
// menus, and closing with running alerts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alert_core_for_testing.h"
#include "alert_pane_fixture.h"
#include "price_alarm/price_alert_traits.h"
#include "shared_controls/sel_symbol.h"
#include "ui/panes/pane_messages.h"
#include "win32/listview.h"
#include "win32/menu.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"
#include "win32/window_position.h"

namespace price_alarm_testing {
namespace {

using win32::ModalKind;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

// The message of one of the terminal's boxes (its text control, 9012).
CString ItemTextOf(HWND box) {
  // Holds 255 characters and the terminator; a longer message is cut. Being zeroed, it gives an
  // empty text if the box has no such control.
  WCHAR text[256] = {};
  ::GetDlgItemTextW(box, 9012, text, 256);
  return CString(text);
}

// Two running alerts and a stopped one; a done, a cancelled and a deleted one.
std::vector<ListItem> SeedItems() {
  // Each item is ID, symbol, status, update time, high, low, side, action and price, with trailing
  // values left out. By update time the finished ones run HSIH4, HSIJ4, HSIG4, unlike their order
  // here, which lets the tests see the sort. In the up list the alerts take rows 0 to 2 and the
  // new-alert row is row 3, numbered 7 after all six.
  return {{11, "HSIF4", 1, "2026-12-18 09:00:00.000", 17300, 0},
          {12, "HHIF4", 0, "2026-12-18 09:01:00.000", 0, 5900},
          {13, "MHIF4", 1, "2026-12-18 09:02:00.000", 17400, 17000, 0, 1},
          {21, "HSIG4", 2, "2026-12-18 10:03:00.000", 17300, 0, 0, 0, 17301},
          {22, "HSIH4", 3, "2026-12-18 10:01:00.000", 17300, 0},
          {23, "HSIJ4", 4, "2026-12-18 10:02:00.000", 17300, 0}};
}

// An empty list from the server and no list yet are different states: the new-alert row appears
// only with the reply, even when that reply holds no alert.
TEST_F(AlertPaneTest, TheListsAreEmptyUntilTheListAndThenHoldTheNewAlertRowNumberedAfterTheAlerts) {
  EXPECT_EQ(Sent("list"), 1u) << "the pane asks for the list when it starts";
  EXPECT_EQ(pane_->GetUpList().GetItemCount(), 0) << "no row to enter an alert in yet";
  EXPECT_EQ(pane_->GetDownList().GetItemCount(), 0);
  Load({});
  ASSERT_EQ(pane_->GetUpList().GetItemCount(), 1);
  EXPECT_EQ(UpCell(0, 2), "1") << "the lone new-alert row";
  EXPECT_EQ(UpCell(0, 3), "");
  EXPECT_EQ(pane_->GetDownList().GetItemCount(), 0);
}

TEST_F(AlertPaneTest, CellsShowTheAlertsAsTheirListsDo) {
  // The first Load of a test needs no request of its own, as the pane has already asked for the
  // list on starting. Tests that load a second time call ReqDataForList before it.
  Load(SeedItems());
  ASSERT_EQ(pane_->GetUpList().GetItemCount(), 4);
  const std::vector<std::string> first = {UpCell(0, 2), UpCell(0, 3), UpCell(0, 4), UpCell(0, 5),
                                          UpCell(0, 6), UpCell(0, 7), UpCell(0, 8), UpCell(0, 9)};
  // A price of 0 is shown as an empty cell, here the low value and the current price. Action 0
  // reads as pop-up with sound, action 1 as pop-up alone.
  EXPECT_EQ(first, (std::vector<std::string>{"1", "HSIF4", "17300", "", "Last", "", "Pop-up,Sound", "Running"}));
  EXPECT_EQ(UpCell(2, 8), "Pop-up");
  EXPECT_EQ(UpCell(1, 9), "Stopped");
  EXPECT_EQ(UpCell(3, 2), "7") << "the new-alert row numbered after every alert";
  // Done and cancelled by default, by update time.
  EXPECT_EQ(DownSymbols(), "HSIH4 HSIG4");
  EXPECT_EQ(DownCell(1, 7), "17301") << "the price it fired at";
  EXPECT_EQ(DownCell(1, 8), "2026-12-18 10:03:00") << "the update time to the second";
  EXPECT_EQ(DownCell(1, 9), "Done");
}

// The trade server may write the update time in its compact digit form: the finished list
// lays it out to the second as it does a text already laid out (CellsShowTheAlertsAsTheirListsDo).
TEST_F(AlertPaneTest, TheActionTimeOfACompactUpdateTimeIsLaidOutToTheSecond) {
  // The digits are split by position: 20261220090601 becomes 2026-12-20 09:06:01. Morning and
  // later hours are both used, so a leading zero in the hour is covered.
  Load({{21, "HSIG4", 2, "20261220090601", 17300, 0, 0, 0, 17301},
        {22, "HSIH4", 3, "20261220101500", 17300, 0},
        {23, "HSIJ4", 2, "20261220110000", 17300, 0, 0, 0, 17301}});
  ASSERT_EQ(DownSymbols(), "HSIG4 HSIH4 HSIJ4");
  EXPECT_EQ(DownCell(0, 8), "2026-12-20 09:06:01");
  EXPECT_EQ(DownCell(1, 8), "2026-12-20 10:15:00");
  EXPECT_EQ(DownCell(2, 8), "2026-12-20 11:00:00");
  for (const int language : {0, 2}) {
    UseLanguage(language);
    // UseLanguage alone does not tell the pane; this message makes it take up the new texts.
    pane_->SendMessage(WM_PANE_SETLANG, language, 0);
    EXPECT_EQ(DownCell(0, 8), "2026-12-20 09:06:01") << "the same in every language";
    // Paints the pane and its children at once, so the picture written next shows the present
    // language.
    pane_->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    WritePicture(pane_->GetSafeHwnd(), language == 0 ? "compact_times_en" : "compact_times_zh_CN");
  }
  UseLanguage(0);
}

// A cell text is cut to the buffer the list hands over, its end within it.
TEST_F(AlertPaneTest, CellTextsStayWithinTheListsBuffer) {
  // The test sends the list's own request for a cell text by hand, which lets it choose the buffer
  // size. The size includes the terminator: room 4 leaves "HSI" of HSIF4, room 1 leaves nothing
  // but the terminator, and room 11 leaves the ten characters of the date.
  Load(SeedItems());
  struct Case {
    UINT list;
    int column;
    int room;
    const char16_t* written;
  };
  for (const Case& c : {Case{25000, 3, 4, u"HSI"}, Case{25000, 3, 1, u""}, Case{25000, 3, 64, u"HSIF4"},
                        Case{25001, 8, 11, u"2026-12-18"}}) {
    // Eight extra characters follow the room announced to the pane, all filled with '#'. A write
    // past the end, or a missing terminator, then shows up without touching memory outside the
    // vector.
    std::vector<char16_t> buffer(static_cast<size_t>(c.room) + 8, u'#');
    NMLVDISPINFOW info{};
    info.hdr.hwndFrom = pane_->GetDlgItem(c.list)->GetSafeHwnd();
    info.hdr.idFrom = c.list;
    info.hdr.code = LVN_GETDISPINFOW;
    info.item.mask = LVIF_TEXT;
    info.item.iItem = 0;
    info.item.iSubItem = c.column;
    info.item.pszText = buffer.data();
    info.item.cchTextMax = c.room;
    pane_->SendMessage(WM_NOTIFY, c.list, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(std::u16string(buffer.data()), c.written) << c.room;
    EXPECT_EQ(buffer[static_cast<size_t>(c.room)], u'#') << "nothing past the buffer, room " << c.room;
  }
}

// The pane is not reset between cases, so each starts from the boxes as the last one left them.
// The pane begins with done and cancelled checked; the first case therefore clicks those two, the
// second only deleted.
TEST_F(AlertPaneTest, TheFilterBoxesChooseTheFinishedRows) {
  Load(SeedItems());
  struct Case {
    bool done, cancelled, deleted;
    const char* shown;
  };
  const UINT boxes[] = {25002, 25003, 25004};
  for (const Case& c : {Case{false, false, false, ""}, Case{false, false, true, "HSIJ4"},
                        Case{true, true, true, "HSIH4 HSIJ4 HSIG4"}, Case{true, false, false, "HSIG4"}}) {
    const bool wanted[] = {c.done, c.cancelled, c.deleted};
    for (int i = 0; i < 3; ++i) {
      CWnd* box = pane_->GetDlgItem(boxes[i]);
      ASSERT_NE(box, nullptr);
      // A click toggles the box, so one that already has the wanted state must be left alone.
      if ((box->SendMessage(BM_GETCHECK) == BST_CHECKED) == wanted[i]) continue;
      CRect rect;
      box->GetClientRect(&rect);
      // Six pixels from the left edge falls on the check box's glyph.
      win32::ClickForTesting(box->GetSafeHwnd(), CPoint(6, rect.Height() / 2));
      win32::PumpUntilIdleForTesting();
    }
    EXPECT_EQ(DownSymbols(), c.shown) << c.done << c.cancelled << c.deleted;
  }
}

TEST_F(AlertPaneTest, HeadingsComeFromTheLanguageTexts) {
  // Reads columns 2 to 9, the ones with text headings, and ends each with a bar so that an empty
  // or shifted heading would show in the comparison.
  auto headings = [](CGridTorviList& list) {
    std::string text;
    for (int column = 2; column <= 9; ++column) {
      WCHAR buffer[64] = {};
      LVCOLUMNW heading{};
      heading.mask = LVCF_TEXT;
      heading.pszText = buffer;
      heading.cchTextMax = 64;
      list.GetColumn(column, &heading);
      text += Utf8(CString(buffer)) + "|";
    }
    return text;
  };
  EXPECT_EQ(headings(pane_->GetUpList()), "No.|SYMBOL|High Value|Low Value|Side|Current|Alert Action|Status|");
  EXPECT_EQ(headings(pane_->GetDownList()), "No.|Symbol|High Value|Low Value|Side|Alert Price|Action Time|Status|");
  UseLanguage(2);
  pane_->SendMessage(WM_PANE_SETLANG, 2, 0);
  EXPECT_EQ(headings(pane_->GetUpList()), "序号|合约|上限价|下限价|方向|现价|提示方式|状态|");
  EXPECT_EQ(headings(pane_->GetDownList()), "序号|合约|上限价|下限价|方向|提示价|提示时间|状态|");
  CString done;
  pane_->GetDlgItem(25002)->GetWindowText(done);
  EXPECT_EQ(Utf8(done), "已完成") << "the boxes take their own texts";
}

// The expected places are worked out from the client area, not from the size asked for. With a
// client height of 390 the up list ends at 190, the boxes start at 200, the label 25007 at 203,
// and the down list runs from 235 to the bottom.
TEST_F(AlertPaneTest, OnSizeGivesEachListHalfThePaneWithTheFiltersBetween) {
  struct Case {
    int cx, cy;
  };
  for (const Case& c : {Case{740, 390}, Case{500, 260}}) {
    pane_->SetWindowPos(nullptr, 0, 0, c.cx, c.cy, SWP_NOZORDER | SWP_NOMOVE);
    win32::PumpUntilIdleForTesting();
    CRect client;
    pane_->GetClientRect(&client);
    auto place = [this](UINT id) {
      // Window rectangles come in screen coordinates and must be mapped to the pane before they
      // are compared.
      CRect rect;
      pane_->GetDlgItem(id)->GetWindowRect(&rect);
      pane_->ScreenToClient(&rect);
      return rect;
    };
    const int cx = client.Width();
    const int cy = client.Height();
    EXPECT_EQ(place(25000), CRect(0, 0, cx, cy / 2 - 5)) << c.cx;
    EXPECT_EQ(place(25007).top, cy / 2 - 5 + 13) << c.cx;
    for (UINT box : {25002u, 25003u, 25004u}) EXPECT_EQ(place(box).top, cy / 2 - 5 + 10) << c.cx << " " << box;
    EXPECT_EQ(place(25001), CRect(0, cy / 2 + 40, cx, cy)) << c.cx;
  }
}

// Each running alert brings up its own question. OK means keep the pane: it ends the round and
// gives 1. Any other answer goes on to the next running alert, and 0 comes back when none is left.
// Stopped alerts raise no question.
TEST_F(AlertPaneTest, ClosingAsksAtEachRunningAlertUntilOkKeepsThePane) {
  struct Case {
    const char* name;
    std::vector<int> statuses;
    std::vector<ModalReply> replies;
    int kept;
  };
  const std::vector<Case> cases = {
      {"AllStopped", {0, 0}, {}, 0},
      {"RunningAndOk", {0, 1, 1}, {ModalReply::End(IDOK)}, 1},
      {"DismissedEachTime", {1, 0, 1}, {ModalReply::End(IDCANCEL), ModalReply::End(IDCANCEL)}, 0},
      {"OkAtTheSecond", {1, 1}, {ModalReply::End(IDCANCEL), ModalReply::End(IDOK)}, 1},
  };
  for (const Case& c : cases) {
    // The pane is used again for every case, so the list is requested anew and the next Load
    // replaces the former alerts.
    sent_.clear();
    ASSERT_TRUE(pane_->ReqDataForList());
    std::vector<ListItem> items;
    // IDs run from 1, and each high value is one more than the last. Alerts that differ in nothing
    // but the ID would be taken as one and spoil the count.
    for (size_t i = 0; i < c.statuses.size(); ++i)
      items.push_back({static_cast<int>(i + 1), "HSIF4", c.statuses[i], "", 17300 + static_cast<double>(i)});
    Load(items);
    ScopedModalResponder responder(win32::testing::RespondInTurn(c.replies));
    EXPECT_EQ(pane_->IsHaveRunningItem(), c.kept) << c.name;
    // As many boxes as replies means that nothing is asked after an OK: with {0, 1, 1} the third
    // alert is never reached.
    EXPECT_EQ(responder.requests().size(), c.replies.size()) << c.name;
    for (const ModalRequest& request : responder.requests()) {
      EXPECT_EQ(request.kind, ModalKind::kWindow) << c.name;
    }
  }
}

// The pane is closed three times: docked, then floating with alerts running, then floating with
// all of them stopped. Both refusals need one box only, although two alerts run, because the first
// OK settles it.
TEST_F(AlertPaneTest, ThePaneAndItsFloatingFrameStayOpenWhileTheUserKeepsRunningAlerts) {
  Load(SeedItems());
  {
    ScopedModalResponder keep(win32::testing::RespondInTurn({ModalReply::End(IDOK)}));
    pane_->SendMessage(WM_CLOSE);
    EXPECT_EQ(keep.requests().size(), 1u);
  }
  EXPECT_TRUE(pane_->IsWindowVisible());
  pane_->EnableDocking(CBRS_ALIGN_ANY);
  frame_->EnableDocking(CBRS_ALIGN_ANY);
  ASSERT_TRUE(pane_->FloatPane(CRect(100, 100, 700, 460)));
  win32::PumpUntilIdleForTesting();
  CWnd* floating = pane_->GetParentMiniFrame();
  ASSERT_NE(floating, nullptr);
  EXPECT_TRUE(DYNAMIC_DOWNCAST(CAlertPricePopupPaneCaptionFrameWnd, floating) != nullptr);
  const LONG style = GetWindowLongW(floating->GetSafeHwnd(), GWL_STYLE);
  // All five style bits must be present together; masking keeps the other styles of the window out
  // of the comparison.
  EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX),
            static_cast<LONG>(WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
  {
    ScopedModalResponder keep(win32::testing::RespondInTurn({ModalReply::End(IDOK)}));
    floating->SendMessage(WM_CLOSE);
    win32::PumpUntilIdleForTesting();
    EXPECT_EQ(keep.requests().size(), 1u) << "the frame asks the same question";
  }
  EXPECT_TRUE(floating->IsWindowVisible());
  pane_->StopAllRunningItem();
  // The rows include the new-alert row at the end, so its status has to be 0 as well.
  for (const CToolAlertData& row : pane_->rows().up) EXPECT_EQ(row.Status, 0) << row.Symbol;
  {
    // No reply is prepared, as no question is expected once nothing runs.
    ScopedModalResponder none(win32::testing::RespondInTurn({}));
    floating->SendMessage(WM_CLOSE);
    win32::PumpUntilIdleForTesting();
  }
  EXPECT_FALSE(pane_->IsWindowVisible()) << "with every alert stopped it closes without a question";
}

// Existing alerts give no editor in any of the entry columns. In the last row side and action
// offer three choices each and status two, while the high value is typed.
TEST_F(AlertPaneTest, OnlyTheNewAlertRowOpensItsEditors) {
  Load(SeedItems());
  CGridTorviList& up = pane_->GetUpList();
  const int last = up.GetItemCount() - 1;
  {
    ScopedModalResponder none(win32::testing::RespondInTurn({}));
    for (int column : {3, 4, 5, 6, 8, 9}) EXPECT_EQ(up.EditCell(0, column), nullptr) << column;
  }
  struct Combo {
    int column;
    int items;
  };
  for (const Combo& c : {Combo{6, 3}, Combo{8, 3}, Combo{9, 2}}) {
    CWnd* editor = up.EditCell(last, c.column);
    ASSERT_NE(editor, nullptr) << c.column;
    EXPECT_EQ(editor->SendMessage(CB_GETCOUNT), c.items) << c.column;
    // Closes the open editor without taking its value, so the next column starts with none open.
    win32::KeyPressForTesting(VK_ESCAPE);
    win32::PumpUntilIdleForTesting();
  }
  CWnd* high = up.EditCell(last, 4);
  ASSERT_NE(high, nullptr);
  // While an editor is open the pane limits its refresh to the current prices; the flag has to
  // fall back to 0 once the editor closes, which is checked after the click.
  EXPECT_EQ(pane_->IsRefreshOnlyCurrent(), 1) << "only prices repaint under an open editor";
  EXPECT_EQ(::GetFocus(), high->GetSafeHwnd());
  win32::TypeTextForTesting(u"17,350");
  // A click elsewhere in the list takes the focus and accepts the text.
  CRect other;
  // The number column of the first row is a harmless target: the click moves the focus out of the
  // editor and opens no other.
  ASSERT_TRUE(up.GetCellRect(0, 2, LVIR_BOUNDS, other));
  win32::ClickForTesting(up.GetSafeHwnd(), other.CenterPoint());
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(pane_->IsRefreshOnlyCurrent(), 0);
  EXPECT_EQ(pane_->new_alert().High, 17350) << "stored without its comma";
  EXPECT_EQ(UpCell(last, 4), "17350");
}

// The up list's menu as shown: each item's text and whether it is greyed.
struct ShownMenu {
  // Tells a menu that never came up from one that did; the item texts alone would be empty either
  // way if the menu had no entries.
  bool shown = false;
  std::vector<std::string> items;
};

// Sends the list's right-click notice to the pane directly, with no mouse involved. The menu runs
// inside that message, so the responder has to be in place first; it reads the items while the
// menu is open and then ends it with the chosen command. An item of -1 means a click beside the
// rows, a choice of 0 that nothing is picked.
ShownMenu RightClick(CPriceAlertDockPane& pane, UINT list_id, int item, INT_PTR choice) {
  ShownMenu menu;
  ScopedModalResponder responder([&menu, choice](const ModalRequest& request) {
    // A box raised by the chosen command is dismissed, so a command that asks first does nothing
    // here.
    if (request.kind != ModalKind::kPopupMenu) return ModalReply::End(IDCANCEL);
    menu.shown = true;
    for (int i = 0; i < GetMenuItemCount(request.menu); ++i) {
      WCHAR text[64] = {};
      GetMenuStringW(request.menu, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
      const UINT state = GetMenuState(request.menu, static_cast<UINT>(i), MF_BYPOSITION);
      menu.items.push_back(Utf8(CString(text)) + ((state & MF_GRAYED) ? " (grey)" : ""));
    }
    return ModalReply::End(choice);
  });
  NMITEMACTIVATE notice{};
  CWnd* list = pane.GetDlgItem(list_id);
  notice.hdr.hwndFrom = list->GetSafeHwnd();
  notice.hdr.idFrom = list_id;
  notice.hdr.code = NM_RCLICK;
  notice.iItem = item;
  pane.SendMessage(WM_NOTIFY, list_id, reinterpret_cast<LPARAM>(&notice));
  win32::PumpUntilIdleForTesting();
  return menu;
}

TEST_F(AlertPaneTest, TheUpListMenuGreysStartAndStopWithoutARowAndStartsTheChosenAlert) {
  Load(SeedItems());
  // Without a row, starting or stopping one alert has no target and is grey; the commands for all
  // alerts stay available.
  const ShownMenu beside = RightClick(*pane_, 25000, -1, 0);
  EXPECT_TRUE(beside.shown);
  EXPECT_EQ(beside.items, (std::vector<std::string>{"Start (grey)", "Stopped (grey)", "Start All", "Stop All"}));
  EXPECT_FALSE(RightClick(*pane_, 25000, 3, 0).shown) << "the new-alert row has no menu";
  // Row 1 is HHIF4, the stopped alert, and 25019 is the command that starts the chosen row.
  const ShownMenu on_row = RightClick(*pane_, 25000, 1, 25019);
  EXPECT_EQ(on_row.items, (std::vector<std::string>{"Start", "Stopped", "Start All", "Stop All"}));
  EXPECT_EQ(UpCell(1, 9), "Running") << "the stopped alert started";
  // 25022 stops every alert whichever row was clicked, so rows 0 to 2 are checked and the
  // new-alert row is left out.
  RightClick(*pane_, 25000, 0, 25022);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(UpCell(row, 9), "Stopped") << row;
  EXPECT_EQ(Sent("amend"), 0u) << "start and stop stay on the client";
}

// One confirmation covers all rows, after which one delete request goes out for each. Of the three
// finished alerts HSIJ4 is already deleted and not among the rows shown by default, so two
// requests are expected.
TEST_F(AlertPaneTest, TheDownListMenuDeletesEveryFinishedAlertOnceConfirmed) {
  Load({{1, "HSIF4", 1, "", 17300}});
  EXPECT_FALSE(RightClick(*pane_, 25001, -1, 0).shown) << "no finished alert, no menu";
  sent_.clear();
  ASSERT_TRUE(pane_->ReqDataForList());
  Load(SeedItems());
  // The menu chooses Delete All, whose question is answered CONFIRM.
  std::vector<std::string> asked;
  // The same responder serves two modal steps: it picks 25023 from the menu, then counts the
  // question and confirms it. RightClick would not do here, as it dismisses each box that is not a
  // menu.
  ScopedModalResponder responder([&asked](const ModalRequest& request) {
    if (request.kind == ModalKind::kPopupMenu) return ModalReply::End(25023);
    asked.push_back("box");
    return ModalReply::End(IDOK);
  });
  NMITEMACTIVATE notice{};
  notice.hdr.hwndFrom = pane_->GetDownList().GetSafeHwnd();
  notice.hdr.idFrom = 25001;
  notice.hdr.code = NM_RCLICK;
  pane_->SendMessage(WM_NOTIFY, 25001, reinterpret_cast<LPARAM>(&notice));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_EQ(Sent("delete"), 2u) << "the done and the cancelled alert";
}

TEST_F(AlertPaneTest, TheRowButtonsCancelAndDeleteOnlyOnceConfirmed) {
  Load(SeedItems());
  // Column 1 holds the row's button. The lambda answers the question with the given reply and
  // checks that exactly one was asked. Its ASSERT leaves only the lambda, not the test around it.
  auto click = [](CGridTorviList& list, int row, INT_PTR answer) {
    ScopedModalResponder responder(win32::testing::RespondInTurn({ModalReply::End(answer)}));
    CRect cell;
    ASSERT_TRUE(list.GetCellRect(row, 1, LVIR_BOUNDS, cell));
    win32::ClickForTesting(list.GetSafeHwnd(), cell.CenterPoint());
    win32::PumpUntilIdleForTesting();
    EXPECT_EQ(responder.requests().size(), 1u);
  };
  click(pane_->GetUpList(), 0, IDCANCEL);
  click(pane_->GetDownList(), 0, IDCANCEL);
  // Declined questions must send nothing, neither for the running alert nor for the finished one.
  EXPECT_EQ(Sent("amend") + Sent("delete"), 0u);
  click(pane_->GetUpList(), 0, IDOK);
  ASSERT_EQ(Sent("amend"), 1u);
  // The alert changes lists only when the server's answer arrives, here with Result 1. The reply
  // goes to AnswerRequest and is not deleted in this test.
  auto* amended = new tagPRICE_ALERT_AMEND_RSP;
  amended->Result = 1;
  // The amend is the latest request sent, so it stands at the back of the log.
  AnswerRequest(sent_.back(), amended);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(pane_->GetUpList().GetItemCount(), 3) << "the cancelled alert left the up list";
  EXPECT_EQ(DownSymbols(), "HSIF4 HSIH4 HSIG4") << "and is shown finished";
  // Row 0 is now HSIF4, the alert cancelled a moment ago, so this also shows that a freshly moved
  // row can be deleted.
  click(pane_->GetDownList(), 0, IDOK);
  EXPECT_EQ(Sent("delete"), 1u);
}

// The symbol cell opens the selector; a symbol the database does not give is refused with
// its message and leaves the entry as it was. (A known symbol is taken in the terminal's
// test against the broker, where the account's markets are known.)
TEST_F(AlertPaneTest, TheSymbolCellOpensTheSelectorAndAnUnknownSymbolIsRefused) {
  Load({});
  CGridTorviList& up = pane_->GetUpList();
  CRect cell;
  // With no alerts loaded the new-alert row is row 0, and column 3 is its symbol cell.
  ASSERT_TRUE(up.GetCellRect(0, 3, LVIR_BOUNDS, cell));
  int selectors = 0;
  std::vector<std::string> boxes;
  ScopedModalResponder responder([&](const ModalRequest& request) {
    // The selector is known by its tree control. A window without one is taken for a message box:
    // its text is kept and it is closed with OK.
    if (::GetDlgItem(request.window, CSelSymbol::IDC_TREE) == nullptr) {
      boxes.push_back(Utf8(ItemTextOf(request.window)));
      return ModalReply::End(IDOK);
    }
    // The person types the symbol into the selector and presses OK.
    ++selectors;
    auto click = [&request](int id) {
      HWND control = ::GetDlgItem(request.window, id);
      RECT rect{};
      ::GetClientRect(control, &rect);
      win32::ClickForTesting(control, POINT{rect.right / 2, rect.bottom / 2});
    };
    click(CSelSymbol::IDC_SYMBOL_EDIT);
    win32::TypeTextForTesting(u"NOSUCH9");
    click(CSelSymbol::IDC_OK);
    // Unlike End, this leaves the selector running, so the click on its own OK button closes it
    // and the symbol typed goes through the usual lookup.
    return ModalReply::Drive();
  });
  win32::ClickForTesting(up.GetSafeHwnd(), cell.CenterPoint());
  win32::PumpUntilIdleForTesting();
  // One selector and one message: the refusal does not bring the selector up a second time.
  EXPECT_EQ(selectors, 1);
  EXPECT_EQ(boxes, (std::vector<std::string>{"This symbol was not found."}));
  EXPECT_EQ(pane_->new_alert().Symbol, "");
  EXPECT_EQ(pane_->new_alert().Detail, nullptr);
}

}  // namespace
}  // namespace price_alarm_testing

namespace price_alarm_testing {

// Each filter box holds its glyph, the gap after it and its whole text, in English and in
// simplified Chinese, and no box runs into the next.
TEST_F(AlertPaneTest, TheFilterBoxesHoldTheirWholeTextsSideBySide) {
  constexpr int kGlyphAndGap = 13 + 4;  // the check box's glyph and the space before its text
  // The texts differ in width between the languages while the boxes must hold either, so both are
  // measured.
  for (int language : {0, 2}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    pane_->SendMessage(WM_PANE_SETLANG, language, 0);
    // Starts empty for each language, which is how the first box is recognised as having no
    // neighbour to its left.
    CRect previous;
    for (UINT id : {25002u, 25003u, 25004u}) {
      CWnd* box = pane_->GetDlgItem(id);
      ASSERT_NE(box, nullptr);
      CString text;
      box->GetWindowText(text);
      CRect client;
      box->GetClientRect(&client);
      HWND window = box->GetSafeHwnd();
      HDC dc = ::GetDC(window);
      // The text must be measured in the font the box draws with; a fresh device context carries
      // another font and would give a different width.
      HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0)));
      SIZE extent{};
      ::GetTextExtentPoint32W(dc, text.GetString(), text.GetLength(), &extent);
      ::SelectObject(dc, old);
      ::ReleaseDC(window, dc);
      // The glyph and gap take 17 pixels, so a text 50 pixels wide needs a client width of at
      // least 67.
      EXPECT_LE(kGlyphAndGap + extent.cx, client.Width()) << Utf8(text);
      CRect place;
      // Screen coordinates serve here, as the boxes are compared only with each other. Boxes that
      // touch are accepted, since a right edge may equal the next left edge.
      box->GetWindowRect(&place);
      if (!previous.IsRectEmpty()) EXPECT_LE(previous.right, place.left) << Utf8(text);
      previous = place;
    }
  }
}

}  // namespace price_alarm_testing
