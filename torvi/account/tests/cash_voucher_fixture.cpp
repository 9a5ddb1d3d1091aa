/*
 * Builds filled voucher records for the cash voucher tests and sets up and takes down the state
 * those tests share. The CashVoucherTest constructor fills the process-wide CCommData cache and
 * its destructor clears it again, so the tests of one process don't see each other's accounts.
 * CashVoucherPaneTest adds a registry file, a main window, the GRID thread and a frame between
 * StartHost and StopHost, whose order matters because the thread hands its rows to the main
 * window. Requests are counted through Sent, which runs the REQUEST queue first.
 */
#include "cash_voucher_fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "mfc/message_map.h"
#include "mfc/string_conversion.h"
#include "testsupport/grid_settle_for_testing.h"
#include "ui/grid/tasks/grid_base_work_task.h"
#include "ui/widget_module.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/registry.h"
#include "win32/thread.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace account_testing {

namespace {

template <std::size_t N>
void Put(char (&field)[N], const char* text) {
  // strncpy is given N - 1 and never writes the last byte, so this zero is what ends a text that
  // fills the field. In a field of 4, "ABCDE" becomes "ABC" and a NUL.
  std::memset(field, 0, N);
  std::strncpy(field, text, N - 1);
}

// The field may sit off its type's alignment in a packed record: it is written as bytes.
void PutWide(void* field, std::size_t size, const std::u16string& text) {
  std::memset(field, 0, size);
  // One char16_t is held back for the terminator: "by phone" is 8 units or 16 bytes and fits whole
  // from 18 bytes up; a longer text is cut. `size` must be at least 2, or the unsigned subtraction
  // wraps.
  std::memcpy(field, text.data(), std::min(size - sizeof(char16_t), text.size() * sizeof(char16_t)));
}

}  // namespace

CashVoucherItem VoucherListItem(const char* no, const char* account, const char* type, int voucher_type, double amount,
                                int status) {
  CashVoucherItem item;
  Put(item.VoucherNo, no);
  Put(item.AccountID, account);
  Put(item.AccountName, "Alpha Ltd");
  Put(item.AccountType, type);
  Put(item.Currency, "HKD");
  item.VoucherType = voucher_type;
  item.Amount = amount;
  item.Status = status;
  Put(item.InputUserID, "ae01");
  Put(item.VoucherDate, "20240102093005");
  Put(item.InputDateTime, "20240102093005");
  PutWide(&item.Remark, sizeof(item.Remark), u"by phone");
  item.VoucherSrc = 1;
  return item;
}

// Account, currency, voucher type, amount and status are the same for each item, so two items
// differ just in number, account type, export count and mark.
CCashVoucherItem::MarkListItem MarkListItem(const char* no, const char* type, int export_count, int mark) {
  CCashVoucherItem::MarkListItem item;
  Put(item.VoucherNo, no);
  Put(item.AccountID, "A1");
  Put(item.AccountType, type);
  Put(item.Currency, "HKD");
  item.VoucherType = 1;
  item.Amount = 100;
  item.Status = 2;
  item.ExportCount = export_count;
  item.MarkExport = mark;
  Put(item.ExternalVoucherNo, "EXT1");
  return item;
}

VoucherPushRsp VoucherPush(const char* no, const char* account, int voucher_type, double amount, int status) {
  VoucherPushRsp push;
  Put(push.VoucherNo, no);
  Put(push.AccountID, account);
  Put(push.AccountType, "FIO");
  Put(push.Currency, "HKD");
  Put(push.RequestBy, "A1");
  push.VoucherType = voucher_type;
  push.Amount = amount;
  push.VoucherStatus = status;
  // Three days after VoucherDate, so a check can tell which of the two a shown time was taken
  // from.
  Put(push.TimeStamp, "20240105101112");
  Put(push.VoucherDate, "20240102093005");
  PutWide(&push.Remark, sizeof(push.Remark), u"by phone");
  return push;
}

ClientVoucherPushRsp ClientVoucherPush(const char* no, const char* account, int voucher_type, double amount,
                                       int status) {
  ClientVoucherPushRsp push;
  Put(push.VoucherNo, no);
  Put(push.AccountID, account);
  Put(push.AccountType, "FIO");
  Put(push.Currency, "HKD");
  push.VoucherType = voucher_type;
  push.Amount = amount;
  push.VoucherStatus = status;
  push.FillType = 7;
  Put(push.TimeStamp, "20240105101112");
  Put(push.VoucherDate, "20240102093005");
  // A third distinct time: 08:00:00 on the day of VoucherDate, which has 09:30:05.
  Put(push.InputDateTime, "20240102080000");
  return push;
}

// The CW2A temporary owns the converted characters and dies at the end of the expression, so they
// are copied into the string within it.
std::string Utf8Of(const CString& text) { return std::string(CW2A(text.GetString(), CP_UTF8)); }

boost::shared_ptr<CCashVoucherItem> VoucherOf(const CashVoucherItem& item) {
  auto voucher = boost::make_shared<CCashVoucherItem>();
  voucher->SetFromListItem(item);
  return voucher;
}

void SettleCashVoucherGrid() { testsupport::SettleGridForTesting(); }

void DestroyThreadWindows() {
  std::vector<HWND> windows;
  // The handles are collected first and destroyed afterwards, because destroying a window changes
  // the set being enumerated.
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM found) {
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
        // FALSE would end the enumeration at the first window.
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&windows));
  for (HWND window : windows) {
    // Destroying a window also destroys its children and the windows it owns, so a handle
    // collected earlier may be gone by its turn.
    if (IsWindow(window)) DestroyWindow(window);
  }
  ReleaseCapture();
  SetFocus(nullptr);
  win32::PumpUntilIdleForTesting();
}

