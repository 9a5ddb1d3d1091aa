// The CASH BALANCE tab's breakdown: the vouchers the summary's selection lets through (a
// transfer's amount on the side of the selected market), pushes that add or update rows
// within the pickers' days, the request's date bounds, the context menu of a pending
// voucher with the cancel it sends, and the answer's box.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "account/cash_voucher/cash_balance_breakdown_view.h"
#include "account/cash_voucher/cash_voucher_cmd.h"
#include "cash_voucher_fixture.h"
#include "document_fixture.h"
#include "mfc/ole_date_time_span.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/replies/client_password_voucher_replies.h"
#include "win32/menu.h"
#include "win32/modal_loop.h"
#include "win32/modal_responder.h"

namespace account_testing {
namespace {

using Voucher = boost::shared_ptr<CCashVoucherItem>;

struct VoucherCase {
  const char* no;
  const char* from;
  const char* to;
  int type;
  const char* currency;
  int status;
};

// Dated today, so the default pickers keep it.
Voucher VoucherOfCase(const VoucherCase& c, int days_ago = 0) {
  ClientVoucherPushRsp push = ClientVoucherPush(c.no, "A1", c.type, 1500, c.status);
  std::strcpy(push.AccountType, c.from);
  std::strcpy(push.ToAccountType, c.to);
  std::strcpy(push.Currency, c.currency);
  std::strcpy(push.RequestBy, "ae01");
  const COleDateTime day = COleDateTime::GetCurrentTime() - COleDateTimeSpan(days_ago, 0, 0, 0);
  std::snprintf(push.VoucherDate, sizeof(push.VoucherDate), "%04d%02d%02d120000", day.GetYear(), day.GetMonth(),
                day.GetDay());
  auto voucher = boost::make_shared<CCashVoucherItem>();
  voucher->SetFromClientVoucherPush(push);
  return voucher;
}

const std::vector<VoucherCase> kVouchers = {
    {"V1", "FIO", "", 1, "HKD", 1},      // a deposit into HK futures, pending
    {"V2", "FIO", "GFIO", 3, "USD", 2},  // a transfer from HK futures to global futures
    {"V3", "GFIO", "", 2, "USD", 2},     // a withdrawal from global futures
    {"V4", "FIO", "", 2, "USD", 2},      // a withdrawal from HK futures in USD
};

class CashBalanceBreakdownTest : public DocumentTest {
 protected:
  CashBalanceBreakdownTest() {
    UseLanguage(0);
    host_.frame().MoveWindow(0, 0, 900, 400);
    host_.frame().ShowWindow(SW_SHOW);
  }
  ~CashBalanceBreakdownTest() override {
    if (view_ != nullptr) view_->DestroyWindow();
    DocumentHost::Pump();
  }
  CCashBalanceBreakdownView& Open() {
    view_ = host_.Add(new CCashBalanceBreakdownView);
    view_->MoveWindow(0, 0, 880, 300);
    view_->ShowWindow(SW_SHOW);
    view_->OnInitialUpdate();
    DocumentHost::Pump();
    auto list = boost::make_shared<CCashVoucherContain>();
    for (const VoucherCase& c : kVouchers) list->push_back(VoucherOfCase(c));
    view_->SetVoucherList(list, false);
    DocumentHost::Pump();
    return *view_;
  }
  // The shown rows' voucher numbers, with the withdrawal and deposit texts.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int row = 0; view_->GetCashVoucherAt(row); ++row) {
      const Voucher voucher = view_->GetCashVoucherAt(row);
      rows.push_back(Utf8Of(voucher->GetVoucherNo()) + " W" +
                     Utf8Of(view_->GetCellText(voucher, CCashBalanceBreakdownView::kWithdrawalColumn)) + " D" +
                     Utf8Of(view_->GetCellText(voucher, CCashBalanceBreakdownView::kDepositColumn)));
    }
    return rows;
  }
  CCashBalanceBreakdownView* view_ = nullptr;
};

