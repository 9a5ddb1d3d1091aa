// The account frames' two panes: the balance pane over the open position summary pane, whose
// market tabs the balance pane's controller adds and removes. Installed when the library
// loads, so every account frame docks them.

#include <memory>
#include <string>

#include "account/account_frame_panes.h"
#include "account/positions/account_balance_dock_pane.h"
#include "account/positions/open_position_summary.h"

namespace {

class BalanceFramePanes : public IAccountFramePanes {
 public:
  CDockablePane& BalancePane() override { return m_Balance; }
  CDockablePane& SummaryPane() override { return m_Summary; }
  IAccountBalancePane* BalanceRole() override { return &m_Balance; }
  void ConnectSummary() override { m_Balance.GetController().SetOwner(&m_Summary); }
  void SetLang(int lang) override {
    m_Balance.SetLang(lang);
    m_Summary.SetLang(lang);
  }
  void SetFont(int font) override {
    m_Balance.SetFont(font);
    m_Summary.SetFont(font);
  }
  void RequestAccountDetailFinal(const std::string& account) override {
    m_Balance.GetController().RequestAccountDetailFinal(account);
  }
  void ApplyAccountDetail(const std::string& account) override {
    m_Balance.GetController().ApplyAccountDetail(account);
  }
  void GetColumnState(int& first, int& second, int& third) override { m_Balance.GetColumnState(first, second, third); }
  void SetColumnState(int first, int second, int third) override { m_Balance.SetColumnState(first, second, third); }

 private:
  // The balance pane's controller reports to the summary pane: the balance pane goes first.
  COpenPositionSummary m_Summary;
  CAccountBlanceDockPane m_Balance;
};

const bool kInstalled = [] {
  SetAccountFramePanesFactory([] { return std::make_unique<BalanceFramePanes>(); });
  return true;
}();

}  // namespace