void WriteCashVoucherPng(HWND window, const std::string& name) {
  // The process id keeps test processes running side by side from writing the same picture. The
  // copy in the kept folder has no id, so the next run replaces it.
  const std::string path =
      ::testing::TempDir() + "account_cash_voucher_" + name + "_" + std::to_string(getpid()) + ".png";
  ASSERT_TRUE(win32::RenderWindowToPngForTesting(window, path));
  std::printf("%s: %s\n", name.c_str(), path.c_str());
  if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(window, std::string(kept) + "/cash_voucher_" + name + ".png"));
  }
}

CashVoucherTest::CashVoucherTest()
    : api_(CTorviApi::CreateTorviApi()), delegate_(std::make_unique<testsupport::RecordingDelegateForTesting>()) {
  // sent_ is declared before api_ and destroyed after the destructor body has released it, so the
  // registered pointer stays valid as long as this fixture holds the API.
  api_->RegisterTorviSpi(&sent_);
  delegate_->set_api_objects(api_, nullptr, nullptr);
  CCommData* cache = CCommData::GetInstance();
  std::strcpy(cache->GetUserLogin().AccountID, "ae01");
  cache->SaveCurLoginAccountID("ae01");
  TradeMarkets(4 | 1);
  AccountCache::AccountRecord account;
  std::strcpy(account.AccountID, "A1");
  std::strcpy(account.AccountName, "Alpha Ltd");
  cache->AddSubAccount(&account);
  SetCashLimit(5000);
  UseLanguage(0);
}

CashVoucherTest::~CashVoucherTest() {
  // The accounts, the user and the logon a test set would stay for the tests after it.
  CCommData* cache = CCommData::GetInstance();
  cache->ClearAccountData();
  std::memset(cache->GetUserLogin().AccountID, 0, sizeof(cache->GetUserLogin().AccountID));
  // delegate_ holds api_, so it goes first. Left to member destruction it would outlive the
  // Release below.
  delegate_.reset();
  api_->Release();
}

// The flags are bits: the constructor's 4 | 1 leaves out stock options, and StartHost's 7 is 4 + 2
// + 1, all three markets.
void CashVoucherTest::TradeMarkets(int flags) {
  AccountCache::AccountRecord user;
  std::strcpy(user.AccountID, "ae01");
  user.AccountTypeFlag = flags;
  CCommData::GetInstance()->AddSubAccount(&user);
}

void CashVoucherTest::SetCashLimit(double limit) {
  AccountCache::UserMaster user;
  std::strcpy(user.UserID, "ae01");
  user.CashLimit = limit;
  CCommData::GetInstance()->SetUserMaster(&user);
}

int CashVoucherTest::Sent(const std::vector<std::string>& parts) {
  // Requests still queued would be missed by the count. The count runs from the start of the test,
  // so a later step compares it with an earlier value.
  delegate_->Flush(TorviProcessThread::REQUEST);
  return sent_.Count(parts);
}

BEGIN_MESSAGE_MAP(CashVoucherPaneFrame, CFrameWndEx)
  ON_WM_CREATE()
END_MESSAGE_MAP()

int CashVoucherPaneFrame::OnCreate(LPCREATESTRUCT create) {
  // Returning -1 makes the window's creation fail, which StartHost's assertion on Create then
  // reports.
  if (CFrameWndEx::OnCreate(create) == -1) return -1;
  EnableDocking(CBRS_ALIGN_ANY);
  return 0;
}

void CashVoucherPaneTest::StartHost(const std::string& name, int width, int height) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  registry_ = ::testing::TempDir() + name + "_" + std::to_string(getpid()) + "_" + test->name() + ".reg";
  win32::SetRegistryFileForTesting(registry_);
  TradeMarkets(7);
  main_ = std::make_unique<testsupport::MainWindowForTesting>(true);
  WidgetModule::SetMainHWND(main_->GetSafeHwnd());
  // Tasks left from an earlier test are dropped before the thread starts and could run them.
  WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
  grid_thread_ = std::make_unique<TorviProcessThread>(TorviProcessThread::GRID);
  ASSERT_TRUE(grid_thread_->Start());
  // Not in a smart pointer: an MFC frame window deletes itself once its window is destroyed, so
  // StopHost just calls DestroyWindow and forgets the pointer.
  frame_ = new CashVoucherPaneFrame;
  ASSERT_TRUE(frame_->Create(nullptr, u"Cash vouchers"));
  frame_->SetWindowPos(nullptr, 0, 0, width, height, SWP_NOZORDER);
  frame_->ShowWindow(SW_SHOW);
}

void CashVoucherPaneTest::StopHost() {
  // Null when a test's TearDown has already destroyed the frame, as the history pane's does to
  // delete its pane in between.
  if (frame_ != nullptr) frame_->DestroyWindow();
  frame_ = nullptr;
  WidgetModule::GetGridListTaskManageInstance()->ClearAllTask();
  // The thread ends before main_ is destroyed, since it hands rows to that window.
  grid_thread_.reset();
  WidgetModule::SetMainHWND(nullptr);
  main_.reset();
  win32::SetRegistryFileForTesting("");
  std::remove(registry_.c_str());
  UseLanguage(0);
  DestroyThreadWindows();
}

}  // namespace account_testing