TEST_F(CashBalanceBreakdownTest, TheSummarysSelectionFiltersTheRowsAndSidesATransfer) {
  CCashBalanceBreakdownView& view = Open();
  struct Case {
    int type;
    const char* currency;
    std::vector<std::string> rows;
  };
  const std::vector<Case> cases = {
      {3, "", {"V1 W D1,500.00", "V2 W D", "V3 W1,500.00 D", "V4 W1,500.00 D"}},
      {2, "", {"V2 W D1,500.00", "V3 W1,500.00 D"}},
      {0, "", {"V1 W D1,500.00", "V2 W1,500.00 D", "V4 W1,500.00 D"}},
      {0, "USD", {"V2 W1,500.00 D", "V4 W1,500.00 D"}},
      {2, "USD", {"V2 W D1,500.00", "V3 W1,500.00 D"}},
      {1, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.currency);
    // Through the command, as the summary hands it over.
    document().GetClientCashVoucherCmd()->NotifyBreakdownView(c.type, c.currency);
    EXPECT_EQ(Rows(), c.rows);
  }
  EXPECT_EQ(view.GetAccountTypeFilter(), 1);
}

TEST_F(CashBalanceBreakdownTest, PushesAddNewVouchersWhateverTheFilterAndDropOnesBeforeThePickers) {
  CCashBalanceBreakdownView& view = Open();
  view.ChangeAccount(2, "USD");
  // A new voucher of another market shows all the same.
  document().GetClientCashVoucherCmd()->OnClientVoucherPush(VoucherOfCase({"V9", "EO", "", 1, "HKD", 1}));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"V2 W D1,500.00", "V3 W1,500.00 D", "V9 W D1,500.00"}));
  // Yesterday's is outside today's pickers.
  view.OnCashVoucherUpdate(VoucherOfCase({"V8", "GFIO", "", 2, "USD", 1}, 1));
  EXPECT_EQ(Rows().size(), 3u);
  // With the From picker a day back, it is taken.
  view.GetFromPicker().SetTime(COleDateTime::GetCurrentTime() - COleDateTimeSpan(1, 0, 0, 0));
  view.OnCashVoucherUpdate(VoucherOfCase({"V8", "GFIO", "", 2, "USD", 1}, 1));
  EXPECT_EQ(Rows().size(), 4u);
  // A known voucher changes in place.
  view.OnCashVoucherUpdate(VoucherOfCase({"V3", "GFIO", "", 2, "USD", 4}));
  EXPECT_EQ(view.GetCashVoucherAt(1)->GetStatus(), 4);
  EXPECT_EQ(Rows().size(), 4u);
}

// Without history the list holds vouchers of any day: a listed voucher from before the
// pickers' days that is cancelled shows cancelled, not still pending.
TEST_F(CashBalanceBreakdownTest, APushChangesAListedVoucherFromBeforeThePickers) {
  CCashBalanceBreakdownView& view = Open();
  auto list = boost::make_shared<CCashVoucherContain>();
  list->push_back(VoucherOfCase({"CV1", "FIO", "", 1, "HKD", 1}, 30));
  view.SetVoucherList(list, false);
  ASSERT_EQ(view.GetCashVoucherAt(0)->GetStatus(), 1);
  document().GetClientCashVoucherCmd()->OnClientVoucherPush(VoucherOfCase({"CV1", "FIO", "", 1, "HKD", 4}, 30));
  EXPECT_EQ(view.GetCashVoucherAt(0)->GetStatus(), 4);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"CV1 W D1,500.00"}));
  // A new voucher of that day stays out.
  view.OnCashVoucherUpdate(VoucherOfCase({"CV2", "FIO", "", 1, "HKD", 1}, 30));
  EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(CashBalanceBreakdownTest, WithHistoryTheRequestCarriesThePickersDaysToTheDayAfter) {
  CCashBalanceBreakdownView& view = Open();
  COleDateTime from;
  from.SetDateTime(2026, 12, 8, 10, 0, 0);
  COleDateTime to;
  to.SetDateTime(2026, 12, 14, 10, 0, 0);
  view.GetFromPicker().SetRange(static_cast<const COleDateTime*>(nullptr), static_cast<const COleDateTime*>(nullptr));
  view.GetFromPicker().SetTime(from);
  view.GetToPicker().SetTime(to);
  view.SendMessage(WM_COMMAND, MAKEWPARAM(CCashBalanceBreakdownView::kHistoryCheck, BN_CLICKED),
                   reinterpret_cast<LPARAM>(view.GetDlgItem(CCashBalanceBreakdownView::kHistoryCheck)->GetSafeHwnd()));
  EXPECT_TRUE(view.GetFromPicker().IsWindowEnabled());
  view.RequestVoucherData();
  EXPECT_EQ(1, Sent({"<CLIENT_CASHVOUCHER_LIST", "AccountID=\"A1\"", "2026-12-08", "2026-12-15"}));
  EXPECT_FALSE(view.GetDlgItem(CCashBalanceBreakdownView::kRequestButton)->IsWindowEnabled()) << "until the list comes";
  view.SetVoucherList(boost::make_shared<CCashVoucherContain>(), false);
  EXPECT_TRUE(view.GetDlgItem(CCashBalanceBreakdownView::kRequestButton)->IsWindowEnabled());
  // A new account: no request.
  document().SetCurAccountID("NEW01");
  view.RequestVoucherData();
  EXPECT_EQ(1, Sent({"<CLIENT_CASHVOUCHER_LIST"}));
}

