// What the cash voucher tests share: vouchers as the list replies and pushes carry them, and
// a fixture whose trade API keeps the requests it is given and whose broadcast manager
// records the registrations, with the signed-on user's cash limit and markets set.

#ifndef TORVI_ACCOUNT_TESTS_CASH_VOUCHER_FIXTURE_H_
#define TORVI_ACCOUNT_TESTS_CASH_VOUCHER_FIXTURE_H_

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "account/cash_voucher/cash_voucher_item.h"
#include "document_fixture.h"
#include "mfc/afxcontrolbars.h"
#include "testsupport/main_window_for_testing.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/trade_push_records.h"

namespace account_testing {

// A list item: voucher `no` of account `account` ("AccountType" `type`), voucher type
// `voucher_type`, `amount`, status `status`, entered by "ae01" on 2024-01-02 09:30:05.
CashVoucherItem VoucherListItem(const char* no, const char* account, const char* type, int voucher_type, double amount,
                                int status);
CCashVoucherItem::MarkListItem MarkListItem(const char* no, const char* type, int export_count, int mark);
VoucherPushRsp VoucherPush(const char* no, const char* account, int voucher_type, double amount, int status);
ClientVoucherPushRsp ClientVoucherPush(const char* no, const char* account, int voucher_type, double amount,
                                       int status);
// A text as UTF-8, for comparisons.
std::string Utf8Of(const CString& text);
// The voucher of a list item.
boost::shared_ptr<CCashVoucherItem> VoucherOf(const CashVoucherItem& item);

// Until the GRID queue ran what was queued before and the window took its rows.
void SettleCashVoucherGrid();
// Destroys what a pane left behind on the thread (pop-ups, the list's helpers), which would
// take a later test's clicks, and clears capture and focus.
void DestroyThreadWindows();
// A picture of the window in the test's temporary folder, and in $TORVI_TEST_PICTURES when set.
void WriteCashVoucherPng(HWND window, const std::string& name);

class CashVoucherTest : public ::testing::Test {
 protected:
  // The user's cash limit is 5000; the logon account "ae01" trades the futures and the
  // global futures, not the stock options; the account "A1" is cached as "Alpha Ltd".
  CashVoucherTest();
  ~CashVoucherTest() override;

  // The markets of the logon account: 4 global futures, 1 futures, 2 stock options.
  void TradeMarkets(int flags);
  void SetCashLimit(double limit);
  int Sent(const std::vector<std::string>& parts);

  testsupport::TerminalEnvironmentForTesting environment_;
  SentRequests sent_;
  CTorviApi* api_;
  std::unique_ptr<testsupport::RecordingDelegateForTesting> delegate_;
};

// A frame that panes dock in.
class CashVoucherPaneFrame : public CFrameWndEx {
 protected:
  int OnCreate(LPCREATESTRUCT create);
  DECLARE_MESSAGE_MAP()
};

// What the pane tests host a pane in: a registry file of the test's own, the main window the
// GRID thread hands its rows to, the GRID thread and a shown docking frame.
class CashVoucherPaneTest : public CashVoucherTest {
 protected:
  // `name` names the registry file; the frame is `width` by `height`.
  void StartHost(const std::string& name, int width, int height);
  // Once the pane is gone: the frame, the GRID thread, the main window and the registry.
  void StopHost();

  std::string registry_;
  std::unique_ptr<testsupport::MainWindowForTesting> main_;
  std::unique_ptr<TorviProcessThread> grid_thread_;
  CashVoucherPaneFrame* frame_ = nullptr;
};

}  // namespace account_testing

#endif  // TORVI_ACCOUNT_TESTS_CASH_VOUCHER_FIXTURE_H_
