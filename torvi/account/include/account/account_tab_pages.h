// The pages an account window's tab view can hold, and the registry through which each
// part of the library adds its page: a page kind is added to the tab view only once a view
// class has registered for it. A part registers at load, with one namespace-scope object:
//
//   const AccountTabPageRegistration kTodayOrderPage(kTodayOrderTabPage, RUNTIME_CLASS(CTodayOrderView));
//
// Each kind keeps its fixed tab ID, label text and visibility rule (AccountTabPageTable), so
// the tab view numbers and labels a page alike whichever pages have registered.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_TAB_PAGES_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_TAB_PAGES_H_

#include <map>
#include <span>

#include "win32/types.h"

struct CRuntimeClass;

// The page kinds, which are also the tab view's label index.
enum AccountTabPageKind {
  kTodayOrderTabPage = 0,
  kPositionTabPage = 1,
  kClientInfoTabPage = 2,
  kCashVoucherTabPage = 3,
  kCoverCallTabPage = 4,
  kStockHoldingTabPage = 5,
  kOtherTabPage = 6,
  kStrategyTabPage = 7,
};

// When a page is shown.
enum class AccountTabShown {
  kAlways,
  kNever,
  // Only for an account that trades HK stock options, when its detail is known.
  kStockOptionAccounts,
  // Only when the document's strategy type is 1 (the page is not even added otherwise).
  kStrategyAccounts,
};

struct AccountTabPage {
  int tab_id;
  AccountTabPageKind kind;
  UINT label;
  AccountTabShown shown;
};

// The pages in the order the tab view adds them.
std::span<const AccountTabPage> AccountTabPageTable();
// The label text of a kind; kind 0's for a kind without one.
UINT AccountTabPageLabel(int kind);

// The view class registered for `kind`, or null. UI thread (or static initialisation).
CRuntimeClass* GetAccountTabPageClass(int kind);

// Registers `view_class` for `kind` for the life of the program; a later registration of
// the same kind replaces it.
class AccountTabPageRegistration {
 public:
  AccountTabPageRegistration(AccountTabPageKind kind, CRuntimeClass* view_class);
};

// Tests: for its scope only `pages` are registered; the previous registrations come back.
class ScopedAccountTabPagesForTesting {
 public:
  explicit ScopedAccountTabPagesForTesting(std::map<int, CRuntimeClass*> pages);
  ScopedAccountTabPagesForTesting(const ScopedAccountTabPagesForTesting&) = delete;
  ScopedAccountTabPagesForTesting& operator=(const ScopedAccountTabPagesForTesting&) = delete;
  ~ScopedAccountTabPagesForTesting();

 private:
  std::map<int, CRuntimeClass*> previous_;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_TAB_PAGES_H_
