// The fixture of the condition panels' tests: the advanced order pane with the module's own
// panels (not the fakes), the extra kinds switched on, and the panel's controls in reach.

#ifndef TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_TESTS_PANEL_TEST_SUPPORT_H_
#define TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_TESTS_PANEL_TEST_SUPPORT_H_

#include "pane_test_support.h"

namespace pane_test {

class OwnPanelTest : public PaneTest {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  // A pane with `symbol` applied and `price` typed, the kind chosen.
  void MakeTicket(int kind, const char16_t* symbol = u"HSIF4", const char16_t* price = u"25000");
  RecordingPane& Pane() { return *pane_; }
  IConditionPanel& Panel(int kind) { return *pane_->GetPanel(kind); }
  void ClickPane(UINT id) { Click(id); }
  CWnd* PanelWindow(int kind) const;
  CWnd* PanelItem(int kind, UINT id) const;
  // Types into the panel's control as the user does, and lets its notifications run.
  void TypeInPanel(int kind, UINT id, const CString& text);
  CString PanelText(int kind, UINT id) const;
  void ClickInPanel(int kind, UINT id);
  // A key reaching the panel's key rules with the focus in the panel's control `id`; true
  // when the panel took it.
  bool PanelKey(int kind, UINT id, UINT virtual_key, UINT message = WM_KEYDOWN);
  // Clicks the spin's upper arrow `delta` times, or its lower one -`delta` times.
  void Spin(int kind, UINT spin_id, int delta);
};

}  // namespace pane_test

#endif  // TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_TESTS_PANEL_TEST_SUPPORT_H_
