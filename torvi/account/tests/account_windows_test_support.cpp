#include "account_windows_test_support.h"

#include <cstring>

#include "common_api/comm_data.h"
#include "common_api/module_exports.h"
#include "win32/ui_test_hooks.h"

namespace account_windows_testing {

IMPLEMENT_DYNCREATE(StandInPage, CView)

void StandInPage::OnDraw(CDC*) {}

std::map<int, CRuntimeClass*> AllStandInPages() {
  std::map<int, CRuntimeClass*> pages;
  for (const AccountTabPage& page : AccountTabPageTable()) pages[page.kind] = RUNTIME_CLASS(StandInPage);
  return pages;
}

AccountWindowTest::AccountWindowTest(const char* account) {
  app_.m_pszAppName = u"AccountWindowTests";
  app_.SetRegistryKey(u"AccountWindowTests");
  app_.m_bSaveState = FALSE;
  logon_rsp& logon = CCommData::GetInstance()->m_UserLogin;
  std::memset(logon.AccountID, 0, sizeof(logon.AccountID));
  std::strncpy(logon.AccountID, account, sizeof(logon.AccountID) - 1);
}

AccountWindowTest::~AccountWindowTest() {
  Pump();
  // No thread serves the module's task queues here, and they outlive the test: what the
  // windows queued on them (an account switch's safe-close chain) would run on the next
  // test's module threads, against a document gone by then.
  for (ITaskManage* queue : {GetReqTaskManageInstance(), GetAPITaskManageInstance(), GetDFTaskManageInstance(),
                             GetDFTickerTaskManageInstance()}) {
    queue->ClearAllTask();
  }
  std::memset(CCommData::GetInstance()->m_UserLogin.AccountID, 0, sizeof(logon_rsp::AccountID));
}

void AccountWindowTest::CacheAccount(const std::string& account, int flags) {
  AccountCache::AccountRecord record;
  std::strncpy(record.AccountID, account.c_str(), sizeof(record.AccountID) - 1);
  record.AccountTypeFlag = flags;
  CCommData::GetInstance()->AddSubAccount(&record);
}

void AccountWindowTest::Pump() { win32::PumpUntilIdleForTesting(); }

}  // namespace account_windows_testing
