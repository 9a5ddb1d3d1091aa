// What the tests of the account window share: stand-in pages for every tab kind, stand-in
// balance and summary panes that record what their frame passes on, an application with a
// registry of the test's own, and the signed-on account.

#ifndef TORVI_ACCOUNT_TESTS_ACCOUNT_WINDOWS_TEST_SUPPORT_H_
#define TORVI_ACCOUNT_TESTS_ACCOUNT_WINDOWS_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/account_frame_panes.h"
#include "account/account_tab_pages.h"
#include "account/account_view_roles.h"
#include "common_api/i_master.h"
#include "mfc/docking/dockable_pane.h"
#include "mfc/view.h"
#include "mfc/win_app.h"
#include "testsupport/terminal_environment_for_testing.h"

namespace account_windows_testing {

// A page of any kind: a blank view.
class StandInPage : public CView {
  DECLARE_DYNCREATE(StandInPage)

 protected:
  void OnDraw(CDC* dc) override;
};

// What the frames pass on to their panes, in order.
struct PaneLog {
  std::vector<std::string> calls;
};

class StandInBalanceRole : public IAccountBalancePane {
 public:
  void SetFairPriceFlags() override {}
  void ShowMarketColumns(unsigned) override {}
  void UnRegAndReq() override {}
  void GetVistors(std::vector<void*>&) override {}
  void SetGroupText(const CString&) override {}
  void SetMarketValue(double, int) override {}
};

class StandInPanes : public IAccountFramePanes {
 public:
  explicit StandInPanes(std::shared_ptr<PaneLog> log) : log_(std::move(log)) {}

  CDockablePane& BalancePane() override { return balance_; }
  CDockablePane& SummaryPane() override { return summary_; }
  IAccountBalancePane* BalanceRole() override { return &role_; }
  void ConnectSummary() override { log_->calls.push_back("connect"); }
  void SetLang(int lang) override { log_->calls.push_back("lang " + std::to_string(lang)); }
  void SetFont(int font) override { log_->calls.push_back("font " + std::to_string(font)); }
  void RequestAccountDetailFinal(const std::string& account) override { log_->calls.push_back("request " + account); }
  void ApplyAccountDetail(const std::string& account) override { log_->calls.push_back("apply " + account); }
  void GetColumnState(int& first, int& second, int& third) override {
    first = columns[0];
    second = columns[1];
    third = columns[2];
  }
  void SetColumnState(int first, int second, int third) override {
    columns[0] = first;
    columns[1] = second;
    columns[2] = third;
  }

  int columns[3] = {1, 1, 1};

 private:
  std::shared_ptr<PaneLog> log_;
  CDockablePane balance_;
  CDockablePane summary_;
  StandInBalanceRole role_;
};

// Host services that answer only the right test of the account pane; nothing else is asked.
class StandInMaster : public IMaster {
 public:
  int ShowQuoteBoardContextMenu(CWnd*, int, int, int, int, int) override { return 0; }
  int ShowOptionpriceContextMenu(int, int, int, int, int) override { return 0; }
  int CreateAdvOrderDlg(LPCWSTR, LPCWSTR, double, int, double, int) override { return 0; }
  int CreateAdvOrderDlg(LPCWSTR, LPCWSTR) override { return 0; }
  int CreateAdvOrderDlg(LPCWSTR, LPCWSTR, double, int) override { return 0; }
  int CreateAdvOrderDlg(int, bool) override { return 0; }
  int CreateAdvOrderDlg_ForMM(LPCWSTR, LPCWSTR, double, double) override { return 0; }
  int CreateAdvOrderDlg_Binding(LPCWSTR, LPCWSTR, double, std::string) override { return 0; }
  void EnterOrder(LPCWSTR, LPCWSTR, int, double, unsigned, int, int, int, CString) override {}
  void QuickOrder(LPCWSTR, LPCWSTR, int) override {}
  void ClosePosition(LPCWSTR, LPCWSTR, LPCWSTR, double, unsigned, int, int, int) override {}
  int HasRight5() override { return 0; }
  int HasRights3And6() override { return 0; }
  int HasRight17() override { return right17; }
  int CreateMarketMakerOrderDlg(int, bool) override { return 0; }

  int right17 = 1;
};

// Every page kind registered with StandInPage.
std::map<int, CRuntimeClass*> AllStandInPages();

// The test's registry and application; `account` is the signed-on account (and user).
class AccountWindowTest : public ::testing::Test {
 protected:
  explicit AccountWindowTest(const char* account = "B1");
  ~AccountWindowTest() override;

  // The account's detail in the cache, trading the market classes of `flags`.
  static void CacheAccount(const std::string& account, int flags);
  // Window messages and tasks until none is left.
  static void Pump();

  testsupport::TerminalEnvironmentForTesting environment_;
  CWinAppEx app_;
};

}  // namespace account_windows_testing

#endif  // TORVI_ACCOUNT_TESTS_ACCOUNT_WINDOWS_TEST_SUPPORT_H_
