// The two panes an account frame docks at its left: the account balance pane and, below it,
// the open position summary. They belong to the balances part of the library, which
// installs the factory that makes them; until one is installed a frame docks no pane and
// its split calls do nothing. The frame owns what the factory makes and destroys it with
// itself. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_FRAME_PANES_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_FRAME_PANES_H_

#include <functional>
#include <memory>
#include <string>

class CDockablePane;
class IAccountBalancePane;

class IAccountFramePanes {
 public:
  virtual ~IAccountFramePanes() = default;

  // The panes' objects, whose windows the frame creates and docks.
  virtual CDockablePane& BalancePane() = 0;
  virtual CDockablePane& SummaryPane() = 0;
  // The balance pane as the account document drives it.
  virtual IAccountBalancePane* BalanceRole() = 0;
  // Once both windows exist: the balance pane's controller reports to the summary pane.
  virtual void ConnectSummary() = 0;
  // The balance pane, then the summary pane.
  virtual void SetLang(int lang) = 0;
  virtual void SetFont(int font) = 0;
  // The client frame asks for the account's detail; the MDI child applies the cached one.
  virtual void RequestAccountDetailFinal(const std::string& account) = 0;
  virtual void ApplyAccountDetail(const std::string& account) = 0;
  // The balance pane's three market column states, as the account dock pane keeps them.
  virtual void GetColumnState(int& first, int& second, int& third) = 0;
  virtual void SetColumnState(int first, int second, int third) = 0;
};

using AccountFramePanesFactory = std::function<std::unique_ptr<IAccountFramePanes>()>;

// Installs the factory (empty: none); frames made afterwards use it.
void SetAccountFramePanesFactory(AccountFramePanesFactory factory);
// A new pair of panes, or null without a factory.
std::unique_ptr<IAccountFramePanes> MakeAccountFramePanes();

// Tests: `factory` for the object's scope; the previous one comes back.
class ScopedAccountFramePanesForTesting {
 public:
  explicit ScopedAccountFramePanesForTesting(AccountFramePanesFactory factory);
  ScopedAccountFramePanesForTesting(const ScopedAccountFramePanesForTesting&) = delete;
  ScopedAccountFramePanesForTesting& operator=(const ScopedAccountFramePanesForTesting&) = delete;
  ~ScopedAccountFramePanesForTesting();

 private:
  AccountFramePanesFactory previous_;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_FRAME_PANES_H_
