// The AE's cash voucher export pane in a test frame, driven as the AE drives it: the market
// and direction boxes narrowing the mark list, Export per ticked market, ticking from the
// context menu, Refresh keeping what was unticked, Reset Export Count per market, and
// pictures in English and simplified Chinese.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "account/cash_voucher/ae_cash_voucher_export_pane.h"
#include "account/cash_voucher/cash_voucher_mode.h"
#include "cash_voucher_fixture.h"
#include "testsupport/ink_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "win32/listview.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using win32::ModalKind;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;
using Closure = CCashVoucherMode::Closure;
using Strings = std::vector<std::string>;
using Pane = CAeCashVoucherExportPane;

CCashVoucherItem::MarkListItem Mark(const char* no, const char* type, int voucher_type, int export_count, int mark) {
  CCashVoucherItem::MarkListItem item = MarkListItem(no, type, export_count, mark);
  item.VoucherType = voucher_type;
  return item;
}

// Two futures vouchers, a deposit and a withdrawal; a stock options deposit; a global
// futures withdrawal; a transfer and one of an unknown market, which are never shown.
std::vector<CCashVoucherItem::MarkListItem> SixMarks(int mark) {
  return {Mark("M1", "FIO", 1, 0, mark),  Mark("M2", "FIO", 2, 12, mark), Mark("M3", "EO", 1, 1, mark),
          Mark("M4", "GFIO", 2, 2, mark), Mark("M5", "FIO", 3, 0, mark),  Mark("M6", "XX", 1, 0, mark)};
}

class CashVoucherExportPaneTest : public CashVoucherPaneTest {
 protected:
  void SetUp() override {
    StartHost("cash_voucher_export", 1250, 330);
    pane_ = new Pane;
    ASSERT_TRUE(pane_->Create(u"CASH VOUCHER EXPORT", frame_, WS_CHILD | WS_VISIBLE, 11802));
    pane_->SetWindowPos(nullptr, 0, 0, 1230, 300, SWP_NOZORDER);
    win32::PumpUntilIdleForTesting();
  }

  void TearDown() override {
    std::vector<void*> visitors;
    pane_->GetVistors(visitors);
    delegate_->FlushRoad();
    SettleCashVoucherGrid();
    frame_->DestroyWindow();
    frame_ = nullptr;
    delete pane_;
    StopHost();
  }