TEST_F(CashBalanceBreakdownTest, APendingVoucherIsCancelledFromItsMenuAndTheAnswerIsShown) {
  CCashBalanceBreakdownView& view = Open();
  view.ChangeAccount(0, "");
  view.SetClickedRowForTesting(1);  // V2, a transfer away from HK futures
  view.SendMessage(WM_COMMAND, CCashBalanceBreakdownView::kHandleCommand, 0);
  EXPECT_EQ(1, Sent({"<CLIENT_VOUCHER_REQUESTHANDLE", "VoucherNo=\"V2\"", "VoucherType=\"1\"", "VoucherStatus=\"0\"",
                     "Exchange=\"HKF\""}));
  view.SetClickedRowForTesting(0);  // V1, pending
  view.SendMessage(WM_COMMAND, CCashBalanceBreakdownView::kHandleCommand, 0);
  EXPECT_EQ(1,
            Sent({"<CLIENT_VOUCHER_REQUESTHANDLE", "VoucherNo=\"V1\"", "VoucherStatus=\"4\"", "RequestBy=\"ae01\""}));

  for (const char* number : {"V1", ""}) {
    SCOPED_TRACE(number);
    auto* reply = new ClientVoucherRequestHandleRsp;
    std::strcpy(reply->VoucherNo, number);
    boost::function<void()> closure;
    view.OnVoucherHandleReply(Replied<CAPI_cashvoucher_request>(reply), &closure);
    ASSERT_FALSE(closure.empty());
    std::u16string shown;
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      for (HWND child = ::GetWindow(request.window, GW_CHILD); child != nullptr;
           child = ::GetWindow(child, GW_HWNDNEXT)) {
        char16_t text[128] = {};
        ::GetWindowTextW(child, text, 128);
        shown += text;
      }
      return win32::ModalReply::End(IDOK);
    });
    closure();
    EXPECT_NE(shown.find(number[0] != '\0' ? u"Successful." : u"Failure."), std::u16string::npos)
        << Utf8Of(CString(shown.c_str()));
  }
}

TEST_F(CashBalanceBreakdownTest, OnlyAPendingRowGetsTheMenuItem) {
  CCashBalanceBreakdownView& view = Open();
  for (const int row : {0, 1, -1}) {
    SCOPED_TRACE(row);
    int items = -1;
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      items = ::GetMenuItemCount(request.menu);
      return win32::ModalReply::End(0);
    });
    NMITEMACTIVATE click{};
    click.hdr.hwndFrom = view.GetList().GetSafeHwnd();
    click.hdr.idFrom = CCashBalanceBreakdownView::kList;
    click.hdr.code = NM_RCLICK;
    click.iItem = row;
    view.SendMessage(WM_NOTIFY, CCashBalanceBreakdownView::kList, reinterpret_cast<LPARAM>(&click));
    EXPECT_EQ(items, row == 0 ? 1 : 0);
  }
}

}  // namespace
}  // namespace account_testing
