// What the tests of the money and share transfer panes share: a host window inside the test
// frame that counts the WM_CLOSE its pane posts, the signed-on client "B1" with the markets a
// test gives it, the controls as a person works them, and the texts of a shown box.

#ifndef TORVI_ACCOUNT_TESTS_FUND_TRANSFER_FIXTURE_H_
#define TORVI_ACCOUNT_TESTS_FUND_TRANSFER_FIXTURE_H_

#include <string>
#include <vector>

#include "cash_voucher_fixture.h"
#include "mfc/wnd.h"

namespace account_testing {

// The pane's parent: it takes WM_CLOSE and counts it instead of closing.
class ClosingHostForTesting : public CWnd {
 public:
  int closes() const { return closes_; }

 protected:
  void OnClose();
  DECLARE_MESSAGE_MAP()

 private:
  int closes_ = 0;
};

// Every child text of a box, joined with "|".
std::string BoxText(HWND box);

class FundTransferPaneTest : public CashVoucherPaneTest {
 protected:
  // The host and the client "B1" ("Lee Siu Ming") trading the markets of `flags`.
  void StartPaneHost(const std::string& name, int flags, int width = 440, int height = 440);
  // The pane gone through the safe close, then the host.
  void StopPaneHost(CWnd* pane);
  // The signed-on client's id, and its account record with the markets of `flags`.
  void SignOnAs(const char* account, int flags);
  template <class Pane>
  Pane* OpenPane(UINT id) {
    auto* pane = new Pane;
    EXPECT_TRUE(pane->Create(u"pane", host_, WS_CHILD | WS_VISIBLE, id));
    pane->SetWindowPos(nullptr, 0, 0, 420, 420, SWP_NOZORDER);
    win32::PumpUntilIdleForTesting();
    return pane;
  }

 public:
  HWND Item(CWnd* pane, UINT id) { return ::GetDlgItem(pane->GetSafeHwnd(), static_cast<int>(id)); }
  std::string Text(CWnd* pane, UINT id);
  // A click in the middle of the control.
  void Press(CWnd* pane, UINT id);
  // The entry of a drop-down list chosen, as the list tells its parent.
  void Choose(CWnd* pane, UINT id, int index);
  // The control focused and the text typed into it.
  void Type(CWnd* pane, UINT id, const std::u16string& text);
  // The control pressed, each box it shows answered `answer`; the boxes' texts.
  std::vector<std::string> PressAnswering(CWnd* pane, UINT id, INT_PTR answer);
  // An amount edit's text without its group separators.
  std::string Amount(CWnd* pane, UINT id);

  ClosingHostForTesting* host_ = nullptr;
};

}  // namespace account_testing

#endif  // TORVI_ACCOUNT_TESTS_FUND_TRANSFER_FIXTURE_H_