  CMultipurposeGridListCtrl& list() { return pane_->GetListForTesting(); }
  HWND Item(UINT id) { return ::GetDlgItem(pane_->GetSafeHwnd(), static_cast<int>(id)); }
  void Press(UINT id) {
    RECT rect{};
    ::GetClientRect(Item(id), &rect);
    win32::ClickForTesting(Item(id), POINT{rect.right / 2, rect.bottom / 2});
    win32::PumpUntilIdleForTesting();
    SettleCashVoucherGrid();
  }
  bool Ticked(UINT id) { return ::SendMessageW(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

  void AnswerMarks(const std::vector<CCashVoucherItem::MarkListItem>& items) {
    auto* reply = new tagCLIENT_CASHVOUCHER_MARKLIST_RSP;
    reply->TotalItem = static_cast<int>(items.size());
    reply->Items = new CCashVoucherItem::MarkListItem[items.size()];
    for (std::size_t i = 0; i < items.size(); ++i) reply->Items[i] = items[i];
    Closure closure;
    pane_->GetVoucherModeForTesting().OnMarkListReply(Replied<CAPI_client_cashvoucher_marklist>(reply), &closure);
    if (closure) closure();
    SettleCashVoucherGrid();
  }

  // The shown rows as "number mark", sorted.
  Strings Rows() {
    Strings rows;
    for (int row = 0; row < list().GetItemCount(); ++row) {
      rows.push_back(Utf8Of(list().GetItemText(row, 2)) + " " + Utf8Of(list().GetItemText(row, 1)));
    }
    std::sort(rows.begin(), rows.end());
    return rows;
  }
  int RowOf(const char* voucher_no) {
    for (int row = 0; row < list().GetItemCount(); ++row) {
      if (Utf8Of(list().GetItemText(row, 2)) == voucher_no) return row;
    }
    return -1;
  }
  void Select(const std::vector<const char*>& numbers) {
    list().SetItemState(-1, 0, LVIS_SELECTED);
    for (const char* number : numbers) list().SetItemState(RowOf(number), LVIS_SELECTED, LVIS_SELECTED);
  }
  // Right-clicks at `point` of the list and answers a menu with `command`; whether one showed.
  bool Menu(POINT point, UINT command) {
    bool shown = false;
    ScopedModalResponder responder([&](const ModalRequest& request) {
      if (request.kind == ModalKind::kPopupMenu) shown = true;
      return ModalReply::End(static_cast<INT_PTR>(command));
    });
    win32::ClickForTesting(list().GetSafeHwnd(), point, win32::MouseButtonForTesting::kRight);
    win32::PumpUntilIdleForTesting();
    return shown;
  }
  bool MenuOnRow(const char* voucher_no, UINT command) {
    CRect cell;
    EXPECT_TRUE(list().GetCellRect(RowOf(voucher_no), 2, LVIR_BOUNDS, cell));
    return Menu(cell.CenterPoint(), command);
  }
  // The sent texts that hold every one of `parts`, in order.
  // The requests sent so far with every part, once the REQUEST thread has sent what was queued.
  Strings SentWith(const Strings& parts) {
    delegate_->Flush(TorviProcessThread::REQUEST);
    Strings found;
    for (const std::string& text : sent_.Texts()) {
      if (std::all_of(parts.begin(), parts.end(),
                      [&](const std::string& part) { return text.find(part) != std::string::npos; })) {
        found.push_back(text);
      }
    }
    return found;
  }

  Pane* pane_ = nullptr;
};

TEST_F(CashVoucherExportPaneTest, TheBoxesNarrowTheMarkListByMarketAndDirection) {
  EXPECT_EQ(1, Sent({"<CLIENT_CASHVOUCHER_MARKLIST"}));
  AnswerMarks(SixMarks(1));
  // A transfer and a voucher of no known market never show.
  EXPECT_EQ((Strings{"M1 X", "M2 X", "M3 X", "M4 X"}), Rows());
  EXPECT_EQ("", Utf8Of(list().GetItemText(RowOf("M1"), 15)));
  EXPECT_EQ("12", Utf8Of(list().GetItemText(RowOf("M2"), 15)));
  EXPECT_EQ("EXT1", Utf8Of(list().GetItemText(RowOf("M1"), 3)));
  EXPECT_EQ("Approved", Utf8Of(list().GetItemText(RowOf("M1"), 5)));
  // HKF FUTURES and DEPOSIT alone: the futures deposits.
  Press(Pane::kStockOptionsCheck);
  Press(Pane::kGlobalFuturesCheck);
  Press(Pane::kWithdrawCheck);
  EXPECT_EQ((Strings{"M1 X"}), Rows());
  Press(Pane::kDepositCheck);
  EXPECT_TRUE(Rows().empty());
  // List All ticks every box and asks again; the list follows the answer.
  Press(Pane::kListAllButton);
  EXPECT_EQ(2, Sent({"<CLIENT_CASHVOUCHER_MARKLIST"}));
  for (UINT box : {Pane::kFuturesCheck, Pane::kStockOptionsCheck, Pane::kGlobalFuturesCheck, Pane::kDepositCheck,
                   Pane::kWithdrawCheck}) {
    EXPECT_TRUE(Ticked(box)) << box;
  }
  AnswerMarks(SixMarks(0));
  EXPECT_EQ((Strings{"M1  ", "M2  ", "M3  ", "M4  "}), Rows());
}

TEST_F(CashVoucherExportPaneTest, ExportSendsTheShownMarksMarketByMarketAndShowsTheServersAfter) {
  AnswerMarks(SixMarks(1));
  // Withdrawals out: the global futures have nothing shown, and still get their request.
  Press(Pane::kWithdrawCheck);
  Select({"M1"});
  EXPECT_TRUE(MenuOnRow("M1", Pane::kUnCheckCommand));
  Press(Pane::kExportButton);
  const Strings exports = SentWith({"<CLIENT_CASHVOUCHER_MARKEXPORT"});
  ASSERT_EQ(3u, exports.size());
  EXPECT_NE(std::string::npos, exports[0].find("AccountType=\"FIO\"")) << exports[0];
  EXPECT_NE(std::string::npos, exports[0].find("VoucherNo=\"M1\" Mark=\"0\"")) << exports[0];
  EXPECT_EQ(std::string::npos, exports[0].find("VoucherNo=\"M2\"")) << exports[0];
  EXPECT_NE(std::string::npos, exports[1].find("AccountType=\"EO\"")) << exports[1];
  EXPECT_NE(std::string::npos, exports[1].find("VoucherNo=\"M3\" Mark=\"1\"")) << exports[1];
  EXPECT_EQ(std::string::npos, exports[2].find("VoucherNo=")) << exports[2];
  EXPECT_NE(std::string::npos, exports[2].find("AccountType=\"\"")) << exports[2];
  // A refused export is reported and asks for nothing.
  Closure closure;
  EXPECT_EQ(8310,
            ThrownError([&] { pane_->OnMarkExportReply(Failed<CAPI_client_cashvoucher_markexport>(8310), &closure); }));
  EXPECT_FALSE(closure);
  // A taken one asks for the list again, whose marks are shown as the server sends them.
  auto done = Replied<CAPI_client_cashvoucher_markexport>(new tag_CLIENT_CASHVOUCHER_MARKEXPORT_RSP);
  pane_->OnMarkExportReply(done, &closure);
  ASSERT_TRUE(closure);
  closure();
  EXPECT_EQ(2, Sent({"<CLIENT_CASHVOUCHER_MARKLIST"}));
  AnswerMarks(SixMarks(0));
  EXPECT_EQ((Strings{"M1  ", "M3  "}), Rows());
}

TEST_F(CashVoucherExportPaneTest, TheMenuTicksAndRefreshKeepsWhatWasUnticked) {
  AnswerMarks(SixMarks(0));
  // Outside any row there is no menu.
  CRect client;
  list().GetClientRect(&client);
  EXPECT_FALSE(Menu(POINT{client.right - 5, client.bottom - 5}, 0));
  Select({"M1", "M3"});
  EXPECT_TRUE(MenuOnRow("M1", Pane::kCheckCommand));
  EXPECT_EQ((Strings{"M1 X", "M2  ", "M3 X", "M4  "}), Rows());
  Select({"M2"});
  EXPECT_TRUE(MenuOnRow("M2", Pane::kCheckAllCommand));
  EXPECT_EQ((Strings{"M1 X", "M2 X", "M3 X", "M4 X"}), Rows());
  Select({"M3"});
  EXPECT_TRUE(MenuOnRow("M3", Pane::kUnCheckCommand));
  EXPECT_EQ((Strings{"M1 X", "M2 X", "M3  ", "M4 X"}), Rows());
  // Refresh: the server's marks give way to the AE's, M3 alone unticked.
  Press(Pane::kRefreshButton);
  EXPECT_EQ(2, Sent({"<CLIENT_CASHVOUCHER_MARKLIST"}));
  AnswerMarks(SixMarks(0));
  EXPECT_EQ((Strings{"M1 X", "M2 X", "M3  ", "M4 X"}), Rows());
  Select({"M4"});
  EXPECT_TRUE(MenuOnRow("M4", Pane::kUnCheckAllCommand));
  EXPECT_EQ((Strings{"M1  ", "M2  ", "M3  ", "M4  "}), Rows());
}

TEST_F(CashVoucherExportPaneTest, ResetExportCountSendsOneRequestPerMarketOfTheSelection) {
  AnswerMarks(SixMarks(1));
  // No selection: nothing.
  Select({});
  Press(Pane::kResetCountButton);
  EXPECT_EQ(0, Sent({"<CLIENT_CASHVOUCHER_RESETEXPORTCOUNT"}));
  Select({"M2", "M1", "M3"});
  Press(Pane::kResetCountButton);
  const Strings resets = SentWith({"<CLIENT_CASHVOUCHER_RESETEXPORTCOUNT"});
  ASSERT_EQ(2u, resets.size());
  EXPECT_NE(std::string::npos, resets[0].find("AccountType=\"FIO\"")) << resets[0];
  const std::size_t first = resets[0].find("VoucherNo=\"M1\"");
  const std::size_t second = resets[0].find("VoucherNo=\"M2\"");
  ASSERT_NE(std::string::npos, first) << resets[0];
  ASSERT_NE(std::string::npos, second) << resets[0];
  EXPECT_LT(first, second);
  EXPECT_EQ(std::string::npos, resets[0].find("M3"));
  EXPECT_NE(std::string::npos, resets[1].find("AccountType=\"EO\"")) << resets[1];
  EXPECT_NE(std::string::npos, resets[1].find("VoucherNo=\"M3\"")) << resets[1];
  // A taken reset refreshes the list, keeping the marks the AE sees.
  Closure closure;
  pane_->OnResetExportCountReply(
      Replied<CAPI_client_cashvoucher_resetexportcount>(new tag_CLIENT_CASHVOUCHER_RESETEXPORTCOUNT_RSP), &closure);
  ASSERT_TRUE(closure);
  closure();
  EXPECT_EQ(2, Sent({"<CLIENT_CASHVOUCHER_MARKLIST"}));
  AnswerMarks(SixMarks(0));
  EXPECT_EQ((Strings{"M1 X", "M2 X", "M3 X", "M4 X"}), Rows());
  Closure refused;
  EXPECT_EQ(8311, ThrownError([&] {
              pane_->OnResetExportCountReply(Failed<CAPI_client_cashvoucher_resetexportcount>(8311), &refused);
            }));
  EXPECT_FALSE(refused);
}

TEST_F(CashVoucherExportPaneTest, TheLanguageAndPicturesOfThePane) {
  AnswerMarks(SixMarks(1));
  for (int language : {0, 2}) {
    UseLanguage(language);
    pane_->SetLang(language);
    list().FitAllColumns(TRUE);
    win32::PumpUntilIdleForTesting();
    WriteCashVoucherPng(frame_->GetSafeHwnd(), language == 0 ? "export_en" : "export_zh_CN");
    const auto image = win32::RenderWindowToImageForTesting(list().GetSafeHwnd());
    CRect client;
    list().GetClientRect(&client);
    EXPECT_GT(testsupport::InkInForTesting(image, client), 400) << language;
  }
  CString title;
  pane_->GetWindowText(title);
  EXPECT_EQ("现金凭证导出", Utf8Of(title));
  EXPECT_EQ("凭证编号", Utf8Of(list().GetColumnHeading(2)));
}

}  // namespace
}  // namespace account_testing
